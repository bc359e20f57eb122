// Every line the game can ask for, and the night music, is in the app and sounds; the
// documents the app ships open from a copy the device can read.
#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "content/AppSettings.h"
#include "platform/FileDataFolder.h"
#include "presentation/AudioManager.h"
#include "services/QtAudioOutput.h"
#include "services/QtUrlOpener.h"
#include "support/MemoryServices.h"

namespace {

struct Decoded {
    QString error;
    double seconds = 0;
    double peak = 0;  // of samples scaled to -1..1
};

// Decodes the whole resource behind `url` to PCM.
Decoded Decode(const QUrl& url) {
    Decoded result;
    QFile file(QStringLiteral(":") + url.path());
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("missing");
        return result;
    }
    QAudioDecoder decoder;
    decoder.setSourceDevice(&file);
    QEventLoop loop;
    qint64 frames = 0;
    int rate = 0;
    QObject::connect(&decoder, &QAudioDecoder::bufferReady, [&] {
        const QAudioBuffer buffer = decoder.read();
        const QAudioFormat format = buffer.format();
        rate = format.sampleRate();
        frames += buffer.frameCount();
        const qsizetype samples = buffer.sampleCount();
        for (qsizetype i = 0; i < samples; ++i) {
            double v = 0;
            switch (format.sampleFormat()) {
                case QAudioFormat::Int16:
                    v = buffer.constData<qint16>()[i] / 32768.0;
                    break;
                case QAudioFormat::Int32:
                    v = buffer.constData<qint32>()[i] / 2147483648.0;
                    break;
                case QAudioFormat::Float:
                    v = buffer.constData<float>()[i];
                    break;
                case QAudioFormat::UInt8:
                    v = (buffer.constData<quint8>()[i] - 128) / 128.0;
                    break;
                default:
                    break;
            }
            result.peak = std::max(result.peak, std::abs(v));
        }
    });
    QObject::connect(&decoder, &QAudioDecoder::finished, &loop, &QEventLoop::quit);
    QObject::connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), &loop, [&] {
        result.error = decoder.errorString();
        loop.quit();
    });
    QTimer::singleShot(20000, &loop, [&] {
        result.error = QStringLiteral("decoding never finished");
        loop.quit();
    });
    decoder.start();
    loop.exec();
    if (result.error.isEmpty() && rate <= 0) result.error = QStringLiteral("no audio in it");
    if (rate > 0) result.seconds = static_cast<double>(frames) / rate;
    return result;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// Stands in for the device's handler of a URL scheme, so that no test starts a browser.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    explicit UrlCatcher(QStringList schemes) : schemes_(std::move(schemes)) {
        for (const QString& scheme : schemes_)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~UrlCatcher() override {
        for (const QString& scheme : schemes_) QDesktopServices::unsetUrlHandler(scheme);
    }
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.append(url); }

private:
    QStringList schemes_;
};

class AssetsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qputenv("QT_MEDIA_BACKEND", "ffmpeg"); }

    void everyClipDecodesAndIsHeard_data() {
        QTest::addColumn<QString>("clip");
        mafia::RecordingAudio output;
        mafia::MemorySettings settings;
        mafia::MemoryLog log;
        const mafia::AudioManager audio(output, settings, log);
        for (const mafia::AudioClip* clip : audio.AllClips()) {
            QTest::newRow(clip->name.c_str()) << QString::fromStdString(clip->name);
        }
    }
    void everyClipDecodesAndIsHeard() {
        QFETCH(QString, clip);
        const Decoded line = Decode(QtAudioOutput::VoiceUrl(clip));
        QVERIFY2(line.error.isEmpty(), qPrintable(line.error));
        QVERIFY2(line.seconds >= 0.5 && line.seconds <= 8.0,
                 qPrintable(QString::number(line.seconds)));
        QVERIFY2(line.peak > 0.05, qPrintable(QString::number(line.peak)));  // not silence
        QVERIFY(line.peak <= 0.9);  // no louder than about -1 dBFS
    }

    void nightMusicLastsAMinuteAndIsHeard() {
        const Decoded music = Decode(QtAudioOutput::MusicUrl());
        QVERIFY2(music.error.isEmpty(), qPrintable(music.error));
        QVERIFY2(music.seconds >= 60.0, qPrintable(QString::number(music.seconds)));
        QVERIFY(music.peak > 0.01);
    }

    void thePrivacyPolicyOpensFromItsCopyInTheDataFolder() {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("not/made/yet"));
        const QString copy = folder + QStringLiteral("/privacy-policy.html");
        const QByteArray shipped = ReadAll(QStringLiteral(":/docs/privacy-policy.html"));
        QVERIFY(shipped.contains("Privacy policy"));
        UrlCatcher device({QStringLiteral("file")});
        mafia::MemoryLog log;
        mafia::FileDataFolder data(folder.toStdString(), log);
        QtUrlOpener urls(log, data);
        urls.Open(mafia::content::kPrivacyPolicyPage);
        QCOMPARE(ReadAll(copy), shipped);
        // A copy an older version left behind is written over.
        {
            QFile stale(copy);
            QVERIFY(stale.open(QIODevice::WriteOnly | QIODevice::Truncate));
            stale.write("<p>an older page</p>");
        }
        urls.Open(mafia::content::kPrivacyPolicyPage);
        QCOMPARE(ReadAll(copy), shipped);
        QCOMPARE(device.opened,
                 (QList<QUrl>{QUrl::fromLocalFile(copy), QUrl::fromLocalFile(copy)}));
        QVERIFY(log.lines.empty());
    }

    void aDocumentThatCannotBeOpenedIsLogged_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("folder");  // under a fresh temporary folder
        QTest::newRow("not shipped") << "terms.html"
                                     << "data";
        QTest::newRow("outside the folder") << "../privacy-policy.html"
                                            << "data";
        QTest::newRow("the folder is a file") << "privacy-policy.html"
                                              << "a-file/data";
    }
    void aDocumentThatCannotBeOpenedIsLogged() {
        QFETCH(QString, name);
        QFETCH(QString, folder);
        QTemporaryDir dir;
        QFile blocker(dir.filePath(QStringLiteral("a-file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(
            QDir(dir.path()).mkpath(QStringLiteral("docs")));  // a place a way out could write to
        UrlCatcher device({QStringLiteral("file")});
        mafia::MemoryLog log;
        // A folder that cannot be used says so once, and the copy then adds no second line.
        mafia::FileDataFolder data(dir.filePath(folder).toStdString(), log);
        QtUrlOpener urls(log, data);
        urls.Open(name.toStdString());
        QVERIFY(device.opened.isEmpty());
        QCOMPARE(log.lines.size(), std::size_t{1});
        QVERIFY(QDir(dir.filePath(QStringLiteral("docs"))).isEmpty());
    }

    void aUrlWithASchemeGoesToTheDeviceAsItIs_data() {
        QTest::addColumn<QString>("url");
        QTest::newRow("web page") << "https://example.org/mafia-gm/help";
        QTest::newRow("mail draft") << "mailto:support@mafia-gm.example.org?subject=Bug%20Report";
    }
    void aUrlWithASchemeGoesToTheDeviceAsItIs() {
        QFETCH(QString, url);
        QTemporaryDir dir;
        UrlCatcher device({QStringLiteral("https"), QStringLiteral("mailto")});
        mafia::MemoryLog log;
        mafia::FileDataFolder data(dir.path().toStdString(), log);
        QtUrlOpener urls(log, data);
        urls.Open(url.toStdString());
        QCOMPARE(device.opened, QList<QUrl>{QUrl(url)});
        QVERIFY(QDir(dir.path()).isEmpty());  // nothing is copied for it
    }
};

QTEST_GUILESS_MAIN(AssetsTest)
#include "test_assets.moc"

// Every line the game can ask for, and the night music, is in the app, sounds, fits the time
// the game gives it and sits at one loudness with the others, the music well under them; the
// documents the app ships open from a copy the device can read.
#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "DecodedClip.h"
#include "content/AppSettings.h"
#include "content/ClipSlots.h"
#include "platform/FileDataFolder.h"
#include "platform/MemoryServices.h"
#include "presentation/AudioManager.h"
#include "services/QtAudioOutput.h"
#include "services/QtUrlOpener.h"
#include "support/Loudness.h"

namespace {

// What the lines and the music are held to, in LUFS, LU and dBTP.
constexpr double kQuietestLine = -17.0;
constexpr double kLoudestLine = -15.0;
// Tighter than the band above, which is 2 LU wide: lines at -16.9 and -15.1 LUFS both sit inside
// the band, yet they are 1.8 LU apart and fail this limit.
constexpr double kLinesApart = 1.0;
constexpr double kHighestPeak = -1.0;
// Counted down from the mean of the lines, not from the quietest one. With a mean of -16 LUFS the
// music has to measure between -30 and -26.
constexpr double kMusicLeastUnder = 10.0;
constexpr double kMusicMostUnder = 14.0;
// Under this a phone's small speaker gives little: the music must stay under the voices there
// too, not only in the bass a phone cannot play.
constexpr double kPhoneSpeakerCutoff = 400.0;
// A line opens with a quarter second of quiet, so that a phone slow to start its audio output
// cuts into that and not into the first word; it is short, since the line's slot counts it.
constexpr double kQuietDbfs = -48.0;
// A little slack around the quarter second: the first loud sample may come up to 0.03 s early or
// 0.10 s late.
constexpr double kLeastLeadIn = 0.22;
constexpr double kMostLeadIn = 0.35;

// What the meter reads of one line.
struct LineFigures {
    double seconds = 0;
    // Stays 0 for a clip with no row in ClipSlots(); everyLineFitsItsSlot takes that 0 as a
    // failure, not as a slot of no length.
    double slot = 0;
    QString why;
    double lufs = 0;
    double dbtp = 0;
    double phoneLufs = 0;  // through the phone speaker's high-pass
    double leadIn = 0;     // seconds before the first sample above kQuietDbfs
};

// Scans for the first sample whose size exceeds the quiet level, 10^(-48/20) or about 0.004 of
// full scale. A signal that never exceeds it gives its whole length, since the search then stops
// at the end; a silent two-second line reads 2.0 s and fails the upper limit.
double LeadIn(const mafia::AudioSignal& signal) {
    const float quiet = static_cast<float>(std::pow(10.0, kQuietDbfs / 20.0));
    const auto loud = std::find_if(signal.samples.begin(), signal.samples.end(),
                                   [&](float v) { return std::abs(v) > quiet; });
    // The samples of all channels lie in one sequence, so the index is divided by the channel
    // count to get a frame. In stereo at 48000 Hz, index 24001 is frame 12000, or 0.25 s. The
    // whole-number division makes a loud sample in either channel count for its frame.
    const auto frames = (loud - signal.samples.begin()) / std::max(1, signal.channels);
    return static_cast<double>(frames) / signal.rate;
}

// A plain average of the figures, so a short line weighs as much as a long one. An empty list
// gives 0, which as a loudness would be far above any real line; callers check that there were
// lines first.
double Mean(const QList<double>& values) {
    double sum = 0;
    for (double v : values) sum += v;
    return values.isEmpty() ? 0.0 : sum / static_cast<double>(values.size());
}

// A file that cannot be opened reads the same as an empty one. A missing copy therefore shows up
// as a mismatch with the shipped page, as long as the shipped page is itself known not to be
// empty.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// Stands in for the device's handler of a URL scheme, so that no test starts a browser.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    // The handlers are set for the whole process and find the slot by its name, "open", so
    // renaming the slot breaks them without a compile error.
    explicit UrlCatcher(QStringList schemes) : schemes_(std::move(schemes)) {
        for (const QString& scheme : schemes_)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    // Takes the handlers down again, so that no later test has its URLs sent to an object that is
    // gone.
    ~UrlCatcher() override {
        for (const QString& scheme : schemes_) QDesktopServices::unsetUrlHandler(scheme);
    }
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.append(url); }

private:
    QStringList schemes_;
};

// initTestCase does the slow work once and fills the members below; Qt Test runs it before any
// test or its data function. The loudness tests then only read those figures, while the document
// tests build their own folder, log and opener each time and share nothing.
class AssetsTest : public QObject {
    Q_OBJECT

private slots:
    // Decodes and measures every clip and the music once, and prints the figures.
    void initTestCase() {
        // Has to come before the first use of Qt Multimedia, which picks its backend once for the
        // process.
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
        mafia::RecordingAudio output;
        mafia::MemorySettings settings;
        mafia::MemoryLog log;
        // Built only to be asked for its clips and their names; the test itself plays nothing
        // through it.
        const mafia::AudioManager audio(output, settings, log);
        for (const mafia::AudioClip* clip : audio.AllClips()) {
            clips_.append(QString::fromStdString(clip->name));
        }
        // Holds the addresses of the table's rows, not copies, so the rows must outlive the loop
        // that fills it. If two rows name the same clip, the later one wins.
        QMap<QString, const mafia::content::ClipSlot*> slotOf;
        for (const mafia::content::ClipSlot& row : mafia::content::ClipSlots()) {
            slotOf.insert(QString::fromStdString(audio.Clip(row.clip).name), &row);
        }

        qInfo("%-26s %7s %6s %5s %7s %7s %7s", "clip", "seconds", "slot", "lead", "LUFS", "dBTP",
              "phone");
        for (const QString& clip : clips_) {
            decoded_.insert(clip, Decode(QtAudioOutput::VoiceUrl(clip)));
            const Decoded& line = decoded_[clip];
            // A clip that fails to decode keeps its error in decoded_ but gets no entry in
            // figures_. It is thus left out of the means, and each test of a figure reports it as
            // "not decoded".
            if (!line.error.isEmpty()) continue;
            LineFigures f;
            f.seconds = line.Seconds();
            f.leadIn = LeadIn(line.signal);
            // value() gives a null pointer for a clip without a row, and the slot then keeps its
            // 0.
            if (const mafia::content::ClipSlot* slot = slotOf.value(clip)) {
                f.slot = slot->seconds;
                // The length is passed along, so the text need not end in a zero byte.
                f.why = QString::fromUtf8(slot->why.data(), slot->why.size());
            }
            f.lufs = mafia::IntegratedLoudness(line.signal);
            f.dbtp = mafia::TruePeak(line.signal);
            f.phoneLufs =
                mafia::IntegratedLoudness(mafia::HighPassed(line.signal, kPhoneSpeakerCutoff));
            figures_.insert(clip, f);
            qInfo("%-26s %7.2f %6.2f %5.2f %7.2f %7.2f %7.2f", qPrintable(clip), f.seconds, f.slot,
                  f.leadIn, f.lufs, f.dbtp, f.phoneLufs);
        }

        music_ = Decode(QtAudioOutput::MusicUrl());
        QList<double> lines;
        QList<double> phoneLines;
        for (const LineFigures& f : figures_) {
            lines.append(f.lufs);
            phoneLines.append(f.phoneLufs);
        }
        voiceMean_ = Mean(lines);
        phoneVoiceMean_ = Mean(phoneLines);
        // Without a usable recording both music figures stay 0. That cannot pass for a good level:
        // with the lines near -16 LUFS, music at 0 would be 16 LU over them.
        if (music_.error.isEmpty() && !music_.signal.samples.empty()) {
            musicLufs_ = mafia::IntegratedLoudness(music_.signal);
            phoneMusicLufs_ =
                mafia::IntegratedLoudness(mafia::HighPassed(music_.signal, kPhoneSpeakerCutoff));
        }
        // The summary below dereferences the smallest and largest element, which an empty list
        // does not have.
        if (lines.isEmpty()) return;
        qInfo(
            "voice lines: mean %.2f LUFS, %.2f to %.2f; through the %.0f Hz high-pass: mean "
            "%.2f LUFS",
            voiceMean_, *std::min_element(lines.begin(), lines.end()),
            *std::max_element(lines.begin(), lines.end()), kPhoneSpeakerCutoff, phoneVoiceMean_);
        qInfo(
            "night music: %.2f LUFS, %.2f LU under the lines' mean; through the high-pass "
            "%.2f LUFS, %.2f LU under theirs",
            musicLufs_, voiceMean_ - musicLufs_, phoneMusicLufs_,
            phoneVoiceMean_ - phoneMusicLufs_);
    }

    void everyClipDecodesAndIsHeard_data() { ClipRows(); }
    void everyClipDecodesAndIsHeard() {
        QFETCH(QString, clip);
        // The entry is there for every row, because initTestCase stores the result of each
        // decoding, failed or not.
        const Decoded& line = decoded_[clip];
        QVERIFY2(line.error.isEmpty(), qPrintable(line.error));
        QVERIFY2(line.Seconds() >= 0.5 && line.Seconds() <= 8.0,
                 qPrintable(QString::number(line.Seconds())));
        // 0.05 of full scale is about -26 dBFS.
        QVERIFY2(line.Peak() > 0.05, qPrintable(QString::number(line.Peak())));  // not silence
        QVERIFY(line.Peak() <= 0.9);  // no louder than about -1 dBFS
    }

    void everyLineSitsAtTheVoicesLoudness_data() { ClipRows(); }
    void everyLineSitsAtTheVoicesLoudness() {
        QFETCH(QString, clip);
        // Must come before the lookup: operator[] on a missing key would insert figures of all
        // zeros, and theLinesAreWithinOneLuOfEachOther would later take 0 LUFS for the loudest
        // line.
        QVERIFY2(figures_.contains(clip), "not decoded");
        const double lufs = figures_[clip].lufs;
        QVERIFY2(lufs >= kQuietestLine && lufs <= kLoudestLine,
                 qPrintable(QStringLiteral("%1 measures %2 LUFS, wants %3 to %4")
                                .arg(clip)
                                .arg(lufs, 0, 'f', 2)
                                .arg(kQuietestLine)
                                .arg(kLoudestLine)));
    }

    void noLinePeaksAboveMinusOneDbtp_data() { ClipRows(); }
    void noLinePeaksAboveMinusOneDbtp() {
        QFETCH(QString, clip);
        QVERIFY2(figures_.contains(clip), "not decoded");
        const double dbtp = figures_[clip].dbtp;
        QVERIFY2(dbtp <= kHighestPeak,
                 qPrintable(QStringLiteral("%1 peaks at %2 dBTP, wants %3 at most")
                                .arg(clip)
                                .arg(dbtp, 0, 'f', 2)
                                .arg(kHighestPeak)));
    }

    void everyLineFitsItsSlot_data() { ClipRows(); }
    void everyLineFitsItsSlot() {
        QFETCH(QString, clip);
        QVERIFY2(figures_.contains(clip), "not decoded");
        const LineFigures& f = figures_[clip];
        QVERIFY2(f.slot > 0, qPrintable(clip + QStringLiteral(" has no slot in the core's table")));
        // The length includes the quiet at the start, so a slot of 3.0 s leaves about 2.75 s for
        // the words.
        QVERIFY2(f.seconds <= f.slot,
                 qPrintable(QStringLiteral("%1 lasts %2 s, its slot is %3 s (%4)")
                                .arg(clip)
                                .arg(f.seconds, 0, 'f', 2)
                                .arg(f.slot, 0, 'f', 1)
                                .arg(f.why)));
    }

    void everyLineOpensWithAQuarterSecondOfQuiet_data() { ClipRows(); }
    void everyLineOpensWithAQuarterSecondOfQuiet() {
        QFETCH(QString, clip);
        QVERIFY2(figures_.contains(clip), "not decoded");
        const double lead = figures_[clip].leadIn;
        QVERIFY2(lead >= kLeastLeadIn && lead <= kMostLeadIn,
                 qPrintable(QStringLiteral("%1 rises above %2 dBFS after %3 s, wants %4 to %5 s")
                                .arg(clip)
                                .arg(kQuietDbfs)
                                .arg(lead, 0, 'f', 3)
                                .arg(kLeastLeadIn)
                                .arg(kMostLeadIn)));
    }

    void theLinesAreWithinOneLuOfEachOther() {
        QVERIFY2(!figures_.isEmpty(), "no line decoded");
        // Iterators are kept instead of bare values so that the message can name both clips. They
        // are dereferenced at once, which is why the check for an empty map stands before them.
        auto quietest = figures_.constBegin();
        auto loudest = figures_.constBegin();
        for (auto it = figures_.constBegin(); it != figures_.constEnd(); ++it) {
            if (it->lufs < quietest->lufs) quietest = it;
            if (it->lufs > loudest->lufs) loudest = it;
        }
        QVERIFY2(loudest->lufs - quietest->lufs <= kLinesApart,
                 qPrintable(QStringLiteral("%1 at %2 LUFS and %3 at %4 LUFS are %5 LU apart, "
                                           "wants %6 at most")
                                .arg(loudest.key())
                                .arg(loudest->lufs, 0, 'f', 2)
                                .arg(quietest.key())
                                .arg(quietest->lufs, 0, 'f', 2)
                                .arg(loudest->lufs - quietest->lufs, 0, 'f', 2)
                                .arg(kLinesApart)));
    }

    void nightMusicLastsAMinuteAndIsHeard() {
        QVERIFY2(music_.error.isEmpty(), qPrintable(music_.error));
        QVERIFY2(music_.Seconds() >= 60.0, qPrintable(QString::number(music_.Seconds())));
        // 0.01 is -40 dBFS, 14 dB below the floor set for a line, since the music is meant to be
        // much quieter.
        QVERIFY(music_.Peak() > 0.01);
    }

    // Under the narrator, where it neither drowns a line nor vanishes under the table's talk.
    void nightMusicSitsUnderTheLines_data() {
        QTest::addColumn<bool>("phone");
        QTest::newRow("full range") << false;
        QTest::newRow("through a phone speaker") << true;
    }
    void nightMusicSitsUnderTheLines() {
        QFETCH(bool, phone);
        QVERIFY2(music_.error.isEmpty(), qPrintable(music_.error));
        QVERIFY2(!figures_.isEmpty(), "no line decoded");
        const double music = phone ? phoneMusicLufs_ : musicLufs_;
        const double lines = phone ? phoneVoiceMean_ : voiceMean_;
        // Both sides come from the same measurement, filtered or not. Lines at -16 and music at
        // -28 LUFS give 12 and pass; if the high-pass leaves -18 and -38, the music has lost its
        // bass, the gap is 20, and the phone row fails.
        const double under = lines - music;
        QVERIFY2(under >= kMusicLeastUnder && under <= kMusicMostUnder,
                 qPrintable(QStringLiteral("night.ogg at %1 LUFS is %2 LU under the lines' mean "
                                           "of %3 LUFS, wants %4 to %5")
                                .arg(music, 0, 'f', 2)
                                .arg(under, 0, 'f', 2)
                                .arg(lines, 0, 'f', 2)
                                .arg(kMusicLeastUnder)
                                .arg(kMusicMostUnder)));
    }

    void thePrivacyPolicyOpensFromItsCopyInTheDataFolder() {
        QTemporaryDir dir;
        // None of these three levels exists, so the copy can only appear if they are made on the
        // way.
        const QString folder = dir.filePath(QStringLiteral("not/made/yet"));
        const QString copy = folder + QStringLiteral("/privacy-policy.html");
        const QByteArray shipped = ReadAll(QStringLiteral(":/docs/privacy-policy.html"));
        // Guards the comparisons below: were the resource missing, an empty page would equal an
        // absent copy.
        QVERIFY(shipped.contains("Privacy policy"));
        UrlCatcher device({QStringLiteral("file")});
        mafia::MemoryLog log;
        mafia::FileDataFolder data(folder.toStdString(), log);
        QtUrlOpener urls(log, data);
        urls.Open(mafia::content::kPrivacyPolicyPage);
        QCOMPARE(ReadAll(copy), shipped);
        // A copy an older version left behind is written over.
        {
            // The inner block closes the file, which puts the stale text on disk before the page
            // is opened again.
            QFile stale(copy);
            QVERIFY(stale.open(QIODevice::WriteOnly | QIODevice::Truncate));
            stale.write("<p>an older page</p>");
        }
        urls.Open(mafia::content::kPrivacyPolicyPage);
        QCOMPARE(ReadAll(copy), shipped);
        // Two openings, two URLs, both of the copy on disk and not of the resource inside the app.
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
        // An ordinary file where the last row wants a directory, so "a-file/data" cannot be made.
        // The other rows are not affected by it.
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
        // Both schemes are caught in both rows, so neither a browser nor a mail program is
        // started.
        UrlCatcher device({QStringLiteral("https"), QStringLiteral("mailto")});
        mafia::MemoryLog log;
        mafia::FileDataFolder data(dir.path().toStdString(), log);
        QtUrlOpener urls(log, data);
        urls.Open(url.toStdString());
        QCOMPARE(device.opened, QList<QUrl>{QUrl(url)});
        // Nothing is copied for it: the folder holds only the lock every run takes.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QString::fromLatin1(mafia::FileDataFolder::kLockFile)});
    }

private:
    // Gives one row per clip, so a bad recording fails under its own name and the rest are still
    // checked. It reads clips_, which initTestCase must have filled.
    void ClipRows() {
        QTest::addColumn<QString>("clip");
        for (const QString& clip : clips_) QTest::newRow(qPrintable(clip)) << clip;
    }

    QStringList clips_;
    QMap<QString, Decoded> decoded_;
    // Holds only the clips that decoded, so it can be smaller than decoded_.
    QMap<QString, LineFigures> figures_;
    Decoded music_;
    double voiceMean_ = 0;
    double phoneVoiceMean_ = 0;
    double musicLufs_ = 0;
    double phoneMusicLufs_ = 0;
};

// Runs on a QCoreApplication, so no display is needed. The moc file is included below because the
// Q_OBJECT classes are declared in this source file and not in a header.
QTEST_GUILESS_MAIN(AssetsTest)
#include "test_assets.moc"

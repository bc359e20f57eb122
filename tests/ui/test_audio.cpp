// The sound channels ride out what goes wrong with sound: each fault is one line of the log,
// and the game goes on. Test machines have no sound device as a rule, which is the first of
// those faults; the others are brought about through the output's sources.
#include <dlfcn.h>

#include <QFile>
#include <QLibraryInfo>
#include <QMediaDevices>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <string>
#include <vector>

#include "platform/SeededRandom.h"
#include "screens/App.h"
#include "services/QtAudioOutput.h"
#include "support/InMemoryServices.h"

namespace {

using Lines = std::vector<std::string>;

bool Contains(const std::string& line, const QString& part) {
    return QString::fromStdString(line).contains(part);
}

// Every use the game makes of its sound, as a host goes: the settings' sliders, which play a
// line and the music, then a classic game from its set-up into the first night. Gives what
// could not be done, or nothing.
QString PlayThroughTheMenusIntoTheNight(mafia::AudioOutput& audio) {
    mafia::SeededRandom random(5);
    mafia::InMemoryServices services;
    mafia::App app(mafia::AppServices{random, services.log, services.settings, services.data,
                                      services.urls, audio, services.adverts, services.clipboard},
                   mafia::App::kVolumeWarningScreen);
    QString failed;
    const auto need = [&failed](const mafia::Status& s, const char* what) {
        if (failed.isEmpty() && !s.ok()) {
            failed = QString::fromLatin1(what) + ": " + QString::fromStdString(s.message());
        }
    };
    need(app.Click("volumeWarningButton"), "continue");
    app.Advance(3.0);
    need(app.Click("GameUpdatesMenuClose"), "close the notice");
    app.Advance(0.6);
    need(app.Click("settingsButton"), "settings");
    need(app.Slide("voicesSlider", 0.5f), "voices");
    need(app.Slide("musicSlider", 0.25f), "music");
    need(app.Click("settingsMenuBack"), "back");
    app.Advance(0.6);
    need(app.Click("playButtonPressed"), "play");
    need(app.Click("ClassicPlayButton"), "classic");
    need(app.Type("playerNumberInput", "5"), "players");
    need(app.Type("mafiaNumberInput", "1"), "mafia");
    need(app.Type("timeNumberInput", "1"), "minutes");
    need(app.Click("StartGameClassicButton"), "start");
    need(app.Click("PlayerNamesDecided"), "names");
    app.Advance(0.1);
    for (int press = 0; press < 10; ++press) need(app.Click("roleBottomButton"), "reveal");
    app.Advance(8.0);  // night falls and the narrator wakes the Mafia, over the music
    // Shown only once the Mafia are woken.
    need(app.Click("chooseBottomButton"), "the Mafia choose");
    if (failed.isEmpty() &&
        app.main().gameManager.currentState != mafia::RoundScripts::NightState) {
        failed = QStringLiteral("the night is over too soon");
    }
    return failed;
}

// Opens the output and waits until it has.
bool Opened(QtAudioOutput& audio) {
    audio.Open();
    return QTest::qWaitFor([&audio] { return audio.IsOpen(); }, 10000);
}

// Whether the dynamic linker holds the library, loaded by anyone.
bool IsLoaded(const QString& library) {
    void* handle = dlopen(QFile::encodeName(library).constData(), RTLD_LAZY | RTLD_NOLOAD);
    if (handle != nullptr) dlclose(handle);
    return handle != nullptr;
}

// The recordings a log says could not be played, by name ("acFirst", "night").
QStringList Refused(const Lines& lines) {
    QStringList names;
    for (const std::string& line : lines) {
        const QString text = QString::fromStdString(line);
        const qsizetype at = text.indexOf(QStringLiteral("/nowhere/"));
        if (!text.startsWith(QStringLiteral("Cannot play")) || at < 0) continue;
        const qsizetype from = at + 9;
        names << text.mid(from, text.indexOf(QStringLiteral(".ogg"), from) - from);
    }
    names.sort();
    return names;
}

}  // namespace

class AudioTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qputenv("QT_MEDIA_BACKEND", "ffmpeg"); }

    // First, while nothing in this program has made a player: the backend's library is loaded
    // by the readying alone, and only the backend asked for.
    void theReadyingLoadsTheBackendsLibraryAlone() {
        const QString ffmpeg = QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                               QStringLiteral("/multimedia/libffmpegmediaplugin.so");
        if (!QFile::exists(ffmpeg)) QSKIP("Qt's FFmpeg backend is not installed here");
        QVERIFY(!IsLoaded(ffmpeg));
        LoadMediaBackend(QCoreApplication::libraryPaths(), QStringLiteral("no-such-backend"));
        LoadMediaBackend({}, QStringLiteral("ffmpeg"));
        QVERIFY(!IsLoaded(ffmpeg));
        LoadMediaBackend(QCoreApplication::libraryPaths(), QStringLiteral("ffmpeg"));
        QVERIFY(IsLoaded(ffmpeg));
    }

    // What the game asks for before the output has opened, in order; "open" is where Open()
    // is called, and the readying is held up until the end of the list. Once open, the line
    // still wanted is played, the music if it is still wanted, and each level's last value is
    // applied. The recordings cannot be played, so each one tried is logged.
    void whatIsAskedBeforeTheOutputOpensIsDoneOnceItHas_data() {
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QStringList>("tried");  // the recordings tried, sorted
        QTest::addColumn<float>("voices");       // the channels' volumes
        QTest::addColumn<float>("music");
        const float full = 1.0f;
        QTest::newRow("a line") << QStringList{"voice acFirst", "open"} << QStringList{"acFirst"}
                                << full << full;
        QTest::newRow("a line while it readies")
            << QStringList{"open", "voice acFirst"} << QStringList{"acFirst"} << full << full;
        QTest::newRow("the last of two lines")
            << QStringList{"voice acFirst", "open", "voice acSecond"} << QStringList{"acSecond"}
            << full << full;
        QTest::newRow("a line cut off")
            << QStringList{"voice acFirst", "open", "stop voice"} << QStringList{} << full << full;
        QTest::newRow("the music")
            << QStringList{"music", "open"} << QStringList{"night"} << full << full;
        QTest::newRow("the music stopped")
            << QStringList{"music", "stop music", "open"} << QStringList{} << full << full;
        QTest::newRow("levels, a line and the music")
            << QStringList{"level VolVoices -6",
                           "level VolMusic -20",
                           "music",
                           "level VolMusic -12",
                           "open",
                           "voice acFirst"}
            << QStringList{"acFirst", "night"} << QtAudioOutput::GainFor(-6.0f)
            << QtAudioOutput::GainFor(-12.0f);
        QTest::newRow("silenced") << QStringList{"level VolVoices -80", "open"} << QStringList{}
                                  << 0.0f << full;
    }
    void whatIsAskedBeforeTheOutputOpensIsDoneOnceItHas() {
        QFETCH(QStringList, asked);
        QFETCH(QStringList, tried);
        QFETCH(float, voices);
        QFETCH(float, music);
        QSemaphore release;
        std::atomic<QThread*> readiedOn{nullptr};
        QString backend;
        mafia::MemoryLog log;
        QtAudioOutput audio(
            log, AudioSources{QStringLiteral("qrc:/nowhere/%1.ogg"),
                              QUrl(QStringLiteral("qrc:/nowhere/night.ogg")), [] { return true; },
                              [&](const QStringList&, const QString& name) {
                                  backend = name;
                                  readiedOn = QThread::currentThread();
                                  release.acquire();
                              }});
        for (const QString& request : asked) {
            const QStringList words = request.split(u' ');
            if (request == QStringLiteral("open")) {
                audio.Open();
                QTRY_VERIFY(readiedOn != nullptr);
            } else if (words[0] == QStringLiteral("voice")) {
                audio.PlayVoice(words[1].toStdString());
            } else if (request == QStringLiteral("stop voice")) {
                audio.StopVoice();
            } else if (request == QStringLiteral("music")) {
                audio.StartMusic();
            } else if (request == QStringLiteral("stop music")) {
                audio.StopMusic();
            } else {
                audio.SetLevel(words[1].toStdString(), words[2].toFloat());
            }
        }
        // Held up: nothing of Qt Multimedia is made yet, and nothing is tried.
        QTest::qWait(100);
        QVERIFY(!audio.IsOpen());
        QVERIFY(!audio.Volume("VolVoices").has_value());
        QCOMPARE(log.lines, Lines{});
        QVERIFY(readiedOn != QThread::currentThread());
        QCOMPARE(backend, QStringLiteral("ffmpeg"));

        release.release();
        QTRY_VERIFY(audio.IsOpen());
        QCOMPARE(audio.Volume("VolVoices"), std::optional<float>(voices));
        QCOMPARE(audio.Volume("VolMusic"), std::optional<float>(music));
        QTRY_COMPARE(Refused(log.lines).size(), tried.size());
        QTest::qWait(300);  // and nothing else is tried after
        QCOMPARE(Refused(log.lines), tried);
        QCOMPARE(Refused(log.lines).size(), static_cast<qsizetype>(log.lines.size()));
    }

    // Open() readies once, and only with somewhere to play: a second call while it readies,
    // or after, makes nothing again.
    void theOutputOpensOnceAndOnlyReadiesForAnOutput_data() {
        QTest::addColumn<bool>("output");
        QTest::addColumn<int>("readyings");
        QTest::addColumn<QStringList>("logged");
        QTest::newRow("an output") << true << 1 << QStringList{};
        QTest::newRow("none") << false << 0
                              << QStringList{"No audio device: the game goes on without sound."};
    }
    void theOutputOpensOnceAndOnlyReadiesForAnOutput() {
        QFETCH(bool, output);
        QFETCH(int, readyings);
        QFETCH(QStringList, logged);
        std::atomic<int> readied{0};
        mafia::MemoryLog log;
        QtAudioOutput audio(log, AudioSources{QStringLiteral("qrc:/nowhere/%1.ogg"),
                                              QUrl(QStringLiteral("qrc:/nowhere/night.ogg")),
                                              [output] { return output; },
                                              [&](const QStringList&, const QString&) {
                                                  ++readied;
                                                  QThread::msleep(50);
                                              }});
        audio.Open();
        audio.Open();
        QTRY_VERIFY(audio.IsOpen());
        audio.Open();
        QTest::qWait(100);
        QCOMPARE(readied.load(), readyings);
        QStringList lines;
        for (const std::string& line : log.lines) lines << QString::fromStdString(line);
        QCOMPARE(lines, logged);
    }

    // Let go of while it readies: it waits for the readying, and nothing is made after; a line
    // it would have tried to play would be logged.
    void anOutputLetGoOfWhileItReadiesMakesNothing() {
        mafia::MemoryLog log;
        {
            QtAudioOutput audio(
                log,
                AudioSources{QStringLiteral("qrc:/nowhere/%1.ogg"),
                             QUrl(QStringLiteral("qrc:/nowhere/night.ogg")), [] { return true; },
                             [](const QStringList&, const QString&) { QThread::msleep(100); }});
            audio.PlayVoice("acFirst");
            audio.Open();
        }
        QTest::qWait(300);
        QCOMPARE(log.lines, Lines{});
    }

    void withNoDeviceTheGameGoesOnSilentAfterOneLine() {
        if (!QMediaDevices::audioOutputs().isEmpty()) QSKIP("this machine has a sound device");
        mafia::MemoryLog log;
        QtAudioOutput audio(log);
        QVERIFY(Opened(audio));
        QCOMPARE(PlayThroughTheMenusIntoTheNight(audio), QString());
        QCOMPARE(log.lines, Lines{"No audio device: the game goes on without sound."});
    }

    // Recordings that cannot be played, on an output that claims to have somewhere to play
    // them: Qt's player fails on them before it would play anything.
    void aRecordingThatCannotBePlayedIsLoggedOnce_data() {
        QTest::addColumn<QString>("folder");  // %1: a fresh temporary folder
        QTest::newRow("missing") << QStringLiteral("qrc:/nowhere");
        QTest::newRow("not audio") << QStringLiteral("file://%1");
    }
    void aRecordingThatCannotBePlayedIsLoggedOnce() {
        QFETCH(QString, folder);
        QTemporaryDir dir;
        for (const char* name : {"acFirst.ogg", "acSecond.ogg", "night.ogg"}) {
            QFile file(dir.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("This is a text, not a recording.\n");
        }
        if (folder.contains(QStringLiteral("%1"))) folder = folder.arg(dir.path());
        mafia::MemoryLog log;
        QtAudioOutput audio(
            log, AudioSources{folder + QStringLiteral("/%1.ogg"),
                              QUrl(folder + QStringLiteral("/night.ogg")), [] { return true; }});
        QVERIFY(Opened(audio));
        audio.PlayVoice("acFirst");
        QTRY_COMPARE(log.lines.size(), std::size_t{1});
        QVERIFY2(Contains(log.lines[0], folder + QStringLiteral("/acFirst.ogg")),
                 log.lines[0].c_str());
        audio.PlayVoice("acSecond");
        QTRY_COMPARE(log.lines.size(), std::size_t{2});
        QVERIFY2(Contains(log.lines[1], QStringLiteral("acSecond")), log.lines[1].c_str());
        audio.StartMusic();
        QTRY_COMPARE(log.lines.size(), std::size_t{3});
        QVERIFY2(Contains(log.lines[2], QStringLiteral("night.ogg")), log.lines[2].c_str());

        // The same recordings again, as every night plays them: nothing more is said.
        for (int night = 0; night < 3; ++night) {
            audio.PlayVoice("acFirst");
            audio.PlayVoice("acSecond");
            audio.StopVoice();
            audio.StopMusic();
            audio.StartMusic();
            audio.SetLevel("VolVoices", -6.0f);
        }
        QTest::qWait(300);
        QCOMPARE(log.lines.size(), std::size_t{3});
    }

    // The output goes while the game runs. Once it is gone the players are not touched again:
    // a recording that cannot be played would say so if they were.
    void anOutputThatGoesIsLoggedOnceAndLeavesTheGameSilent() {
        bool present = true;
        mafia::MemoryLog log;
        QtAudioOutput audio(log, AudioSources{QStringLiteral("qrc:/nowhere/%1.ogg"),
                                              QUrl(QStringLiteral("qrc:/nowhere/night.ogg")),
                                              [&present] { return present; }});
        QVERIFY(Opened(audio));
        audio.PlayVoice("acFirst");
        QTRY_VERIFY(!log.lines.empty());
        log.lines.clear();

        present = false;
        QCOMPARE(PlayThroughTheMenusIntoTheNight(audio), QString());
        present = true;  // an output comes back; this run stays silent
        audio.PlayVoice("acSecond");
        audio.StartMusic();
        QTest::qWait(300);
        QCOMPARE(log.lines, Lines{"The audio output is gone: the game goes on without sound."});
    }
};

QTEST_GUILESS_MAIN(AudioTest)
#include "test_audio.moc"

// The sound channels ride out what goes wrong with sound: each fault is one line of the log,
// and the game goes on. Test machines have no sound device as a rule, which is the first of
// those faults; the others are brought about through the output's sources.
#include <QFile>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <QTest>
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

}  // namespace

class AudioTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qputenv("QT_MEDIA_BACKEND", "ffmpeg"); }

    void withNoDeviceTheGameGoesOnSilentAfterOneLine() {
        if (!QMediaDevices::audioOutputs().isEmpty()) QSKIP("this machine has a sound device");
        mafia::MemoryLog log;
        QtAudioOutput audio(log);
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

// A game that survives the app being killed, through the real QML: the main menu's offer, the
// game resumed paused on the screen it was on, the question before a discard, and the message
// for a game that cannot be resumed; a second copy on a folder another holds.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <iterator>
#include <memory>

#include "UiFixture.h"
#include "content/AppSettings.h"
#include "content/MenuTexts.h"
#include "journal/GameJournal.h"
#include "journal/Journal.h"
#include "platform/FileDataFolder.h"
#include "platform/MemoryServices.h"
#include "screens/SceneDump.h"

class JournalTest : public QObject {
    Q_OBJECT

    static QString Text(UiFixture& ui, const char* name) {
        // An item that is not on show gives a marker text, so a failed comparison prints the
        // marker instead of the test crashing on a null pointer.
        QQuickItem* item = ui.Find(QString::fromLatin1(name));
        return item != nullptr ? item->property("text").toString() : QStringLiteral("<not shown>");
    }

    // Turns the core's scene into a list of lines, so that scenes from two separate app objects
    // can be compared line by line.
    static QStringList Dump(UiFixture& ui) {
        QStringList lines;
        for (const std::string& line : mafia::DumpShown(ui.host().app.scene())) {
            lines << QString::fromStdString(line);
        }
        return lines;
    }

private slots:
    void initTestCase() { UiFixture::SetUpApplication(); }

    void aGameKilledMidNightResumesPausedOnTheScreenItWasOn() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        mafia::MemoryLog log;
        mafia::FileDataFolder data(folder.path().toStdString(), log);
        QStringList before;
        QString title;
        QString picked;
        {
            auto ui = std::make_unique<UiFixture>(2026, UiFixture::Opening::MainMenu, &data);
            QVERIFY(ui->OpenClassicSetUp());
            QVERIFY(ui->FillClassicSetUp(4, 1, 2));
            QVERIFY(ui->Click("StartGameClassicButton"));
            QVERIFY(ui->TypeInto("playerNamesList[0].playerName", "Ann"));
            QVERIFY(ui->Click("PlayerNamesDecided"));
            ui->Step();
            for (int press = 0; press < 8; ++press) QVERIFY(ui->Click("roleBottomButton"));
            ui->Step(7.1);  // the narrator wakes the Mafia
            QVERIFY(ui->Click("chooseVoteDropdownContent[2]"));
            title = Text(*ui, "chooseTitle");
            picked = ui->CoreLabel("chooseVoteDropdownContent[2].Title");
            QVERIFY(!title.isEmpty());
            QVERIFY(ui->Find("PauseButton") != nullptr);
            before = Dump(*ui);
            ui->Shot("cut-off-night");
            // The app object goes as a kill takes it: no quit, no pause, no word to the journal.
        }
        QVERIFY(data.Exists(mafia::GameJournal::kFileName));

        UiFixture again(1, UiFixture::Opening::MainMenu, &data);
        QVERIFY(again.ReachTheMainMenu());
        QVERIFY(again.Find("resumeGameOffer") != nullptr);
        QCOMPARE(Text(again, "resumeGameText"),
                 QString::fromLatin1(mafia::content::kCutOffGameText));
        QVERIFY(again.ShowsWhole("resumeGameButton"));
        QVERIFY(again.ShowsWhole("discardGameButton"));
        QVERIFY(again.ShowsWhole("playButtonPressed"));
        QCOMPARE(again.FocusedName(), QStringLiteral("resumeGameButton"));
        again.Shot("resume-offer");

        QVERIFY(again.Click("resumeGameButton"));
        QVERIFY(again.Find("UnPause") != nullptr);
        QVERIFY(again.Find("pauseMenuQuit") != nullptr);
        QVERIFY2(again.Find("chooseTitle") == nullptr, "the game waits under the pause");
        again.Shot("resumed-paused");

        QVERIFY(again.Click("UnPause"));
        QVERIFY(again.Click("coverButton"));
        QCOMPARE(Text(again, "chooseTitle"), title);
        QCOMPARE(again.CoreLabel("chooseVoteDropdownContent[2].Title"), picked);
        QCOMPARE(again.FocusedName(), QStringLiteral("chooseVoteDropdownContent[2]"));
        QVERIFY(again.host().bridge.get("chooseVoteDropdownContent[2]")->property("on").toBool());
        QCOMPARE(Dump(again), before);
        again.Shot("resumed-night");

        // Played on from there, the night goes as it would have.
        QVERIFY(again.Click("chooseBottomButton"));
        again.Step(5.1);
        again.Step(3.1);
        again.Step();
        QVERIFY(again.Find("deathText") != nullptr);
        QVERIFY(Text(again, "deathText").contains(picked));
    }

    // The list comes back with its screen all at once, and the row chosen may lie below the
    // rows that fit: the focus goes to it all the same, in view, as it does when a list shows
    // for the next role.
    void aResumeByTheKeysLandsOnTheRowChosen() {
        mafia::MemoryDataFolder data;
        QString picked;
        {
            UiFixture ui(2026, UiFixture::Opening::MainMenu, &data);
            QVERIFY(ui.OpenClassicSetUp());
            QVERIFY(ui.FillClassicSetUp(12, 1, 2));
            QVERIFY(ui.Click("StartGameClassicButton"));
            QVERIFY(ui.Click("PlayerNamesDecided"));
            ui.Step();
            for (int press = 0; press < 24; ++press) QVERIFY(ui.Click("roleBottomButton"));
            ui.Step(7.1);  // the narrator wakes the Mafia
            QVERIFY(ui.ScrollTo("chooseVoteDropdownContent[10]"));
            QVERIFY(ui.Click("chooseVoteDropdownContent[10]"));
            picked = ui.CoreLabel("chooseVoteDropdownContent[10].Title");
        }
        UiFixture again(1, UiFixture::Opening::MainMenu, &data);
        QVERIFY(again.ReachTheMainMenu());
        QCOMPARE(again.FocusedName(), QStringLiteral("resumeGameButton"));
        again.Key(Qt::Key_Return);
        again.SettleTweens();
        QCOMPARE(again.FocusedName(), QStringLiteral("UnPause"));
        again.Key(Qt::Key_Return);
        again.SettleTweens();
        QCOMPARE(again.FocusedName(), QStringLiteral("coverButton"));
        again.Key(Qt::Key_Return);
        again.SettleTweens();
        QCOMPARE(again.CoreLabel("chooseVoteDropdownContent[10].Title"), picked);
        QCOMPARE(again.FocusedName(), QStringLiteral("chooseVoteDropdownContent[10]"));
        QVERIFY(again.ShowsWhole("chooseVoteDropdownContent[10]"));
        QVERIFY(again.FocusRingShows());
        again.Shot("resumed-focus-on-the-row-chosen");
        // Return on the row chosen confirms it, as on any night.
        again.Key(Qt::Key_Return);
        again.Step();
        QVERIFY(again.Find("chooseVoteDropdownContent") == nullptr);
    }

    void discardAsksFirst() {
        mafia::MemoryDataFolder data;
        data.files[mafia::GameJournal::kFileName] =
            mafia::journal::HeaderBytes({.appVersion = mafia::content::kAppVersion, .seed = 4}) +
            mafia::journal::RecordBytes(mafia::JournalInput::Click("playButtonPressed")) +
            mafia::journal::RecordBytes(mafia::JournalInput::Dealt());
        UiFixture ui(1, UiFixture::Opening::MainMenu, &data);
        QVERIFY(ui.ReachTheMainMenu());
        QVERIFY(ui.Click("discardGameButton"));
        ui.SettleTweens();
        QCOMPARE(Text(ui, "discardGameText"),
                 QString::fromLatin1(mafia::content::kDiscardGameQuestion));
        ui.Shot("discard-question");
        // The question covers the menu: a press meant for Resume does not reach it.
        QVERIFY(ui.Click("resumeGameButton"));
        QVERIFY(ui.Find("UnPause") == nullptr);
        QVERIFY(ui.Find("discardGameText") != nullptr);
        QVERIFY(ui.Click("discardGameCancel"));
        ui.SettleTweens();
        QVERIFY(ui.Find("discardGameText") == nullptr);
        QVERIFY(ui.Find("resumeGameButton") != nullptr);
        // From the keys, the question keeps the game: Return and Escape alike.
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
            QVERIFY(ui.Click("discardGameButton"));
            ui.SettleTweens();
            QCOMPARE(ui.FocusedName(), QStringLiteral("discardGameCancel"));
            ui.Key(key);
            ui.SettleTweens();
            QVERIFY(ui.Find("discardGameText") == nullptr);
            QVERIFY(ui.Find("resumeGameOffer") != nullptr);
        }
        QVERIFY(ui.Click("discardGameButton"));
        ui.SettleTweens();
        QVERIFY(ui.Click("discardGameConfirm"));
        ui.SettleTweens();
        QVERIFY(ui.Find("resumeGameOffer") == nullptr);
        QVERIFY(ui.Find("discardGameText") == nullptr);
        QVERIFY(data.files.count(mafia::GameJournal::kFileName) == 0);
    }

    void aGameOfAnotherVersionIsNotResumedAndTheMenuSaysSo() {
        mafia::MemoryDataFolder data;
        // Same seed and record as in the discard test, with the version one higher, so the version
        // alone makes the difference.
        data.files[mafia::GameJournal::kFileName] =
            mafia::journal::HeaderBytes(
                {.appVersion = mafia::content::kAppVersion + 1, .seed = 4}) +
            mafia::journal::RecordBytes(mafia::JournalInput::Click("playButtonPressed"));
        UiFixture ui(1, UiFixture::Opening::MainMenu, &data);
        ui.SettleTweens();
        QCOMPARE(Text(ui, "popUpText"), QString::fromLatin1(mafia::content::kCutOffOtherVersion));
        QVERIFY(ui.ShowsWhole("popUpText"));
        QVERIFY(ui.Find("resumeGameOffer") == nullptr);
        ui.Shot("cannot-resume");
        // The message has to be closed before the way to the main menu is walked, and the offer
        // must still be absent afterwards.
        QVERIFY(ui.Click("popUpClose"));
        ui.SettleTweens();
        QVERIFY(ui.ReachTheMainMenu());
        QVERIFY(ui.Find("resumeGameOffer") == nullptr);
    }

    // A copy started while another process holds the data folder: it tells the table, never
    // offers the holder's game nor touches its files, and quits or plays on keeping nothing.
    void aSecondCopyOnAHeldFolderSaysSoAndKeepsNothing() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const std::string path = folder.path().toStdString();
        const std::string cutOff =
            mafia::journal::HeaderBytes({.appVersion = mafia::content::kAppVersion, .seed = 4}) +
            mafia::journal::RecordBytes(mafia::JournalInput::Click("playButtonPressed"));
        { std::ofstream(path + "/" + mafia::GameJournal::kFileName, std::ios::binary) << cutOff; }
        int opened[2];
        QVERIFY(pipe(opened) == 0);
        const pid_t holder = fork();
        if (holder == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            mafia::MemoryLog log;
            mafia::FileDataFolder held(path, log);
            const char said = held.HeldElsewhere() ? 'n' : 'y';
            if (write(opened[1], &said, 1) != 1) _exit(3);
            pause();
            _exit(0);
        }
        ::close(opened[1]);
        char said = 0;
        QCOMPARE(read(opened[0], &said, 1), ssize_t{1});
        ::close(opened[0]);
        QCOMPARE(said, 'y');

        mafia::MemoryLog log;
        mafia::FileDataFolder data(path, log);
        QVERIFY(data.HeldElsewhere());
        {
            UiFixture ui(1, UiFixture::Opening::MainMenu, &data);
            QVERIFY(ui.ReachTheMainMenu());
            QVERIFY(ui.Find("folderHeldOffer") != nullptr);
            ui.Shot("folder-held");
            QCOMPARE(Text(ui, "folderHeldText"),
                     QString::fromLatin1(mafia::content::kFolderHeldText));
            QVERIFY(ui.ShowsWhole("folderHeldPlay"));
            QVERIFY(ui.ShowsWhole("folderHeldQuit"));
            QCOMPARE(Text(ui, "folderHeldPlay"),
                     QString::fromLatin1(mafia::content::kFolderHeldPlay));
            QCOMPARE(ui.FocusedName(), QStringLiteral("folderHeldPlay"));
            QVERIFY2(ui.Find("resumeGameOffer") == nullptr, "the holder's game is not offered");
            QVERIFY(ui.Find("gameUpdatesMenu") == nullptr);
            QVERIFY(ui.Find("popUpText") == nullptr);

            QVERIFY(!ui.host().app.quitAsked);
            QVERIFY(ui.Click("folderHeldQuit"));
            QVERIFY(ui.host().app.quitAsked);
            QVERIFY(ui.Click("folderHeldPlay"));
            QVERIFY(ui.Find("folderHeldOffer") == nullptr);
            QVERIFY(ui.Click("playButtonPressed"));
            QVERIFY(ui.Find("ClassicPlayButton") != nullptr);
        }
        kill(holder, SIGKILL);
        waitpid(holder, nullptr, 0);
        std::ifstream kept(path + "/" + mafia::GameJournal::kFileName, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(kept), {}};
        QCOMPARE(bytes, cutOff);
        QVERIFY(!QFile::exists(
            folder.filePath(QString::fromLatin1(mafia::GameJournal::kLastGameFile))));
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("mafia.save"))));
    }

    // A journal that can no longer be kept is said once, on the pause screen, where no secret is
    // on show: the running game pauses to show it, and the text stays there for later pauses.
    void aJournalThatStopsIsSaidOnThePauseScreen() {
        class FailingFolder : public mafia::MemoryDataFolder {
        public:
            bool failing = false;
            bool Append(const std::string& fileName, const std::string& bytes) override {
                return !failing && MemoryDataFolder::Append(fileName, bytes);
            }
        } data;
        UiFixture ui(2026, UiFixture::Opening::MainMenu, &data);
        QVERIFY(ui.OpenClassicSetUp());
        QVERIFY(ui.FillClassicSetUp(4, 1, 2));
        QVERIFY(ui.Click("StartGameClassicButton"));
        QVERIFY(ui.Click("PlayerNamesDecided"));
        ui.Step();
        QVERIFY(ui.Click("roleBottomButton"));  // the first player takes the phone
        QVERIFY(ui.Find("UnPause") == nullptr);
        QVERIFY(ui.Click("PauseButton"));
        QVERIFY2(ui.Find("journalStoppedText") == nullptr, "nothing to say while it is kept");
        QVERIFY(ui.Click("UnPause"));

        data.failing = true;
        QVERIFY(ui.Click("roleBottomButton"));  // the role is shown: its record is lost
        QVERIFY(ui.host().app.journal().stopped());
        QVERIFY2(ui.Find("roleTitle") == nullptr, "the pause screen stands over the role");
        QVERIFY(ui.Find("UnPause") != nullptr);
        QCOMPARE(Text(ui, "journalStoppedText"),
                 QString::fromLatin1(mafia::content::kJournalStoppedText));
        QVERIFY(ui.ShowsWhole("journalStoppedText"));
        QVERIFY(ui.ShowsWhole("UnPause"));
        ui.Shot("journal-stopped");

        // Once: the game plays on unpaused, and a later pause still says it.
        QVERIFY(ui.Click("UnPause"));
        QVERIFY(ui.Find("roleTitle") != nullptr);
        QVERIFY(ui.Click("roleBottomButton"));
        ui.Step(1.5);
        QVERIFY(ui.Find("UnPause") == nullptr);
        QVERIFY(ui.Click("PauseButton"));
        QVERIFY(ui.Find("journalStoppedText") != nullptr);
    }

    // The app going to the background flushes what the journal holds of the last seconds.
    void goingToTheBackgroundFlushesTheJournal() {
        // Counts each flush and passes it on to the base class, so the journal gets its usual
        // result.
        class CountingFolder : public mafia::MemoryDataFolder {
        public:
            int flushes = 0;
            bool Flush(const std::string& fileName) override {
                ++flushes;
                return MemoryDataFolder::Flush(fileName);
            }
        } data;
        UiFixture ui(1, UiFixture::Opening::MainMenu, &data);
        QVERIFY(ui.OpenClassicSetUp());
        // Flushes made while opening the set-up are left out by comparing with this count: were it
        // 3, suspending must make it 4 and coming back must leave it at 4.
        const int before = data.flushes;
        // The signal is emitted by hand and no event loop runs before the check, so the flush must
        // happen within the emit itself.
        emit qGuiApp->applicationStateChanged(Qt::ApplicationSuspended);
        QCOMPARE(data.flushes, before + 1);
        emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        QCOMPARE(data.flushes, before + 1);
    }
};

// The fixture's window and qGuiApp need a GUI application, which this macro creates before the
// first test runs.
QTEST_MAIN(JournalTest)
#include "test_journal.moc"

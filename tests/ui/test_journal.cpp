// A game that survives the app being killed, through the real QML: the main menu's offer, the
// game resumed paused on the screen it was on, the question before a discard, and the message
// for a game that cannot be resumed.
#include <QTemporaryDir>
#include <QTest>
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
        QQuickItem* item = ui.Find(QString::fromLatin1(name));
        return item != nullptr ? item->property("text").toString() : QStringLiteral("<not shown>");
    }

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
        QVERIFY(ui.Click("popUpClose"));
        ui.SettleTweens();
        QVERIFY(ui.ReachTheMainMenu());
        QVERIFY(ui.Find("resumeGameOffer") == nullptr);
    }

    // The app going to the background flushes what the journal holds of the last seconds.
    void goingToTheBackgroundFlushesTheJournal() {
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
        const int before = data.flushes;
        emit qGuiApp->applicationStateChanged(Qt::ApplicationSuspended);
        QCOMPARE(data.flushes, before + 1);
        emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        QCOMPARE(data.flushes, before + 1);
    }
};

QTEST_MAIN(JournalTest)
#include "test_journal.moc"

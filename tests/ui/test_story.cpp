// "What happened" at the end of a game, through the real QML.
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "UiFixture.h"
#include "presentation/StoryTeller.h"
#include "services/QtClipboard.h"

class StoryTest : public QObject {
    Q_OBJECT

    static QString Text(UiFixture& ui, const QString& name) {
        QQuickItem* item = ui.Find(name);
        return item != nullptr ? item->property("text").toString() : QStringLiteral("<not shown>");
    }

    // Clicks entry `index` of the shown choice list, then its panel's button.
    static bool Choose(UiFixture& ui, int index) {
        return ui.Click(QStringLiteral("chooseVoteDropdownContent[%1]").arg(index)) &&
               ui.Click("chooseBottomButton");
    }

private slots:
    void initTestCase() { UiFixture::SetUpApplication(); }

    // Six players: Ann Vigilante, Ben Doctor, Cal Detective, Dee Mafia, Eve and Fay. The Mafia
    // kill Eve, the vigilante watching her shoots Dee and the detective who came, and the town
    // has won by the morning.
    void theEndScreenOpensTheStoryAndComesBack() {
        UiFixture ui(5);
        QVERIFY(ui.window() != nullptr);
        QVERIFY(ui.OpenClassicSetUp());
        QVERIFY(ui.FillClassicSetUp(6, 1, 1));
        for (const char* role : {"doctorToggle", "detectiveToggle", "vigilanteToggle"}) {
            QVERIFY2(ui.Click(role), role);
        }
        QVERIFY(ui.Click("StartGameClassicButton"));
        const QStringList names = {"Ann", "Ben", "Cal", "Dee", "Eve", "Fay"};
        for (int i = 0; i < names.size(); ++i) {
            QVERIFY(ui.TypeInto(QStringLiteral("playerNamesList[%1].playerName").arg(i), names[i]));
        }
        QVERIFY(ui.Click("PlayerNamesDecided"));
        // The deal, before the reveal shows it.
        using enum mafia::Role;
        const mafia::Role roles[] = {Vigilante, Doctor, Detective, Mafia, Civilian, Civilian};
        auto& players = ui.host().app.main().gameData.players;
        for (std::size_t i = 0; i < players.size(); ++i) players[i].role = roles[i];
        ui.Step();
        for (int press = 0; press < 12; ++press) QVERIFY(ui.Click("roleBottomButton"));
        QVERIFY(ui.Find("whatHappenedButton") == nullptr);  // the reveal is no end screen

        ui.Step(7.1);
        QVERIFY(Choose(ui, 4));  // the Mafia: None, Ann, Ben, Cal, Eve
        ui.Step(5.1);
        QVERIFY(Choose(ui, 1));  // the doctor guards Ann
        ui.Step(5.1);
        QVERIFY(Choose(ui, 3));  // the detective looks at Eve
        QVERIFY(ui.Click("chooseBottomButton"));
        ui.Step(5.1);
        QVERIFY(Choose(ui, 5));  // the vigilante watches Eve
        ui.Step(5.1);
        ui.Step(3.1);
        ui.Step();
        QVERIFY(ui.Find("storyObject") == nullptr);
        for (int press = 0; press < 6; ++press) QVERIFY(ui.Click("deathBottomButton"));
        ui.Step(0.5);
        QCOMPARE(Text(ui, "roleTitle"), QStringLiteral("Civilians Win"));
        QVERIFY(ui.ShowsWhole("whatHappenedButton"));
        QVERIFY(ui.ShowsWhole("roleBottomButton"));
        ui.Shot("end");

        QVERIFY(ui.Click("whatHappenedButton"));
        ui.Step();
        QVERIFY(ui.Find("roleBottomButton") == nullptr);
        QVERIFY(ui.ShowsWhole("storyTitle"));
        QVERIFY(ui.ShowsWhole("copyStoryButton"));
        QVERIFY(ui.ShowsWhole("storyBackButton"));
        for (int seat = 0; seat < names.size(); ++seat) {
            const QString entry = QStringLiteral("storyPlayers[%1]").arg(seat);
            QVERIFY2(ui.ScrollTo(entry), qPrintable(entry));
            QCOMPARE(Text(ui, entry + ".name"), names[seat]);
            QCOMPARE(Text(ui, entry + ".role"), ui.CoreLabel(entry + ".role"));
            QCOMPARE(Text(ui, entry + ".fate"), ui.CoreLabel(entry + ".fate"));
            QVERIFY2(ui.ShowsWhole(entry), qPrintable(entry));
        }
        QCOMPARE(Text(ui, "storyPlayers[3].role"), QStringLiteral("Member of the Mafia"));
        QCOMPARE(Text(ui, "storyPlayers[3].fate"),
                 QStringLiteral("shot by the Vigilante on night\u00a01"));
        QVERIFY(ui.Find("storyPlayers[3].face")->property("greyed").toBool());
        QVERIFY(!ui.Find("storyPlayers[0].face")->property("greyed").toBool());
        ui.Shot("story-players");

        QVERIFY(ui.ScrollTo("storyText") || ui.Find("storyText") != nullptr);
        const QString story = Text(ui, "storyText");
        QCOMPARE(story, ui.CoreLabel("storyText"));
        QVERIFY(story.startsWith(QStringLiteral("Night 1: The Mafia sent Dee after Eve.")));
        QVERIFY(
            story.endsWith(QStringLiteral("The town won: no member of the Mafia was left alive.")));
        ui.Shot("story-text");

        QVERIFY(ui.Click("copyStoryButton"));
        const auto& copied = ui.services().clipboard.copied;
        QCOMPARE(copied.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(copied[0]),
                 QString::fromStdString(mafia::StoryToCopy(ui.host().app.main().gameData.story,
                                                           "Mafia GM: Civilians Win")));

        QVERIFY(ui.Click("storyBackButton"));
        ui.Step();
        QVERIFY(ui.Find("storyObject") == nullptr);
        QCOMPARE(Text(ui, "roleTitle"), QStringLiteral("Civilians Win"));
        QVERIFY(ui.Find("whatHappenedButton") != nullptr);
        // From the keyboard, Escape goes back as Back does.
        QVERIFY(ui.Click("whatHappenedButton"));
        ui.Step();
        QCOMPARE(ui.FocusedName(), QStringLiteral("storyBackButton"));
        ui.Key(Qt::Key_Escape);
        ui.Step();
        QVERIFY(ui.Find("storyObject") == nullptr);
        QVERIFY(ui.Find("roleBottomButton") != nullptr);
    }

    // The device's clipboard gets the story whole, names beyond ASCII and line breaks included.
    void theClipboardTakesTheTextAsWritten() {
        const std::string text = "Mafia GM: Civilians Win\n\nZoë (Doctor): alive at the end\n";
        QtClipboard().Copy(text);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromUtf8(text.c_str()));
    }
};

QTEST_MAIN(StoryTest)
#include "test_story.moc"

// The screens as the table uses them, through the real QML.
#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

#include "UiFixture.h"
#include "bridge/LabelItem.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"
#include "presentation/AudioManager.h"

class ScreensTest : public QObject {
    Q_OBJECT

    // After a game: the main menu of a new main screen, without the notice the first run saw,
    // and a set-up as empty as the first.
    // The text the core holds for the label `name` on the screen on show.
    static QString CoreText(UiFixture& ui, const QString& name) {
        auto* label =
            dynamic_cast<const mafia::Label*>(ui.host().app.scene().Find(name.toStdString()));
        return label != nullptr ? QString::fromStdString(label->text) : QStringLiteral("<none>");
    }

    // What a screen reader says for the item.
    static QString AccessibleName(QQuickItem* item) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item);
        return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
    }

    // The main menu with its notice closed and every button unfolded.
    static bool ReachTheMainMenu(UiFixture& ui) {
        ui.SettleTweens();
        if (!ui.Click("GameUpdatesMenuClose")) return false;
        ui.SettleTweens();
        return ui.Find("gameUpdatesMenu") == nullptr && ui.Find("playButtonPressed") != nullptr;
    }

    static void LandsOnAFreshMainMenu(UiFixture& ui) {
        QVERIFY(ui.host().app.onMainScreen());
        QVERIFY(ui.Find("StartGameClassicButton") == nullptr);
        QVERIFY(ui.Find("PauseButton") == nullptr);
        ui.SettleTweens();
        QVERIFY(ui.Find("playButtonPressed") != nullptr);
        QVERIFY(ui.Find("gameUpdatesMenu") == nullptr);
        QVERIFY(ui.host().app.main().gameData.players.empty());
        QVERIFY(ui.OpenClassicSetUp());
        QCOMPARE(ui.host().bridge.get("playerNumberInput")->property("text").toString(), QString());
        QCOMPARE(ui.host().bridge.get("doctorToggle")->property("on").toBool(), false);
    }

private slots:
    void initTestCase() { UiFixture::SetUpApplication(); }

    void refusedSetupShowsItsMessageUntilClosed() {
        UiFixture ui;
        QVERIFY(ui.window() != nullptr);
        QVERIFY(ui.OpenClassicSetUp());
        QVERIFY(ui.Click("StartGameClassicButton"));
        auto* message = ui.Find("popUpText");
        QVERIFY(message != nullptr);
        QCOMPARE(message->property("text").toString(),
                 QStringLiteral("Please enter the number of players before pressing next."));
        ui.SettleTweens();
        ui.Shot("setup-refused");
        // The pop-up covers the menu: a press meant for the menu does not reach it.
        QVERIFY(ui.Click("doctorToggle"));
        QCOMPARE(ui.host().bridge.get("doctorToggle")->property("on").toBool(), false);
        QVERIFY(ui.Click("popUpClose"));
        ui.SettleTweens();
        QVERIFY(ui.Find("popUpText") == nullptr);
        QVERIFY(ui.Click("doctorToggle"));
        QCOMPARE(ui.host().bridge.get("doctorToggle")->property("on").toBool(), true);
    }

    void theVolumeWarningGivesWayToTheMainMenu() {
        UiFixture ui(2026, UiFixture::Opening::VolumeWarning);
        QVERIFY(ui.window() != nullptr);
        QVERIFY(!ui.host().app.onMainScreen());
        QCOMPARE(ui.DrawnScale("volumeWarning"), QSizeF(0, 0));  // it pops in
        ui.SettleTweens();
        QCOMPARE(ui.DrawnScale("volumeWarning"), QSizeF(1, 1));
        for (const char* name : {"volumeWarningTitle", "volumeWarningText"}) {
            QVERIFY(ui.Find(name) != nullptr);
            QCOMPARE(ui.Find(name)->property("text").toString(), CoreText(ui, name));
        }
        QVERIFY(ui.Find("loading") == nullptr);
        QVERIFY(ui.Find("playButtonPressed") == nullptr);
        ui.Shot("volume-warning");

        QVERIFY(ui.Click("volumeWarningButton"));
        // The indicator at once, while the warning shrinks away in front of it.
        QQuickItem* busy = ui.Find("loadingIndicator");
        QVERIFY(busy != nullptr);
        QVERIFY(busy->property("running").toBool());
        QCOMPARE(ui.Find("loadingText")->property("text").toString(), CoreText(ui, "loadingText"));
        ui.Step(0.45);
        QVERIFY(!ui.host().app.onMainScreen());
        QVERIFY(ui.Find("volumeWarning") != nullptr);
        QVERIFY(ui.DrawnScale("volumeWarning").width() < 1);
        ui.Shot("loading");
        ui.Step(0.1);
        QVERIFY(ui.host().app.onMainScreen());
        QVERIFY(ui.Find("volumeWarning") == nullptr);
        QVERIFY(ui.Find("loading") == nullptr);
        QVERIFY(ReachTheMainMenu(ui));
        QVERIFY(ui.OpenClassicSetUp());
    }

    // The pop-ins grow from nothing each time they are shown, and are shown until their shrink
    // has run. The notice shows once, on the first run of a version.
    void popInPanelsGrowEachTimeAndShowUntilTheyHaveShrunk_data() {
        QTest::addColumn<bool>("fromSetUp");
        QTest::addColumn<QString>("open");  // empty: shown as the screen starts
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("close");
        QTest::addColumn<int>("showings");
        QTest::addColumn<QString>("shot");
        QTest::newRow("notice") << false << QString() << QStringLiteral("gameUpdatesMenu")
                                << QStringLiteral("GameUpdatesMenuClose") << 1
                                << QStringLiteral("notice");
        QTest::newRow("settings") << false << QStringLiteral("settingsButton")
                                  << QStringLiteral("settingsMenu")
                                  << QStringLiteral("settingsMenuBack") << 2
                                  << QStringLiteral("settings");
        QTest::newRow("refused set-up")
            << true << QStringLiteral("StartGameClassicButton") << QStringLiteral("popUpMenu")
            << QStringLiteral("popUpClose") << 2 << QString();
    }
    void popInPanelsGrowEachTimeAndShowUntilTheyHaveShrunk() {
        QFETCH(bool, fromSetUp);
        QFETCH(QString, open);
        QFETCH(QString, panel);
        QFETCH(QString, close);
        QFETCH(int, showings);
        QFETCH(QString, shot);
        UiFixture ui;
        if (fromSetUp) {
            QVERIFY(ui.OpenClassicSetUp());
        } else if (!open.isEmpty()) {
            QVERIFY(ReachTheMainMenu(ui));
        }
        QObject* core = ui.host().bridge.get(panel);
        const double time = core->property("tweenTime").toDouble();
        QVERIFY(time > 0);
        QCOMPARE(core->property("tweenDelay").toDouble(), 0.0);
        for (int showing = 0; showing < showings; ++showing) {
            if (!open.isEmpty()) QVERIFY(ui.Click(open));
            QCOMPARE(ui.DrawnScale(panel), QSizeF(0, 0));
            ui.Step(time / 2);
            const QSizeF half = ui.DrawnScale(panel);
            QVERIFY2(half.width() > 0.1 && half.height() > 0.1, qPrintable(panel));
            ui.Step(time / 2);
            QCOMPARE(ui.DrawnScale(panel), QSizeF(1, 1));
            if (showing == 0 && !shot.isEmpty()) {
                ui.SettleTweens();  // the menu behind it unfolded too
                ui.Shot(shot);
            }
            QVERIFY(ui.Click(close));
            ui.Step(time - 0.05);
            QVERIFY(core->property("shown").toBool());
            QVERIFY(ui.Find(panel) != nullptr);
            QVERIFY(ui.DrawnScale(panel).width() < 0.9);
            ui.Step(0.1);
            QVERIFY(!core->property("shown").toBool());
            QVERIFY(ui.Find(panel) == nullptr);
        }
    }

    // Each button of the main menu unfolds sideways after its own delay, every time the menu
    // shows; the title grows from nothing.
    void theMainMenuUnfoldsOneButtonAfterAnother_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("delay");
        QTest::addColumn<double>("time");
        QTest::addColumn<double>("heightBefore");
        QTest::addColumn<bool>("again");  // shown again, back from How to play
        QTest::newRow("title") << "mainTitle" << 0.0 << 0.5 << 0.0 << false;
        QTest::newRow("play") << "playButtonPressed" << 0.0 << 0.2 << 1.0 << false;
        QTest::newRow("settings") << "settingsButton" << 0.1 << 0.2 << 1.0 << false;
        QTest::newRow("how to play") << "howToPlayButton" << 0.2 << 0.2 << 1.0 << false;
        QTest::newRow("privacy policy") << "privacyPolicyButton" << 0.3 << 0.2 << 1.0 << false;
        QTest::newRow("report a bug") << "SendEmail" << 0.4 << 0.2 << 1.0 << false;
        QTest::newRow("privacy policy again") << "privacyPolicyButton" << 0.3 << 0.2 << 1.0 << true;
        QTest::newRow("title again") << "mainTitle" << 0.0 << 0.5 << 0.0 << true;
    }
    void theMainMenuUnfoldsOneButtonAfterAnother() {
        QFETCH(QString, name);
        QFETCH(double, delay);
        QFETCH(double, time);
        QFETCH(double, heightBefore);
        QFETCH(bool, again);
        UiFixture ui;
        if (again) {
            QVERIFY(ReachTheMainMenu(ui));
            QVERIFY(ui.Click("howToPlayButton"));
            ui.SettleTweens();
            QVERIFY(ui.Click("MainTutorialMenuBack"));
        }
        QCOMPARE(ui.DrawnScale(name), QSizeF(0, heightBefore));
        if (delay > 0) {
            ui.Step(delay - 0.02);
            QCOMPARE(ui.DrawnScale(name), QSizeF(0, heightBefore));
        }
        ui.Step(delay > 0 ? 0.02 + time / 2 : time / 2);
        const QSizeF half = ui.DrawnScale(name);
        QVERIFY2(half.width() > 0.1 && half.width() != 1,
                 qPrintable(QString::number(half.width())));
        ui.Step(time / 2);
        QCOMPARE(ui.DrawnScale(name), QSizeF(1, 1));
        if (name == "SendEmail" && !again) {
            QVERIFY(ReachTheMainMenu(ui));
            ui.Shot("main-menu");
        }
    }

    void menusSwapAndComeBack_data() {
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("back");
        QTest::addColumn<QString>("shot");
        QTest::newRow("how to play") << "howToPlayButton"
                                     << "tutorialTitle"
                                     << "MainTutorialMenuBack"
                                     << "how-to-play";
        QTest::newRow("mode chooser") << "playButtonPressed"
                                      << "modeTitle"
                                      << "GamemodeChooserMenuBack"
                                      << "mode-chooser";
    }
    void menusSwapAndComeBack() {
        QFETCH(QString, open);
        QFETCH(QString, title);
        QFETCH(QString, back);
        QFETCH(QString, shot);
        UiFixture ui;
        QVERIFY(ReachTheMainMenu(ui));
        QVERIFY(ui.Find(title) == nullptr);
        QVERIFY(ui.Click(open));
        QVERIFY(ui.Find("playButtonPressed") == nullptr);
        ui.SettleTweens();
        QVERIFY(ui.Find(title) != nullptr);
        QCOMPARE(ui.Find(title)->property("text").toString(), CoreText(ui, title));
        ui.Shot(shot);
        QVERIFY(ui.Click(back));
        QVERIFY(ui.Find(title) == nullptr);
        ui.SettleTweens();
        QVERIFY(ui.Click(open));  // and there again
        QVERIFY(ui.Find(title) != nullptr);
    }

    void howToPlayShowsEverySectionOfTheCoresGuide() {
        UiFixture ui;
        QVERIFY(ReachTheMainMenu(ui));
        QVERIFY(ui.Click("howToPlayButton"));
        ui.SettleTweens();
        const auto& sections = ui.host().app.scene().Find("tutorialSections")->children;
        QVERIFY(sections.size() >= 2);
        for (std::size_t i = 0; i < sections.size(); ++i) {
            const QString entry = QStringLiteral("tutorialSections[%1]").arg(i);
            QVERIFY2(ui.ScrollTo(entry + ".heading"), qPrintable(entry));
            for (const char* part : {".heading", ".body"}) {
                QQuickItem* text = ui.Find(entry + part);
                QVERIFY2(text != nullptr, qPrintable(entry + part));
                QCOMPARE(text->property("text").toString(), CoreText(ui, entry + part));
                QCOMPARE(text->property("textFormat").toInt(), 0);  // Text.PlainText
            }
        }
        // The last part, the roles, one a line: each line drawn on a line of its own at least.
        const QString roles = QStringLiteral("tutorialSections[%1].body").arg(sections.size() - 1);
        QQuickItem* body = ui.Find(roles);
        QVERIFY(body->property("lineCount").toInt() > CoreText(ui, roles).count(u'\n'));
        QVERIFY(ui.Click("MainTutorialMenuBack"));
    }

    void eachModeButtonComesWithWhatTheModeIs() {
        UiFixture ui;
        QVERIFY(ReachTheMainMenu(ui));
        QVERIFY(ui.Click("playButtonPressed"));
        ui.SettleTweens();
        const struct {
            const char* button;
            const char* description;
        } modes[] = {{"ClassicPlayButton", "classicModeText"},
                     {"ModernPlayButton", "modernModeText"},
                     {"RandomizerPlayButton", "randomizerModeText"}};
        for (const auto& mode : modes) {
            QVERIFY(ui.ScrollTo(mode.description));
            QQuickItem* pick = ui.Find(mode.button);
            QQuickItem* words = ui.Find(mode.description);
            QVERIFY2(pick != nullptr && words != nullptr, mode.button);
            QCOMPARE(words->property("text").toString(), CoreText(ui, mode.description));
            QCOMPARE(pick->property("text").toString(),
                     ui.host().bridge.get(mode.button)->property("caption").toString());
            QCOMPARE(AccessibleName(pick), pick->property("text").toString());
            // Right under its own button.
            const QRectF b = pick->mapRectToScene(QRectF(0, 0, pick->width(), pick->height()));
            const QRectF w = words->mapRectToScene(QRectF(0, 0, words->width(), words->height()));
            QVERIFY(w.top() >= b.bottom());
            QVERIFY(w.top() - b.bottom() < b.height());
        }
        // A mode not built yet says so over the chooser; Classic opens its set-up.
        QVERIFY(ui.Click("ModernPlayButton"));
        ui.SettleTweens();
        QCOMPARE(ui.Find("popUpText")->property("text").toString(), CoreText(ui, "popUpText"));
        QVERIFY(ui.Click("popUpClose"));
        ui.SettleTweens();
        QVERIFY(ui.Click("ClassicPlayButton"));
        QVERIFY(ui.Find("StartGameClassicButton") != nullptr);
    }

    void slidersSetTheMixerAsTheyAreDragged_data() {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<QString>("level");
        QTest::newRow("voices") << QStringLiteral("voicesSlider") << QStringLiteral("VolVoices");
        QTest::newRow("music") << QStringLiteral("musicSlider") << QStringLiteral("VolMusic");
    }
    void slidersSetTheMixerAsTheyAreDragged() {
        QFETCH(QString, slider);
        QFETCH(QString, level);
        UiFixture ui;
        QVERIFY(ReachTheMainMenu(ui));
        QVERIFY(ui.Click("settingsButton"));
        ui.SettleTweens();
        mafia::InMemoryServices& services = ui.services();
        const std::string key = level.toStdString();
        QObject* core = ui.host().bridge.get(slider);
        const double before = core->property("value").toDouble();
        QCOMPARE(services.audio.levels[key],
                 mafia::AudioManager::LevelFor(static_cast<float>(before)));
        QVERIFY(ui.PressAt(slider, 0.9));
        QVERIFY(ui.DragTo(slider, 0.2));
        // While the finger is still down: the level follows the drag.
        const double dragged = core->property("value").toDouble();
        QVERIFY2(dragged < 0.4, qPrintable(QString::number(dragged)));
        QCOMPARE(services.audio.levels[key],
                 mafia::AudioManager::LevelFor(static_cast<float>(dragged)));
        QCOMPARE(services.settings.values[key], static_cast<float>(dragged));
        ui.Release();
        QCOMPARE(ui.Find(slider)->property("value").toDouble(), dragged);
        QVERIFY(ui.PressAt(slider, 0.95));
        ui.Release();
        const double raised = core->property("value").toDouble();
        QVERIFY(raised > 0.8);
        QCOMPARE(services.settings.values[key], static_cast<float>(raised));
        // The other slider is left as it was.
        const QString other = slider == "voicesSlider" ? "musicSlider" : "voicesSlider";
        QCOMPARE(ui.host().bridge.get(other)->property("value").toDouble(), before);
    }

    void classicGameFromSetupThroughTheRevealToQuit() {
        UiFixture ui;
        QVERIFY(ui.OpenClassicSetUp());
        ui.Shot("setup-empty");
        QVERIFY(ui.TypeInto("playerNumberInput", "5"));
        QVERIFY(ui.TypeInto("mafiaNumberInput", "1"));
        QVERIFY(ui.TypeInto("timeNumberInput", "3"));
        // Letters cannot be typed into a number field.
        QVERIFY(ui.TypeInto("timeNumberInput", "3x"));
        QCOMPARE(ui.host().bridge.get("timeNumberInput")->property("text").toString(),
                 QStringLiteral("3"));
        QVERIFY(ui.Click("doctorToggle"));
        QVERIFY(ui.Click("jesterToggle"));
        QCOMPARE(ui.host().bridge.get("doctorToggle")->property("on").toBool(), true);
        ui.Shot("setup-filled");
        QVERIFY(ui.Click("StartGameClassicButton"));
        QVERIFY(ui.Find("playerNamesList[4].playerName") != nullptr);

        QVERIFY(ui.TypeInto("playerNamesList[0].playerName", "Alice"));
        QVERIFY(ui.TypeInto("playerNamesList[3].playerName", "Dmitri"));
        auto& players = ui.host().app.main().gameData.players;
        const int eyesBefore = players[2].eyes;
        const int hairBefore = players[2].hair;
        const int skinBefore = players[2].skinColor;
        bool changed = false;
        for (int tries = 0; tries < 5 && !changed; ++tries) {
            QVERIFY(ui.Click("playerNamesList[2].newFace"));
            changed = players[2].eyes != eyesBefore || players[2].hair != hairBefore ||
                      players[2].skinColor != skinBefore;
        }
        QVERIFY(changed);
        ui.Shot("names");
        QVERIFY(ui.Click("PlayerNamesDecided"));
        ui.Step();

        QCOMPARE(players[0].name, std::string("Alice"));
        QCOMPARE(players[1].name, std::string("Player1"));
        for (int seat = 0; seat < 5; ++seat) {
            QQuickItem* text = ui.Find("roleText");
            QVERIFY(text != nullptr);
            // The name large, with the full stop the sentence ends on.
            const QString expected = QString::fromStdString(players[seat].name) + u'.';
            QCOMPARE(text->property("text").toString(), expected);
            if (seat == 0) ui.Shot("reveal-pass");
            QVERIFY(ui.Click("roleBottomButton"));
            const QString reveal = ui.Find("roleText")->property("text").toString();
            QVERIFY2(reveal.startsWith(QStringLiteral("You are a ")), qPrintable(reveal));
            if (seat == 0) ui.Shot("reveal-role");
            QVERIFY(ui.Click("roleBottomButton"));
        }
        ui.Step();
        QCOMPARE(ui.host().app.main().gameManager.currentStateID, 0);
        QVERIFY(ui.Find("chooseTitle") != nullptr);  // night has fallen

        QVERIFY(ui.Click("PauseButton"));
        QVERIFY(ui.Find("UnPause") != nullptr);
        QVERIFY(ui.Find("chooseTitle") == nullptr);
        ui.Shot("paused");
        QVERIFY(ui.Click("UnPause"));
        QVERIFY(ui.Find("chooseTitle") != nullptr);
        QVERIFY(ui.Click("PauseButton"));
        QVERIFY(ui.Click("pauseMenuQuit"));
        ui.Step();
        LandsOnAFreshMainMenu(ui);
        ui.Shot("after-quit");
    }

    void namesShowAsTypedWithoutBreakingTheLayout() {
        UiFixture ui;
        QVERIFY(ui.OpenClassicSetUp());
        QVERIFY(ui.TypeInto("playerNumberInput", "4"));
        QVERIFY(ui.TypeInto("mafiaNumberInput", "1"));
        QVERIFY(ui.TypeInto("timeNumberInput", "2"));
        QVERIFY(ui.Click("StartGameClassicButton"));
        const QString markup = QStringLiteral("<b>x</b>");
        const QString longName =
            QString(u'W').repeated(190) + QStringLiteral("\U0001F600\u05E9\u05DC\u05D5\u05DD");
        ui.host().bridge.get("playerNamesList[0].playerName")->setProperty("text", markup);
        ui.host().bridge.get("playerNamesList[1].playerName")->setProperty("text", longName);
        QVERIFY(ui.Click("PlayerNamesDecided"));
        ui.Step();
        QQuickItem* text = ui.Find("roleText");
        QVERIFY(text != nullptr);
        QCOMPARE(text->property("text").toString(), markup + u'.');
        QCOMPARE(text->property("textFormat").toInt(), 0);  // Text.PlainText
        ui.Shot("name-markup");
        QVERIFY(ui.Click("roleBottomButton"));
        QVERIFY(ui.Click("roleBottomButton"));
        text = ui.Find("roleText");
        QCOMPARE(text->property("text").toString(), longName + u'.');
        // Elided, not spilling: the text stays inside the window.
        const QPointF corner = text->mapToScene(QPointF(text->width(), text->height()));
        QVERIFY(corner.x() <= ui.window()->width());
        QVERIFY(ui.Find("roleBottomButton") != nullptr);
        const QPointF button = ui.Find("roleBottomButton")->mapToScene(QPointF(0, 0));
        QVERIFY(corner.y() <= button.y());
        ui.Shot("name-long");
    }

    // Seven players: Player3 the Disabler, Player4 the Mafia, Player5 the Detective, Player6
    // the Doctor, Player1 the Lookout.
    void nightThroughTheRealQml() {
        UiFixture ui(3);
        QVERIFY(ui.OpenClassicSetUp());
        QVERIFY(ui.TypeInto("playerNumberInput", "7"));
        QVERIFY(ui.TypeInto("mafiaNumberInput", "2"));
        QVERIFY(ui.TypeInto("timeNumberInput", "3"));
        for (const char* role :
             {"disablerToggle", "detectiveToggle", "doctorToggle", "lookoutToggle"}) {
            QVERIFY(ui.Click(role));
        }
        QVERIFY(ui.Click("StartGameClassicButton"));
        QVERIFY(ui.Click("PlayerNamesDecided"));
        ui.Step();
        const auto& players = ui.host().app.main().gameData.players;
        QCOMPARE(players[3].role, mafia::Role::Disabler);
        QCOMPARE(players[5].role, mafia::Role::Detective);
        for (int press = 0; press < 14; ++press) QVERIFY(ui.Click("roleBottomButton"));
        ui.Step();
        auto text = [&](const char* name) {
            QQuickItem* item = ui.Find(name);
            return item != nullptr ? item->property("text").toString() : QString();
        };
        QCOMPARE(text("chooseText"), QStringLiteral("Place the phone in the middle."));
        QVERIFY(ui.Find("chooseBottomButton") == nullptr);  // nothing to press while it lies there

        ui.Step(7);
        QCOMPARE(ui.host().bridge.get("backgrounds")->property("night").toDouble(), 1.0);
        QCOMPARE(text("chooseTitle"), QStringLiteral("Mafia, choose who to attempt to kill:"));
        QVERIFY(ui.Click("chooseVoteDropdownContent[1]"));  // Player0
        ui.Shot("night-mafia");
        QVERIFY(ui.Click("chooseBottomButton"));

        ui.Step(5);
        QVERIFY(ui.Click("chooseVoteDropdownContent[5]"));  // the Doctor, Player6
        QVERIFY(ui.Click("chooseBottomButton"));
        ui.Step(5);
        QCOMPARE(text("chooseText"), QStringLiteral("You were role blocked by the mafia."));
        QVERIFY(ui.Find("chooseVoteDropdownContent[0]") == nullptr);
        ui.Shot("night-blocked");
        QVERIFY(ui.Click("chooseBottomButton"));

        ui.Step(5);
        QVERIFY(ui.Click("chooseVoteDropdownContent[4]"));  // Player4
        QVERIFY(ui.Click("chooseBottomButton"));
        QCOMPARE(text("chooseText"), QStringLiteral("Player4 is a Member of the Mafia"));
        ui.Shot("night-detective");
        QVERIFY(ui.Click("chooseBottomButton"));

        ui.Step(5);
        QVERIFY(ui.Click("chooseVoteDropdownContent[1]"));  // Player0, the Mafia's target
        QVERIFY(ui.Click("chooseBottomButton"));
        const QString visitors = text("chooseText");
        QVERIFY2(visitors.startsWith(QStringLiteral("Player0 was visited by:\n")),
                 qPrintable(visitors));
        QVERIFY(visitors.contains(QStringLiteral("\nPlayer4")));
        QVERIFY(visitors.contains(QStringLiteral("\nPlayer1")));
        ui.Shot("night-lookout");
        QVERIFY(ui.Click("chooseBottomButton"));

        ui.Step(5);
        QCOMPARE(text("chooseText"), QStringLiteral("Everybody wake up!"));
        ui.Step(3.5);
        QCOMPARE(ui.host().app.main().gameData.deadPlayers, std::vector<int32_t>{0});
        QCOMPARE(ui.host().bridge.get("backgrounds")->property("morning").toDouble(), 1.0);
        ui.Shot("night-morning");
    }

    // Five players: Player0 the Jester, Player4 the Mafia. Two quiet nights, then the town
    // condemns the Jester at the first vote and he wins.
    void wholeClassicGame() {
        UiFixture ui(1);
        QVERIFY(ui.OpenClassicSetUp());
        QVERIFY(ui.TypeInto("playerNumberInput", "5"));
        QVERIFY(ui.TypeInto("mafiaNumberInput", "1"));
        QVERIFY(ui.TypeInto("timeNumberInput", "1"));
        QVERIFY(ui.Click("jesterToggle"));
        QVERIFY(ui.Click("StartGameClassicButton"));
        QVERIFY(ui.Click("PlayerNamesDecided"));
        ui.Step();
        QCOMPARE(ui.host().app.main().gameData.players[0].role, mafia::Role::Jester);
        for (int press = 0; press < 10; ++press) QVERIFY(ui.Click("roleBottomButton"));
        auto text = [&](const char* name) {
            QQuickItem* item = ui.Find(name);
            return item != nullptr ? item->property("text").toString() : QString();
        };
        for (int night = 0; night < 2; ++night) {
            ui.Step(7.1);
            QVERIFY(ui.Click("chooseBottomButton"));  // the Mafia spare everyone
            ui.Step(5.1);
            ui.Step(3.1);
            ui.Step();
            QCOMPARE(text("deathText"), QStringLiteral("Everybody survived the night."));
            QVERIFY(ui.Find("deathPlayerPortrait") == nullptr);
            if (night == 0) ui.Shot("game-morning-report");
            QVERIFY(ui.Click("deathBottomButton"));
            ui.Step();
            QCOMPARE(text("countdownTitle"), QStringLiteral("Day"));
            QVERIFY(text("countdownTimer").startsWith(night == 0 ? "0:" : "0:5"));
            if (night == 1) ui.Shot("game-day-timer");
            QVERIFY(ui.Click("countdownBottomButton"));
            ui.Step(0.2);
        }
        QCOMPARE(text("chooseText"), QStringLiteral("Player0."));  // pass the phone, large
        ui.Shot("game-vote-pass");
        for (int voter = 0; voter < 5; ++voter) {
            QVERIFY(ui.Click("chooseBottomButton"));
            // Everyone but the Jester himself names him: entry 1 follows "None".
            if (voter > 0) QVERIFY(ui.Click("chooseVoteDropdownContent[1]"));
            if (voter == 1) ui.Shot("game-vote");
            QVERIFY(ui.Click("chooseBottomButton"));
        }
        ui.Step();
        QCOMPARE(text("deathText"),
                 QStringLiteral("Player0 was found guilty by the people! Any last words?"));
        QVERIFY(ui.Find("deathPlayerPortrait") != nullptr);
        ui.Shot("game-death-report");
        QVERIFY(ui.Click("deathBottomButton"));
        QCOMPARE(text("deathText"), QStringLiteral("Player0 was a Jester."));
        QVERIFY(ui.Click("deathBottomButton"));
        ui.Step(0.5);
        QCOMPARE(text("roleTitle"), QStringLiteral("Jester Wins"));
        QCOMPARE(ui.host().bridge.get("backgrounds")->property("red").toDouble(), 1.0);
        ui.Shot("game-end");
        QVERIFY(ui.Click("roleBottomButton"));
        ui.Step();
        LandsOnAFreshMainMenu(ui);
    }

    void fitsEveryPhoneSize_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("small") << QSize(360, 640);
        QTest::newRow("medium") << QSize(390, 844);
        QTest::newRow("large") << QSize(430, 932);
    }
    void fitsEveryPhoneSize() {
        QFETCH(QSize, size);
        UiFixture ui;
        QVERIFY(ui.window() != nullptr);
        ui.window()->resize(size);
        const QString tag = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        auto inside = [&](const QString& name) {
            QQuickItem* item = ui.Find(name);
            if (item == nullptr) return false;
            const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            return QRectF(0, 0, size.width(), size.height()).contains(box);
        };
        ui.SettleTweens();
        QVERIFY(inside("gameUpdatesMenu"));
        QVERIFY(ReachTheMainMenu(ui));
        for (const char* button : {"mainTitle", "playButtonPressed", "settingsButton",
                                   "howToPlayButton", "privacyPolicyButton", "SendEmail"}) {
            QVERIFY2(inside(button), button);
        }
        ui.Shot("menu-" + tag);
        QVERIFY(ui.Click("settingsButton"));
        ui.SettleTweens();
        QVERIFY(inside("settingsMenu"));
        QVERIFY(ui.Click("settingsMenuBack"));
        ui.SettleTweens();
        QVERIFY(ui.Click("playButtonPressed"));
        ui.SettleTweens();
        QVERIFY(inside("GamemodeChooserMenuBack"));
        QVERIFY(ui.ScrollTo("randomizerModeText"));
        QVERIFY(ui.Click("ClassicPlayButton"));
        QVERIFY(inside("StartGameClassicButton"));
        QVERIFY(inside("ClassicGameSetupMenuBack"));
        QVERIFY(inside("playerNumberInput"));
        ui.Shot("setup-" + tag);
        QVERIFY(ui.TypeInto("playerNumberInput", "15"));
        QVERIFY(ui.TypeInto("mafiaNumberInput", "3"));
        QVERIFY(ui.TypeInto("timeNumberInput", "5"));
        QVERIFY(ui.Click("serialKillerToggle"));  // the last toggle scrolls into reach
        QVERIFY(ui.Click("StartGameClassicButton"));
        QVERIFY(inside("PlayerNamesDecided"));
        QVERIFY(inside("playerNamesMenuBack"));
        QVERIFY(ui.TypeInto("playerNamesList[14].playerName", "Last"));
        QVERIFY(inside("playerNamesList[14].playerName"));
        ui.Shot("names-" + tag);
        QVERIFY(ui.Click("PlayerNamesDecided"));
        ui.Step();
        QVERIFY(inside("roleBottomButton"));
        QVERIFY(inside("PauseButton"));
        QVERIFY(ui.Click("roleBottomButton"));
        QVERIFY(inside("roleText"));
        ui.Shot("reveal-" + tag);
    }
};

QTEST_MAIN(ScreensTest)
#include "test_screens.moc"

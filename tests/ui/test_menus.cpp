// The menus around the game through the real QML: the volume warning, the main menu and its
// panels, how to play and the mode chooser, each growing in as the core says.
#include <QAccessible>
#include <QTest>

#include "UiFixture.h"
#include "platform/Scene.h"
#include "presentation/AudioManager.h"
#include "setup/ModeTable.h"

// Taps through the menus by item name and compares two sides of the same name: the drawn QML item,
// found with Find or measured with DrawnScale, and the core's object behind it, reached through
// the bridge. Expected texts, captions and tween times mostly come from the core, so a reworded
// label needs no change here. Each test builds a UiFixture of its own and walks from the opening
// screen to the menu it needs. Order matters inside a test: a check made before Step or
// SettleTweens sees the state right after the tap, one made after sees the animation's progress.
class MenusTest : public QObject {
    Q_OBJECT

    // What a screen reader says for the item.
    static QString AccessibleName(QQuickItem* item) {
        // Qt returns null for an object it has no accessible interface for; the empty name given
        // then fails the comparison with a button's text instead of crashing the test.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item);
        return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
    }

private slots:
    // Qt Test calls this once, before the first test and so before any fixture is built.
    void initTestCase() { UiFixture::SetUpApplication(); }

    // Asks for the volume warning as the opening, where the other tests here take the fixture's
    // default, and follows the hand-over from warning to loading to main menu by stepping to just
    // before and just after it.
    void theVolumeWarningGivesWayToTheMainMenu() {
        UiFixture ui(2026, UiFixture::Opening::VolumeWarning);
        QVERIFY(ui.window() != nullptr);
        QVERIFY(!ui.host().app.onMainScreen());
        QCOMPARE(ui.DrawnScale("volumeWarning"), QSizeF(0, 0));  // it pops in
        ui.SettleTweens();
        QCOMPARE(ui.DrawnScale("volumeWarning"), QSizeF(1, 1));
        // The drawn title and text must be the core's own labels; Find is checked first because
        // the next line dereferences it.
        for (const char* name : {"volumeWarningTitle", "volumeWarningText"}) {
            QVERIFY(ui.Find(name) != nullptr);
            QCOMPARE(ui.Find(name)->property("text").toString(), ui.CoreLabel(name));
        }
        // Neither the loading screen nor the main menu may be there while the warning still waits
        // for its button.
        QVERIFY(ui.Find("loading") == nullptr);
        QVERIFY(ui.Find("playButtonPressed") == nullptr);
        ui.Shot("volume-warning");

        QVERIFY(ui.Click("volumeWarningButton"));
        // The indicator at once, while the warning shrinks away in front of it.
        QQuickItem* busy = ui.Find("loadingIndicator");
        // QVERIFY returns from the test when it fails, so the null check has to stand before the
        // property is read.
        QVERIFY(busy != nullptr);
        QVERIFY(busy->property("running").toBool());
        QCOMPARE(ui.Find("loadingText")->property("text").toString(), ui.CoreLabel("loadingText"));
        // After 0.45 s the warning is still shrinking and the main screen is not up; 0.1 s later,
        // at 0.55 s, the main screen is up and both warning and loading are gone. The change has
        // to fall between the two, so a longer or shorter shrink means moving both steps.
        ui.Step(0.45);
        QVERIFY(!ui.host().app.onMainScreen());
        QVERIFY(ui.Find("volumeWarning") != nullptr);
        QVERIFY(ui.DrawnScale("volumeWarning").width() < 1);
        ui.Shot("loading");
        ui.Step(0.1);
        QVERIFY(ui.host().app.onMainScreen());
        QVERIFY(ui.Find("volumeWarning") == nullptr);
        QVERIFY(ui.Find("loading") == nullptr);
        QVERIFY(ui.ReachTheMainMenu());
        ui.Shot("main-menu");
        // Going on into a set-up shows that the menu reached this way answers taps, not just that
        // it is drawn.
        QVERIFY(ui.OpenClassicSetUp());
    }

    // The pop-ins grow from nothing each time they are shown, and are shown until their shrink
    // has run. The notice shows once, on the first run of a version.
    void popInPanelsGrowEachTimeAndShowUntilTheyHaveShrunk_data() {
        // QFETCH finds a column by its name and type, so these must match the fetches in the test
        // below.
        QTest::addColumn<bool>("fromSetUp");
        QTest::addColumn<QString>("open");  // empty: shown as the screen starts
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("close");
        QTest::addColumn<int>("showings");
        QTest::addColumn<QString>("shot");
        // The notice has no button that opens it, hence the empty name, and one showing is all
        // there is to measure.
        QTest::newRow("notice") << false << QString() << QStringLiteral("gameUpdatesMenu")
                                << QStringLiteral("GameUpdatesMenuClose") << 1
                                << QStringLiteral("notice");
        // Two showings, so the second growth is measured after a full shrink.
        QTest::newRow("settings") << false << QStringLiteral("settingsButton")
                                  << QStringLiteral("settingsMenu")
                                  << QStringLiteral("settingsMenuBack") << 2
                                  << QStringLiteral("settings");
        // Starts from the set-up rather than the menu; the empty last column means no picture is
        // taken.
        QTest::newRow("refused set-up")
            << true << QStringLiteral("StartGameClassicButton") << QStringLiteral("popUpMenu")
            << QStringLiteral("popUpClose") << 2 << QString();
    }
    // Takes the tween's length from the core and samples the panel at its start, middle and end,
    // then just before and just after the end of its shrink. Growing and shrinking are expected to
    // take the same time.
    void popInPanelsGrowEachTimeAndShowUntilTheyHaveShrunk() {
        QFETCH(bool, fromSetUp);
        QFETCH(QString, open);
        QFETCH(QString, panel);
        QFETCH(QString, close);
        QFETCH(int, showings);
        QFETCH(QString, shot);
        UiFixture ui;
        // The notice row takes neither branch: it starts growing with the screen, so any step
        // taken here would spoil the check for scale 0 below.
        if (fromSetUp) {
            // Filled in as it opens: its player count emptied, Next is refused.
            QVERIFY(ui.OpenClassicSetUp());
            QVERIFY(ui.TypeInto("playerNumberInput", QString()));
        } else if (!open.isEmpty()) {
            QVERIFY(ui.ReachTheMainMenu());
        }
        QObject* core = ui.host().bridge.get(panel);
        const double time = core->property("tweenTime").toDouble();
        // With a zero time the half-way samples would mean nothing.
        QVERIFY(time > 0);
        // A delay would shift the tween, and the two steps of half its time would no longer land
        // on its middle and end.
        QCOMPARE(core->property("tweenDelay").toDouble(), 0.0);
        for (int showing = 0; showing < showings; ++showing) {
            if (!open.isEmpty()) QVERIFY(ui.Click(open));
            // Nothing is stepped between the tap and this check. On the second showing it catches
            // a panel that comes back at the full size it had before.
            QCOMPARE(ui.DrawnScale(panel), QSizeF(0, 0));
            ui.Step(time / 2);
            const QSizeF half = ui.DrawnScale(panel);
            // A lower bound alone, so the easing may run fast, slow or past full size by the
            // middle.
            QVERIFY2(half.width() > 0.1 && half.height() > 0.1, qPrintable(panel));
            ui.Step(time / 2);
            QCOMPARE(ui.DrawnScale(panel), QSizeF(1, 1));
            // One picture is enough, taken on the first showing.
            if (showing == 0 && !shot.isEmpty()) {
                ui.SettleTweens();  // the menu behind it unfolded too
                ui.Shot(shot);
            }
            QVERIFY(ui.Click(close));
            // Stops 0.05 s short of the end, and the step of 0.1 s below passes it by as much.
            // With a tween of 0.5 s the samples fall at 0.45 s, still shown but under 0.9 wide,
            // and at 0.55 s, gone from both the core and the screen.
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
    // shows; the title grows from nothing. How long and from what come from the core.
    void theMainMenuUnfoldsOneButtonAfterAnother_data() {
        // The name serves both sides: the core's object that holds the tween and the drawn item
        // that is measured.
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("delay");
        QTest::addColumn<bool>("again");  // shown again, back from How to play
        QTest::newRow("title") << "mainTitle" << 0.0 << false;
        QTest::newRow("play") << "playButtonPressed" << 0.0 << false;
        QTest::newRow("settings") << "settingsButton" << 0.1 << false;
        QTest::newRow("how to play") << "howToPlayButton" << 0.2 << false;
        QTest::newRow("privacy policy") << "privacyPolicyButton" << 0.3 << false;
        QTest::newRow("report a bug") << "SendEmail" << 0.4 << false;
        // These two rows leave the menu and return, to show that the delay and the growth start
        // over.
        QTest::newRow("privacy policy again") << "privacyPolicyButton" << 0.3 << true;
        QTest::newRow("title again") << "mainTitle" << 0.0 << true;
    }
    // Samples one item at its start, just before its delay ends, at the middle of its tween and at
    // its end, with the clock counted from the moment the menu shows.
    void theMainMenuUnfoldsOneButtonAfterAnother() {
        QFETCH(QString, name);
        QFETCH(double, delay);
        QFETCH(bool, again);
        UiFixture ui;
        QObject* core = ui.host().bridge.get(name);
        // The delay is narrowed to float and widened again to match a value held as float: 0.1
        // becomes about 0.1000000015, too far from the double 0.1 for QCOMPARE's tolerance.
        QCOMPARE(core->property("tweenDelay").toDouble(),
                 static_cast<double>(static_cast<float>(delay)));
        const double time = core->property("tweenTime").toDouble();
        // Width starts at 0 for each item, but the starting height is the core's to say, which
        // lets one test cover buttons and title alike.
        const double heightBefore = core->property("tweenFromY").toDouble();
        // How to play is left to settle first. The tap on its Back then shows the menu anew, and
        // no step follows it, so the clock below starts at zero as it does in the other rows.
        if (again) {
            QVERIFY(ui.ReachTheMainMenu());
            QVERIFY(ui.Click("howToPlayButton"));
            ui.SettleTweens();
            QVERIFY(ui.Click("MainTutorialMenuBack"));
        }
        QCOMPARE(ui.DrawnScale(name), QSizeF(0, heightBefore));
        if (delay > 0) {
            // For a delay of 0.3 s this stops at 0.28 s, where nothing may have moved. The next
            // step adds the missing 0.02 s and half the tween, and the last one the other half,
            // ending at 0.3 s plus the tween's time.
            ui.Step(delay - 0.02);
            QCOMPARE(ui.DrawnScale(name), QSizeF(0, heightBefore));
        }
        ui.Step(delay > 0 ? 0.02 + time / 2 : time / 2);
        const QSizeF half = ui.DrawnScale(name);
        // Asks for a width other than 1, not below it, so an easing that overshoots passes.
        QVERIFY2(half.width() > 0.1 && half.width() != 1,
                 qPrintable(QString::number(half.width())));
        ui.Step(time / 2);
        QCOMPARE(ui.DrawnScale(name), QSizeF(1, 1));
    }

    // Each row names the button that leads in, a title found on that menu alone, and the button
    // that leads out.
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
    // Goes in, out and in again, so a menu that works once but does not return is caught.
    void menusSwapAndComeBack() {
        QFETCH(QString, open);
        QFETCH(QString, title);
        QFETCH(QString, back);
        QFETCH(QString, shot);
        UiFixture ui;
        QVERIFY(ui.ReachTheMainMenu());
        QVERIFY(ui.Find(title) == nullptr);
        QVERIFY(ui.Click(open));
        // Checked before the tweens settle: the main menu goes at once, unlike the pop-in panels,
        // which stay until their shrink has run. The same holds for the title after Back.
        QVERIFY(ui.Find("playButtonPressed") == nullptr);
        ui.SettleTweens();
        QVERIFY(ui.Find(title) != nullptr);
        QCOMPARE(ui.Find(title)->property("text").toString(), ui.CoreLabel(title));
        ui.Shot(shot);
        QVERIFY(ui.Click(back));
        QVERIFY(ui.Find(title) == nullptr);
        ui.SettleTweens();
        QVERIFY(ui.Click(open));  // and there again
        QVERIFY(ui.Find(title) != nullptr);
    }

    void howToPlayShowsEverySectionOfTheCoresGuide() {
        UiFixture ui;
        QVERIFY(ui.ReachTheMainMenu());
        QVERIFY(ui.Click("howToPlayButton"));
        ui.SettleTweens();
        // The number of sections is taken from the core's scene, so a section added to the guide
        // is covered without a change here.
        const auto& sections = ui.host().app.scene().Find("tutorialSections")->children;
        QVERIFY(sections.size() >= 2);
        for (std::size_t i = 0; i < sections.size(); ++i) {
            const QString entry = QStringLiteral("tutorialSections[%1]").arg(i);
            // Sections are counted from 0: the second one's heading is
            // tutorialSections[1].heading.
            QVERIFY2(ui.ScrollTo(entry + ".heading"), qPrintable(entry));
            for (const char* part : {".heading", ".body"}) {
                QQuickItem* text = ui.Find(entry + part);
                QVERIFY2(text != nullptr, qPrintable(entry + part));
                QCOMPARE(text->property("text").toString(), ui.CoreLabel(entry + part));
                // As plain text, a character such as < in the guide is shown as it is and not read
                // as markup.
                QCOMPARE(text->property("textFormat").toInt(), 0);  // Text.PlainText
            }
        }
        // The last part, the roles, one a line: each line drawn on a line of its own at least.
        const QString roles = QStringLiteral("tutorialSections[%1].body").arg(sections.size() - 1);
        QQuickItem* body = ui.Find(roles);
        // A text with 9 line breaks has 10 lines, so the count drawn must be greater than the
        // breaks; wrapping on a narrow screen can only add to it.
        QVERIFY(body->property("lineCount").toInt() > ui.CoreLabel(roles).count(u'\n'));
        QVERIFY(ui.Click("MainTutorialMenuBack"));
    }

    // Checks the words, the screen reader's name and the placing of each mode's button and its
    // description.
    void eachModeButtonComesWithWhatTheModeIs() {
        UiFixture ui;
        QVERIFY(ui.ReachTheMainMenu());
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
            QCOMPARE(words->property("text").toString(), ui.CoreLabel(mode.description));
            QCOMPARE(pick->property("text").toString(),
                     ui.host().bridge.get(mode.button)->property("caption").toString());
            QCOMPARE(AccessibleName(pick), pick->property("text").toString());
            // Right under its own button.
            const QRectF b = pick->mapRectToScene(QRectF(0, 0, pick->width(), pick->height()));
            // Both boxes are in scene coordinates, so they compare even if the two items have
            // different parents.
            const QRectF w = words->mapRectToScene(QRectF(0, 0, words->width(), words->height()));
            // The gap must be from nothing to less than the button's own height: for a button 60
            // high that ends at 200, the description starts at 200 or later but before 260.
            QVERIFY(w.top() >= b.bottom());
            QVERIFY(w.top() - b.bottom() < b.height());
        }
    }

    // Each mode's button opens that mode's set-up alone, and its Back returns to the chooser.
    void eachModeOpensItsSetUpAndBackReturns_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("back");
        QTest::addColumn<QString>("first");
        // One row for each entry of the core's mode table, so a new mode is tested as soon as it
        // is listed. The first field's name stands for the form, so an entry needs at least one
        // field.
        for (const mafia::ModeInfo& m : mafia::Modes()) {
            QTest::newRow(m.word) << QString(m.playButton) << QString(m.title) << QString(m.next)
                                  << QString(m.back) << QString(m.fields[0].name);
        }
    }
    // Opens the set-up from the chooser, checks that it is the right one, goes back and opens it
    // again.
    void eachModeOpensItsSetUpAndBackReturns() {
        QFETCH(QString, button);
        QFETCH(QString, title);
        QFETCH(QString, next);
        QFETCH(QString, back);
        QFETCH(QString, first);
        UiFixture ui;
        QVERIFY(ui.ReachTheMainMenu());
        QVERIFY(ui.Click("playButtonPressed"));
        ui.SettleTweens();
        QVERIFY(ui.Click(button));
        QVERIFY(ui.Find("modeTitle") == nullptr);
        QVERIFY(ui.Find("popUpMenu") == nullptr);
        QVERIFY(ui.Find(title) != nullptr);
        QCOMPARE(ui.Find(title)->property("text").toString(), ui.CoreLabel(title));
        QVERIFY(ui.Find(next) != nullptr);
        QVERIFY(ui.Find(first) != nullptr);
        // The other modes are told by their Next button; none of those may be found beside this
        // mode's own.
        for (const mafia::ModeInfo& other : mafia::Modes()) {
            if (next != other.next) QVERIFY2(ui.Find(other.next) == nullptr, other.next);
        }
        QVERIFY(ui.Click(back));
        QVERIFY(ui.Find(next) == nullptr);
        ui.SettleTweens();
        QVERIFY(ui.Find("modeTitle") != nullptr);
        QVERIFY(ui.Click(button));  // and there again
        QVERIFY(ui.Find(next) != nullptr);
    }

    // An empty seat is called by its placeholder, so a seat typed with that name is taken twice.
    void namesThatLookAlikeAreRefusedInThePopUp() {
        UiFixture ui;
        QVERIFY(ui.OpenClassicSetUp());
        QVERIFY(ui.FillClassicSetUp(4, 1, 2));
        QVERIFY(ui.Click("StartGameClassicButton"));
        // Seats count from 0, so this is the second one. The first is left empty and goes by
        // Player0, the name typed here.
        QVERIFY(ui.TypeInto("playerNamesList[1].playerName", "Player0"));
        QVERIFY(ui.Click("PlayerNamesDecided"));
        auto* message = ui.Find("popUpText");
        QVERIFY(message != nullptr);
        QCOMPARE(message->property("text").toString(),
                 QStringLiteral("Two players are called Player0. Give each player a name of their "
                                "own."));
        ui.SettleTweens();
        ui.Shot("names-look-alike");
        QVERIFY(ui.Click("popUpClose"));
        ui.SettleTweens();
        QVERIFY(ui.Find("popUpText") == nullptr);
        // The refusal leaves the list of names open, so the name can be put right without starting
        // over.
        QVERIFY(ui.Find("PlayerNamesDecided") != nullptr);
        QVERIFY(ui.TypeInto("playerNamesList[1].playerName", "Bea"));
        QVERIFY(ui.Click("PlayerNamesDecided"));
        ui.Step();
        QVERIFY(ui.Find("PlayerNamesDecided") == nullptr);
        // The core's second player has the corrected name, so what was typed after the refusal is
        // what the game started with.
        QCOMPARE(ui.host().app.main().gameData.players[1].name, std::string("Bea"));
    }

    void slidersSetTheMixerAsTheyAreDragged_data() {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<QString>("level");
        QTest::newRow("voices") << QStringLiteral("voicesSlider") << QStringLiteral("VolVoices");
        QTest::newRow("music") << QStringLiteral("musicSlider") << QStringLiteral("VolMusic");
    }
    // Follows one slider through a drag, a release and a tap, and checks the mixer's level and the
    // stored setting against the core's value.
    void slidersSetTheMixerAsTheyAreDragged() {
        QFETCH(QString, slider);
        QFETCH(QString, level);
        UiFixture ui;
        QVERIFY(ui.ReachTheMainMenu());
        QVERIFY(ui.Click("settingsButton"));
        ui.SettleTweens();
        mafia::InMemoryServices& services = ui.services();
        const std::string key = level.toStdString();
        QObject* core = ui.host().bridge.get(slider);
        const double before = core->property("value").toDouble();
        // The mixer already agrees with the slider before it is touched, so a later change of
        // level comes from the drag.
        QCOMPARE(services.audio.levels[key],
                 mafia::AudioManager::LevelFor(static_cast<float>(before)));
        QVERIFY(ui.PressAt(slider, 0.9));
        QVERIFY(ui.DragTo(slider, 0.2));
        // While the finger is still down: the level follows the drag.
        const double dragged = core->property("value").toDouble();
        // The bound is loose, 0.4 for a drag to 0.2, because the exact value depends on how the
        // slider turns a position into a value. The test goes on with the value the core really
        // took.
        QVERIFY2(dragged < 0.4, qPrintable(QString::number(dragged)));
        QCOMPARE(services.audio.levels[key],
                 mafia::AudioManager::LevelFor(static_cast<float>(dragged)));
        // The setting keeps the slider's own value, while the mixer gets what LevelFor makes of
        // it.
        QCOMPARE(services.settings.values[key], static_cast<float>(dragged));
        ui.Release();
        // Letting go must not move the drawn slider away from the core's value.
        QCOMPARE(ui.Find(slider)->property("value").toDouble(), dragged);
        // A press without a drag sets the slider too.
        QVERIFY(ui.PressAt(slider, 0.95));
        ui.Release();
        const double raised = core->property("value").toDouble();
        QVERIFY(raised > 0.8);
        QCOMPARE(services.settings.values[key], static_cast<float>(raised));
        // The other slider is left as it was.
        const QString other = slider == "voicesSlider" ? "musicSlider" : "voicesSlider";
        // Compared with the starting value of the slider that was moved, so this also relies on
        // both starting out equal.
        QCOMPARE(ui.host().bridge.get(other)->property("value").toDouble(), before);
    }
};

// Makes the main function that runs the private slots as tests. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(MenusTest)
#include "test_menus.moc"

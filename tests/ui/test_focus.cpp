// Finding one's way round each screen by key, through the real QML: Tab kept to the screen on
// top, Escape where it is safe, the ring that marks the focus, and the keys each kind of
// control takes.
#include <QSet>
#include <QTest>

#include "UiFixture.h"

namespace {

// Where a test starts, reached as a person would by mouse, or by time passing.
enum class Start {
    Notice,
    Settings,
    HowToPlay,
    ModeChooser,
    ClassicSetUp,
    RandomizerSetUp,
    PopUp,
    Names,
    Night,
    Pause
};

}  // namespace

Q_DECLARE_METATYPE(Start)

class FocusTest : public QObject {
    Q_OBJECT

    static bool Reach(UiFixture& ui, Start start) {
        switch (start) {
            case Start::Notice:
                ui.SettleTweens();
                return ui.Find("gameUpdatesMenu") != nullptr;
            case Start::Settings:
            case Start::HowToPlay:
            case Start::ModeChooser: {
                const char* button = start == Start::Settings    ? "settingsButton"
                                     : start == Start::HowToPlay ? "howToPlayButton"
                                                                 : "playButtonPressed";
                if (!ui.ReachTheMainMenu() || !ui.Click(button)) return false;
                ui.SettleTweens();
                return true;
            }
            case Start::ClassicSetUp:
                return ui.OpenClassicSetUp();
            case Start::RandomizerSetUp:
                return ui.OpenSetUp("RandomizerPlayButton", "StartGameRandomizerButton");
            case Start::PopUp:
                // Return along the fields, the player count emptied, to Next, which the core
                // refuses.
                if (!ui.OpenClassicSetUp() || !ui.TypeInto("playerNumberInput", QString())) {
                    return false;
                }
                ui.Key(Qt::Key_Return, 3);
                ui.SettleTweens();
                return ui.Find("popUpClose") != nullptr;
            case Start::Names:
                return ui.OpenClassicSetUp() && ui.FillClassicSetUp(5, 1, 1) &&
                       ui.Click("StartGameClassicButton");
            case Start::Night:
            case Start::Pause:
                if (!Reach(ui, Start::Names) || !ui.Click("PlayerNamesDecided")) return false;
                ui.Step();
                if (start == Start::Pause) return ui.Click("PauseButton");
                for (int press = 0; press < 10; ++press) {
                    if (!ui.Click("roleBottomButton")) return false;
                }
                ui.Step(7.1);  // the narrator wakes the Mafia
                return ui.Find("chooseVoteDropdownContent[0]") != nullptr;
        }
        return false;
    }

private slots:
    void initTestCase() { UiFixture::SetUpApplication(); }

    // Tab and Shift+Tab go round the screen on top and never reach what lies under it; the
    // night's rows are one stop among the rest.
    void tabGoesRoundTheTopScreenOnly_data() {
        QTest::addColumn<Start>("start");
        QTest::addColumn<QStringList>("round");  // from the first control back to it
        QTest::newRow("the notice over the main menu")
            << Start::Notice << QStringList{"GameUpdatesMenuClose", "GameUpdatesMenuClose"};
        QTest::newRow("the settings over the main menu")
            << Start::Settings
            << QStringList{"voicesSlider", "musicSlider", "settingsMenuBack", "voicesSlider"};
        QTest::newRow("a pop-up over the set-up")
            << Start::PopUp << QStringList{"popUpClose", "popUpClose"};
        QTest::newRow("the pause screen over the game")
            << Start::Pause << QStringList{"UnPause", "pauseMenuQuit", "UnPause"};
        QTest::newRow("the night's rows, one stop")
            << Start::Night
            << QStringList{"chooseVoteDropdownContent[0]", "chooseBottomButton", "PauseButton",
                           "chooseVoteDropdownContent[0]"};
    }
    void tabGoesRoundTheTopScreenOnly() {
        QFETCH(Start, start);
        QFETCH(QStringList, round);
        UiFixture ui(1);
        QVERIFY(Reach(ui, start));
        QCOMPARE(ui.FocusedName(), round.first());
        for (qsizetype stop = 1; stop < round.size(); ++stop) {
            ui.Key(Qt::Key_Tab);
            QCOMPARE(ui.FocusedName(), round[stop]);
        }
        for (qsizetype stop = round.size() - 2; stop >= 0; --stop) {
            ui.Key(Qt::Key_Backtab);
            QCOMPARE(ui.FocusedName(), round[stop]);
        }
    }

    // Escape presses Back, or closes a pop-up: a screen shown again starts at its first
    // control, one that stayed under a pop-up gets the focus back where it was. On the names
    // screen Back would forget every name typed, so Escape does nothing there.
    void escapeGoesBackWhereThatIsSafe_data() {
        QTest::addColumn<Start>("start");
        QTest::addColumn<QString>("gone");   // empty: nothing goes
        QTest::addColumn<QString>("shown");  // still or now on show
        QTest::addColumn<QString>("focus");  // where the focus lands
        QTest::newRow("how to play") << Start::HowToPlay << "MainTutorialMenuBack"
                                     << "playButtonPressed"
                                     << "playButtonPressed";
        QTest::newRow("the settings") << Start::Settings << "settingsMenu"
                                      << "playButtonPressed"
                                      << "settingsButton";
        QTest::newRow("the mode chooser") << Start::ModeChooser << "ClassicPlayButton"
                                          << "playButtonPressed"
                                          << "playButtonPressed";
        QTest::newRow("a set-up") << Start::ClassicSetUp << "classicTitle"
                                  << "ClassicPlayButton"
                                  << "ClassicPlayButton";
        QTest::newRow("a pop-up, to the field Return left") << Start::PopUp << "popUpMenu"
                                                            << "classicTitle"
                                                            << "timeNumberInput";
        QTest::newRow("the names, kept") << Start::Names << QString() << "PlayerNamesDecided"
                                         << "playerNamesList[0].playerName";
    }
    void escapeGoesBackWhereThatIsSafe() {
        QFETCH(Start, start);
        QFETCH(QString, gone);
        QFETCH(QString, shown);
        QFETCH(QString, focus);
        UiFixture ui(1);
        QVERIFY(Reach(ui, start));
        if (start == Start::Names) ui.Type(QStringLiteral("Ann"));
        ui.Key(Qt::Key_Escape);
        ui.SettleTweens();
        if (!gone.isEmpty()) QVERIFY2(ui.Find(gone) == nullptr, qPrintable(gone));
        QVERIFY2(ui.Find(shown) != nullptr, qPrintable(shown));
        QCOMPARE(ui.FocusedName(), focus);
        if (start == Start::Names) {
            QCOMPARE(ui.host().bridge.get(focus)->property("text").toString(),
                     QStringLiteral("Ann"));
        }
    }

    // Tab and Shift+Tab pass every face, name and new-face button of a full table on the
    // smallest phone, in seat order, the rows below the view included.
    void tabPassesEveryRowOfAFullTable() {
        UiFixture ui(1);
        ui.window()->resize(360, 640);
        QVERIFY(ui.OpenClassicSetUp());
        QVERIFY(ui.FillClassicSetUp(15, 3, 1));
        QVERIFY(ui.Click("StartGameClassicButton"));
        QStringList rows;
        for (int seat = 0; seat < 15; ++seat) {
            for (const char* part : {".playerPortrait", ".playerName", ".newFace"}) {
                rows << QStringLiteral("playerNamesList[%1]").arg(seat) + QLatin1String(part);
            }
        }
        QCOMPARE(ui.FocusedName(), rows[1]);
        for (qsizetype stop = 2; stop < rows.size(); ++stop) {
            ui.Key(Qt::Key_Tab);
            QCOMPARE(ui.FocusedName(), rows[stop]);
            QVERIFY2(ui.ShowsWhole(rows[stop]), qPrintable(rows[stop]));
        }
        ui.Key(Qt::Key_Tab);
        QCOMPARE(ui.FocusedName(), QStringLiteral("playerNamesMenuBack"));
        ui.Key(Qt::Key_Backtab);
        for (qsizetype stop = rows.size() - 1; stop > 0; --stop) {
            QCOMPARE(ui.FocusedName(), rows[stop]);
            ui.Key(Qt::Key_Backtab);
        }
        QCOMPARE(ui.FocusedName(), rows[0]);
        QVERIFY(ui.ShowsWhole(rows[0]));
    }

    // The ring marks the focus only while the keyboard finds its way round: not after a press
    // of the mouse, nor while typing into the field it pressed.
    void theRingShowsOnlyWhileTheKeyboardFindsItsWay() {
        UiFixture ui(1);
        QVERIFY(ui.OpenClassicSetUp());
        QVERIFY(ui.TypeInto("playerNumberInput", "5"));
        QCOMPARE(ui.FocusedName(), QStringLiteral("playerNumberInput"));
        QVERIFY(ui.FocusRings().isEmpty());
        ui.Key(Qt::Key_Tab);
        QCOMPARE(ui.FocusedName(), QStringLiteral("mafiaNumberInput"));
        QVERIFY(ui.FocusRingShows());
        ui.Type(QStringLiteral("1"));
        QVERIFY(ui.FocusRingShows());
        QVERIFY(ui.Click("timeNumberInput"));
        QVERIFY(ui.FocusRings().isEmpty());
        ui.Key(Qt::Key_Backtab);
        QCOMPARE(ui.FocusedName(), QStringLiteral("mafiaNumberInput"));
        QVERIFY(ui.FocusRingShows());
    }

    // Round each screen by Tab: every stop shows its ring, and the round passes the screen's
    // every kind of control.
    void everyFocusStopShowsItsRing_data() {
        QTest::addColumn<Start>("start");
        QTest::addColumn<QStringList>("passes");
        QTest::newRow("the settings")
            << Start::Settings << QStringList{"voicesSlider", "settingsMenuBack"};
        QTest::newRow("the mode chooser")
            << Start::ModeChooser << QStringList{"RandomizerPlayButton", "GamemodeChooserMenuBack"};
        QTest::newRow("the classic set-up")
            << Start::ClassicSetUp
            << QStringList{"timeNumberInput", "jesterToggle", "classicShowOnlyFactionInput",
                           "StartGameClassicButton"};
        QTest::newRow("the randomizer set-up")
            << Start::RandomizerSetUp
            << QStringList{"randomizerTownHallInput", "randomizerLowToggle",
                           "randomizerHighToggle"};
        QTest::newRow("the names")
            << Start::Names
            << QStringList{"playerNamesList[1].playerPortrait", "playerNamesList[1].playerName",
                           "playerNamesList[1].newFace", "playerNamesMenuBack"};
        QTest::newRow("the night")
            << Start::Night << QStringList{"chooseVoteDropdownContent[0]", "PauseButton"};
    }
    void everyFocusStopShowsItsRing() {
        QFETCH(Start, start);
        QFETCH(QStringList, passes);
        UiFixture ui(1);
        QVERIFY(Reach(ui, start));
        const QString first = ui.FocusedName();
        QStringList visited;
        for (int press = 0; press < 80; ++press) {
            ui.Key(Qt::Key_Tab);
            const QString focused = ui.FocusedName();
            QVERIFY2(ui.FocusRingShows(), qPrintable(focused));
            visited << focused;
            if (focused == first) break;
        }
        QCOMPARE(visited.last(), first);
        for (const QString& control : passes) {
            QVERIFY2(visited.contains(control),
                     qPrintable(control + " not in " + visited.join(' ')));
        }
    }

    // A face takes a new look by key, as it does by a tap; so does the button beside it.
    void aFaceTakesANewLookFromTheKeyboard_data() {
        QTest::addColumn<int>("from");  // from the name field: Shift+Tab to the face, Tab on
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("pressed");
        QTest::newRow("the face, Space")
            << int(Qt::Key_Backtab) << int(Qt::Key_Space) << "playerNamesList[0].playerPortrait";
        QTest::newRow("the face, Return")
            << int(Qt::Key_Backtab) << int(Qt::Key_Return) << "playerNamesList[0].playerPortrait";
        QTest::newRow("the new-face button, Return")
            << int(Qt::Key_Tab) << int(Qt::Key_Return) << "playerNamesList[0].newFace";
    }
    void aFaceTakesANewLookFromTheKeyboard() {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(QString, pressed);
        UiFixture ui(1);
        QVERIFY(Reach(ui, Start::Names));
        QObject* face = ui.host().bridge.get("playerNamesList[0].playerPortrait");
        QVERIFY(face != nullptr);
        const QString before = face->property("look").toString();
        ui.Key(Qt::Key(from));
        QCOMPARE(ui.FocusedName(), pressed);
        ui.Key(Qt::Key(key));
        QVERIFY(face->property("look").toString() != before);
        QCOMPARE(ui.FocusedName(), pressed);
        QVERIFY(ui.Find("PlayerNamesDecided") != nullptr);  // Return started nothing
    }

    // A volume moves by the arrows, as the table hears at once.
    void theArrowsMoveAVolume() {
        UiFixture ui(1);
        QVERIFY(Reach(ui, Start::Settings));
        QCOMPARE(ui.FocusedName(), QStringLiteral("voicesSlider"));
        QObject* voices = ui.host().bridge.get("voicesSlider");
        const double before = voices->property("value").toDouble();
        ui.Key(Qt::Key_Left);
        const double lower = voices->property("value").toDouble();
        QVERIFY2(lower < before, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(lower)));
        ui.Key(Qt::Key_Right, 2);
        QVERIFY(voices->property("value").toDouble() > lower);
        QVERIFY(ui.Find("settingsMenu") != nullptr);
    }

    // The cursor of a focused field blinks for a few seconds and then stands still, shown, so
    // that a set-up left on the table draws nothing; typing starts it blinking again.
    void theCursorComesToRestAndTypingWakesIt() {
        UiFixture ui(1);
        QVERIFY(Reach(ui, Start::ClassicSetUp));
        QQuickItem* field = ui.Focused();
        QVERIFY(field != nullptr);
        QQuickItem* cursor = nullptr;
        for (QQuickItem* child : field->findChildren<QQuickItem*>()) {
            if (child->property("blinksLeft").isValid()) cursor = child;
        }
        QVERIFY2(cursor != nullptr, qPrintable(ui.FocusedName() + " draws no cursor of ours"));
        // The opacities seen over a second and a bit; Qt's timers keep the animations' time.
        const auto seen = [&ui, cursor] {
            QSet<double> opacities;
            for (int i = 0; i < 24; ++i) {
                ui.Step(0.05);
                opacities.insert(cursor->opacity());
            }
            return opacities;
        };
        QCOMPARE(seen(), QSet<double>({0.0, 1.0}));
        const int blinkSeconds = cursor->property("blinkSeconds").toInt();
        ui.Step(blinkSeconds);
        QCOMPARE(seen(), QSet<double>({1.0}));
        QCOMPARE(cursor->property("blinksLeft").toInt(), 0);

        ui.Type(QStringLiteral("7"));
        QCOMPARE(seen(), QSet<double>({0.0, 1.0}));
    }

    // The guide has nothing to focus but Back: the arrows and the page keys scroll it, from
    // its top to its end and back.
    void theArrowsAndPageKeysScrollTheGuide() {
        UiFixture ui(1);
        QVERIFY(Reach(ui, Start::HowToPlay));
        QQuickItem* guide = nullptr;
        for (QQuickItem* item : ui.Drawn()) {
            if (item->inherits("QQuickFlickable")) guide = item;
        }
        QVERIFY(guide != nullptr);
        const qreal end = guide->property("contentHeight").toReal() - guide->height();
        QVERIFY(end > guide->height());  // more than a page to read
        auto at = [&] { return guide->property("contentY").toReal(); };
        QCOMPARE(at(), 0.0);
        ui.Key(Qt::Key_Down);
        const qreal line = at();
        QVERIFY(line > 0);
        ui.Key(Qt::Key_PageDown);
        QVERIFY(at() > line + guide->height() / 2);
        ui.Key(Qt::Key_PageDown, 40);
        QCOMPARE(at(), end);
        ui.Key(Qt::Key_Up);
        QVERIFY(at() < end);
        ui.Key(Qt::Key_PageUp, 40);
        QCOMPARE(at(), 0.0);
        QCOMPARE(ui.FocusedName(), QStringLiteral("MainTutorialMenuBack"));
    }
};

QTEST_MAIN(FocusTest)
#include "test_focus.moc"

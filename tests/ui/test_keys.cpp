// The app from the keyboard alone, through the real QML: where the focus goes as screens
// change, what Tab, Return, Enter, Space, Escape and the arrows do, and the ring that shows
// where the focus is.
#include <QAccessible>
#include <QTest>

#include "UiFixture.h"
#include "model/GameData.h"

namespace {

// A label's text as the core says it, while its item is on show.
QString Says(UiFixture& ui, const QString& label) {
    return ui.Find(label) != nullptr ? ui.CoreLabel(label) : QStringLiteral("<not on show>");
}

QString ReadAs(QQuickItem* item) {
    QAccessibleInterface* reader =
        item != nullptr ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return reader != nullptr ? reader->text(QAccessible::Name) : QString();
}

bool On(UiFixture& ui, const QString& name) {
    QObject* item = ui.host().bridge.get(name);
    return item != nullptr && item->property("on").toBool();
}

QRectF Box(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Every focus ring drawn.
QList<QQuickItem*> Rings(const UiFixture& ui) {
    QList<QQuickItem*> rings;
    for (QQuickItem* item : ui.Drawn()) {
        if (item->objectName() == QStringLiteral("focusRing")) rings << item;
    }
    return rings;
}

// One ring is drawn, and it is the focused control's, round it or just inside its edge.
bool RingShows(UiFixture& ui) {
    QQuickItem* focused = ui.Focused();
    const QList<QQuickItem*> rings = Rings(ui);
    if (focused == nullptr || rings.size() != 1 || rings[0]->parentItem() != focused) return false;
    const QRectF ring = Box(rings[0]);
    const QRectF control = Box(focused);
    return ring.contains(control) || control.contains(ring);
}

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

class KeysTest : public QObject {
    Q_OBJECT

    // From the focused choice row down to the row of `player`, by the arrow alone.
    static bool ArrowTo(UiFixture& ui, const QString& player) {
        for (int row = 0; row < 16; ++row) {
            const QString focused = ui.FocusedName();
            if (!focused.startsWith(QStringLiteral("chooseVoteDropdownContent["))) return false;
            if (ui.CoreLabel(focused + QStringLiteral(".Title")) == player) return true;
            ui.Key(Qt::Key_Down);
        }
        return false;
    }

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
                // Return along the empty fields to Next, which the core refuses.
                if (!ui.OpenClassicSetUp()) return false;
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
                Nightfall(ui);
                return ui.Find("chooseVoteDropdownContent[0]") != nullptr;
        }
        return false;
    }

    // Night falls and the narrator wakes the first role.
    static void Nightfall(UiFixture& ui) { ui.Step(7.1); }
    // The narrator puts one role to sleep and wakes the next.
    static void NextRole(UiFixture& ui) { ui.Step(5); }
    // The last role asleep, the town wakes to the morning's report.
    static void Morning(UiFixture& ui) {
        ui.Step(5);
        ui.Step(3.5);
    }

private slots:
    void initTestCase() { UiFixture::SetUpApplication(); }

    // Five players: Ann the Doctor, Eve the Mafia, the others Civilians. The first night the
    // Mafia kill Ben while the Doctor saves Cal; the second the Doctor saves the Mafia's Dee;
    // at the second day's vote the town names Eve, and the Civilians win. Every press is a
    // key, and every key is seen to do what it should.
    void aWholeClassicGameByKeysAlone() {
        UiFixture ui(1);
        ui.SettleTweens();
        QCOMPARE(ui.FocusedName(), QStringLiteral("GameUpdatesMenuClose"));
        ui.Key(Qt::Key_Return);
        ui.SettleTweens();
        QVERIFY(ui.Find("gameUpdatesMenu") == nullptr);
        QCOMPARE(ui.FocusedName(), QStringLiteral("playButtonPressed"));
        QVERIFY(RingShows(ui));

        ui.Key(Qt::Key_Return);
        ui.SettleTweens();
        QVERIFY(ui.Find("GamemodeChooserMenuBack") != nullptr);
        QCOMPARE(ui.FocusedName(), QStringLiteral("ClassicPlayButton"));
        ui.Key(Qt::Key_Enter, 1, Qt::KeypadModifier);
        ui.SettleTweens();
        QVERIFY(ui.Find("classicTitle") != nullptr);

        // The numbers, Return from each field to the next; Tab on to the Doctor's switch,
        // Space to switch it on, and Return there for Next.
        QCOMPARE(ui.FocusedName(), QStringLiteral("playerNumberInput"));
        for (const char* typed : {"5", "1", "1"}) {
            const QString field = ui.FocusedName();
            ui.Type(QString::fromLatin1(typed));
            QCOMPARE(ui.host().bridge.get(field)->property("text").toString(),
                     QString::fromLatin1(typed));
            QVERIFY(RingShows(ui));
            if (field != QStringLiteral("timeNumberInput")) ui.Key(Qt::Key_Return);
        }
        ui.Key(Qt::Key_Tab);
        QCOMPARE(ui.FocusedName(), QStringLiteral("doctorToggle"));
        QVERIFY(RingShows(ui));
        ui.Key(Qt::Key_Space);
        QVERIFY(On(ui, "doctorToggle"));
        ui.Shot("keys-setup-switch");
        ui.Key(Qt::Key_Return);
        QVERIFY(ui.Find("PlayerNamesDecided") != nullptr);

        // A name into each field, Return to the next; on the last, Return starts the game.
        const QStringList names{"Ann", "Ben", "Cal", "Dee", "Eve"};
        for (int seat = 0; seat < 5; ++seat) {
            QCOMPARE(ui.FocusedName(), QStringLiteral("playerNamesList[%1].playerName").arg(seat));
            ui.Type(names[seat]);
            if (seat == 2) ui.Shot("keys-names");
            ui.Key(Qt::Key_Return);
        }
        ui.Step();
        const auto& players = ui.host().app.main().gameData.players;
        for (int seat = 0; seat < 5; ++seat) {
            QCOMPARE(QString::fromStdString(players[seat].name), names[seat]);
        }
        QCOMPARE(players[0].role, mafia::Role::Doctor);
        QCOMPARE(players[4].role, mafia::Role::Mafia);

        // Round the table: Show Role, then Next.
        for (int seat = 0; seat < 5; ++seat) {
            QCOMPARE(Says(ui, "roleText"),
                     QStringLiteral("Pass the phone to %1.").arg(names[seat]));
            QCOMPARE(ui.FocusedName(), QStringLiteral("roleBottomButton"));
            QVERIFY(RingShows(ui));
            ui.Key(Qt::Key_Return);
            const QString role = seat == 0   ? QStringLiteral("You are a Doctor.")
                                 : seat == 4 ? QStringLiteral("You are a Member of the Mafia.")
                                             : QStringLiteral("You are a Civilian.");
            QVERIFY2(Says(ui, "roleText").startsWith(role), qPrintable(Says(ui, "roleText")));
            ui.Key(Qt::Key_Return);
        }

        // The first night: the arrows to a player, Space to choose, Return to confirm; the
        // Doctor chooses with Return and confirms on the button.
        Nightfall(ui);
        QCOMPARE(Says(ui, "chooseTitle"), QStringLiteral("Mafia, choose who to attempt to kill:"));
        QCOMPARE(ui.FocusedName(), QStringLiteral("chooseVoteDropdownContent[0]"));
        QVERIFY(ArrowTo(ui, "Ben"));
        QVERIFY(RingShows(ui));
        const QString ben = ui.FocusedName();
        QVERIFY(!On(ui, ben));
        ui.Key(Qt::Key_Space);
        QVERIFY(On(ui, ben));
        ui.Shot("keys-night-row");
        ui.Key(Qt::Key_Return);
        QCOMPARE(Says(ui, "chooseText"),
                 QStringLiteral("Set the phone in the middle and close your eyes."));
        // Nothing to press while the phone lies there: the focus rests on the panel, and a
        // stray Return neither pauses the game nor presses a hidden button.
        QVERIFY(ui.Focused() != nullptr && ui.Focused()->isVisible());
        ui.Key(Qt::Key_Return);
        QVERIFY(ui.Find("UnPause") == nullptr);
        NextRole(ui);
        QCOMPARE(Says(ui, "chooseTitle"), QStringLiteral("Doctor chose someone to save:"));
        QCOMPARE(ui.FocusedName(), QStringLiteral("chooseVoteDropdownContent[0]"));
        QVERIFY(ArrowTo(ui, "Cal"));
        ui.Key(Qt::Key_Return);
        QVERIFY(On(ui, ui.FocusedName()));
        ui.Key(Qt::Key_Tab);
        QCOMPARE(ui.FocusedName(), QStringLiteral("chooseBottomButton"));
        ui.Shot("keys-night-confirm");
        ui.Key(Qt::Key_Return);
        Morning(ui);
        QCOMPARE(Says(ui, "deathText"), QStringLiteral("Ben was found dead this morning!"));
        QCOMPARE(ui.FocusedName(), QStringLiteral("deathBottomButton"));
        QCOMPARE(ReadAs(ui.Find("deathPlayerPortrait")), QStringLiteral("Face of Ben"));
        ui.Key(Qt::Key_Return);
        QCOMPARE(Says(ui, "deathText"), QStringLiteral("Ben was a Civilian."));
        ui.Key(Qt::Key_Return);
        ui.Step();

        // The first day, ended early.
        QCOMPARE(Says(ui, "countdownTitle"), QStringLiteral("Day"));
        QCOMPARE(ui.FocusedName(), QStringLiteral("countdownBottomButton"));
        ui.Shot("keys-day");
        QCOMPARE(ui.Find("countdownBottomButton")->property("text").toString(),
                 QStringLiteral("End Early"));
        ui.Key(Qt::Key_Return);
        ui.Step(0.2);

        // The second night: the Mafia go for Dee, and the Doctor saves her.
        Nightfall(ui);
        QCOMPARE(Says(ui, "chooseTitle"), QStringLiteral("Mafia, choose who to attempt to kill:"));
        QVERIFY(ArrowTo(ui, "Dee"));
        ui.Key(Qt::Key_Return);  // chooses
        ui.Key(Qt::Key_Return);  // confirms the row already chosen
        QCOMPARE(Says(ui, "chooseText"),
                 QStringLiteral("Set the phone in the middle and close your eyes."));
        NextRole(ui);
        QCOMPARE(Says(ui, "chooseTitle"), QStringLiteral("Doctor chose someone to save:"));
        QVERIFY(ArrowTo(ui, "Dee"));
        ui.Key(Qt::Key_Space);
        ui.Key(Qt::Key_Enter, 1, Qt::KeypadModifier);
        Morning(ui);
        QCOMPARE(Says(ui, "deathText"), QStringLiteral("Everybody survived the night."));
        ui.Key(Qt::Key_Return);
        ui.Step();
        QCOMPARE(Says(ui, "countdownTitle"), QStringLiteral("Day"));
        ui.Key(Qt::Key_Return);
        ui.Step(0.2);

        // The vote: the phone round the living, each naming Eve but Eve, who names Ann.
        for (const QString voter : {"Ann", "Cal", "Dee", "Eve"}) {
            QCOMPARE(Says(ui, "chooseText"), QStringLiteral("Pass the phone to %1.").arg(voter));
            QCOMPARE(ui.FocusedName(), QStringLiteral("chooseBottomButton"));
            ui.Key(Qt::Key_Return);
            QCOMPARE(Says(ui, "chooseTitle"), voter + QStringLiteral(", vote to put on trial:"));
            QCOMPARE(ui.FocusedName(), QStringLiteral("chooseVoteDropdownContent[0]"));
            QVERIFY(ArrowTo(ui, voter == QStringLiteral("Eve") ? "Ann" : "Eve"));
            ui.Key(Qt::Key_Space);
            QVERIFY(On(ui, ui.FocusedName()));
            ui.Key(Qt::Key_Return);
        }
        ui.Step();
        QCOMPARE(Says(ui, "deathText"),
                 QStringLiteral("Eve was found guilty by the people! Any last words?"));
        ui.Key(Qt::Key_Return);
        QCOMPARE(Says(ui, "deathText"), QStringLiteral("Eve was a Member of the Mafia."));
        ui.Key(Qt::Key_Return);
        ui.Step(0.5);
        QCOMPARE(Says(ui, "roleTitle"), QStringLiteral("Civilians Win"));
        QCOMPARE(Says(ui, "roleText"), QStringLiteral("All mafia members have been killed!"));
        QCOMPARE(ui.FocusedName(), QStringLiteral("roleBottomButton"));
        ui.Key(Qt::Key_Return);
        ui.Step();
        ui.SettleTweens();
        QCOMPARE(ui.FocusedName(), QStringLiteral("playButtonPressed"));
    }

    // The first screen's one button takes Return; the main screen then starts on the notice.
    void theVolumeWarningGivesWayToReturn() {
        UiFixture ui(2026, UiFixture::Opening::VolumeWarning);
        ui.SettleTweens();
        QCOMPARE(ui.FocusedName(), QStringLiteral("volumeWarningButton"));
        ui.Key(Qt::Key_Return);
        ui.Step(0.55);
        QVERIFY(ui.host().app.onMainScreen());
        ui.SettleTweens();
        QCOMPARE(ui.FocusedName(), QStringLiteral("GameUpdatesMenuClose"));
    }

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

    // Fifteen names on the smallest phone: Return goes from each field to the next, scrolling
    // each into view, and only on the last does it start the game.
    void returnWalksAFullTableOfNamesThenStarts() {
        UiFixture ui(1);
        ui.window()->resize(360, 640);
        QVERIFY(ui.OpenClassicSetUp());
        QVERIFY(ui.FillClassicSetUp(15, 3, 1));
        QVERIFY(ui.Click("StartGameClassicButton"));
        for (int seat = 0; seat < 15; ++seat) {
            const QString field = QStringLiteral("playerNamesList[%1].playerName").arg(seat);
            QCOMPARE(ui.FocusedName(), field);
            QVERIFY2(ui.ShowsWhole(field), qPrintable(field));
            ui.Type(QStringLiteral("P%1").arg(seat));
            QVERIFY(ui.Find("PlayerNamesDecided") != nullptr);
            ui.Key(Qt::Key_Return);
        }
        ui.Step();
        QVERIFY(ui.Find("PlayerNamesDecided") == nullptr);
        const auto& players = ui.host().app.main().gameData.players;
        QCOMPARE(players.size(), std::size_t{15});
        for (int seat = 0; seat < 15; ++seat) {
            QCOMPARE(QString::fromStdString(players[seat].name), QStringLiteral("P%1").arg(seat));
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
        QVERIFY(Rings(ui).isEmpty());
        ui.Key(Qt::Key_Tab);
        QCOMPARE(ui.FocusedName(), QStringLiteral("mafiaNumberInput"));
        QVERIFY(RingShows(ui));
        ui.Type(QStringLiteral("1"));
        QVERIFY(RingShows(ui));
        QVERIFY(ui.Click("timeNumberInput"));
        QVERIFY(Rings(ui).isEmpty());
        ui.Key(Qt::Key_Backtab);
        QCOMPARE(ui.FocusedName(), QStringLiteral("mafiaNumberInput"));
        QVERIFY(RingShows(ui));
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
            QVERIFY2(RingShows(ui), qPrintable(focused));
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

QTEST_MAIN(KeysTest)
#include "test_keys.moc"

// The screens as the table uses them, through the real QML.
#include <QClipboard>
#include <QFont>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>

#include <span>

#include "UiFixture.h"
#include "bridge/LabelItem.h"
#include "setup/ModeTable.h"

// Drives the app by clicks, holds, typed text and stepped time, then compares what is drawn with
// the core's own game data. The tests build their own UiFixture, so no game carries over from one
// to the next. Most go the same way in: the classic set-up, the names, then two presses a player
// through the reveal, and from there into the night, the day and the vote. The two that play on to
// a quit or a win end in LandsOnAFreshMainMenu, which checks that nothing of the old game is left
// but its set-up.
class ScreensTest : public QObject {
    Q_OBJECT

    // After a game of five: the main menu of a new main screen, without the notice the first run
    // saw, and the set-up as the game's Next left it, the Doctor's switch `doctor`.
    static void LandsOnAFreshMainMenu(UiFixture& ui, bool doctor) {
        // A failed check returns from this helper alone, not from the test that called it, so
        // nothing that depends on its success should follow a call.
        QVERIFY(ui.host().app.onMainScreen());
        QVERIFY(ui.Find("StartGameClassicButton") == nullptr);
        QVERIFY(ui.Find("PauseButton") == nullptr);
        ui.SettleTweens();
        QVERIFY(ui.Find("playButtonPressed") != nullptr);
        QVERIFY(ui.Find("gameUpdatesMenu") == nullptr);
        // An empty player list shows that the main screen was made anew and does not still hold
        // the finished game.
        QVERIFY(ui.host().app.main().gameData.players.empty());
        QVERIFY(ui.OpenClassicSetUp());
        QCOMPARE(ui.host().bridge.get("playerNumberInput")->property("text").toString(),
                 QStringLiteral("5"));
        // The switch is read from the bridge, so it need not be in view. The game that is quit
        // passes true, as it turned the Doctor on; the game played to the end never touches the
        // switch and passes false.
        QCOMPARE(ui.host().bridge.get("doctorToggle")->property("on").toBool(), doctor);
    }

private slots:
    void initTestCase() { UiFixture::SetUpApplication(); }

    // Each app's screens read its own game as Ui: two apps at once in one process, and one
    // made after another has gone.
    void eachAppReadsItsOwnGame() {
        auto bridgeOf = [](UiFixture& ui) {
            // Evaluates the name Ui in the window's own QML context, so it gives the object that
            // this window's screens see, which may then be compared with the address of the
            // fixture's bridge.
            QQmlExpression read(qmlContext(ui.window()), ui.window(), QStringLiteral("Ui"));
            return read.evaluate().value<QObject*>();
        };
        {
            // The two apps are opened on different screens, so if they shared one Ui, the volume
            // warning would show in both or in neither.
            UiFixture warned(1, UiFixture::Opening::VolumeWarning);
            UiFixture menu;
            QVERIFY(warned.window() != nullptr && menu.window() != nullptr);
            QCOMPARE(bridgeOf(warned), &warned.host().bridge);
            QCOMPARE(bridgeOf(menu), &menu.host().bridge);
            QVERIFY(warned.Find("volumeWarningButton") != nullptr);
            QVERIFY(menu.Find("volumeWarningButton") == nullptr);
            QVERIFY(menu.ReachTheMainMenu());
            QVERIFY(warned.Find("playButtonPressed") == nullptr);
        }
        // Both earlier apps are gone by now, so a Ui kept from either of them would differ from
        // this one's bridge.
        UiFixture later;
        QVERIFY(later.window() != nullptr);
        QCOMPARE(bridgeOf(later), &later.host().bridge);
        QVERIFY(later.ReachTheMainMenu());
    }

    void refusedSetupShowsItsMessageUntilClosed() {
        UiFixture ui;
        QVERIFY(ui.window() != nullptr);
        QVERIFY(ui.OpenClassicSetUp());
        // The set-up opens filled in: its player count is emptied to be refused.
        QVERIFY(ui.TypeInto("playerNumberInput", QString()));
        QVERIFY(ui.Click("StartGameClassicButton"));
        auto* message = ui.Find("popUpText");
        QVERIFY(message != nullptr);
        QCOMPARE(message->property("text").toString(),
                 QStringLiteral("Please enter the number of players before pressing next."));
        ui.SettleTweens();
        ui.Shot("setup-refused");
        // The pop-up covers the menu: a press meant for the menu does not reach it.
        QVERIFY(ui.Click("doctorToggle"));
        // The click above counts as made although the pop-up took it, so its result proves
        // nothing; the switch still being off does.
        QCOMPARE(ui.host().bridge.get("doctorToggle")->property("on").toBool(), false);
        QVERIFY(ui.Click("popUpClose"));
        ui.SettleTweens();
        QVERIFY(ui.Find("popUpText") == nullptr);
        QVERIFY(ui.Click("doctorToggle"));
        // The same click works once the pop-up is closed, which shows that the pop-up was what
        // stopped the first one.
        QCOMPARE(ui.host().bridge.get("doctorToggle")->property("on").toBool(), true);
    }

    // Back goes one screen at a time: names to the set-up as it was filled in, the set-up to
    // the mode chooser, the chooser to the main menu.
    void backRetracesTheWayIn() {
        UiFixture ui;
        QVERIFY(ui.OpenClassicSetUp());
        // Four is not the count that a set-up first opens with, so finding it again after Back
        // shows that the form was kept and not filled in afresh.
        QVERIFY(ui.FillClassicSetUp(4, 1, 2));
        QVERIFY(ui.Click("StartGameClassicButton"));
        QVERIFY(ui.TypeInto("playerNamesList[0].playerName", "Alice"));
        QVERIFY(ui.Click("playerNamesMenuBack"));
        QVERIFY(ui.Find("PlayerNamesDecided") == nullptr);
        QCOMPARE(ui.Find("playerNumberInput")->property("text").toString(), QStringLiteral("4"));
        QVERIFY(ui.Click("StartGameClassicButton"));
        // Four players have rows 0 to 3. Row 4 must be missing, as this is the second time the
        // names screen opens and its rows must not add to the first four.
        QVERIFY(ui.Find("playerNamesList[3].playerName") != nullptr);
        QVERIFY(ui.Find("playerNamesList[4].playerName") == nullptr);
        QVERIFY(ui.Click("playerNamesMenuBack"));
        QVERIFY(ui.Click("ClassicGameSetupMenuBack"));
        QVERIFY(ui.Find("StartGameClassicButton") == nullptr);
        ui.SettleTweens();
        QVERIFY(ui.Click("GamemodeChooserMenuBack"));
        ui.SettleTweens();
        QVERIFY(ui.Find("playButtonPressed") != nullptr);
    }

    void classicGameFromSetupThroughTheRevealToQuit() {
        UiFixture ui;
        QVERIFY(ui.OpenClassicSetUp());
        ui.Shot("setup-empty");
        QVERIFY(ui.FillClassicSetUp(5, 1, 3));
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
        // A reference to the list itself, not to one player, so the reads below see the list as it
        // is at that moment, on the names screen and later in the reveal.
        auto& players = ui.host().app.main().gameData.players;
        const int eyesBefore = players[2].eyes;
        const int hairBefore = players[2].hair;
        const int skinBefore = players[2].skinColor;
        bool changed = false;
        // A new face may have the same eyes, hair and skin as the old one, so up to five presses
        // are allowed and the loop stops at the first that changes any of the three.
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
        // Seat 1 was left blank and is named after its number counted from zero, so the second
        // player is Player1 and a blank first seat would be Player0.
        QCOMPARE(players[1].name, std::string("Player1"));
        for (int seat = 0; seat < 5; ++seat) {
            QQuickItem* text = ui.Find("roleText");
            QVERIFY(text != nullptr);
            // The name large, with the full stop the sentence ends on.
            const QString expected = QString::fromStdString(players[seat].name) + u'.';
            QCOMPARE(text->property("text").toString(), expected);
            if (seat == 0) ui.Shot("reveal-pass");
            // The same button is pressed twice for a player: here it turns the hand-over into that
            // player's card, and at the end of the loop it passes the phone on. That is why other
            // tests press it ten times for five players and fourteen for seven.
            QVERIFY(ui.Click("roleBottomButton"));
            QVERIFY(ui.PressAt("roleTextCard", 0.5));
            // Read while the card is still held, since the role is not drawn once it is let go.
            // The words on the screen are compared with the core's whole sentence.
            QCOMPARE(ui.ShownReveal(), ui.CoreLabel("roleText"));
            QVERIFY2(ui.ShownReveal().startsWith(QStringLiteral("You are a ")),
                     qPrintable(ui.ShownReveal()));
            if (seat == 0) ui.Shot("reveal-role");
            ui.Release();
            QVERIFY(ui.Click("roleBottomButton"));
        }
        ui.Step();
        QCOMPARE(ui.host().app.main().gameManager.currentStateID, 0);
        QVERIFY(ui.Find("chooseTitle") != nullptr);  // night has fallen

        QVERIFY(ui.Click("PauseButton"));
        QVERIFY(ui.Find("UnPause") != nullptr);
        // Pausing hides the night's screen, and UnPause has to bring the same one back.
        QVERIFY(ui.Find("chooseTitle") == nullptr);
        ui.Shot("paused");
        QVERIFY(ui.Click("UnPause"));
        QVERIFY(ui.Find("chooseTitle") != nullptr);
        QVERIFY(ui.Click("PauseButton"));
        // Quitting takes a hold, not a tap, and it works from the middle of a night.
        QVERIFY(ui.Hold("pauseMenuQuit"));
        ui.Step();
        LandsOnAFreshMainMenu(ui, true);
        ui.Shot("after-quit");
    }

    void namesShowAsTypedWithoutBreakingTheLayout() {
        UiFixture ui;
        QVERIFY(ui.OpenClassicSetUp());
        QVERIFY(ui.FillClassicSetUp(4, 1, 2));
        QVERIFY(ui.Click("StartGameClassicButton"));
        // Read as rich text, this would show a bold x and lose its tags; the check further down
        // wants all of it back as typed.
        const QString markup = QStringLiteral("<b>x</b>");
        const QString longName =
            QString(u'W').repeated(190) + QStringLiteral("\U0001F600\u05E9\u05DC\u05D5\u05DD");
        // Set through the bridge because the test keyboard cannot type the emoji or the Hebrew.
        // The long name has 190 + 1 + 4 = 195 characters, which is under the limit of two hundred,
        // so it must come back uncut.
        ui.host().bridge.get("playerNamesList[0].playerName")->setProperty("text", markup);
        ui.host().bridge.get("playerNamesList[1].playerName")->setProperty("text", longName);
        QVERIFY(ui.Click("PlayerNamesDecided"));
        ui.Step();
        QQuickItem* text = ui.Find("roleText");
        QVERIFY(text != nullptr);
        QCOMPARE(text->property("text").toString(), markup + u'.');
        QCOMPARE(text->property("textFormat").toInt(), 0);  // Text.PlainText
        ui.Shot("name-markup");
        // Two presses go through the first player's card to the second player's hand-over, which
        // shows the long name.
        QVERIFY(ui.Click("roleBottomButton"));
        QVERIFY(ui.Click("roleBottomButton"));
        text = ui.Find("roleText");
        // Isolated for the sentences it stands in, as it ends right to left.
        QCOMPARE(text->property("text").toString(), u'\u2068' + longName + u'\u2069' + u'.');
        // Elided, not spilling: the text stays inside the window.
        const QPointF corner = text->mapToScene(QPointF(text->width(), text->height()));
        QVERIFY(corner.x() <= ui.window()->width());
        QVERIFY(ui.Find("roleBottomButton") != nullptr);
        const QPointF button = ui.Find("roleBottomButton")->mapToScene(QPointF(0, 0));
        // The lower edge of the name must not pass the top of the button, so a name that wrapped
        // to more lines cannot push over it.
        QVERIFY(corner.y() <= button.y());
        ui.Shot("name-long");
    }

    // A pasted name is cut at its two hundredth character, never inside one: Qt's field
    // counts an emoji twice and, cutting there, leaves half of it, which reads as "?".
    void aPastedNameIsCutBetweenCharacters() {
        UiFixture ui;
        QVERIFY(ui.OpenClassicSetUp());
        QVERIFY(ui.FillClassicSetUp(4, 1, 2));
        QVERIFY(ui.Click("StartGameClassicButton"));
        // 199 letters and one emoji are two hundred characters but 201 UTF-16 units, so a cut at
        // two hundred units would split the emoji. The clipboard text has four more characters,
        // 204 in all, and those four must go.
        const QString kept = QString(u'W').repeated(199) + QStringLiteral("\U0001F600");
        QGuiApplication::clipboard()->setText(kept + QStringLiteral("\U0001F600xyz"));
        // The click gives the field the focus, without which the paste below would not reach it.
        QVERIFY(ui.Click("playerNamesList[0].playerName"));
        QTest::keySequence(ui.window(), QKeySequence::Paste);
        QCoreApplication::processEvents();
        QCOMPARE(ui.Find("playerNamesList[0].playerName")->property("text").toString(), kept);
        QVERIFY(ui.Click("PlayerNamesDecided"));
        // The core must hold the same cut name as the field, after its trip through UTF-8.
        QCOMPARE(QString::fromStdString(ui.host().app.main().gameData.players[0].name), kept);
    }

    // Names written right to left keep their own order inside a sentence and leave the
    // sentence reading left to right: the name, then the words that follow it.
    void aRightToLeftNameLeavesTheSentenceInOrder() {
        UiFixture ui;
        QVERIFY(ui.OpenClassicSetUp());
        QVERIFY(ui.FillClassicSetUp(4, 1, 2));
        QVERIFY(ui.Click("StartGameClassicButton"));
        // All four seats get a right-to-left name, so the sentence begins with one whoever is
        // found dead.
        const QStringList names = {
            QStringLiteral("\u05E9\u05DC\u05D5\u05DD"), QStringLiteral("\u05D3\u05DF"),
            QStringLiteral("\u0633\u0627\u0631\u0627"), QStringLiteral("\u05E8\u05D5\u05EA")};
        // Through the bridge: Qt's test keyboard types only ASCII.
        for (int seat = 0; seat < 4; ++seat) {
            const QString field = QStringLiteral("playerNamesList[%1].playerName").arg(seat);
            ui.host().bridge.get(field)->setProperty("text", names[seat]);
        }
        QVERIFY(ui.Click("PlayerNamesDecided"));
        ui.Step();
        for (int press = 0; press < 8; ++press) QVERIFY(ui.Click("roleBottomButton"));
        // The callback makes the night's choice, so despite the helper's name this night ends in a
        // death.
        QVERIFY(ui.PassAQuietNight([&] { QVERIFY(ui.Click("chooseVoteDropdownContent[1]")); }));

        QQuickItem* item = ui.Find("deathText");
        QVERIFY(item != nullptr);
        const QString sentence = item->property("text").toString();
        QCOMPARE(sentence, ui.CoreLabel("deathText"));
        const qsizetype words = sentence.indexOf(QStringLiteral(" was found dead"));
        // Above zero means that a name stands before the words: 0 would be an empty name and -1 a
        // sentence without these words.
        QVERIFY2(words > 0, qPrintable(sentence));
        QVERIFY(!sentence.isRightToLeft());  // the paragraph Qt lays out runs left to right
        QTextLayout layout(sentence, item->property("font").value<QFont>());
        layout.beginLayout();
        QTextLine line = layout.createLine();
        // Wide enough for the sentence to stay on one line; if it wrapped, positions from
        // different lines could not be compared.
        line.setLineWidth(100000);
        layout.endLayout();
        // The phrase starts with a space, so one past its index is the w of "was", the first
        // letter that must stand to the right of the name.
        const qreal wordsStart = line.cursorToX(static_cast<int>(words) + 1);
        // Inside a right-to-left name the position on the screen falls as the index rises, so the
        // whole range is checked and not just its last character.
        for (qsizetype i = 0; i < words; ++i) {
            QVERIFY2(line.cursorToX(static_cast<int>(i)) <= wordsStart, qPrintable(sentence));
        }
    }

    // Seven players: Player3 the Disabler, Player4 the Mafia, Player5 the Detective, Player6
    // the Doctor, Player1 the Lookout.
    void nightThroughTheRealQml() {
        UiFixture ui(3);
        QVERIFY(ui.OpenClassicSetUp());
        QVERIFY(ui.FillClassicSetUp(7, 2, 3));
        for (const char* role :
             {"disablerToggle", "detectiveToggle", "doctorToggle", "lookoutToggle"}) {
            QVERIFY(ui.Click(role));
        }
        QVERIFY(ui.Click("StartGameClassicButton"));
        QVERIFY(ui.Click("PlayerNamesDecided"));
        ui.Step();
        const auto& players = ui.host().app.main().gameData.players;
        // The steps below choose by fixed rows, which suit this deal alone, so another deal fails
        // here and not halfway through the night.
        QCOMPARE(players[3].role, mafia::Role::Disabler);
        QCOMPARE(players[5].role, mafia::Role::Detective);
        for (int press = 0; press < 14; ++press) QVERIFY(ui.Click("roleBottomButton"));
        ui.Step();
        // A missing item reads as an empty text, so a comparison with real words fails instead of
        // crashing.
        auto text = [&](const char* name) {
            QQuickItem* item = ui.Find(name);
            return item != nullptr ? item->property("text").toString() : QString();
        };
        QCOMPARE(text("chooseText"), QStringLiteral("Place the phone in the middle."));
        QVERIFY(ui.Find("chooseBottomButton") == nullptr);  // nothing to press while it lies there
        ui.Shot("night-place-phone");

        ui.Step(7);
        QCOMPARE(ui.host().bridge.backgrounds()->night(), 1.0);
        QCOMPARE(text("chooseTitle"), QStringLiteral("Mafia, choose who to attempt to kill:"));
        // The number counts rows of the list, not seats, and it differs from role to role: row 1
        // is Player0 here, row 5 is Player6 for the Disabler and row 4 is Player4 for the
        // Detective.
        QVERIFY(ui.Click("chooseVoteDropdownContent[1]"));  // Player0
        ui.Shot("night-mafia");
        QVERIFY(ui.Click("chooseBottomButton"));
        ui.Shot("night-close-eyes");

        ui.Step(5);
        QVERIFY(ui.Click("chooseVoteDropdownContent[5]"));  // the Doctor, Player6
        QVERIFY(ui.Click("chooseBottomButton"));
        ui.Step(5);
        // The Disabler acted before the Doctor and chose him, so this turn shows a message and no
        // list. Player0 therefore goes unprotected, which the death at the end of the night relies
        // on.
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
        // The heading ends in a line break, so this matches Player4 as the first visitor or a
        // later one; the order is left open. Player4 came to kill.
        QVERIFY(visitors.contains(QStringLiteral("\nPlayer4")));
        // The Lookout is Player1, and the list counts his own visit too.
        QVERIFY(visitors.contains(QStringLiteral("\nPlayer1")));
        ui.Shot("night-lookout");
        QVERIFY(ui.Click("chooseBottomButton"));

        ui.Step(5);
        QCOMPARE(text("chooseText"), QStringLiteral("Everybody wake up!"));
        ui.Shot("night-wake-up");
        ui.Step(3.5);
        // The dead are held as seat numbers: just seat 0, whom the Mafia chose and the Doctor
        // could not help.
        QCOMPARE(ui.host().app.main().gameData.deathReport.dead, std::vector<int32_t>{0});
        QCOMPARE(ui.host().bridge.backgrounds()->morning(), 1.0);
        ui.Shot("night-morning");
    }

    // A discussion of hours shows its hours, and the longer clock still fits the panel.
    void aClockOfHoursFitsThePanel_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("shown");  // the first day is half as long
        // Half of 10,000 minutes is 5,000 minutes, or 83:20:00, and the one second stepped before
        // the clock is read leaves 83:19:59.
        QTest::newRow("390x844, 10,000 minutes") << QSize(390, 844) << 10000 << "83:19:59";
        // Half of the largest 32-bit number is 1073741823.5 minutes, or 17895697:03:30, less one
        // second. The half minute must survive: whole-number division would give 02:59 at the end.
        // In seconds the length is about 64 billion, too many for 32 bits.
        QTest::newRow("360x640, the longest") << QSize(360, 640) << 2147483647 << "17895697:03:29";
    }
    void aClockOfHoursFitsThePanel() {
        QFETCH(QSize, size);
        QFETCH(int, minutes);
        QFETCH(QString, shown);
        UiFixture ui(1);
        ui.window()->resize(size);
        QVERIFY(ui.OpenClassicSetUp());
        QVERIFY(ui.FillClassicSetUp(5, 1, minutes));
        QVERIFY(ui.Click("StartGameClassicButton"));
        QVERIFY(ui.Click("PlayerNamesDecided"));
        ui.Step();
        for (int press = 0; press < 10; ++press) QVERIFY(ui.Click("roleBottomButton"));
        QVERIFY(ui.PassAQuietNight());
        QVERIFY(ui.Click("deathBottomButton"));
        // Exactly one second, which the expected times in the table already take off.
        ui.Step(1);
        QQuickItem* clock = ui.Find("countdownTimer");
        QVERIFY(clock != nullptr);
        QCOMPARE(clock->property("text").toString(), shown);
        QVERIFY(ui.ShowsWhole("countdownTimer"));
    }

    // Five players: Player0 the Jester, Player4 the Mafia. Two quiet nights, then the town
    // condemns the Jester at the first vote and he wins.
    void wholeClassicGame() {
        UiFixture ui(1);
        QVERIFY(ui.OpenClassicSetUp());
        QVERIFY(ui.FillClassicSetUp(5, 1, 1));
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
            QVERIFY(ui.PassAQuietNight());
            QCOMPARE(text("deathText"), QStringLiteral("Everybody survived the night."));
            QVERIFY(ui.Find("deathPlayerPortrait") == nullptr);
            if (night == 0) ui.Shot("game-morning-report");
            QVERIFY(ui.Click("deathBottomButton"));
            ui.Step();
            QCOMPARE(text("countdownTitle"), QStringLiteral("Day"));
            // With one minute set, the first day lasts half of that and any time below a minute
            // will do. The second lasts the full minute, so just after its start the clock must
            // read fifty-odd seconds.
            QVERIFY(text("countdownTimer").startsWith(night == 0 ? "0:" : "0:5"));
            if (night == 1) ui.Shot("game-day-timer");
            // Ending the day early takes a hold. The first day leads straight to another night,
            // and the second leads to the vote checked after the loop.
            QVERIFY(ui.Hold("countdownBottomButton"));
            ui.Step(0.2);
        }
        QCOMPARE(text("chooseText"), QStringLiteral("Player0."));  // pass the phone, large
        ui.Shot("game-vote-pass");
        for (int voter = 0; voter < 5; ++voter) {
            // A voter presses once to take the phone and once more to cast the vote. Player0 picks
            // nobody, so four of the five votes name him.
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
        // The report has two pages behind the same button: the verdict first, then the role, and
        // the next press goes on to the end screen.
        QCOMPARE(text("deathText"), QStringLiteral("Player0 was a Jester."));
        QVERIFY(ui.Click("deathBottomButton"));
        ui.Step(0.5);
        QCOMPARE(text("roleTitle"), QStringLiteral("Jester Wins"));
        QCOMPARE(ui.host().bridge.backgrounds()->red(), 1.0);
        ui.Shot("game-end");
        QVERIFY(ui.Click("roleBottomButton"));
        ui.Step();
        LandsOnAFreshMainMenu(ui, false);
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
        // Resized before anything is opened or measured, so all the screens below are laid out at
        // the size under test.
        ui.window()->resize(size);
        const QString tag = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        auto inside = [&](const QString& name) {
            QQuickItem* item = ui.Find(name);
            // An item that is not shown counts as outside, so a missing button fails like one that
            // sticks out. The whole box must lie in the window, not just its corner.
            if (item == nullptr) return false;
            const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            return QRectF(0, 0, size.width(), size.height()).contains(box);
        };
        ui.SettleTweens();
        // The updates notice is open at the first run and is measured here, before the way to the
        // main menu closes it.
        QVERIFY(inside("gameUpdatesMenu"));
        QVERIFY(ui.ReachTheMainMenu());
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
        // The modern and randomizer set-ups; the classic one is looked at below, on the way on.
        for (const mafia::ModeInfo& setUp : mafia::Modes().subspan(1)) {
            // The loop skips the first entry of the table, so it depends on the classic mode
            // staying first there.
            QVERIFY2(ui.Click(setUp.playButton), setUp.playButton);
            // Measured before any scrolling: the first field and both foot buttons must be in view
            // as soon as the form opens.
            for (const char* name : {setUp.next, setUp.back, setUp.fields[0].name}) {
                QVERIFY2(inside(name), name);
            }
            QVERIFY2(ui.ScrollTo(setUp.secretRoles), setUp.secretRoles);
            QVERIFY2(inside(setUp.next), setUp.next);  // the foot stays put as the form scrolls
            ui.Shot(QString::fromLatin1(setUp.word) + "-setup-" + tag);
            QVERIFY(ui.Click(setUp.back));
            ui.SettleTweens();
        }
        QVERIFY(ui.Click("ClassicPlayButton"));
        QVERIFY(inside("StartGameClassicButton"));
        QVERIFY(inside("ClassicGameSetupMenuBack"));
        QVERIFY(inside("playerNumberInput"));
        ui.Shot("setup-" + tag);
        QVERIFY(ui.FillClassicSetUp(15, 3, 5));
        QVERIFY(ui.Click("serialKillerToggle"));  // the last toggle scrolls into reach
        QVERIFY(ui.Click("StartGameClassicButton"));
        QVERIFY(inside("PlayerNamesDecided"));
        QVERIFY(inside("playerNamesMenuBack"));
        // Row 14 is the fifteenth and last, far down the list, and must be wholly in view once it
        // has been typed into.
        QVERIFY(ui.TypeInto("playerNamesList[14].playerName", "Last"));
        QVERIFY(inside("playerNamesList[14].playerName"));
        ui.Shot("names-" + tag);
        QVERIFY(ui.Click("PlayerNamesDecided"));
        ui.Step();
        QVERIFY(inside("roleBottomButton"));
        QVERIFY(inside("PauseButton"));
        QVERIFY(ui.Click("roleBottomButton"));
        QVERIFY(ui.PressAt("roleTextCard", 0.5));
        // Measured before the card is let go, because the role is not drawn afterwards and would
        // count as outside.
        QVERIFY(inside("roleText"));
        ui.Shot("reveal-" + tag);
        ui.Release();
    }
};

QTEST_MAIN(ScreensTest)
#include "test_screens.moc"

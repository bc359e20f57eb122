// The modern and randomizer set-ups and a modern game, through the real QML.
#include <QTest>

#include "UiFixture.h"
#include "model/GameData.h"

namespace {

// Plays the modern and randomizer modes as a table would, from the set-up form through the names
// and the reveal into the night and, in the modern game, on to the trial and the win. The tests
// tap items by name and compare what is drawn with the core's labels, switches and game data. A
// screen is reached by the button or the wait before it, so steps cannot be left out or swapped.
// Where a test expects a certain role in a certain seat or turn, its fixture's number, player
// count and switches belong together and change together.
const QList<QPair<QString, int>> kFiveForAMinute = {{"modernPlayerNumberInput", 5},
                                                    {"modernMafiaNumberInput", 1},
                                                    {"modernDayTimeInput", 1},
                                                    {"modernTownHallInput", 1}};

// In the order the row is drawn, left to right; the first also gives the height the others must
// line up with.
const char* const kFrequencies[] = {"randomizerLowToggle", "randomizerMediumToggle",
                                    "randomizerHighToggle"};

}  // namespace

// The private static helpers are not run as tests, since Qt Test calls private slots only. They
// keep nothing between calls and work on the fixture they are given.
class ModesTest : public QObject {
    Q_OBJECT

    static bool CoreOn(UiFixture& ui, const QString& toggle) {
        // The core's side of a switch, which the tests compare with the drawn item's checked
        // property. The name must exist in the core, as the result is used without a null check.
        return ui.host().bridge.get(toggle)->property("on").toBool();
    }
    // The text drawn by the item, or an empty string if it is not found, so a missing item fails a
    // comparison with real words instead of crashing.
    static QString Shown(UiFixture& ui, const QString& name) {
        QQuickItem* item = ui.Find(name);
        return item != nullptr ? item->property("text").toString() : QString();
    }
    // The item's box in scene coordinates, so boxes of items with different parents can be
    // compared.
    static QRectF Box(QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }
    // The first of `names` that is not drawn whole; empty when all are.
    static QString FirstCutOff(UiFixture& ui, std::initializer_list<const char*> names) {
        // Gives the name and not a bool, so a failed comparison with the empty string prints which
        // item is cut off.
        for (const char* name : names) {
            if (!ui.ShowsWhole(name)) return QString::fromLatin1(name);
        }
        return {};
    }
    // The reveal's first line names the job the town sees.
    static QString PublicLine(UiFixture& ui) {
        // The part before the first line break, or the whole text if there is none.
        return Shown(ui, "roleTextLead").section(u'\n', 0, 0);
    }

private slots:
    // Qt Test calls this once, before any fixture is built.
    void initTestCase() { UiFixture::SetUpApplication(); }

    // A role's Public switch is greyed out and does nothing until the role is in the game;
    // once on, the role's holder is known to the town by the role's name.
    void aPublicRoleIsItsHoldersJob_data() {
        QTest::addColumn<bool>("makePublic");
        QTest::newRow("public") << true;
        QTest::newRow("kept private") << false;
    }
    // Plays the same game twice with one press of difference, then follows the Sheriff's job from
    // the core to the reveal and to the Mafia's list.
    void aPublicRoleIsItsHoldersJob() {
        QFETCH(bool, makePublic);
        UiFixture ui(1);
        QVERIFY(ui.OpenSetUp("ModernPlayButton", "StartGameModernButton"));
        QVERIFY(ui.FillIn(kFiveForAMinute));
        QQuickItem* pub = ui.Find("modernSheriffPublicToggle");
        QVERIFY(pub != nullptr);
        QVERIFY(!pub->isEnabled());
        QVERIFY(pub->opacity() < 0.6);
        // That the press was made says nothing about its effect; the two checks after it show that
        // neither the core nor the drawn switch changed.
        QVERIFY(ui.Click("modernSheriffPublicToggle"));
        QVERIFY(!CoreOn(ui, "modernSheriffPublicToggle"));
        QVERIFY(!pub->property("checked").toBool());

        QVERIFY(ui.Click("modernSheriffToggle"));
        // The item found earlier is asked again, so the switch has to come alive in place.
        QVERIFY(pub->isEnabled());
        QCOMPARE(pub->opacity(), 1.0);
        // Right under its role's switch, and set in from it.
        QQuickItem* role = ui.Find("modernSheriffToggle");
        // One pixel of overlap is allowed for rounding, and less than half the switch's height as
        // a gap. If the role's switch ends at 100 and this one is 40 high, it may start from 99 up
        // to just under 120.
        QVERIFY(Box(pub).top() >= Box(role).bottom() - 1);
        QVERIFY(Box(pub).top() - Box(role).bottom() < Box(pub).height() / 2);
        // More than twice the role's own padding, so the inset shows clearly.
        QVERIFY(pub->property("leftPadding").toReal() > role->property("leftPadding").toReal() * 2);
        QCOMPARE(pub->property("text").toString(),
                 ui.host().bridge.get("modernSheriffPublicToggle")->property("caption").toString());
        QCOMPARE(FirstCutOff(ui, {"modernSheriffToggle", "modernSheriffPublicToggle"}), QString());
        if (makePublic) QVERIFY(ui.Click("modernSheriffPublicToggle"));
        QCOMPARE(CoreOn(ui, "modernSheriffPublicToggle"), makePublic);
        QCOMPARE(pub->property("checked").toBool(), makePublic);
        if (makePublic) {
            // Back to the top of the form, so that the picture starts with the title.
            QVERIFY(ui.ScrollTo("modernTitle"));
            ui.Shot("modern-setup");
        }

        QVERIFY(ui.Click("StartGameModernButton"));
        QVERIFY(ui.Click("PlayerNamesDecided"));
        ui.Step();
        const mafia::GameData& game = ui.host().app.main().gameData;
        const int32_t sheriff = game.PlayerWithRole(mafia::Role::Sheriff);
        // -1 means that nobody holds the role; this must be ruled out before the number is used as
        // an index.
        QVERIFY(sheriff != -1);
        const QString job = QString::fromStdString(game.players[sheriff].job);
        // Works both ways: a public Sheriff's job must equal the role's name, and a private one's
        // must differ from it.
        QCOMPARE(job == QString::fromStdString(game.RoleName(sheriff)), makePublic);
        // Two presses a seat, one to open the player's reveal and one to pass the phone on. The
        // card is pressed for the Sheriff's seat alone.
        for (int seat = 0; seat < 5; ++seat) {
            QVERIFY(ui.Click("roleBottomButton"));
            if (seat == sheriff) {
                QVERIFY(ui.PressAt("roleTextCard", 0.5));
                QCOMPARE(PublicLine(ui), QStringLiteral("To the public you are a: ") + job);
                QCOMPARE(FirstCutOff(ui, {"roleTextLead", "roleText", "roleTextRest"}), QString());
                // The text is read while the card is held, so the finger comes up only now, before
                // the next button is pressed.
                ui.Release();
            }
            QVERIFY(ui.Click("roleBottomButton"));
        }
        ui.Step(7.1);  // the Mafia's turn: everyone else on their list, with the job they show
        const QString name = QString::fromStdString(game.players[sheriff].name);
        // Stays if the Sheriff is not found on the list, so the failure says so instead of showing
        // an empty job.
        QString shownJob = QStringLiteral("<not listed>");
        // With one Mafia among five, the four others are looked for in entries 1 to 4; entry 0 is
        // not read.
        for (int entry = 1; entry < 5; ++entry) {
            const QString prefix = QStringLiteral("chooseVoteDropdownContent[%1]").arg(entry);
            if (Shown(ui, prefix + ".Title") == name) shownJob = Shown(ui, prefix + ".Desc");
        }
        QCOMPARE(shownJob, job);
    }

    // A randomizer night calls every role; one that nobody holds gets a quiet screen with
    // nothing to press, under the same "Night" title, so the table learns nothing.
    void randomizerNightCallsAbsentRolesQuietly() {
        // The test needs the role called second to be one that nobody holds. Another number here
        // or another player count may deal the roles differently and break that.
        UiFixture ui(21);
        QVERIFY(ui.OpenSetUp("RandomizerPlayButton", "StartGameRandomizerButton"));
        QVERIFY(ui.FillIn({{"randomizerPlayerNumberInput", 5},
                           {"randomizerDayTimeInput", 1},
                           {"randomizerTownHallInput", 1}}));
        QVERIFY(ui.Click("StartGameRandomizerButton"));
        QVERIFY(ui.Click("PlayerNamesDecided"));
        ui.Step();
        // Two presses for each of the five seats; no card is held, as the roles do not matter
        // here.
        for (int press = 0; press < 10; ++press) QVERIFY(ui.Click("roleBottomButton"));

        ui.Step(7.1);
        QCOMPARE(Shown(ui, "chooseTitle"), QStringLiteral("Night"));
        QVERIFY(ui.Click("chooseBottomButton"));  // the Mafia spare everyone
        ui.Step(5.1);
        QCOMPARE(Shown(ui, "chooseTitle"), QStringLiteral("Night"));
        QCOMPARE(Shown(ui, "chooseText"), QStringLiteral("Nobody should have their eyes open."));
        // With no button and no list, nothing but the clock can move this screen on.
        QVERIFY(ui.Find("chooseBottomButton") == nullptr);
        QVERIFY(ui.Find("chooseVoteDropdownContent") == nullptr);
        QCOMPARE(FirstCutOff(ui, {"chooseTitle", "chooseText"}), QString());
        ui.Shot("night-absent-role");

        // On through every other role's screen to the morning; a present one presses on.
        const auto& data = ui.host().app.main().gameData;
        // Steps a second at a time, at most 150 times, and stops once the morning's button is
        // there. If it never comes, the check of the morning's text after the loop fails, so the
        // test cannot hang.
        for (int second = 0; second < 150 && ui.Find("deathBottomButton") == nullptr; ++second) {
            if (ui.Find("chooseBottomButton") != nullptr) QVERIFY(ui.Click("chooseBottomButton"));
            ui.Step(1.0);
            // Between two roles there may be no such screen, so the title is checked when there is
            // one.
            if (ui.Find("chooseTitle") != nullptr) {
                QCOMPARE(Shown(ui, "chooseTitle"), QStringLiteral("Night"));
            }
        }
        // The loop pressed on without choosing anybody, so nobody is dead in the morning.
        QCOMPARE(Shown(ui, "deathText"), QStringLiteral("Everybody survived the night."));
        // Read through a reference to the live game data, so this is the count after the night and
        // not the one from before the loop.
        QCOMPARE(data.roundNumber, 1);
    }

    // Low, Medium and High are one choice: a press takes it over from the others, and a press
    // on the one chosen leaves none.
    void theFrequencyIsOneChoiceThatCanBeLeftEmpty_data() {
        // The buttons to press, in order; the same one twice means on and then off.
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<QString>("chosen");  // empty: none
        QTest::addColumn<QString>("shot");
        QTest::newRow("none pressed") << QStringList{} << QString() << QString();
        QTest::newRow("one") << QStringList{"randomizerMediumToggle"} << "randomizerMediumToggle"
                             << "randomizer-setup";
        QTest::newRow("another takes over")
            << QStringList{"randomizerLowToggle", "randomizerHighToggle"} << "randomizerHighToggle"
            << QString();
        QTest::newRow("pressed again")
            << QStringList{"randomizerHighToggle", "randomizerHighToggle"} << QString()
            << QString();
        // Low gives way to Medium, and the second press clears Medium. Low must not come back, so
        // all three end up off.
        QTest::newRow("taken over, then off")
            << QStringList{"randomizerLowToggle", "randomizerMediumToggle",
                           "randomizerMediumToggle"}
            << QString() << QString();
    }
    // Makes the row's presses, then goes over the three buttons and checks state, caption and
    // place for each.
    void theFrequencyIsOneChoiceThatCanBeLeftEmpty() {
        QFETCH(QStringList, presses);
        QFETCH(QString, chosen);
        QFETCH(QString, shot);
        UiFixture ui;
        QVERIFY(ui.OpenSetUp("RandomizerPlayButton", "StartGameRandomizerButton"));
        // The form is filled in for the picture alone; the other rows show that the choice works
        // with the fields as they were.
        if (!shot.isEmpty()) {
            QVERIFY(ui.FillIn({{"randomizerPlayerNumberInput", 9},
                               {"randomizerDayTimeInput", 3},
                               {"randomizerTownHallInput", 2}}));
        }
        for (const QString& press : presses) QVERIFY(ui.Click(press));
        // Below any place on the screen, so a first button that starts at 0 still counts as
        // further right.
        qreal left = -1;
        for (const char* name : kFrequencies) {
            QQuickItem* segment = ui.Find(name);
            QVERIFY2(segment != nullptr, name);
            // With an empty choice no name matches, so all three must be off, in the core here and
            // on screen in the next line.
            QCOMPARE(CoreOn(ui, name), chosen == name);
            QCOMPARE(segment->property("checked").toBool(), chosen == name);
            QCOMPARE(segment->property("text").toString(),
                     ui.host().bridge.get(name)->property("caption").toString());
            QVERIFY(ui.ShowsWhole(name));
            // One row, left to right, in the core's order.
            QCOMPARE(Box(segment).top(), Box(ui.Find(kFrequencies[0])).top());
            QVERIFY(Box(segment).left() > left);
            left = Box(segment).left();
        }
        // The heading and the field that follows must fit as well, so the row does not squeeze out
        // what is around it.
        QCOMPARE(FirstCutOff(ui, {"randomizerFrequencyHeading", "randomizerShowOnlyFactionInput"}),
                 QString());
        if (!shot.isEmpty()) ui.Shot(shot);
    }

    // Five players: Player0 the Jester, Player3 the public Sheriff, Player4 the Mafia. Two
    // quiet nights, each day ended early; at the second trial the town puts the Jester on
    // trial and finds him guilty, and he wins.
    void modernGameThroughTheRealQml_data() {
        // The whole game runs once for each window size, since the checks for cut-off items depend
        // on the room there is.
        QTest::addColumn<QSize>("size");
        QTest::newRow("390x844") << QSize(390, 844);
        QTest::newRow("360x640") << QSize(360, 640);
        QTest::newRow("430x932") << QSize(430, 932);
    }
    // One long game in which the cut-off check is repeated on screen after screen, and each step
    // relies on the one before.
    void modernGameThroughTheRealQml() {
        QFETCH(QSize, size);
        // The row's name goes into the names of the pictures, so the three sizes do not overwrite
        // each other's.
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        UiFixture ui(1);
        // Resized before the first screen is opened, so all that is checked later is laid out at
        // this size.
        ui.window()->resize(size);
        QVERIFY(ui.OpenSetUp("ModernPlayButton", "StartGameModernButton"));
        QVERIFY(ui.FillIn(kFiveForAMinute));
        // The order counts: the Public switch does nothing until the Sheriff is in the game.
        for (const char* t :
             {"modernSheriffToggle", "modernSheriffPublicToggle", "modernJesterToggle"}) {
            QVERIFY(ui.Click(t));
        }
        QVERIFY(ui.Click("StartGameModernButton"));
        const QStringList names = {"Ann", "Ben", "Cal", "Dee", "Eve"};
        for (int seat = 0; seat < 5; ++seat) {
            // These names replace the placeholders, and the texts expected later are built from
            // them.
            QVERIFY(ui.TypeInto(QStringLiteral("playerNamesList[%1].playerName").arg(seat),
                                names[seat]));
        }
        QVERIFY(ui.Click("PlayerNamesDecided"));
        ui.Step();
        const auto& players = ui.host().app.main().gameData.players;
        // The rest of the test is written for this deal, so a different one fails here, where the
        // reason is plain, and not deep in the trial.
        QCOMPARE(players[0].role, mafia::Role::Jester);
        QCOMPARE(players[3].role, mafia::Role::Sheriff);
        QCOMPARE(players[4].role, mafia::Role::Mafia);
        for (int seat = 0; seat < 5; ++seat) {
            QVERIFY(ui.Click("roleBottomButton"));
            QVERIFY(ui.PressAt("roleTextCard", 0.5));
            // Compared while the card is held, as the role is shown under the finger; the release
            // comes after the checks.
            QCOMPARE(ui.ShownReveal(), ui.CoreLabel("roleText"));
            QCOMPARE(FirstCutOff(ui, {"roleTitle", "roleTextLead", "roleText", "roleTextRest",
                                      "roleBottomButton"}),
                     QString());
            if (seat == 3) {
                QCOMPARE(PublicLine(ui), QStringLiteral("To the public you are a: Sheriff"));
                ui.Shot("reveal-public-" + tag);
            }
            ui.Release();
            QVERIFY(ui.Click("roleBottomButton"));
        }

        // Both rounds go the same way: quiet night, morning, day, town hall. After the first the
        // next night follows, after the second the accusation.
        for (int round = 0; round < 2; ++round) {
            QVERIFY(ui.PassAQuietNight());
            QCOMPARE(Shown(ui, "deathText"), QStringLiteral("Everybody survived the night."));
            QVERIFY(ui.Click("deathBottomButton"));
            ui.Step();
            QCOMPARE(Shown(ui, "countdownTitle"), QStringLiteral("Day"));
            QCOMPARE(FirstCutOff(ui, {"countdownText", "countdownTimer", "countdownBottomButton"}),
                     QString());
            if (round == 0) ui.Shot("day-sheriff-" + tag);
            // A countdown is ended early by holding its button, where the other screens take a
            // tap.
            QVERIFY(ui.Hold("countdownBottomButton"));
            ui.Step(0.2);
            QCOMPARE(Shown(ui, "countdownTitle"), QStringLiteral("Town Hall"));
            // The town hall was set to one minute, and any time from 0:50 to 0:59 passes, so the
            // test does not hang on the exact second.
            QVERIFY(Shown(ui, "countdownTimer").startsWith("0:5"));
            QCOMPARE(FirstCutOff(ui, {"countdownTitle", "countdownText", "countdownTimer",
                                      "countdownTopButton", "countdownBottomButton"}),
                     QString());
            if (round == 0) ui.Shot("town-hall-" + tag);
            QVERIFY(ui.Hold("countdownBottomButton"));
            ui.Step(0.2);
        }

        // The accusation: the phone goes round, and all but Ann name her.
        QCOMPARE(Shown(ui, "chooseTitle"), QStringLiteral("Trial"));
        QCOMPARE(Shown(ui, "chooseText"), QStringLiteral("Ann."));
        ui.Shot("trial-pass-" + tag);
        // Each voter taps once to take the phone and once to confirm. Ann, the first, confirms
        // without naming anybody; the other four pick her first, which makes four votes of five.
        for (int voter = 0; voter < 5; ++voter) {
            QVERIFY(ui.Click("chooseBottomButton"));
            QCOMPARE(Shown(ui, "chooseTitle"), names[voter] + ", vote to put on trial:");
            if (voter > 0) {
                // The tap goes by position and not by name, so the entry is first checked to be
                // Ann's.
                QCOMPARE(Shown(ui, "chooseVoteDropdownContent[1].Title"), QStringLiteral("Ann"));
                QVERIFY(ui.Click("chooseVoteDropdownContent[1]"));
            }
            // One voter is enough for the layout. Entry 4 is the last of the four others, so if
            // its line is whole, the list fits down to its end.
            if (voter == 1) {
                QCOMPARE(FirstCutOff(ui, {"chooseTitle", "chooseVoteDropdownContent[4].Desc",
                                          "chooseBottomButton"}),
                         QString());
                ui.Shot("trial-accusation-" + tag);
            }
            QVERIFY(ui.Click("chooseBottomButton"));
        }
        // The space after the name makes sure that it is the whole name and not the start of a
        // longer one.
        QVERIFY(Shown(ui, "chooseText").startsWith("Ann "));
        QCOMPARE(FirstCutOff(ui, {"chooseTitle", "chooseText", "chooseBottomButton"}), QString());

        QVERIFY(ui.Click("chooseBottomButton"));
        ui.Step(1);
        QCOMPARE(Shown(ui, "countdownTitle"), QStringLiteral("Defense"));
        QCOMPARE(Shown(ui, "countdownText"), ui.CoreLabel("countdownText"));
        // Any time from 0:20 to 0:29 passes, as a second has already been stepped.
        QVERIFY(Shown(ui, "countdownTimer").startsWith("0:2"));
        QCOMPARE(FirstCutOff(ui, {"countdownTitle", "countdownText", "countdownTimer",
                                  "countdownBottomButton"}),
                 QString());
        ui.Shot("trial-defence-" + tag);
        QVERIFY(ui.Hold("countdownBottomButton"));

        // The sentence: everyone but Ann, one by one, finds her guilty.
        for (int voter = 1; voter < 5; ++voter) {
            QCOMPARE(Shown(ui, "trialText"), names[voter] + '.');
            QVERIFY(ui.Find("trialPlayerPortrait") != nullptr);
            // While the phone is passed there is no top button; after the tap both buttons are
            // there, so this tells the two screens apart.
            QVERIFY(ui.Find("trialTopButton") == nullptr);
            QVERIFY(ui.Click("trialBottomButton"));
            QCOMPARE(Shown(ui, "trialText"), ui.CoreLabel("trialText"));
            // The core's label matching is not enough, as both could name the wrong player; the
            // text must start with this voter's name.
            QVERIFY(Shown(ui, "trialText").startsWith(names[voter]));
            if (voter == 1) {
                QCOMPARE(FirstCutOff(ui, {"trialTitle", "trialText", "trialPlayerPortrait",
                                          "trialTopButton", "trialBottomButton"}),
                         QString());
                ui.Shot("trial-sentence-" + tag);
            }
            // The same button that took the phone a moment ago now gives the verdict, so one tap
            // too many or too few would shift all the votes after it.
            QVERIFY(ui.Click("trialBottomButton"));  // guilty
        }
        ui.Step();
        // The same screen has two texts: first the verdict with Ann's last words, then, right
        // after the tap, what she was.
        QCOMPARE(Shown(ui, "deathText"),
                 QStringLiteral("Ann was found guilty by the people! Any last words?"));
        QCOMPARE(FirstCutOff(
                     ui, {"deathTitle", "deathPlayerPortrait", "deathText", "deathBottomButton"}),
                 QString());
        QVERIFY(ui.Click("deathBottomButton"));
        QCOMPARE(Shown(ui, "deathText"), QStringLiteral("Ann was a Jester."));
        QVERIFY(ui.Click("deathBottomButton"));
        ui.Step(0.5);
        // The game ends here and no third night follows: being found guilty is how the Jester
        // wins.
        QCOMPARE(Shown(ui, "roleTitle"), QStringLiteral("Jester Wins"));
    }
};

// Makes the main function that runs the private slots as tests; the moc file below belongs to the
// Q_OBJECT class defined in this source file.
QTEST_MAIN(ModesTest)
#include "test_modes.moc"

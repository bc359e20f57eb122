// A game played from the keyboard alone, through the real QML: every press a key, and every key
// seen to do what it should, from the first screen to the winner.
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

}  // namespace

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
    // Mafia kill Ben while the Doctor saves Cal; the second the Doctor saves Dee from them;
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
        QVERIFY(ui.FocusRingShows());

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
            // Each field opens filled in: its number is selected, to be typed over.
            ui.Key(Qt::Key_A, 1, Qt::ControlModifier);
            ui.Type(QString::fromLatin1(typed));
            QCOMPARE(ui.host().bridge.get(field)->property("text").toString(),
                     QString::fromLatin1(typed));
            QVERIFY(ui.FocusRingShows());
            if (field != QStringLiteral("timeNumberInput")) ui.Key(Qt::Key_Return);
        }
        ui.Key(Qt::Key_Tab);
        QCOMPARE(ui.FocusedName(), QStringLiteral("doctorToggle"));
        QVERIFY(ui.FocusRingShows());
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

        // Round the table: Show Role; back to the card, held down with Space while the role is
        // read; then on to Next.
        for (int seat = 0; seat < 5; ++seat) {
            QCOMPARE(Says(ui, "roleText"),
                     QStringLiteral("Pass the phone to %1.").arg(names[seat]));
            QCOMPARE(ui.FocusedName(), QStringLiteral("roleBottomButton"));
            QVERIFY(ui.FocusRingShows());
            ui.Key(Qt::Key_Return);
            ui.Key(Qt::Key_Backtab);
            QCOMPARE(ui.FocusedName(), QStringLiteral("roleTextCard"));
            QVERIFY(ui.FocusRingShows());
            QTest::keyPress(ui.window(), Qt::Key_Space);
            const QString role = seat == 0   ? QStringLiteral("You are a Doctor.")
                                 : seat == 4 ? QStringLiteral("You are a Member of the Mafia.")
                                             : QStringLiteral("You are a Civilian.");
            QVERIFY2(Says(ui, "roleText").startsWith(role), qPrintable(Says(ui, "roleText")));
            QTest::keyRelease(ui.window(), Qt::Key_Space);
            ui.Key(Qt::Key_Tab);
            QCOMPARE(ui.FocusedName(), QStringLiteral("roleBottomButton"));
            ui.Key(Qt::Key_Return);
        }

        // The first night: the arrows to a player, Space to choose, Return to confirm; the
        // Doctor chooses with Return and confirms on the button.
        Nightfall(ui);
        QCOMPARE(Says(ui, "chooseTitle"), QStringLiteral("Mafia, choose who to attempt to kill:"));
        QCOMPARE(ui.FocusedName(), QStringLiteral("chooseVoteDropdownContent[0]"));
        QVERIFY(ArrowTo(ui, "Ben"));
        QVERIFY(ui.FocusRingShows());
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
        // The first Return arms it, the second ends the day.
        ui.Key(Qt::Key_Return, 2);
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
        ui.Key(Qt::Key_Return, 2);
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
};

QTEST_MAIN(KeysTest)
#include "test_keys.moc"

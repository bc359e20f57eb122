// What a screen reader hears of each screen a game passes through, through the real QML.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QQmlContext>
#include <QQmlProperty>
#include <QRegularExpression>
#include <QTest>

#include <span>

#include "UiFixture.h"
#include "model/GameData.h"
#include "setup/ModeTable.h"

namespace {

// Qt keeps and owns the interface it hands back, so callers must not delete it. It is null for an
// item a reader cannot reach, and callers must allow for that.
QAccessibleInterface* Reader(QQuickItem* item) {
    return QAccessible::queryAccessibleInterface(item);
}

// A null interface and a blank name both come back as an empty string. A caller that finds text
// here therefore knows that Reader() gave an interface for the item, which Unnamed() relies on
// when it asks for the role.
QString AccessibleName(QQuickItem* item) {
    QAccessibleInterface* iface = Reader(item);
    return iface != nullptr ? iface->text(QAccessible::Name) : QString();
}

// A press-taker that only keeps presses from what lies under a pop-in panel, and says so by
// hiding from the reader.
bool IsScrim(QQuickItem* item) {
    // "Accessible" is an attached type, so its name can only be resolved through the imports of
    // the item's own QML context. Where the property cannot be read the value is invalid and
    // converts to false, so the item still counts as input.
    return QQmlProperty(item, QStringLiteral("Accessible.ignored"), qmlContext(item))
        .read()
        .toBool();
}

// Pointer handlers are plain objects and not items, so they turn up among the QObject children and
// not among the child items. Only direct children are looked at: a handler deeper down belongs to
// the item that holds it.
bool HasTapHandler(const QQuickItem* item) {
    const QObjectList children = item->children();
    return std::any_of(children.begin(), children.end(),
                       [](const QObject* child) { return child->inherits("QQuickTapHandler"); });
}

// What kind of input the item takes, or empty if it takes none.
QString InputKind(QQuickItem* item) {
    // The first match wins, so a button that also holds a tap handler is still called a button.
    // Matching by class name along the inheritance chain also catches the types QML derives from
    // these, without Qt's private headers.
    if (item->inherits("QQuickAbstractButton")) return QStringLiteral("button");
    if (item->inherits("QQuickTextInput")) return QStringLiteral("text field");
    if (item->inherits("QQuickSlider")) return QStringLiteral("slider");
    if (HasTapHandler(item)) return QStringLiteral("tapped item");
    if (item->inherits("QQuickMouseArea") && !IsScrim(item)) return QStringLiteral("mouse area");
    return {};
}

// A reader announces these as something to press, switch, type into or move.
bool IsControlRole(QAccessible::Role role) {
    // A name alone is not enough for Unnamed(): an item that takes input but is announced as, say,
    // static text is reported too, since a listener would not learn that it can be used.
    static const QAccessible::Role kControls[] = {QAccessible::PushButton, QAccessible::CheckBox,
                                                  QAccessible::RadioButton,
                                                  QAccessible::EditableText, QAccessible::Slider};
    return std::find(std::begin(kControls), std::end(kControls), role) != std::end(kControls);
}

// The item as a person fixing it would look for it: its name, or its type and where it sits.
QString Describe(QQuickItem* item) {
    QString where;
    // Climbs until the first ancestor with a name, so an unnamed mouse area two levels below
    // "popUp" is described as "QQuickMouseArea (in popUp)". A "?" stands in when nothing up to the
    // root has a name.
    for (QQuickItem* p = item->parentItem(); p != nullptr && where.isEmpty(); p = p->parentItem()) {
        where = p->objectName();
    }
    const QString name = item->objectName().isEmpty()
                             ? QString::fromLatin1(item->metaObject()->className())
                             : item->objectName();
    return QStringLiteral("%1 (in %2)").arg(name, where.isEmpty() ? QStringLiteral("?") : where);
}

}  // namespace

// The checking helpers return lists of problems, empty when all is well, and the long walks gather
// them and fail once at the end through Report(), so one run shows the faults of every screen.
// QVERIFY is kept for steps without which the walk cannot go on. Each test, and each data row,
// builds its own UiFixture, so no game state passes between them.
class AccessTest : public QObject {
    Q_OBJECT

    // Every input-taking item on show without a name or a control's role, as "screen: kind
    // item"; and the screen itself when it shows nothing to press, which would let a broken
    // walk pass.
    static QStringList Unnamed(const UiFixture& ui, const QString& screen) {
        QStringList unnamed;
        // Counts the items that take input whether or not they are well named, so a screen full of
        // unnamed controls is not also reported as empty.
        int controls = 0;
        for (QQuickItem* item : ui.Drawn()) {
            const QString kind = InputKind(item);
            if (kind.isEmpty()) continue;
            ++controls;
            // Trimming makes a name of blanks count as none. The role is asked for only once a
            // name was found, which is what guarantees a non-null interface in the next branch.
            if (AccessibleName(item).trimmed().isEmpty()) {
                unnamed << QStringLiteral("%1: %2 %3").arg(screen, kind, Describe(item));
            } else if (!IsControlRole(Reader(item)->role())) {
                unnamed << QStringLiteral("%1: %2 %3 has role %4, not a control's")
                               .arg(screen, kind, Describe(item))
                               .arg(int(Reader(item)->role()));
            }
        }
        if (controls == 0) unnamed << screen + QStringLiteral(": nothing to press on show");
        return unnamed;
    }

    // Every face on show is read as "Face of NAME", NAME the player's; `player`, when given, is
    // whose face the screen must show.
    static QStringList Faceless(const UiFixture& ui, const QString& screen,
                                const QString& player = QString()) {
        // The \S demands a visible character after "Face of ", so a face whose player's name came
        // through empty is reported.
        static const QRegularExpression kFace(QStringLiteral("^Face of \\S"));
        QStringList wrong;
        // With no player asked for this starts true, and the check after the loop can then never
        // add a problem.
        bool seen = player.isEmpty();
        for (QQuickItem* item : ui.Drawn()) {
            if (!item->inherits("PortraitView")) continue;
            const QString heard = AccessibleName(item);
            if (!kFace.match(heard).hasMatch()) {
                wrong << QStringLiteral("%1: face %2 is read as \"%3\"")
                             .arg(screen, Describe(item), heard);
            }
            // The whole text is compared, so "Face of Player10" does not pass for Player1.
            seen = seen || heard == QStringLiteral("Face of ") + player;
        }
        if (!seen) wrong << QStringLiteral("%1: no face of %2 on show").arg(screen, player);
        return wrong;
    }

    // A reader starts a screen where the keyboard's focus is: its first control.
    static QStringList MisplacedFocus(const UiFixture& ui, const QString& screen,
                                      const QString& first) {
        // FocusedName() falls back to the item's type, or to "<nothing>", so the message still
        // says where the focus went when it sits on an unnamed item or nowhere.
        const QString focused = ui.FocusedName();
        if (focused == first) return {};
        return {QStringLiteral("%1: the focus is on %2, not %3").arg(screen, focused, first)};
    }

    // The shown choice rows are radio buttons named after the player, checked as the core has
    // them switched on.
    static QStringList WrongChoiceRows(UiFixture& ui, const QString& screen) {
        QStringList wrong;
        int rows = 0;
        for (QQuickItem* item : ui.Drawn()) {
            const QString name = item->objectName();
            // The opening bracket keeps out the list itself, which has the same name without an
            // index. Of the rest, "chooseVoteDropdownContent[2]" is a row and
            // "chooseVoteDropdownContent[2].Title" is a part of one, told apart by the dot.
            if (!name.startsWith(QStringLiteral("chooseVoteDropdownContent["))) continue;
            if (name.contains(u'.')) continue;  // a part of the row, not the row
            ++rows;
            QAccessibleInterface* iface = Reader(item);
            QObject* entry = ui.host().bridge.get(name);
            // Without an interface or a core entry there is nothing to compare, so the row is left
            // after one problem. The checks further down are independent, and one row can add
            // several lines.
            if (iface == nullptr) {
                wrong << QStringLiteral("%1: %2 is hidden from a reader").arg(screen, name);
                continue;
            }
            if (entry == nullptr) {
                wrong << QStringLiteral("%1: %2 has no entry in the core").arg(screen, name);
                continue;
            }
            if (iface->role() != QAccessible::RadioButton) {
                wrong << QStringLiteral("%1: %2 is not a radio button").arg(screen, name);
            }
            if (iface->state().checked != entry->property("on").toBool()) {
                wrong << QStringLiteral("%1: %2 checked is not the core's").arg(screen, name);
            }
            if (!iface->state().focusable) {
                wrong << QStringLiteral("%1: %2 cannot take focus").arg(screen, name);
            }
            const QString player = ui.CoreLabel(name + QStringLiteral(".Title"));
            // Containing the player's name is enough: a row may be read with more words round it.
            if (!iface->text(QAccessible::Name).contains(player)) {
                wrong << QStringLiteral("%1: %2 is read as \"%3\", not after %4")
                             .arg(screen, name, iface->text(QAccessible::Name), player);
            }
        }
        // An empty screen would otherwise give an empty list, which callers take as success.
        if (rows == 0) wrong << screen + QStringLiteral(": no choice rows on show");
        return wrong;
    }

    // A line that hands the phone on is drawn in two parts, but read as the core's one sentence.
    // A classic game of five from the main menu to the Mafia's choice list on the first night.
    static bool WakeTheMafia(UiFixture& ui) {
        // Each step needs the screen the one before it opened, and the short circuit stops at the
        // first that fails. The result is a bool because QVERIFY returns without a value and so
        // cannot be used here; callers wrap the whole call in it.
        if (!ui.OpenClassicSetUp() || !ui.FillClassicSetUp(5, 1, 1) ||
            !ui.Click("StartGameClassicButton") || !ui.Click("PlayerNamesDecided")) {
            return false;
        }
        ui.Step();
        // Two presses for each of the five players: one from the hand-over to the role, one to
        // pass the phone on. A different number of players needs a different count.
        for (int press = 0; press < 10; ++press) {
            if (!ui.Click("roleBottomButton")) return false;
        }
        ui.Step(7.1);  // the narrator wakes the Mafia
        return true;
    }

    // The item's accessible name must equal the core's label to the letter, so parts joined
    // without their space, or a part left out, are reported. A label that is not on show is itself
    // a problem.
    static QStringList MisreadHandOver(UiFixture& ui, const QString& screen, const char* label) {
        QQuickItem* item = ui.Find(label);
        if (item == nullptr) return {QStringLiteral("%1: %2 not on show").arg(screen, label)};
        const QString heard = AccessibleName(item);
        const QString said = ui.CoreLabel(label);
        if (heard == said) return {};
        return {
            QStringLiteral("%1: %2 is read as \"%3\", not \"%4\"").arg(screen, label, heard, said)};
    }

    // Fails with every problem found, each on a line of its own.
    static void Report(const QStringList& problems) {
        // The text goes through "%s" because it may hold typed names, and a percent sign in one
        // would otherwise be taken as a format.
        for (const QString& problem : problems) qWarning("%s", qPrintable(problem));
        // On failure QVERIFY2 returns from this function only, not from the test that called it,
        // so Report() belongs at the very end of a test. value(0) yields an empty string for an
        // empty list instead of reading out of range.
        QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1 found, the first: %2")
                                                    .arg(problems.size())
                                                    .arg(problems.value(0))));
    }

private slots:
    // QtTest runs this once, before the first test function and so before any fixture is built.
    void initTestCase() { UiFixture::SetUpApplication(); }

    // Each screen of a classic game and of the menus round it, pressed through by mouse: every
    // control named, every face named after its player, and the focus, where a reader starts,
    // on the screen's first control.
    void everyControlOfAGameHasAName() {
        UiFixture ui(1);
        QStringList problems;
        // Tweens are run out first, so that a screen is judged at rest and not while a panel is
        // still growing in or shrinking away.
        auto look = [&](const QString& screen, const QString& first) {
            ui.SettleTweens();
            problems << Unnamed(ui, screen) << Faceless(ui, screen)
                     << MisplacedFocus(ui, screen, first);
        };

        look(QStringLiteral("notice"), "GameUpdatesMenuClose");
        QVERIFY(ui.ReachTheMainMenu());
        look(QStringLiteral("main menu"), "playButtonPressed");
        QVERIFY(ui.Click("settingsButton"));
        look(QStringLiteral("settings"), "voicesSlider");
        QVERIFY(ui.Click("settingsMenuBack"));
        ui.SettleTweens();
        QVERIFY(ui.Click("howToPlayButton"));
        look(QStringLiteral("how to play"), "MainTutorialMenuBack");
        QVERIFY(ui.Click("MainTutorialMenuBack"));
        ui.SettleTweens();
        QVERIFY(ui.Click("playButtonPressed"));
        look(QStringLiteral("mode chooser"), "ClassicPlayButton");
        // The table's first entry is passed over, as the classic set-up is looked at below, where
        // the walk goes on into a game. Each set-up must be left by its back button, since the
        // next mode's button is on the chooser.
        for (const mafia::ModeInfo& setUp : mafia::Modes().subspan(1)) {
            QVERIFY2(ui.Click(setUp.playButton), setUp.playButton);
            look(QString::fromLatin1(setUp.word) + QStringLiteral(" set-up"), setUp.fields[0].name);
            QVERIFY(ui.Click(setUp.back));
            ui.SettleTweens();
        }
        QVERIFY(ui.Click("ClassicPlayButton"));
        look(QStringLiteral("classic set-up"), "playerNumberInput");
        // Typing an empty string only clears the field, which makes the start be refused and
        // brings up the pop-up to look at. FillClassicSetUp() then puts a valid count back.
        QVERIFY(ui.TypeInto("playerNumberInput", QString()));
        QVERIFY(ui.Click("StartGameClassicButton"));  // no player count: refused
        look(QStringLiteral("pop-up"), "popUpClose");
        QVERIFY(ui.Click("popUpClose"));
        ui.SettleTweens();
        QVERIFY(ui.FillClassicSetUp(5, 1, 1));
        QVERIFY(ui.Click("jesterToggle"));
        QVERIFY(ui.Click("StartGameClassicButton"));
        look(QStringLiteral("names"), "playerNamesList[0].playerName");
        QVERIFY(ui.Click("PlayerNamesDecided"));
        ui.Step();
        look(QStringLiteral("reveal hand-over"), "roleBottomButton");
        problems << MisreadHandOver(ui, QStringLiteral("reveal hand-over"), "roleText");
        QVERIFY(ui.Click("roleBottomButton"));
        look(QStringLiteral("reveal"), "roleBottomButton");
        QVERIFY(ui.Click("PauseButton"));
        look(QStringLiteral("pause"), "UnPause");
        QVERIFY(ui.Click("UnPause"));
        // Starts at 1 because one press was already made to look at the reveal: 1 + 9 makes the
        // ten that five players need. Pausing in between must not use one up.
        for (int press = 1; press < 10; ++press) QVERIFY(ui.Click("roleBottomButton"));
        // Two nights are played because the vote comes only after the second day. The screens are
        // looked at on the first round alone, as the second shows the same ones again.
        for (int night = 0; night < 2; ++night) {
            QVERIFY(ui.PassAQuietNight([&] {
                if (night != 0) return;
                look(QStringLiteral("night"), "chooseVoteDropdownContent[0]");
                problems << WrongChoiceRows(ui, QStringLiteral("night"));
            }));
            if (night == 0) look(QStringLiteral("morning report"), "deathBottomButton");
            QVERIFY(ui.Click("deathBottomButton"));
            ui.Step();
            if (night == 0) look(QStringLiteral("day timer"), "countdownBottomButton");
            QVERIFY(ui.Hold("countdownBottomButton"));
            ui.Step(0.2);
        }
        look(QStringLiteral("vote hand-over"), "chooseBottomButton");
        problems << MisreadHandOver(ui, QStringLiteral("vote hand-over"), "chooseText");
        QString condemned;
        // Each voter presses the bottom button twice, to take the phone and to cast the vote.
        // Voter 0 picks no row and the other four tap row 1, so that row's player gets four votes
        // of five.
        for (int voter = 0; voter < 5; ++voter) {
            QVERIFY(ui.Click("chooseBottomButton"));
            if (voter > 0) {
                // Read before the tap, while this voter's rows are on show. The last voter's value
                // is the one kept, and the death report and the story are then required to show
                // that player's face.
                condemned = ui.CoreLabel("chooseVoteDropdownContent[1].Title");
                QVERIFY(ui.Click("chooseVoteDropdownContent[1]"));
            }
            // Looked at after the tap, so WrongChoiceRows() meets a checked row as well as
            // unchecked ones.
            if (voter == 1) {
                // A tap chooses without taking the focus from the first row.
                look(QStringLiteral("vote"), "chooseVoteDropdownContent[0]");
                problems << WrongChoiceRows(ui, QStringLiteral("vote"));
            }
            QVERIFY(ui.Click("chooseBottomButton"));
        }
        ui.Step();
        look(QStringLiteral("death report"), "deathBottomButton");
        problems << Faceless(ui, QStringLiteral("death report"), condemned);
        QVERIFY(ui.Click("deathBottomButton"));
        QVERIFY(ui.Click("deathBottomButton"));
        ui.Step(0.5);
        look(QStringLiteral("end"), "roleBottomButton");
        QVERIFY(ui.Find("roleTitle") != nullptr);
        QVERIFY(ui.Click("whatHappenedButton"));
        ui.Step();
        look(QStringLiteral("story"), "storyBackButton");
        problems << Faceless(ui, QStringLiteral("story"), condemned);
        QVERIFY(ui.Click("storyBackButton"));
        // Coming back from the story must put the focus on the first control again, not leave it
        // on the button that opened the story.
        look(QStringLiteral("end after the story"), "roleBottomButton");
        Report(problems);
    }

    // The screens only a modern game shows: the town hall, the accusation, the defence and the
    // sentence, with the accused's face. Five players: Player0 the Jester, whom the town puts
    // on trial at the second day and finds guilty.
    void everyControlOfAModernTrialHasAName() {
        UiFixture ui(1);
        QStringList problems;
        auto look = [&](const QString& screen, const QString& first) {
            ui.SettleTweens();
            problems << Unnamed(ui, screen) << Faceless(ui, screen)
                     << MisplacedFocus(ui, screen, first);
        };
        QVERIFY(ui.OpenSetUp("ModernPlayButton", "StartGameModernButton"));
        QVERIFY(ui.FillIn({{"modernPlayerNumberInput", 5},
                           {"modernMafiaNumberInput", 1},
                           {"modernDayTimeInput", 1},
                           {"modernTownHallInput", 1}}));
        QVERIFY(ui.Click("modernJesterToggle"));
        QVERIFY(ui.Click("StartGameModernButton"));
        QVERIFY(ui.Click("PlayerNamesDecided"));
        ui.Step();
        // The rest of the walk relies on this outcome of the seed. If the roles are ever dealt
        // differently, the test stops here and not at some later screen that fails to appear.
        QCOMPARE(ui.host().app.main().gameData.players[0].role, mafia::Role::Jester);
        for (int press = 0; press < 10; ++press) QVERIFY(ui.Click("roleBottomButton"));
        // Each day has two timers under the same button name: the first hold ends the talk, the
        // second the town hall. After the second day the accusation follows.
        for (int day = 0; day < 2; ++day) {
            QVERIFY(ui.PassAQuietNight());
            QVERIFY(ui.Click("deathBottomButton"));
            ui.Step();
            QVERIFY(ui.Hold("countdownBottomButton"));
            ui.Step(0.2);
            if (day == 0) look(QStringLiteral("town hall"), "countdownBottomButton");
            QVERIFY(ui.Hold("countdownBottomButton"));
            ui.Step(0.2);
        }
        look(QStringLiteral("accusation hand-over"), "chooseBottomButton");
        // Voter 0 accuses nobody and voters 1 to 4 each tap Player0, four votes of five. The press
        // after the loop leaves the result and leads on to the defence.
        for (int voter = 0; voter < 5; ++voter) {
            QVERIFY(ui.Click("chooseBottomButton"));
            if (voter > 0) QVERIFY(ui.Click("chooseVoteDropdownContent[1]"));  // Player0
            if (voter == 1) look(QStringLiteral("accusation"), "chooseVoteDropdownContent[0]");
            QVERIFY(ui.Click("chooseBottomButton"));
        }
        QVERIFY(ui.Click("chooseBottomButton"));
        ui.Step(1);
        look(QStringLiteral("defence"), "countdownBottomButton");
        QVERIFY(ui.Hold("countdownBottomButton"));
        // Starts at 1 because Player0, on trial, has no vote, which leaves four voters. The bottom
        // button serves twice for each: first it takes the phone, then it says guilty, while the
        // top button is the other answer and holds the first focus.
        for (int voter = 1; voter < 5; ++voter) {
            if (voter == 1) {
                look(QStringLiteral("sentence hand-over"), "trialBottomButton");
                problems << Faceless(ui, QStringLiteral("sentence hand-over"), "Player0");
            }
            QVERIFY(ui.Click("trialBottomButton"));
            if (voter == 1) {
                look(QStringLiteral("sentence"), "trialTopButton");
                problems << Faceless(ui, QStringLiteral("sentence"), "Player0");
            }
            QVERIFY(ui.Click("trialBottomButton"));  // guilty
        }
        ui.Step();
        look(QStringLiteral("death report"), "deathBottomButton");
        problems << Faceless(ui, QStringLiteral("death report"), "Player0");
        Report(problems);
    }

    void aFaceIsNamedAfterItsPlayer_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("heard");
        QTest::newRow("untouched: the core's stand-in") << QString() << "Face of Player2";
        QTest::newRow("typed") << "Alice"
                               << "Face of Alice";
    }
    void aFaceIsNamedAfterItsPlayer() {
        QFETCH(QString, typed);
        QFETCH(QString, heard);
        UiFixture ui;
        QVERIFY(ui.OpenClassicSetUp());
        QVERIFY(ui.FillClassicSetUp(5, 1, 1));
        QVERIFY(ui.Click("StartGameClassicButton"));
        // The field and the face carry the same index, so the typed name must reach the portrait
        // of its own row. The names are not confirmed first: the face has to follow while the list
        // is still being edited.
        if (!typed.isEmpty()) QVERIFY(ui.TypeInto("playerNamesList[2].playerName", typed));
        QQuickItem* face = ui.Find("playerNamesList[2].playerPortrait");
        QVERIFY(face != nullptr);
        QCOMPARE(AccessibleName(face), heard);
    }

    void aChoiceRowIsChosenByKeyOrByAReader_data() {
        // No key used here has the value 0, so it can mark the row that goes through the
        // accessibility action.
        QTest::addColumn<int>("key");  // none: the reader's own press
        QTest::newRow("space") << int(Qt::Key_Space);
        QTest::newRow("return") << int(Qt::Key_Return);
        QTest::newRow("enter") << int(Qt::Key_Enter);
        QTest::newRow("reader") << 0;
    }
    void aChoiceRowIsChosenByKeyOrByAReader() {
        QFETCH(int, key);
        UiFixture ui(1);
        QVERIFY(WakeTheMafia(ui));
        const QString name = QStringLiteral("chooseVoteDropdownContent[2]");
        QQuickItem* row = ui.Find(name);
        QVERIFY(row != nullptr);
        QObject* entry = ui.host().bridge.get(name);
        QVERIFY(entry != nullptr);
        // The row must start switched off, or the check at the end would hold without any press.
        QVERIFY(!entry->property("on").toBool());
        if (key != 0) {
            // A key event goes to the item with the focus, so the row is focused directly, and
            // that is confirmed before the key is sent.
            row->forceActiveFocus();
            QVERIFY(row->hasActiveFocus());
            QTest::keyClick(ui.window(), Qt::Key(key));
        } else {
            QAccessibleInterface* iface = Reader(row);
            QVERIFY(iface != nullptr && iface->actionInterface() != nullptr);
            // This is the route assistive software takes: the action is called on the interface
            // itself, with no mouse or key event and no need for focus.
            iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }
        ui.Step();
        // Both ends are checked: the core took the choice, and the reader is told of it.
        QVERIFY(entry->property("on").toBool());
        QVERIFY(Reader(row)->state().checked);
    }

    void theArrowsMoveAlongTheChoiceRowsWithoutChoosing_data() {
        // The number of rows is known only once the list is on show, so the data marks the last
        // row with -1 and the row() helper below resolves it, for both "from" and "to".
        QTest::addColumn<int>("from");  // -1: the last row
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::newRow("down from the first") << 0 << int(Qt::Key_Down) << 1;
        QTest::newRow("up from the second") << 1 << int(Qt::Key_Up) << 0;
        QTest::newRow("up from the first stays") << 0 << int(Qt::Key_Up) << 0;
        QTest::newRow("down from the last stays") << -1 << int(Qt::Key_Down) << -1;
    }
    void theArrowsMoveAlongTheChoiceRowsWithoutChoosing() {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        UiFixture ui(1);
        QVERIFY(WakeTheMafia(ui));
        QQuickItem* list = ui.Find("chooseVoteDropdownContent");
        QVERIFY(list != nullptr);
        const int last = list->property("count").toInt() - 1;
        // At least three rows are needed for rows 0, 1 and the last to be different ones; with
        // two, the cases would overlap.
        QVERIFY(last > 1);
        auto row = [&](int index) {
            return QStringLiteral("chooseVoteDropdownContent[%1]").arg(index < 0 ? last : index);
        };
        // Asks the core and not the drawn rows, going through every index, so a choice that moved
        // to another row shows up as well as one that was added or lost.
        auto chosen = [&] {
            QStringList on;
            for (int i = 0; i <= last; ++i) {
                if (ui.host().bridge.get(row(i))->property("on").toBool()) on << row(i);
            }
            return on;
        };
        // Taken before the row is focused, so a choice made by the focus alone would also be
        // caught.
        const QStringList before = chosen();
        QQuickItem* start = ui.Find(row(from));
        QVERIFY(start != nullptr);
        start->forceActiveFocus();
        QTest::keyClick(ui.window(), Qt::Key(key));
        ui.Step();
        // Asked of the window afresh, since the focus may have gone to any item, even one outside
        // the list.
        QQuickItem* focused = ui.window()->activeFocusItem();
        QVERIFY(focused != nullptr);
        QCOMPARE(focused->objectName(), row(to));
        QCOMPARE(chosen(), before);
    }
};

// Supplies main() and runs the private slots as tests. The class is declared in a .cpp, so moc's
// output has to be included after it for its meta-object to be built.
QTEST_MAIN(AccessTest)
#include "test_access.moc"

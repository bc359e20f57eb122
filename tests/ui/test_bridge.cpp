// The bridge signals each real change of the core exactly once, and nothing else.
#include <QAbstractItemModelTester>
#include <QMetaProperty>
#include <QPersistentModelIndex>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "bridge/EntryListModel.h"
#include "bridge/InputItem.h"
#include "bridge/LabelItem.h"
#include "bridge/ModeItem.h"
#include "bridge/PortraitItem.h"
#include "bridge/SceneBridge.h"
#include "bridge/SliderItem.h"
#include "bridge/ToggleItem.h"
#include "platform/SeededRandom.h"
#include "platform/Widgets.h"
#include "presentation/HandOver.h"
#include "presentation/RoleReveal.h"
#include "presentation/UIManager.h"
#include "presentation/playerPortrait.h"
#include "presentation/playerVoteButton.h"
#include "screens/App.h"
#include "setup/ModeTable.h"
#include "support/InMemoryServices.h"
#include "support/MenuRoad.h"

namespace {

// The core opened on the classic set-up, with its bridge.
struct CoreOnly : mafia::InMemoryServices {
    // The set-up is opened before the first Sync, and both happen before a test can attach a spy.
    // What the spies count is therefore the test's own changes, not the signals of the bridge's
    // first look at the opened screen.
    CoreOnly() {
        mafia::OpenClassicSetUp(app);
        bridge.Sync();
    }
    // The order of these three is the order they are built in: the app takes the random source and
    // the bridge takes the app. Putting one above what it is built from would hand over an object
    // not yet constructed. They are destroyed in reverse, so the bridge goes before the app it
    // looks at.
    mafia::SeededRandom random{1};
    mafia::App app{For(random)};
    SceneBridge bridge{app};
};

// Something done to a scene object's tween between two looks of the bridge.
using TweenChange = std::function<void(std::optional<mafia::ScaleTween>&)>;

}  // namespace

// Lets QtTest hold a std::function in a column of test data, for QFETCH to take out again. The
// macro specialises a Qt template, so it has to stand outside the unnamed namespace, though the
// alias itself lives inside it.
Q_DECLARE_METATYPE(TweenChange)

class BridgeTest : public QObject {
    Q_OBJECT

private slots:
    // Each row lists the texts written to the core one after another, with a look of the bridge
    // after each, and the number of signals the whole row may cause.
    void labelSignalsOncePerChange_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("expected");
        QTest::newRow("one change") << QStringList{"Hello"} << 1;
        QTest::newRow("same text twice") << QStringList{"Hello", "Hello"} << 1;
        // Going back to an earlier text is a change like any other. The count is of steps that
        // differ from the last look, not of distinct texts, so A, B, A gives three.
        QTest::newRow("back and forth") << QStringList{"A", "B", "A"} << 3;
        QTest::newRow("set to what it was") << QStringList{""} << 0;
    }
    void labelSignalsOncePerChange() {
        QFETCH(QStringList, texts);
        QFETCH(int, expected);
        CoreOnly c;
        auto* label = qobject_cast<LabelItem*>(c.bridge.get("popUpText"));
        QVERIFY(label != nullptr);
        // The spy is attached after CoreOnly has synced, so it starts from zero with the item
        // already in step.
        QSignalSpy spy(label, &LabelItem::textChanged);
        for (const QString& text : texts) {
            // The write goes straight to the core's label, past the bridge, so the item learns of
            // it only at the next Sync.
            static_cast<mafia::Label*>(c.app.scene().Find("popUpText"))->text = text.toStdString();
            // The look belongs inside the loop. With a single Sync after it, A, B, A would be seen
            // as one change to A and the row could not reach its three.
            c.bridge.Sync();
            c.bridge.Sync();  // a second look at an unchanged core signals nothing
        }
        QCOMPARE(spy.count(), expected);
    }

    // A face is read out under its player's name.
    void aFacesPlayerSignalsOncePerChange_data() {
        QTest::addColumn<QStringList>("players");
        QTest::addColumn<int>("expected");
        QTest::newRow("one player") << QStringList{"Ann"} << 1;
        QTest::newRow("the same player again") << QStringList{"Ann", "Ann"} << 1;
        // Both names are written to the same portrait, so this counts a change from one player to
        // another and not just the first name to arrive.
        QTest::newRow("the next dead") << QStringList{"Ann", "Ben"} << 2;
        QTest::newRow("nobody yet") << QStringList{""} << 0;
    }
    void aFacesPlayerSignalsOncePerChange() {
        QFETCH(QStringList, players);
        QFETCH(int, expected);
        CoreOnly c;
        auto* face = qobject_cast<PortraitItem*>(c.bridge.get("deathPlayerPortrait"));
        QVERIFY(face != nullptr);
        QSignalSpy spy(face, &PortraitItem::playerNameChanged);
        for (const QString& player : players) {
            static_cast<mafia::playerPortrait*>(c.app.scene().Find("deathPlayerPortrait"))
                ->playerName = player.toStdString();
            c.bridge.Sync();
            c.bridge.Sync();  // a second look at an unchanged core signals nothing
            // The value is checked on each pass and not only the count at the end: a signal sent
            // with the old name still in place would otherwise go unnoticed.
            QCOMPARE(face->playerName(), player);
        }
        QCOMPARE(spy.count(), expected);
    }

    // The road in the other direction: the view writes to the item, and the core gets the value.
    // There is no Sync here, because setText alone has to reach the core and bring the item and
    // its signal back.
    void writingAPropertySendsInputAndSignalsBack() {
        CoreOnly c;
        auto* field = qobject_cast<InputItem*>(c.bridge.get("playerNumberInput"));
        QSignalSpy spy(field, &InputItem::textChanged);
        // Not the seven the set-up opens with: a change to signal.
        field->setText(QStringLiteral("9"));
        // The core is read through the classic set-up's first field, which is the same object the
        // bridge shows as playerNumberInput. This shows that the text arrived in the core and was
        // not merely kept by the item.
        QCOMPARE(
            c.app.main().buttonManager.SetUpOf(mafia::content::GameMode::Classic).fields[0]->text,
            std::string("9"));
        QCOMPARE(field->text(), QStringLiteral("9"));
        // One write gives one signal, even though the text passes from the view to the core and
        // back.
        QCOMPARE(spy.count(), 1);
    }

    void aFieldsLengthComesFromTheCore() {
        CoreOnly c;
        auto* field = qobject_cast<InputItem*>(c.bridge.get("playerNumberInput"));
        // The limit is read from the item, which is where a view would take it from.
        QCOMPARE(field->maxLength(), 11);
        // Twelve characters against a limit of eleven: the final 2 is cut off and the first eleven
        // stay. The write is shortened, not turned down as a whole.
        field->setText(QStringLiteral("123456789012"));
        QCOMPARE(field->text(), QStringLiteral("12345678901"));
    }

    // A refused click shows in three ways: Click returns false, the refused signal comes once, and
    // the game manager has not begun to finish. The last check makes sure the button's action did
    // not run all the same.
    void inputToAHiddenObjectIsRefused() {
        CoreOnly c;
        QSignalSpy refused(&c.bridge, &SceneBridge::refused);
        QVERIFY(!c.bridge.Click(QStringLiteral("PlayerNamesDecided")));
        QCOMPARE(refused.count(), 1);
        QCOMPARE(c.app.main().gameManager.Finishing(), false);
    }

    void shownFollowsEveryParent() {
        CoreOnly c;
        auto* item = qobject_cast<SceneItem*>(c.bridge.get("roleTitle"));
        QVERIFY(item != nullptr);
        QSignalSpy spy(item, &SceneItem::shownChanged);
        // Being active itself is not enough for an object to show. At this point roleObject is on,
        // but a parent further up still hides the title.
        c.app.scene().Find("roleObject")->SetActive(true);  // GameMenu is still hidden
        c.bridge.Sync();
        QCOMPARE(item->shown(), false);
        c.app.main().buttonManager.GameMenu->SetActive(true);
        c.bridge.Sync();
        QCOMPARE(item->shown(), true);
        // Two looks, one signal: the first left shown at false and had nothing to say, and only
        // the second turned it to true.
        QCOMPARE(spy.count(), 1);
    }

    // The item gives the sentence whole and also in three parts, so that a view can set the name
    // apart. The parts hold only as long as the label still shows that hand-over.
    void aHandOverCarriesTheNameUntilTheLabelSaysSomethingElse() {
        CoreOnly c;
        mafia::Label& core = *static_cast<mafia::Label*>(c.app.scene().Find("popUpText"));
        auto* label = qobject_cast<LabelItem*>(c.bridge.get("popUpText"));
        QSignalSpy spy(label, &LabelItem::passToChanged);
        // The name ends in a full stop on purpose. The sentence then ends in two, and cutting the
        // text at the first or last stop would give the wrong name; the parts have to come from
        // the hand-over itself.
        mafia::ShowHandOver(core, "J.R.");
        c.bridge.Sync();
        QCOMPARE(label->text(), QStringLiteral("Pass the phone to J.R.."));
        QCOMPARE(label->passLead(), QStringLiteral("Pass the phone to "));
        QCOMPARE(label->passTo(), QStringLiteral("J.R."));
        QCOMPARE(label->passEnd(), QStringLiteral("."));
        // An ordinary text put on the same label ends the hand-over. The parts have to be emptied
        // with it, or a view would go on showing a name the label no longer mentions.
        mafia::Put(core, mafia::PlainText("You are a Doctor."));
        c.bridge.Sync();
        QCOMPARE(label->passTo(), QString());
        QCOMPARE(label->passLead(), QString());
        // One signal for the name's arrival and one for its going. The Sync after each change is
        // what separates them.
        QCOMPARE(spy.count(), 2);
    }

    // The role's words and side, and the rest of the sentence without the breaks before it, as
    // long as the label reveals it; a new reveal signals once however many parts change.
    void aRevealCarriesTheRoleUntilTheLabelSaysSomethingElse() {
        CoreOnly c;
        mafia::Label& core = *static_cast<mafia::Label*>(c.app.scene().Find("popUpText"));
        auto* label = qobject_cast<LabelItem*>(c.bridge.get("popUpText"));
        QSignalSpy spy(label, &LabelItem::revealChanged);
        mafia::ShowRevealedRole(core, "You are a ", "Lover.", mafia::Side::Independent,
                                "\n\nFaction: Independent.\n\nGoal: win.");
        c.bridge.Sync();
        // The second look finds the same reveal and must stay silent, which the count of one
        // further down confirms.
        c.bridge.Sync();
        QCOMPARE(label->revealLead(), QStringLiteral("You are a "));
        QCOMPARE(label->revealRole(), QStringLiteral("Lover."));
        // The core's text starts with two line breaks, and only those are dropped. The two between
        // the faction and the goal belong to the text and stay.
        QCOMPARE(label->revealRest(), QStringLiteral("Faction: Independent.\n\nGoal: win."));
        QCOMPARE(label->revealSide(), QStringLiteral("independent"));
        QCOMPARE(spy.count(), 1);
        // A second reveal straight after the first, with no other text in between. Role, side and
        // rest all change while the lead stays the same, and the count still rises by just one,
        // from 1 to 2.
        mafia::ShowRevealedRole(core, "You are a ", "Framer.", mafia::Side::Mafia, "");
        c.bridge.Sync();
        QCOMPARE(label->revealRole(), QStringLiteral("Framer."));
        QCOMPARE(label->revealSide(), QStringLiteral("mafia"));
        // The new reveal has no rest, so the Lover's must not linger from before.
        QCOMPARE(label->revealRest(), QString());
        QCOMPARE(spy.count(), 2);
        // A hand-over ends a reveal just as it ends with a plain text: the label can show one or
        // the other. Clearing all the parts is again a single signal, the third.
        mafia::ShowHandOver(core, "Bob");
        c.bridge.Sync();
        QCOMPARE(label->revealRole(), QString());
        QCOMPARE(label->revealSide(), QString());
        QCOMPARE(label->revealLead(), QString());
        QCOMPARE(spy.count(), 3);
    }

    void aRoleToggleCarriesWhatTheRoleDoes() {
        CoreOnly c;
        auto* toggle = qobject_cast<ToggleItem*>(c.bridge.get("lookoutToggle"));
        QVERIFY(toggle != nullptr);
        // The text is there after the set-up's first look, before the test has changed anything,
        // so it comes from the core's own toggle.
        QCOMPARE(toggle->description(),
                 QStringLiteral("Watches a player at night and learns who visited him."));
        QSignalSpy spy(toggle, &ToggleItem::descriptionChanged);
        // The core's toggle is changed directly to show that the description is followed and not
        // read just once when the item is made.
        auto* core = dynamic_cast<mafia::Toggle*>(c.app.scene().Find("lookoutToggle"));
        core->description = "Keeps watch.";
        c.bridge.Sync();
        c.bridge.Sync();
        QCOMPARE(toggle->description(), QStringLiteral("Keeps watch."));
        QCOMPARE(spy.count(), 1);
        // A toggle that stands for a setting and not for a role has the same property, left empty.
        QCOMPARE(
            qobject_cast<ToggleItem*>(c.bridge.get("classicShowOnlyFactionInput"))->description(),
            QString());
    }

    // A role's Public switch works only while the role is on; the view greys it out.
    void interactableSignalsOncePerRealChange_data() {
        QTest::addColumn<QList<bool>>("roleStates");
        QTest::addColumn<int>("expected");
        // Public starts out locked because its role is off. From there, on gives false to true,
        // one signal; on and off gives two; on twice gives one, since the second write changes
        // nothing.
        QTest::newRow("role switched on") << QList<bool>{true} << 1;
        QTest::newRow("on, then on again") << QList<bool>{true, true} << 1;
        QTest::newRow("on and off") << QList<bool>{true, false} << 2;
        QTest::newRow("left off") << QList<bool>{false} << 0;
    }
    void interactableSignalsOncePerRealChange() {
        QFETCH(QList<bool>, roleStates);
        QFETCH(int, expected);
        CoreOnly c;
        // The way to the modern set-up goes through its buttons, as a player would take it. A
        // click on a hidden object is refused, so each has to return true before the toggles
        // behind it can be used.
        QVERIFY(c.bridge.Click(QStringLiteral("ClassicGameSetupMenuBack")));
        QVERIFY(c.bridge.Click(QStringLiteral("ModernPlayButton")));
        auto* role = qobject_cast<ToggleItem*>(c.bridge.get("modernDoctorToggle"));
        auto* pub = qobject_cast<ToggleItem*>(c.bridge.get("modernDoctorPublicToggle"));
        QVERIFY(role != nullptr && pub != nullptr);
        // The item names the role toggle its Public switch belongs to, which lets a view pair
        // them. The role toggle itself is part of nothing.
        QCOMPARE(pub->partOf(), role->name());
        QCOMPARE(role->partOf(), QString());
        QVERIFY(role->interactable());
        QVERIFY(!pub->interactable());
        QSignalSpy spy(pub, &ToggleItem::interactableChanged);
        QSignalSpy partOf(pub, &ToggleItem::partOfChanged);
        for (bool on : roleStates) {
            // Only the role is switched. That Public becomes interactable or not has to follow
            // from the core's rule, through the role's item.
            role->setOn(on);
            c.bridge.Sync();  // a second look at an unchanged core signals nothing
            QCOMPARE(pub->interactable(), on);
        }
        QCOMPARE(spy.count(), expected);
        // Locking and unlocking must not disturb the pairing: the switch stays part of the same
        // role throughout.
        QCOMPARE(partOf.count(), 0);
    }

    // Here a signal comes without a change of value. The view's switch may already have moved
    // under the finger while the core kept its toggle off, and only a signal makes the view read
    // the value again.
    void aLockedToggleRefusesAndSaysItIsStillOff() {
        CoreOnly c;
        QVERIFY(c.bridge.Click(QStringLiteral("ClassicGameSetupMenuBack")));
        QVERIFY(c.bridge.Click(QStringLiteral("ModernPlayButton")));
        auto* pub = qobject_cast<ToggleItem*>(c.bridge.get("modernSheriffPublicToggle"));
        QSignalSpy refused(&c.bridge, &SceneBridge::refused);
        QSignalSpy on(pub, &ToggleItem::onChanged);
        // The sheriff's role has not been switched on, so its Public switch is locked and the
        // write has to be turned down.
        pub->setOn(true);
        QCOMPARE(refused.count(), 1);
        QCOMPARE(pub->on(), false);
        QCOMPARE(on.count(), 1);  // the view reads `on` again and puts its switch back
        // The core is asked directly as well: an item reporting off would prove little if the
        // core's toggle had been switched on.
        QVERIFY(
            !dynamic_cast<mafia::Toggle&>(*c.app.scene().Find("modernSheriffPublicToggle")).isOn);
    }

    // Views hold on to the items they were given. If a reload of the screen made new ones, those
    // views would be left with items that no longer follow the core.
    void itemsOutliveANewMainScreen() {
        CoreOnly c;
        QObject* before = c.bridge.get("playerNumberInput");
        // A mark on the old field. Were the item still showing the old object after the reload,
        // this 9 would be what it reads.
        c.app.main().buttonManager.SetUpOf(mafia::content::GameMode::Classic).fields[0]->text = "9";
        c.bridge.Sync();
        c.app.ReloadCurrentScreen();
        c.app.Tick();
        c.bridge.Sync();
        // The same address, and not just an equal item, is what counts for a view that kept the
        // pointer.
        QCOMPARE(c.bridge.get("playerNumberInput"), before);
        QCOMPARE(before->property("text").toString(), QString());
    }

    // Entries as letters, one item to a letter. Only the rows between the part the two lists
    // begin with and the part they end with go and come: the others keep their rows, and the
    // views their delegates.
    void aListMovesOnlyTheRowsThatChange_data() {
        // The changes are written as the model should signal them, in order, with the first and
        // last row both included: "inserted 0-2" is three rows. The last column counts the rows of
        // the old list that live through the change.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<int>("kept");
        QTest::newRow("the same entries") << "abc"
                                          << "abc" << QStringList{} << 3;
        QTest::newRow("one more at the end") << "ab"
                                             << "abc" << QStringList{"inserted 2-2"} << 2;
        QTest::newRow("one more at the start") << "bc"
                                               << "abc" << QStringList{"inserted 0-0"} << 2;
        QTest::newRow("filled") << ""
                                << "abc" << QStringList{"inserted 0-2"} << 0;
        QTest::newRow("emptied") << "abc"
                                 << "" << QStringList{"removed 0-2"} << 0;
        QTest::newRow("two gone from the middle") << "abcd"
                                                  << "ad" << QStringList{"removed 1-2"} << 2;
        // The lists share the a in front and the c at the back. Only row 1 lies between: b is
        // removed there, then x is inserted there, and two rows stay. The removal comes first.
        QTest::newRow("another in the middle")
            << "abc"
            << "axc" << QStringList{"removed 1-1", "inserted 1-1"} << 2;
        QTest::newRow("another at the end")
            << "abc"
            << "abx" << QStringList{"removed 2-2", "inserted 2-2"} << 2;
        QTest::newRow("all others, and more")
            << "ab"
            << "xyz" << QStringList{"removed 0-1", "inserted 0-2"} << 0;
        // The shared beginning is "ab", which uses up the whole old list. The b at the end may not
        // be counted a second time as a shared end, so the new b goes in at row 2.
        QTest::newRow("an entry twice") << "ab"
                                        << "abb" << QStringList{"inserted 2-2"} << 2;
        // The b is in the middle both times, but neither the first nor the last letters match, so
        // there is no shared part at either end. All three rows go and come back, and none is
        // kept.
        QTest::newRow("turned round") << "abc"
                                      << "cba" << QStringList{"removed 0-2", "inserted 0-2"} << 0;
    }
    void aListMovesOnlyTheRowsThatChange() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QStringList, changes);
        QFETCH(int, kept);
        CoreOnly c;
        // Holds one item for each letter, so a letter found in both lists stands for the very same
        // item. The map is declared before the model and so outlives it, which matters because the
        // lists handed to the model are plain pointers that own nothing.
        std::map<QChar, std::unique_ptr<SceneItem>> items;
        auto entries = [&](const QString& letters) {
            QList<SceneItem*> list;
            for (QChar letter : letters) {
                std::unique_ptr<SceneItem>& item = items[letter];
                // Made on first use and reused afterwards. A fresh item per call would leave the
                // two lists without a single item in common.
                if (!item) item = std::make_unique<SceneItem>(QString(letter), c.bridge);
                list.append(item.get());
            }
            return list;
        };
        EntryListModel model(QStringLiteral("list"));
        // The first filling happens before anything listens, so that its insertions are not noted
        // among the changes under test.
        model.Sync(true, entries(before));
        // Qt's own checker listens to the model from here on and fails the test if the signals and
        // the rows do not agree, for instance when a row count does not match an announced
        // insertion.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Reads the names row by row through data(), as a view would, and joins them. With one
        // letter to an entry, the result compares directly with the test's strings.
        auto names = [&] {
            QString shown;
            for (int row = 0; row < model.rowCount(); ++row) {
                shown += model.data(model.index(row), EntryListModel::EntryNameRole).toString();
            }
            return shown;
        };
        QCOMPARE(names(), before);
        // Qt moves a persistent index along with its row and makes it invalid when the row is
        // removed. Taken now, these later tell which rows survived and where they went.
        QList<QPersistentModelIndex> rows;
        for (int row = 0; row < model.rowCount(); ++row) rows.append(model.index(row));
        QStringList seen;
        // Makes a slot for either signal that writes down the rows in the form of the test data.
        // The word is captured by value, since the parameter is gone by the time the slot runs,
        // while the list is captured by reference.
        auto note = [&](const char* what) {
            return [&seen, what](const QModelIndex&, int first, int last) {
                seen << QStringLiteral("%1 %2-%3").arg(QLatin1String(what)).arg(first).arg(last);
            };
        };
        connect(&model, &QAbstractItemModel::rowsInserted, &model, note("inserted"));
        connect(&model, &QAbstractItemModel::rowsRemoved, &model, note("removed"));
        // No row of the data expects a reset, a changed or a layout note. Should the model send
        // one, it lands in the list and the comparison fails; a reset would make views drop all
        // their delegates.
        connect(&model, &QAbstractItemModel::modelReset, &model, [&] { seen << "reset"; });
        connect(&model, &QAbstractItemModel::dataChanged, &model, [&] { seen << "changed"; });
        connect(&model, &QAbstractItemModel::layoutChanged, &model, [&] { seen << "layout"; });
        QSignalSpy count(&model, &EntryListModel::countChanged);
        model.Sync(true, entries(after));
        // Compares kind, rows and order at once, so an insertion announced ahead of its removal
        // would fail too.
        QCOMPARE(seen, changes);
        QCOMPARE(names(), after);
        QCOMPARE(model.count(), after.size());
        // The count signals only if the number of entries differs. From "abc" to "axc" rows go and
        // come, yet three stay three and there is no signal; from "ab" to "xyz" there is one, not
        // one for each step.
        QCOMPARE(count.count(), before.size() == after.size() ? 0 : 1);
        int stayed = 0;
        for (int i = 0; i < rows.size(); ++i) {
            // An invalid index belonged to a removed row. It is passed over here, and the total
            // below makes sure that the right number was.
            if (!rows[i].isValid()) continue;
            ++stayed;
            // A surviving row may have moved but must still show its old entry. From "bc" to "abc"
            // the index of b goes from row 0 to row 1 and still reads b, the letter at its old
            // place.
            QCOMPARE(rows[i].data(EntryListModel::EntryNameRole).toString(), QString(before[i]));
        }
        QCOMPARE(stayed, kept);
    }

    // The choice list closed and made again for other players, under the same entry names:
    // the bridge shows the new players from the new objects, whether the old ones were freed
    // first (their places may be taken by the new) or the bridge looked at the empty list in
    // between; an entry that did not come back shows nothing.
    void entriesMadeAgainUnderTheirNamesShowTheNewPlayers_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<bool>("freedFirst");
        // The two flags set when the old objects are freed and whether the bridge sees the list
        // empty. Each path could leave the bridge holding an old object under a name that a new
        // one now bears.
        QTest::addColumn<bool>("lookedBetween");
        const QStringList three{"Ann", "Ben", "Cy"};
        const QStringList others{"Dee", "Eve", "Fay"};
        QTest::newRow("in one frame") << three << others << false << false;
        QTest::newRow("the old freed first") << three << others << true << false;
        QTest::newRow("a look at the empty list") << three << others << true << true;
        // Three entries become two, so the third name keeps its items but has no object left to
        // show.
        QTest::newRow("fewer come back") << three << QStringList{"Ben", "Cy"} << true << false;
        // The empty list is looked at while the old entry is destroyed but not yet flushed, and
        // the list then grows past its old size.
        QTest::newRow("more come back") << QStringList{"Ann"} << three << false << true;
    }
    void entriesMadeAgainUnderTheirNamesShowTheNewPlayers() {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(bool, freedFirst);
        QFETCH(bool, lookedBetween);
        CoreOnly c;
        mafia::ListContainer& list =
            *static_cast<mafia::ListContainer*>(c.app.scene().Find("chooseVoteDropdownContent"));
        // Fills the list as the game does: the entry is made in the container, given its player
        // and job, and then updateInfo carries both to the labels that the bridge reads.
        auto make = [&](const QStringList& players) {
            for (const QString& player : players) {
                mafia::playerVoteButton& entry = mafia::playerVoteButton::MakeIn(list);
                entry.pName = player.toStdString();
                entry.job = "Job of " + entry.pName;
                entry.updateInfo();
            }
        };
        make(before);
        c.bridge.Sync();
        EntryListModel* model = c.bridge.chooseVoteDropdownContent();
        QVERIFY(model != nullptr);
        QCOMPARE(model->rowCount(), before.size());
        // The spy starts once the model is filled, so it covers the emptying and the refilling.
        QSignalSpy reset(model, &QAbstractItemModel::modelReset);
        while (!list.children.empty()) list.children.back()->Destroy();
        // Destroying takes an entry out of the list's children, which is what ends the loop above.
        // Flushing here, before the new ones are made, is the case in which a new object can land
        // at an old one's address.
        if (freedFirst) c.app.scene().Flush();
        if (lookedBetween) {
            c.bridge.Sync();
            // The model has to be empty here even if the destroyed entries were flushed beforehand
            // or not.
            QCOMPARE(model->rowCount(), 0);
        }
        make(after);
        c.bridge.Sync();
        // Old and new entries go by the same names, but the change still has to reach views as
        // rows, not as a reset.
        QCOMPARE(reset.count(), 0);
        QCOMPARE(model->rowCount(), after.size());
        // Runs to the longer of the two lists, so that names without an entry any more are checked
        // as well. With three before and two after, index 2 is such a name.
        for (int i = 0; i < std::max(before.size(), after.size()); ++i) {
            const QString name = QStringLiteral("chooseVoteDropdownContent[%1]").arg(i);
            auto* title = qobject_cast<LabelItem*>(c.bridge.get(name + ".Title"));
            auto* job = qobject_cast<LabelItem*>(c.bridge.get(name + ".Desc"));
            QVERIFY(title != nullptr && job != nullptr);
            if (i >= after.size()) {
                // The item itself can still be had by name, but it must have let go of its old
                // object and text.
                QCOMPARE(title->object(), nullptr);
                QCOMPARE(title->text(), QString());
                continue;
            }
            const auto& entry = dynamic_cast<mafia::playerVoteButton&>(*list.children[i]);
            QCOMPARE(model->data(model->index(i), EntryListModel::EntryNameRole).toString(), name);
            // The item has to point at the new entry's label. The address alone would not prove
            // it, since a new label may sit where an old one was, so the texts are compared too.
            QCOMPARE(title->object(), entry.Title);
            QCOMPARE(title->text(), after[i]);
            QCOMPARE(job->text(), "Job of " + after[i]);
        }
    }

    void tweenSignalsOncePerRealChange_data() {
        // Each change is a function applied to the core's tween between two looks, followed by the
        // signals expected for the tween's values and, apart from them, for the start of the
        // shrink.
        QTest::addColumn<TweenChange>("change");
        QTest::addColumn<int>("tweenSignals");
        QTest::addColumn<int>("shrinkingSignals");
        using T = std::optional<mafia::ScaleTween>;
        // The tween is replaced by an equal copy. Signalling on every write, without comparing the
        // values, would fail this row.
        QTest::newRow("written again as it was") << TweenChange([](T& t) { t = T(*t); }) << 0 << 0;
        QTest::newRow("a longer delay") << TweenChange([](T& t) { t->delay += 0.25f; }) << 1 << 0;
        QTest::newRow("another grow curve")
            << TweenChange([](T& t) { t->grow = mafia::Easing::OutBounce; }) << 1 << 0;
        QTest::newRow("from full height") << TweenChange([](T& t) { t->fromY = 1.0f; }) << 1 << 0;
        // The shrink has a signal of its own. It must not also count as a changed tween, or a view
        // would take a starting shrink for new values to grow by.
        QTest::newRow("the shrink starts")
            << TweenChange([](T& t) { t->shrinking = true; }) << 0 << 1;
        // Losing the tween is a change of the tween alone: it was not shrinking before, so there
        // is nothing to signal about that.
        QTest::newRow("no tween any more") << TweenChange([](T& t) { t.reset(); }) << 1 << 0;
    }
    void tweenSignalsOncePerRealChange() {
        QFETCH(TweenChange, change);
        QFETCH(int, tweenSignals);
        QFETCH(int, shrinkingSignals);
        CoreOnly c;
        mafia::SceneObject& core = *c.app.scene().Find("popUpMenu");
        auto* item = qobject_cast<SceneItem*>(c.bridge.get("popUpMenu"));
        QVERIFY(item != nullptr);
        QSignalSpy tween(item, &SceneItem::tweenChanged);
        QSignalSpy shrinking(item, &SceneItem::shrinkingChanged);
        // The changes read and write through the optional, so the object chosen here has to start
        // with a tween; the pop-up menu does.
        change(core.tween);
        c.bridge.Sync();
        c.bridge.Sync();  // a second look at an unchanged core signals nothing
        QCOMPARE(tween.count(), tweenSignals);
        QCOMPARE(shrinking.count(), shrinkingSignals);
        QCOMPARE(item->tweened(), core.tween.has_value());
        // With the tween gone there is nothing in the core to compare the values with, and reading
        // them through the empty optional would be undefined. The check that the item is no longer
        // tweened has been made by then.
        if (!core.tween) return;
        // The core keeps floats and the item gives doubles, so the core's value is widened first;
        // that conversion is exact.
        QCOMPARE(item->tweenDelay(), static_cast<double>(core.tween->delay));
        QCOMPARE(item->tweenFromY(), static_cast<double>(core.tween->fromY));
        QCOMPARE(item->growEasing(), QString::fromStdString(mafia::EasingName(core.tween->grow)));
        QCOMPARE(item->shrinking(), core.tween->shrinking);
    }

    void everyTweenValueReachesTheView() {
        CoreOnly c;
        const mafia::SceneObject& core = *c.app.scene().Find("privacyPolicyButton");
        // The expected values are taken from the core's tween and not written out here, so the
        // test holds when the layout is tuned, as long as this button is animated at all.
        QVERIFY(core.tween.has_value());
        auto* item = qobject_cast<SceneItem*>(c.bridge.get("privacyPolicyButton"));
        QVERIFY(item != nullptr);
        QVERIFY(item->tweened());
        QCOMPARE(item->tweenFromX(), static_cast<double>(core.tween->fromX));
        QCOMPARE(item->tweenFromY(), static_cast<double>(core.tween->fromY));
        QCOMPARE(item->tweenDelay(), static_cast<double>(core.tween->delay));
        QCOMPARE(item->tweenTime(), static_cast<double>(core.tween->time));
        QCOMPARE(item->growEasing(), QString::fromStdString(mafia::EasingName(core.tween->grow)));
        QCOMPARE(item->shrinkEasing(),
                 QString::fromStdString(mafia::EasingName(core.tween->shrink)));
        // A button the layout does not animate has no tween to play.
        QVERIFY(!qobject_cast<SceneItem*>(c.bridge.get("StartGameClassicButton"))->tweened());
    }

    // A view that starts its grow when the object shows must read the new tween, not the old.
    void theTweenIsInStepBeforeTheObjectShows() {
        CoreOnly c;
        mafia::SceneObject& core = *c.app.scene().Find("popUpMenu");
        auto* item = qobject_cast<SceneItem*>(c.bridge.get("popUpMenu"));
        // No delay is negative one here, so the final comparison also fails if the show signal
        // never came.
        double delaySeenOnShow = -1;
        // Runs inside Sync, at the moment the item says it is shown. It notes what a view would
        // read right then, which a check after Sync could not tell.
        connect(item, &SceneItem::shownChanged, item,
                [&] { delaySeenOnShow = item->tweenDelay(); });
        // Both changes fall between the same two looks, so one Sync has to carry them together.
        // The tween's values must be taken over before the show is signalled, or the old delay
        // would be noted in place of 0.75.
        core.tween->delay = 0.75f;
        core.SetActive(true);
        c.bridge.Sync();
        QCOMPARE(delaySeenOnShow, 0.75);
    }

    void aSliderCarriesItsCaption() {
        CoreOnly c;
        mafia::Slider& core = *c.app.main().buttonManager.voicesSlider;
        auto* slider = qobject_cast<SliderItem*>(c.bridge.get("voicesSlider"));
        QVERIFY(slider != nullptr);
        QCOMPARE(slider->caption(), QString::fromStdString(core.caption));
        // Without this, an empty caption on both sides would pass the comparison above and prove
        // nothing.
        QVERIFY(!slider->caption().isEmpty());
        QSignalSpy spy(slider, &SliderItem::captionChanged);
        core.caption = "Narrator";
        c.bridge.Sync();
        c.bridge.Sync();
        QCOMPARE(slider->caption(), QStringLiteral("Narrator"));
        QCOMPARE(spy.count(), 1);
    }

    void theBridgeSaysWhenTheMainScreenIsOn() {
        // Built by hand, since CoreOnly opens the main screen's set-up and this test has to begin
        // on the volume warning, ahead of the main screen.
        mafia::InMemoryServices services;
        mafia::SeededRandom random{1};
        mafia::App app{services.For(random), mafia::App::kVolumeWarningScreen};
        SceneBridge bridge{app};
        QSignalSpy loaded(&bridge, &SceneBridge::mainScreenLoadedChanged);
        QCOMPARE(bridge.mainScreenLoaded(), false);
        QVERIFY(bridge.Click(QStringLiteral("volumeWarningButton")));
        // The click does not change the screen at once. After 0.25 the warning is still on; a
        // further 0.3, which makes 0.55 in all, is enough to bring up the main screen.
        app.Advance(0.25);
        bridge.Sync();
        QCOMPARE(bridge.mainScreenLoaded(), false);
        app.Advance(0.3);
        bridge.Sync();
        QVERIFY(app.onMainScreen());
        QCOMPARE(bridge.mainScreenLoaded(), true);
        // Another look with the main screen already on: the count below stays at one.
        bridge.Sync();
        QCOMPARE(loaded.count(), 1);
        // The warning's items stay, showing nothing.
        QCOMPARE(bridge.get(QStringLiteral("volumeWarning"))->property("shown").toBool(), false);
    }

    // Each name a screen reads is one the core has, with the kind of object its item shows: a
    // row of the table wrong in either would show nothing where the screen expects the object.
    void everyNameTheScreensReadIsTheCoresOwnKind() {
        std::map<QString, mafia::ObjectKind> core;
        // The bridge's names cover both screens, and no single app has them all at once, so each
        // screen is opened in an app of its own and its objects are gathered into one map.
        for (int screen : {mafia::App::kVolumeWarningScreen, mafia::App::kMainScreen}) {
            mafia::InMemoryServices services;
            mafia::SeededRandom random{1};
            mafia::App app{services.For(random), screen};
            app.scene().Walk([&](mafia::SceneObject& object) {
                // Should a name occur twice, the map keeps the kind it met first.
                core.emplace(QString::fromStdString(object.name), object.kind);
                return true;
            });
        }
        CoreOnly c;
        const QMetaObject& type = SceneBridge::staticMetaObject;
        int named = 0;
        // Starting at the offset skips the properties inherited from QObject, which name no object
        // of the core.
        for (int i = type.propertyOffset(); i < type.propertyCount(); ++i) {
            const QMetaProperty property = type.property(i);
            auto* object = property.read(&c.bridge).value<QObject*>();
            // A property that is no object, such as mainScreenLoaded, reads as null here. The
            // backgrounds are an object of the bridge's own, without a counterpart in the scene.
            if (object == nullptr || object == c.bridge.backgrounds()) continue;
            ++named;
            const QString name = QString::fromLatin1(property.name());
            const auto found = core.find(name);
            QVERIFY2(found != core.end(), qPrintable(name + " is no object of the core's"));
            // The property is the very item or model the bridge keeps in step under that name.
            if (auto* model = qobject_cast<EntryListModel*>(object)) {
                // Lists are reached through models and everything else through items, so the two
                // are checked in different ways: a list by its kind and the model's own name.
                QVERIFY2(found->second == mafia::ObjectKind::List, qPrintable(name));
                QCOMPARE(model->name(), name);
            } else {
                // The exact class is compared. A cast to a base type would let a more special item
                // pass for a plain one, and the reverse mistake is the one that leaves a screen
                // without its properties.
                QCOMPARE(object->metaObject()->className(),
                         SceneBridge::ItemTypeFor(found->second).className());
                QCOMPARE(c.bridge.get(name), object);
            }
        }
        QVERIFY(named > 100);  // the table itself was read, not an empty one
    }

    // Each mode's entry in `Ui.modes` names what its card and set-up show, in the chooser's
    // order. The bridge has their items and models from the start, so a screen made before the
    // core has the objects reads the very items that show them once it does; each is an item
    // of the core's own kind, and a list's model is reached by `model`.
    void everyModesNamesHaveTheirItemsFromTheStart() {
        mafia::InMemoryServices services;
        mafia::SeededRandom random{1};
        // On the warning screen the core does not have the modes' objects yet, so whatever the
        // bridge hands out here was made ahead of them.
        mafia::App app{services.For(random), mafia::App::kVolumeWarningScreen};
        SceneBridge bridge{app};
        const QList<ModeItem*>& modes = bridge.modeItems();
        QCOMPARE(modes.size(), static_cast<qsizetype>(mafia::Modes().size()));
        std::map<QString, QObject*> items;
        std::map<QString, QObject*> lists;
        for (qsizetype m = 0; m < modes.size(); ++m) {
            const ModeItem& mode = *modes[m];
            // The mode at each place must carry the button of the core's mode at the same place,
            // which ties the order of the two lists together and not only their length.
            QCOMPARE(mode.property("chooserButton").toString(),
                     QString::fromLatin1(mafia::Modes()[static_cast<std::size_t>(m)].playButton));
            // The names are sorted into two heaps: those shown by an item, found with get, and
            // those of lists, found with model.
            QStringList named = mode.property("fields").toStringList();
            for (const char* one : {"chooserButton", "chooserText", "menu", "title", "deathHeading",
                                    "secretRoles", "next", "back"}) {
                named << mode.property(one).toString();
            }
            QStringList listed;
            for (const QVariant& group : mode.property("roleGroups").toList()) {
                named << group.toMap().value(QStringLiteral("heading")).toString();
                listed << group.toMap().value(QStringLiteral("roles")).toString();
            }
            // Not every mode need have frequencies. The heading is checked only along with them,
            // because an empty name would fail the check below.
            if (!mode.property("frequencies").toString().isEmpty()) {
                named << mode.property("frequencyHeading").toString();
                listed << mode.property("frequencies").toString();
            }
            for (const QString& name : named) {
                QVERIFY2(!name.isEmpty() && bridge.get(name) != nullptr, qPrintable(name));
                // The pointer is kept for comparison after the main screen has come. A name shared
                // by several modes takes one place in the map.
                items[name] = bridge.get(name);
            }
            for (const QString& name : listed) {
                QVERIFY2(bridge.model(name) != nullptr, qPrintable(name));
                lists[name] = bridge.model(name);
            }
        }
        // A label's name has no model, so the answer is null and not a model made on demand;
        // otherwise the checks for the lists above would pass for any name.
        QVERIFY(bridge.model(QStringLiteral("mainTitle")) == nullptr);
        QVERIFY(bridge.Click(QStringLiteral("volumeWarningButton")));
        // The same 0.55 as the wait in two parts in the main screen test, here taken in one step.
        app.Advance(0.55);
        bridge.Sync();
        QVERIFY(app.onMainScreen());
        for (const auto& [name, item] : items) {
            const mafia::SceneObject* object = app.scene().Find(name.toStdString());
            QVERIFY2(object != nullptr, qPrintable(name + " is no object of the core's"));
            QCOMPARE(item->metaObject()->className(),
                     SceneBridge::ItemTypeFor(object->kind).className());
            // The item handed out before the object existed is still the one under that name, so a
            // screen bound early need not look it up again.
            QCOMPARE(bridge.get(name), item);
        }
        for (const auto& [name, model] : lists) {
            const mafia::SceneObject* object = app.scene().Find(name.toStdString());
            QVERIFY2(object != nullptr && object->kind == mafia::ObjectKind::List,
                     qPrintable(name + " is no list of the core's"));
            QCOMPARE(bridge.model(name), model);
        }
    }

    // An item made for the screens before the core has its object shows nothing, then shows
    // the object once there is one, as the same item.
    void anItemReadBeforeItsObjectFollowsItOnceItComes() {
        mafia::InMemoryServices services;
        mafia::SeededRandom random{1};
        mafia::App app{services.For(random), mafia::App::kVolumeWarningScreen};
        SceneBridge bridge{app};
        // The property gives an item even now, on the warning screen, and it can be read without
        // its object.
        LabelItem* title = bridge.mainTitle();
        QVERIFY(title != nullptr);
        QCOMPARE(title->shown(), false);
        QCOMPARE(title->text(), QString());
        // Attached while the title still has no object, so it catches the text's arrival.
        QSignalSpy text(title, &LabelItem::textChanged);
        QVERIFY(bridge.Click(QStringLiteral("volumeWarningButton")));
        app.Advance(0.55);
        bridge.Sync();
        QVERIFY(app.onMainScreen());
        QCOMPARE(bridge.mainTitle(), title);
        QCOMPARE(bridge.get(QStringLiteral("mainTitle")), title);
        auto* core = dynamic_cast<mafia::Label*>(app.scene().Find("mainTitle"));
        // The core's title must have a text of its own; with an empty one, nothing would change
        // for the item and no signal could be expected.
        QVERIFY(core != nullptr && !core->text.empty());
        QCOMPARE(title->text(), QString::fromStdString(core->text));
        // Gaining an object goes through the same rule as any other change: one signal for the
        // text that appeared.
        QCOMPARE(text.count(), 1);
    }
};

// Runs the tests under a QCoreApplication, with no window system needed: items and models are
// checked as plain objects, without a view. The include after it brings in the generated
// meta-object code, which has to be compiled here because the Q_OBJECT class is declared in this
// source and not in a header.
QTEST_GUILESS_MAIN(BridgeTest)
#include "test_bridge.moc"

// The presses that cannot be undone, through the real QML: the Sheriff's shot, ending the day
// early and quitting the game act only on a finger held for a second, or on a key pressed
// twice; a tap, a press let go early, or a single key press leaves the game as it was.
#include <QTest>

#include "UiFixture.h"

namespace {

enum class Press { Finger, Keys };

}  // namespace

Q_DECLARE_METATYPE(Press)

class HoldsTest : public QObject {
    Q_OBJECT

    // A modern game of five with a Sheriff, at the first day's timer; with `paused`, on the
    // pause screen over it. The screen has just appeared: its buttons still guard.
    static bool ReachTheDay(UiFixture& ui, bool paused) {
        if (!ui.OpenSetUp("ModernPlayButton", "StartGameModernButton") ||
            !ui.FillIn({{"modernPlayerNumberInput", 5},
                        {"modernMafiaNumberInput", 1},
                        {"modernDayTimeInput", 1},
                        {"modernTownHallInput", 1}}) ||
            !ui.Click("modernSheriffToggle") || !ui.Click("StartGameModernButton") ||
            !ui.Click("PlayerNamesDecided")) {
            return false;
        }
        ui.Step();
        for (int press = 0; press < 10; ++press) {
            if (!ui.Click("roleBottomButton")) return false;
        }
        if (!ui.PassAQuietNight() || !ui.Click("deathBottomButton")) return false;
        ui.Step();
        if (paused && !ui.Click("PauseButton")) return false;
        return ui.Find(paused ? "pauseMenuQuit" : "countdownTopButton") != nullptr;
    }

    // What the button says in its caption's place, as drawn.
    static QString DrawnCaption(UiFixture& ui, const QString& button) {
        QQuickItem* item = ui.Find(button);
        auto* caption =
            item != nullptr ? item->property("contentItem").value<QQuickItem*>() : nullptr;
        return caption != nullptr ? caption->property("text").toString() : QString();
    }

    // How far across its button the hold's fill is drawn, 0 when it is not drawn.
    static double DrawnFill(UiFixture& ui, const QString& button) {
        QQuickItem* item = ui.Find(button);
        QQuickItem* fill = ui.Find(button + "Fill");
        return item != nullptr && fill != nullptr ? fill->width() / item->width() : 0.0;
    }

private slots:
    void initTestCase() { UiFixture::SetUpApplication(); }

    void aPressThatCannotBeUndoneMustBeHeld_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<Press>("press");
        // What shows once the button has acted, and was not on show before: an item, or with
        // `says`, the core's words on it.
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("says");
        const struct {
            const char* tag;
            const char* button;
            bool paused;
            const char* after;
            const char* says;
        } buttons[] = {{"shoot", "countdownTopButton", false, "chooseVoteDropdownContent[0]", ""},
                       {"end early", "countdownBottomButton", false, "countdownTitle", "Town Hall"},
                       {"quit", "pauseMenuQuit", true, "playButtonPressed", ""}};
        for (const Press press : {Press::Finger, Press::Keys}) {
            for (const auto& b : buttons) {
                QTest::addRow("%s by %s", b.tag, press == Press::Finger ? "finger" : "keys")
                    << b.button << b.paused << press << b.after << b.says;
            }
        }
    }
    void aPressThatCannotBeUndoneMustBeHeld() {
        QFETCH(QString, button);
        QFETCH(bool, paused);
        QFETCH(Press, press);
        QFETCH(QString, after);
        QFETCH(QString, says);
        UiFixture ui(1);
        QVERIFY(ReachTheDay(ui, paused));
        const QString caption = ui.Find(button)->property("text").toString();
        auto acted = [&] {
            return ui.Find(after) != nullptr && (says.isEmpty() || ui.CoreLabel(after) == says);
        };
        auto untouched = [&] {
            ui.Step(0.2);
            ui.SettleTweens();
            return ui.Find(button) != nullptr && !acted();
        };
        QVERIFY(untouched());

        if (press == Press::Finger) {
            // A whole second's hold begun while the button still guards does nothing.
            QVERIFY(ui.Find(button)->property("guarding").toBool());
            QVERIFY(ui.PressAt(button, 0.5));
            ui.HoldFor(1.05);
            ui.Release();
            QVERIFY(untouched());

            QVERIFY(ui.Click(button));
            QVERIFY(untouched());
            QCOMPARE(DrawnCaption(ui, button), QStringLiteral("Hold to confirm"));
            ui.Shot(QStringLiteral("hold-%1-after-a-tap").arg(button));

            // Half a second: the fill is drawn growing across the button, then let go of.
            ui.WaitOutTapGuards();
            QVERIFY(ui.PressAt(button, 0.5));
            ui.HoldFor(0.25);
            const double quarter = DrawnFill(ui, button);
            ui.HoldFor(0.25);
            const double half = DrawnFill(ui, button);
            QVERIFY2(quarter > 0 && half > quarter && half < 1,
                     qPrintable(QStringLiteral("%1 then %2").arg(quarter).arg(half)));
            ui.Shot(QStringLiteral("hold-%1-mid-fill").arg(button));
            ui.Release();
            QCOMPARE(DrawnFill(ui, button), 0.0);
            QVERIFY(untouched());

            // A finger that slides off the button lets go of the hold.
            ui.WaitOutTapGuards();
            QVERIFY(ui.PressAt(button, 0.5));
            ui.HoldFor(0.25);
            QVERIFY(ui.DragTo(paused ? "UnPause" : "countdownTimer", 0.5));
            ui.HoldFor(1.05);
            QCOMPARE(DrawnFill(ui, button), 0.0);
            ui.Release();
            QVERIFY(untouched());

            // Held a second, it acts while the finger is still down.
            ui.WaitOutTapGuards();
            QVERIFY(ui.PressAt(button, 0.5));
            ui.HoldFor(1.05);
            ui.Step(0.2);
            QVERIFY(acted());
            ui.Release();
        } else {
            ui.Find(button)->forceActiveFocus();
            // One press arms and says so; left alone, the arming lapses.
            ui.Key(Qt::Key_Return);
            QVERIFY(untouched());
            QCOMPARE(DrawnCaption(ui, button), QStringLiteral("Press again to confirm"));
            ui.Shot(QStringLiteral("hold-%1-armed").arg(button));
            ui.Step(4.5);
            QCOMPARE(DrawnCaption(ui, button), caption);
            ui.Key(Qt::Key_Space);
            QVERIFY(untouched());
            // The second press, whichever key, acts.
            ui.Key(Qt::Key_Return);
        }
        ui.Step(0.2);
        ui.SettleTweens();
        QVERIFY2(acted(), qPrintable(after + " is not on show, or says " + ui.CoreLabel(after)));
    }
};

QTEST_MAIN(HoldsTest)
#include "test_holds.moc"

// The frame driver sleeps while the core is settled, wakes on input that starts something, and
// never hands the time it slept to the game.
#include <QTest>

#include <vector>

#include "bridge/ButtonItem.h"
#include "bridge/CoreHost.h"
#include "bridge/InputItem.h"
#include "platform/SeededRandom.h"
#include "support/InMemoryServices.h"
#include "support/MenuRoad.h"

namespace {

constexpr qint64 kMs = 1'000'000;

// A driver over a core that only records what it is handed, on a clock the test moves.
struct Driven {
    std::vector<mafia::Ticks> handed;
    bool settled = false;
    qint64 now = 0;
    FrameDriver frames{[this](mafia::Ticks ticks) { handed.push_back(ticks); },
                       [this] { return settled; }, [this] { return now; }};

    mafia::Ticks Frame(qint64 after) {
        now += after;
        frames.Frame();
        return handed.back();
    }
};

}  // namespace

class FramesTest : public QObject {
    Q_OBJECT

private slots:
    void sleepsOnceSettledAndHandsNoSleptTimeOnWaking() {
        Driven d;
        d.frames.Start();
        QVERIFY(d.frames.awake());
        QCOMPARE(d.Frame(50 * kMs), mafia::Ticks{3});
        QVERIFY(d.frames.awake());
        d.settled = true;
        QCOMPARE(d.Frame(50 * kMs), mafia::Ticks{3});
        QVERIFY(!d.frames.awake());

        d.now += 600'000 * kMs;  // ten minutes on the table
        d.frames.Wake();
        QVERIFY2(!d.frames.awake(), "an input that starts nothing leaves it asleep");
        d.settled = false;
        d.frames.Wake();
        QVERIFY(d.frames.awake());
        QCOMPARE(d.Frame(50 * kMs), mafia::Ticks{3});
        QCOMPARE(d.handed.size(), std::size_t{3});
    }

    // Awake, a frame that comes late still hands no more than the catch-up allows.
    void aLateFrameIsCutToTheLongestCatchUp() {
        Driven d;
        d.frames.Start();
        QCOMPARE(d.Frame(5000 * kMs), mafia::Ticks{6});
    }

    // Frames that make no whole tick carry what they hold, in whole nanoseconds: a phone's
    // 16 ms frames and a 120 Hz screen's 8,333,333 ns ones lose no time however long they run.
    void framesCarryWhatMakesNoWholeTick() {
        struct Case {
            qint64 frame;
            int frames;
            mafia::Ticks ticks;
        };
        for (const Case c :
             {Case{16 * kMs, 60, 57}, Case{16 * kMs, 3600, 3456}, Case{8'333'333, 7200, 3599},
              Case{8'333'334, 7200, 3600}, Case{1, 1'000, 0}}) {
            Driven d;
            d.frames.Start();
            mafia::Ticks sum = 0;
            for (int i = 0; i < c.frames; ++i) sum += d.Frame(c.frame);
            QCOMPARE(sum, c.ticks);
        }
    }

    void aManualDriverIsNeverWoken() {
        Driven d;
        d.frames.SetManual(true);
        d.frames.Wake();
        QVERIFY(!d.frames.awake());
        d.frames.Step(30);
        QCOMPARE(d.handed, std::vector<mafia::Ticks>{30});
    }

    // The app's own driver, over the real core and bridge: asleep on a menu, awake for a
    // panel's shrink, asleep again for a typed number.
    void theAppsDriverSleepsWhereTheGameIsSettled() {
        mafia::InMemoryServices services;
        mafia::SeededRandom random{3};
        CoreHost host{services.For(random)};
        host.frames.Start();
        host.frames.Frame();
        QVERIFY2(!host.frames.awake(), "the main menu under the notice is settled");

        qobject_cast<ButtonItem*>(host.bridge.get(QStringLiteral("GameUpdatesMenuClose")))->click();
        QVERIFY2(host.frames.awake(), "the notice shrinks away");
        host.app.Advance(1.0);
        host.frames.Frame();
        QVERIFY(!host.frames.awake());

        mafia::OpenClassicSetUp(host.app);
        host.bridge.Sync();
        qobject_cast<InputItem*>(host.bridge.get(QStringLiteral("playerNumberInput")))
            ->setText(QStringLiteral("7"));
        QVERIFY2(!host.frames.awake(), "a number typed starts nothing");
    }
};

QTEST_GUILESS_MAIN(FramesTest)
#include "test_frames.moc"

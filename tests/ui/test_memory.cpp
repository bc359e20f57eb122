// The app's memory over a long evening: within a game, and game after game through the real QML
// in one run, each reloading the main screen, it must not pile up.
#include <QFile>
#include <QPointer>
#include <QQuickItem>
#include <QTest>

#include "UiFixture.h"

namespace {

// The resident set of this process, in kB, from the kernel's own count.
long ResidentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

}  // namespace

class MemoryTest : public QObject {
    Q_OBJECT

    // One game: a set-up, the names, the reveal round, a night and its morning, then Quit.
    static bool PlayAGame(UiFixture& ui) {
        if (!ui.OpenClassicSetUp() || !ui.FillClassicSetUp(5, 1, 1)) return false;
        if (!ui.Click("StartGameClassicButton") || !ui.Click("PlayerNamesDecided")) return false;
        ui.Step();
        for (int seat = 0; seat < 5; ++seat) {
            if (!ui.Click("roleBottomButton") || !ui.Click("roleBottomButton")) return false;
        }
        ui.Step();
        if (!ui.PassAQuietNight()) return false;
        if (ui.Find("deathBottomButton") == nullptr && ui.Find("chooseBottomButton") == nullptr) {
            return false;  // no morning
        }
        if (!ui.Click("PauseButton") || !ui.Hold("pauseMenuQuit")) return false;
        ui.Step();
        return ui.ReachTheMainMenu();
    }

private slots:
    void initTestCase() { UiFixture::SetUpApplication(); }

    // From the main menu to the Mafia's list on the first night of a game of five; the list's
    // rows, or none if it did not come.
    static QList<QPointer<QQuickItem>> TheMafiasRows(UiFixture& ui) {
        QList<QPointer<QQuickItem>> rows;
        if (!ui.OpenClassicSetUp() || !ui.FillClassicSetUp(5, 1, 1)) return rows;
        if (!ui.Click("StartGameClassicButton") || !ui.Click("PlayerNamesDecided")) return rows;
        ui.Step();
        for (int seat = 0; seat < 5; ++seat) {
            if (!ui.Click("roleBottomButton") || !ui.Click("roleBottomButton")) return rows;
        }
        ui.Step(7.1);  // the narrator wakes the Mafia
        for (int row = 0;
             QQuickItem* item = ui.Find(QStringLiteral("chooseVoteDropdownContent[%1]").arg(row));
             ++row) {
            rows.append(item);
        }
        return rows;
    }

    // A list changes its rows whenever its entries change (every voter's, every role's): the
    // rows it drops go, as they do under the app's event loop, or serve the list again, and
    // do not pile up hidden to the end of the evening. Pressed through the bridge, as a row's
    // or a button's tap reaches it: a mouse event sent by the test would itself let go of
    // what was dropped.
    void theRowsOfAChoiceListGoOrServeAgain() {
        UiFixture ui;
        const QList<QPointer<QQuickItem>> first = TheMafiasRows(ui);
        QVERIFY(!first.isEmpty());
        QVERIFY(ui.host().bridge.Click(QStringLiteral("chooseBottomButton")));
        ui.Step();
        QVERIFY(ui.Click("PauseButton") && ui.Hold("pauseMenuQuit"));
        ui.Step();
        QVERIFY(ui.ReachTheMainMenu());
        const QList<QPointer<QQuickItem>> second = TheMafiasRows(ui);
        QVERIFY(!second.isEmpty());
        for (const QPointer<QQuickItem>& row : first) {
            QVERIFY2(row.isNull() || second.contains(row),
                     "a row of the first game's list is kept hidden beside the second's");
        }
    }

    void fiftyGamesInOneRunGrowTheResidentSetByLessThanFiveMegabytes() {
        UiFixture ui;
        // The first games fill Qt's caches (glyphs, the portrait pictures, the QML types).
        for (int game = 0; game < 5; ++game)
            QVERIFY2(PlayAGame(ui), qPrintable(QString::number(game)));
        const long warm = ResidentKb();
        QVERIFY(warm > 0);
        for (int game = 5; game < 50; ++game)
            QVERIFY2(PlayAGame(ui), qPrintable(QString::number(game)));
        const long after = ResidentKb();
        qInfo("resident set after 5 games: %ld kB, after 50: %ld kB (%+ld kB)", warm, after,
              after - warm);
        QVERIFY2(after - warm < 5 * 1024, "the app's memory grows game after game");
    }
};

QTEST_MAIN(MemoryTest)
#include "test_memory.moc"

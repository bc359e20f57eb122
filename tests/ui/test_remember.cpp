// A set-up that remembers the group, through the real QML and across restarts on one data
// folder: the first values, the set-up as last accepted, the Mafia count that follows the
// player count, the group's names offered in another mode, and Clear names.
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "UiFixture.h"
#include "platform/FileDataFolder.h"
#include "platform/MemoryServices.h"
#include "setup/SetUpMemory.h"

// Runs three apps one after another on a single temporary data folder and reads from their screens
// what the earlier ones left. The first accepts a classic set-up of five players and two names,
// the second finds both again and clears the names, and the third finds the set-up still there
// without them. The order matters, since the later checks rest on what the app before wrote.
class RememberTest : public QObject {
    Q_OBJECT

    static QString Shown(UiFixture& ui, const QString& name) {
        // A missing item gives words that no field here holds, so it cannot pass for a blank name:
        // the checks against QString() below fail if the seat's field is not there at all.
        QQuickItem* item = ui.Find(name);
        return item != nullptr ? item->property("text").toString() : QStringLiteral("<not shown>");
    }
    static bool On(UiFixture& ui, const char* name) {
        return ui.host().bridge.get(QString::fromLatin1(name))->property("on").toBool();
    }
    static QString Seat(int seat) {
        return QStringLiteral("playerNamesList[%1].playerName").arg(seat);
    }

private slots:
    void initTestCase() { UiFixture::SetUpApplication(); }

    void theSetUpAndTheGroupComeBackAfterARestart() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        mafia::MemoryLog log;
        mafia::FileDataFolder data(folder.path().toStdString(), log);
        {
            UiFixture ui(3, UiFixture::Opening::MainMenu, &data);
            QVERIFY(ui.OpenClassicSetUp());
            QCOMPARE(Shown(ui, "playerNumberInput"), QStringLiteral("7"));
            QCOMPARE(Shown(ui, "mafiaNumberInput"), QStringLiteral("2"));
            QCOMPARE(Shown(ui, "timeNumberInput"), QStringLiteral("5"));
            QVERIFY(!On(ui, "doctorToggle"));
            ui.Shot("remember-setup-first-run");
            // The suggestion follows the count as it is typed.
            QVERIFY(ui.TypeInto("playerNumberInput", QStringLiteral("11")));
            QCOMPARE(Shown(ui, "mafiaNumberInput"), QStringLiteral("3"));
            QVERIFY(ui.FillClassicSetUp(5, 1, 3));
            QVERIFY(ui.Click("doctorToggle"));
            QVERIFY(ui.Click("StartGameClassicButton"));
            // Seat 1 stays blank, so the names have to come back by seat: Ann, a gap, then Cat,
            // not moved up to fill it.
            QVERIFY(ui.TypeInto(Seat(0), QStringLiteral("Ann")));
            QVERIFY(ui.TypeInto(Seat(2), QStringLiteral("Cat")));
            QVERIFY(ui.Click("PlayerNamesDecided"));
            ui.Step();
        }
        QVERIFY(data.Exists(mafia::SetUpMemory::kFileName));

        {
            UiFixture ui(4, UiFixture::Opening::MainMenu, &data);
            QVERIFY(ui.OpenClassicSetUp());
            QCOMPARE(Shown(ui, "playerNumberInput"), QStringLiteral("5"));
            QCOMPARE(Shown(ui, "mafiaNumberInput"), QStringLiteral("1"));
            QCOMPARE(Shown(ui, "timeNumberInput"), QStringLiteral("3"));
            QVERIFY(On(ui, "doctorToggle"));
            ui.Shot("remember-setup-after-restart");
            // Another mode opens on its first values, and offers the same group.
            QVERIFY(ui.Click("ClassicGameSetupMenuBack"));
            ui.SettleTweens();
            QVERIFY(ui.Click("ModernPlayButton"));
            // Seven and five, not the classic game's five and three: the numbers belong to one
            // mode, while the names below are shared between modes.
            QCOMPARE(Shown(ui, "modernPlayerNumberInput"), QStringLiteral("7"));
            QCOMPARE(Shown(ui, "modernTownHallInput"), QStringLiteral("5"));
            QVERIFY(ui.Click("StartGameModernButton"));
            QCOMPARE(Shown(ui, Seat(0)), QStringLiteral("Ann"));
            QCOMPARE(Shown(ui, Seat(1)), QString());
            QCOMPARE(Shown(ui, Seat(2)), QStringLiteral("Cat"));
            QVERIFY(ui.ScrollTo(Seat(6)));
            // Seat 6 is the last of seven, past the five of the remembered game, so there is no
            // name to offer it.
            QCOMPARE(Shown(ui, Seat(6)), QString());
            QVERIFY(ui.ScrollTo(Seat(0)));
            QVERIFY(ui.ShowsWhole("playerNamesClear"));
            ui.Shot("remember-names");

            QVERIFY(ui.Click("playerNamesClear"));
            // The app ends soon after this without Next being pressed, so the clearing has to
            // reach the folder by itself for the third app to find seat 0 blank.
            QCOMPARE(Shown(ui, Seat(0)), QString());
            QCOMPARE(Shown(ui, Seat(2)), QString());
            ui.Shot("remember-names-cleared");
        }

        UiFixture ui(5, UiFixture::Opening::MainMenu, &data);
        QVERIFY(ui.OpenClassicSetUp());
        // Clear names leaves the numbers alone: the count is still the five that the first app
        // accepted.
        QCOMPARE(Shown(ui, "playerNumberInput"), QStringLiteral("5"));
        QVERIFY(ui.Click("StartGameClassicButton"));
        QCOMPARE(Shown(ui, Seat(0)), QString());
    }
};

QTEST_MAIN(RememberTest)
#include "test_remember.moc"

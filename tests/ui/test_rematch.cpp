// Play again through the real QML: the end screen's two buttons side by side on a small phone and
// a large one, the set-up that comes back filled in, and the names and faces that come back at
// its Next, and again after the app is killed there.
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "UiFixture.h"
#include "model/GameData.h"
#include "platform/FileDataFolder.h"
#include "platform/MemoryServices.h"
#include "presentation/playerVoteButton.h"

namespace {

QRectF Box(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

QString Shown(UiFixture& ui, const QString& name) {
    QQuickItem* item = ui.Find(name);
    return item != nullptr ? item->property("text").toString() : QStringLiteral("<not shown>");
}

bool Checked(UiFixture& ui, const QString& name) {
    return ui.ScrollTo(name) && ui.Find(name)->property("checked").toBool();
}

QString Seat(int seat, const char* part) {
    return QStringLiteral("playerNamesList[%1].%2").arg(seat).arg(QLatin1String(part));
}

// Each seat's face as the names screen draws it.
QList<QImage> Faces(UiFixture& ui, qsizetype seats) {
    QList<QImage> faces;
    for (qsizetype seat = 0; seat < seats; ++seat) {
        const QString face = Seat(static_cast<int>(seat), "playerPortrait");
        if (!ui.ScrollTo(face)) return {};
        faces << ui.window()->grabWindow().copy(Box(ui.Find(face)).toRect());
    }
    return faces;
}

// The seat of the first player who holds `role`, from the core's deal.
int SeatOf(UiFixture& ui, mafia::Role role) {
    const auto& players = ui.host().app.main().gameData.players;
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (players[i].role == role) return static_cast<int>(i);
    }
    return -1;
}

// The row of the shown choice list that stands for `seat`.
QString ChoiceRowOf(UiFixture& ui, int seat) {
    const auto& rows = ui.host().app.main().uiManager.panels().chooseVoteDropdownContent->children;
    for (const auto& row : rows) {
        const auto* entry = dynamic_cast<const mafia::playerVoteButton*>(row.get());
        if (entry != nullptr && entry->playerID == seat) return QString::fromStdString(row->name);
    }
    return {};
}

const QStringList kNames = {"Ann", "Ben", "", "Dee", "Eve"};

}  // namespace

class RematchTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UiFixture::SetUpApplication(); }

    // A modern game of five won at the first day, when the public Sheriff shoots the Mafia's
    // only member; then Play again, by a tap or from the keyboard, and Next.
    void playAgainBringsTheSetUpThenTheNames_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("390x844 tapped") << QSize(390, 844) << false;
        QTest::newRow("360x640 by keys") << QSize(360, 640) << true;
    }
    void playAgainBringsTheSetUpThenTheNames() {
        QFETCH(QSize, size);
        QFETCH(bool, byKeys);
        const QString at = QStringLiteral("-%1").arg(size.width());
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        mafia::MemoryLog log;
        mafia::FileDataFolder data(folder.path().toStdString(), log);
        auto fixture = std::make_unique<UiFixture>(4, UiFixture::Opening::MainMenu, &data);
        UiFixture& ui = *fixture;
        ui.window()->resize(size);
        QVERIFY(ui.OpenSetUp("ModernPlayButton", "StartGameModernButton"));
        QVERIFY(ui.FillIn({{"modernPlayerNumberInput", 5},
                           {"modernMafiaNumberInput", 1},
                           {"modernDayTimeInput", 1},
                           {"modernTownHallInput", 2}}));
        for (const char* t :
             {"modernSheriffToggle", "modernSheriffPublicToggle", "modernShowOnlyFactionInput"}) {
            QVERIFY2(ui.Click(t), t);
        }
        QVERIFY(ui.Click("StartGameModernButton"));
        for (int seat = 0; seat < kNames.size(); ++seat) {
            if (!kNames[seat].isEmpty())
                QVERIFY(ui.TypeInto(Seat(seat, "playerName"), kNames[seat]));
        }
        QVERIFY(ui.Click(Seat(1, "newFace")));
        const QList<QImage> faces = Faces(ui, kNames.size());
        QCOMPARE(faces.size(), kNames.size());
        QVERIFY(ui.Click("PlayerNamesDecided"));
        ui.Step();

        const int sheriff = SeatOf(ui, mafia::Role::Sheriff);
        const int mafia = SeatOf(ui, mafia::Role::Mafia);
        QVERIFY(sheriff != -1 && mafia != -1);
        for (int press = 0; press < 10; ++press) QVERIFY(ui.Click("roleBottomButton"));
        QVERIFY(ui.PassAQuietNight());
        QVERIFY(ui.Click("deathBottomButton"));
        ui.Step();
        QVERIFY(ui.Hold("countdownTopButton"));
        ui.Step();
        QVERIFY(ui.Click(ChoiceRowOf(ui, mafia)));
        QVERIFY(ui.Click("chooseBottomButton"));
        ui.Step();
        QVERIFY(ui.Click("deathBottomButton"));
        ui.Step(0.5);
        ui.SettleTweens();

        // The end: Menu and Play again side by side in the card, each caption whole.
        QCOMPARE(Shown(ui, "roleTitle"), QStringLiteral("Civilians Win"));
        ui.Shot("end" + at);
        QQuickItem* menu = ui.Find("roleBottomButton");
        QQuickItem* again = ui.Find("playAgainButton");
        QVERIFY(menu != nullptr && again != nullptr);
        QCOMPARE(again->property("text").toString(),
                 ui.host().bridge.get("playAgainButton")->property("caption").toString());
        QCOMPARE(Shown(ui, "roleBottomButton"), QStringLiteral("Menu"));
        QVERIFY(ui.ShowsWhole("roleBottomButton"));
        QVERIFY(ui.ShowsWhole("playAgainButton"));
        QCOMPARE(Box(menu).top(), Box(again).top());
        QVERIFY(Box(menu).right() < Box(again).left());
        QVERIFY(std::abs(Box(menu).width() - Box(again).width()) <= 1);

        if (byKeys) {
            // Menu keeps the focus it always had; Play again is the next stop.
            QCOMPARE(ui.FocusedName(), QStringLiteral("roleBottomButton"));
            ui.Key(Qt::Key_Tab);
            QCOMPARE(ui.FocusedName(), QStringLiteral("playAgainButton"));
            QVERIFY(ui.FocusRingShows());
            ui.Shot("end-focus" + at);
            ui.Key(Qt::Key_Return);
        } else {
            QVERIFY(ui.Click("playAgainButton"));
        }
        ui.Step();
        ui.SettleTweens();
        QVERIFY(ui.Find("StartGameModernButton") != nullptr);
        QVERIFY(ui.Find("playButtonPressed") == nullptr);
        if (byKeys) QCOMPARE(ui.FocusedName(), QStringLiteral("modernPlayerNumberInput"));
        ui.Shot("set-up" + at);
        QCOMPARE(Shown(ui, "modernPlayerNumberInput"), QStringLiteral("5"));
        QCOMPARE(Shown(ui, "modernMafiaNumberInput"), QStringLiteral("1"));
        QCOMPARE(Shown(ui, "modernDayTimeInput"), QStringLiteral("1"));
        QCOMPARE(Shown(ui, "modernTownHallInput"), QStringLiteral("2"));
        QVERIFY(Checked(ui, "modernSheriffToggle"));
        QVERIFY(Checked(ui, "modernSheriffPublicToggle"));
        QVERIFY(ui.Find("modernSheriffPublicToggle")->isEnabled());
        ui.Shot("set-up-sheriff" + at);
        QVERIFY(!Checked(ui, "modernDoctorToggle"));
        QVERIFY(Checked(ui, "modernShowOnlyFactionInput"));
        ui.Shot("set-up-end" + at);

        QVERIFY(ui.Click("StartGameModernButton"));
        ui.SettleTweens();
        ui.Shot("names" + at);
        for (int seat = 0; seat < kNames.size(); ++seat) {
            QCOMPARE(Shown(ui, Seat(seat, "playerName")), kNames[seat]);
        }
        QCOMPARE(ui.Find(Seat(2, "playerName"))->property("placeholderText").toString(),
                 QStringLiteral("Player2"));
        QVERIFY(Faces(ui, kNames.size()) == faces);

        // Killed here, with no quit: the rematch comes back on its names and faces.
        fixture.reset();
        UiFixture resumed(5, UiFixture::Opening::MainMenu, &data);
        resumed.window()->resize(size);
        QVERIFY(resumed.ReachTheMainMenu());
        QVERIFY(resumed.Click("resumeGameButton"));
        resumed.Step();
        resumed.SettleTweens();
        QVERIFY(resumed.Find("PlayerNamesDecided") != nullptr);
        for (int seat = 0; seat < kNames.size(); ++seat) {
            QCOMPARE(Shown(resumed, Seat(seat, "playerName")), kNames[seat]);
        }
        QVERIFY(Faces(resumed, kNames.size()) == faces);
        resumed.Shot("names-resumed" + at);
    }
};

QTEST_MAIN(RematchTest)
#include "test_rematch.moc"

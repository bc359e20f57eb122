// The screens the whole table reads, through the real QML on a small phone and a large one: the
// dead's name as large as a hand-over's, the seats under the day's clock, the accused named on
// the ballot, the night's lists as dark as its quiet screens, no pause where the game is over.
#include <QAccessible>
#include <QFont>
#include <QQmlContext>
#include <QQmlExpression>
#include <QTest>
#include <vector>

#include "ScreenLight.h"
#include "UiFixture.h"
#include "model/GameData.h"

namespace {

const QSize kSmall(360, 640);
const QSize kLarge(430, 932);

QString SizeTag(const QSize& size) {
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

QRectF Box(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

QString Text(const QQuickItem* item) {
    return item != nullptr ? item->property("text").toString() : QStringLiteral("<not shown>");
}

int PixelSize(const QQuickItem* item) {
    return item->property("font").value<QFont>().pixelSize();
}

QVariant ThemeValue(UiFixture& ui, const char* name) {
    QQmlExpression theme(qmlContext(ui.window()), ui.window(), QStringLiteral("Theme"));
    return theme.evaluate().value<QObject*>()->property(name);
}

QString AccessibleName(QQuickItem* item) {
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(item);
    return reader != nullptr ? reader->text(QAccessible::Name) : QString();
}

enum class Mode { Classic, Modern };

// Through the set-up to the first hand-over of the reveal: `seats` players and one Mafia, the
// last seat, seat 0 the Sheriff when asked, everyone else a Civilian; seat 0 called `first` when
// given.
bool Deal(UiFixture& ui, Mode mode, int seats, const QString& first = {}, bool sheriff = false) {
    if (mode == Mode::Classic) {
        if (!ui.OpenClassicSetUp() || !ui.FillClassicSetUp(seats, 1, 1)) return false;
        if (!ui.Click("StartGameClassicButton")) return false;
    } else {
        if (!ui.OpenSetUp("ModernPlayButton", "StartGameModernButton")) return false;
        if (!ui.FillIn({{"modernPlayerNumberInput", seats},
                        {"modernMafiaNumberInput", 1},
                        {"modernDayTimeInput", 1},
                        {"modernTownHallInput", 1}})) {
            return false;
        }
        if (!ui.Click("StartGameModernButton")) return false;
    }
    if (!first.isEmpty()) {
        ui.host()
            .bridge.get(QStringLiteral("playerNamesList[0].playerName"))
            ->setProperty("text", first);
    }
    if (!ui.Click("PlayerNamesDecided")) return false;
    auto& players = ui.host().app.main().gameData.players;
    for (std::size_t seat = 0; seat < players.size(); ++seat) {
        players[seat].role =
            seat + 1 == players.size() ? mafia::Role::Mafia : mafia::Role::Civilian;
    }
    if (sheriff) players[0].role = mafia::Role::Sheriff;
    ui.Step();
    return ui.Find("roleBottomButton") != nullptr;
}

// The reveal played through, to the night's first screen.
bool RevealAll(UiFixture& ui, int seats) {
    for (int press = 0; press < 2 * seats; ++press) {
        if (!ui.Click("roleBottomButton")) return false;
    }
    return true;
}

}  // namespace

class TableTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UiFixture::SetUpApplication(); }

    // The Mafia kill seat 0: the morning's report names him as large as his hand-over did, and
    // a name too long for a line at that size shrinks to fit whole.
    void theDeadAreNamedAsLargeAsAHandOver_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fitsAtFullSize");
        for (const QSize& size : {kSmall, kLarge}) {
            QTest::newRow(qPrintable(SizeTag(size) + " short")) << size << "Ann" << true;
        }
        QTest::newRow("360x640 long") << kSmall << "Maximilienne-Josephine" << false;
    }
    void theDeadAreNamedAsLargeAsAHandOver() {
        QFETCH(QSize, size);
        QFETCH(QString, name);
        QFETCH(bool, fitsAtFullSize);
        UiFixture ui(3);
        ui.window()->resize(size);
        QVERIFY(Deal(ui, Mode::Classic, 5, name));
        QQuickItem* handOver = ui.Find("roleText");
        QVERIFY(handOver != nullptr);
        QCOMPARE(Text(handOver), name + u'.');
        const int handOverSize = PixelSize(handOver);
        const qreal handOverLine = handOver->property("contentHeight").toReal();
        QVERIFY(RevealAll(ui, 5));
        ui.Step(7.1);
        QVERIFY(ui.Click("chooseVoteDropdownContent[1]"));  // None, then seat 0
        QVERIFY(ui.Click("chooseBottomButton"));
        ui.Step(5.1);
        ui.Step(3.1);
        ui.Step();
        QQuickItem* dead = ui.Find("deathPlayerName");
        QVERIFY(dead != nullptr);
        QCOMPARE(Text(dead), name);
        ui.Shot(QStringLiteral("death-report-%1-%2").arg(name.left(6), SizeTag(size)));
        QVERIFY(ui.ShowsWhole("deathPlayerName"));
        QCOMPARE(PixelSize(dead), handOverSize);
        QCOMPARE(PixelSize(dead), ThemeValue(ui, "fontHuge").toInt());
        if (fitsAtFullSize) {
            // Drawn at that size: one line as tall as the hand-over's.
            QCOMPARE(dead->property("contentHeight").toReal(), handOverLine);
        }
        // Under the face, over the report's words.
        QQuickItem* face = ui.Find("deathPlayerPortrait");
        QQuickItem* words = ui.Find("deathText");
        QVERIFY(face != nullptr && words != nullptr);
        QVERIFY(Box(dead).top() >= Box(face).bottom());
        QVERIFY(Box(dead).bottom() <= Box(words).top());
    }

    // Under the day's clock every seat in order, face and name, the dead greyed and read as
    // dead, all of it above End Early without scrolling: at 15 players on a small phone too.
    void theDayShowsWhoIsStillAlive_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("townHall");
        QTest::addColumn<int>("seats");
        QTest::addColumn<QList<int>>("dead");
        // The living Sheriff's Shoot button takes room from the seats.
        QTest::addColumn<bool>("sheriff");
        QTest::newRow("classic day, 7, nobody dead, 360x640")
            << kSmall << int(Mode::Classic) << false << 7 << QList<int>{} << false;
        QTest::newRow("classic day, 7, two dead, 360x640")
            << kSmall << int(Mode::Classic) << false << 7 << QList<int>{1, 4} << false;
        QTest::newRow("classic day, 7, two dead, 430x932")
            << kLarge << int(Mode::Classic) << false << 7 << QList<int>{1, 4} << false;
        QTest::newRow("modern day, 15, four dead, 360x640")
            << kSmall << int(Mode::Modern) << false << 15 << QList<int>{0, 3, 8, 13} << false;
        QTest::newRow("modern day, 15, three dead, the Sheriff, 360x640")
            << kSmall << int(Mode::Modern) << false << 15 << QList<int>{3, 8, 13} << true;
        QTest::newRow("town hall, 15, four dead, 360x640")
            << kSmall << int(Mode::Modern) << true << 15 << QList<int>{0, 3, 8, 13} << false;
        QTest::newRow("town hall, 15, four dead, 430x932")
            << kLarge << int(Mode::Modern) << true << 15 << QList<int>{0, 3, 8, 13} << false;
    }
    void theDayShowsWhoIsStillAlive() {
        QFETCH(QSize, size);
        QFETCH(int, mode);
        QFETCH(bool, townHall);
        QFETCH(int, seats);
        QFETCH(QList<int>, dead);
        QFETCH(bool, sheriff);
        UiFixture ui(4);
        ui.window()->resize(size);
        QVERIFY(Deal(ui, Mode(mode), seats, {}, sheriff));
        QVERIFY(RevealAll(ui, seats));
        auto& players = ui.host().app.main().gameData.players;
        for (int seat : dead) players[static_cast<std::size_t>(seat)].alive = false;
        QVERIFY(ui.PassAQuietNight());
        QVERIFY(ui.Click("deathBottomButton"));
        ui.Step();
        if (townHall) {
            // Seat 1 dies during the day: the town hall shows its seats made anew.
            QVERIFY(ui.Find("countdownSeats[1]") != nullptr);
            QVERIFY(!ui.Find("countdownSeats[1].face")->property("greyed").toBool());
            players[1].alive = false;
            dead << 1;
            QVERIFY(ui.Hold("countdownBottomButton"));
            ui.Step(0.2);
        }
        QCOMPARE(Text(ui.Find("countdownTitle")),
                 townHall ? QStringLiteral("Town Hall") : QStringLiteral("Day"));
        ui.SettleTweens();
        ui.Shot(QStringLiteral("%1-%2-players-%3-dead%4-%5")
                    .arg(townHall ? "town-hall" : "day")
                    .arg(seats)
                    .arg(dead.size())
                    .arg(sheriff ? "-sheriff" : "")
                    .arg(SizeTag(size)));
        QVERIFY(ui.Find("PauseButton") != nullptr);
        QCOMPARE(ui.Find("countdownTopButton") != nullptr, sheriff);

        QQuickItem* timer = ui.Find("countdownTimer");
        QQuickItem* endEarly = ui.Find("countdownBottomButton");
        QVERIFY(timer != nullptr && endEarly != nullptr);
        // The Sheriff's button, when shown, is the lowest the seats may reach.
        QQuickItem* top = ui.Find("countdownTopButton");
        const qreal floor = Box(top != nullptr ? top : endEarly).top();
        const int small = ThemeValue(ui, "fontSmall").toInt();
        for (int seat = 0; seat < seats; ++seat) {
            const QString entry = QStringLiteral("countdownSeats[%1]").arg(seat);
            const QString player = QStringLiteral("Player%1").arg(seat);
            const bool isDead = dead.contains(seat);
            QQuickItem* shown = ui.Find(entry);
            QVERIFY2(shown != nullptr, qPrintable(entry));
            QVERIFY2(ui.ShowsWhole(entry), qPrintable(entry));
            QVERIFY2(Box(shown).top() >= Box(timer).bottom() && Box(shown).bottom() <= floor,
                     qPrintable(entry + " is not between the clock and the buttons"));
            QQuickItem* name = ui.Find(entry + ".name");
            QQuickItem* face = ui.Find(entry + ".face");
            QVERIFY(name != nullptr && face != nullptr);
            QCOMPARE(Text(name), player);
            QCOMPARE(PixelSize(name), small);
            QCOMPARE(face->property("greyed").toBool(), isDead);
            // A face still to be told apart from its neighbours.
            QVERIFY2(face->width() >= ThemeValue(ui, "portraitSmall").toInt() / 2,
                     qPrintable(QString::number(face->width())));
            QCOMPARE(AccessibleName(shown), player + (isDead ? ", dead" : ", alive"));
            if (seat > 0) {
                QQuickItem* before = ui.Find(QStringLiteral("countdownSeats[%1]").arg(seat - 1));
                // Seat order: along the row, then down to the next.
                const bool sameRow = qFuzzyCompare(Box(before).top(), Box(shown).top());
                QVERIFY2(sameRow ? Box(before).right() <= Box(shown).left()
                                 : Box(before).bottom() <= Box(shown).top(),
                         qPrintable(entry + " is out of seat order"));
            }
        }
        QVERIFY(ui.Find(QStringLiteral("countdownSeats[%1]").arg(seats)) == nullptr);
    }

    // The night's list sheds about as little light as the night's quiet screen after it, its
    // text still readable; the day's lists keep their look.
    void theNightsListIsAsDarkAsItsQuietScreens_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("360x640") << kSmall;
        QTest::newRow("430x932") << kLarge;
    }
    void theNightsListIsAsDarkAsItsQuietScreens() {
        QFETCH(QSize, size);
        UiFixture ui(5);
        ui.window()->resize(size);
        QVERIFY(Deal(ui, Mode::Classic, 7));
        QVERIFY(RevealAll(ui, 7));
        ui.Step(7.1);
        ui.SettleTweens();
        ui.Shot(QStringLiteral("night-list-%1").arg(SizeTag(size)));
        const Light list = LightOf(ui.window()->grabWindow());
        QVERIFY(ui.Find("chooseVoteDropdownContent[6]") != nullptr);
        QQuickItem* row = ui.Find("chooseVoteDropdownContent[1]");
        QCOMPARE(row->property("color").value<QColor>(),
                 ThemeValue(ui, "surfaceNight").value<QColor>());
        QVERIFY(ui.Click("chooseBottomButton"));
        ui.SettleTweens();
        QCOMPARE(Text(ui.Find("chooseText")),
                 QStringLiteral("Set the phone in the middle and close your eyes."));
        ui.Shot(QStringLiteral("night-quiet-%1").arg(SizeTag(size)));
        const Light quiet = LightOf(ui.window()->grabWindow());
        qInfo("the list: %.4f on average, the quiet screen: %.4f", list.mean, quiet.mean);
        QVERIFY2(
            std::abs(list.mean - quiet.mean) <= 0.003,
            qPrintable(
                QStringLiteral("the list %1, the quiet screen %2").arg(list.mean).arg(quiet.mean)));
    }

    // The sentence's ballot: the voter named over it, the ballot's words, and under the
    // accused's face his name, where the hand-over between ballots names nobody there.
    void theBallotNamesTheAccusedUnderHisFace() {
        UiFixture ui(1);
        ui.window()->resize(kSmall);
        QVERIFY(Deal(ui, Mode::Modern, 5));
        QVERIFY(RevealAll(ui, 5));
        for (int day = 0; day < 2; ++day) {
            QVERIFY(ui.PassAQuietNight());
            QVERIFY(ui.Click("deathBottomButton"));
            ui.Step();
            QVERIFY(ui.Hold("countdownBottomButton"));
            ui.Step(0.2);
            QVERIFY(ui.Hold("countdownBottomButton"));
            ui.Step(0.2);
        }
        for (int voter = 0; voter < 5; ++voter) {
            QVERIFY(ui.Click("chooseBottomButton"));
            if (voter == 1) {
                // The day's vote keeps the day's look.
                QCOMPARE(ui.Find("chooseVoteDropdownContent[1]")->property("color").value<QColor>(),
                         ThemeValue(ui, "surfaceRaised").value<QColor>());
            }
            if (voter > 0) QVERIFY(ui.Click("chooseVoteDropdownContent[1]"));  // Player0
            QVERIFY(ui.Click("chooseBottomButton"));
        }
        QVERIFY(ui.Click("chooseBottomButton"));
        ui.Step(1);
        QVERIFY(ui.Hold("countdownBottomButton"));
        ui.SettleTweens();
        ui.Shot("sentence-hand-over-360x640");
        // Nobody's name but the next voter's under the face on the hand-over.
        QCOMPARE(Text(ui.Find("trialText")), QStringLiteral("Player1."));
        QVERIFY(ui.Find("trialPlayerName") == nullptr);
        QVERIFY(ui.Click("trialBottomButton"));
        ui.SettleTweens();
        ui.Shot("sentence-ballot-360x640");
        QCOMPARE(Text(ui.Find("trialOwner")), QStringLiteral("Player1"));
        QCOMPARE(Text(ui.Find("trialText")), QStringLiteral("Player1, vote now:"));
        QQuickItem* accused = ui.Find("trialPlayerName");
        QQuickItem* face = ui.Find("trialPlayerPortrait");
        QQuickItem* words = ui.Find("trialText");
        QVERIFY(accused != nullptr && face != nullptr && words != nullptr);
        QCOMPARE(Text(accused), QStringLiteral("Player0"));
        QVERIFY(ui.ShowsWhole("trialPlayerName"));
        QVERIFY(Box(accused).top() >= Box(face).bottom());
        QVERIFY(Box(words).bottom() <= Box(face).top());
        QVERIFY(ui.ShowsWhole("trialTopButton"));
        QVERIFY(ui.ShowsWhole("trialBottomButton"));
        ui.window()->resize(kLarge);
        ui.SettleTweens();
        ui.Shot("sentence-ballot-430x932");
        QVERIFY(ui.ShowsWhole("trialPlayerName"));
    }

    // Nothing runs on at the end to be paused: the end and the story over it have no pause
    // button, where every screen of the game before had one. Four players, Player1 and Player3
    // the Mafia, who kill the others on two nights.
    void theEndAndTheStoryHaveNoPause() {
        UiFixture ui(6);
        ui.window()->resize(kSmall);
        QVERIFY(ui.OpenClassicSetUp() && ui.FillClassicSetUp(4, 2, 1));
        QVERIFY(ui.Click("StartGameClassicButton"));
        QVERIFY(ui.Click("PlayerNamesDecided"));
        auto& players = ui.host().app.main().gameData.players;
        for (std::size_t seat = 0; seat < players.size(); ++seat)
            players[seat].role = seat % 2 == 1 ? mafia::Role::Mafia : mafia::Role::Civilian;
        ui.Step();
        QVERIFY(RevealAll(ui, 4));
        for (int night = 0; night < 2; ++night) {
            ui.Step(7.1);
            QVERIFY(ui.Find("PauseButton") != nullptr);
            QVERIFY(ui.Click("chooseVoteDropdownContent[1]"));  // None, then the first Civilian
            QVERIFY(ui.Click("chooseBottomButton"));
            ui.Step(5.1);
            ui.Step(3.1);
            ui.Step();
            QVERIFY(ui.Find("PauseButton") != nullptr);
            QVERIFY(ui.Click("deathBottomButton"));
            QVERIFY(ui.Click("deathBottomButton"));
            ui.Step(0.2);
            if (night == 0) {
                QVERIFY(ui.Find("countdownTimer") != nullptr);
                QVERIFY(ui.Find("PauseButton") != nullptr);
                QVERIFY(ui.Hold("countdownBottomButton"));
                ui.Step(0.2);
            }
        }
        ui.Step(0.3);
        QCOMPARE(Text(ui.Find("roleTitle")), QStringLiteral("Mafia Win"));
        ui.SettleTweens();
        ui.Shot("end-360x640");
        QVERIFY(ui.Find("PauseButton") == nullptr);
        QVERIFY(ui.Click("whatHappenedButton"));
        ui.SettleTweens();
        ui.Shot("story-360x640");
        ui.window()->resize(kLarge);
        ui.Step();
        ui.Shot("story-430x932");
        QVERIFY(ui.Find("storyTitle") != nullptr);
        QVERIFY(ui.Find("PauseButton") == nullptr);
        QVERIFY(ui.Click("storyBackButton"));
        ui.SettleTweens();
        ui.Shot("end-430x932");
        QVERIFY(ui.Find("playAgainButton") != nullptr);
        QVERIFY(ui.Find("PauseButton") == nullptr);
    }
};

QTEST_MAIN(TableTest)
#include "test_table.moc"

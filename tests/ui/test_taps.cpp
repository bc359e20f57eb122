// Hasty taps where the phone goes round: a second or third tap 150 ms after the first, meant
// for the screen it pressed, lands on the next screen's button in the same place. The guard
// of the buttons must keep each player's screen his own, and the screen must say whose it is.
#include <QTest>

#include "UiFixture.h"

namespace {

enum class Round { Reveal, Vote, Sentence };

// The panel's names for one round of hand-overs.
struct Names {
    QString text;
    QString owner;
    QString button;
    // What must be held for the words to show, if anything.
    QString held;
};

Names NamesOf(Round round) {
    switch (round) {
        case Round::Reveal:
            return {"roleText", "roleOwner", "roleBottomButton", "roleTextCard"};
        case Round::Vote:
            return {"chooseText", "chooseOwner", "chooseBottomButton", ""};
        case Round::Sentence:
            break;
    }
    return {"trialText", "trialOwner", "trialBottomButton", ""};
}

// A modern game of five (Player0 the Jester), brought to the first hand-over of `round`.
bool Reach(UiFixture& ui, Round round) {
    if (!ui.OpenSetUp("ModernPlayButton", "StartGameModernButton") ||
        !ui.FillIn({{"modernPlayerNumberInput", 5},
                    {"modernMafiaNumberInput", 1},
                    {"modernDayTimeInput", 1},
                    {"modernTownHallInput", 1}}) ||
        !ui.Click("modernJesterToggle") || !ui.Click("StartGameModernButton") ||
        !ui.Click("PlayerNamesDecided")) {
        return false;
    }
    ui.Step();
    if (round == Round::Reveal) return true;
    for (int press = 0; press < 10; ++press) {
        if (!ui.Click("roleBottomButton")) return false;
    }
    for (int day = 0; day < 2; ++day) {
        if (!ui.PassAQuietNight() || !ui.Click("deathBottomButton")) return false;
        ui.Step();
        if (!ui.Hold("countdownBottomButton")) return false;
        ui.Step(0.2);
        if (!ui.Hold("countdownBottomButton")) return false;
        ui.Step(0.2);
    }
    if (round == Round::Vote) return true;
    for (int voter = 0; voter < 5; ++voter) {
        if (!ui.Click("chooseBottomButton")) return false;
        if (voter > 0 && !ui.Click("chooseVoteDropdownContent[1]")) return false;  // Player0
        if (!ui.Click("chooseBottomButton")) return false;
    }
    if (!ui.Click("chooseBottomButton")) return false;
    ui.Step(1);
    return ui.Hold("countdownBottomButton");
}

// The name drawn over the panel's words, or empty when none is drawn.
QString DrawnOwner(UiFixture& ui, const Names& names) {
    QQuickItem* owner = ui.Find(names.owner);
    return owner != nullptr ? owner->property("text").toString() : QString();
}

}  // namespace

class TapsTest : public QObject {
    Q_OBJECT

    // `taps` presses 150 ms apart, on the button or by Return: the first once the screen
    // takes presses, as a player who has read it, the rest with no wait for the guard.
    static void Hasty(UiFixture& ui, const QString& button, int taps, bool keys) {
        ui.WaitOutTapGuards();
        for (int tap = 0; tap < taps; ++tap) {
            if (tap > 0) ui.Step(0.15);
            if (keys) {
                QTest::keyClick(ui.window(), Qt::Key_Return);
            } else {
                QVERIFY(ui.Tap(button));
            }
        }
        ui.Step(0.05);
    }

private slots:
    void initTestCase() { UiFixture::SetUpApplication(); }

    void hastyTapsKeepEachScreenItsOwners_data() {
        QTest::addColumn<Round>("round");
        QTest::addColumn<int>("taps");
        QTest::addColumn<bool>("keys");
        // Who holds the phone first and second in each round: the Jester is on trial in the
        // sentence and gives no verdict.
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        const struct {
            const char* name;
            Round round;
            const char* first;
            const char* second;
        } rounds[] = {{"reveal", Round::Reveal, "Player0", "Player1"},
                      {"vote", Round::Vote, "Player0", "Player1"},
                      {"sentence", Round::Sentence, "Player1", "Player2"}};
        for (const auto& r : rounds) {
            for (int taps : {2, 3}) {
                for (bool keys : {false, true}) {
                    QTest::addRow("%s, %d %s", r.name, taps, keys ? "Returns" : "taps")
                        << r.round << taps << keys << QString(r.first) << QString(r.second);
                }
            }
        }
    }
    void hastyTapsKeepEachScreenItsOwners() {
        QFETCH(Round, round);
        QFETCH(int, taps);
        QFETCH(bool, keys);
        QFETCH(QString, first);
        QFETCH(QString, second);
        const Names names = NamesOf(round);
        UiFixture ui(1);
        QVERIFY(Reach(ui, round));
        QCOMPARE(ui.CoreLabel(names.text), "Pass the phone to " + first + ".");
        QCOMPARE(DrawnOwner(ui, names), QString());

        // At the hand-over: the first press opens the holder's own screen, the rest do nothing
        // there (neither hand on nor, in a vote, cast his ballot).
        Hasty(ui, names.button, taps, keys);
        QCOMPARE(DrawnOwner(ui, names), first);
        QVERIFY(!ui.CoreLabel(names.text).startsWith("Pass the phone"));

        // On his own screen: the first press hands on, the rest never open the next player's.
        Hasty(ui, names.button, taps, keys);
        QCOMPARE(ui.CoreLabel(names.text), "Pass the phone to " + second + ".");
        QCOMPARE(DrawnOwner(ui, names), QString());

        // A press after the guard is the next player's, and opens his screen.
        QVERIFY(ui.Click(names.button));
        QCOMPARE(DrawnOwner(ui, names), second);
    }

    // The owner's name is drawn whole over the words of his screen, at a phone's sizes.
    void theOwnerIsNamedOverHisScreen_data() {
        QTest::addColumn<Round>("round");
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("words");
        QTest::newRow("reveal") << Round::Reveal << "Player0"
                                << "roleTextLead";
        QTest::newRow("vote") << Round::Vote << "Player0"
                              << "chooseTitle";
        QTest::newRow("sentence") << Round::Sentence << "Player1"
                                  << "trialText";
    }
    void theOwnerIsNamedOverHisScreen() {
        QFETCH(Round, round);
        QFETCH(QString, owner);
        QFETCH(QString, words);
        const Names names = NamesOf(round);
        UiFixture ui(1);
        QVERIFY(Reach(ui, round));
        QVERIFY(ui.Click(names.button));
        ui.SettleTweens();
        QCOMPARE(DrawnOwner(ui, names), owner);
        QVERIFY(ui.ShowsWhole(names.owner));
        if (!names.held.isEmpty()) QVERIFY(ui.PressAt(names.held, 0.5));
        QQuickItem* name = ui.Find(names.owner);
        QQuickItem* below = ui.Find(words);
        QVERIFY(below != nullptr);
        const QRectF nameBox = name->mapRectToScene(QRectF(0, 0, name->width(), name->height()));
        const QRectF wordsBox =
            below->mapRectToScene(QRectF(0, 0, below->width(), below->height()));
        QVERIFY2(nameBox.bottom() <= wordsBox.top() + 0.5, "the name is not over the words");
        QCOMPARE(name->property("textFormat").toInt(), int(Qt::PlainText));
        ui.Shot(QString(QTest::currentDataTag()) + "-owner");
        if (!names.held.isEmpty()) ui.Release();
    }
};

QTEST_MAIN(TapsTest)
#include "test_taps.moc"

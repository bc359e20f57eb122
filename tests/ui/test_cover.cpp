// A resumed game through the real QML: a secret screen opens behind its cover, which draws
// nothing of it until its own button is pressed, the pause button still in reach; and Play under
// the offer of a game cut off asks before it lets that game go.
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "content/MenuTexts.h"
#include "flow/GameManager.h"
#include "journal/GameJournal.h"
#include "platform/MemoryServices.h"
#include "platform/SeededRandom.h"
#include "platform/Widgets.h"
#include "screens/App.h"
#include "support/InMemoryServices.h"
#include "support/PlayOn.h"

namespace {

using Reached = std::function<bool(mafia::App&)>;

bool Shown(mafia::App& app, const char* name) {
    const mafia::SceneObject* object = app.scene().Find(name);
    return object != nullptr && object->IsShown();
}

std::string Words(mafia::App& app, const char* name) {
    const auto* label = dynamic_cast<const mafia::Label*>(app.scene().Find(name));
    return label != nullptr ? label->text : std::string();
}

bool In(mafia::App& app, mafia::RoundScripts state) {
    const mafia::GameManager& g = app.main().gameManager;
    return g.currentState == state && !g.Finishing();
}

const std::vector<std::string> kSeats = {"Ann", "Bob", "Cat", "Dan", "Eve", "Fay", "Gus"};

// A screen to be cut off on, what the cover says over it, and what it shows of its own.
struct CoverCase {
    const char* name;
    mafia::TableSetUp setUp;
    Reached reached;
    QString cover;
    // The panel's objects that must not be drawn while the cover stands.
    std::vector<const char*> secret;
};

const std::vector<CoverCase>& Cases() {
    using mafia::RoundScripts;
    static const mafia::TableSetUp classic = {
        .modeButton = "ClassicPlayButton",
        .fields = {{"playerNumberInput", "7"}, {"mafiaNumberInput", "1"}, {"timeNumberInput", "1"}},
        .next = "StartGameClassicButton",
        .names = kSeats};
    static const mafia::TableSetUp modern = {.modeButton = "ModernPlayButton",
                                             .fields = {{"modernPlayerNumberInput", "7"},
                                                        {"modernMafiaNumberInput", "1"},
                                                        {"modernDayTimeInput", "1"},
                                                        {"modernTownHallInput", "1"}},
                                             .next = "StartGameModernButton",
                                             .names = kSeats};
    static const std::vector<CoverCase> cases = {
        {"reveal",
         classic,
         [](mafia::App& a) {
             return In(a, RoundScripts::RoleState) && Words(a, "roleOwner") == "Bob";
         },
         "The game was stopped during the reveal. Give the phone to Bob.",
         {"roleTitle", "roleOwner", "roleText", "roleBottomButton"}},
        {"night",
         classic,
         [](mafia::App& a) {
             return In(a, RoundScripts::NightState) && Shown(a, "chooseVoteDropdownContent");
         },
         "Night: put the phone in the middle and close your eyes",
         {"chooseTitle", "chooseVoteDropdownContent", "chooseBottomButton"}},
        {"ballot",
         classic,
         [](mafia::App& a) {
             return In(a, RoundScripts::VotingState) && Shown(a, "chooseVoteDropdownContent") &&
                    Words(a, "chooseOwner") == "Cat";
         },
         "The game was stopped during the vote. Give the phone to Cat.",
         {"chooseTitle", "chooseOwner", "chooseVoteDropdownContent", "chooseBottomButton"}},
        {"sentence",
         modern,
         [](mafia::App& a) {
             return In(a, RoundScripts::TrialState) && Shown(a, "trialTopButton") &&
                    Words(a, "trialOwner") == "Bob";
         },
         "The game was stopped during the sentence. Give the phone to Bob.",
         {"trialTitle", "trialOwner", "trialText", "trialTopButton", "trialBottomButton"}},
    };
    return cases;
}

}  // namespace

class CoverTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UiFixture::SetUpApplication(); }

    void aResumeOpensOnItsCoverAndDrawsTheScreenOnlyOnceItIsPressed_data() {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < Cases().size(); ++i) {
            QTest::newRow(Cases()[i].name) << static_cast<int>(i);
        }
    }
    void aResumeOpensOnItsCoverAndDrawsTheScreenOnlyOnceItIsPressed() {
        QFETCH(int, row);
        const CoverCase& c = Cases()[static_cast<std::size_t>(row)];
        // The game is played headless to the screen and cut off there; the phone restarts it.
        mafia::MemoryDataFolder data;
        std::vector<std::string> secretWords;
        {
            mafia::InMemoryServices s;
            mafia::SeededRandom random(2026);
            mafia::App first(mafia::AppServices{random, s.log, s.settings, data, s.urls, s.audio,
                                                s.adverts, s.clipboard});
            QVERIFY(mafia::SetUpTable(first, c.setUp));
            QVERIFY2(mafia::PlayOnUntil(first, c.reached), "the screen was never reached");
            // The owner is named on the cover too; the rest of the words are the screen's own.
            for (const char* name : c.secret) {
                const std::string words = Words(first, name);
                if (!words.empty() && std::string(name).find("Owner") == std::string::npos) {
                    secretWords.push_back(words);
                }
            }
        }
        QVERIFY(!secretWords.empty());

        UiFixture ui(1, UiFixture::Opening::MainMenu, &data);
        QVERIFY(ui.ReachTheMainMenu());
        QVERIFY(ui.Click("resumeGameButton"));
        QVERIFY(ui.Find("coverText") == nullptr);
        QVERIFY(ui.Click("UnPause"));
        QVERIFY(ui.Find("coverText") != nullptr);
        QCOMPARE(ui.Find("coverText")->property("text").toString(), c.cover);
        QVERIFY(ui.ShowsWhole("coverTitle"));
        QVERIFY(ui.ShowsWhole("coverText"));
        QVERIFY(ui.ShowsWhole("coverButton"));
        QCOMPARE(ui.FocusedName(), QStringLiteral("coverButton"));
        for (const char* name : c.secret) {
            QVERIFY2(ui.Find(QString::fromLatin1(name)) == nullptr, name);
        }
        // Nor are its words drawn anywhere else.
        for (QQuickItem* item : ui.Drawn()) {
            const QString text = item->property("text").toString();
            for (const std::string& words : secretWords) {
                QVERIFY2(text.isEmpty() || !text.contains(QString::fromStdString(words)),
                         qPrintable(text));
            }
        }
        ui.Shot(QStringLiteral("cover-over-the-%1").arg(QString::fromLatin1(c.name)));

        // The pause is in reach over the cover, and the cover is still there after it.
        QVERIFY(ui.Click("PauseButton"));
        QVERIFY(ui.Find("coverText") == nullptr);
        QVERIFY(ui.Click("UnPause"));
        QVERIFY(ui.Find("coverText") != nullptr);

        QVERIFY(ui.Click("coverButton"));
        QVERIFY(ui.Find("coverText") == nullptr);
        // A role shows only to the finger that holds its card.
        const bool card = ui.Find("roleTextCard") != nullptr;
        if (card) QVERIFY(ui.PressAt("roleTextCard", 0.5));
        for (const char* name : c.secret) {
            QVERIFY2(ui.Find(QString::fromLatin1(name)) != nullptr, name);
        }
        ui.Shot(QStringLiteral("cover-pressed-%1").arg(QString::fromLatin1(c.name)));
        if (card) ui.Release();
    }

    // Play under the offer asks the discard question: Keep it leaves the offer, Discard goes on
    // to the mode chooser.
    void playUnderTheOfferAsksFirst() {
        mafia::MemoryDataFolder data;
        {
            mafia::InMemoryServices s;
            mafia::SeededRandom random(2026);
            mafia::App first(mafia::AppServices{random, s.log, s.settings, data, s.urls, s.audio,
                                                s.adverts, s.clipboard});
            QVERIFY(mafia::SetUpTable(first, Cases().front().setUp));
        }
        UiFixture ui(1, UiFixture::Opening::MainMenu, &data);
        QVERIFY(ui.ReachTheMainMenu());
        QVERIFY(ui.Click("playButtonPressed"));
        ui.SettleTweens();
        QVERIFY(ui.ShowsWhole("discardGameText"));
        QCOMPARE(ui.Find("discardGameText")->property("text").toString(),
                 QString::fromLatin1(mafia::content::kDiscardGameQuestion));
        QCOMPARE(ui.FocusedName(), QStringLiteral("discardGameCancel"));
        QVERIFY(ui.Find("ClassicPlayButton") == nullptr);
        ui.Shot("play-asks-before-discarding");
        QVERIFY(ui.Click("discardGameCancel"));
        ui.SettleTweens();
        QVERIFY(ui.Find("discardGameText") == nullptr);
        QVERIFY(ui.Find("resumeGameOffer") != nullptr);
        QVERIFY(ui.Find("ClassicPlayButton") == nullptr);

        QVERIFY(ui.Click("playButtonPressed"));
        ui.SettleTweens();
        QVERIFY(ui.Click("discardGameConfirm"));
        ui.SettleTweens();
        QVERIFY(ui.Find("discardGameText") == nullptr);
        QVERIFY(ui.Find("ClassicPlayButton") != nullptr);
        QVERIFY(data.files.count(mafia::GameJournal::kLastGameFile) == 1);
    }
};

QTEST_MAIN(CoverTest)
#include "test_cover.moc"

// How the screens read at arm's length, at night, on a small phone and a large one, through the
// real QML: names that shrink before they break, captions that fit, the night's prompts large on
// a dark card, the role in its side's colour, one hand-over, the dead in grey, lists that say
// they go on, and what each role does.
#include <QImage>
#include <QQmlContext>
#include <QQmlExpression>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>
#include <memory>
#include <vector>

#include "ScreenLight.h"
#include "UiFixture.h"
#include "flow/GameManager.h"
#include "model/GameData.h"
#include "model/RoleTable.h"
#include "night/NightScript.h"
#include "setup/ModeTable.h"

namespace {

const QSize kSmall(360, 640);
const QSize kLarge(430, 932);

QRectF Box(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

QString Text(const QQuickItem* item) {
    return item != nullptr ? item->property("text").toString() : QString();
}

// The app's Theme, as the screens read it, scaled for the window.
QObject* Theme(UiFixture& ui) {
    QQmlExpression theme(qmlContext(ui.window()), ui.window(), QStringLiteral("Theme"));
    return theme.evaluate().value<QObject*>();
}

int ThemeSize(UiFixture& ui, const char* name) {
    return Theme(ui)->property(name).toInt();
}

// Where each drawn line of a text starts, as an index into its text. A Text tells how many
// lines it drew and how wide, not where they break, and shrinking to fit keeps its size to
// itself; so its lines are laid out again as it lays them, wrapped as it wraps, at the size
// that gives as many lines as wide. Empty when no size does.
QList<int> LineStarts(QQuickItem* text) {
    const int lines = text->property("lineCount").toInt();
    const qreal wide = text->property("contentWidth").toReal();
    QTextOption option;
    option.setWrapMode(static_cast<QTextOption::WrapMode>(text->property("wrapMode").toInt()));
    QFont font = text->property("font").value<QFont>();
    for (int size = font.pixelSize(); size >= 4; --size) {
        font.setPixelSize(size);
        QTextLayout layout(Text(text), font);
        layout.setTextOption(option);
        layout.beginLayout();
        QList<int> starts;
        qreal widest = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(text->width());
            starts << line.textStart();
            widest = std::max(widest, line.naturalTextWidth());
        }
        layout.endLayout();
        if (starts.size() == lines && std::abs(widest - wide) < 1) return starts;
    }
    return {};
}

// A drawn text that is elided, or wider or taller than the item that holds it.
bool Spills(const QQuickItem* text) {
    return text->property("truncated").toBool() ||
           text->property("contentWidth").toReal() > text->width() + 0.5 ||
           text->property("contentHeight").toReal() > text->height() + 0.5;
}

// Every caption of a button on show that is cut, elided or drawn past its button, as
// "screen: button says "caption"".
QStringList CutCaptions(UiFixture& ui, const QString& screen) {
    QStringList cut;
    int buttons = 0;
    const QList<QQuickItem*> drawn = ui.Drawn();
    for (QQuickItem* button : drawn) {
        if (!button->inherits("QQuickAbstractButton")) continue;
        ++buttons;
        const QRectF bounds = Box(button).adjusted(-1, -1, 1, 1);
        for (QQuickItem* text : drawn) {
            if (!text->inherits("QQuickText") || !button->isAncestorOf(text)) continue;
            if (Text(text).isEmpty()) continue;
            if (Spills(text) || !bounds.contains(Box(text))) {
                cut << QStringLiteral("%1: %2 says \"%3\"")
                           .arg(screen, button->objectName(), Text(text));
            }
        }
    }
    if (buttons == 0) cut << screen + QStringLiteral(": no button on show");
    return cut;
}

// The card a game panel's item stands on: the nearest item round it made as a PanelCard.
QQuickItem* CardOf(QQuickItem* item) {
    for (QQuickItem* p = item; p != nullptr; p = p->parentItem()) {
        for (const QMetaObject* m = p->metaObject(); m != nullptr; m = m->superClass()) {
            if (QString::fromLatin1(m->className()).startsWith("PanelCard")) return p;
        }
    }
    return nullptr;
}

// From the main menu through a classic game of five whose only night role is the Mafia, the
// first seats named `names`, to the first player's hand-over.
bool DealClassic(UiFixture& ui, const QStringList& names = {}, bool jester = true) {
    if (!ui.OpenClassicSetUp() || !ui.FillClassicSetUp(5, 1, 1)) return false;
    if (jester && !ui.Click("jesterToggle")) return false;
    if (!ui.Click("StartGameClassicButton")) return false;
    for (int seat = 0; seat < names.size(); ++seat) {
        ui.host()
            .bridge.get(QStringLiteral("playerNamesList[%1].playerName").arg(seat))
            ->setProperty("text", names[seat]);
    }
    if (!ui.Click("PlayerNamesDecided")) return false;
    ui.Step();
    return ui.Find("roleBottomButton") != nullptr;
}

}  // namespace

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UiFixture::SetUpApplication(); }

    // A name handed the phone shrinks to stay on one line before it breaks, and breaks only
    // between words, never inside one.
    void aNameShrinksToOneLineBeforeItBreaks_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("oneLine");
        for (const QSize& size : {kSmall, kLarge}) {
            const QString tag = QStringLiteral("%1x%2 ").arg(size.width()).arg(size.height());
            QTest::newRow(qPrintable(tag + "one long word")) << size << "Bartholomew" << true;
            QTest::newRow(qPrintable(tag + "hyphenated")) << size << "Jean-Baptiste" << true;
            QTest::newRow(qPrintable(tag + "many words"))
                << size << "Maximilian Alexander von Habsburg-Lothringen" << false;
        }
    }
    void aNameShrinksToOneLineBeforeItBreaks() {
        QFETCH(QSize, size);
        QFETCH(QString, name);
        QFETCH(bool, oneLine);
        UiFixture ui;
        ui.window()->resize(size);
        QVERIFY(DealClassic(ui, {name}));
        QQuickItem* shown = ui.Find("roleText");
        QVERIFY(shown != nullptr);
        QCOMPARE(Text(shown), name + u'.');
        ui.Shot(QStringLiteral("hand-over-%1-%2x%3")
                    .arg(name.left(6))
                    .arg(size.width())
                    .arg(size.height()));
        QVERIFY2(!Spills(shown), qPrintable(QStringLiteral("%1 wide in %2")
                                                .arg(shown->property("contentWidth").toReal())
                                                .arg(shown->width())));
        QVERIFY(ui.ShowsWhole("roleText"));
        const QList<int> starts = LineStarts(shown);
        QVERIFY2(!starts.isEmpty(), "its lines could not be laid out again");
        if (oneLine) QCOMPARE(starts.size(), 1);
        if (!oneLine) QVERIFY2(starts.size() > 1, "too long for one line, yet drawn on one");
        for (int line = 1; line < starts.size(); ++line) {
            const QChar before = Text(shown).at(starts[line] - 1);
            QVERIFY2(before == u' ' || before == u'-',
                     qPrintable(QStringLiteral("line %1 starts at \"%2\"")
                                    .arg(line)
                                    .arg(Text(shown).mid(starts[line]))));
        }
        // Still large: read from across the table.
        const qreal lineHeight =
            shown->property("contentHeight").toReal() / static_cast<qreal>(starts.size());
        QVERIFY2(lineHeight >= ThemeSize(ui, "fontLarge"), qPrintable(QString::number(lineHeight)));
    }

    // On a small phone every button, switch and segment on every screen of a modern game shows
    // its whole caption, shrunk where it must be, never cut.
    void everyCaptionFitsASmallPhone() {
        UiFixture ui(1);
        ui.window()->resize(kSmall);
        QStringList cut;
        auto look = [&](const QString& screen) {
            ui.SettleTweens();
            cut << CutCaptions(ui, screen);
        };
        look("notice");
        QVERIFY(ui.ReachTheMainMenu());
        look("main menu");
        QVERIFY(ui.Click("settingsButton"));
        look("settings");
        QVERIFY(ui.Click("settingsMenuBack"));
        ui.SettleTweens();
        QVERIFY(ui.Click("howToPlayButton"));
        look("how to play");
        QVERIFY(ui.Click("MainTutorialMenuBack"));
        ui.SettleTweens();
        QVERIFY(ui.Click("playButtonPressed"));
        look("mode chooser");
        for (const mafia::ModeInfo& setUp : mafia::Modes()) {
            QVERIFY2(ui.Click(setUp.playButton), setUp.playButton);
            look(QString::fromLatin1(setUp.word) + " set-up");
            // The set-up opens filled in; its player count emptied, Next is refused.
            QVERIFY(ui.TypeInto(setUp.fields[0].name, QString()));
            QVERIFY(ui.Click(setUp.next));
            look(QString::fromLatin1(setUp.word) + " pop-up");
            QVERIFY(ui.Click("popUpClose"));
            ui.SettleTweens();
            QVERIFY(ui.Click(setUp.back));
            ui.SettleTweens();
        }
        QVERIFY(ui.Click("ModernPlayButton"));
        QVERIFY(ui.FillIn({{"modernPlayerNumberInput", 5},
                           {"modernMafiaNumberInput", 1},
                           {"modernDayTimeInput", 1},
                           {"modernTownHallInput", 1}}));
        for (const char* t :
             {"modernSheriffToggle", "modernSheriffPublicToggle", "modernJesterToggle"}) {
            QVERIFY(ui.Click(t));
        }
        QVERIFY(ui.Click("StartGameModernButton"));
        look("names");
        QVERIFY(ui.Click("PlayerNamesDecided"));
        ui.Step();
        look("reveal hand-over");
        QVERIFY(ui.Click("roleBottomButton"));
        look("reveal");
        QVERIFY(ui.Click("PauseButton"));
        look("pause");
        QVERIFY(ui.Click("UnPause"));
        for (int press = 1; press < 10; ++press) QVERIFY(ui.Click("roleBottomButton"));
        QVERIFY(ui.PassAQuietNight([&] { look("the Mafia's choice"); }));
        look("morning report");
        QVERIFY(ui.Click("deathBottomButton"));
        ui.Step();
        QVERIFY(ui.Find("countdownTopButton") != nullptr);  // the Sheriff may shoot
        look("day");
        QVERIFY(ui.Hold("countdownBottomButton"));
        ui.Step(0.2);
        look("town hall");
        QVERIFY(ui.Hold("countdownBottomButton"));
        ui.Step(0.2);
        // A second round, to the first trial: all but Player0, the Jester, accuse him, and
        // find him guilty.
        QVERIFY(ui.PassAQuietNight());
        QVERIFY(ui.Click("deathBottomButton"));
        ui.Step();
        QVERIFY(ui.Hold("countdownBottomButton"));
        ui.Step(0.2);
        QVERIFY(ui.Hold("countdownBottomButton"));
        ui.Step(0.2);
        look("the accusation's hand-over");
        for (int voter = 0; voter < 5; ++voter) {
            QVERIFY(ui.Click("chooseBottomButton"));
            if (voter > 0) QVERIFY(ui.Click("chooseVoteDropdownContent[1]"));
            if (voter == 1) look("the accusation");
            QVERIFY(ui.Click("chooseBottomButton"));
        }
        look("the accused");
        QVERIFY(ui.Click("chooseBottomButton"));
        ui.Step(1);
        look("the defence");
        QVERIFY(ui.Hold("countdownBottomButton"));
        for (int voter = 1; voter < 5; ++voter) {
            if (voter == 1) look("the sentence's hand-over");
            QVERIFY(ui.Click("trialBottomButton"));
            if (voter == 1) look("the sentence");
            QVERIFY(ui.Click("trialBottomButton"));
        }
        ui.Step();
        look("the death report");
        QVERIFY(ui.Click("deathBottomButton"));
        QVERIFY(ui.Click("deathBottomButton"));
        ui.Step(0.5);
        QCOMPARE(Text(ui.Find("roleTitle")), QStringLiteral("Jester Wins"));
        look("the end");
        for (const QString& problem : cut) qWarning("%s", qPrintable(problem));
        QVERIFY2(
            cut.isEmpty(),
            qPrintable(QStringLiteral("%1 cut, the first: %2").arg(cut.size()).arg(cut.value(0))));
    }

    // While eyes are shut the screen sheds little light, and what it says is large and in the
    // middle of its card, to be read from across the table.
    void theNightsPromptsAreLargeOnADarkCard_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("small") << kSmall;
        QTest::newRow("large") << kLarge;
    }
    void theNightsPromptsAreLargeOnADarkCard() {
        QFETCH(QSize, size);
        UiFixture ui;
        ui.window()->resize(size);
        QVERIFY(DealClassic(ui, {}, false));
        for (int press = 0; press < 10; ++press) QVERIFY(ui.Click("roleBottomButton"));
        QStringList seen;
        auto look = [&] {
            QQuickItem* prompt = ui.Find("chooseText");
            QVERIFY(prompt != nullptr);
            seen << Text(prompt);
            QVERIFY(ui.Find("chooseBottomButton") == nullptr);
            QVERIFY(ui.ShowsWhole("chooseText"));
            QVERIFY2(
                prompt->property("font").value<QFont>().pixelSize() >= ThemeSize(ui, "fontTitle"),
                qPrintable(Text(prompt)));
            QQuickItem* card = CardOf(prompt);
            QVERIFY(card != nullptr);
            const QPointF middle = Box(card).center();
            const QRectF text = Box(prompt);
            QVERIFY2(std::abs(text.center().y() - middle.y()) < Box(card).height() / 10,
                     qPrintable(Text(prompt)));
            QVERIFY(std::abs(text.center().x() - middle.x()) < 2);
            QCOMPARE(prompt->property("horizontalAlignment").toInt(), int(Qt::AlignHCenter));
            // The game's usual card, with the same words small on it, sheds about 0.017 on
            // average and 0.013 mostly.
            const Light light = LightOf(ui.window()->grabWindow());
            QVERIFY2(light.mean < 0.012 && light.median < 0.004,
                     qPrintable(QStringLiteral("%1: %2 on average, %3 mostly")
                                    .arg(Text(prompt))
                                    .arg(light.mean)
                                    .arg(light.median)));
        };
        ui.Step(0.1);
        look();
        ui.Step(7.0);  // the Mafia wake and spare everyone
        QVERIFY(ui.Click("chooseBottomButton"));
        look();
        ui.Step(5.1);
        look();
        QCOMPARE(seen, (QStringList{"Place the phone in the middle.",
                                    "Set the phone in the middle and close your eyes.",
                                    "Everybody wake up!"}));
    }

    // The reveal shows the role large, with the rest of the core's sentence round it, in the
    // one colour of the text whatever side the role plays for: a side's colour reads across the
    // table.
    void theRevealSetsTheRoleApartInOneColourForEverySide() {
        UiFixture ui(1);
        ui.window()->resize(kSmall);
        QVERIFY(DealClassic(ui));
        const auto& players = ui.host().app.main().gameData.players;
        QSet<QString> sides;
        for (std::size_t seat = 0; seat < players.size(); ++seat) {
            QVERIFY(ui.Click("roleBottomButton"));
            QVERIFY(ui.PressAt("roleTextCard", 0.5));
            QQuickItem* role = ui.Find("roleText");
            QQuickItem* lead = ui.Find("roleTextLead");
            QQuickItem* rest = ui.Find("roleTextRest");
            QVERIFY(role != nullptr && lead != nullptr && rest != nullptr);
            const mafia::RoleInfo* row = mafia::FindRole(players[seat].role);
            QVERIFY(row != nullptr);
            QCOMPARE(Text(lead) + Text(role) + "\n\n" + Text(rest), ui.CoreLabel("roleText"));
            QCOMPARE(Text(role), QString::fromLatin1(row->name) + u'.');
            const char* side = row->side == mafia::Side::Town    ? "town"
                               : row->side == mafia::Side::Mafia ? "mafia"
                                                                 : "independent";
            sides << side;
            QCOMPARE(role->property("color").value<QColor>(),
                     Theme(ui)->property("text").value<QColor>());
            auto lineHeight = [](QQuickItem* text) {
                return text->property("contentHeight").toReal() /
                       std::max(1, text->property("lineCount").toInt());
            };
            QVERIFY2(lineHeight(role) >= 1.5 * lineHeight(rest),
                     qPrintable(QStringLiteral("%1: %2 against %3")
                                    .arg(Text(role))
                                    .arg(lineHeight(role))
                                    .arg(lineHeight(rest))));
            for (const char* part : {"roleTextLead", "roleText", "roleTextRest"}) {
                QVERIFY2(ui.ShowsWhole(part), part);
            }
            if (seat == 0) ui.Shot("reveal-jester");
            ui.Release();
            QVERIFY(ui.Click("roleBottomButton"));
        }
        QCOMPARE(sides, (QSet<QString>{"town", "mafia", "independent"}));
    }

    // The reveal and the vote hand the phone on in one layout: the same parts in the same
    // places, for the same player.
    void theRevealAndTheVoteHandThePhoneOnAlike() {
        UiFixture ui(1);
        QVERIFY(DealClassic(ui));
        struct Look {
            QRectF name, lead;
            int pixelSize;
            QString component;
        };
        auto look = [&](const char* label) -> Look {
            QQuickItem* name = ui.Find(label);
            QQuickItem* lead = ui.Find(QString::fromLatin1(label) + "Lead");
            if (name == nullptr || lead == nullptr) return {};
            return {Box(name), Box(lead), name->property("font").value<QFont>().pixelSize(),
                    QString::fromLatin1(name->parentItem()->metaObject()->className())};
        };
        const Look reveal = look("roleText");
        QCOMPARE(Text(ui.Find("roleText")), QStringLiteral("Player0."));
        for (int press = 0; press < 10; ++press) QVERIFY(ui.Click("roleBottomButton"));
        for (int night = 0; night < 2; ++night) {
            QVERIFY(ui.PassAQuietNight());
            QVERIFY(ui.Click("deathBottomButton"));
            ui.Step();
            QVERIFY(ui.Hold("countdownBottomButton"));
            ui.Step(0.2);
        }
        QCOMPARE(Text(ui.Find("chooseText")), QStringLiteral("Player0."));
        const Look vote = look("chooseText");
        QVERIFY(!reveal.component.isEmpty());
        QCOMPARE(vote.component, reveal.component);
        QCOMPARE(vote.pixelSize, reveal.pixelSize);
        for (const auto& [a, b] : {std::pair{vote.name, reveal.name}, {vote.lead, reveal.lead}}) {
            QVERIFY2((a.topLeft() - b.topLeft()).manhattanLength() <= 1 &&
                         std::abs(a.width() - b.width()) <= 1 &&
                         std::abs(a.height() - b.height()) <= 1,
                     qPrintable(QStringLiteral("%1,%2 %3x%4 against %5,%6 %7x%8")
                                    .arg(a.x())
                                    .arg(a.y())
                                    .arg(a.width())
                                    .arg(a.height())
                                    .arg(b.x())
                                    .arg(b.y())
                                    .arg(b.width())
                                    .arg(b.height())));
        }
    }

    // A dead player's face is drawn in greys, and dimmed.
    void theDeadAreDrawnInGrey() {
        UiFixture ui(1);
        QVERIFY(DealClassic(ui));
        for (int press = 0; press < 10; ++press) QVERIFY(ui.Click("roleBottomButton"));
        // The Mafia kill the first player on their list on the first night.
        QVERIFY(ui.PassAQuietNight([&] { QVERIFY(ui.Click("chooseVoteDropdownContent[1]")); }));
        QQuickItem* face = ui.Find("deathPlayerPortrait");
        QVERIFY(face != nullptr);
        QVERIFY(ui.ShowsWhole("deathPlayerPortrait"));
        const QImage shown = ui.window()->grabWindow().copy(Box(face).toRect());
        int coloured = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QColor c = shown.pixelColor(x, y);
                const int spread = std::max({c.red(), c.green(), c.blue()}) -
                                   std::min({c.red(), c.green(), c.blue()});
                if (spread > 12) ++coloured;
            }
        }
        QVERIFY2(coloured == 0, qPrintable(QString::number(coloured) + " coloured pixels"));
        QVERIFY(face->opacity() < 1);
        ui.Shot("death-grey");
    }

    // A list that goes on below the window's edge says so, at its foot, until the end is in
    // view; one that fits says nothing.
    void aListThatGoesOnSaysSo_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("last");
        QTest::addColumn<bool>("goesOn");
        QTest::newRow("classic small") << kSmall << "ClassicPlayButton"
                                       << "classicShowOnlyFactionInput" << true;
        QTest::newRow("modern small") << kSmall << "ModernPlayButton"
                                      << "modernShowOnlyFactionInput" << true;
        QTest::newRow("classic large") << kLarge << "ClassicPlayButton"
                                       << "classicShowOnlyFactionInput" << true;
        QTest::newRow("randomizer small, which fits") << kSmall << "RandomizerPlayButton"
                                                      << "randomizerShowOnlyFactionInput" << false;
    }
    void aListThatGoesOnSaysSo() {
        QFETCH(QSize, size);
        QFETCH(QString, button);
        QFETCH(QString, last);
        QFETCH(bool, goesOn);
        UiFixture ui;
        ui.window()->resize(size);
        QVERIFY(ui.ReachTheMainMenu());
        QVERIFY(ui.Click("playButtonPressed"));
        ui.SettleTweens();
        QVERIFY(ui.Click(button));
        QQuickItem* hint = ui.Find("moreBelow");
        QCOMPARE(hint != nullptr, goesOn);
        if (!goesOn) return;
        QVERIFY(ui.ShowsWhole("moreBelow"));
        QVERIFY(hint->height() >= ThemeSize(ui, "spacing"));
        QVERIFY(ui.Find("scrollBar") != nullptr);
        ui.Shot("more-below-" + button);
        QVERIFY(ui.ScrollTo(last));
        QVERIFY(ui.Find("moreBelow") == nullptr);
    }

    // The rows of the night's choice list leave room on their right for the scroll bar while
    // they overflow the list, and span it while they fit; and as the Mafia's list closes and
    // the Doctor's comes, no row is resized on the way.
    void theChoiceRowsLeaveRoomForTheBarOnlyWhileTheyOverflow_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("mafia");
        QTest::addColumn<bool>("overflow");
        QTest::newRow("five on a large phone") << kLarge << 5 << 1 << false;
        QTest::newRow("fifteen on a small phone") << kSmall << 15 << 3 << true;
    }
    void theChoiceRowsLeaveRoomForTheBarOnlyWhileTheyOverflow() {
        QFETCH(QSize, size);
        QFETCH(int, players);
        QFETCH(int, mafia);
        QFETCH(bool, overflow);
        UiFixture ui;
        ui.window()->resize(size);
        QVERIFY(ui.OpenClassicSetUp() && ui.FillClassicSetUp(players, mafia, 1));
        QVERIFY(ui.Click("doctorToggle"));
        QVERIFY(ui.Click("StartGameClassicButton") && ui.Click("PlayerNamesDecided"));
        ui.Step();
        for (int press = 0; press < 2 * players; ++press) QVERIFY(ui.Click("roleBottomButton"));
        ui.Step(7.1);  // the narrator wakes the Mafia
        QQuickItem* list = ui.Find("chooseVoteDropdownContent");
        QVERIFY(list != nullptr);
        static const QRegularExpression kRow(
            QStringLiteral("^chooseVoteDropdownContent\\[\\d+\\]$"));
        auto rows = [&] {
            QList<QQuickItem*> shown;
            for (QQuickItem* item : ui.Drawn()) {
                if (kRow.match(item->objectName()).hasMatch()) shown << item;
            }
            return shown;
        };
        auto checkRows = [&](const char* whose) {
            const QList<QQuickItem*> shown = rows();
            QVERIFY2(!shown.isEmpty(), whose);
            QQuickItem* bar = nullptr;
            for (QQuickItem* item : ui.Drawn()) {
                if (item->objectName() == "scrollBar" && item->parentItem() == list) bar = item;
            }
            QCOMPARE(bar != nullptr, overflow);
            for (QQuickItem* row : shown) {
                const QString what = QStringLiteral("%1: %2").arg(whose, row->objectName());
                QVERIFY2(Box(row).left() == Box(list).left(), qPrintable(what));
                if (bar != nullptr) {
                    QVERIFY2(Box(row).right() <= Box(bar).left(), qPrintable(what));
                } else {
                    QVERIFY2(row->width() == list->width(), qPrintable(what));
                }
            }
        };
        checkRows("the Mafia's list");
        if (QTest::currentTestFailed()) return;
        std::vector<std::unique_ptr<QSignalSpy>> resized;
        for (QQuickItem* row : rows()) {
            resized.push_back(std::make_unique<QSignalSpy>(row, &QQuickItem::widthChanged));
        }
        QVERIFY(ui.Click("chooseBottomButton"));
        // The Mafia close their eyes, and the Doctor opens his.
        QVERIFY(rows().isEmpty());
        for (int wait = 0; wait < 40 && rows().isEmpty(); ++wait) ui.Step(0.5);
        QCOMPARE(ui.host().app.main().gameManager.nightScript->roleOn,
                 mafia::NightScript::doctorScreen);
        checkRows("the Doctor's list");
        for (const auto& spy : resized) QCOMPARE(spy->count(), 0);
    }

    // Under each role's switch, what the role does, as the core words it, drawn whole.
    void eachRoleSwitchSaysWhatTheRoleDoes_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("classic small") << kSmall << "ClassicPlayButton"
                                       << "";
        QTest::newRow("modern small") << kSmall << "ModernPlayButton"
                                      << "modern";
        QTest::newRow("modern large") << kLarge << "ModernPlayButton"
                                      << "modern";
    }
    void eachRoleSwitchSaysWhatTheRoleDoes() {
        QFETCH(QSize, size);
        QFETCH(QString, button);
        QFETCH(QString, prefix);
        UiFixture ui;
        ui.window()->resize(size);
        QVERIFY(ui.ReachTheMainMenu());
        QVERIFY(ui.Click("playButtonPressed"));
        ui.SettleTweens();
        QVERIFY(ui.Click(button));
        for (const mafia::RoleInfo& role : mafia::Roles()) {
            if (role.toggleStem == nullptr) continue;
            QString stem = QString::fromLatin1(role.toggleStem);
            if (!prefix.isEmpty()) stem = prefix + stem.left(1).toUpper() + stem.mid(1);
            const QString name = stem + "Toggle";
            QVERIFY2(ui.ScrollTo(name), qPrintable(name));
            QQuickItem* line = ui.Find(name + "Description");
            QVERIFY2(line != nullptr, qPrintable(name));
            QCOMPARE(Text(line), ui.host().bridge.get(name)->property("description").toString());
            QVERIFY(!Text(line).isEmpty());
            QVERIFY2(ui.ShowsWhole(name + "Description"), qPrintable(name));
            QVERIFY2(ui.ShowsWhole(name), qPrintable(name));
            // Under the role's name, inside its switch.
            QQuickItem* toggle = ui.Find(name);
            QVERIFY(toggle->isAncestorOf(line));
            QVERIFY(Box(line).top() > Box(toggle).top() + ThemeSize(ui, "fontSmall"));
        }
        QVERIFY(ui.ScrollTo(prefix.isEmpty() ? "doctorToggle" : "modernDoctorToggle"));
        ui.Shot("role-lines-" + button + QStringLiteral("-%1").arg(size.width()));
        if (!prefix.isEmpty()) QVERIFY(ui.Find("modernDoctorPublicToggleDescription") == nullptr);
    }
};

QTEST_MAIN(LayoutTest)
#include "test_layout.moc"

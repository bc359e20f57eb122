// The reveal, through the real QML: a card that looks the same whatever role it holds, and that
// shows the role only while it is held.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QColor>
#include <QTest>
#include <set>

#include "UiFixture.h"
#include "model/GameData.h"
#include "model/RoleTable.h"

namespace {

// How an item is drawn, against the card it stands on.
struct Look {
    QColor colour;
    QRectF box;
    bool operator==(const Look&) const = default;
};

QRectF Box(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

QString Describe(const Look& look) {
    return QStringLiteral("%1 at %2,%3 %4x%5")
        .arg(look.colour.name(QColor::HexArgb))
        .arg(look.box.x())
        .arg(look.box.y())
        .arg(look.box.width())
        .arg(look.box.height());
}

// A classic game of `players` (the Mafia and the Civilians), at the first hand-over.
bool Deal(UiFixture& ui, int players) {
    if (!ui.OpenClassicSetUp() || !ui.FillClassicSetUp(players, 1, 1) ||
        !ui.Click("StartGameClassicButton") || !ui.Click("PlayerNamesDecided")) {
        return false;
    }
    ui.Step();
    return ui.Find("roleBottomButton") != nullptr;
}

bool Drawn(UiFixture& ui, const char* name) {
    return ui.Find(name) != nullptr;
}

}  // namespace

class RevealTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UiFixture::SetUpApplication(); }

    // Every role the game deals, one a seat, held and measured: the card, the words before the
    // role, the role and the rest are drawn in the same colours and the same places whatever
    // the role, and its words fit.
    void everyRoleIsRevealedAlike_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("360x640") << QSize(360, 640);
        QTest::newRow("430x932") << QSize(430, 932);
    }
    void everyRoleIsRevealedAlike() {
        QFETCH(QSize, size);
        UiFixture ui(1);
        ui.window()->resize(size);
        std::vector<mafia::Role> roles;
        for (const mafia::RoleInfo& row : mafia::Roles()) {
            if (row.role != mafia::Role::None) roles.push_back(row.role);
        }
        QVERIFY(Deal(ui, static_cast<int>(roles.size())));
        auto& players = ui.host().app.main().gameData.players;
        QCOMPARE(players.size(), roles.size());

        const char* const parts[] = {"roleTextCard", "roleTextLead", "roleText", "roleTextRest"};
        std::vector<Look> first;
        std::set<mafia::Side> sides;
        for (std::size_t seat = 0; seat < roles.size(); ++seat) {
            const mafia::RoleInfo* row = mafia::FindRole(roles[seat]);
            QVERIFY(row != nullptr);
            sides.insert(row->side);
            players[seat].role = roles[seat];
            QVERIFY(ui.Click("roleBottomButton"));
            QVERIFY(ui.PressAt("roleTextCard", 0.5));
            QCOMPARE(ui.Find("roleText")->property("text").toString(),
                     QString::fromLatin1(row->name) + u'.');
            if (row->role == mafia::Role::Mafia)
                ui.Shot(QStringLiteral("reveal-held-mafia-%1").arg(size.width()));
            if (row->role == mafia::Role::Doctor)
                ui.Shot(QStringLiteral("reveal-held-town-%1").arg(size.width()));
            std::vector<Look> looks;
            for (const char* part : parts) {
                QQuickItem* item = ui.Find(part);
                QVERIFY2(item != nullptr, part);
                QVERIFY2(ui.ShowsWhole(part),
                         qPrintable(QStringLiteral("%1 of the %2").arg(part, row->name)));
                looks.push_back({item->property("color").value<QColor>(), Box(item)});
            }
            ui.Release();
            if (first.empty()) first = looks;
            for (std::size_t part = 0; part < looks.size(); ++part) {
                QVERIFY2(looks[part] == first[part],
                         qPrintable(QStringLiteral("%1 of the %2: %3, the first role's %4")
                                        .arg(parts[part], row->name, Describe(looks[part]),
                                             Describe(first[part]))));
            }
            QVERIFY(ui.Click("roleBottomButton"));
        }
        QCOMPARE(sides.size(), std::size_t{3});
    }

    // The role is drawn while the card is held, by a finger or by a key on the focused card,
    // and at no other time; a reader's press shows it until its next. The hand-over and the
    // card say to hold it.
    void theRoleShowsOnlyWhileTheCardIsHeld_data() {
        QTest::addColumn<int>("key");  // 0: a finger; -1: a reader's press
        QTest::newRow("finger") << 0;
        QTest::newRow("space") << int(Qt::Key_Space);
        QTest::newRow("return") << int(Qt::Key_Return);
        QTest::newRow("enter") << int(Qt::Key_Enter);
        QTest::newRow("reader") << -1;
    }
    void theRoleShowsOnlyWhileTheCardIsHeld() {
        QFETCH(int, key);
        UiFixture ui(1);
        QVERIFY(Deal(ui, 5));
        QVERIFY(Drawn(ui, "roleTextHandOverHint"));
        if (key == 0) ui.Shot("reveal-hand-over");
        QVERIFY(ui.Click("roleBottomButton"));
        ui.SettleTweens();
        QQuickItem* card = ui.Find("roleTextCard");
        QVERIFY(card != nullptr);
        auto hidden = [&] {
            return !Drawn(ui, "roleText") && !Drawn(ui, "roleTextLead") &&
                   !Drawn(ui, "roleTextRest") && Drawn(ui, "roleTextHint") &&
                   Drawn(ui, "roleOwner");
        };
        auto shown = [&] {
            return Drawn(ui, "roleText") && Drawn(ui, "roleTextLead") &&
                   Drawn(ui, "roleTextRest") && !Drawn(ui, "roleTextHint");
        };
        QVERIFY(!Drawn(ui, "roleTextHandOverHint"));
        QVERIFY(hidden());
        if (key == 0) ui.Shot("reveal-card-hidden");
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(card);
        QVERIFY(reader != nullptr);
        QCOMPARE(reader->text(QAccessible::Name),
                 QStringLiteral("Hold the card to see your role."));

        if (key == 0) {
            QVERIFY(ui.PressAt("roleTextCard", 0.5));
            ui.HoldFor(2);
            QVERIFY(shown());
            ui.Release();
        } else if (key > 0) {
            card->forceActiveFocus();
            QTest::keyPress(ui.window(), Qt::Key(key));
            ui.Step();
            QVERIFY(shown());
            QTest::keyRelease(ui.window(), Qt::Key(key));
        } else {
            QVERIFY(reader->actionInterface() != nullptr);
            reader->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            ui.Step();
            QVERIFY(shown());
            QCOMPARE(reader->text(QAccessible::Name), ui.CoreLabel("roleText"));
            ui.Step(5);
            QVERIFY(shown());
            reader->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }
        ui.Step();
        QVERIFY(hidden());
        // Nothing else took the press: the same player's card, hidden again.
        QVERIFY(ui.CoreLabel("roleText").startsWith(QStringLiteral("You are a ")));

        // The next player's card starts hidden, however the last was left.
        if (key < 0) reader->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(ui.Click("roleBottomButton"));
        QVERIFY(ui.Click("roleBottomButton"));
        QVERIFY(hidden());
    }
};

QTEST_MAIN(RevealTest)
#include "test_reveal.moc"

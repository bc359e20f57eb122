// The bridge signals each real change of the core exactly once, and nothing else.
#include <QSignalSpy>
#include <QTest>

#include "bridge/InputItem.h"
#include "bridge/LabelItem.h"
#include "bridge/SceneBridge.h"
#include "bridge/ToggleItem.h"
#include "platform/SeededRandom.h"
#include "presentation/HandOver.h"
#include "screens/App.h"
#include "support/InMemoryServices.h"
#include "support/MenuRoad.h"

namespace {

// The core opened on the classic set-up, with its bridge.
struct CoreOnly : mafia::InMemoryServices {
    CoreOnly() {
        mafia::OpenClassicSetUp(app);
        bridge.Sync();
    }
    mafia::SeededRandom random{1};
    mafia::App app{For(random)};
    SceneBridge bridge{app};
};

}  // namespace

class BridgeTest : public QObject {
    Q_OBJECT

private slots:
    void labelSignalsOncePerChange_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("expected");
        QTest::newRow("one change") << QStringList{"Hello"} << 1;
        QTest::newRow("same text twice") << QStringList{"Hello", "Hello"} << 1;
        QTest::newRow("back and forth") << QStringList{"A", "B", "A"} << 3;
        QTest::newRow("set to what it was") << QStringList{""} << 0;
    }
    void labelSignalsOncePerChange() {
        QFETCH(QStringList, texts);
        QFETCH(int, expected);
        CoreOnly c;
        auto* label = qobject_cast<LabelItem*>(c.bridge.get("popUpText"));
        QVERIFY(label != nullptr);
        QSignalSpy spy(label, &LabelItem::textChanged);
        for (const QString& text : texts) {
            c.app.main().uiManager.popUpText->text = text.toStdString();
            c.bridge.Sync();
            c.bridge.Sync();  // a second look at an unchanged core signals nothing
        }
        QCOMPARE(spy.count(), expected);
    }

    void writingAPropertySendsInputAndSignalsBack() {
        CoreOnly c;
        auto* field = qobject_cast<InputItem*>(c.bridge.get("playerNumberInput"));
        QSignalSpy spy(field, &InputItem::textChanged);
        field->setText(QStringLiteral("7"));
        QCOMPARE(c.app.main().buttonManager.playerNumberInput->text, std::string("7"));
        QCOMPARE(field->text(), QStringLiteral("7"));
        QCOMPARE(spy.count(), 1);
    }

    void aFieldsLengthComesFromTheCore() {
        CoreOnly c;
        auto* field = qobject_cast<InputItem*>(c.bridge.get("playerNumberInput"));
        QCOMPARE(field->maxLength(), 11);
        field->setText(QStringLiteral("123456789012"));
        QCOMPARE(field->text(), QStringLiteral("12345678901"));
    }

    void inputToAHiddenObjectIsRefused() {
        CoreOnly c;
        QSignalSpy refused(&c.bridge, &SceneBridge::refused);
        QVERIFY(!c.bridge.Click(QStringLiteral("PlayerNamesDecided")));
        QCOMPARE(refused.count(), 1);
        QCOMPARE(c.app.main().gameManager.moveToNextState, false);
    }

    void shownFollowsEveryParent() {
        CoreOnly c;
        auto* item = qobject_cast<SceneItem*>(c.bridge.get("roleTitle"));
        QVERIFY(item != nullptr);
        QSignalSpy spy(item, &SceneItem::shownChanged);
        c.app.main().uiManager.roleObject->SetActive(true);  // GameMenu is still hidden
        c.bridge.Sync();
        QCOMPARE(item->shown(), false);
        c.app.main().buttonManager.GameMenu->SetActive(true);
        c.bridge.Sync();
        QCOMPARE(item->shown(), true);
        QCOMPARE(spy.count(), 1);
    }

    void aHandOverCarriesTheNameUntilTheLabelSaysSomethingElse() {
        CoreOnly c;
        mafia::Label& core = *c.app.main().uiManager.popUpText;
        auto* label = qobject_cast<LabelItem*>(c.bridge.get("popUpText"));
        QSignalSpy spy(label, &LabelItem::passToChanged);
        mafia::ShowHandOver(core, "J.R.");
        c.bridge.Sync();
        QCOMPARE(label->text(), QStringLiteral("Pass the phone to J.R.."));
        QCOMPARE(label->passLead(), QStringLiteral("Pass the phone to "));
        QCOMPARE(label->passTo(), QStringLiteral("J.R."));
        QCOMPARE(label->passEnd(), QStringLiteral("."));
        core.text = "You are a Doctor.";
        c.bridge.Sync();
        QCOMPARE(label->passTo(), QString());
        QCOMPARE(label->passLead(), QString());
        QCOMPARE(spy.count(), 2);
    }

    void itemsOutliveANewMainScreen() {
        CoreOnly c;
        QObject* before = c.bridge.get("playerNumberInput");
        c.app.main().buttonManager.playerNumberInput->text = "9";
        c.bridge.Sync();
        c.app.ReloadCurrentScreen();
        c.app.Frame(0.016f);
        c.bridge.Sync();
        QCOMPARE(c.bridge.get("playerNumberInput"), before);
        QCOMPARE(before->property("text").toString(), QString());
    }
};

QTEST_GUILESS_MAIN(BridgeTest)
#include "test_bridge.moc"

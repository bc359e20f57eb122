// The bridge signals each real change of the core exactly once, and nothing else.
#include <QSignalSpy>
#include <QTest>

#include "bridge/InputItem.h"
#include "bridge/LabelItem.h"
#include "bridge/SceneBridge.h"
#include "bridge/ToggleItem.h"
#include "platform/SeededRandom.h"
#include "screens/App.h"
#include "support/InMemoryServices.h"

namespace {

struct CoreOnly : mafia::InMemoryServices {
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

    void passTheName_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Pass the phone to Alice."
                               << "Alice";
        QTest::newRow("dots in the name") << "Pass the phone to J.R.."
                                          << "J.R.";
        QTest::newRow("not a pass line") << "You are a Doctor."
                                         << "";
        QTest::newRow("no name") << "Pass the phone to ."
                                 << "";
        QTest::newRow("no full stop") << "Pass the phone to Bob"
                                      << "";
    }
    void passTheName() {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QCOMPARE(LabelItem::PassToName(text), name);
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

#include "UiFixture.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQuickStyle>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>

#include "support/MenuRoad.h"

Q_IMPORT_QML_PLUGIN(MafiaGMPlugin)

void UiFixture::SetUpApplication() {
    QQuickStyle::setStyle(QStringLiteral("Material"));
}

UiFixture::UiFixture(uint32_t seed) : random_(seed) {
    host_ = std::make_unique<CoreHost>(services_.For(random_));
    host_->frames.SetManual(true);
    mafia::OpenClassicSetUp(host_->app);
    host_->bridge.Sync();
    engine_ = std::make_unique<QQmlApplicationEngine>();
    engine_->rootContext()->setContextProperty(QStringLiteral("ui"), &host_->bridge);
    engine_->load(QUrl(QStringLiteral("qrc:/MafiaGM/Main.qml")));
    if (!engine_->rootObjects().isEmpty()) {
        window_ = qobject_cast<QQuickWindow*>(engine_->rootObjects().first());
    }
    if (window_ != nullptr) {
        window_->show();
        if (!QTest::qWaitForWindowExposed(window_)) qWarning("the window was never exposed");
    }
}

UiFixture::~UiFixture() {
    engine_.reset();
    host_.reset();
}

void UiFixture::Settle() const {
    QCoreApplication::processEvents();
    // Drawing a frame lays out what changed, lists' new rows included.
    if (window_ != nullptr) (void)window_->grabWindow();
}

QQuickItem* UiFixture::Find(const QString& name) const {
    if (QQuickItem* item = FindDrawn(name)) return item;
    // An entry of a long list is made only when it is scrolled into view; scroll there.
    static const QRegularExpression kEntry(QStringLiteral("^(\\w+)\\[(\\d+)\\]"));
    const QRegularExpressionMatch entry = kEntry.match(name);
    if (!entry.hasMatch()) return nullptr;
    QQuickItem* list = FindDrawn(entry.captured(1));
    if (list == nullptr || entry.captured(2).toInt() >= list->property("count").toInt()) {
        return nullptr;
    }
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, entry.captured(2).toInt()),
                              Q_ARG(int, 3 /* ListView.Contain */));
    return FindDrawn(name);
}

QQuickItem* UiFixture::FindDrawn(const QString& name) const {
    if (window_ == nullptr) return nullptr;
    Settle();
    // The visual tree, not the object tree: list delegates have a parent item only.
    QList<QQuickItem*> pending{window_->contentItem()};
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeFirst();
        if (!item->isVisible()) continue;
        if (item->objectName() == name && item->width() > 0 && item->height() > 0) return item;
        pending.append(item->childItems());
    }
    return nullptr;
}

// Scrolls every flickable around `item` so that the item is in view, as a person would.
static void ScrollIntoView(QQuickItem* item) {
    for (QQuickItem* p = item->parentItem(); p != nullptr; p = p->parentItem()) {
        if (!p->inherits("QQuickFlickable")) continue;
        auto* content = p->property("contentItem").value<QQuickItem*>();
        if (content == nullptr) continue;
        const QPointF top = item->mapToItem(content, QPointF(0, 0));
        const qreal viewHeight = p->height();
        const qreal contentY = p->property("contentY").toReal();
        if (top.y() < contentY || top.y() + item->height() > contentY + viewHeight) {
            const qreal most =
                std::max<qreal>(0, p->property("contentHeight").toReal() - viewHeight);
            p->setProperty("contentY", std::clamp<qreal>(top.y() - viewHeight / 3, 0, most));
        }
    }
}

bool UiFixture::Click(const QString& name) {
    QQuickItem* item = Find(name);
    if (item == nullptr) return false;
    ScrollIntoView(item);
    Settle();
    const QPointF middle = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    if (!QRectF(0, 0, window_->width(), window_->height()).contains(middle)) return false;
    QTest::mouseClick(window_, Qt::LeftButton, Qt::NoModifier, middle.toPoint());
    Settle();
    return true;
}

bool UiFixture::TypeInto(const QString& name, const QString& text) {
    if (!Click(name)) return false;
    QTest::keyClick(window_, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window_, Qt::Key_Backspace);
    for (const QChar c : text) QTest::keyClick(window_, c.toLatin1());
    QCoreApplication::processEvents();
    return true;
}

void UiFixture::Step(double seconds) {
    host_->frames.Step(seconds);
    QCoreApplication::processEvents();
}

void UiFixture::Shot(const QString& label) {
    const QString dir = qEnvironmentVariable("MAFIA_GM_SHOTS");
    if (dir.isEmpty() || window_ == nullptr) return;
    QDir().mkpath(dir);
    static int shots = 0;  // numbered across every test of the run, in the order taken
    const QString file =
        QStringLiteral("%1/%2-%3.png").arg(dir).arg(++shots, 2, 10, QChar(u'0')).arg(label);
    window_->grabWindow().save(file);
}

#include "UiFixture.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QAnimationDriver>
#include <QGuiApplication>
#include <QQuickStyle>
#include <QRegularExpression>
#include <QTest>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>

#include "platform/Scene.h"
#include "platform/Widgets.h"

Q_IMPORT_QML_PLUGIN(MafiaGMPlugin)

// Qt's animation clock, moved only by the tests. Qt keeps one time line for every animation
// of the process, and fills any stretch in which its clock stands or is swapped with wall-clock
// time; so there is one clock for the whole run, and a never-ending animation keeps it running
// (with nothing but pauses running, Qt would also time those by the wall clock).
class ManualAnimationClock : public QAnimationDriver {
public:
    ManualAnimationClock() {
        keepTicking_.setStartValue(0.0);
        keepTicking_.setEndValue(1.0);
        keepTicking_.setDuration(1000);
        keepTicking_.setLoopCount(-1);
        install();
        keepTicking_.start();
    }
    // While this is still whole: Qt reads the clock as it lets go of it.
    ~ManualAnimationClock() override {
        keepTicking_.stop();
        uninstall();
    }

    void Advance(double seconds) {
        seconds_ += seconds;
        // Whole milliseconds, rounded from the total so that many short steps do not drift.
        const auto now = static_cast<qint64>(std::llround(seconds_ * 1000.0));
        sinceStart_ += now - reported_;
        reported_ = now;
        advance();
    }

    qint64 elapsed() const override { return sinceStart_; }

protected:
    void start() override {
        sinceStart_ = 0;
        QAnimationDriver::start();
    }

private:
    double seconds_ = 0;
    qint64 reported_ = 0;
    qint64 sinceStart_ = 0;
    QVariantAnimation keepTicking_;
};

namespace {

ManualAnimationClock* sharedClock = nullptr;

// Made with the first window, so that no render loop's own clock comes after it; let go of
// while the application can still stop its timers.
ManualAnimationClock& SharedClock() {
    if (sharedClock == nullptr) {
        sharedClock = new ManualAnimationClock;
        qAddPostRoutine([] {
            delete sharedClock;
            sharedClock = nullptr;
        });
    }
    return *sharedClock;
}

// MAFIA_GM_SHOTS_SIZE=360x640 opens every window at that size, so that one run shows each screen
// the tests pass through as a phone of that size draws it; invalid when unset or unreadable.
QSize ShotSize() {
    static const QRegularExpression kSize(QStringLiteral("^(\\d+)x(\\d+)$"));
    const QRegularExpressionMatch size = kSize.match(qEnvironmentVariable("MAFIA_GM_SHOTS_SIZE"));
    if (!size.hasMatch()) return {};
    return {size.captured(1).toInt(), size.captured(2).toInt()};
}

// Qt's events handled as the app's event loop handles them. What Qt lets go of with deleteLater()
// (a list's rows when its model is reset, above all) goes when control returns to that loop;
// the tests and benchmarks run none, and would otherwise keep every such object to the end.
void HandleEvents() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

void UiFixture::SetUpApplication() {
    QQuickStyle::setStyle(QStringLiteral("Material"));
}

UiFixture::UiFixture(uint32_t seed, Opening opening, mafia::DataFolder* data) : random_(seed) {
    mafia::AppServices services = services_.For(random_);
    host_ = std::make_unique<CoreHost>(
        mafia::AppServices{services.random, services.log, services.settings,
                           data != nullptr ? *data : services.data, services.urls, services.audio,
                           services.adverts, services.clipboard},
        opening == Opening::VolumeWarning ? mafia::App::kVolumeWarningScreen
                                          : mafia::App::kMainScreen);
    host_->frames.SetManual(true);
    engine_ = std::make_unique<QQmlApplicationEngine>();
    host_->bridge.ServeTo(*engine_);
    engine_->load(QUrl(QStringLiteral("qrc:/MafiaGM/Main.qml")));
    if (!engine_->rootObjects().isEmpty()) {
        window_ = qobject_cast<QQuickWindow*>(engine_->rootObjects().first());
    }
    if (window_ != nullptr) {
        // Before any event is handled: the grow-ins of the first screen start on this clock.
        clock_ = &SharedClock();
        if (const QSize size = ShotSize(); size.isValid()) window_->resize(size);
        window_->show();
        if (!QTest::qWaitForWindowExposed(window_)) qWarning("the window was never exposed");
    }
}

UiFixture::~UiFixture() {
    engine_.reset();
    host_.reset();
}

void UiFixture::Settle() const {
    HandleEvents();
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
    const QList<QQuickItem*> drawn = Drawn();
    const auto found = std::find_if(drawn.begin(), drawn.end(), [&name](QQuickItem* item) {
        return item->objectName() == name;
    });
    return found != drawn.end() ? *found : nullptr;
}

QList<QQuickItem*> UiFixture::Drawn() const {
    QList<QQuickItem*> drawn;
    if (window_ == nullptr) return drawn;
    Settle();
    // The visual tree, not the object tree: list delegates have a parent item only.
    QList<QQuickItem*> pending{window_->contentItem()};
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeFirst();
        if (!item->isVisible()) continue;
        if (item->width() > 0 && item->height() > 0) drawn.append(item);
        pending.append(item->childItems());
    }
    return drawn;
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
            // A third of the way down, or as far up as a tall item needs to be seen whole.
            const qreal bottom = top.y() + item->height();
            const qreal wanted =
                std::min(std::max(top.y() - viewHeight / 3, bottom - viewHeight), top.y());
            p->setProperty("contentY", std::clamp<qreal>(wanted, 0, most));
        }
    }
}

QSizeF UiFixture::DrawnScale(const QString& name) const {
    QQuickItem* item = Find(name);
    if (item == nullptr) return {-1, -1};
    const QRectF drawn = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return {drawn.width() / item->width(), drawn.height() / item->height()};
}

bool UiFixture::PointOn(const QString& name, double fraction, QPoint& point) {
    QQuickItem* item = Find(name);
    if (item == nullptr) return false;
    ScrollIntoView(item);
    Settle();
    // Nothing can be pressed that is drawn with no size, as a button before it unfolds.
    const QRectF drawn = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    if (drawn.width() < 1 || drawn.height() < 1) return false;
    const QPointF at = item->mapToScene(QPointF(item->width() * fraction, item->height() / 2));
    if (!QRectF(0, 0, window_->width(), window_->height()).contains(at)) return false;
    point = at.toPoint();
    return true;
}

bool UiFixture::ScrollTo(const QString& name) {
    QQuickItem* item = Find(name);
    if (item == nullptr) return false;
    ScrollIntoView(item);
    Settle();
    const QRectF drawn = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return QRectF(0, 0, window_->width(), window_->height()).contains(drawn);
}

void UiFixture::WaitOutTapGuards() {
    auto guarding = [this] {
        const QList<QQuickItem*> drawn = Drawn();
        return std::any_of(drawn.begin(), drawn.end(), [](const QQuickItem* item) {
            return item->property("guarding").toBool();
        });
    };
    // Far longer than any guard, so that one that never ends fails the test that waits on it.
    for (int i = 0; i < 100 && guarding(); ++i) {
        HandleEvents();
        if (clock_) clock_->Advance(0.05);
    }
    Settle();
}

bool UiFixture::Click(const QString& name) {
    WaitOutTapGuards();
    return Tap(name);
}

bool UiFixture::Tap(const QString& name) {
    QPoint middle;
    if (!PointOn(name, 0.5, middle)) return false;
    QTest::mouseClick(window_, Qt::LeftButton, Qt::NoModifier, middle);
    Settle();
    return true;
}

bool UiFixture::PressAt(const QString& name, double fraction) {
    if (!PointOn(name, fraction, held_)) return false;
    QTest::mousePress(window_, Qt::LeftButton, Qt::NoModifier, held_);
    Settle();
    return true;
}

bool UiFixture::DragTo(const QString& name, double fraction) {
    QPoint target;
    if (!PointOn(name, fraction, target)) return false;
    constexpr int kSteps = 10;
    const QPoint from = held_;
    for (int i = 1; i <= kSteps; ++i) {
        QTest::mouseMove(window_, from + (target - from) * i / kSteps);
        QCoreApplication::processEvents();
    }
    held_ = target;
    Settle();
    return true;
}

void UiFixture::HoldFor(double seconds) {
    constexpr double kStep = 0.05;
    for (double held = 0; held < seconds - 1e-9; held += kStep) {
        HandleEvents();
        if (clock_) clock_->Advance(std::min(kStep, seconds - held));
    }
    Settle();
}

bool UiFixture::Hold(const QString& name, double seconds) {
    WaitOutTapGuards();
    if (!PressAt(name, 0.5)) return false;
    HoldFor(seconds);
    Release();
    return true;
}

void UiFixture::Release() {
    QTest::mouseRelease(window_, Qt::LeftButton, Qt::NoModifier, held_);
    Settle();
}

bool UiFixture::TypeInto(const QString& name, const QString& text) {
    if (!Click(name)) return false;
    QTest::keyClick(window_, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window_, Qt::Key_Backspace);
    for (const QChar c : text) QTest::keyClick(window_, c.toLatin1());
    QCoreApplication::processEvents();
    return true;
}

void UiFixture::Key(Qt::Key key, int times, Qt::KeyboardModifiers modifiers) {
    for (int i = 0; i < times; ++i) {
        WaitOutTapGuards();
        QTest::keyClick(window_, key, modifiers);
        // Where the focus goes after a change is settled in the events that follow it.
        Settle();
    }
}

void UiFixture::Type(const QString& text) {
    for (const QChar c : text) QTest::keyClick(window_, c.toLatin1());
    Settle();
}

QQuickItem* UiFixture::Focused() const {
    Settle();
    return window_ != nullptr ? window_->activeFocusItem() : nullptr;
}

QString UiFixture::FocusedName() const {
    QQuickItem* item = Focused();
    if (item == nullptr) return QStringLiteral("<nothing>");
    return item->objectName().isEmpty() ? QString::fromLatin1(item->metaObject()->className())
                                        : item->objectName();
}

QList<QQuickItem*> UiFixture::FocusRings() const {
    QList<QQuickItem*> rings;
    for (QQuickItem* item : Drawn()) {
        if (item->objectName() == QStringLiteral("focusRing")) rings << item;
    }
    return rings;
}

bool UiFixture::FocusRingShows() const {
    QQuickItem* focused = Focused();
    const QList<QQuickItem*> rings = FocusRings();
    if (focused == nullptr || rings.size() != 1 || rings[0]->parentItem() != focused) return false;
    // Every control here has round corners, and its ring follows them.
    if (rings[0]->property("radius").toReal() <= 0) return false;
    auto box = [](const QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };
    return box(rings[0]).contains(box(focused)) || box(focused).contains(box(rings[0]));
}

void UiFixture::Step(double seconds) {
    // Frame by frame, so that what the core shows mid-step starts its animation on that frame.
    const long frames = std::max(1L, std::lround(seconds * 60.0));
    const double frame = seconds / static_cast<double>(frames);
    for (long i = 0; i < frames; ++i) {
        // Animations started since the last frame are registered first, so they get this one.
        HandleEvents();
        if (clock_) clock_->Advance(frame);
        host_->frames.Step(1);
    }
    HandleEvents();
}

void UiFixture::SettleTweens() {
    float longest = 0;
    host_->app.scene().Walk([&longest](mafia::SceneObject& object) {
        if (object.tween && object.IsShown()) {
            longest = std::max(longest, object.tween->delay + object.tween->time);
        }
        return true;
    });
    if (longest > 0) Step(longest);
}

bool UiFixture::ReachTheMainMenu() {
    SettleTweens();
    if (Find("GameUpdatesMenuClose") != nullptr) {
        if (!Click("GameUpdatesMenuClose")) return false;
        SettleTweens();
    }
    return Find("gameUpdatesMenu") == nullptr && Find("playButtonPressed") != nullptr;
}

bool UiFixture::OpenSetUp(const QString& modeButton, const QString& next) {
    if (!ReachTheMainMenu() || !Click("playButtonPressed")) return false;
    SettleTweens();
    // Over a game cut off, Play asks first: these set-ups begin anew.
    if (Find("discardGameConfirm") != nullptr) {
        if (!Click("discardGameConfirm")) return false;
        SettleTweens();
    }
    return Click(modeButton) && Find(next) != nullptr;
}

bool UiFixture::OpenClassicSetUp() {
    return OpenSetUp("ClassicPlayButton", "StartGameClassicButton");
}

bool UiFixture::FillIn(const QList<QPair<QString, int>>& numbers) {
    return std::all_of(numbers.begin(), numbers.end(), [this](const QPair<QString, int>& n) {
        return TypeInto(n.first, QString::number(n.second));
    });
}

bool UiFixture::FillClassicSetUp(int players, int mafia, int minutes) {
    return FillIn({{"playerNumberInput", players},
                   {"mafiaNumberInput", mafia},
                   {"timeNumberInput", minutes}});
}

// A text that is elided, cut at its last line, or larger than the item that holds it.
static bool TextSpills(const QQuickItem* text) {
    if (text == nullptr || !text->property("truncated").isValid()) return false;
    return text->property("truncated").toBool() ||
           text->property("contentWidth").toReal() > text->width() + 0.5 ||
           text->property("contentHeight").toReal() > text->height() + 0.5;
}

bool UiFixture::ShowsWhole(const QString& name) const {
    QQuickItem* item = Find(name);
    if (item == nullptr || TextSpills(item)) return false;
    // Every text drawn inside it too: a button's caption, a switch's name and its line.
    for (QQuickItem* drawn : Drawn()) {
        if (item->isAncestorOf(drawn) && TextSpills(drawn)) return false;
    }
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    for (QQuickItem* p = item->parentItem(); p != nullptr; p = p->parentItem()) {
        if (!p->clip()) continue;
        // A pixel of give for the rounding of scaled sizes.
        const QRectF shown = p->mapRectToScene(QRectF(0, 0, p->width(), p->height()));
        if (!shown.adjusted(-1, -1, 1, 1).contains(box)) return false;
    }
    return QRectF(0, 0, window_->width(), window_->height()).contains(box);
}

bool UiFixture::PassAQuietNight(const std::function<void()>& whileTheMafiaChoose) {
    Step(7.1);  // the narrator wakes the Mafia
    if (whileTheMafiaChoose) whileTheMafiaChoose();
    if (!Click("chooseBottomButton")) return false;
    Step(5.1);
    Step(3.1);
    Step();
    return true;
}

QString UiFixture::CoreLabel(const QString& name) {
    auto* label = dynamic_cast<const mafia::Label*>(host_->app.scene().Find(name.toStdString()));
    return label != nullptr ? QString::fromStdString(label->text) : QStringLiteral("<no label>");
}

QString UiFixture::ShownReveal() const {
    QQuickItem* lead = Find("roleTextLead");
    QQuickItem* role = Find("roleText");
    QQuickItem* rest = Find("roleTextRest");
    if (lead == nullptr || role == nullptr || rest == nullptr) return {};
    // The breaks between the role and the rest are the layout's, the same for every reveal.
    return lead->property("text").toString() + role->property("text").toString() + "\n\n" +
           rest->property("text").toString();
}

void UiFixture::Shot(const QString& label) {
    const QString dir = qEnvironmentVariable("MAFIA_GM_SHOTS");
    if (dir.isEmpty() || window_ == nullptr) return;
    QDir().mkpath(dir);
    static int shots = 0;  // numbered across every test of the program, in the order taken
    // After the program, as several programs may save into one folder at once.
    const QString file = QStringLiteral("%1/%2-%3-%4.png")
                             .arg(dir, QCoreApplication::applicationName())
                             .arg(++shots, 2, 10, QChar(u'0'))
                             .arg(label);
    window_->grabWindow().save(file);
}

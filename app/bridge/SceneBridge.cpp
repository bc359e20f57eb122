/*
 * Walks the core's scene tree, keeps one QObject per name and publishes those whose names are
 * plain identifiers as QML properties. Sync keeps a fixed order: bind items and collect list
 * entries during the walk, clear what is gone, sync the items, then the models, then
 * mainScreenLoaded. The records of the last walk persist between calls, which is what lets an
 * unchanged tree skip the name lookups. Input goes to the core by name and then through Report,
 * which syncs before it signals.
 */
#include "bridge/SceneBridge.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSet>

#include "bridge/BackgroundsItem.h"
#include "bridge/ButtonItem.h"
#include "bridge/EntryListModel.h"
#include "bridge/InputItem.h"
#include "bridge/LabelItem.h"
#include "bridge/PortraitItem.h"
#include "bridge/SliderItem.h"
#include "bridge/ToggleItem.h"
#include "platform/Widgets.h"
#include "screens/App.h"

Q_LOGGING_CATEGORY(bridgeLog, "mafia.bridge")

namespace {

const QString kMainScreenLoaded = QStringLiteral("mainScreenLoaded");

// Names made at run time ("playerNamesList[2].playerName") are reached with get() only.
bool IsPropertyName(const QString& name) {
    static const QRegularExpression kIdentifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return kIdentifier.match(name).hasMatch();
}

}  // namespace

// Passing this to the base picks the QQmlPropertyMap constructor meant for derived classes, which
// makes this class's own invokables and signals reachable from QML.
SceneBridge::SceneBridge(mafia::App& app, QObject* parent)
    : QQmlPropertyMap(this, parent), app_(app), backgrounds_(new BackgroundsItem(this)) {
    insert(QStringLiteral("backgrounds"), QVariant::fromValue(static_cast<QObject*>(backgrounds_)));
    insert(kMainScreenLoaded, false);
    Sync();
}

QObject* SceneBridge::get(const QString& name) const {
    if (SceneItem* item = items_.value(name)) return item;
    if (EntryListModel* list = lists_.value(name)) return list;
    // Reaches what is neither item nor list, such as backgrounds; an unknown name or a plain bool
    // gives null.
    return value(name).value<QObject*>();
}

SceneItem* SceneBridge::ItemFor(mafia::SceneObject& object) {
    const QString name = QString::fromStdString(object.name);
    // An item outlives its core object: a new object under a known name gets the same item back,
    // so references held in QML stay valid.
    if (SceneItem* known = items_.value(name)) return known;
    SceneItem* item = nullptr;
    switch (object.kind) {
        case mafia::ObjectKind::Label:
            item = new LabelItem(name, *this);
            break;
        case mafia::ObjectKind::Input:
            item = new InputItem(name, *this);
            break;
        case mafia::ObjectKind::Toggle:
            item = new ToggleItem(name, *this);
            break;
        case mafia::ObjectKind::Button:
            item = new ButtonItem(name, *this);
            break;
        case mafia::ObjectKind::Slider:
            item = new SliderItem(name, *this);
            break;
        case mafia::ObjectKind::Portrait:
            item = new PortraitItem(name, *this);
            break;
        default:
            item = new SceneItem(name, *this);
            break;
    }
    item->setParent(this);  // owned here, never by the QML engine
    items_.insert(name, item);
    if (IsPropertyName(name)) insert(name, QVariant::fromValue(static_cast<QObject*>(item)));
    return item;
}

EntryListModel* SceneBridge::ModelFor(const QString& name) {
    if (EntryListModel* known = lists_.value(name)) return known;
    auto* model = new EntryListModel(name);
    model->setParent(this);
    lists_.insert(name, model);
    if (IsPropertyName(name)) insert(name, QVariant::fromValue(static_cast<QObject*>(model)));
    return model;
}

void SceneBridge::Sync() {
    // The lerper is read through the main screen, so while another screen is on the opacities keep
    // their last values.
    if (app_.onMainScreen()) backgrounds_->Sync(app_.main().gradientLerper);
    std::size_t at = 0;
    bool sameShape = true;
    std::size_t lists = 0;
    app_.scene().Walk([&](mafia::SceneObject& object) {
        if (object.parent == nullptr) return true;  // the screen's root is nothing to show
        if (at == visited_.size()) visited_.push_back({});
        Visited& seen = visited_[at++];
        // The address alone is not enough, as a new object may be allocated where a freed one
        // stood.
        if (seen.object != &object || seen.kind != object.kind || seen.name != object.name) {
            sameShape = false;
            auto* list = dynamic_cast<mafia::ListContainer*>(&object);
            // Braces evaluate from left to right, so ItemFor publishes the name first and ModelFor
            // then replaces it: as a QML property, a list's name means its model.
            seen = {&object, object.kind, object.name, ItemFor(object),
                    list != nullptr ? ModelFor(QString::fromStdString(object.name)) : nullptr};
        }
        seen.item->Bind(&object);
        if (object.parent->kind == mafia::ObjectKind::List) {
            // The walk meets a list before its entries, and the lists met since are few.
            for (std::size_t l = lists; l-- > 0;) {
                if (listsSeen_[l].list == object.parent) {
                    listsSeen_[l].entries.append(seen.item);
                    break;
                }
            }
        }
        if (seen.model != nullptr) {
            if (lists == listsSeen_.size()) listsSeen_.emplace_back();
            ListSeen& met = listsSeen_[lists++];
            met.list = static_cast<mafia::ListContainer*>(&object);
            met.model = seen.model;
            met.entries.clear();  // keeps its room: a tick that changes nothing allocates nothing
        }
        return true;
    });
    // Drops slots left from a walk that met more lists, before the loop below can read their old
    // pointers.
    listsSeen_.resize(lists);
    // A tree that only lost objects at its end matches all through the walk and shows up here:
    // with 10 records and 8 objects met, the last two are cut.
    if (at != visited_.size()) {
        sameShape = false;
        visited_.resize(at);
    }
    // visited_ must already describe the new tree, since its items and models are the ones kept.
    if (!sameShape) LetGoOfTheGone();
    // Items go before models, so that a delegate made for a new row finds its entry's values up to
    // date.
    for (const Visited& seen : visited_) seen.item->Sync();
    for (const ListSeen& seen : listsSeen_) seen.model->Sync(seen.list->IsShown(), seen.entries);
    // Last, so that the views made when it turns true find every item already in step.
    if (mainScreenLoaded_ != app_.onMainScreen()) {
        mainScreenLoaded_ = app_.onMainScreen();
        insert(kMainScreenLoaded, mainScreenLoaded_);
    }
}

void SceneBridge::LetGoOfTheGone() {
    QSet<SceneItem*> items;
    QSet<EntryListModel*> models;
    for (const Visited& seen : visited_) {
        items.insert(seen.item);
        if (seen.model != nullptr) models.insert(seen.model);
    }
    for (SceneItem* item : std::as_const(items_)) {
        // An item with no object was cleared earlier or never bound, so it is not synced again.
        if (items.contains(item) || item->object() == nullptr) continue;
        // The old object may be destroyed by now, so the pointer is cleared before Sync could read
        // through it.
        item->Bind(nullptr);
        item->Sync();
    }
    for (EntryListModel* model : std::as_const(lists_)) {
        // For a model already hidden and empty this changes nothing and emits nothing.
        if (!models.contains(model)) model->Sync(false, {});
    }
}

// Refused input takes the same Sync and inputGiven as accepted input. The refused signal comes
// last, so its handlers find the items in step with the core.
bool SceneBridge::Report(const mafia::Status& status) {
    Sync();
    emit inputGiven();
    if (status.ok()) return true;
    const QString message = QString::fromStdString(status.message());
    qCWarning(bridgeLog).noquote() << "input refused:" << message;
    emit refused(message);
    return false;
}

bool SceneBridge::Click(const QString& name) {
    return Report(app_.Click(name.toStdString()));
}

bool SceneBridge::Type(const QString& name, const QString& text) {
    return Report(app_.Type(name.toStdString(), text.toStdString()));
}

bool SceneBridge::SetToggle(const QString& name, bool on) {
    return Report(app_.SetToggle(name.toStdString(), on));
}

bool SceneBridge::Slide(const QString& name, double value) {
    return Report(app_.Slide(name.toStdString(), static_cast<float>(value)));
}

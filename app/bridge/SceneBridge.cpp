/*
 * Mirrors the core's scene tree in Qt objects that QML binds to, and passes input back to the core
 * by name. Sync walks the tree, matches each object to an item kept by name, then lets the items
 * and list models compare themselves with the core and signal what differs. Items and models stay
 * in their maps when their objects go, showing nothing until an object of that name returns. All
 * input ends in Report, which syncs before it announces the outcome.
 */
#include "bridge/SceneBridge.h"

#include <QJSEngine>
#include <QLoggingCategory>
#include <QQmlEngine>
#include <QSet>

#include "platform/Widgets.h"
#include "screens/App.h"
#include "screens/ModeScreenNames.h"

Q_LOGGING_CATEGORY(bridgeLog, "mafia.bridge")

namespace {

// The engine's dynamic property that holds the bridge it serves.
constexpr char kServedBridge[] = "_mafiaSceneBridge";

}  // namespace

SceneBridge::SceneBridge(mafia::App& app, QObject* parent)
    : QObject(parent), app_(app), backgrounds_(new BackgroundsItem(this)) {
#define MAFIA_SCENE_MAKE(Type, name) name##_ = Named<Type>(QStringLiteral(#name));
    // These come before the modes, so a mode that names one of the same objects finds the item
    // already made.
    MAFIA_SCENE_NAMES(MAFIA_SCENE_MAKE)
#undef MAFIA_SCENE_MAKE
    for (const mafia::ModeScreenNames& names : mafia::ModeScreens()) {
        modes_.append(MakeMode(names));
    }
    // Fills the items from what the core already holds, so the first bindings read current values.
    Sync();
}

void SceneBridge::ServeTo(QQmlEngine& engine) {
    // Stored as a QObject pointer because create asks the variant for that type and casts it back.
    engine.setProperty(kServedBridge, QVariant::fromValue(static_cast<QObject*>(this)));
}

SceneBridge* SceneBridge::create(QQmlEngine* engine, QJSEngine*) {
    auto* bridge = qobject_cast<SceneBridge*>(engine->property(kServedBridge).value<QObject*>());
    if (bridge == nullptr) {
        qCCritical(bridgeLog) << "QML asked for Ui of an engine that was served no bridge";
        return nullptr;
    }
    // The host owns it: the engine must not delete it with itself.
    QJSEngine::setObjectOwnership(bridge, QJSEngine::CppOwnership);
    return bridge;
}

// The type given to a name here is the one it keeps: when the core's object appears, ItemFor
// returns this item and only warns if the kind calls for another.
ModeItem* SceneBridge::MakeMode(const mafia::ModeScreenNames& names) {
    Named<ButtonItem>(names.chooserButton);
    Named<LabelItem>(names.chooserText);
    Named<SceneItem>(names.menu);
    Named<LabelItem>(names.title);
    for (const std::string& field : names.fields) Named<InputItem>(field);
    for (const mafia::RoleGroupNames& group : names.roleGroups) {
        Named<LabelItem>(group.heading);
        Named<EntryListModel>(group.list);
    }
    // Without this check a mode that lacks the choice would put a model under the empty name.
    if (!names.frequencies.empty()) {
        Named<LabelItem>(names.frequencyHeading);
        Named<EntryListModel>(names.frequencies);
    }
    Named<LabelItem>(names.deathHeading);
    Named<ToggleItem>(names.secretRoles);
    Named<ButtonItem>(names.next);
    Named<ButtonItem>(names.back);
    return new ModeItem(names, this);
}

QQmlListProperty<ModeItem> SceneBridge::modes() {
    return {this, &modes_};
}

QObject* SceneBridge::get(const QString& name) const {
    // The item wins over the model. A list named by a screen has only its model at first, so that
    // is what comes back until a walk meets the list and makes its item.
    if (SceneItem* item = items_.value(name)) return item;
    return lists_.value(name);
}

EntryListModel* SceneBridge::model(const QString& name) const {
    return lists_.value(name);
}

const QMetaObject& SceneBridge::ItemTypeFor(mafia::ObjectKind kind) {
    switch (kind) {
        case mafia::ObjectKind::Label:
            return LabelItem::staticMetaObject;
        case mafia::ObjectKind::Input:
            return InputItem::staticMetaObject;
        case mafia::ObjectKind::Toggle:
            return ToggleItem::staticMetaObject;
        case mafia::ObjectKind::Button:
            return ButtonItem::staticMetaObject;
        case mafia::ObjectKind::Slider:
            return SliderItem::staticMetaObject;
        case mafia::ObjectKind::Portrait:
            return PortraitItem::staticMetaObject;
        // Kinds without an item type of their own, lists among them, are shown by a plain
        // SceneItem.
        default:
            return SceneItem::staticMetaObject;
    }
}

SceneItem* SceneBridge::Keep(SceneItem* item) {
    item->setParent(this);  // owned here, never by the QML engine
    items_.insert(item->name(), item);
    return item;
}

SceneItem* SceneBridge::ItemFor(mafia::SceneObject& object) {
    const QString name = QString::fromStdString(object.name);
    if (SceneItem* known = items_.value(name)) {
        // A screen reads it by a type that shows nothing of an object of this kind.
        if (known->metaObject() != &ItemTypeFor(object.kind)) {
            qCWarning(bridgeLog).noquote()
                << name << "is read as" << known->metaObject()->className() << "but the core's"
                << "is an object of kind" << static_cast<int>(object.kind);
        }
        return known;
    }
    SceneItem* item = nullptr;
    // These cases must agree with ItemTypeFor, or an item made here would draw the warning above
    // when it is next looked up.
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
    return Keep(item);
}

EntryListModel* SceneBridge::ModelFor(const QString& name) {
    if (EntryListModel* known = lists_.value(name)) return known;
    auto* model = new EntryListModel(name);
    model->setParent(this);
    lists_.insert(name, model);
    return model;
}

void SceneBridge::Sync() {
    // The lerper is reached through main(), so it is read only while that screen is on.
    if (app_.onMainScreen()) backgrounds_->Sync(app_.main().gradientLerper);
    std::size_t at = 0;
    bool sameShape = true;
    std::size_t lists = 0;
    app_.scene().Walk([&](mafia::SceneObject& object) {
        if (object.parent == nullptr) return true;  // the screen's root is nothing to show
        // A new record has a null object, so it fails the match below and is filled there; that is
        // how a grown tree is noticed.
        if (at == visited_.size()) visited_.push_back({});
        Visited& seen = visited_[at++];
        // The address alone is not enough: a new object may be made where a deleted one stood.
        if (seen.object != &object || seen.kind != object.kind || seen.name != object.name) {
            sameShape = false;
            auto* list = dynamic_cast<mafia::ListContainer*>(&object);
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
    // Records beyond this walk's count hold list pointers from an earlier walk, and the loop below
    // must not follow them.
    listsSeen_.resize(lists);
    // Catches a tree that only lost objects at its end: with 12 records and 10 objects met, all 10
    // match, yet two must go.
    if (at != visited_.size()) {
        sameShape = false;
        visited_.resize(at);
    }
    if (!sameShape) LetGoOfTheGone();
    // Items sync after the walk, when each is bound to its present object, and models after them,
    // so that a new row's delegate finds its entry up to date.
    for (const Visited& seen : visited_) seen.item->Sync();
    for (const ListSeen& seen : listsSeen_) seen.model->Sync(seen.list->IsShown(), seen.entries);
    // Last, so that the views made when it turns true find every item already in step.
    if (mainScreenLoaded_ != app_.onMainScreen()) {
        mainScreenLoaded_ = app_.onMainScreen();
        emit mainScreenLoadedChanged();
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
        // An item with no object is already blank, or was made ahead of its object, and needs no
        // second Sync.
        if (items.contains(item) || item->object() == nullptr) continue;
        item->Bind(nullptr);
        // Syncing without an object is what empties the item and signals it, as LabelItem::Sync
        // does for a null label.
        item->Sync();
    }
    for (EntryListModel* model : std::as_const(lists_)) {
        // A model already hidden and empty compares equal and signals nothing, so no check is
        // needed here.
        if (!models.contains(model)) model->Sync(false, {});
    }
}

bool SceneBridge::Report(const mafia::Status& status) {
    // Comes before the signals, so that their handlers read items in step with the core. Refused
    // input takes the same path and still sends inputGiven, before refused.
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

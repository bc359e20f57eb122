#pragma once

#include <QtQml/qqmlregistration.h>
#include <QHash>
#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QString>
#include <string>
#include <type_traits>
#include <vector>

// The property types must be whole for the meta-object system.
#include "bridge/BackgroundsItem.h"
#include "bridge/ButtonItem.h"
#include "bridge/EntryListModel.h"
#include "bridge/InputItem.h"
#include "bridge/LabelItem.h"
#include "bridge/ModeItem.h"
#include "bridge/PortraitItem.h"
#include "bridge/SceneItem.h"
#include "bridge/SceneNames.h"
#include "bridge/SliderItem.h"
#include "bridge/ToggleItem.h"
#include "platform/SceneObject.h"

namespace mafia {
class App;
class ListContainer;
struct ModeScreenNames;
class Status;
}  // namespace mafia
class QQmlEngine;
class QJSEngine;

// One property, getter and member a row of MAFIA_SCENE_NAMES.
#define MAFIA_SCENE_PROPERTY(Type, name) Q_PROPERTY(Type* name READ name CONSTANT)
#define MAFIA_SCENE_GETTER(Type, name) \
    Type* name() const {               \
        return name##_;                \
    }
#define MAFIA_SCENE_MEMBER(Type, name) Type* name##_ = nullptr;

// What QML sees as the singleton `Ui`: every named scene object of the core as a small item
// (`Ui.roleTitle.text`, `Ui.roleBottomButton.click()`), list containers as models. After every
// frame and every input it compares the core with what it last showed and signals only the
// differences; a tree that has kept its shape is walked against the objects it met last time,
// with no name looked up. `Ui.backgrounds` carries the five backgrounds' opacities.
// `Ui.modes` is the core's modes in the chooser's order, each with the names of what its card
// and its set-up show: their items are made with the bridge, so `Ui.get()` finds them before
// the core has the objects, as it does every row of SceneNames.h.
// `Ui.mainScreenLoaded` says which screen is on: until it is, the main screen's objects are not
// in the core yet (their items show nothing), so the views that read them are made only then.
// It holds no game rule: input goes to the core by name, as a person gives it.
class SceneBridge : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Ui)
    QML_SINGLETON
    MAFIA_SCENE_NAMES(MAFIA_SCENE_PROPERTY)
    Q_PROPERTY(BackgroundsItem* backgrounds READ backgrounds CONSTANT)
    Q_PROPERTY(QQmlListProperty<ModeItem> modes READ modes CONSTANT)
    Q_PROPERTY(bool mainScreenLoaded READ mainScreenLoaded NOTIFY mainScreenLoadedChanged)

public:
    explicit SceneBridge(mafia::App& app, QObject* parent = nullptr);

    // From now on `engine` gives its QML this bridge as `Ui`; before it loads anything. Each
    // engine has its own (tests run several apps in one process), and none outlives its bridge.
    void ServeTo(QQmlEngine& engine);
    // The engine's side of ServeTo, as QML asks for the singleton.
    static SceneBridge* create(QQmlEngine* engine, QJSEngine*);

    BackgroundsItem* backgrounds() const { return backgrounds_; }
    bool mainScreenLoaded() const { return mainScreenLoaded_; }
    QQmlListProperty<ModeItem> modes();
    const QList<ModeItem*>& modeItems() const { return modes_; }
    MAFIA_SCENE_NAMES(MAFIA_SCENE_GETTER)

    // The item or model of that name; null for a name neither the core nor the screens have had.
    Q_INVOKABLE QObject* get(const QString& name) const;
    // The model of the list container of that name; null for a name the bridge has had no list
    // of. A list has an item too, which `get` gives.
    Q_INVOKABLE EntryListModel* model(const QString& name) const;
    // The item that shows an object of that kind.
    static const QMetaObject& ItemTypeFor(mafia::ObjectKind kind);

    void Sync();

    bool Click(const QString& name);
    bool Type(const QString& name, const QString& text);
    bool SetToggle(const QString& name, bool on);
    bool Slide(const QString& name, double value);

signals:
    // Input the core refused (the object is hidden, say); the game is unchanged.
    void refused(const QString& message);
    // Input was given, taken or refused: whatever it started may need the frames again.
    void inputGiven();
    void mainScreenLoadedChanged();

private:
    bool Report(const mafia::Status& status);
    SceneItem* ItemFor(mafia::SceneObject& object);
    EntryListModel* ModelFor(const QString& name);
    // The item or model of a name the screens read, made before the core has its object.
    template <class T>
    T* Named(const QString& name) {
        if constexpr (std::is_same_v<T, EntryListModel>) {
            return ModelFor(name);
        } else {
            if (SceneItem* known = items_.value(name)) return qobject_cast<T*>(known);
            return static_cast<T*>(Keep(new T(name, *this)));
        }
    }
    template <class T>
    T* Named(const std::string& name) {
        return Named<T>(QString::fromStdString(name));
    }
    // A mode's entry in `modes`, with the items of the objects it names.
    ModeItem* MakeMode(const mafia::ModeScreenNames& names);
    SceneItem* Keep(SceneItem* item);
    // The tree has changed its shape: the items and models of objects gone show nothing.
    void LetGoOfTheGone();

    // One object of the tree as the last walk met it, in the walk's order: the same object
    // at the same place under the same name has the same item.
    struct Visited {
        mafia::SceneObject* object;
        mafia::ObjectKind kind;
        std::string name;
        SceneItem* item;
        EntryListModel* model;
    };
    // A list met by the walk, with the items of its entries in order.
    struct ListSeen {
        mafia::ListContainer* list = nullptr;
        EntryListModel* model = nullptr;
        QList<SceneItem*> entries;
    };

    mafia::App& app_;
    BackgroundsItem* backgrounds_;
    QHash<QString, SceneItem*> items_;
    QHash<QString, EntryListModel*> lists_;
    std::vector<Visited> visited_;
    std::vector<ListSeen> listsSeen_;
    bool mainScreenLoaded_ = false;
    QList<ModeItem*> modes_;
    MAFIA_SCENE_NAMES(MAFIA_SCENE_MEMBER)
};

#undef MAFIA_SCENE_PROPERTY
#undef MAFIA_SCENE_GETTER
#undef MAFIA_SCENE_MEMBER

#pragma once

#include <QHash>
#include <QList>
#include <QQmlPropertyMap>
#include <QString>
#include <string>
#include <vector>

#include "platform/SceneObject.h"

namespace mafia {
class App;
class ListContainer;
class Status;
}  // namespace mafia
class BackgroundsItem;
class EntryListModel;
class SceneItem;

// What QML sees as `ui`: every named scene object of the core as a small item
// (`ui.roleTitle.text`, `ui.roleBottomButton.click()`), list containers as models. After every
// frame and every input it compares the core with what it last showed and signals only the
// differences; a tree that has kept its shape is walked against the objects it met last time,
// with no name looked up. `ui.backgrounds` carries the five backgrounds' opacities.
// `ui.mainScreenLoaded` says which screen is on: until it is, the main screen's names do not exist
// yet, so the views that read them are made only then. It holds no game rule: input goes to the
// core by name, as a person gives it.
class SceneBridge : public QQmlPropertyMap {
    Q_OBJECT

public:
    explicit SceneBridge(mafia::App& app, QObject* parent = nullptr);

    // The item or model of that name; null for a name the core has never had.
    Q_INVOKABLE QObject* get(const QString& name) const;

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

private:
    bool Report(const mafia::Status& status);
    SceneItem* ItemFor(mafia::SceneObject& object);
    EntryListModel* ModelFor(const QString& name);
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
};

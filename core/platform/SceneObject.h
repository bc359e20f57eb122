#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ScaleTween.h"

namespace mafia {

class Scene;

// What a scene object is, so that a front end knows how to draw it and what input it takes.
enum class ObjectKind { Panel, Label, Input, Toggle, Button, Slider, Picture, Portrait, List };

// One node of the screen tree. An object is shown when it and all its parents are active.
// Parents own their children; an ended object leaves the tree at once and is freed at the end
// of the frame, so a handler running inside it stays valid until it returns.
class SceneObject {
public:
    SceneObject(std::string name, ObjectKind kind = ObjectKind::Panel);
    virtual ~SceneObject();

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    // Fixed for the object's life: the scene finds objects by it.
    const std::string name;
    std::string tag;
    ObjectKind kind;
    bool active = true;
    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    // How it grows into view and shrinks away, for an object the layout animates.
    std::optional<ScaleTween> tween;

    void SetActive(bool on) { active = on; }
    bool IsShown() const;

    // Appends a new child; its name is used as given.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *child;
        Adopt(std::move(child));
        return ref;
    }
    void Adopt(std::unique_ptr<SceneObject> child);

    // Takes this object (and its children) out of the tree; freed when the scene flushes.
    void Destroy();
    // Takes this object out of the tree as Destroy does, and hands it to the caller instead of
    // the scene; nothing for the root or an object already out.
    std::unique_ptr<SceneObject> Detach();

    Scene* root();

    // Depth-first, in the order the layout made them; `visit` returns false to stop.
    template <class F>
    bool Walk(F&& visit) {
        if (!visit(*this)) return false;
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (!children[i]->Walk(visit)) return false;
        }
        return true;
    }

protected:
    // Called on every object of a subtree that is ended, before it leaves the tree.
    virtual void OnEnded() {}

private:
    friend class Scene;
    void EndSubtree();

    // The scene whose tree holds this object and finds it by name; none while it is detached.
    Scene* scene_ = nullptr;
    // The hash of the name, worked out once, and the next object the scene's index keeps in the
    // same bucket: objects come and go with every choice list, and the index allocates nothing.
    std::size_t nameHash_;
    SceneObject* nextInBucket_ = nullptr;
};

}  // namespace mafia

/*
 * Keeps parent links, child ownership and the scene's name index in agreement as objects join and
 * leave the tree. Adopt takes a child in, and Destroy builds on Detach, handing the detached
 * object to its scene for later freeing.
 */
#include "platform/SceneObject.h"

#include <algorithm>
#include <functional>

#include "platform/Scene.h"

namespace mafia {

// The hash reads the member `name`, since the parameter has been moved from; `name` must stay
// declared before `nameHash_`.
SceneObject::SceneObject(std::string objectName, ObjectKind objectKind)
    : name(std::move(objectName)), kind(objectKind), nameHash_(std::hash<std::string>{}(name)) {}

SceneObject::~SceneObject() = default;

bool SceneObject::IsShown() const {
    for (const SceneObject* o = this; o != nullptr; o = o->parent) {
        if (!o->active) return false;
    }
    return true;
}

void SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->parent = this;
    SceneObject& joined = *children.emplace_back(std::move(child));
    if (scene_ != nullptr) scene_->Joined(joined);
}

Scene* SceneObject::root() {
    SceneObject* o = this;
    while (o->parent != nullptr) o = o->parent;
    return dynamic_cast<Scene*>(o);
}

void SceneObject::EndSubtree() {
    OnEnded();
    for (auto& child : children) child->EndSubtree();
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    if (parent == nullptr) return nullptr;  // the root and objects already out
    // OnEnded runs while parent and scene links still stand, parents before children.
    EndSubtree();
    if (scene_ != nullptr) scene_->Left(*this);
    auto& siblings = parent->children;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto& c) { return c.get() == this; });
    // Ownership is taken out before the erase, which would otherwise free this object in the
    // middle of its own call.
    std::unique_ptr<SceneObject> self = std::move(*it);
    siblings.erase(it);
    parent = nullptr;
    return self;
}

void SceneObject::Destroy() {
    // Read before Detach, which clears scene_ through Left.
    Scene* scene = scene_;
    std::unique_ptr<SceneObject> self = Detach();
    if (self != nullptr && scene != nullptr) scene->Bury(std::move(self));
}

}  // namespace mafia

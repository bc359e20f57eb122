#include "platform/Scene.h"

namespace mafia {

SceneObject* Scene::Find(const std::string& objectName) {
    SceneObject* found = nullptr;
    Walk([&](SceneObject& o) {
        if (o.name != objectName) return true;
        found = &o;
        return false;
    });
    return found;
}

std::vector<SceneObject*> Scene::FindWithTag(const std::string& objectTag) {
    std::vector<SceneObject*> found;
    Walk([&](SceneObject& o) {
        if (o.tag == objectTag) found.push_back(&o);
        return true;
    });
    return found;
}

}  // namespace mafia

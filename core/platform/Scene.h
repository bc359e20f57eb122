#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/SceneObject.h"

namespace mafia {

// The root of one screen's tree. Holds ended objects until the end of the frame.
class Scene : public SceneObject {
public:
    explicit Scene(std::string name = "Scene") : SceneObject(std::move(name)) {}

    SceneObject* Find(const std::string& objectName);
    std::vector<SceneObject*> FindWithTag(const std::string& objectTag);

    void Bury(std::unique_ptr<SceneObject> ended) { graveyard_.push_back(std::move(ended)); }
    // The end of the frame: ended objects are freed.
    void Flush() { graveyard_.clear(); }

private:
    std::vector<std::unique_ptr<SceneObject>> graveyard_;
};

}  // namespace mafia

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/SceneObject.h"

namespace mafia {

// The root of one screen's tree. Holds ended objects until the end of the frame, and finds
// every object in its tree by name without walking it: input arrives by name, many times a
// frame.
class Scene : public SceneObject {
public:
    explicit Scene(std::string name = "Scene");

    // The first object of that name in the order the layout made them, as a walk would meet it.
    SceneObject* Find(const std::string& objectName);
    std::vector<SceneObject*> FindWithTag(const std::string& objectTag);

    void Bury(std::unique_ptr<SceneObject> ended) { graveyard_.push_back(std::move(ended)); }
    // The end of the frame: ended objects are freed.
    void Flush() { graveyard_.clear(); }

    // A subtree that joins this scene's tree, and one that leaves it (SceneObject's Adopt and
    // Destroy tell the scene).
    void Joined(SceneObject& subtree);
    void Left(SceneObject& subtree);

private:
    void Link(SceneObject& object);
    void Unlink(SceneObject& object);
    SceneObject*& Bucket(std::size_t hash) { return buckets_[hash & (buckets_.size() - 1)]; }

    // The index by name: a power-of-two count of buckets, each a chain through the objects.
    std::vector<SceneObject*> buckets_;
    std::size_t indexed_ = 0;
    std::vector<std::unique_ptr<SceneObject>> graveyard_;
};

}  // namespace mafia

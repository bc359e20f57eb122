/*
 * Keeps a hash index of the objects in one scene's tree, so that a lookup by name reads one bucket
 * instead of the whole tree. Joined and Left keep the index in step as subtrees come and go, while
 * Link and Unlink thread each object into its chain through the object's own nextInBucket_. Tags
 * are not indexed, so a search by tag walks the tree.
 */
#include "platform/Scene.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace mafia {
namespace {

// Must be a power of two, because Bucket masks the hash with the size minus one; doubling keeps it
// so.
constexpr std::size_t kFirstBuckets = 512;

// Where `object` stands in its tree: its index among its siblings at each level, from the root.
std::vector<std::size_t> Position(const SceneObject& object) {
    std::vector<std::size_t> position;
    for (const SceneObject* o = &object; o->parent != nullptr; o = o->parent) {
        const auto& siblings = o->parent->children;
        const auto it = std::find_if(siblings.begin(), siblings.end(),
                                     [o](const auto& c) { return c.get() == o; });
        position.push_back(static_cast<std::size_t>(it - siblings.begin()));
    }
    std::reverse(position.begin(), position.end());
    return position;
}

}  // namespace

// The root never passes through Joined, so it enters the index here and can be found by name too.
Scene::Scene(std::string name) : SceneObject(std::move(name)), buckets_(kFirstBuckets) {
    scene_ = this;
    Link(*this);
}

SceneObject* Scene::Find(const std::string& objectName) {
    const std::size_t hash = std::hash<std::string>{}(objectName);
    SceneObject* found = nullptr;
    std::vector<std::size_t> foundAt;
    for (SceneObject* o = Bucket(hash); o != nullptr; o = o->nextInBucket_) {
        if (o->nameHash_ != hash || o->name != objectName) continue;
        if (found == nullptr) {
            found = o;
            continue;
        }
        // Names are almost always unique; where they are not, the walk's order decides.
        if (foundAt.empty()) foundAt = Position(*found);
        // Positions compare level by level, as Walk visits: {0, 2} comes before {1}, and a parent
        // at {1} before its child at {1, 0}.
        std::vector<std::size_t> at = Position(*o);
        if (at < foundAt) {
            found = o;
            foundAt = std::move(at);
        }
    }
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

void Scene::Joined(SceneObject& subtree) {
    subtree.Walk([this](SceneObject& o) {
        o.scene_ = this;
        Link(o);
        return true;
    });
}

void Scene::Left(SceneObject& subtree) {
    subtree.Walk([this](SceneObject& o) {
        Unlink(o);
        o.scene_ = nullptr;
        return true;
    });
}

void Scene::Link(SceneObject& object) {
    // The new object is counted first, so the 513th one grows 512 buckets to 1024. The swap comes
    // before the dealing out, so that Bucket already masks with the new size.
    if (++indexed_ > buckets_.size()) {
        // Twice the buckets, and every chain dealt out again.
        std::vector<SceneObject*> old(buckets_.size() * 2, nullptr);
        old.swap(buckets_);
        for (SceneObject* chain : old) {
            while (chain != nullptr) {
                SceneObject* next = chain->nextInBucket_;
                SceneObject*& head = Bucket(chain->nameHash_);
                chain->nextInBucket_ = head;
                head = chain;
                chain = next;
            }
        }
    }
    SceneObject*& head = Bucket(object.nameHash_);
    object.nextInBucket_ = head;
    head = &object;
}

void Scene::Unlink(SceneObject& object) {
    // `at` points at the link leading to the object, so the head of a chain and its middle are cut
    // the same way.
    for (SceneObject** at = &Bucket(object.nameHash_); *at != nullptr; at = &(*at)->nextInBucket_) {
        if (*at != &object) continue;
        *at = object.nextInBucket_;
        object.nextInBucket_ = nullptr;
        --indexed_;
        return;
    }
}

}  // namespace mafia

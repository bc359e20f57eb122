// The scene finds objects by name through an index it keeps as objects join and leave its tree.
// Whatever happens to the tree, Find must answer what a walk of it would: the first object of
// that name in layout order, and nothing for a name no object in the tree has.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Scene.h"
#include "platform/SeededRandom.h"
#include "platform/Widgets.h"
#include "screens/App.h"
#include "support/InMemoryServices.h"
#include "support/RandomGame.h"

namespace mafia {
namespace {

// What Find means: the first object a walk of the tree meets with that name.
std::unordered_map<std::string, SceneObject*> FirstByWalk(Scene& scene) {
    std::unordered_map<std::string, SceneObject*> first;
    scene.Walk([&](SceneObject& o) {
        first.emplace(o.name, &o);
        return true;
    });
    return first;
}

// Every name in the tree and every name in `gone` (names that objects once had) against the
// walk; returns how many disagreed, after reporting the first few.
int Disagreements(Scene& scene, const std::set<std::string>& gone) {
    const std::unordered_map<std::string, SceneObject*> first = FirstByWalk(scene);
    int wrong = 0;
    auto check = [&](const std::string& name, SceneObject* expected) {
        if (scene.Find(name) == expected) return;
        if (++wrong <= 3) ADD_FAILURE() << "Find(\"" << name << "\") disagrees with a walk";
    };
    for (const auto& [name, object] : first) check(name, object);
    for (const std::string& name : gone) {
        if (first.count(name) == 0) check(name, nullptr);
    }
    return wrong;
}

std::vector<SceneObject*> Everything(Scene& scene) {
    std::vector<SceneObject*> all;
    scene.Walk([&](SceneObject& o) {
        all.push_back(&o);
        return true;
    });
    return all;
}

// Objects added under the scene and under subtrees not yet in it, destroyed, and freed at the
// end of the frame, with names drawn from a small pool so that many are shared and an object
// often comes back under the name of one destroyed before it. The tree grows well past the
// index's first size.
TEST(SceneIndex, AgreesWithAWalkThroughAddsDestroysAndFlushes) {
    Scene scene;
    std::mt19937 dice(17);
    auto roll = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(dice);
    };
    std::set<std::string> names;
    // Long names as well as short ones, as the choice list's entries have.
    auto drawName = [&] {
        const std::size_t n = roll(60);
        std::string name = n % 3 == 0 ? "chooseVoteDropdownContent[" + std::to_string(n) + "].Title"
                                      : "n" + std::to_string(n);
        names.insert(name);
        return name;
    };
    for (int op = 0; op < 3000; ++op) {
        std::vector<SceneObject*> all = Everything(scene);
        SceneObject& somewhere = *all[roll(all.size())];
        switch (roll(10)) {
            case 0:
            case 1:
            case 2:
            case 3:
                somewhere.Add<Panel>(drawName());
                break;
            case 4:
            case 5: {
                // Built apart, then brought in whole.
                auto subtree = std::make_unique<Panel>(drawName());
                subtree->Add<Label>(drawName()).Add<Panel>(drawName());
                subtree->Add<Toggle>(drawName());
                somewhere.Adopt(std::move(subtree));
                break;
            }
            case 6:
            case 7:
                // Leaves mostly, so that the tree keeps growing; a whole subtree now and then.
                if (somewhere.children.empty() || roll(10) == 0) somewhere.Destroy();
                break;
            case 8:
                scene.Flush();
                break;
            default:
                // Destroyed and made again at once, as a choice list read and offered anew.
                if (&somewhere != &scene) {
                    SceneObject& parent = *somewhere.parent;
                    const std::string name = somewhere.name;
                    somewhere.Destroy();
                    parent.Add<Panel>(name);
                }
                break;
        }
        if (op % 20 == 0 || op == 2999) {
            ASSERT_EQ(Disagreements(scene, names), 0) << "after operation " << op;
        }
    }
    EXPECT_GT(Everything(scene).size(), 600u) << "the tree never outgrew the index's first size";
}

TEST(SceneIndex, ANameSharedByTwoIsTheOneFirstInLayoutOrderWhicheverWasMadeFirst) {
    for (const bool laidOutFirstIsMadeFirst : {true, false}) {
        SCOPED_TRACE(laidOutFirstIsMadeFirst ? "made in layout order" : "made in reverse");
        Scene scene;
        Panel& early = scene.Add<Panel>("early");
        Panel& late = scene.Add<Panel>("late");
        Panel* first = nullptr;
        Panel* second = nullptr;
        if (laidOutFirstIsMadeFirst) {
            first = &early.Add<Panel>("shared");
            second = &late.Add<Panel>("shared");
        } else {
            second = &late.Add<Panel>("shared");
            first = &early.Add<Panel>("shared");
        }
        EXPECT_EQ(scene.Find("shared"), first);
        first->Destroy();
        EXPECT_EQ(scene.Find("shared"), second);
        scene.Flush();
        EXPECT_EQ(scene.Find("shared"), second);
        // Made last, but laid out before the other.
        Panel& again = early.Add<Panel>("shared");
        EXPECT_EQ(scene.Find("shared"), &again);
    }
}

TEST(SceneIndex, ADetachedSubtreeIsFoundOnlyOnceItJoinsTheScene) {
    Scene scene;
    auto subtree = std::make_unique<Panel>("apart");
    Label& inside = subtree->Add<Label>("inside");
    EXPECT_EQ(scene.Find("apart"), nullptr);
    EXPECT_EQ(scene.Find("inside"), nullptr);
    Panel& holder = scene.Add<Panel>("holder");
    holder.Adopt(std::move(subtree));
    EXPECT_EQ(scene.Find("inside"), &inside);
    // Added below an object already in the scene, it is found at once.
    Label& later = inside.Add<Label>("later");
    EXPECT_EQ(scene.Find("later"), &later);
    holder.Destroy();
    for (const char* name : {"holder", "apart", "inside", "later"}) {
        EXPECT_EQ(scene.Find(name), nullptr) << name;
    }
    EXPECT_EQ(scene.Find("Scene"), &scene) << "the root is found by its own name";
}

// Which objects the tree holds, cheaply: it changes whenever one joins or leaves.
std::pair<std::size_t, std::uintptr_t> Members(Scene& scene) {
    std::pair<std::size_t, std::uintptr_t> members{0, 0};
    scene.Walk([&](SceneObject& o) {
        ++members.first;
        members.second += reinterpret_cast<std::uintptr_t>(&o);
        return true;
    });
    return members;
}

// The real screens: whole random games of each mode, the index checked against a walk whenever
// an input or a tick has changed what the tree holds, then the main screen loaded afresh.
TEST(SceneIndex, AgreesWithAWalkThroughWholeGamesAndAScreenReload) {
    using Mode = autoplay::Mode;
    for (const Mode mode : {Mode::Classic, Mode::Modern, Mode::Randomizer}) {
        SCOPED_TRACE(autoplay::ModeName(mode));
        InMemoryServices services;
        SeededRandom random(21);
        App app(services.For(random));
        std::set<std::string> seen;
        int wrong = 0;
        long checks = 0;
        std::pair<std::size_t, std::uintptr_t> checked{};
        autoplay::RandomPlayer player = TestPlayer(mode, 21);
        player.afterEach = [&] {
            const auto members = Members(app.scene());
            if (members == checked) return;
            checked = members;
            for (const auto& [name, object] : FirstByWalk(app.scene())) seen.insert(name);
            wrong += Disagreements(app.scene(), seen);
            ++checks;
        };
        ASSERT_TRUE(PlayUntilWon(player, app, 4000)) << "the game went on to its end";
        EXPECT_EQ(wrong, 0) << "over " << checks << " checks";
        EXPECT_GT(seen.count("chooseVoteDropdownContent[0]"), 0u) << "no choice list was offered";

        // The old screen's objects are freed with it; the new one's are found in its own tree.
        app.ReloadCurrentScreen();
        app.Advance(0.1);
        SceneObject* play = app.scene().Find("playButtonPressed");
        ASSERT_NE(play, nullptr);
        EXPECT_EQ(play->root(), &app.scene());
        EXPECT_EQ(Disagreements(app.scene(), seen), 0) << "after the reload";
    }
}

}  // namespace
}  // namespace mafia

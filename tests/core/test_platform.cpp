/*
 * Exercises the platform layer on its own: the scene tree, toggle groups, user input, the frame
 * loop, text helpers, random sources and an in-memory audio service. Each test builds what it
 * needs by hand, drives it through calls such as `ClickObject` or `Tick`, then compares the state
 * or a log of events with a literal expectation. Scene objects and behaviours share one lifetime
 * rule that many tests lean on: ending one takes effect at once, while its memory stays until a
 * flush. Table-driven tests name the running case with `SCOPED_TRACE`, so a failure inside the
 * loop can be traced to its row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/FrameLoop.h"
#include "platform/Input.h"
#include "platform/MemoryServices.h"
#include "platform/Scene.h"
#include "platform/SeededRandom.h"
#include "platform/TextFormat.h"
#include "platform/Widgets.h"
#include "support/ScriptedRandom.h"

namespace mafia {
namespace {

// Comparing names makes a failed expectation readable, but two objects called "dup" look the same
// here. Where that matters, the test compares the pointers as well.
std::vector<std::string> Names(const std::vector<SceneObject*>& objects) {
    std::vector<std::string> names;
    for (const SceneObject* o : objects) names.push_back(o->name);
    return names;
}

// An object that says when it is really freed, so "ended" and "freed" can be told apart
// without relying on the sanitizer.
class FreeWatcher : public SceneObject {
public:
    // The flag is held by reference and written in the destructor, so the caller's `bool` has to
    // outlive the object.
    FreeWatcher(std::string name, bool& freedFlag)
        : SceneObject(std::move(name)), freed(freedFlag) {}
    ~FreeWatcher() override { freed = true; }
    bool& freed;
};

// ---------------------------------------------------------------------------------------------
// Scene tree

// root
//   A (tag t)
//     A1 (tag t)
//     A2
//       A2a (tag t, also named "dup")   <- created after B
//   B (tag t, named "dup")
class SceneTreeTest : public ::testing::Test {
protected:
    // Depth-first, parents before children, this gives A, A1, A2, `a2a`, `b`. `a2a` and `b` share
    // the name "dup" and the tag, and are created in the opposite order, so a lookup by creation
    // order would find the wrong one first.
    void SetUp() override {
        a = &scene.Add<Panel>("A");
        a->tag = "t";
        a1 = &a->Add<Panel>("A1");
        a1->tag = "t";
        a2 = &a->Add<Panel>("A2");
        b = &scene.Add<Panel>("dup");
        b->tag = "t";
        // Created last, but comes before B in layout order.
        a2a = &a2->Add<Panel>("dup");
        a2a->tag = "t";
    }

    Scene scene;
    // These pointers own nothing; the scene owns the objects. After `Destroy` they can still be
    // read until the next `Flush`, and not after it.
    SceneObject* a = nullptr;
    SceneObject* a1 = nullptr;
    SceneObject* a2 = nullptr;
    SceneObject* a2a = nullptr;
    SceneObject* b = nullptr;
};

// Two objects are watched in every case: `a2a`, three levels down, to show that any inactive
// ancestor hides it, and `b`, in another branch, to show that the effect does not spread sideways.
TEST_F(SceneTreeTest, ShownOnlyWhenItselfAndEveryParentIsActive) {
    struct Case {
        const char* name;
        std::vector<SceneObject*> inactive;
        bool a2aShown;
        bool bShown;
    };
    const std::vector<Case> cases = {
        {"all active", {}, true, true},
        {"itself inactive", {a2a}, false, true},
        {"parent inactive", {a2}, false, true},
        {"grandparent inactive", {a}, false, true},
        {"root inactive", {&scene}, false, false},
        {"sibling branch inactive", {b}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset has to reach the scene object itself, not only its descendants: the fifth case
        // switches the root off, and the sixth expects `a2a` to be shown again. It also has to go
        // into inactive branches.
        scene.Walk([](SceneObject& o) {
            o.SetActive(true);
            return true;
        });
        for (SceneObject* o : c.inactive) o->SetActive(false);
        EXPECT_EQ(a2a->IsShown(), c.a2aShown);
        EXPECT_EQ(b->IsShown(), c.bShown);
    }
}

TEST_F(SceneTreeTest, FindAndFindWithTagFollowLayoutOrderNotCreationOrder) {
    EXPECT_EQ(scene.Find("dup"), a2a);
    EXPECT_EQ(scene.Find("A1"), a1);
    EXPECT_EQ(scene.Find("missing"), nullptr);
    EXPECT_EQ(Names(scene.FindWithTag("t")), (std::vector<std::string>{"A", "A1", "dup", "dup"}));
    const auto tagged = scene.FindWithTag("t");
    // An assertion and not an expectation, because the next lines index up to element 3. The names
    // above cannot tell the two "dup" entries apart, so their order is settled by pointer.
    ASSERT_EQ(tagged.size(), 4u);
    EXPECT_EQ(tagged[2], a2a);
    EXPECT_EQ(tagged[3], b);
    EXPECT_TRUE(scene.FindWithTag("nothing").empty());
}

TEST_F(SceneTreeTest, DestroyRemovesTheSubtreeAtOnceButFreesOnlyAtFlush) {
    // This flag is a local while the scene is a fixture member that outlives the test body. The
    // `Flush` further down therefore has to free the watcher before the body ends, or its
    // destructor would write to a dead variable.
    bool freed = false;
    auto& watcher = a2a->Add<FreeWatcher>("watcher", freed);
    watcher.tag = "t";

    a2->Destroy();

    EXPECT_EQ(scene.Find("A2"), nullptr);
    EXPECT_EQ(scene.Find("watcher"), nullptr);
    // The other "dup" is now the first in layout order.
    EXPECT_EQ(scene.Find("dup"), b);
    EXPECT_EQ(Names(scene.FindWithTag("t")), (std::vector<std::string>{"A", "A1", "dup"}));
    // Only A1 is left under A: the destroyed A2 has been taken out of its parent's list, which is
    // why the searches above no longer reach anything below it.
    EXPECT_EQ(a->children.size(), 1u);

    // Still in memory until the end of the frame.
    EXPECT_FALSE(freed);
    // Reading through the old pointers is the point here. The whole subtree, not just the object
    // that was destroyed, has to stay in memory until `Flush`.
    EXPECT_EQ(a2->name, "A2");
    EXPECT_EQ(a2a->name, "dup");
    EXPECT_EQ(watcher.name, "watcher");

    // Destroying an ended object again changes nothing.
    a2->Destroy();
    EXPECT_FALSE(freed);

    // The free happens here, for the watcher two levels below the destroyed object too. A1, a
    // sibling of the destroyed branch, must survive it.
    scene.Flush();
    EXPECT_TRUE(freed);
    EXPECT_EQ(scene.Find("A1"), a1);
}

TEST(SceneDestroy, AButtonMayDestroyItselfFromItsOwnClickHandler) {
    Scene scene;
    auto& panel = scene.Add<Panel>("panel");
    auto& button = panel.Add<Button>("close", "Close");
    std::string captionAfterDestroy;
    // The running handler is stored inside the button, and the button belongs to the panel. If
    // `Destroy` freed at once, the closure would be deleted while it is still executing; the
    // deferred free is what lets a screen close itself.
    button.onClick = [&] {
        panel.Destroy();
        // Still inside the ended object: its fields must stay readable.
        captionAfterDestroy = button.caption;
    };
    ASSERT_TRUE(ClickObject(&button).ok());
    EXPECT_EQ(captionAfterDestroy, "Close");
    EXPECT_EQ(scene.Find("close"), nullptr);
    scene.Flush();
    EXPECT_TRUE(scene.children.empty());
}

// ---------------------------------------------------------------------------------------------
// Toggle groups

class ToggleGroupTest : public ::testing::Test {
protected:
    // Creates the toggle without joining it to the group, so each test chooses the joining order.
    // The handler is attached after construction, so the starting value is not logged; later
    // changes appear as "a+" for on and "a-" for off.
    Toggle& Make(const std::string& name, bool on = false) {
        Toggle& t = scene.Add<Toggle>(name, on);
        t.onValueChanged = [this, name](bool v) { changes.push_back(name + (v ? "+" : "-")); };
        return t;
    }
    // The states come in the order of `group.members`, which is the order of joining, so position
    // 0 is the first toggle that joined.
    std::vector<bool> States() const {
        std::vector<bool> s;
        for (const Toggle* t : group.members) s.push_back(t->isOn);
        return s;
    }

    // Declared before the scene so that it outlives the toggles.
    ToggleGroup group;
    Scene scene;
    std::vector<std::string> changes;
};

TEST_F(ToggleGroupTest, WithSwitchOffOneOnSwitchesTheOthersOffAndOnCanBeSwitchedOff) {
    group.allowSwitchOff = true;
    Toggle& a = Make("a", true);
    Toggle& b = Make("b");
    Toggle& c = Make("c");
    group.Join(a);
    group.Join(b);
    group.Join(c);
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));

    // `changes` has not been cleared since the joins, so the list checked below also shows that
    // joining reported nothing. Its order matters too: the old toggle reports "a-" before the new
    // one reports "b+", so a handler never sees two on at the same time here.
    EXPECT_TRUE(b.Set(true));
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(changes, (std::vector<std::string>{"a-", "b+"}));

    changes.clear();
    EXPECT_TRUE(b.Set(false));
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(changes, (std::vector<std::string>{"b-"}));

    // A joiner that is already on takes the "on" from the others.
    EXPECT_TRUE(c.Set(true));
    // `c` is on when `d`, also on, joins. The group keeps at most one on, and the newcomer wins:
    // `c` goes off and only the fourth entry stays true.
    Toggle& d = Make("d", true);
    group.Join(d);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false, true}));
}

TEST_F(ToggleGroupTest, WithoutSwitchOffExactlyOneStaysOn) {
    group.allowSwitchOff = false;
    Toggle& a = Make("a", false);
    Toggle& b = Make("b", true);
    Toggle& c = Make("c", false);
    group.Join(a);
    group.Join(b);
    group.Join(c);
    // The first to join is on, whatever it started as; later joiners are off.
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));

    // A refused change returns false, leaves the toggle on and calls no handler. The empty log
    // also covers the joins above, where `a` was forced on and `b` forced off without a report.
    EXPECT_FALSE(a.Set(false));
    EXPECT_TRUE(a.isOn);
    EXPECT_TRUE(changes.empty());

    // Switching an off member off is no change, so it is not refused.
    EXPECT_TRUE(c.Set(false));
    EXPECT_FALSE(c.isOn);

    EXPECT_TRUE(c.Set(true));
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(changes, (std::vector<std::string>{"a-", "c+"}));

    // The refusal follows whichever toggle is on now. `c` took over from `a` a few lines up, so it
    // is `c` that can no longer be switched off directly; switching another one on is the way to
    // move the choice.
    EXPECT_FALSE(c.Set(false));
    EXPECT_TRUE(c.isOn);
}

TEST_F(ToggleGroupTest, ADestroyedToggleLeavesItsGroup) {
    group.allowSwitchOff = true;
    Toggle& a = Make("a", true);
    auto& holder = scene.Add<Panel>("holder");
    Toggle& b = holder.Add<Toggle>("b");
    Toggle& c = Make("c");
    group.Join(a);
    group.Join(b);
    group.Join(c);

    // Ending the parent ends the toggle inside it.
    holder.Destroy();
    // The toggle leaves the group when it is ended, before the flush, and its back pointer is
    // cleared as well. Were either link left in place, one side could follow it into freed memory
    // after `Flush`.
    EXPECT_EQ(group.members, (std::vector<Toggle*>{&a, &c}));
    EXPECT_EQ(b.group, nullptr);
    scene.Flush();

    // The group must not reach the freed toggle when it switches the others off.
    EXPECT_TRUE(c.Set(true));
    EXPECT_FALSE(a.isOn);
    EXPECT_TRUE(c.isOn);

    // No flush follows: leaving the group belongs to `Destroy` itself, and works the same for a
    // toggle destroyed directly as for one inside a destroyed parent.
    a.Destroy();
    EXPECT_EQ(group.members, (std::vector<Toggle*>{&c}));
}

TEST(ToggleGroupTeardownDeathTest, AListWhoseEntriesAreStillInItsGroupCanBeFreed) {
    // A screen that is thrown away while a choice list is open frees the list with its
    // entries still joined to the list's own group. An entry that reaches the already freed
    // group on its way out is caught by AddressSanitizer; the child keeps that crash from
    // taking the other tests with it.
    EXPECT_EXIT(
        {
            bool entryFreed = false;
            auto scene = std::make_unique<Scene>();
            auto& list = scene->Add<ListContainer>("list");
            list.group.allowSwitchOff = false;
            for (int i = 0; i < 3; ++i) list.group.Join(list.Add<Toggle>(list.NextEntryName()));
            list.Add<FreeWatcher>("watcher", entryFreed);
            if (list.group.members.size() != 3 || list.children[1]->name != "list[1]") {
                // The child process reports through its exit code: 2 means the list was not set up
                // as intended, 3 that the entries were not freed with the scene, 0 that all went
                // well. `std::exit` does not destroy locals, so the scene has to be reset
                // explicitly before it.
                std::exit(2);
            }
            scene.reset();
            std::exit(entryFreed ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "");
}

// ---------------------------------------------------------------------------------------------
// Input

TEST(Input, RefusesMissingWrongKindAndHiddenObjectsAndChangesNothing) {
    Scene scene;
    auto& shown = scene.Add<Panel>("shown");
    auto& hidden = scene.Add<Panel>("hidden");
    hidden.SetActive(false);
    auto& label = shown.Add<Label>("label", "keep");

    int clicks = 0;
    int toggleCalls = 0;
    int sliderCalls = 0;

    // One row per kind of input. `make` builds a fresh widget under the given parent, `send`
    // delivers the input, and `changed` tells whether anything reached the widget, through its
    // value or through the shared counters.
    struct Case {
        const char* name;
        std::function<SceneObject&(SceneObject& parent)> make;
        std::function<Status(SceneObject*)> send;
        std::function<bool(SceneObject&)> changed;
    };
    const std::vector<Case> cases = {
        {"click",
         [&](SceneObject& p) -> SceneObject& {
             auto& b = p.Add<Button>("button");
             b.onClick = [&] { ++clicks; };
             return b;
         },
         [](SceneObject* o) { return ClickObject(o); }, [&](SceneObject&) { return clicks != 0; }},
        {"type", [](SceneObject& p) -> SceneObject& { return p.Add<TextInput>("input"); },
         [](SceneObject* o) { return TypeInto(o, "42"); },
         [](SceneObject& o) { return !static_cast<TextInput&>(o).text.empty(); }},
        {"switch",
         [&](SceneObject& p) -> SceneObject& {
             auto& t = p.Add<Toggle>("toggle");
             t.onValueChanged = [&](bool) { ++toggleCalls; };
             return t;
         },
         [](SceneObject* o) { return SwitchToggle(o, true); },
         [&](SceneObject& o) { return static_cast<Toggle&>(o).isOn || toggleCalls != 0; }},
        {"slide",
         [&](SceneObject& p) -> SceneObject& {
             auto& s = p.Add<Slider>("slider");
             s.onValueChanged = [&](float) { ++sliderCalls; };
             return s;
         },
         [](SceneObject* o) { return MoveSlider(o, 0.5f); },
         [&](SceneObject& o) { return static_cast<Slider&>(o).value != 0.0f || sliderCalls != 0; }},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counters are shared by all widgets of all rows, so they start from zero for each
        // row. They are not reset between the steps below, so a single leaked call would show up
        // in each later check of that row.
        clicks = toggleCalls = sliderCalls = 0;

        const Status none = c.send(nullptr);
        EXPECT_FALSE(none.ok());
        EXPECT_FALSE(none.message().empty());

        // The label is visible, so the refusal can only come from its kind. It takes none of the
        // four inputs, which makes it a wrong target for every row.
        const Status wrongKind = c.send(&label);
        EXPECT_FALSE(wrongKind.ok());
        EXPECT_EQ(label.text, "keep");

        // The widget's own active flag is untouched here; only its parent is hidden. The next
        // block is the reverse, an inactive widget under a shown parent, and both must be refused.
        SceneObject& underHidden = c.make(hidden);
        EXPECT_FALSE(c.send(&underHidden).ok());
        EXPECT_FALSE(c.changed(underHidden));

        SceneObject& inactive = c.make(shown);
        inactive.SetActive(false);
        EXPECT_FALSE(c.send(&inactive).ok());
        EXPECT_FALSE(c.changed(inactive));

        // The accepted input comes last because it raises the counters that the refusals rely on
        // being zero. It also proves that `send` and `changed` work, so the refusals above are not
        // passing merely because nothing ever happens.
        SceneObject& visible = c.make(shown);
        EXPECT_TRUE(c.send(&visible).ok());
        EXPECT_TRUE(c.changed(visible));
    }
}

TEST(Input, AcceptedInputReachesTheWidget) {
    Scene scene;
    auto& input = scene.Add<TextInput>("input", true);
    ASSERT_TRUE(TypeInto(&input, "-12").ok());
    EXPECT_EQ(input.text, "-12");
    // Typing replaces the whole text and does not append, so an empty string is accepted and
    // clears the "-12" entered before.
    ASSERT_TRUE(TypeInto(&input, "").ok());
    EXPECT_EQ(input.text, "");

    auto& toggle = scene.Add<Toggle>("toggle", true);
    std::vector<bool> seen;
    toggle.onValueChanged = [&](bool v) { seen.push_back(v); };
    ASSERT_TRUE(SwitchToggle(&toggle, false).ok());
    EXPECT_FALSE(toggle.isOn);
    EXPECT_EQ(seen, (std::vector<bool>{false}));
}

TEST(Input, TypedTextIsCutToTheFieldsLength) {
    Scene scene;
    auto& number = scene.Add<TextInput>("number", true);
    // Fourteen characters go in and eleven stay, the sign and ten digits. That is just long enough
    // for the smallest `int32_t`, -2147483648.
    ASSERT_TRUE(TypeInto(&number, "-1234567890123").ok());
    EXPECT_EQ(number.text, "-1234567890");

    auto& name = scene.Add<TextInput>("name");
    // The limit counts characters, not bytes: "Zoë" is three characters but four bytes in UTF-8,
    // so a cut by bytes would split the last letter.
    name.maxLength = 3;
    ASSERT_TRUE(TypeInto(&name, "Zoë Smith").ok());
    EXPECT_EQ(name.text, "Zoë");

    // With no `maxLength` set, a plain text field keeps all 5000 characters.
    auto& free = scene.Add<TextInput>("free");
    const std::string pasted(5000, 'x');
    ASSERT_TRUE(TypeInto(&free, pasted).ok());
    EXPECT_EQ(free.text, pasted);
}

TEST(Input, ANonInteractableButtonIsRefused) {
    Scene scene;
    auto& button = scene.Add<Button>("button");
    int clicks = 0;
    button.onClick = [&] { ++clicks; };
    button.interactable = false;
    EXPECT_FALSE(ClickObject(&button).ok());
    EXPECT_EQ(clicks, 0);
    button.interactable = true;
    EXPECT_TRUE(ClickObject(&button).ok());
    EXPECT_EQ(clicks, 1);
}

TEST(Input, SliderClampsToItsRangeAndReportsTheClampedValue) {
    struct Case {
        float minValue;
        float maxValue;
        float moveTo;
        float expected;
    };
    const std::vector<Case> cases = {
        {0.0f, 1.0f, 0.25f, 0.25f},     {0.0f, 1.0f, 1.5f, 1.0f},   {0.0f, 1.0f, -0.5f, 0.0f},
        {-80.0f, 0.0f, -20.0f, -20.0f}, {-80.0f, 0.0f, 5.0f, 0.0f}, {-80.0f, 0.0f, -100.0f, -80.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "[" << c.minValue << "," << c.maxValue << "] <- " << c.moveTo);
        Scene scene;
        auto& slider = scene.Add<Slider>("slider", c.minValue);
        slider.minValue = c.minValue;
        slider.maxValue = c.maxValue;
        std::vector<float> reported;
        slider.onValueChanged = [&](float v) { reported.push_back(v); };
        ASSERT_TRUE(MoveSlider(&slider, c.moveTo).ok());
        EXPECT_EQ(slider.value, c.expected);
        // Exactly one report is expected, carrying the clamped value and not the requested one.
        // For the moves to -0.5 and -100 the clamped value equals the one the slider started with,
        // and the report still comes.
        EXPECT_EQ(reported, (std::vector<float>{c.expected}));
    }
}

TEST(Input, ASliderRefusesWhatIsNoFiniteNumberAndKeepsItsValue) {
    for (const float moveTo :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
          -std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(testing::Message() << "<- " << moveTo);
        Scene scene;
        auto& slider = scene.Add<Slider>("slider", 0.0f);
        slider.minValue = 0.0f;
        slider.maxValue = 1.0f;
        // The middle of the range is chosen so that any wrong handling shows: clamping an infinity
        // would give 0 or 1. NaN needs its own check because it compares false with both limits
        // and can slip through a plain clamp.
        slider.value = 0.5f;
        int reports = 0;
        slider.onValueChanged = [&](float) { ++reports; };
        EXPECT_FALSE(MoveSlider(&slider, moveTo).ok());
        EXPECT_EQ(slider.value, 0.5f);
        EXPECT_EQ(reports, 0);
    }
}

// ---------------------------------------------------------------------------------------------
// Frame loop

class Recorder : public Behaviour {
public:
    // Several recorders write to one log held by reference, so the log shows the order of calls
    // across behaviours. It has to outlive each of them.
    Recorder(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    void Start() override {
        log_.push_back(name_ + ":start");
        if (onStart) onStart();
    }
    void Update() override {
        // The line is written before the hook runs, so an update that ends its own behaviour is
        // still logged. The tick number shows which frame the call belonged to. Hooks are
        // optional, and calling an empty `std::function` would throw, hence the test before each
        // call.
        log_.push_back(name_ + ":update " + std::to_string(LoopTicks()));
        if (onUpdate) onUpdate();
    }
    std::function<void()> onStart;
    std::function<void()> onUpdate;

private:
    std::string name_;
    std::vector<std::string>& log_;
};

// A recorder that also sets a flag when it is destroyed, to tell "ended" from "freed". As with
// `FreeWatcher`, the flag is a reference and must live longer than the object.
class Watched : public Recorder {
public:
    Watched(std::string name, std::vector<std::string>& log, bool& freedFlag)
        : Recorder(std::move(name), log), freed(freedFlag) {}
    ~Watched() override { freed = true; }
    bool& freed;
};

// `Open` runs the first frame as tick 0, with start and update together, and the next `Tick` is 1.
// `Skip(5)` moves the count to 6 without calling anybody, so the last update sees 7.
TEST(FrameLoop, StartsOnceOnTheFirstFrameThenUpdatesEachTick) {
    std::vector<std::string> log;
    Recorder a("a", log);
    FrameLoop loop;
    loop.Register(a);
    loop.Open();
    loop.Tick();
    loop.Skip(5);
    loop.Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"a:start", "a:update 0", "a:update 1", "a:update 7"}));
    EXPECT_EQ(loop.ticks(), 7);
}

TEST(FrameLoop, ABehaviourAddedDuringAFrameStartsOnTheNextOne) {
    for (const bool addInStart : {true, false}) {
        SCOPED_TRACE(addInStart ? "added in Start" : "added in Update");
        std::vector<std::string> log;
        FrameLoop loop;
        Recorder spawner("s", log);
        bool added = false;
        // `Update` runs on each tick, so without this guard the second frame would add another
        // behaviour and the expected log would no longer hold.
        auto add = [&] {
            if (added) return;
            added = true;
            loop.Adopt(std::make_unique<Recorder>("new", log));
        };
        if (addInStart) {
            spawner.onStart = add;
        } else {
            spawner.onUpdate = add;
        }
        loop.Register(spawner);

        // Without `Open`, the first `Tick` does the starting itself and is numbered 1. The
        // newcomer is missing from this frame whether it was added in `Start` or in `Update`.
        loop.Tick();
        EXPECT_EQ(log, (std::vector<std::string>{"s:start", "s:update 1"}));
        log.clear();
        loop.Tick();
        // All pending starts run before any update, so "new:start" comes ahead of "s:update 2"
        // although `s` was registered first. The updates then follow in the order of registration.
        EXPECT_EQ(log, (std::vector<std::string>{"new:start", "s:update 2", "new:update 2"}));
    }
}

TEST(FrameLoop, AnEndedBehaviourGetsNoMoreCalls) {
    std::vector<std::string> log;
    FrameLoop loop;
    Recorder first("first", log);
    Recorder second("second", log);
    Recorder neverRun("never", log);
    loop.Register(first);
    loop.Register(second);
    loop.Register(neverRun);
    // Ended before its first frame, so it gets no `Start` either, and `started` stays false.
    loop.End(neverRun);
    // `first` updates before `second` and ends it for the rest of this frame.
    first.onUpdate = [&] { loop.End(second); };

    // `second` is started in this frame because the starts come before the updates, but it is
    // ended before its own update is due. In the second frame the hook ends it again, which has no
    // further effect.
    loop.Tick();
    loop.Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"first:start", "second:start", "first:update 1",
                                             "first:update 2"}));
    EXPECT_FALSE(neverRun.started);
}

TEST(FrameLoop, AdoptedBehavioursAreFreedAtFlushRegisteredOnesAreNot) {
    std::vector<std::string> log;
    bool adoptedFreed = false;
    bool registeredFreed = false;
    FrameLoop loop;
    Behaviour& adopted = loop.Adopt(std::make_unique<Watched>("adopted", log, adoptedFreed));
    {
        // The loop does not own this one, so the inner scope decides its lifetime. It is ended and
        // flushed before the scope closes, and the loop then holds nothing that points to a dead
        // object.
        Watched registered("registered", log, registeredFreed);
        loop.Register(registered);
        loop.Tick();
        loop.End(adopted);
        loop.End(registered);
        EXPECT_FALSE(adoptedFreed);
        // Reading through the reference is allowed here because `End` only marks the behaviour.
        // After the `Flush` below, `adopted` refers to freed memory and must not be used.
        EXPECT_TRUE(adopted.ended);
        loop.Flush();
        EXPECT_TRUE(adoptedFreed);
        EXPECT_FALSE(registeredFreed);
        log.clear();
        loop.Tick();
        EXPECT_TRUE(log.empty());
    }
    EXPECT_TRUE(registeredFreed);
}

TEST(FrameLoop, ABehaviourMayEndItselfInsideItsOwnUpdate) {
    std::vector<std::string> log;
    bool freed = false;
    FrameLoop loop;
    auto owned = std::make_unique<Watched>("self", log, freed);
    // Ownership moves to the loop further down, so this plain pointer is the hook's way back to
    // the behaviour. It dangles once the tick has freed the object.
    Watched* self = owned.get();
    std::string seenAfterEnd;
    self->onUpdate = [&] {
        loop.End(*self);
        // Still inside the ended behaviour's own handler.
        seenAfterEnd = self->ended ? "ended" : "running";
    };
    loop.Adopt(std::move(owned));
    loop.Tick();
    EXPECT_EQ(seenAfterEnd, "ended");
    // No explicit `Flush` is needed: `Tick` frees ended behaviours itself, once the handlers of
    // the frame have returned.
    EXPECT_TRUE(freed);
    loop.Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"self:start", "self:update 1"}));
}

// ---------------------------------------------------------------------------------------------
// Text formatting

TEST(TextFormat, ParseWholeNumber) {
    // An empty optional means the text was refused, which keeps "0" apart from no number at all.
    // White space at the ends is ignored, but a space inside, a second sign, trailing letters or a
    // value one step outside `int32_t` refuse the whole text.
    struct Case {
        const char* text;
        std::optional<int32_t> expected;
    };
    const std::vector<Case> cases = {
        {"7", 7},
        {" 12 ", 12},
        {"\t3\n", 3},
        {"+5", 5},
        {"-3", -3},
        {"007", 7},
        {"0", 0},
        {"2147483647", std::numeric_limits<int32_t>::max()},
        {"-2147483648", std::numeric_limits<int32_t>::min()},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {"abc", std::nullopt},
        {"1 2", std::nullopt},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"1.5", std::nullopt},
        {"+-5", std::nullopt},
        {"5x", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "\"" << c.text << "\"");
        EXPECT_EQ(ParseWholeNumber(c.text), c.expected);
    }
}

TEST(TextFormat, FirstCharactersCutsBetweenCharacters) {
    // `count` is in code points and is an upper limit, not a promise. In the keycap row, a count
    // of 3 would take "x", "1" and U+FE0F but lose U+20E3, so the whole keycap goes and only "x"
    // is left. A dangling joiner, as after "Ann", is dropped without taking the letter before it.
    struct Case {
        std::string text;
        std::size_t count;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"Alice", 3, "Ali"},
        {"Alice", 5, "Alice"},
        {"Alice", 9, "Alice"},
        {"Alice", 0, ""},
        {"", 4, ""},
        {"été", 2, "ét"},
        {"שלום", 1, "ש"},
        {"a😀b", 2, "a😀"},  // an emoji is one character of four bytes
        {"\x80\x80"
         "ab",
         1,
         "\x80\x80"
         "a"},  // stray continuation bytes ride with the first
        // An emoji sequence the cut would split is left out whole: a family joined by U+200D,
        // a skin tone, a flag's two letters (a third begins the next flag), a keycap.
        {"a\U0001F469\u200D\U0001F467", 2, "a"},
        {"a\U0001F469\u200D\U0001F467", 3, "a"},
        {"a\U0001F469\u200D\U0001F467b", 4, "a\U0001F469\u200D\U0001F467"},
        {"ab\U0001F44D\U0001F3FD", 3, "ab"},
        {"\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA", 3, "\U0001F1EB\U0001F1F7"},
        {"x1\uFE0F\u20E3", 3, "x"},
        {"Ann\u200D", 3, "Ann"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "\"" << c.text << "\" " << c.count);
        EXPECT_EQ(FirstCharacters(c.text, c.count), c.expected);
    }
}

TEST(TextFormat, WithoutControlsKeepsOnlyWhatShowsAsItself) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"Ann", "Ann"},
        {"evil\u202Eexe.live", "evilexe.live"},  // would show as "evilevil.exe" turned round
        {"\u202A\u202B\u202C\u202D\u202Ex", "x"},
        {"\u2066\u2067\u2068\u2069x", "x"},
        {"\u200E\u200F\u061Cx", "x"},
        {"a\x01"
         "b\x1F\x7F",
         "ab"},
        {"a\u0080b\u009F", "ab"},
        {"a\u2028b\u2029", "ab"},
        {"a\x80"
         "b\xFF\xC3",
         "ab"},  // stray, impossible and cut-off bytes
        {"\xC0\x80\xE0\x80\x8F"
         "a",
         "a"},  // overlong forms, of a NUL among them
        {"\xED\xA0\x80\xED\xBF\xBF"
         "a",
         "a"},  // surrogates written as UTF-8
        {"\xF4\x90\x80\x80"
         "a",
         "a"},  // past U+10FFFF
        // Letters of every width stay, and the joiners an emoji or a Persian word needs.
        {"Zo\u00EB \u05E9\u05DC\u05D5\u05DD \u0633\u0627\u0631\u0627",
         "Zo\u00EB \u05E9\u05DC\u05D5\u05DD \u0633\u0627\u0631\u0627"},
        {"\U0001F468\u200D\U0001F469 \u0645\u06CC\u200C\u0631\u0648\u0645",
         "\U0001F468\u200D\U0001F469 \u0645\u06CC\u200C\u0631\u0648\u0645"},
        {"\U0010FFFD", "\U0010FFFD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "\"" << c.text << "\"");
        EXPECT_EQ(WithoutControls(c.text), c.expected);
    }
}

TEST(TextFormat, IsolatedInSentenceWrapsOnlyRightToLeftText) {
    // The first-strong isolate and its closing mark. `WithoutControls` strips both, so a text has
    // to be cleaned before it is isolated, never after.
    const std::string fsi = "\u2068";
    const std::string pdi = "\u2069";
    struct Case {
        std::string text;
        bool isolated;
    };
    const std::vector<Case> cases = {
        {"Ann", false},
        {"Zo\u00EB 2", false},
        {"\u0661\u0662", false},  // Arabic-Indic digits read left to right
        {"", false},
        {"\u05E9\u05DC\u05D5\u05DD", true},
        {"\u0633\u0627\u0631\u0627", true},
        {"Ann \u05D3\u05DF", true},  // one right-to-left letter is enough
        {"\u0710\u0712", true},      // Syriac
        {"\uFB2A", true},            // a Hebrew presentation form
        {"\U0001E900", true},        // Adlam
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "\"" << c.text << "\"");
        // The marks go round the whole text, not just its right-to-left part, and a text without
        // such letters comes back unchanged, the empty one included.
        EXPECT_EQ(IsolatedInSentence(c.text), c.isolated ? fsi + c.text + pdi : c.text);
    }
}

TEST(TextFormat, FormatFloatGivesTheShortestTextThatReadsBack) {
    struct Case {
        float value;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {0.75f, "0.75"}, {1.0f, "1"}, {0.0f, "0"}, {-80.0f, "-80"}, {0.1f, "0.1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatFloat(c.value), c.expected);
    }
    // The comparison is exact on purpose: enough digits must be written for `strtof` to land on
    // the same float. The table above checks the other side, that no needless digits appear, as
    // with 0.1f, which is not exactly 0.1 but still reads back from "0.1".
    for (const float v : {-2.49877f, 1.0f / 3.0f, 123456.789f, 1e-7f}) {
        const std::string text = FormatFloat(v);
        EXPECT_EQ(std::strtof(text.c_str(), nullptr), v) << text;
    }
}

// ---------------------------------------------------------------------------------------------
// Random sources

TEST(SeededRandom, RandomIntStaysInItsRangeAndGivesTheLowEndForAnEmptyOne) {
    struct Case {
        int32_t a;
        int32_t b;
    };
    // The high end is excluded, so {0, 1} can only give 0. {10, 10} and {10, 3} hold no value and
    // must give the low end. The last range is 4294967295 wide, which does not fit an `int32_t`,
    // so its width cannot be computed in that type.
    const std::vector<Case> cases = {
        {0, 1},   {0, 6},
        {-5, -2}, {10, 10},
        {10, 3},  {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()},
    };
    SeededRandom random(42);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.a << "," << c.b << ")");
        for (int i = 0; i < 2000; ++i) {
            const int32_t v = random.RandomInt(c.a, c.b);
            if (c.b <= c.a) {
                ASSERT_EQ(v, c.a);
            } else {
                ASSERT_GE(v, c.a);
                ASSERT_LT(v, c.b);
            }
        }
    }
}

TEST(SeededRandom, SameSeedGivesTheSameSequence) {
    // Takes the generator by reference, so each call moves it on by 50 draws. That is why `first`
    // has to be seeded again below before it can repeat its sequence.
    auto draws = [](SeededRandom& r) {
        std::vector<int32_t> v;
        for (int i = 0; i < 50; ++i) v.push_back(r.RandomInt(0, 1000));
        return v;
    };
    SeededRandom first(7);
    SeededRandom second(7);
    SeededRandom other(8);
    const auto sequence = draws(first);
    EXPECT_EQ(draws(second), sequence);
    EXPECT_NE(draws(other), sequence);
    first.Seed(7);
    EXPECT_EQ(draws(first), sequence);
}

TEST(SeededRandom, RandomIntIsRoughlyUniform) {
    constexpr int kBuckets = 6;
    constexpr int kDraws = 60000;
    SeededRandom random(2024);
    std::array<int, kBuckets> counts{};
    for (int i = 0; i < kDraws; ++i)
        ++counts[static_cast<std::size_t>(random.RandomInt(0, kBuckets))];
    // 10000 draws are expected in each bucket, and each may be off by 1000. The chi-square limit
    // is the stricter one: a single bucket 1000 off would add 100 on its own, well past 40. The
    // seed is fixed, so the result does not vary from run to run.
    const double expected = static_cast<double>(kDraws) / kBuckets;
    double chiSquare = 0.0;
    for (const int n : counts) {
        EXPECT_NEAR(n, expected, expected * 0.1);
        chiSquare += (n - expected) * (n - expected) / expected;
    }
    // Five degrees of freedom: a fair generator lands near 5; 40 is far out in the tail.
    EXPECT_LT(chiSquare, 40.0);
}

TEST(SeededRandom, RandomFloatStaysWithinBothEnds) {
    struct Case {
        float a;
        float b;
    };
    const std::vector<Case> cases = {{0.0f, 1.0f}, {-2.0f, 3.0f}, {5.0f, 5.0f}, {100.0f, 300.0f}};
    SeededRandom random(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.a << "," << c.b << "]");
        // Each extreme starts at the opposite end, so the draws themselves have to pull it across.
        // For {100, 300} the lowest must reach 110 or less and the highest 290 or more; for {5, 5}
        // both stay at 5 and the checks still hold.
        float lowest = c.b;
        float highest = c.a;
        for (int i = 0; i < 2000; ++i) {
            const float v = random.RandomFloat(c.a, c.b);
            ASSERT_GE(v, c.a);
            ASSERT_LE(v, c.b);
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
        }
        // Spread over the range, not stuck at one end.
        EXPECT_LE(lowest, c.a + (c.b - c.a) * 0.05f);
        EXPECT_GE(highest, c.b - (c.b - c.a) * 0.05f);
    }
}

TEST(ScriptedRandom, HandsOutScriptedValuesInOrderAndCountsDraws) {
    ScriptedRandom random;
    // Each draw takes one value from the front, in range or not, so the 7 costs a turn and the
    // third draw gets the 1. An empty queue gives the low end, and such a draw is counted too,
    // which makes four draws from three values.
    random.ints = {3, 7, 1};
    random.floats = {0.5f, 2.0f, 1.0f};
    EXPECT_EQ(random.RandomInt(0, 5), 3);
    EXPECT_EQ(random.RandomInt(0, 5), 0);  // 7 is out of range
    EXPECT_EQ(random.RandomInt(0, 5), 1);
    EXPECT_EQ(random.RandomInt(2, 5), 2);  // queue empty
    EXPECT_EQ(random.intDraws, 4);
    EXPECT_FLOAT_EQ(random.RandomFloat(0.0f, 1.0f), 0.5f);
    EXPECT_FLOAT_EQ(random.RandomFloat(0.0f, 1.0f), 0.0f);  // 2 is out of range
    EXPECT_FLOAT_EQ(random.RandomFloat(0.0f, 1.0f), 1.0f);  // the high end is included
    EXPECT_FLOAT_EQ(random.RandomFloat(0.25f, 1.0f), 0.25f);
    EXPECT_EQ(random.floatDraws, 4);
}

TEST(ScriptedRandom, AnOutOfRangeIntGivesTheLowEnd) {
    struct Case {
        const char* name;
        int32_t a;
        int32_t b;
        int32_t scripted;
        int32_t expected;
    };
    // The range is checked as a <= value < b, so 5 passes in [2, 6) and 6 does not. An empty or
    // reversed range accepts nothing, and the result is `a` even where that is the larger number,
    // as with 4 and 1.
    const std::vector<Case> cases = {
        {"low end", 2, 6, 2, 2},       {"high end excluded", 2, 6, 6, 2},
        {"below", 2, 6, 1, 2},         {"above", 2, 6, 100, 2},
        {"last in range", 2, 6, 5, 5}, {"negative range", -4, -1, -2, -2},
        {"empty range", 4, 4, 9, 4},   {"reversed range", 4, 1, 5, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRandom random;
        random.ints = {c.scripted};
        EXPECT_EQ(random.RandomInt(c.a, c.b), c.expected);
        // A refused value is still used up.
        EXPECT_TRUE(random.ints.empty());
    }
}

// ---------------------------------------------------------------------------------------------
// In-memory services

TEST(RecordingAudio, ReportsEveryCallAsOneLine) {
    RecordingAudio audio;
    std::vector<std::string> events;
    audio.onEvent = [&](const std::string& line) { events.push_back(line); };
    audio.PlayVoice("nightStart");
    audio.StartMusic();
    audio.SetLevel("VolVoices", -2.49877f);
    audio.SetLevel("VolMusic", 0.0f);
    audio.StopMusic();
    // The calls appear in the order they were made, with levels written by `FormatFloat`, so 0.0f
    // shows as "0". The expected line for the uneven value is built with the same function and
    // does not depend on its exact digits.
    EXPECT_EQ(events, (std::vector<std::string>{"play: nightStart", "music: on",
                                                "mixer: VolVoices " + FormatFloat(-2.49877f),
                                                "mixer: VolMusic 0", "music: off"}));
    EXPECT_FALSE(audio.musicOn);
    EXPECT_EQ(audio.played, (std::vector<std::string>{"nightStart"}));
    // The stored level is the float as it was passed, not one read back from the text line, so an
    // exact comparison holds.
    EXPECT_EQ(audio.levels.at("VolVoices"), -2.49877f);
}

}  // namespace
}  // namespace mafia

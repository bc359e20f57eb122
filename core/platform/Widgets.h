#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/SceneObject.h"

namespace mafia {

// A panel: a plain container that is shown or hidden with its children.
using Panel = SceneObject;

class Label : public SceneObject {
public:
    explicit Label(std::string name, std::string initial = {})
        : SceneObject(std::move(name), ObjectKind::Label), text(std::move(initial)) {}
    std::string text;
    // The player the text hands the phone to, as data for a large-type display, with the words
    // before and after the name; all empty for any other text.
    std::string passLead;
    std::string passTo;
    std::string passEnd;
    // The role the text tells its reader he holds, as data for a screen that sets it apart in
    // its side's colour: the words before the role, the role's words (its name, with the full
    // stop where the sentence ends on it), the rest, and the side ("town", "mafia",
    // "independent"). The text is the three words together.
    struct Revealed {
        std::string lead;
        std::string words;
        std::string rest;
        std::string side;
        bool operator==(const Revealed&) const = default;
    };
    std::optional<Revealed> revealed;
};

// A text field. `wholeNumber` asks the front end to let only digits and a sign be typed; the
// core keeps whatever text arrives and the screens that read it check it. Text past
// `maxLength` characters is cut off as it arrives.
class TextInput : public SceneObject {
public:
    // A sign and ten digits: room for every 32-bit number, and for little past it.
    static constexpr std::size_t kWholeNumberLength = 11;

    explicit TextInput(std::string name, bool isWholeNumber = false, std::string inputCaption = {})
        : SceneObject(std::move(name), ObjectKind::Input),
          wholeNumber(isWholeNumber),
          maxLength(isWholeNumber ? kWholeNumberLength : 0),
          caption(std::move(inputCaption)) {}
    std::string text;
    bool wholeNumber;
    // In characters; 0 for no limit.
    std::size_t maxLength;
    std::string caption;
    // What an empty field will stand for, shown faintly in it.
    std::string placeholder;
    // Called after each input typed into the field, not when the game sets its text.
    std::function<void()> onEdit;
};

// A button carries the operation it calls, wired once by the screen that builds it.
class Button : public SceneObject {
public:
    explicit Button(std::string name, std::string buttonCaption = {})
        : SceneObject(std::move(name), ObjectKind::Button), caption(std::move(buttonCaption)) {}
    std::string caption;
    bool interactable = true;
    std::function<void()> onClick;
};

class Toggle;

// Toggles that switch each other off. Without `allowSwitchOff` the group keeps one member on
// once it has any: the first to join is switched on, and the member that is on cannot be
// switched off directly (ending it leaves none on until another is switched on).
class ToggleGroup {
public:
    ToggleGroup() = default;
    ToggleGroup(const ToggleGroup&) = delete;
    ToggleGroup& operator=(const ToggleGroup&) = delete;
    // Members that outlive the group (a list freed with its entries) must not reach back.
    ~ToggleGroup();

    bool allowSwitchOff = true;
    std::vector<Toggle*> members;

    void Join(Toggle& toggle);
    void Leave(Toggle& toggle);
    void TurnedOn(Toggle& toggle);
};

class Toggle : public SceneObject {
public:
    explicit Toggle(std::string name, bool initiallyOn = false, std::string toggleCaption = {})
        : SceneObject(std::move(name), ObjectKind::Toggle),
          isOn(initiallyOn),
          caption(std::move(toggleCaption)) {}
    ~Toggle() override;

    bool isOn;
    std::string caption;
    // A line under the caption on what switching it on means; empty for none.
    std::string description;
    // A toggle that is shown but cannot be switched now (its state is kept).
    bool interactable = true;
    // The name of the toggle this one qualifies (a role's Public switch, its role's), for a
    // front end that draws the two together; empty for a toggle on its own.
    std::string partOf;
    ToggleGroup* group = nullptr;
    std::function<void(bool)> onValueChanged;

    // Switches the toggle as a user would, honouring the group; false when the group refused.
    bool Set(bool on);

protected:
    void OnEnded() override;
};

class Slider : public SceneObject {
public:
    explicit Slider(std::string name, float initial = 0.0f, std::string sliderCaption = {})
        : SceneObject(std::move(name), ObjectKind::Slider),
          value(initial),
          caption(std::move(sliderCaption)) {}
    float value;
    std::string caption;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    std::function<void(float)> onValueChanged;

    // Moves the slider (clamped to its range) and reports the change.
    void Set(float newValue);
};

// A picture named by its asset id (e.g. "eyes/3"), multiplied by `color`.
class Picture : public SceneObject {
public:
    explicit Picture(std::string name, std::string pictureId = {})
        : SceneObject(std::move(name), ObjectKind::Picture), image(std::move(pictureId)) {}
    std::string image;
    Color color;
};

// A container whose entries are made at run time from a template; it may carry one
// exclusive group that its entries join. An entry taken out may be shelved rather than
// destroyed, to be made again under the same name: a choice list is emptied and filled anew
// at every press, and making its entries afresh each time was most of a press's cost.
class ListContainer : public SceneObject {
public:
    explicit ListContainer(std::string name) : SceneObject(std::move(name), ObjectKind::List) {}
    ToggleGroup group;

    // Takes `entry`, one of this list's entries, out of the tree as Destroy would, and keeps it.
    void Shelve(SceneObject& entry);
    // The shelved entry named `entryName`, taken off the shelf; nothing if none is. It is as it
    // was shelved: the one who made it makes it new again before it rejoins the list.
    std::unique_ptr<SceneObject> TakeShelved(const std::string& entryName);

    // The name the next entry gets: the container's name and the entry's index.
    std::string NextEntryName() const {
        const std::string index = std::to_string(children.size());
        std::string entry;
        // Made once at its length: a choice list makes its entries anew at every press.
        entry.reserve(name.size() + index.size() + 2);
        entry.append(name).append(1, '[').append(index).append(1, ']');
        return entry;
    }

private:
    std::vector<std::unique_ptr<SceneObject>> shelf_;
};

}  // namespace mafia

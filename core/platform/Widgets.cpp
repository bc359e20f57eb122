/*
 * Keeps grouped toggles, sliders and list entries consistent as they change. A toggle and its
 * group point at each other, so joining, leaving and either one's destruction must update both
 * sides. Switching a toggle on passes through its group, which turns the others off.
 */
#include "platform/Widgets.h"

#include <algorithm>

namespace mafia {

ToggleGroup::~ToggleGroup() {
    for (Toggle* m : members) m->group = nullptr;
}

void ToggleGroup::Join(Toggle& toggle) {
    toggle.group = this;
    members.push_back(&toggle);
    if (allowSwitchOff) {
        if (toggle.isOn) TurnedOn(toggle);
        return;
    }
    const bool anotherOn = std::any_of(members.begin(), members.end(),
                                       [&](Toggle* m) { return m != &toggle && m->isOn; });
    // Set without calling `onValueChanged`: a toggle that arrives on while another is on is
    // quietly switched off, and the first to join is switched on.
    toggle.isOn = !anotherOn;
}

void ToggleGroup::Leave(Toggle& toggle) {
    std::erase(members, &toggle);
    toggle.group = nullptr;
}

void ToggleGroup::TurnedOn(Toggle& toggle) {
    for (Toggle* m : members) {
        if (m != &toggle && m->isOn) {
            // Written directly because `Set(false)` would be refused in a group without
            // `allowSwitchOff`.
            m->isOn = false;
            if (m->onValueChanged) m->onValueChanged(false);
        }
    }
}

Toggle::~Toggle() {
    if (group != nullptr) group->Leave(*this);
}

void Toggle::OnEnded() {
    if (group != nullptr) group->Leave(*this);
}

bool Toggle::Set(bool on) {
    if (on == isOn) return true;
    if (!on && group != nullptr && !group->allowSwitchOff) return false;
    isOn = on;
    // The others go off and report before this toggle reports, so its handler finds it the only
    // one on.
    if (on && group != nullptr) group->TurnedOn(*this);
    if (onValueChanged) onValueChanged(on);
    return true;
}

void Slider::Set(float newValue) {
    value = std::clamp(newValue, minValue, maxValue);
    if (onValueChanged) onValueChanged(value);
}

void ListContainer::Shelve(SceneObject& entry) {
    if (entry.parent != this) return;
    shelf_.push_back(entry.Detach());
}

std::unique_ptr<SceneObject> ListContainer::TakeShelved(const std::string& entryName) {
    const auto it = std::find_if(shelf_.begin(), shelf_.end(),
                                 [&](const auto& e) { return e->name == entryName; });
    if (it == shelf_.end()) return nullptr;
    std::unique_ptr<SceneObject> entry = std::move(*it);
    shelf_.erase(it);
    return entry;
}

}  // namespace mafia

#include "setup/Rematch.h"

#include <algorithm>

#include "platform/Widgets.h"

namespace mafia {
namespace {

template <class Entries>
auto Named(const Entries& entries, const std::string& name) {
    return std::find_if(entries.begin(), entries.end(),
                        [&name](const auto& entry) { return entry.first == name; });
}

}  // namespace

Rematch::SetUp Rematch::SetUp::Of(SceneObject& menu) {
    SetUp setUp;
    setUp.menu = menu.name;
    menu.Walk([&setUp](SceneObject& object) {
        if (auto* field = dynamic_cast<TextInput*>(&object)) {
            setUp.fields.emplace_back(field->name, field->text);
        } else if (auto* toggle = dynamic_cast<Toggle*>(&object)) {
            setUp.switches.emplace_back(toggle->name, toggle->isOn);
        }
        return true;
    });
    return setUp;
}

void Rematch::SetUp::FillIn(SceneObject& menu) const {
    menu.Walk([this](SceneObject& object) {
        if (auto* field = dynamic_cast<TextInput*>(&object)) {
            const auto kept = Named(fields, field->name);
            if (kept != fields.end()) field->text = kept->second;
        } else if (auto* toggle = dynamic_cast<Toggle*>(&object)) {
            const auto kept = Named(switches, toggle->name);
            if (kept != switches.end()) toggle->Set(kept->second);
        }
        return true;
    });
}

Rematch::Face Rematch::Face::Of(const PlayerClass& p) {
    return {p.eyes,      p.nose,      p.mouth,     p.brows,          p.hair,
            p.skinColor, p.hairColor, p.bodyColor, p.backgroundColor};
}

void Rematch::Face::ApplyTo(PlayerClass& p) const {
    p.eyes = eyes;
    p.nose = nose;
    p.mouth = mouth;
    p.brows = brows;
    p.hair = hair;
    p.skinColor = skinColor;
    p.hairColor = hairColor;
    p.bodyColor = bodyColor;
    p.backgroundColor = backgroundColor;
}

}  // namespace mafia

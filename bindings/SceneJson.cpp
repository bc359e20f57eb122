#include "bindings/SceneJson.h"

#include <cmath>

#include "platform/TextFormat.h"
#include "platform/Widgets.h"

namespace mafia {
namespace {

const char* KindName(ObjectKind kind) {
    switch (kind) {
        case ObjectKind::Panel:
            return "panel";
        case ObjectKind::Label:
            return "label";
        case ObjectKind::Input:
            return "input";
        case ObjectKind::Toggle:
            return "toggle";
        case ObjectKind::Button:
            return "button";
        case ObjectKind::Slider:
            return "slider";
        case ObjectKind::Picture:
            return "picture";
        case ObjectKind::Portrait:
            return "portrait";
        case ObjectKind::List:
            return "list";
    }
    return "panel";
}

std::string Field(const char* key, const std::string& json) {
    return std::string(",\"") + key + "\":" + json;
}

std::string Truth(bool on) {
    return on ? "true" : "false";
}

// The fields of what `o` holds, after its name and kind. Only the kinds' own classes are
// looked into: an object of another class with the same kind keeps to name and kind.
std::string Held(const SceneObject& o) {
    switch (o.kind) {
        case ObjectKind::Label:
            if (const auto* label = dynamic_cast<const Label*>(&o)) {
                return Field("text", JsonString(label->text));
            }
            break;
        case ObjectKind::Input:
            if (const auto* input = dynamic_cast<const TextInput*>(&o)) {
                return Field("text", JsonString(input->text));
            }
            break;
        case ObjectKind::Button:
            if (const auto* button = dynamic_cast<const Button*>(&o)) {
                return Field("caption", JsonString(button->caption)) +
                       Field("enabled", Truth(button->interactable));
            }
            break;
        case ObjectKind::Toggle:
            if (const auto* toggle = dynamic_cast<const Toggle*>(&o)) {
                return Field("caption", JsonString(toggle->caption)) +
                       Field("enabled", Truth(toggle->interactable)) +
                       Field("on", Truth(toggle->isOn));
            }
            break;
        case ObjectKind::Slider:
            if (const auto* slider = dynamic_cast<const Slider*>(&o)) {
                // JSON has no infinities; a slider never holds one, but null says so if it did.
                const bool finite = std::isfinite(slider->value);
                return Field("value", finite ? FormatFloat(slider->value) : "null");
            }
            break;
        case ObjectKind::Picture:
            if (const auto* picture = dynamic_cast<const Picture*>(&o)) {
                return Field("image", JsonString(picture->image));
            }
            break;
        default:
            break;
    }
    return {};
}

void Append(const SceneObject& o, std::string& json) {
    if (!o.active) return;
    if (json.size() > 1) json += ',';
    json += "{\"name\":" + JsonString(o.name) + ",\"kind\":\"" + KindName(o.kind) + "\"" + Held(o) +
            "}";
    for (const auto& child : o.children) Append(*child, json);
}

}  // namespace

std::string JsonString(const std::string& text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string json = "\"";
    json.reserve(text.size() + 2);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (byte < 0x20) {
            json += "\\u00";
            json += kHex[byte >> 4];
            json += kHex[byte & 0xF];
        } else {
            json += c;
        }
    }
    return json + "\"";
}

std::string ShownAsJson(const SceneObject& root) {
    std::string json = "[";
    if (root.IsShown()) {
        for (const auto& child : root.children) Append(*child, json);
    }
    return json + "]";
}

}  // namespace mafia

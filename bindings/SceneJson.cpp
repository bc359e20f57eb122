#include "bindings/SceneJson.h"

#include <cmath>

#include "platform/TextFormat.h"
#include "platform/Widgets.h"
#include "presentation/playerPortrait.h"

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

// A colour as "#rrggbbaa", each channel rounded to a byte as a painter would.
std::string Hex(const Color& color) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex = "\"#";
    for (const float channel : {color.r, color.g, color.b, color.a}) {
        const float clamped = channel < 0.0f ? 0.0f : channel > 1.0f ? 1.0f : channel;
        const int byte = static_cast<int>(std::lround(clamped * 255.0f));
        hex += kHex[byte >> 4];
        hex += kHex[byte & 0xF];
    }
    return hex + '"';
}

// A face's layers bottom to top, each a picture and the colour it is multiplied by.
std::string Layers(const playerPortrait& p) {
    std::string json = "[";
    for (const PortraitLayer* layer : {&p.background, &p.hairBack, &p.body, &p.face, &p.mouth,
                                       &p.nose, &p.eyes, &p.eyeBrows, &p.hairFront}) {
        if (json.size() > 1) json += ',';
        json +=
            "{\"picture\":" + JsonString(layer->picture) + ",\"color\":" + Hex(layer->color) + "}";
    }
    return json + "]";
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
        case ObjectKind::Portrait:
            if (const auto* portrait = dynamic_cast<const playerPortrait*>(&o)) {
                return Field("player", JsonString(portrait->playerName)) +
                       Field("dead", Truth(portrait->dead)) + Field("layers", Layers(*portrait));
            }
            break;
        default:
            break;
    }
    return {};
}

// What only a drawing page needs: the object's tag (what sort of entry it is), a field's caption,
// placeholder and digits-only, a slider's caption and range, the name a text hands the phone to,
// the role a text reveals and its side.
std::string Extra(const SceneObject& o) {
    std::string json;
    if (!o.tag.empty()) json += Field("tag", JsonString(o.tag));
    if (const auto* label = dynamic_cast<const Label*>(&o)) {
        if (!label->passTo.empty()) json += Field("passTo", JsonString(label->passTo));
        if (label->revealed) {
            json += Field("revealRole", JsonString(label->revealed->words)) +
                    Field("revealSide", JsonString(label->revealed->side));
        }
    } else if (const auto* slider = dynamic_cast<const Slider*>(&o)) {
        json += Field("caption", JsonString(slider->caption)) +
                Field("min", FormatFloat(slider->minValue)) +
                Field("max", FormatFloat(slider->maxValue));
    } else if (const auto* input = dynamic_cast<const TextInput*>(&o)) {
        json += Field("caption", JsonString(input->caption)) +
                Field("placeholder", JsonString(input->placeholder)) +
                Field("number", Truth(input->wholeNumber));
    }
    return json;
}

// `o` and what is shown under it: flat after it, or nested in its "children".
void Append(const SceneObject& o, bool nested, std::string& json) {
    if (!o.active) return;
    if (json.back() != '[') json += ',';
    json += "{\"name\":" + JsonString(o.name) + ",\"kind\":\"" + KindName(o.kind) + "\"" + Held(o);
    if (!nested) json += '}';
    if (nested) json += Extra(o);
    std::size_t opened = json.size();
    if (nested) json += ",\"children\":[";
    for (const auto& child : o.children) Append(*child, nested, json);
    if (!nested) return;
    // No shown children: no array.
    if (json.size() == opened + 13)
        json.resize(opened);
    else
        json += ']';
    json += '}';
}

std::string Shown(const SceneObject& root, bool nested) {
    std::string json = "[";
    if (root.IsShown()) {
        for (const auto& child : root.children) Append(*child, nested, json);
    }
    return json + "]";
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
    return Shown(root, false);
}

std::string ShownAsTree(const SceneObject& root) {
    return Shown(root, true);
}

}  // namespace mafia

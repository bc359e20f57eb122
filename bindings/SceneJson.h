#pragma once

#include <string>

namespace mafia {

class SceneObject;

// What is shown under `root`, as a JSON array of objects in layout order, for a web page to
// draw: each shown object's "name" and "kind" ("panel", "label", "input", "toggle", "button",
// "slider", "picture", "portrait", "list"), with what it holds: a label's and an input's
// "text", a button's and a toggle's "caption" and "enabled", a toggle's "on", a slider's
// "value", a picture's "image", a portrait's "player", "dead" and "layers" (bottom to top, each a
// "picture" and the "color" it is multiplied by, as "#rrggbbaa"). Hidden objects and everything
// under them are left out.
std::string ShownAsJson(const SceneObject& root);

// The same objects as ShownAsJson, each holding the shown objects under it in "children"
// (left out when there are none), so that a page can group them as their panels do; an
// object with a tag also has its "tag" (the choice list's entries are "PlayerNameButton"); a
// field also has its "caption", "placeholder" and "number" (digits only), a slider its "caption",
// "min" and "max", and a label its "passTo" while it hands the phone to somebody and "revealRole"
// and "revealSide" while it reveals a role.
std::string ShownAsTree(const SceneObject& root);

// `text` as a JSON string, quotes included: quote, backslash and the C0 controls escaped.
std::string JsonString(const std::string& text);

}  // namespace mafia

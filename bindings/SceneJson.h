#pragma once

#include <string>

namespace mafia {

class SceneObject;

// What is shown under `root`, as a JSON array of objects in layout order, for a web page to
// draw: each shown object's "name" and "kind" ("panel", "label", "input", "toggle", "button",
// "slider", "picture", "portrait", "list"), with what it holds: a label's and an input's
// "text", a button's and a toggle's "caption" and "enabled", a toggle's "on", a slider's
// "value", a picture's "image". Hidden objects and everything under them are left out.
std::string ShownAsJson(const SceneObject& root);

// `text` as a JSON string, quotes included: quote, backslash and the C0 controls escaped.
std::string JsonString(const std::string& text);

}  // namespace mafia

#pragma once

#include <string>

#include "platform/SceneObject.h"
#include "platform/Status.h"

namespace mafia {

// Input as a person gives it: only to objects that exist, are of the right kind and are shown
// (nobody can press what they cannot see). A refused input changes nothing.
Status ClickObject(SceneObject* object);
Status TypeInto(SceneObject* object, const std::string& text);
Status SwitchToggle(SceneObject* object, bool on);
Status MoveSlider(SceneObject* object, float value);

}  // namespace mafia

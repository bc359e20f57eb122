#pragma once

#include <string>

#include "platform/SceneObject.h"
#include "screens/App.h"

namespace mafia::test {

// Whether the app shows the object of that name (false when there is none).
inline bool Shown(App& app, const std::string& name) {
    SceneObject* object = app.scene().Find(name);
    return object != nullptr && object->IsShown();
}

}  // namespace mafia::test

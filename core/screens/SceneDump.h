#pragma once

#include <string>
#include <vector>

namespace mafia {

class SceneObject;

// What is shown, one line an object in layout order: a label or input as "NAME: TEXT"
// (line breaks written as \n), a toggle as "NAME: on|off", a slider as "NAME: VALUE", any
// other object as "NAME", and each entry of a player choice list as "entry N: PNAME | JOB",
// with " *" after the entry switched on. Trailing blanks are left off every line.
std::vector<std::string> DumpShown(SceneObject& root);

}  // namespace mafia

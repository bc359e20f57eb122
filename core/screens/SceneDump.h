#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mafia {

class SceneObject;

// What is shown, one line an object in layout order: a label or input as "NAME: TEXT"
// (TEXT escaped as below), a toggle as "NAME: on|off", a slider as "NAME: VALUE", any
// other object as "NAME", and each entry of a player choice list as "entry N: PNAME | JOB",
// with " *" after the entry switched on. Trailing blanks are left off every line.
std::vector<std::string> DumpShown(SceneObject& root);

// `text` on one line that a terminal shows as it is: a line break as \n, a carriage return as
// \r, a tab as \t, escape as \e, a backslash as \\, any other C0 control and DEL as \xNN, a
// C1 control or a character that turns the direction of text (U+061C, U+200E, U+200F, U+202A
// to U+202E, U+2066 to U+2069) as \u{NNNN}, and each byte that is not part of well-formed UTF-8
// as \xNN. Everything else, emoji and every script included, is kept as it is.
std::string EscapedForDump(std::string_view text);

}  // namespace mafia

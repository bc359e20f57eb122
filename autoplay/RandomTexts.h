#pragma once

#include <cstdint>
#include <string>

#include "autoplay/Dice.h"

namespace mafia::autoplay {

// `value` as a person might type it into a number field: mostly plain, sometimes with blanks
// round it, a plus sign or leading zeros, never longer than a number field keeps.
std::string NumberText(Dice& dice, int64_t value);

// Text that is not a whole number a field would take: empty, blank, letters, a lone sign,
// decimals, digits of other scripts, numbers past 32 bits.
std::string JunkNumberText(Dice& dice);

// A player's name as a table might type it: empty, ordinary, duplicated, the names the game
// itself uses ("None", "Player2"), very long, emoji, right-to-left script with or without
// direction controls, markup, control characters, lone or broken UTF-8.
std::string RandomName(Dice& dice);

}  // namespace mafia::autoplay

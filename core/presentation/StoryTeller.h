#pragma once

#include <cstddef>
#include <string>

#include "model/GameStory.h"

namespace mafia {

// The story of a game in the program's own words, with every role told: for the end of the
// game only. Names stand as the players gave them.

// The role of seat `player` with its public job: "Doctor, known as the Baker".
std::string StoryRole(const GameStory& story, std::size_t player);
// What the role's name is followed by there: ", known as the Baker", ", known to all" or "".
std::string StoryJob(const GameStory& story, std::size_t player);
// How the seat's game ended: "killed by the Mafia on night 2", "alive at the end". `beforeNumber`
// goes between "night" or "day" and its number: a no-break space keeps them on one line.
std::string StoryFate(const GameStory& story, std::size_t player,
                      const std::string& beforeNumber = " ");
// The nights and days, a paragraph each, and who won.
std::string StoryText(const GameStory& story);
// All of it as one text to paste elsewhere: a line with `title`, a line a player, the story.
std::string StoryToCopy(const GameStory& story, const std::string& title);

}  // namespace mafia

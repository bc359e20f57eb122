/*
 * Builds the guide to the game as titled sections in reading order. All but the last are fixed
 * text; the last takes its heading from the number of modes passed in and its body from their
 * lines, so a mode added to the caller's list appears here without an edit.
 */
#include "content/HowToPlay.h"

#include "content/MenuTexts.h"

namespace mafia::content {

std::vector<GuideSection> HowToPlay(const std::vector<std::string>& modes) {
    std::string lines;
    // The break goes before a line, and only once some text has gathered: "A" and "B" give "A\nB",
    // with nothing trailing. An empty first entry therefore leaves no blank line, though a later
    // one does.
    for (const std::string& line : modes) lines += (lines.empty() ? "" : "\n") + line;
    return {
        {"The game",
         "A few of you are secretly the Mafia and kill one of the town each night. The rest "
         "of the town must find them and vote them out by day. The phone is the game master: "
         "it deals the roles, reads the night aloud and keeps time."},
        {"Dealing",
         "Choose a mode, say how many play and which roles are in the game, and type the "
         "names in seat order. Then pass the phone round: each player presses Show Role, "
         "reads his role alone, presses Next and hands the phone on."},
        {"Night",
         "Lay the phone in the middle and everybody closes their eyes. The narrator wakes "
         "each role in turn: its holder opens his eyes, picks a player on the screen, puts "
         "the phone back and closes his eyes again."},
        {"Morning",
         "Everybody wakes and the phone names who died in the night, and, unless the game "
         "keeps it secret, what they were. The dead stay quiet for the rest of the game."},
        {"Day and the vote",
         "Talk it over while the timer runs; End Early stops it. Then the phone goes round "
         "for a secret vote (not on the first day): whoever more than half of the living "
         "name is put to death. The game ends when one side has won."},
        {"The " + CountInWords(modes.size()) + (modes.size() == 1 ? " mode" : " modes"), lines},
    };
}

}  // namespace mafia::content

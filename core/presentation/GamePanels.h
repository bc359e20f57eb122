#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Widgets.h"

namespace mafia {

// Every field of these values has an initializer, so that a writer names only the ones it
// sets; whatever he leaves out is shown empty or hidden.

// What one label of a game panel says: plain words, or the words of a hand-over or of a role
// revealed together with their parts as data, for a screen that sets the name or the role
// apart. Made by PlainText, HandOverTo (HandOver.h) and RevealedRole (RoleReveal.h) alone.
struct PanelText {
    std::string words{};
    // The hand-over's parts round the name; all empty for any other text.
    std::string passLead{};
    std::string passTo{};
    std::string passEnd{};
    std::optional<Label::Revealed> revealed{};
    bool operator==(const PanelText&) const = default;
};

inline PanelText PlainText(std::string words) {
    PanelText text{};
    text.words = std::move(words);
    return text;
}

// Writes `text` whole into `label`: its words, and its hand-over and reveal or none.
void Put(Label& label, const PanelText& text);

// A button of a panel, by its caption; a button left out of a panel's value is hidden.
using PanelButton = std::optional<std::string>;

// The role panel: the deal's hand-over and reveal, and the end of the game.
struct RolePanel {
    std::string title{};
    // The player whose role is revealed, named over it so that the wrong hands see at once
    // that it is not theirs; empty on a hand-over and at the end.
    std::string owner{};
    PanelText text{};
    std::string button{};
    // The end screen's Play again and What happened beside the button.
    bool gameOver = false;
};

// One seat of the table as the day shows it: whose face and name, and whether he still lives.
// Nothing of his role, which the dead may be keeping secret.
struct SeatEntry {
    int32_t player = 0;
    std::string name{};
    bool alive = true;
    bool operator==(const SeatEntry&) const = default;
};

// The countdown panel of the day's timed periods and the trial's defence.
struct CountdownPanel {
    std::string title{};
    std::string text{};
    std::string timer{};
    PanelButton topButton{};
    std::string bottomButton{};
    // Every seat in seat order, the dead among them, for a table that talks over who is left;
    // empty hides the list.
    std::vector<SeatEntry> seats{};
};

// One entry of the player choice list; player -1 is the "None" entry.
struct ChoiceEntry {
    int32_t player = -1;
    std::string name{};
    std::string job{};
    bool operator==(const ChoiceEntry&) const = default;
};

// The choose panel of the night and of the votes.
struct ChoicePanel {
    std::string title{};
    // The voter whose ballot this is, named over it; empty for any other choice.
    std::string owner{};
    PanelText text{};
    // The list, made with its first entry on; none hides it. The same list shown again stays
    // as the player left it.
    std::optional<std::vector<ChoiceEntry>> list{};
    PanelButton button{};
    // Shown while the table's eyes are shut: the screen is dimmed so as not to light the room.
    bool night = false;
};

// The trial's sentence: the accused's face, and the phone handed round for the verdict.
struct TrialPanel {
    std::string title{};
    // The voter whose verdict is asked, named over it; empty on a hand-over.
    std::string owner{};
    PanelText text{};
    int32_t accused = 0;
    // The accused's name under his face while a verdict is asked; empty on a hand-over, where
    // the name under the face is the next voter's.
    std::string accusedName{};
    PanelButton topButton{};
    std::string bottomButton{};
};

// One screen of the death report.
struct DeathPanel {
    std::string title{};
    std::string text{};
    // The face of the dead player shown; none hides the portrait.
    std::optional<int32_t> portrait{};
    std::string button{};
};

// What stands in front of a resumed game's secret screen (a reveal, a night's choice, a ballot)
// until its button is pressed: what comes next, said without showing the screen, so that whoever
// restarted the app never sees a role, a list or a vote that is not theirs.
struct CoverPanel {
    std::string title{};
    std::string text{};
    std::string button{};
    bool operator==(const CoverPanel&) const = default;
};

}  // namespace mafia

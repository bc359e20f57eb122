#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "presentation/GamePanelWidgets.h"
#include "presentation/GamePanels.h"
#include "presentation/GradientLerper.h"

namespace mafia {

class GameData;
class ScreenLoader;

// The game screen's five panels and the cover in front of them after a resume, the message pop-up
// and the pause screen. Each panel is shown as one value that says all of it: whatever the value
// leaves out is cleared or hidden, so no word of the screen before can stay behind. Only this class
// writes the panels' objects; the rest of the game reads them, if at all, through `panels()`.
class UIManager {
public:
    GameData* gameData = nullptr;
    GradientLerper* gradientLerper = nullptr;
    // Reloads the main screen when the game is quit.
    ScreenLoader* screenLoader = nullptr;

    // The layout hands over the objects it built, once.
    void Attach(const GamePanelWidgets& widgets);
    const GamePanelView& panels() const { return view_; }

    // Each hides the other game panels and shows its own as the value says.
    void Show(const RolePanel& panel);
    void Show(const CountdownPanel& panel);
    void Show(const ChoicePanel& panel);
    void Show(const TrialPanel& panel);
    void Show(const DeathPanel& panel);
    // Stands the cover in front of the game panel on show, which is hidden as it is; a panel
    // shown while the cover stands waits behind it, but for the day's screens and the end, which
    // hide nothing and take the cover away. Nothing the game holds changes.
    void Show(const CoverPanel& panel);
    // The cover's press: the cover goes and the panel behind it shows.
    void Uncover();
    bool covered() const { return covered_; }
    // Writes the role panel's words and leaves on show what is: the game's end is written as
    // it is won and shown when the end state begins, a tick later.
    void Ready(const RolePanel& panel);
    // The player switched on in the choice list (-1 for "None", 0 if none is on); empties and
    // hides the list, leaving the rest of the panel as it is.
    int32_t TakeChoice();
    void Background(GradientLerper::BackgroundType background);

    // The story of the game lies over the end screen's role panel while it is open.
    void CoverRolePanel(bool covered);
    // Hides the five game panels and nothing else.
    void resetGameUIs();
    void PopUp(const std::string& theText);
    void PauseButton();
    void UnPause();
    // Ends the running game: the main screen is built afresh once the press has been handled.
    void pauseMenuQuit();

private:
    void ShowOnly(Panel& panel);
    void FillSeats(const std::vector<SeatEntry>& seats);
    void FillChoices(const std::vector<ChoiceEntry>& entries);
    void EmptyChoices();

    // Shows `panel`, or keeps it for the cover's press while the cover stands.
    void ShowUnlessCovered(Panel* panel);

    GamePanelWidgets w_;
    // The entries of the choice list on show, none while it is hidden.
    std::optional<std::vector<ChoiceEntry>> choices_;
    // The seats the countdown's list holds.
    std::vector<SeatEntry> seats_;
    GamePanelView view_;
    bool covered_ = false;
    // The game panel the cover stands in front of; none when no panel was on show.
    Panel* behindCover_ = nullptr;
};

}  // namespace mafia

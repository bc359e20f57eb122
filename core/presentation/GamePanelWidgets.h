#pragma once

#include "platform/Widgets.h"
#include "presentation/playerPortrait.h"

namespace mafia {

// The objects of the game screen's panels, the pop-up and the pause screen, in the main
// screen's tree, which owns them. `Ref` says how they are held: the layout that builds them
// hands them writable to UIManager, which alone writes them; everybody else may only read them.
template <template <class> class Ref>
struct GamePanelSet {
    Ref<Panel> popUpMenu = nullptr;
    Ref<Label> popUpText = nullptr;
    Ref<Panel> roleObject = nullptr;
    Ref<Label> roleTitle = nullptr;
    // Whose role or ballot is on show, over its words; hidden when it is nobody's.
    Ref<Label> roleOwner = nullptr;
    Ref<Label> roleText = nullptr;
    Ref<Button> roleBottomButton = nullptr;
    Ref<Label> roleBottomButtonText = nullptr;
    // Beside the end screen's Menu; shown at the end only.
    Ref<Button> playAgainButton = nullptr;
    // On the end screen only: opens the story of the game.
    Ref<Button> whatHappenedButton = nullptr;
    Ref<Panel> countdownObject = nullptr;
    Ref<Label> countdownTitle = nullptr;
    Ref<Label> countdownText = nullptr;
    Ref<Label> countdownTimer = nullptr;
    Ref<Button> countdownTopButton = nullptr;
    Ref<Button> countdownBottomButton = nullptr;
    Ref<Label> countdownTopButtonText = nullptr;
    Ref<Label> countdownBottomButtonText = nullptr;
    // The table's seats under the day's clock: countdownSeats[2].face, .name and .fate.
    Ref<ListContainer> countdownSeats = nullptr;
    Ref<Panel> chooseObject = nullptr;
    Ref<Label> chooseTitle = nullptr;
    Ref<Label> chooseOwner = nullptr;
    Ref<Label> chooseText = nullptr;
    Ref<Panel> chooseVoteDropdown = nullptr;
    Ref<ListContainer> chooseVoteDropdownContent = nullptr;
    Ref<Button> chooseBottomButton = nullptr;
    Ref<Label> chooseBottomButtonText = nullptr;
    // Shown while the choice is made at night, for the screen's dimmed look.
    Ref<Panel> chooseNight = nullptr;
    Ref<Panel> deathObject = nullptr;
    Ref<Label> deathTitle = nullptr;
    Ref<Label> deathText = nullptr;
    Ref<playerPortrait> deathPlayerPortrait = nullptr;
    Ref<Button> deathBottomButton = nullptr;
    Ref<Label> deathBottomButtonText = nullptr;
    Ref<Panel> trialObject = nullptr;
    Ref<Label> trialTitle = nullptr;
    Ref<Label> trialOwner = nullptr;
    Ref<Label> trialText = nullptr;
    Ref<playerPortrait> trialPlayerPortrait = nullptr;
    // The accused's name under his face on a ballot; hidden on a hand-over.
    Ref<Label> trialPlayerName = nullptr;
    Ref<Button> trialTopButton = nullptr;
    Ref<Button> trialBottomButton = nullptr;
    Ref<Label> trialTopButtonText = nullptr;
    Ref<Label> trialBottomButtonText = nullptr;
    // Hidden on the end screen and the story over it, where no clock runs to stop.
    Ref<Button> pauseButton = nullptr;
    // In front of the game panels after a resume, the panel it covers hidden until it is pressed.
    Ref<Panel> coverObject = nullptr;
    Ref<Label> coverTitle = nullptr;
    Ref<Label> coverText = nullptr;
    Ref<Button> coverButton = nullptr;
    Ref<Label> coverButtonText = nullptr;
    Ref<Panel> pauseScreenObject = nullptr;
    Ref<Panel> gameScreenObject = nullptr;
};

template <class T>
using Writable = T*;
template <class T>
using ReadOnly = const T*;

using GamePanelWidgets = GamePanelSet<Writable>;
using GamePanelView = GamePanelSet<ReadOnly>;

}  // namespace mafia

#pragma once

// The core's scene objects the screens read by name, in the order the layout makes them, each
// with the kind of item that shows it. The bridge has one constant property a row
// (`Ui.roleTitle`), made before the core has the object, so that the QML tools know every name
// a screen reads and what it offers, and a misspelt name fails the lint rather than showing
// nothing. Entries made at run time ("playerNamesList[2].playerName") are reached with
// `Ui.get()`, which a screen casts to the item it expects (`Ui.get(name) as LabelItem`), and
// so are each mode's card and set-up, whose names the screens read from `Ui.modes`.
#define MAFIA_SCENE_NAMES(X)                     \
    /* the volume warning */                     \
    X(SceneItem, volumeWarning)                  \
    X(LabelItem, volumeWarningTitle)             \
    X(LabelItem, volumeWarningText)              \
    X(ButtonItem, volumeWarningButton)           \
    /* the loading screen */                     \
    X(SceneItem, loading)                        \
    X(LabelItem, loadingText)                    \
    /* the main menu */                          \
    X(SceneItem, MainMenu)                       \
    X(LabelItem, mainTitle)                      \
    X(LabelItem, mainSubtitle)                   \
    X(SceneItem, resumeGameOffer)                \
    X(LabelItem, resumeGameText)                 \
    X(ButtonItem, resumeGameButton)              \
    X(SceneItem, folderHeldOffer)                \
    X(LabelItem, folderHeldText)                 \
    X(ButtonItem, folderHeldQuit)                \
    X(ButtonItem, folderHeldPlay)                \
    X(ButtonItem, discardGameButton)             \
    X(ButtonItem, playButtonPressed)             \
    X(ButtonItem, settingsButton)                \
    X(ButtonItem, howToPlayButton)               \
    X(ButtonItem, privacyPolicyButton)           \
    X(ButtonItem, SendEmail)                     \
    /* the notice of what is new */              \
    X(SceneItem, gameUpdatesMenu)                \
    X(LabelItem, gameUpdatesTitle)               \
    X(LabelItem, gameUpdatesText)                \
    X(ButtonItem, GameUpdatesMenuClose)          \
    /* discarding a cut-off game */              \
    X(SceneItem, discardGameMenu)                \
    X(LabelItem, discardGameText)                \
    X(ButtonItem, discardGameConfirm)            \
    X(ButtonItem, discardGameCancel)             \
    /* the settings */                           \
    X(SceneItem, settingsMenu)                   \
    X(LabelItem, settingsTitle)                  \
    X(SliderItem, voicesSlider)                  \
    X(SliderItem, musicSlider)                   \
    X(ButtonItem, settingsMenuBack)              \
    /* how to play */                            \
    X(SceneItem, MainTutorialMenu)               \
    X(LabelItem, tutorialTitle)                  \
    X(EntryListModel, tutorialSections)          \
    X(ButtonItem, MainTutorialMenuBack)          \
    /* the mode chooser */                       \
    X(SceneItem, GamemodeChooserMenu)            \
    X(LabelItem, modeTitle)                      \
    X(ButtonItem, GamemodeChooserMenuBack)       \
    /* the players' names */                     \
    X(SceneItem, playerNamesMenu)                \
    X(LabelItem, namesTitle)                     \
    X(LabelItem, namesHint)                      \
    X(EntryListModel, playerNamesList)           \
    X(ButtonItem, PlayerNamesDecided)            \
    X(ButtonItem, playerNamesMenuBack)           \
    X(ButtonItem, playerNamesClear)              \
    /* the game screen */                        \
    X(SceneItem, GameMenu)                       \
    X(SceneItem, gameScreenObject)               \
    X(ButtonItem, PauseButton)                   \
    /* the role panel */                         \
    X(SceneItem, roleObject)                     \
    X(LabelItem, roleTitle)                      \
    X(LabelItem, roleOwner)                      \
    X(LabelItem, roleText)                       \
    X(ButtonItem, roleBottomButton)              \
    X(LabelItem, roleBottomButtonText)           \
    X(ButtonItem, playAgainButton)               \
    X(ButtonItem, whatHappenedButton)            \
    /* the countdown panel */                    \
    X(SceneItem, countdownObject)                \
    X(LabelItem, countdownTitle)                 \
    X(LabelItem, countdownText)                  \
    X(LabelItem, countdownTimer)                 \
    X(ButtonItem, countdownTopButton)            \
    X(LabelItem, countdownTopButtonText)         \
    X(ButtonItem, countdownBottomButton)         \
    X(LabelItem, countdownBottomButtonText)      \
    X(EntryListModel, countdownSeats)            \
    /* the choice panel */                       \
    X(SceneItem, chooseObject)                   \
    X(LabelItem, chooseTitle)                    \
    X(LabelItem, chooseOwner)                    \
    X(LabelItem, chooseText)                     \
    X(SceneItem, chooseVoteDropdown)             \
    X(EntryListModel, chooseVoteDropdownContent) \
    X(ButtonItem, chooseBottomButton)            \
    X(LabelItem, chooseBottomButtonText)         \
    X(SceneItem, chooseNight)                    \
    /* the death panel */                        \
    X(SceneItem, deathObject)                    \
    X(LabelItem, deathTitle)                     \
    X(LabelItem, deathText)                      \
    X(PortraitItem, deathPlayerPortrait)         \
    X(ButtonItem, deathBottomButton)             \
    X(LabelItem, deathBottomButtonText)          \
    /* the trial panel */                        \
    X(SceneItem, trialObject)                    \
    X(LabelItem, trialTitle)                     \
    X(LabelItem, trialOwner)                     \
    X(LabelItem, trialText)                      \
    X(PortraitItem, trialPlayerPortrait)         \
    X(LabelItem, trialPlayerName)                \
    X(ButtonItem, trialTopButton)                \
    X(LabelItem, trialTopButtonText)             \
    X(ButtonItem, trialBottomButton)             \
    X(LabelItem, trialBottomButtonText)          \
    /* the story at the end */                   \
    X(SceneItem, storyObject)                    \
    X(LabelItem, storyTitle)                     \
    X(EntryListModel, storyPlayers)              \
    X(LabelItem, storyText)                      \
    X(ButtonItem, copyStoryButton)               \
    X(ButtonItem, storyBackButton)               \
    /* the cover after a resume */               \
    X(SceneItem, coverObject)                    \
    X(LabelItem, coverTitle)                     \
    X(LabelItem, coverText)                      \
    X(ButtonItem, coverButton)                   \
    X(LabelItem, coverButtonText)                \
    /* the pause screen */                       \
    X(SceneItem, pauseScreenObject)              \
    X(LabelItem, pauseTitle)                     \
    X(LabelItem, pauseHint)                      \
    X(LabelItem, journalStoppedText)             \
    X(ButtonItem, UnPause)                       \
    X(ButtonItem, pauseMenuQuit)                 \
    /* the pop-up */                             \
    X(SceneItem, popUpMenu)                      \
    X(LabelItem, popUpText)                      \
    X(ButtonItem, popUpClose)

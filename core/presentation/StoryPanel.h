#pragma once

#include "platform/Widgets.h"

namespace mafia {

class Clipboard;
class GameData;
class UIManager;

// "What happened", over the end screen: every player with his face, role and fate, then the
// game night by night in one text that can be copied. It tells nothing before the game is
// over, whatever the set-up kept secret until then. The fields point into the main screen's
// tree, which the layout builds.
class StoryPanel {
public:
    StoryPanel(GameData& gameData, UIManager& ui, Clipboard& clipboard);

    Panel* storyObject = nullptr;
    Label* storyTitle = nullptr;
    // One entry a player in seat order: storyPlayers[2].face, .name, .role and .fate.
    ListContainer* storyPlayers = nullptr;
    Label* storyText = nullptr;

    // Shows the story in place of the end screen; nothing while the game is still on.
    void Open();
    // Back to the end screen.
    void Close();
    // The whole story, the players' list with it, to the clipboard.
    void Copy();

private:
    void Fill();

    GameData& gameData_;
    UIManager& ui_;
    Clipboard& clipboard_;
};

}  // namespace mafia

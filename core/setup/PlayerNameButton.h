#pragma once

#include <cstdint>
#include <string>

#include "platform/Widgets.h"
#include "presentation/playerPortrait.h"

namespace mafia {

class GameData;

// One entry of the player-names list: a face, a name field and a new-face button. Entries
// carry the tag "PlayerName", by which confirming the names collects them.
class PlayerNameButton : public SceneObject {
public:
    // `gameData` is the record whose player this entry names.
    PlayerNameButton(std::string name, GameData& gameData, int32_t id);

    playerPortrait* playerPortrait_ = nullptr;
    TextInput* playerName = nullptr;
    Button* newFace = nullptr;
    int32_t playerID;

    // Room for any real name, not for a paste that would swamp every screen it is shown on.
    static constexpr std::size_t kMaxNameLength = 200;

    // Draws a new random look for this player and shows it.
    void GenerateNewFaceButton();

    // The name the player gets: the typed one without the characters that could disguise
    // it (see WithoutControls), at most kMaxNameLength characters, isolated in the sentences
    // it is put in when it is written right to left; the placeholder when nothing is left.
    std::string DecidedName() const;

private:
    GameData& gameData_;
};

}  // namespace mafia

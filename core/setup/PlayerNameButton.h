#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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

    // What a name keeps of `typed`: no characters that could disguise it (see WithoutControls)
    // or that are drawn as nothing (see WithoutInvisibles), no spaces round it, at most
    // kMaxNameLength characters with no emoji cut in two. Two names that are told apart by
    // nothing a person can see are then the same text.
    static std::string KeptName(std::string_view typed);

    // The name the player gets: the kept one, isolated in the sentences it is put in when it
    // is written right to left; the placeholder when nothing is kept.
    std::string DecidedName() const;

private:
    GameData& gameData_;
};

}  // namespace mafia

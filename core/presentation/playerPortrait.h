#pragma once

#include <cstdint>
#include <string>

#include "platform/Color.h"
#include "platform/SceneObject.h"

namespace mafia {

class GameData;

// One picture of a portrait, multiplied by its colour.
struct PortraitLayer {
    std::string picture;
    Color color;
    bool operator==(const PortraitLayer&) const = default;
};

// A generated cartoon face of nine layers. Six pictures come from the look tables; the face,
// body and background pictures are fixed and only take a colour.
class playerPortrait : public SceneObject {
public:
    explicit playerPortrait(std::string name);

    PortraitLayer hairBack;
    PortraitLayer eyes;
    PortraitLayer nose;
    PortraitLayer mouth;
    PortraitLayer eyeBrows;
    PortraitLayer hairFront;
    PortraitLayer face;
    PortraitLayer body;
    PortraitLayer background;
    // Whose face it is, for a screen reader to name; empty until a player is shown.
    std::string playerName;
    // The player is dead by now, for a list that shows the living and the dead together.
    bool dead = false;

    // No face at all, as the portrait is made: the fixed pictures in no colour, no player.
    void Blank();

    void updateCharacter(const std::string& hb, const std::string& e, const std::string& n,
                         const std::string& m, const std::string& eb, const std::string& hf,
                         Color sc, Color hc, Color cc, Color bg);

    // Draws player `id` from the look tables, the way every caller of updateCharacter does,
    // under the player's name.
    void ShowPlayer(const GameData& gameData, int32_t id);
};

}  // namespace mafia

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/PlayerClass.h"
#include "platform/SceneObject.h"

namespace mafia {

class GameData;

// What a game was started with, carried over the reload that ends it, so that the same table
// can play again in a few presses and change what it likes first.
struct Rematch {
    // A set-up menu's entries: each field's text and each switch's state, by the object's name,
    // in the menu's order. Read as they stood at the Next that dealt the game, so a refused
    // edit before it never reaches the next game.
    struct SetUp {
        std::string menu;
        std::vector<std::pair<std::string, std::string>> fields;
        std::vector<std::pair<std::string, bool>> switches;

        static SetUp Of(SceneObject& menu);
        // Fills a menu of the same layout in. Switches are switched in the menu's order as a
        // person would, so a role's Public switch follows its role's and a group stays one.
        void FillIn(SceneObject& menu) const;
    };

    // A player's nine look indices, as `PlayerClass` holds them.
    struct Face {
        int32_t eyes = 0;
        int32_t nose = 0;
        int32_t mouth = 0;
        int32_t brows = 0;
        int32_t hair = 0;
        int32_t skinColor = 0;
        int32_t hairColor = 0;
        int32_t bodyColor = 0;
        int32_t backgroundColor = 0;

        static Face Of(const PlayerClass& player);
        void ApplyTo(PlayerClass& player) const;
        // Every look is one that `data` can draw; a face read from a file may not be.
        bool FitsIn(const GameData& data) const;
        bool operator==(const Face&) const = default;
    };

    // One seat: its name as typed (empty stays empty, so the seat is PlayerN again) and face.
    struct Seat {
        std::string typedName;
        Face face;
    };

    SetUp setUp;
    // In seat order.
    std::vector<Seat> seats;

    // As the journal of the game played again keeps it, and read back from there: nothing
    // when the bytes are not whole.
    std::string Bytes() const;
    static std::optional<Rematch> FromBytes(std::string_view bytes);
};

}  // namespace mafia

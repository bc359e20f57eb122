/*
 * Builds the default tables of portrait pieces: numbered picture ids for the features and hair,
 * and opaque colours for the rest.
 */
#include "content/LookTables.h"

namespace mafia::content {
namespace {

// Ids count from 0, so "nose" with 6 gives "nose/0" to "nose/5"; a higher count needs a drawing
// for each new id.
std::vector<std::string> Numbered(const std::string& folder, int count) {
    std::vector<std::string> ids;
    for (int i = 0; i < count; ++i) ids.push_back(folder + "/" + std::to_string(i));
    return ids;
}

Color Rgb(int r, int g, int b) {
    // The cast comes before the division, as whole numbers would turn every channel below 255 into
    // 0. 255 becomes 1.0.
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
            static_cast<float>(b) / 255.0f, 1.0f};
}

}  // namespace

LookTables DefaultLooks() {
    LookTables t;
    t.eyes = Numbered("eyes", 8);
    t.noses = Numbered("nose", 6);
    t.mouths = Numbered("mouth", 8);
    t.brows = Numbered("brows", 6);
    // Front and back hair need equal counts, since entry 3 of one belongs to entry 3 of the other.
    t.hairFront = Numbered("hair-front", 8);
    t.hairBack = Numbered("hair-back", 8);
    t.skinColors = {Rgb(255, 224, 196), Rgb(241, 194, 160), Rgb(224, 172, 128),
                    Rgb(198, 134, 92),  Rgb(141, 85, 54),   Rgb(96, 60, 40)};
    t.hairColors = {Rgb(40, 30, 26),  Rgb(92, 58, 33),    Rgb(160, 100, 52), Rgb(226, 188, 116),
                    Rgb(178, 64, 36), Rgb(200, 200, 205), Rgb(70, 90, 160),  Rgb(190, 80, 140)};
    t.bodyColors = {Rgb(214, 69, 65),  Rgb(232, 140, 48), Rgb(240, 200, 60), Rgb(92, 170, 90),
                    Rgb(56, 140, 160), Rgb(70, 100, 200), Rgb(130, 90, 190), Rgb(200, 90, 150),
                    Rgb(90, 90, 100),  Rgb(235, 235, 230)};
    t.backgroundColors = {Rgb(250, 214, 165), Rgb(190, 226, 200), Rgb(180, 210, 240),
                          Rgb(225, 200, 240), Rgb(250, 190, 190), Rgb(240, 236, 170),
                          Rgb(200, 230, 230), Rgb(220, 220, 220), Rgb(250, 200, 225),
                          Rgb(200, 215, 180)};
    return t;
}

}  // namespace mafia::content

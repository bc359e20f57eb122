/*
 * Holds a player's face as layers, each with a picture and a colour. Construction blanks them, and
 * ShowPlayer looks up a player's choices in the game data's tables and hands them to
 * updateCharacter.
 */
#include "presentation/playerPortrait.h"

#include "model/GameData.h"

namespace mafia {

playerPortrait::playerPortrait(std::string portraitName)
    : SceneObject(std::move(portraitName), ObjectKind::Portrait) {
    Blank();
}

void playerPortrait::Blank() {
    // Goes through addresses so that the members themselves are reset, not copies.
    for (PortraitLayer* layer : {&hairBack, &eyes, &nose, &mouth, &eyeBrows, &hairFront}) {
        *layer = PortraitLayer();
    }
    // These three pictures stay fixed; updateCharacter changes only their colours.
    face = {"face", Color()};
    body = {"body", Color()};
    background = {"background", Color()};
    playerName.clear();
    dead = false;
}

void playerPortrait::updateCharacter(const std::string& hb, const std::string& e,
                                     const std::string& n, const std::string& m,
                                     const std::string& eb, const std::string& hf, Color sc,
                                     Color hc, Color cc, Color bg) {
    hairBack.picture = hb;
    eyes.picture = e;
    nose.picture = n;
    mouth.picture = m;
    eyeBrows.picture = eb;
    hairFront.picture = hf;
    face.color = sc;
    // Both hair layers and the brows share one colour.
    hairBack.color = hc;
    hairFront.color = hc;
    eyeBrows.color = hc;
    body.color = cc;
    nose.color = sc;
    eyes.color = sc;
    mouth.color = sc;
    background.color = bg;
}

// `id` and the player's stored choices are used as indices without a check, so they must lie
// within their tables. `dead` is left as it was; the caller sets it.
void playerPortrait::ShowPlayer(const GameData& d, int32_t id) {
    const GameData::PlayerClass& p = d.players[static_cast<std::size_t>(id)];
    auto at = [](const auto& table, int32_t index) -> const auto& {
        return table[static_cast<std::size_t>(index)];
    };
    // One hair index picks both back and front, so those two tables must run in parallel.
    updateCharacter(at(d.characterHairBack, p.hair), at(d.characterEyes, p.eyes),
                    at(d.characterNoses, p.nose), at(d.characterMouths, p.mouth),
                    at(d.characterBrows, p.brows), at(d.characterHairFront, p.hair),
                    at(d.characterSkinColors, p.skinColor), at(d.characterHairColors, p.hairColor),
                    at(d.characterBodyColors, p.bodyColor),
                    at(d.characterBackgroundColors, p.backgroundColor));
    playerName = p.name;
}

}  // namespace mafia

/*
 * Builds one entry of the names list and turns what is typed there into the name a player gets.
 * The face belongs to the GameData record and the portrait only redraws it, so a look must change
 * there first.
 */
#include "setup/PlayerNameButton.h"

#include "model/GameData.h"
#include "platform/TextFormat.h"

namespace mafia {

PlayerNameButton::PlayerNameButton(std::string entryName, GameData& gameData, int32_t id)
    : SceneObject(std::move(entryName)), playerID(id), gameData_(gameData) {
    tag = "PlayerName";
    playerPortrait_ = &Add<playerPortrait>(name + ".playerPortrait");
    playerName = &Add<TextInput>(name + ".playerName");
    playerName->placeholder = "Player" + std::to_string(id);
    playerName->maxLength = kMaxNameLength;
    newFace = &Add<Button>(name + ".newFace", "New face");
    newFace->onClick = [this] { GenerateNewFaceButton(); };
    // Shows the look the player already has, so a face carried over from an earlier group survives
    // opening the list.
    playerPortrait_->ShowPlayer(gameData_, playerID);
}

void PlayerNameButton::GenerateNewFaceButton() {
    gameData_.regeneratePlayerLooks(playerID);
    playerPortrait_->ShowPlayer(gameData_, playerID);
}

std::string PlayerNameButton::KeptName(std::string_view typed) {
    // Trimming comes after the removals, since a space behind an invisible character only becomes
    // an outer one once that character is gone.
    const std::string cleaned = WithoutOuterSpaces(WithoutInvisibles(WithoutControls(typed)));
    // The cut may leave a space at the end, which is trimmed as any other.
    return WithoutOuterSpaces(FirstCharacters(cleaned, kMaxNameLength));
}

std::string PlayerNameButton::DecidedName() const {
    const std::string kept = KeptName(playerName->text);
    return kept.empty() ? playerName->placeholder : IsolatedInSentence(kept);
}

}  // namespace mafia

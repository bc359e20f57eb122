/*
 * Lays the finished game's story over the end screen and takes it away again. Open and Copy both
 * refuse until the story is over; Open rebuilds the list from the cast, then has the UIManager
 * hide the role panel, which Close hands back.
 */
#include "presentation/StoryPanel.h"

#include "model/GameData.h"
#include "model/RoleTable.h"
#include "platform/Services.h"
#include "presentation/RoleReveal.h"
#include "presentation/StoryTeller.h"
#include "presentation/UIManager.h"
#include "presentation/playerPortrait.h"

namespace mafia {
namespace {

// "night 1" wraps as one word in a narrow column.
constexpr const char* kNoBreakSpace = "\u00a0";

}  // namespace

StoryPanel::StoryPanel(GameData& gameData, UIManager& ui, Clipboard& clipboard)
    : gameData_(gameData), ui_(ui), clipboard_(clipboard) {}

void StoryPanel::Fill() {
    const GameStory& story = gameData_.story;
    while (!storyPlayers->children.empty()) storyPlayers->children.front()->Destroy();
    for (std::size_t i = 0; i < story.cast.size(); ++i) {
        const StoryPlayer& p = story.cast[i];
        Panel& entry = storyPlayers->Add<Panel>(storyPlayers->NextEntryName());
        playerPortrait& face = entry.Add<playerPortrait>(entry.name + ".face");
        // The index in the cast serves as the player's number, so the cast must stay in seat
        // order.
        face.ShowPlayer(gameData_, static_cast<int32_t>(i));
        face.dead = p.fate.has_value();
        entry.Add<Label>(entry.name + ".name", p.name);
        // The role's name in its side's colour, as the reveal showed it to its holder.
        const RoleInfo* row = FindRole(p.role);
        // A role missing from the table leaves an empty name in the town's tone, and only the job
        // text shows.
        ShowRevealedRole(entry.Add<Label>(entry.name + ".role"), "",
                         row != nullptr ? row->name : "", row != nullptr ? row->side : Side::Town,
                         StoryJob(story, i));
        entry.Add<Label>(entry.name + ".fate", StoryFate(story, i, kNoBreakSpace));
    }
    storyText->text = StoryText(story);
}

void StoryPanel::Open() {
    if (!gameData_.story.Over()) return;
    Fill();
    ui_.CoverRolePanel(true);
    storyObject->SetActive(true);
}

void StoryPanel::Close() {
    storyObject->SetActive(false);
    // If a cover stands by now, the role panel waits behind it instead of showing.
    ui_.CoverRolePanel(false);
}

void StoryPanel::Copy() {
    if (!gameData_.story.Over()) return;
    // The heading comes from the role panel's title as it reads now, hidden or not.
    clipboard_.Copy(StoryToCopy(gameData_.story, "Mafia GM: " + ui_.panels().roleTitle->text));
}

}  // namespace mafia

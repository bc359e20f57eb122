#include "presentation/playerVoteButton.h"

namespace mafia {

playerVoteButton::playerVoteButton(std::string entryName) : Toggle(std::move(entryName)) {
    tag = "PlayerNameButton";
    Title = &Add<Label>(name + ".Title");
    Desc = &Add<Label>(name + ".Desc");
    profilepic = &Add<playerPortrait>(name + ".profilepic");
}

void playerVoteButton::updateInfo() {
    Title->text = pName;
    Desc->text = job;
}

playerVoteButton& playerVoteButton::MakeIn(ListContainer& list) {
    return list.Add<playerVoteButton>(list.NextEntryName());
}

}  // namespace mafia

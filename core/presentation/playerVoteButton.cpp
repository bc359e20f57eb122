#include "presentation/playerVoteButton.h"

#include <string>

namespace mafia {

namespace {

// The entry's name and a part's, made once at its length: the list makes its entries anew at
// every press.
std::string PartName(const std::string& entry, const char* part) {
    std::string named;
    named.reserve(entry.size() + std::char_traits<char>::length(part));
    named.append(entry).append(part);
    return named;
}

}  // namespace

playerVoteButton::playerVoteButton(std::string entryName) : Toggle(std::move(entryName)) {
    tag = "PlayerNameButton";
    children.reserve(3);
    Title = &Add<Label>(PartName(name, ".Title"));
    Desc = &Add<Label>(PartName(name, ".Desc"));
    profilepic = &Add<playerPortrait>(PartName(name, ".profilepic"));
}

void playerVoteButton::updateInfo() {
    Title->text = pName;
    Desc->text = job;
}

playerVoteButton& playerVoteButton::MakeIn(ListContainer& list) {
    return list.Add<playerVoteButton>(list.NextEntryName());
}

}  // namespace mafia

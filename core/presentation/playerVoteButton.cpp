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

void playerVoteButton::Renew() {
    // The toggle's own fields, as its constructor sets them; the group was left when shelved.
    isOn = false;
    interactable = true;
    caption.clear();
    description.clear();
    partOf.clear();
    onValueChanged = nullptr;
    pName = "name";
    job = "job";
    playerID = 0;
    for (SceneObject* o :
         {static_cast<SceneObject*>(this), static_cast<SceneObject*>(Title),
          static_cast<SceneObject*>(Desc), static_cast<SceneObject*>(profilepic)}) {
        o->active = true;
        o->tween.reset();
    }
    for (Label* label : {Title, Desc}) {
        label->text.clear();
        label->passLead.clear();
        label->passTo.clear();
        label->passEnd.clear();
        label->revealed.reset();
    }
    profilepic->Blank();
}

playerVoteButton& playerVoteButton::MakeIn(ListContainer& list) {
    std::string entryName = list.NextEntryName();
    if (std::unique_ptr<SceneObject> shelved = list.TakeShelved(entryName)) {
        if (auto* entry = dynamic_cast<playerVoteButton*>(shelved.get())) {
            entry->Renew();
            list.Adopt(std::move(shelved));
            return *entry;
        }
    }
    return list.Add<playerVoteButton>(std::move(entryName));
}

}  // namespace mafia

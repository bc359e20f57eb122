#pragma once

#include <cstdint>
#include <string>

#include "platform/Widgets.h"
#include "presentation/playerPortrait.h"

namespace mafia {

// One entry of the player choice list: a toggle showing a face, a name and a job. Entries
// carry the tag "PlayerNameButton", by which the list finds them again.
class playerVoteButton : public Toggle {
public:
    explicit playerVoteButton(std::string name);

    Label* Title = nullptr;
    Label* Desc = nullptr;
    std::string pName = "name";
    std::string job = "job";
    playerPortrait* profilepic = nullptr;
    int32_t playerID = 0;

    void updateInfo();

    // Makes a new entry at the end of `list`: one the list shelved under the entry's name,
    // made as new, or else a fresh one.
    static playerVoteButton& MakeIn(ListContainer& list);

private:
    // Back to what the constructor makes: nothing of the list it was last on carries over.
    void Renew();
};

}  // namespace mafia

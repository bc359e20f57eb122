#pragma once

#include <cstdint>
#include <string>

#include "flow/RoundState.h"

namespace mafia {

// The role reveal: the phone goes round in seat order; each player presses once to read his
// role in private and once more to hide it and pass the phone on.
class RoleRevealScript : public RoundState {
public:
    bool roleShowHidden = true;
    int32_t roleShowCurrentNumber = 0;

    void Start() override;
    void BottomButton() override;

protected:
    // The reveal's sentence round the role's name, which the screen sets apart.
    struct RevealWords {
        std::string lead;
        std::string role;
        std::string rest;
    };
    virtual RevealWords Reveal(int32_t player) const = 0;

private:
    void PassTo(int32_t player);
};

// Shows the secret role only.
class RolesScript : public RoleRevealScript {
protected:
    RevealWords Reveal(int32_t player) const override;
};

// Shows the public job as well, for the modes that have public jobs.
class RoleDoubleRoleScript : public RoleRevealScript {
protected:
    RevealWords Reveal(int32_t player) const override;
};

}  // namespace mafia

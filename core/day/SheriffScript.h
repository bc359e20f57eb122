#pragma once

#include "flow/RoundState.h"

namespace mafia {

// The sheriff's one shot, taken openly in the middle of a day period. After the death report
// the interrupted period starts over.
class SheriffScript : public RoundState {
public:
    void Start() override;
    void BottomButton() override;
};

}  // namespace mafia

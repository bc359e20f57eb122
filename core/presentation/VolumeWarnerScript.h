#pragma once

#include "presentation/PopOutTween.h"

namespace mafia {

class ScreenLoader;

// The volume warning on the app's first screen: it asks for 60 frames a second when it is
// made, pops in like any panel, and once dismissed shows `loading` at once and loads the main
// screen when its shrink has ended.
class VolumeWarnerScript : public PopOutTween {
public:
    VolumeWarnerScript(SceneObject& panel, SceneObject& loadingIndicator, ScreenLoader& screens);

    SceneObject* loading;

    void hideObject();

protected:
    void OnShrunk() override;

private:
    ScreenLoader& screens_;
};

}  // namespace mafia

/*
 * Adds a loading indicator and a change of screen to the pop-out panel. The base class times the
 * shrink and calls OnShrunk at its end.
 */
#include "presentation/VolumeWarnerScript.h"

#include "platform/Services.h"

namespace mafia {

VolumeWarnerScript::VolumeWarnerScript(SceneObject& panel, SceneObject& loadingIndicator,
                                       ScreenLoader& screens)
    : PopOutTween(panel, panel), loading(&loadingIndicator), screens_(screens) {
    screens_.SetTargetFrameRate(60);
}

void VolumeWarnerScript::hideObject() {
    PopOutTween::hideObject();
    loading->SetActive(true);
}

void VolumeWarnerScript::OnShrunk() {
    screens_.LoadScreen(ScreenLoader::kMainScreen);
}

}  // namespace mafia

#include "screens/VolumeWarningScreen.h"

#include "content/MenuTexts.h"
#include "platform/Widgets.h"

namespace mafia {

VolumeWarningScreen::VolumeWarningScreen(ScreenLoader& screens)
    : volumeWarning(scene.Add<Panel>("volumeWarning")),
      loading(scene.Add<Panel>("loading")),
      warner(volumeWarning, loading, screens) {
    volumeWarning.Add<Label>("volumeWarningTitle", content::kVolumeWarningTitle);
    volumeWarning.Add<Label>("volumeWarningText", content::kVolumeWarningText);
    volumeWarning.Add<Button>("volumeWarningButton", "Continue").onClick = [this] {
        warner.hideObject();
    };
    loading.SetActive(false);
    loading.Add<Label>("loadingText", content::kLoadingText);
    frameLoop.Register(warner);
}

void VolumeWarningScreen::Tick(float deltaTime) {
    frameLoop.Tick(deltaTime);
    scene.Flush();
}

void VolumeWarningScreen::Flush() {
    frameLoop.Flush();
    scene.Flush();
}

}  // namespace mafia

/*
 * Builds the warning and the loading panel and gives both to `warner`, which the button calls and
 * the frame loop drives.
 */
#include "screens/VolumeWarningScreen.h"

#include "content/MenuTexts.h"
#include "platform/Widgets.h"

namespace mafia {

VolumeWarningScreen::VolumeWarningScreen(ScreenLoader& screens)
    : Screen("VolumeWarningScreen"),
      volumeWarning(scene.Add<Panel>("volumeWarning")),
      loading(scene.Add<Panel>("loading")),
      warner(volumeWarning, loading, screens) {
    volumeWarning.Add<Label>("volumeWarningTitle", content::kVolumeWarningTitle);
    volumeWarning.Add<Label>("volumeWarningText", content::kVolumeWarningText);
    // Capturing `this` holds because a Screen can be neither copied nor moved, so `warner` keeps
    // its address.
    volumeWarning.Add<Button>("volumeWarningButton", "Continue").onClick = [this] {
        warner.hideObject();
    };
    loading.SetActive(false);
    loading.Add<Label>("loadingText", content::kLoadingText);
    frameLoop.Register(warner);
}

}  // namespace mafia

/*
 * Copies the five background alphas out of the core's lerper and emits one shared signal if at
 * least one of them moved.
 */
#include "bridge/BackgroundsItem.h"

#include "presentation/GradientLerper.h"

void BackgroundsItem::Sync(const mafia::GradientLerper& lerper) {
    // The order must match the indices the getters read: red, day, trial, night, morning.
    const double now[5] = {lerper.redBackground.color.a, lerper.dayBackground.color.a,
                           lerper.trialBackground.color.a, lerper.nightBackground.color.a,
                           lerper.morningBackground.color.a};
    bool differs = false;
    for (int i = 0; i < 5; ++i) {
        if (now[i] != opacity_[i]) differs = true;
        opacity_[i] = now[i];
    }
    if (differs) emit changed();
}

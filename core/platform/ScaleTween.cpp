/*
 * Turns an easing curve into its text name through a table indexed by the enum's value.
 */
#include "platform/ScaleTween.h"

#include <array>

namespace mafia {

std::string EasingName(Easing easing) {
    // Must keep the enum's order: OutQuad is 4, so it reads the fifth name.
    static constexpr std::array<const char*, 11> kNames = {
        "Linear",   "InSine", "OutSine", "InQuad",     "OutQuad",  "InCubic",
        "OutCubic", "InBack", "OutBack", "OutElastic", "OutBounce"};
    const auto index = static_cast<std::size_t>(easing);
    return index < kNames.size() ? kNames[index] : "Linear";
}

}  // namespace mafia

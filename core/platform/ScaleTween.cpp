#include "platform/ScaleTween.h"

namespace mafia {

std::string EasingName(Easing easing) {
    switch (easing) {
        case Easing::Linear:
            return "Linear";
        case Easing::InSine:
            return "InSine";
        case Easing::OutSine:
            return "OutSine";
        case Easing::InQuad:
            return "InQuad";
        case Easing::OutQuad:
            return "OutQuad";
        case Easing::InCubic:
            return "InCubic";
        case Easing::OutCubic:
            return "OutCubic";
        case Easing::InBack:
            return "InBack";
        case Easing::OutBack:
            return "OutBack";
        case Easing::OutElastic:
            return "OutElastic";
        case Easing::OutBounce:
            return "OutBounce";
    }
    return "Linear";
}

}  // namespace mafia

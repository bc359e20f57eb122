#pragma once

namespace mafia::test {

// One tick of the app's fixed frame loop.
inline constexpr float kFrame = 1.0f / 60.0f;

}  // namespace mafia::test

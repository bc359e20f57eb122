#pragma once

#include <functional>

#include "screens/App.h"

namespace mafia::test {

// One tick of the app's fixed frame loop.
inline constexpr float kFrame = 1.0f / 60.0f;

// Runs `app` one tick at a time until `ended` holds and returns the tick it first held on:
// 0 when it held already, `limit` + 1 when it still did not after `limit` ticks. Equal to N,
// it held after tick N and not after tick N - 1.
inline int TicksUntil(App& app, const std::function<bool()>& ended, int limit) {
    int ticks = 0;
    while (!ended()) {
        if (ticks == limit) return limit + 1;
        app.Tick();
        ++ticks;
    }
    return ticks;
}

}  // namespace mafia::test

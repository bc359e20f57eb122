/*
 * Each draw pops one scripted value and falls back to `a` when it is out of range: ints must lie
 * in [a, b), floats in [a, b].
 */
#include "support/ScriptedRandom.h"

namespace mafia {

int32_t ScriptedRandom::RandomInt(int32_t a, int32_t b) {
    ++intDraws;
    if (ints.empty()) return a;
    const int32_t v = ints.front();
    ints.pop_front();
    return (v >= a && v < b) ? v : a;
}

float ScriptedRandom::RandomFloat(float a, float b) {
    ++floatDraws;
    if (floats.empty()) return a;
    const float v = floats.front();
    floats.pop_front();
    return (v >= a && v <= b) ? v : a;
}

}  // namespace mafia

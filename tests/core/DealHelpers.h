#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/GameData.h"
#include "platform/RandomSource.h"
#include "platform/SeededRandom.h"
#include "support/ScriptedRandom.h"

namespace mafia::test {

// What the tests of the set-ups' deals share.

// A seeded generator that gives up after `limit` draws: a deal hunting for a Civilian who is
// not there then fails its test instead of hanging it. A limit of 0 makes any draw a failure.
class GuardedRandom : public RandomSource {
public:
    explicit GuardedRandom(uint32_t seed, long limit) : inner_(seed), limit_(limit) {}
    int32_t RandomInt(int32_t a, int32_t b) override {
        Count();
        return inner_.RandomInt(a, b);
    }
    float RandomFloat(float a, float b) override {
        Count();
        return inner_.RandomFloat(a, b);
    }

private:
    void Count() {
        if (++draws_ > limit_)
            throw std::runtime_error("drew " + std::to_string(draws_) + " times");
    }
    SeededRandom inner_;
    long limit_;
    long draws_ = 0;
};

// A role as its member is named, so that a failure shows which.
inline std::string RoleText(Role role) {
    static const std::array<const char*, 16> kNames = {
        "Civilian", "Mafia",  "Doctor",       "Detective", "None",    "Godfather",
        "Jester",   "Lover",  "Sheriff",      "Mayor",     "Lookout", "Vigilante",
        "Disabler", "Framer", "SerialKiller", "ALLMAFIA"};
    const auto v = static_cast<std::size_t>(role);
    return v < kNames.size() ? kNames[v] : "Role(" + std::to_string(v) + ")";
}

inline std::vector<std::string> SeatRoles(const GameData& d) {
    std::vector<std::string> roles;
    for (const GameData::PlayerClass& p : d.players) roles.push_back(RoleText(p.role));
    return roles;
}

// Lines up InitPlayers' ten draws per player (job, then the nine looks) so that every player
// gets a different look and a real job title.
inline void ScriptRoster(ScriptedRandom& r, int players) {
    constexpr std::array<int32_t, 10> kSizes = {28, 8, 6, 8, 6, 8, 6, 8, 10, 10};
    for (int32_t id = 0; id < players; ++id) {
        for (std::size_t field = 0; field < kSizes.size(); ++field) {
            r.ints.push_back((id + static_cast<int32_t>(field) + 3) % kSizes[field]);
        }
    }
}

}  // namespace mafia::test

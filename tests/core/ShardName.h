#pragma once

#include <string>
#include <tuple>

#include "support/RandomGame.h"

namespace mafia::test {

// Names a (mode, shard) instantiation after the games it plays: classic_games11to20.
struct ShardName {
    unsigned gamesPerShard;

    template <typename Info>
    std::string operator()(const Info& info) const {
        const unsigned shard = std::get<1>(info.param);
        return std::string(autoplay::ModeName(std::get<0>(info.param))) + "_games" +
               std::to_string(1 + shard * gamesPerShard) + "to" +
               std::to_string((1 + shard) * gamesPerShard);
    }
};

}  // namespace mafia::test

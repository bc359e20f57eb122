#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/RoundScripts.h"
#include "model/Role.h"

namespace mafia {

class App;

// Watches one run of the app, look after look, for what no input may ever make the game do: a
// roster that changes under a running game, the dead coming back, a dead player offered in a
// choice list, a lover outliving his love, a death report that ends on a won game and lets it
// go on, an end screen that names the wrong winner. The rules are the game's, written here
// apart from the code that keeps them. Look after every input or stretch of time: a look sees
// what holds then and what changed since the look before.
class GameWatch {
public:
    // Nothing while every rule holds; else the first rule broken, in a sentence.
    std::optional<std::string> Look(App& app);

private:
    struct Seat {
        Role role;
        std::string name;
        std::string job;
        bool alive;
    };
    std::optional<std::string> LookAtGame(App& app);
    void Forget();

    // The roster as the running game began; empty while none runs.
    std::vector<Seat> seats_;
    int32_t round_ = 0;
    bool ended_ = false;
    std::optional<RoundScripts> lastState_;
};

}  // namespace mafia

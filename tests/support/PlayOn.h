#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace mafia {

class App;

// A game set up through the menus, as a host gives it: the mode's button on the main menu,
// each field typed and each switch turned on, the set-up's Next, every seat named from
// `names` in order, and Start.
struct TableSetUp {
    std::string modeButton{};
    std::vector<std::pair<std::string, std::string>> fields{};
    std::vector<std::string> switches{};
    std::string next{};
    std::vector<std::string> names{};
};
// False at the first input refused.
bool SetUpTable(App& app, const TableSetUp& setUp);

// A table that plays on as simply as it can from whatever the game shows: every reveal read,
// every list's last entry picked and confirmed, every report read, every period ended early,
// every sentence given; time passes when nothing can be pressed. It stops as soon as `reached`
// holds of the game it sees (asked before each step), and says whether it came to that within
// `steps`.
bool PlayOnUntil(App& app, const std::function<bool(App&)>& reached, int steps = 4000);

}  // namespace mafia

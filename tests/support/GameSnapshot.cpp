#include "support/GameSnapshot.h"

#include <cstdio>

#include "content/RoundScripts.h"
#include "flow/GameManager.h"
#include "model/GameData.h"
#include "screens/App.h"
#include "screens/SceneDump.h"

namespace mafia {

std::string GameSnapshot(App& app) {
    std::string out;
    for (const std::string& line : DumpShown(app.scene())) out += line + "\n";
    if (!app.onMainScreen()) return out;
    const GameManager& g = app.main().gameManager;
    const GameData& d = app.main().gameData;
    out += "state: " + RoundScriptsName(g.currentState) +
           " id=" + std::to_string(g.currentStateID) + " round=" + std::to_string(d.roundNumber) +
           "\n";
    char time[64];
    std::snprintf(time, sizeof time, "cTime=%a paused=%d\n", d.cTime, d.paused ? 1 : 0);
    out += time;
    for (const PlayerClass& p : d.players) {
        out += p.name + "|" + p.job + "|" + std::to_string(static_cast<int>(p.role)) + "|" +
               std::to_string(p.alive ? 1 : 0) + std::to_string(p.love ? 1 : 0);
        for (int32_t look : {p.eyes, p.nose, p.mouth, p.brows, p.hair, p.skinColor, p.hairColor,
                             p.bodyColor, p.backgroundColor}) {
            out += " " + std::to_string(look);
        }
        out += "\n";
    }
    return out;
}

}  // namespace mafia

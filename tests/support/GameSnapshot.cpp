/*
 * Renders a live app as two texts made for exact comparison: one of the game's state, one of the
 * values that move with time. Both begin with the scene and return early when the main screen is
 * not up, because the game manager and game data are reached through it. Real numbers share one
 * exact formatter, and lines follow a fixed order, so a difference in the text points at a
 * difference in the game.
 */
#include "support/GameSnapshot.h"

#include <algorithm>
#include <cstdio>

#include "content/RoundScripts.h"
#include "day/TrialScript.h"
#include "flow/GameManager.h"
#include "model/GameData.h"
#include "night/NightScriptRandomizer.h"
#include "presentation/GradientLerper.h"
#include "screens/App.h"
#include "screens/SceneDump.h"

namespace mafia {
namespace {

// A number to the last bit.
std::string Exactly(double value) {
    char text[40];
    // With no precision given, %a writes a binary double exactly in hexadecimal, where a decimal
    // form could round two close values to the same text. The longest result is about 24
    // characters, so it fits the buffer.
    std::snprintf(text, sizeof text, "%a", value);
    return text;
}

// The ticks the night's wait has left while it runs; a night over holds none.
Ticks WaitLeft(const NightScript& night, const GameClock& clock) {
    // Before its first frame the script has no running wait to measure, so waitEnd is not read
    // then.
    if (!night.runFirstFrame || night.ended) return 0;
    // With waitEnd at 120 and the clock at 100, 20 ticks are left; a deadline already passed
    // counts as 0.
    return std::max<Ticks>(0, night.waitEnd - clock.now());
}

}  // namespace

std::string GameClocks(App& app) {
    std::string out;
    app.scene().Walk([&](SceneObject& o) {
        if (o.tween && o.tween->shrinking) out += "shrinking: " + o.name + "\n";
        return true;
    });
    if (!app.onMainScreen()) return out;
    const MainScreen& main = app.main();
    const GameManager& g = main.gameManager;
    // nightScript takes precedence, and the randomizer's script is read through the same base type
    // only when there is none.
    if (const NightScript* night =
            g.nightScript ? g.nightScript.get() : g.nightScriptRandomizer.get()) {
        out += "night: screen=" + std::to_string(night->roleOn) +
               " due=" + std::to_string(night->runFirstFrame ? 1 : 0) +
               " wait=" + std::to_string(WaitLeft(*night, main.gameData.clock));
        if (g.nightScriptRandomizer) {
            out += " opens=" + std::to_string(g.nightScriptRandomizer->countdownShowRoleScreen);
        }
        out += "\n";
    }
    if (g.trialScript) {
        out += "trial: " + std::to_string(g.trialScript->trialState) +
               " defence=" + std::to_string(g.trialScript->allowingDefense ? 1 : 0) + " " +
               Exactly(g.trialScript->defenseTimer) + "\n";
    }
    const GradientLerper& fade = main.gradientLerper;
    out += "backgrounds:";
    // The pictures carry no labels, so their order here is what tells one alpha from the next.
    for (const BackgroundPicture* b :
         {&fade.redBackground, &fade.dayBackground, &fade.trialBackground, &fade.nightBackground,
          &fade.morningBackground}) {
        out += " " + Exactly(b->color.a);
    }
    out += fade.lerpGradient ? " fading\n" : "\n";
    return out;
}

std::string GameSnapshot(App& app) {
    std::string out;
    for (const std::string& line : DumpShown(app.scene())) out += line + "\n";
    if (!app.onMainScreen()) return out;
    const GameManager& g = app.main().gameManager;
    const GameData& d = app.main().gameData;
    out += "state: " + RoundScriptsName(g.currentState) +
           " id=" + std::to_string(g.currentStateID) + " round=" + std::to_string(d.roundNumber) +
           "\n";
    out += "cTime=" + Exactly(d.cTime) + " paused=" + std::to_string(d.clock.paused ? 1 : 0) + "\n";
    for (const PlayerClass& p : d.players) {
        // The two flags stand side by side: a living player without love reads 10, a dead one with
        // it 01.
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

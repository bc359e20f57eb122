// What the night's choices do, and how the morning turns them into the dead.
#include <algorithm>
#include <numeric>

#include "flow/GameManager.h"
#include "model/DeathReport.h"
#include "model/GameData.h"
#include "night/NightScript.h"
#include "platform/RandomSource.h"
#include "presentation/AudioManager.h"
#include "presentation/GradientLerper.h"
#include "presentation/UIManager.h"

namespace mafia {

void NightScript::Visit(int32_t target, int32_t visitor) {
    visitors[static_cast<std::size_t>(target)].push_back(visitor);
}

void NightScript::MafiaKill(int32_t v) {
    if (v == -1) return;
    deathList.push_back(v);
    Visit(v, gameData->LowestRankingMafiaMember());
}

void NightScript::Block(int32_t v) {
    if (v == -1) return;
    disablerID = v;
    gameData->disablerLastDisabledId = v;
    Visit(v, gameData->PlayerWithRoleAlive(Role::Disabler));
}

void NightScript::Frame(int32_t v) {
    if (v == -1) return;
    framedID = v;
    Visit(v, gameData->PlayerWithRoleAlive(Role::Framer));
}

void NightScript::SerialKillerKill(int32_t v) {
    if (v == -1) return;
    deathList.push_back(v);
    Visit(v, gameData->PlayerWithRoleAlive(Role::SerialKiller));
}

void NightScript::Save(int32_t v) {
    if (v == -1) return;
    doctorSavingID = v;
    gameData->doctorLastSaveId = v;
    Visit(v, gameData->PlayerWithRoleAlive(Role::Doctor));
}

std::string NightScript::Investigate(int32_t v) {
    if (v == -1) return {};
    std::string result = gameData->players[static_cast<std::size_t>(v)].name + " is a " +
                         gameData->DetectiveRoleName(v, framedID);
    Visit(v, gameData->PlayerWithRoleAlive(Role::Detective));
    return result;
}

void NightScript::VigilanteWatch(int32_t v) {
    if (v == -1) return;
    const std::vector<int32_t>& seen = visitors[static_cast<std::size_t>(v)];
    if (!seen.empty()) {
        gameData->vigilanteHasShot = true;
        deathList.insert(deathList.end(), seen.begin(), seen.end());
    }
    Visit(v, gameData->PlayerWithRoleAlive(Role::Vigilante));
}

std::string NightScript::LookoutWatch(int32_t v) {
    if (v == -1) return {};
    Visit(v, gameData->PlayerWithRoleAlive(Role::Lookout));
    const std::vector<int32_t>& seen = visitors[static_cast<std::size_t>(v)];
    // Shuffled so that the order of the list gives away nobody's place in the night.
    std::vector<std::pair<float, int32_t>> keyed;
    for (int32_t id : seen) keyed.emplace_back(random->RandomFloat(0.0f, 1.0f), id);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string text = gameData->players[static_cast<std::size_t>(v)].name + " was visited by:";
    for (const auto& [key, id] : keyed) {
        text += "\n" + gameData->players[static_cast<std::size_t>(id)].name;
    }
    return text;
}

void NightScript::LoversBond(int32_t v) {
    if (v == -1) return;
    gameData->players[static_cast<std::size_t>(v)].love = true;
}

void NightScript::MorningResolution() {
    // Anyone listed already stays first; the saved and anyone killed twice are left out.
    std::vector<int32_t> listed = gameData->deadPlayers;
    const auto before = static_cast<std::ptrdiff_t>(listed.size());
    for (int32_t id : deathList) {
        if (id == doctorSavingID) continue;
        if (std::find(listed.begin(), listed.end(), id) != listed.end()) continue;
        listed.push_back(id);
    }
    DeathReport report{.cause = DeathCause::Night,
                       .dead = std::vector<int32_t>(listed.begin() + before, listed.end()),
                       .title = "Morning",
                       .noDeathText = "Everybody survived the night."};
    if (listed.empty()) {
        audioManager->PlayAudioClip(audioManager->acNobodyDied);
        report.deathText = "how did you get here?";
    } else {
        audioManager->PlayAudioClip(audioManager->acSomebodyKilled);
        report.deathText = gameData->players[static_cast<std::size_t>(listed.front())].name +
                           " was found dead this morning!";
    }
    uiManager->gradientLerper->updateGradient(GradientLerper::morning);
    gameData->ReportDeaths(report);
    gameManager->moveToNextState = true;
}

}  // namespace mafia

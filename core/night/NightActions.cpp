// What the night's choices do, and how the morning turns them into the dead.
#include <algorithm>
#include <numeric>

#include "flow/GameManager.h"

#include "content/GameTexts.h"
#include "model/DeathReport.h"
#include "model/GameData.h"
#include "night/NightScript.h"
#include "platform/RandomSource.h"
#include "presentation/AudioManager.h"
#include "presentation/GradientLerper.h"
#include "presentation/UIManager.h"

namespace mafia {

// Nothing checks `target`, so it must be a real seat: -1 would be cast to a huge index. Every
// caller below returns on "None" before it gets here, and BeginNight has already given each seat
// its list.
void NightScript::Visit(int32_t target, int32_t visitor) {
    visitors[static_cast<std::size_t>(target)].push_back(visitor);
}

void NightScript::MafiaKill(int32_t v) {
    if (v == -1) return gameData->story.MafiaChose(-1, -1);
    // Nobody dies here: the kill is only queued, and MorningResolution drops it if the doctor
    // chose the same player.
    deathList.push_back(v);
    // Drawn once: among members of one rank the draw picks who goes.
    const int32_t killer = gameData->LowestRankingMafiaMember();
    Visit(v, killer);
    gameData->story.MafiaChose(killer, v);
}

void NightScript::Block(int32_t v) {
    const int32_t disabler = gameData->PlayerWithRoleAlive(Role::Disabler);
    // Written before the "None" check, so that a disabler who chose nobody is in the story as
    // well, with target -1.
    gameData->story.Blocked(disabler, v);
    if (v == -1) return;
    disablerID = v;
    // Outlives the night, unlike `disablerID`: OpenTurn reads it to leave this player off the
    // list. A choice of "None" returns above and leaves the earlier id standing.
    gameData->disablerLastDisabledId = v;
    Visit(v, disabler);
}

void NightScript::Frame(int32_t v) {
    const int32_t framer = gameData->PlayerWithRoleAlive(Role::Framer);
    gameData->story.Framed(framer, v);
    if (v == -1) return;
    // Read by Investigate, so a frame changes only a reading taken later in the same night.
    framedID = v;
    Visit(v, framer);
}

void NightScript::SerialKillerKill(int32_t v) {
    const int32_t killer = gameData->PlayerWithRoleAlive(Role::SerialKiller);
    gameData->story.SerialKillerChose(killer, v);
    if (v == -1) return;
    deathList.push_back(v);
    Visit(v, killer);
}

void NightScript::Save(int32_t v) {
    const int32_t doctor = gameData->PlayerWithRoleAlive(Role::Doctor);
    gameData->story.DoctorChose(doctor, v);
    if (v == -1) return;
    // The save is applied in the morning, not here, so it covers kills queued before it and shots
    // queued after it alike.
    doctorSavingID = v;
    gameData->doctorLastSaveId = v;
    Visit(v, doctor);
}

std::optional<std::string> NightScript::Investigate(int32_t v) {
    if (v == -1) return std::nullopt;
    const std::string reading = gameData->DetectiveRoleName(v, framedID);
    std::string result = content::IsA(gameData->players[static_cast<std::size_t>(v)].name, reading);
    const int32_t detective = gameData->PlayerWithRoleAlive(Role::Detective);
    Visit(v, detective);
    // `v` is a real seat by now, so it cannot equal the -1 that `framedID` holds when nobody was
    // framed. A choice of "None" left at the top and puts no fact in the story.
    gameData->story.Investigated(detective, v, reading, v == framedID);
    return result;
}

void NightScript::VigilanteWatch(int32_t v) {
    const int32_t vigilante = gameData->PlayerWithRoleAlive(Role::Vigilante);
    if (v == -1) return gameData->story.VigilanteWatched(vigilante, -1, {});
    const std::vector<int32_t>& seen = visitors[static_cast<std::size_t>(v)];
    gameData->story.VigilanteWatched(vigilante, v, seen);
    // Everyone who came before him is shot, whatever the reason for the visit: if 1 came to kill
    // and 5 to save, both 1 and 5 join `deathList`. With no visitor the flag stays as it was.
    if (!seen.empty()) {
        gameData->vigilanteHasShot = true;
        deathList.insert(deathList.end(), seen.begin(), seen.end());
    }
    // Recorded last, or he would be among the visitors and shoot himself. It also appends to the
    // very list `seen` refers to.
    Visit(v, vigilante);
}

std::optional<std::string> NightScript::LookoutWatch(int32_t v) {
    const int32_t lookout = gameData->PlayerWithRoleAlive(Role::Lookout);
    if (v == -1) {
        gameData->story.LookoutWatched(lookout, -1, {});
        return std::nullopt;
    }
    // Recorded before the list is read, so the lookout finds his own name on it and the list is
    // never empty. Visits made after this one are not shown.
    Visit(v, lookout);
    const std::vector<int32_t>& seen = visitors[static_cast<std::size_t>(v)];
    // Shuffled so that the order of the list gives away nobody's place in the night.
    std::vector<std::pair<float, int32_t>> keyed;
    // Each visitor gets one random key and the sort looks at the keys alone; two equal keys would
    // keep the order of the visits.
    for (int32_t id : seen) keyed.emplace_back(random->RandomFloat(0.0f, 1.0f), id);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string text = content::WasVisitedBy(gameData->players[static_cast<std::size_t>(v)].name);
    std::vector<int32_t> shown;
    for (const auto& [key, id] : keyed) {
        text += "\n" + gameData->players[static_cast<std::size_t>(id)].name;
        shown.push_back(id);
    }
    gameData->story.LookoutWatched(lookout, v, shown);
    return text;
}

void NightScript::LoversBond(int32_t v) {
    // A choice of "None" bonds nobody and leaves no fact in the story.
    if (v == -1) return;
    gameData->players[static_cast<std::size_t>(v)].love = true;
    // Every Lover alive shares the one choice: a deal drawn by chance may hold two.
    std::vector<int32_t> lovers;
    for (int32_t id : gameData->AlivePlayerIds()) {
        if (gameData->players[static_cast<std::size_t>(id)].role == Role::Lover) {
            lovers.push_back(id);
        }
    }
    gameData->story.FellInLove(lovers, v);
}

void NightScript::MorningResolution() {
    // Anyone listed already stays first; the saved and anyone killed twice are left out.
    std::vector<int32_t> listed = gameData->deathReport.dead;
    // A count and not an iterator, because the push_backs below may move the vector's storage. It
    // marks where tonight's dead begin: with 4 already listed, a `deathList` of 2, 2, 5 and the
    // doctor on 5, `listed` becomes 4, 2 and the report's `dead` is just 2.
    const auto before = static_cast<std::ptrdiff_t>(listed.size());
    bool saved = false;
    for (int32_t id : deathList) {
        if (id == doctorSavingID) {
            // Once, however many went for him.
            if (!saved) gameData->story.Saved(id);
            saved = true;
            continue;
        }
        if (std::find(listed.begin(), listed.end(), id) != listed.end()) continue;
        listed.push_back(id);
    }
    DeathReport report{.cause = DeathCause::Night,
                       .dead = std::vector<int32_t>(listed.begin() + before, listed.end()),
                       .title = content::kMorningTitle,
                       .noDeathText = content::kEverybodySurvived};
    // Tests the whole list, not just tonight's part, so a player listed earlier is enough for the
    // somebody-killed line, and his is the name in the text.
    if (listed.empty()) {
        audioManager->PlayAudioClip(audioManager->acNobodyDied);
        report.deathText = content::kNoMorningDeath;
    } else {
        audioManager->PlayAudioClip(audioManager->acSomebodyKilled);
        report.deathText = content::FoundDeadThisMorning(
            gameData->players[static_cast<std::size_t>(listed.front())].name);
    }
    uiManager->Background(GradientLerper::morning);
    gameData->ReportDeaths(report);
    // Last, once the report has been handed over.
    gameManager->FinishState();
}

}  // namespace mafia

// The win check of GameManager: the first outcome that holds ends the game.
#include <optional>

#include "flow/GameManager.h"

#include "content/GameTexts.h"
#include "journal/GameJournal.h"
#include "model/DeathReport.h"
#include "model/GameData.h"
#include "presentation/AudioManager.h"
#include "presentation/UIManager.h"

namespace mafia {
namespace {

struct Outcome {
    Winner winner;
    const char* title;
    const char* text;
    const AudioClip* clip;
};

}  // namespace

bool GameManager::JesterWasExecuted() const {
    const GameData& d = *gameData;
    if (d.PlayerWithRoleAlive(Role::Jester) != -1) return false;
    const int32_t jester = d.PlayerWithRole(Role::Jester);
    // After a verdict `lastKilled` is the condemned, not a Jester the lover rule took along.
    return jester != -1 && d.deathReport.cause == DeathCause::Condemned && d.lastKilled == jester;
}

bool GameManager::CheckWinStates() {
    const GameData& d = *gameData;
    const AudioManager& a = *audioManager;
    const int32_t alive = d.PlayersAlive();
    const bool serialKillerAlive = d.PlayerWithRoleAlive(Role::SerialKiller) != -1;
    std::optional<Outcome> won;
    if (alive == 0) {
        won =
            Outcome{Winner::Nobody, content::kNobodyWins, content::kNobodyWinsText, &a.acWinNobody};
    } else if (d.PlayerWithRoleAlive(Role::Lover) != -1 && d.PlayerLovedAlive() && alive == 2) {
        won = Outcome{Winner::Lovers, content::kLoversWin, content::kLoversWinText, &a.acWinLovers};
    } else if (d.MafiaAlive() == 0 && !serialKillerAlive) {
        won = Outcome{Winner::Civilians, content::kCiviliansWin, content::kCiviliansWinText,
                      &a.acWinCivilians};
    } else if (d.MafiaAlive() == alive) {
        won = Outcome{Winner::Mafia, content::kMafiaWin, content::kMafiaWinText, &a.acWinMafia};
    } else if (JesterWasExecuted()) {
        won =
            Outcome{Winner::Jester, content::kJesterWins, content::kJesterWinsText, &a.acWinJester};
    } else if (serialKillerAlive && alive == 1) {
        won = Outcome{Winner::SerialKiller, content::kSerialKillerWins,
                      content::kSerialKillerWinsText, &a.acWinSerialKiller};
    }
    if (!won) return false;
    gameData->story.Won(won->winner);
    if (journal != nullptr) journal->EndGame();
    audioManager->PlayAudioClip(*won->clip);
    endOfGame_ = RolePanel{.title = won->title,
                           .text = PlainText(won->text),
                           .button = content::kEndMenu,
                           .gameOver = true};
    // The report stays on show until the end state's first tick, as the journals kept so far
    // replay it; Play again and What happened come with the end state, which alone answers them.
    RolePanel announced = endOfGame_;
    announced.gameOver = false;
    uiManager->Ready(announced);
    OverrideGameLoop(endState);
    return true;
}

}  // namespace mafia

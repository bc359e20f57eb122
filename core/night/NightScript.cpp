// The screens of the night: their order, what skips them, the waits, and the presses.
#include "night/NightScript.h"

#include "flow/GameManager.h"
#include "model/GameData.h"
#include "platform/Services.h"
#include "presentation/AudioManager.h"
#include "presentation/GradientLerper.h"
#include "presentation/UIManager.h"

namespace mafia {
namespace {

constexpr float kFirstWait = 7.0f;
constexpr float kBetweenRoles = 5.0f;
constexpr float kBeforeMorning = 3.0f;
constexpr const char* kTextA = "Set the phone in the middle and close your eyes.";
constexpr const char* kTextB = "Set the phone in the middle and close your eyes";

}  // namespace

void NightScript::Start() {
    uiManager->resetGameUIs();
    uiManager->chooseObject->SetActive(true);
    audioManager->PlayAudioClip(audioManager->acTurningNightTime);
    uiManager->gradientLerper->updateGradient(GradientLerper::night);
    doctorSavingID = -1;
    disablerID = -1;
    framedID = -1;
    uiManager->chooseBottomButton->SetActive(false);
    uiManager->chooseText->text = "Place the phone in the middle.";
    uiManager->chooseTitle->text = "Night";
    audioManager->StartMusic();
    runFirstFrame = true;
    roleOn = mafiaScreen;
    waitTimer = kFirstWait;
    skipScreensWithoutPlayers();
    visitors.assign(gameData->players.size(), {});
}

void NightScript::Update(float deltaTime) {
    if (!gameData->paused) waitTimer -= deltaTime;
    if (waitTimer <= 0.0f && runFirstFrame) {
        runFirstFrame = false;
        ShowRoleScreen(roleOn);
    }
}

void NightScript::skipScreensWithoutPlayers() {
    auto alive = [this](Role role) { return gameData->PlayerWithRoleAlive(role) != -1; };
    for (;;) {
        switch (roleOn) {
            case mafiaScreen:
                if (gameData->MafiaAlive() != 0) return;
                roleOn = serialKillerScreen;
                break;
            case disablerScreen:
                if (alive(Role::Disabler)) return;
                roleOn = framerScreen;
                break;
            case framerScreen:
                if (alive(Role::Framer)) return;
                roleOn = serialKillerScreen;
                break;
            case serialKillerScreen:
                if (alive(Role::SerialKiller)) return;
                roleOn = doctorScreen;
                break;
            case doctorScreen:
                if (alive(Role::Doctor)) return;
                roleOn = detectiveChoseScreen;
                break;
            case detectiveChoseScreen:
                if (alive(Role::Detective)) return;
                roleOn = vigilanteScreen;
                break;
            case vigilanteScreen:
                if (alive(Role::Vigilante) && !gameData->vigilanteHasShot) return;
                roleOn = lookoutChoseScreen;
                break;
            case lookoutChoseScreen:
                if (alive(Role::Lookout)) return;
                roleOn = loverScreen;
                break;
            case loverScreen:
                if (alive(Role::Lover) && gameData->roundNumber <= 0) return;
                roleOn = openEyesScreen;
                break;
            default:
                return;
        }
    }
}

bool NightScript::Blocked(Role role) const {
    return gameData->PlayerWithRole(role) == disablerID;
}

void NightScript::OpenChoice(const AudioClip& clip, int32_t excludePlayer, Role excludeRole,
                             bool optionNone, const char* title, const char* button) {
    audioManager->PlayAudioClip(clip);
    uiManager->chooseBottomButton->SetActive(true);
    gameManager->createPlayerVoteList(excludePlayer, excludeRole, optionNone);
    uiManager->chooseBottomButtonText->text = button;
    uiManager->chooseTitle->text = title;
    uiManager->chooseText->text.clear();
}

void NightScript::OpenBlocked(const AudioClip& clip) {
    audioManager->PlayAudioClip(clip);
    uiManager->chooseBottomButton->SetActive(true);
    uiManager->chooseBottomButtonText->text = "Next";
    uiManager->chooseText->text = "You were role blocked by the mafia.";
}

void NightScript::ShowRoleScreen(nightScreen screen) {
    AudioManager& a = *audioManager;
    switch (screen) {
        case mafiaScreen:
            OpenChoice(a.acMafiaOpenEyes, -1, Role::ALLMAFIA, true,
                       "Mafia, choose who to attempt to kill:", "Kill");
            return;
        case disablerScreen:
            OpenChoice(a.acDisablerOpenEyes, gameData->disablerLastDisabledId, Role::ALLMAFIA, true,
                       "Disabler, chose who to role block:", "Block");
            return;
        case framerScreen:
            OpenChoice(a.acFramerOpenEyes, -1, Role::ALLMAFIA, true,
                       "Framer, chose who to frame:", "Frame");
            return;
        case serialKillerScreen:
            if (Blocked(Role::SerialKiller)) return OpenBlocked(a.acSerialKillerOpenEyes);
            OpenChoice(a.acSerialKillerOpenEyes, -1, Role::SerialKiller, true,
                       "Serial Killer, choose who to attempt to kill:", "Kill");
            return;
        case doctorScreen:
            if (Blocked(Role::Doctor)) return OpenBlocked(a.acDoctorOpenEyes);
            OpenChoice(a.acDoctorOpenEyes, gameData->doctorLastSaveId, Role::None, true,
                       "Doctor chose someone to save:", "Save");
            return;
        case detectiveChoseScreen:
            if (Blocked(Role::Detective)) return OpenBlocked(a.acDetectiveOpenEyes);
            OpenChoice(a.acDetectiveOpenEyes, -1, Role::Detective, false,
                       "Detective chose someone to investigate:", "Investigate");
            return;
        case vigilanteScreen:
            if (Blocked(Role::Vigilante)) return OpenBlocked(a.acVigilanteOpenEyes);
            OpenChoice(a.acVigilanteOpenEyes, -1, Role::None, true,
                       "Vigilante chose someone to watch over:", "Watch");
            return;
        case lookoutChoseScreen:
            if (Blocked(Role::Lookout)) return OpenBlocked(a.acLookoutOpenEyes);
            OpenChoice(a.acLookoutOpenEyes, -1, Role::None, true,
                       "Lookout chose someone to watch:", "Watch");
            return;
        case loverScreen:
            OpenChoice(a.acLoverOpenEyes, -1, Role::Lover, false,
                       "Lover, choose who you want to be in love with:", "Become Lovers");
            return;
        case openEyesScreen:
            a.PlayAudioClip(a.acEverybodyOpen);
            runFirstFrame = true;
            roleOn = morningScreen;
            waitTimer = kBeforeMorning;
            uiManager->chooseTitle->text = "Morning";
            uiManager->chooseText->text = "Everybody wake up!";
            a.StopMusic();
            uiManager->chooseVoteDropdown->SetActive(false);
            uiManager->chooseBottomButton->SetActive(false);
            return;
        case morningScreen:
            uiManager->chooseBottomButton->SetActive(true);
            uiManager->chooseBottomButtonText->text = "Next";
            uiManager->chooseVoteDropdown->SetActive(false);
            MorningResolution();
            return;
        case detectiveShowRoleScreen:
        case lookoutShowPeopleScreen:
            return;  // entered by a press, never by the wait
    }
}

void NightScript::CloseEyes(bool textA, bool keepTitle) {
    audioManager->PlayAudioClip(audioManager->acCloseEyes);
    uiManager->chooseVoteDropdown->SetActive(false);
    uiManager->chooseText->text = textA ? kTextA : kTextB;
    if (!keepTitle) uiManager->chooseTitle->text.clear();
    uiManager->chooseBottomButton->SetActive(false);
    waitTimer = kBetweenRoles;
    runFirstFrame = true;
}

void NightScript::AdvanceBy(int screens) {
    roleOn = static_cast<nightScreen>(roleOn + screens);
    skipScreensWithoutPlayers();
}

void NightScript::BottomButton() {
    auto readChoice = [this] { return gameManager->PlayerVotedFor(); };
    auto showResult = [this](const std::string& text) {
        uiManager->chooseVoteDropdown->SetActive(false);
        if (!text.empty()) uiManager->chooseText->text = text;
        uiManager->chooseBottomButtonText->text = "Next";
    };
    int extra = 0;
    switch (roleOn) {
        case mafiaScreen:
            MafiaKill(readChoice());
            CloseEyes(true, false);
            break;
        case disablerScreen:
            Block(readChoice());
            CloseEyes(true, false);
            break;
        case framerScreen:
            Frame(readChoice());
            CloseEyes(true, false);
            break;
        case serialKillerScreen:
            if (!Blocked(Role::SerialKiller)) SerialKillerKill(readChoice());
            CloseEyes(true, false);
            break;
        case doctorScreen:
            if (!Blocked(Role::Doctor)) Save(readChoice());
            CloseEyes(true, false);
            break;
        case detectiveChoseScreen:
            if (Blocked(Role::Detective)) {
                extra = 1;
                CloseEyes(true, false);
                break;
            }
            showResult(Investigate(readChoice()));
            break;
        case detectiveShowRoleScreen:
            if (!Blocked(Role::Detective)) CloseEyes(false, false);
            break;
        case vigilanteScreen:
            if (!Blocked(Role::Vigilante)) VigilanteWatch(readChoice());
            CloseEyes(true, true);
            break;
        case lookoutChoseScreen:
            if (Blocked(Role::Lookout)) {
                extra = 1;
                CloseEyes(true, false);
                break;
            }
            showResult(LookoutWatch(readChoice()));
            break;
        case lookoutShowPeopleScreen:
            CloseEyes(false, false);
            break;
        case loverScreen:
            log->Write("ran lover set code");
            LoversBond(readChoice());
            CloseEyes(false, false);
            break;
        case openEyesScreen:
        case morningScreen:
            break;
    }
    AdvanceBy(1 + extra);
}

}  // namespace mafia

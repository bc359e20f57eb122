#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/NarrationClips.h"
#include "flow/RoundState.h"
#include "model/Role.h"
#include "presentation/GamePanels.h"

namespace mafia {

struct NightStep;

// The night of classic and modern games. The phone lies in the middle; each night role still
// in play is woken in turn by its line, picks on the choose panel, and is sent back to sleep;
// then everybody wakes and the night's choices are resolved into the dead of the morning.
// When the dead's roles are kept secret, a dealt role whose holders have all died is still
// called, to a quiet screen, so that its silence tells nobody who the dead were.
// The screens, their order and what each does are the table of NightSteps.cpp. The virtual
// steps are where the night that calls every role, held or not, and walks the same table,
// wakes and skips otherwise.
class NightScript : public RoundState {
public:
    enum nightScreen : int32_t {
        mafiaScreen = 0,
        disablerScreen = 1,
        framerScreen = 2,
        serialKillerScreen = 3,
        doctorScreen = 4,
        detectiveChoseScreen = 5,
        detectiveShowRoleScreen = 6,
        vigilanteScreen = 7,
        lookoutChoseScreen = 8,
        lookoutShowPeopleScreen = 9,
        loverScreen = 10,
        openEyesScreen = 11,
        morningScreen = 12,
    };

    nightScreen roleOn = mafiaScreen;
    // The tick of the game's clock the wait before `roleOn` ends on; it runs only while that
    // screen is due.
    Ticks waitEnd = 0;
    // `roleOn` opens when the wait runs out.
    bool runFirstFrame = true;
    // When the wait runs out with a screen due: open `roleOn` (true), or end the screen of a
    // role called with nobody to wake (false).
    bool countdownShowRoleScreen = true;
    int32_t doctorSavingID = -1;
    int32_t disablerID = -1;
    int32_t framedID = -1;
    // Entry i lists who visited player i tonight, in the order of the visits.
    std::vector<std::vector<int32_t>> visitors;
    // Kills and shots recorded tonight, in order; a player may appear more than once.
    std::vector<int32_t> deathList;

    void Start() override;
    void Update() override;
    // The end of the wait, while a screen is due.
    Ticks NextChange() const override;
    void BottomButton() override;
    void ShowRoleScreen(nightScreen screen);
    // Moves `roleOn` on past the screens that tonight passes over (CallTonight).
    virtual void skipScreensWithoutPlayers();

    // The night's choices and their resolution.
    void MafiaKill(int32_t v);
    void Block(int32_t v);
    void Frame(int32_t v);
    void SerialKillerKill(int32_t v);
    void Save(int32_t v);
    // What the holder learns of player `v`; nothing for "None".
    std::optional<std::string> Investigate(int32_t v);
    void VigilanteWatch(int32_t v);
    std::optional<std::string> LookoutWatch(int32_t v);
    void LoversBond(int32_t v);
    void MorningResolution();

protected:
    // What every night does as it falls; the waits start from the first screen.
    void BeginNight();
    // Calls the screen's role with its line and opens its turn, or, with none of its holders
    // alive, the quiet screen of a call nobody answers.
    virtual void OpenChoice(const NightStep& step);
    // Whether the night calls every role, held or not.
    virtual bool CallsEveryRole() const { return false; }
    // The line that calls the screen's role.
    virtual ClipId WakeLine(const NightStep& step) const;
    // Nobody wakes: a wait of a length drawn so that it passes for a real turn, then eyes
    // closed as after a press, and nothing done.
    void OpenAbsent();
    void EndAbsent();
    // The awake role's turn: its choice, or the notice that it is blocked.
    void OpenTurn(const NightStep& step);
    virtual void OpenBlocked();
    virtual void OpenDawn();
    // Everybody wakes, and the morning is due after a short wait.
    void WakeEveryone();
    // Puts the holder back to sleep and starts the wait before the next screen: the line's
    // text with or without its full stop, the title cleared unless it is kept.
    virtual void CloseEyes(bool fullStop, bool keepTitle);
    void MoveTo(nightScreen screen);
    // Shows `panel`, and keeps it as the panel the night's next screen starts from.
    void Show(ChoicePanel panel);

    ChoicePanel shown_;

private:
    // The holder of a blockable role is blocked when he is the one the disabler chose.
    bool Blocked(Role role) const;
    void Visit(int32_t target, int32_t visitor);
    void OpenMorning();
    // A finding of nothing leaves the panel's text as it was.
    void ShowFinding(const std::optional<std::string>& finding);
};

}  // namespace mafia

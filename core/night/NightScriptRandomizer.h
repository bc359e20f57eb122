#pragma once

#include "content/GameTexts.h"
#include "night/NightScript.h"

namespace mafia {

// The night of a game whose roles are drawn by chance, where nobody knows which are in play.
// It walks the same screens as the classic night but runs every role's screen, present or
// not, each announced by a line that asks its holders, if any, to wake; an absent role's
// screen waits a random time and then sends everybody back to sleep, so the night sounds alike
// whoever is in play. The title reads "Night" throughout. The choices and the morning are the
// classic night's.
class NightScriptRandomizer : public NightScript {
public:
    using nightScreen = NightScript::nightScreen;

    void Start() override;
    void Update() override;
    Ticks NextChange() const override;
    // Passes over only the screens of roles whose last night is over.
    void skipScreensWithoutPlayers() override;

protected:
    void OpenChoice(const NightStep& step) override;
    bool CallsEveryRole() const override { return true; }
    ClipId WakeLine(const NightStep& step) const override;
    void OpenDawn() override;
    void OpenBlocked() override;
    void CloseEyes(bool fullStop, bool keepTitle) override;

private:
    static constexpr const char* kTitle = content::kNightTitle;

    // A screen has shown a title of its own, which the next frame puts back to the night's.
    bool titleToRestore_ = false;
};

}  // namespace mafia

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "journal/GameJournal.h"
#include "journal/Journal.h"
#include "platform/Services.h"
#include "platform/Status.h"
#include "screens/AppServices.h"
#include "screens/MainScreen.h"
#include "screens/QuietServices.h"
#include "screens/VolumeWarningScreen.h"
#include "setup/AppManager.h"

namespace mafia {

// One run of the app: the services, the screen on show, and time and input fed to it.
// Screen loads asked for while a frame or an input is being handled take place once it is
// over, so no object is freed under the handler that asked. Time passes in fixed ticks of
// 1/60 s and every input goes through here, so a game is a function of its seed and its inputs,
// and its journal (kept in the data folder) replays it exactly.
class App : public ScreenLoader {
public:
    // The length of one tick, in seconds.
    static constexpr double kTick = 1.0 / 60.0;

    // The phone opens on the volume warning; the driver and most tests go straight to the
    // main screen. A screen's first frame runs as it is loaded.
    explicit App(AppServices services, int firstScreen = kMainScreen);

    AppServices services;
    // Outlives every screen load.
    AppManager appManager;
    // A phone's usual rate until the volume warning asks for 60.
    int targetFrameRate = 30;
    // The player asked to quit; the front end ends the run.
    bool quitAsked = false;

    int screenIndex() const { return main_ ? kMainScreen : kVolumeWarningScreen; }
    // The main screen; only while it is the one on show.
    MainScreen& main() { return *main_; }
    bool onMainScreen() const { return main_ != nullptr; }
    Scene& scene() { return current().scene; }

    // One tick of game time.
    void Tick();
    // `ticks` ticks of game time, the same as as many calls of Tick: the ticks on which
    // nothing can change are not run one by one but passed over at once, their clocks and
    // tick records as they would have been, up to the next on which something can.
    // `afterEach` is called after each tick that is run rather than passed over, the last
    // among them.
    void Run(Ticks ticks, const std::function<void()>& afterEach = {});
    // Adds `seconds` to the time not yet ticked and runs the whole ticks it holds; the rest
    // waits for the next call, as real time does between two frames of the phone.
    void Advance(double seconds);
    // Ticks until a tick would next change anything the game shows, plays or holds, or its
    // journal writes: 1 for the next, kNever when nothing would until the next input.
    Ticks NextChange() const;
    // Ticks would change nothing the game shows or holds until the next input: no timer,
    // wait, fade or shrink is running and no screen waits to be loaded. A front end may stop
    // ticking meanwhile and the game is the same; the journal, which counts the ticks run,
    // replays it as it was.
    bool Settled() const;
    // Run passes over the ticks on which nothing can change; off, it runs each, for the tests
    // that hold the two to the same game.
    bool jumps = true;

    // Input by object name, as a person gives it; a refusal changes nothing.
    Status Click(const std::string& name);
    Status Type(const std::string& name, const std::string& text);
    Status SetToggle(const std::string& name, bool on);
    Status Slide(const std::string& name, float value);
    // Switches on entry `index` of the shown player choice list.
    Status Pick(int index);
    // The app's own pause of the game on show, as its pause button would; refused when no
    // game is running.
    Status Pause();

    // Plays `journal` on a fresh main screen, tick by tick and input by input, as it was
    // played, and leaves its game on show, not journaled further. `quietly`: nothing is heard
    // or logged meanwhile. `afterEach` is called after each record with its index. Returns the
    // ticks run.
    uint32_t Replay(const Journal& journal, bool quietly,
                    const std::function<void(std::size_t)>& afterEach = {});
    // Writes to disk the tick records not yet flushed: the app is going to the background.
    void FlushJournal() { journal_.Flush(); }
    const GameJournal& journal() const { return journal_; }

    void LoadScreen(int index) override;
    void ReloadCurrentScreen() override;
    void ResumeCutOffGame() override { resumePending_ = true; }
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
    void QuitApp() override { quitAsked = true; }

private:
    template <class Send>
    Status SendTo(const std::string& name, Send send);
    template <class Send>
    Status Journaled(const JournalInput& input, Send send);
    // While the cover stands in front of a resumed game's screen: the input is the cover's own
    // press, or one refused because the cover hides its object. Neither is journaled, since the
    // replay never covers a screen: it would take a press the cover refused.
    bool KeptFromTheJournal(const JournalInput& input);
    Status Finish(Status status);
    // One tick, from a game that was settled before it or not.
    void TickFrom(bool wasSettled);
    void AfterEvent();
    // Leaves the screen on show, which ends the game on it, and loads `index`.
    void Load(int index);
    void Build(int index);
    // Feeds one record of a journal to the app as it came.
    void Give(const JournalInput& record);
    // Replays the cut-off game and opens it paused where it stopped, a secret screen behind the
    // cover.
    void Resume();
    // Says on the pause screen that the game being played is no longer kept, and pauses a
    // running game once to show it: the table learns it while the game can still be played out.
    void TellOfAStoppedJournal();
    Screen& current() { return main_ ? static_cast<Screen&>(*main_) : *warning_; }

    QuietAudio audio_;
    QuietLog log_;
    // What the screens are built over: the services, with the sound and log that a replay
    // hushes.
    AppServices screenServices_;
    GameJournal journal_;
    std::unique_ptr<VolumeWarningScreen> warning_;
    std::unique_ptr<MainScreen> main_;
    // The screen a load asked for, made once the handler that asked has returned; -1 for none.
    int pendingLoad_ = -1;
    bool resumePending_ = false;
    // The stop of this game's journal was shown by a pause.
    bool stopTold_ = false;
    // Time passed that has not yet made a whole tick.
    double unticked_ = 0.0;
};

}  // namespace mafia

#include "screens/App.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "content/AppSettings.h"
#include "platform/Input.h"
#include "platform/Widgets.h"
#include "screens/ResumeCover.h"

namespace mafia {
namespace {

// The player choice list, which a pick goes to.
constexpr const char* kChoiceList = "chooseVoteDropdownContent";

}  // namespace

App::App(AppServices appServices, int firstScreen)
    : services(appServices),
      appManager(services.adverts),
      audio_(services.audio),
      log_(services.log),
      screenServices_{services.random, log_,   services.settings, services.data,
                      services.urls,   audio_, services.adverts,  services.clipboard},
      journal_(services.data, services.random, content::kAppVersion) {
    Build(firstScreen);
    AfterEvent();
}

void App::Load(int index) {
    // Leaving the main screen, a game quit or over, ends the game's journal.
    journal_.EndGame();
    Build(index);
}

void App::Build(int index) {
    // The old screen goes first, so that nothing it started outlives it.
    main_.reset();
    warning_.reset();
    if (index == kVolumeWarningScreen) {
        warning_ = std::make_unique<VolumeWarningScreen>(*this);
    } else {
        main_ = std::make_unique<MainScreen>(screenServices_, *this, appManager, journal_);
    }
    current().Open();
}

void App::Tick() {
    // Whether the game came to rest matters only to a journal being written.
    TickFrom(journal_.writing() && Settled());
}

void App::TickFrom(bool wasSettled) {
    current().Tick();
    AfterEvent();
    journal_.Ticked(!wasSettled && journal_.writing() && Settled());
}

void App::Run(Ticks ticks, const std::function<void()>& afterEach) {
    while (ticks > 0) {
        if (ticks == 1 || !jumps) {
            Tick();
            --ticks;
        } else {
            // The ticks before the next change are passed over; that one, and the last asked
            // for, are run.
            const Ticks next = NextChange();
            const Ticks step = std::min({next, journal_.TicksToNextRecord(), ticks});
            if (step > 1) {
                current().frameLoop.Skip(step - 1);
                journal_.Skip(step - 1);
            }
            TickFrom(next == kNever);
            ticks -= step;
        }
        if (afterEach) afterEach();
    }
}

void App::Advance(double seconds) {
    unticked_ += seconds;
    // The tolerance keeps 0.5 s at exactly 30 ticks despite rounding; what it lets through
    // is carried, a little below zero, into the next call.
    const auto ticks = static_cast<Ticks>(std::floor(unticked_ / kTick + 1e-9));
    unticked_ -= static_cast<double>(ticks) * kTick;
    Run(ticks);
}

bool App::Settled() const {
    if (pendingLoad_ != -1 || resumePending_) return false;
    return main_ ? main_->Settled() : warning_->Settled();
}

Ticks App::NextChange() const {
    if (pendingLoad_ != -1 || resumePending_) return 1;
    return main_ ? main_->NextChange() : warning_->NextChange();
}

Status App::Finish(Status status) {
    AfterEvent();
    return status;
}

void App::TellOfAStoppedJournal() {
    if (!main_) return;
    const bool stopped = journal_.stopped();
    main_->journalStoppedText->SetActive(stopped);
    if (!stopped) {
        stopTold_ = false;
        return;
    }
    auto* pause = dynamic_cast<Button*>(scene().Find("PauseButton"));
    if (stopTold_ || pause == nullptr || !pause->IsShown()) return;
    stopTold_ = true;
    ClickObject(pause);
}

void App::AfterEvent() {
    TellOfAStoppedJournal();
    current().Flush();
    // A load asked for by the new screen's own first frame waits for the next event.
    const int load = std::exchange(pendingLoad_, -1);
    if (load != -1) Load(load);
    if (std::exchange(resumePending_, false)) Resume();
}

template <class Send>
Status App::SendTo(const std::string& name, Send send) {
    SceneObject* object = scene().Find(name);
    if (object == nullptr) return Status::Error("no object named '" + name + "'");
    return Finish(send(object));
}

bool App::KeptFromTheJournal(const JournalInput& input) {
    if (!main_ || !main_->uiManager.covered()) return false;
    using Kind = JournalInput::Kind;
    if (input.kind == Kind::Pause) return false;
    const SceneObject* object =
        scene().Find(input.kind == Kind::Pick ? std::string(kChoiceList) : input.name);
    if (object == nullptr) return false;
    return object == main_->uiManager.panels().coverButton || !object->IsShown();
}

template <class Send>
Status App::Journaled(const JournalInput& input, Send send) {
    // The cover changes nothing the game holds: what it alone decides is the front end's.
    if (KeptFromTheJournal(input)) return send();
    journal_.Handling(input);
    Status status = send();
    journal_.Handled();
    return status;
}

Status App::Click(const std::string& name) {
    return Journaled(JournalInput::Click(name), [&] { return SendTo(name, ClickObject); });
}

Status App::Type(const std::string& name, const std::string& text) {
    return Journaled(JournalInput::Type(name, text), [&] {
        return SendTo(name, [&](SceneObject* o) { return TypeInto(o, text); });
    });
}

Status App::SetToggle(const std::string& name, bool on) {
    return Journaled(JournalInput::Toggle(name, on), [&] {
        return SendTo(name, [&](SceneObject* o) { return SwitchToggle(o, on); });
    });
}

Status App::Slide(const std::string& name, float value) {
    return Journaled(JournalInput::Slide(name, value), [&] {
        return SendTo(name, [&](SceneObject* o) { return MoveSlider(o, value); });
    });
}

Status App::Pick(int index) {
    return Journaled(JournalInput::Pick(index), [&] {
        if (!main_) return Status::Error("no player choice list is shown");
        // Found by its name, as every input finds its object; the list is the core's to fill.
        auto* list = dynamic_cast<ListContainer*>(scene().Find(kChoiceList));
        if (list == nullptr) return Status::Error("no player choice list is shown");
        if (!list->IsShown()) return Status::Error("no player choice list is shown");
        if (index < 0 || static_cast<std::size_t>(index) >= list->children.size()) {
            return Status::Error("the choice list has no entry " + std::to_string(index));
        }
        return Finish(SwitchToggle(list->children[static_cast<std::size_t>(index)].get(), true));
    });
}

Status App::Pause() {
    auto* pause = main_ ? dynamic_cast<Button*>(scene().Find("PauseButton")) : nullptr;
    // Refused before it is journaled: a pause that does nothing is no input.
    if (pause == nullptr || !pause->IsShown()) return Status::Error("no game is running");
    return Journaled(JournalInput::Pause(), [&] { return Finish(ClickObject(pause)); });
}

void App::Give(const JournalInput& record) {
    using Kind = JournalInput::Kind;
    // A refusal is replayed as it came: it changed nothing then, and changes nothing now.
    switch (record.kind) {
        case Kind::Click:
            Click(record.name);
            break;
        case Kind::Type:
            Type(record.name, record.text);
            break;
        case Kind::Toggle:
            SetToggle(record.name, record.on);
            break;
        case Kind::Pick:
            Pick(record.entry);
            break;
        case Kind::Slide:
            Slide(record.name, record.value);
            break;
        case Kind::Pause:
            Pause();
            break;
        case Kind::PlayAgain:
            // The screen the game before ended on is gone; a fresh one opens on its set-up.
            if (std::optional<Rematch> game = Rematch::FromBytes(record.text)) {
                appManager.KeepForRematch(std::move(*game));
                Build(kMainScreen);
            }
            break;
        case Kind::Recalled:
            if (main_) main_->buttonManager.FillInRecalled(record.text);
            break;
        case Kind::Tick:
        case Kind::Dealt:
            break;
    }
}

uint32_t App::Replay(const Journal& journal, bool quietly,
                     const std::function<void(std::size_t)>& afterEach) {
    journal_.EndGame();
    journal_.StartReplay(journal.header.seed);
    // The screen the journal's first input was given to, as fresh as the game found it.
    Build(kMainScreen);
    current().Flush();
    if (quietly) {
        audio_.Hush();
        log_.Hush();
    }
    services.random.SeedGame(journal.header.seed);
    unticked_ = 0.0;
    uint32_t ticks = 0;
    for (std::size_t i = 0; i < journal.records.size(); ++i) {
        const JournalInput& record = journal.records[i];
        if (ticks < record.tick) Run(record.tick - ticks);
        ticks = std::max(ticks, record.tick);
        Give(record);
        if (afterEach) afterEach(i);
    }
    if (quietly) {
        audio_.Speak();
        log_.Speak();
    }
    journal_.StopReplay();
    return ticks;
}

void App::Resume() {
    const std::optional<Journal> cutOff = journal_.ReadCutOff();
    if (!cutOff) return;
    const uint32_t ticks = Replay(*cutOff, /*quietly=*/true);
    journal_.ContinueCutOff(*cutOff, ticks);
    log_.Write("resumed the game that was cut off: " + std::to_string(cutOff->records.size()) +
               " records, " + std::to_string(ticks) + " ticks");
    // The group picks up the thread when it is ready; a set-up or the names have no pause.
    Pause();
    // Whoever restarted the app holds the phone: a secret screen waits behind the cover for the
    // one it belongs to. The journal goes on without it, as the game does.
    if (main_) {
        if (std::optional<CoverPanel> cover = ResumeCover(main_->gameManager, main_->gameData)) {
            main_->uiManager.Show(*cover);
        }
    }
}

void App::LoadScreen(int index) {
    pendingLoad_ = index == kVolumeWarningScreen ? kVolumeWarningScreen : kMainScreen;
}

void App::ReloadCurrentScreen() {
    pendingLoad_ = screenIndex();
}

}  // namespace mafia

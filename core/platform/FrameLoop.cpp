/*
 * Advances a tick count and the driven clocks, then starts and updates behaviours in the order
 * they were added. Ending one only marks it; Frame calls Flush after the updates, so its own loops
 * don't lose entries under them. NextChange tells a caller how far Skip may jump before a Tick is
 * needed.
 */
#include "platform/FrameLoop.h"

#include <algorithm>
#include <utility>

#include "platform/GameClock.h"

namespace mafia {

Ticks Behaviour::LoopTicks() const {
    return loop_ != nullptr ? loop_->ticks() : 0;
}

void FrameLoop::Register(Behaviour& behaviour) {
    behaviour.loop_ = this;
    entries_.push_back({&behaviour, nullptr});
    startsDue_ = true;
}

Behaviour& FrameLoop::Adopt(std::unique_ptr<Behaviour> behaviour) {
    // Taken before the move below empties the pointer.
    Behaviour& ref = *behaviour;
    ref.loop_ = this;
    entries_.push_back({&ref, std::move(behaviour)});
    startsDue_ = true;
    return ref;
}

void FrameLoop::End(Behaviour& behaviour) {
    behaviour.ended = true;
    endsDue_ = true;
}

void FrameLoop::Drive(GameClock& clock) {
    clocks_.push_back(&clock);
}

void FrameLoop::Tick() {
    ++ticks_;
    for (GameClock* clock : clocks_) clock->Run(1);
    Frame();
}

void FrameLoop::Open() {
    Frame();
}

// If NextChange says 5, Skip(4) and then Tick lands the change on its tick.
void FrameLoop::Skip(Ticks ticks) {
    if (ticks <= 0) return;
    ticks_ += ticks;
    for (GameClock* clock : clocks_) clock->Run(ticks);
}

void FrameLoop::Frame() {
    // Only what existed when the frame began takes part in it.
    const std::size_t count = entries_.size();
    // Most frames start nothing; one added during these starts waits for the next frame.
    if (std::exchange(startsDue_, false)) {
        // By index, since a Start may add entries and reallocate the vector, which would
        // invalidate iterators.
        for (std::size_t i = 0; i < count; ++i) {
            Behaviour* b = entries_[i].behaviour;
            if (b->started || b->ended) continue;
            b->started = true;
            b->Start();
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = entries_[i].behaviour;
        if (b->started && !b->ended) b->Update();
    }
    Flush();
}

Ticks FrameLoop::NextChange() const {
    Ticks next = kNever;
    for (const Entry& e : entries_) {
        const Behaviour& b = *e.behaviour;
        if (b.ended) continue;
        if (!b.started) return 1;
        // An answer of 0, such as a timer already reached, counts as 1: the next tick is the
        // soonest anything can run.
        next = std::min(next, std::max<Ticks>(1, b.NextChange()));
        if (next == 1) return 1;
    }
    return next;
}

bool FrameLoop::Settled() const {
    return std::all_of(entries_.begin(), entries_.end(), [](const Entry& e) {
        const Behaviour& b = *e.behaviour;
        return b.ended || (b.started && b.Settled());
    });
}

void FrameLoop::Flush() {
    // Most frames and inputs end nothing.
    if (!std::exchange(endsDue_, false)) return;
    // Destroys adopted behaviours; registered ones are only unlisted.
    std::erase_if(entries_, [](const Entry& e) { return e.behaviour->ended; });
}

}  // namespace mafia

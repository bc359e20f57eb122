#include "platform/FrameLoop.h"

#include <algorithm>
#include <utility>

namespace mafia {

void FrameLoop::Register(Behaviour& behaviour) {
    entries_.push_back({&behaviour, nullptr});
    startsDue_ = true;
}

Behaviour& FrameLoop::Adopt(std::unique_ptr<Behaviour> behaviour) {
    Behaviour& ref = *behaviour;
    entries_.push_back({&ref, std::move(behaviour)});
    startsDue_ = true;
    return ref;
}

void FrameLoop::End(Behaviour& behaviour) {
    behaviour.ended = true;
    endsDue_ = true;
}

void FrameLoop::Tick(float frameTime) {
    deltaTime = frameTime;
    time += frameTime;
    // Only what existed when the frame began takes part in it.
    const std::size_t count = entries_.size();
    // Most frames start nothing; one added during these starts waits for the next frame.
    if (std::exchange(startsDue_, false)) {
        for (std::size_t i = 0; i < count; ++i) {
            Behaviour* b = entries_[i].behaviour;
            if (b->started || b->ended) continue;
            b->started = true;
            b->Start();
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = entries_[i].behaviour;
        if (b->started && !b->ended) b->Update(frameTime);
    }
    Flush();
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
    std::erase_if(entries_, [](const Entry& e) { return e.behaviour->ended; });
}

}  // namespace mafia

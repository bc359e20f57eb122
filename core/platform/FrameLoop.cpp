#include "platform/FrameLoop.h"

#include <algorithm>

namespace mafia {

void FrameLoop::Register(Behaviour& behaviour) {
    entries_.push_back({&behaviour, nullptr});
}

Behaviour& FrameLoop::Adopt(std::unique_ptr<Behaviour> behaviour) {
    Behaviour& ref = *behaviour;
    entries_.push_back({&ref, std::move(behaviour)});
    return ref;
}

void FrameLoop::End(Behaviour& behaviour) {
    behaviour.ended = true;
}

void FrameLoop::Tick(float frameTime) {
    deltaTime = frameTime;
    time += frameTime;
    // Only what existed when the frame began takes part in it.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = entries_[i].behaviour;
        if (b->started || b->ended) continue;
        b->started = true;
        b->Start();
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
    std::erase_if(entries_, [](const Entry& e) { return e.behaviour->ended; });
}

}  // namespace mafia

#pragma once

#include "platform/FrameLoop.h"

namespace mafia {

class AudioManager;
class DebugLog;
class GameData;
class GameManager;
class RandomSource;
class UIManager;

// The contract of every round state. The machine creates the object and fills in the
// references before its first frame; Start sets up its screen, Update runs its timers, and
// the two buttons of the visible game panel arrive through the machine. A state shows its
// panel as one value through `uiManager` and finishes by `gameManager->FinishState()` or by
// `gameManager->OverrideGameLoop`.
class RoundState : public Behaviour {
public:
    GameManager* gameManager = nullptr;
    UIManager* uiManager = nullptr;
    GameData* gameData = nullptr;
    AudioManager* audioManager = nullptr;
    DebugLog* log = nullptr;
    RandomSource* random = nullptr;

    virtual void TopButton() {}
    virtual void BottomButton() {}
    // A state waits for its buttons; one that runs a timer says when it does.
    Ticks NextChange() const override { return kNever; }
};

// The machine's reference to the live object of one state class. It holds the object as a
// `RoundState`, so the machine needs no state class's header; code that knows the class
// reaches its fields through `->`.
template <class T>
struct StateRef {
    RoundState* object = nullptr;

    T* get() const { return static_cast<T*>(object); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return object != nullptr; }
};

}  // namespace mafia

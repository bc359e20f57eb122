#pragma once

#include "screens/App.h"
#include "support/InMemoryServices.h"
#include "support/ScriptedRandom.h"

namespace mafia::test {

// The whole app over in-memory services, driven by name as a person would drive it.
// Random draws come from `random`; script them where the outcome matters.
struct TestApp : InMemoryServices {
    ScriptedRandom random;
    App app{For(random)};

    MainScreen& main() { return app.main(); }
    GameData& gameData() { return app.main().gameData; }
    GameManager& gameManager() { return app.main().gameManager; }
    UIManager& ui() { return app.main().uiManager; }
    ButtonManager& menus() { return app.main().buttonManager; }

    template <class T>
    T& Get(const std::string& name) {
        return dynamic_cast<T&>(*app.scene().Find(name));
    }
};

}  // namespace mafia::test

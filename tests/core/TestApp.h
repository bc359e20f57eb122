#pragma once

#include "screens/App.h"
#include "support/InMemoryServices.h"
#include "support/MenuRoad.h"
#include "support/ScriptedRandom.h"

namespace mafia::test {

// The whole app over in-memory services, driven by name as a person would drive it, opened
// on the classic set-up unless asked to stay on the main menu. Random draws come from
// `random`; script them where the outcome matters.
struct TestApp : InMemoryServices {
    enum Opening { ClassicSetUp, MainMenu };

    explicit TestApp(Opening opening = ClassicSetUp) {
        if (opening == ClassicSetUp) OpenClassicSetUp(app);
    }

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

    // The choose panel with nothing but the choice list the machine would offer.
    void OfferChoices(int32_t excludePlayer, Role excludeRole, bool optionNone) {
        ui().Show(ChoicePanel{
            .list = gameManager().ChoiceEntries(excludePlayer, excludeRole, optionNone)});
    }
};

}  // namespace mafia::test

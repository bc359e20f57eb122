#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/SeededRandom.h"
#include "platform/Status.h"
#include "platform/Widgets.h"
#include "screens/App.h"
#include "support/InMemoryServices.h"

namespace mafia::test {

// The text of the label `name` on the screen on show.
inline std::string Text(App& app, const std::string& name) {
    const auto* label = dynamic_cast<const Label*>(app.scene().Find(name));
    return label != nullptr ? label->text : "<no label " + name + ">";
}

// One phone: runs of the app one after another over the same data folder, each of which may
// end as a kill does, with no quit and no word to the journal.
class CutOffTest : public ::testing::Test {
protected:
    App& Launch() {
        app.reset();
        app = std::make_unique<App>(services.For(random));
        return *app;
    }
    void Need(const Status& status) { ASSERT_TRUE(status.ok()) << status.message(); }

    // A classic game of four with one Mafia member, named and revealed, at nightfall.
    void ClassicToNightfall() {
        App& a = *app;
        Need(a.Click("playButtonPressed"));
        Need(a.Click("ClassicPlayButton"));
        Need(a.Type("playerNumberInput", "4"));
        Need(a.Type("mafiaNumberInput", "1"));
        Need(a.Type("timeNumberInput", "1"));
        Need(a.Click("StartGameClassicButton"));
        Need(a.Type("playerNamesList[0].playerName", "Alice"));
        Need(a.Click("PlayerNamesDecided"));
        a.Advance(0.1);
        for (int i = 0; i < 8; ++i) Need(a.Click("roleBottomButton"));
        a.Advance(0.1);
    }

    InMemoryServices services;
    SeededRandom random{77};
    std::unique_ptr<App> app;
};

}  // namespace mafia::test

#pragma once

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "bindings/BrowserStore.h"
#include "driver/Driver.h"
#include "platform/Status.h"

namespace mafia {

// One app for a web page: the driver's app over its in-memory services, given input by name
// through App's one input path, run by ticks, and read back as JSON. What the app does
// outside its screens ("play: CLIP", "music: on") and the driver's answers gather as lines of
// output until the page takes them.
class WebSession {
public:
    // Over the driver's in-memory services, which keep nothing. Opens on `firstScreen` (App's):
    // the main screen, as the driver's scenarios start, or the volume warning, as a phone does.
    explicit WebSession(int firstScreen = ScreenLoader::kMainScreen);
    // Keeping the data folder and the settings in `store`, or, when `held` is false because
    // another tab of the site has them, keeping nothing and saying so as a second copy of the
    // app does.
    WebSession(std::unique_ptr<BrowserStore> store, bool held,
               int firstScreen = ScreenLoader::kMainScreen);

    // A fresh game's chances drawn from `seed`, as the driver's `seed N`.
    void Seed(uint32_t seed);
    Status Click(const std::string& name);
    Status Type(const std::string& name, const std::string& text);
    Status SetToggle(const std::string& name, bool on);
    Status Pick(int index);
    Status Slide(const std::string& name, float value);
    Status Pause();
    // `ticks` ticks of game time (60 a second); none for a count below one.
    void Run(int64_t ticks);
    // One command of the driver's language ("wait 2.5", "dump"); false when it was refused.
    bool Command(const std::string& line);

    // What is shown now, as ShownAsJson gives it.
    std::string Snapshot();
    // What a page needs once a frame, after running `ticks` (none for fewer than one): a JSON
    // object with "stamp", a count bumped whenever what is shown differs from the last frame's,
    // "settled" (App::Settled: no tick changes anything until the next input), "next" (the
    // ticks to the next change, -1 for never), only when the stamp is not `seen` "shown", the
    // snapshot as ShownAsTree gives it, and only when there is any "output", the text
    // TakeOutput would give. A page that passes back the stamp it drew parses and draws nothing
    // on the frames that changed nothing, and needs no second call for the app's events.
    std::string Frame(int64_t ticks, uint32_t seen);
    // The lines of output and errors since the last call, each ending in a line break.
    std::string TakeOutput();

private:
    Status Sent(Status status);

    std::unique_ptr<BrowserStore> store_;
    std::ostringstream out_;
    Driver driver_;
    int lines_ = 0;
    // The snapshot the stamp was last bumped for.
    std::string shown_;
    uint32_t stamp_ = 0;
};

}  // namespace mafia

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
    // Over the driver's in-memory services, which keep nothing.
    WebSession();
    // Keeping the data folder and the settings in `store`, or, when `held` is false because
    // another tab of the site has them, keeping nothing and saying so as a second copy of the
    // app does.
    WebSession(std::unique_ptr<BrowserStore> store, bool held);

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
    // The lines of output and errors since the last call, each ending in a line break.
    std::string TakeOutput();

private:
    Status Sent(Status status);

    std::unique_ptr<BrowserStore> store_;
    std::ostringstream out_;
    Driver driver_;
    int lines_ = 0;
};

}  // namespace mafia

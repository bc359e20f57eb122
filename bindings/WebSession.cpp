/*
 * Feeds a web page's inputs by name to the app inside the driver and hands back what is shown as
 * JSON. Inputs pass through Sent and ticks through Run, and both drop the driver's records
 * afterwards. Driver answers and errors share one stream, which TakeOutput empties, so a page
 * should read it through either Frame or TakeOutput, as text taken by one is gone for the other.
 */
#include "bindings/WebSession.h"

#include "bindings/SceneJson.h"
#include "bindings/StoredDataFolder.h"
#include "platform/Ticks.h"
#include "screens/App.h"

namespace mafia {

// Errors and output go to one stream, in the order they happen, as a page shows them.
WebSession::WebSession(int firstScreen) : driver_(out_, out_, std::nullopt, firstScreen) {}

// The lambda reads store_ through this, perhaps while driver_ is still being built, so store_ and
// out_ must stay declared before driver_ in the class.
WebSession::WebSession(std::unique_ptr<BrowserStore> store, bool held, int firstScreen)
    : store_(std::move(store)),
      driver_(
          out_, out_,
          [this, held](DebugLog& log) -> std::unique_ptr<DataFolder> {
              return std::make_unique<StoredDataFolder>(*store_, held, log);
          },
          firstScreen) {}

void WebSession::Seed(uint32_t seed) {
    Command("seed " + std::to_string(seed));
}

Status WebSession::Sent(Status status) {
    // As every driver command does: what the services recorded is printed already.
    driver_.ForgetRecords();
    return status;
}

Status WebSession::Click(const std::string& name) {
    return Sent(driver_.app().Click(name));
}

Status WebSession::Type(const std::string& name, const std::string& text) {
    return Sent(driver_.app().Type(name, text));
}

Status WebSession::SetToggle(const std::string& name, bool on) {
    return Sent(driver_.app().SetToggle(name, on));
}

Status WebSession::Pick(int index) {
    return Sent(driver_.app().Pick(index));
}

Status WebSession::Slide(const std::string& name, float value) {
    return Sent(driver_.app().Slide(name, value));
}

Status WebSession::Pause() {
    return Sent(driver_.app().Pause());
}

void WebSession::Run(int64_t ticks) {
    if (ticks < 1) return;
    driver_.app().Run(ticks);
    driver_.ForgetRecords();
}

bool WebSession::Command(const std::string& line) {
    return driver_.RunLine(line, ++lines_);
}

std::string WebSession::Snapshot() {
    return ShownAsJson(driver_.app().scene());
}

std::string WebSession::Frame(int64_t ticks, uint32_t seen) {
    Run(ticks);
    App& app = driver_.app();
    std::string shown = ShownAsTree(app.scene());
    // Compared after the ticks have run, so the stamp covers their changes; shown_ starts empty,
    // so the first snapshot takes the stamp from 0 to 1.
    if (shown != shown_) {
        shown_ = std::move(shown);
        ++stamp_;
    }
    const Ticks next = app.NextChange();
    std::string json = "{\"stamp\":" + std::to_string(stamp_) +
                       ",\"settled\":" + (app.Settled() ? "true" : "false") +
                       ",\"next\":" + (next == kNever ? "-1" : std::to_string(next));
    if (seen != stamp_) json += ",\"shown\":" + shown_;
    const std::string output = TakeOutput();
    if (!output.empty()) json += ",\"output\":" + JsonString(output);
    return json + "}";
}

std::string WebSession::TakeOutput() {
    std::string taken = out_.str();
    // This drops the text, while clear() resets only the stream's error flags.
    out_.str("");
    out_.clear();
    return taken;
}

}  // namespace mafia

#include "bindings/WebSession.h"

#include "bindings/SceneJson.h"
#include "bindings/StoredDataFolder.h"

namespace mafia {

// Errors and output go to one stream, in the order they happen, as a page shows them.
WebSession::WebSession() : driver_(out_, out_) {}

WebSession::WebSession(std::unique_ptr<BrowserStore> store, bool held)
    : store_(std::move(store)),
      driver_(out_, out_, [this, held](DebugLog& log) -> std::unique_ptr<DataFolder> {
          return std::make_unique<StoredDataFolder>(*store_, held, log);
      }) {}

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

std::string WebSession::TakeOutput() {
    std::string taken = out_.str();
    out_.str("");
    out_.clear();
    return taken;
}

}  // namespace mafia

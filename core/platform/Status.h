#pragma once

#include <string>
#include <utility>

namespace mafia {

// The outcome of an input sent to the scene: ok, or why it was refused. Never thrown.
class Status {
public:
    static Status Ok() { return Status(); }
    static Status Error(std::string message) { return Status(std::move(message)); }

    bool ok() const { return message_.empty(); }
    const std::string& message() const { return message_; }

private:
    Status() = default;
    explicit Status(std::string message) : message_(std::move(message)) {}

    std::string message_;
};

}  // namespace mafia

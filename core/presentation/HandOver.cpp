/*
 * Builds the sentence that passes the phone on and recognises it again on a label.
 */
#include "presentation/HandOver.h"

namespace mafia {
namespace {

constexpr const char* kLead = "Pass the phone to ";
constexpr const char* kEnd = ".";

}  // namespace

std::string PassThePhoneTo(const std::string& name) {
    return kLead + name + kEnd;
}

void ShowHandOver(Label& label, const std::string& name) {
    label.text = PassThePhoneTo(name);
    label.passTo = name;
}

std::optional<HandOverParts> HandOverOn(const Label& label) {
    // Rebuilding the sentence catches a label whose text has changed while `passTo` kept the old
    // name.
    if (label.passTo.empty() || label.text != PassThePhoneTo(label.passTo)) return std::nullopt;
    return HandOverParts{kLead, label.passTo, kEnd};
}

}  // namespace mafia

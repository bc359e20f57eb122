/*
 * Builds the hand-over sentence and its separate parts from the same two constants, so that lead,
 * name and end joined in that order give the sentence exactly.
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

PanelText HandOverTo(const std::string& name) {
    PanelText text;
    text.words = PassThePhoneTo(name);
    text.passLead = kLead;
    text.passTo = name;
    text.passEnd = kEnd;
    return text;
}

void ShowHandOver(Label& label, const std::string& name) {
    Put(label, HandOverTo(name));
}

}  // namespace mafia

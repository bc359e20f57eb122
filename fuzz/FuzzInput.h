#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "FuzzBytes.h"
#include "autoplay/PlayChecks.h"

namespace mafia::fuzz {

// A broken rule ends the run the way a crash does, so that libFuzzer keeps the input that
// broke it and prints the line that says which rule.
[[noreturn]] inline void Broken(const std::string& what) {
    std::fprintf(stderr, "broken: %s\n", what.c_str());
    std::abort();
}

inline void Require(bool holds, const char* what) {
    if (!holds) Broken(what);
}

inline void Require(const std::optional<autoplay::Violation>& broken) {
    if (broken) Broken(broken->rule + ": " + broken->detail);
}

}  // namespace mafia::fuzz

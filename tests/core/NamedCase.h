#pragma once

#include <concepts>
#include <ostream>
#include <string>

namespace mafia::test {

// A row of a test table whose name labels both the test and a failure's printed parameter.
struct NamedCase {
    const char* name;
};

// Found through the base; being more constrained than gtest's catch-all template is what wins.
template <typename Case>
requires std::derived_from<Case, NamedCase>
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Names each instantiation after its row: INSTANTIATE_TEST_SUITE_P(..., test::CaseName()).
struct CaseName {
    template <typename Info>
    std::string operator()(const Info& info) const {
        return info.param.name;
    }
};

}  // namespace mafia::test

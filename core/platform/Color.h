#pragma once

namespace mafia {

// A colour as four floats from 0 to 1; pictures are tinted by multiplying with it.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    bool operator==(const Color&) const = default;
};

}  // namespace mafia

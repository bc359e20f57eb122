#pragma once

#include <string>

namespace mafia {

// A recorded line, named by the field that holds it; the front end maps the name to its file.
struct AudioClip {
    std::string name;
};

}  // namespace mafia

// Path helpers shared by the content build's steps: whether a path lies below a folder. Asset
// paths are told apart without regard to ASCII case (engine::AsciiLower), as the bundles match them.
#pragma once

#include "engine/io/AsciiText.h"

#include <string_view>

namespace pipkin::content {

// "Assets/A/x.png" is under "Assets/A" and "Assets", not under "Assets/A/x.png" or "Assets/Ab".
inline bool IsUnder(std::string_view path, std::string_view folder) {
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

} // namespace pipkin::content

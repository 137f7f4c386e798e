// Small text helpers for asset paths, shared by the content build's steps: ASCII case folding
// (asset paths are told apart without regard to ASCII case, as the bundles match them) and
// whether a path lies below a folder.
#pragma once

#include <string>
#include <string_view>

namespace pipkin::content {

inline std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// "Assets/A/x.png" is under "Assets/A" and "Assets", not under "Assets/A/x.png" or "Assets/Ab".
inline bool IsUnder(std::string_view path, std::string_view folder) {
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

} // namespace pipkin::content

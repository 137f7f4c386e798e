// ParseUrl: an absolute URL taken apart by libcurl's URL parser (opened on first use, as for web
// requests): its scheme, host, path and raw query. Any scheme is taken ("pipkin://open?...").
#pragma once

#include "engine/net/Export.h"

#include <optional>
#include <string>

namespace engine {

struct UrlParts {
    std::string scheme;
    std::string host;
    std::string path;
    std::string query; // raw, without the '?'
};

// The parts, or nothing with the parser's reason in `error`.
ENGINE_NET_API std::optional<UrlParts> ParseUrl(const std::string& text, std::string* error = nullptr);

} // namespace engine

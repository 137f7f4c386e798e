// HttpUtility: reading URLs that come from outside the app (launch links, attribution answers).
// TryParseAbsoluteUri checks a text is an absolute URI (libcurl's URL parser; any scheme) and
// gives its parts; ParseQueryString decodes a query into names and values in the order of their
// first appearance ('+' is a blank, %XX a byte, the result UTF-8), values of a repeated name
// joined by ",". A bad escape or bytes that are not UTF-8 make the whole query unreadable.
#pragma once

#include "framework/core/Export.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace VumoUtils {

struct ParsedUri {
    std::string scheme;
    std::string host;
    std::string path;
    std::string query; // raw, without the '?'
};

class FRAMEWORK_CORE_API HttpUtility {
public:
    using QueryCollection = std::vector<std::pair<std::string, std::string>>;

    // Longest text accepted as a URI; longer ones are refused as unreadable.
    static constexpr std::size_t MaxUriLength = 8192;

    static std::optional<ParsedUri> TryParseAbsoluteUri(std::string_view text, std::string* error = nullptr);
    static std::optional<QueryCollection> ParseQueryString(std::string_view query, std::string* error = nullptr);
    // Percent-decoding of one component ('+' as a blank); none for a bad escape or non-UTF-8 bytes.
    static std::optional<std::string> UrlDecode(std::string_view text, std::string* error = nullptr);
};

} // namespace VumoUtils

// DeepLinkHandler: the launch URL the platform keeps, and its "navigateto" destination. Only
// links of the app's own scheme ("pipkin:") are read; a link of another scheme, one that is not
// a readable absolute URI, one with a bad percent-escape and one longer than the URI limit are
// logged and carry no destination. Every read asks the platform again.
#pragma once

#include "app/Export.h"

#include <optional>
#include <string>

namespace VumoDeepLinking {

class APP_API DeepLinkHandler {
public:
    static constexpr const char* NavigateToParameterName = "navigateto";
    static constexpr const char* Scheme = "pipkin";

    static std::string Url();
    // The link's destination, else PromotionNavigateTo.
    static std::string NavigateTo();
    static void Clear();
    // The first query value whose name, in lower case, is `parameter`; none when the URL cannot
    // be read or has no such name.
    static std::optional<std::string> GetValueForQueryParameter(const std::string& url, const std::string& parameter);

    static std::string& PromotionNavigateTo();
};

} // namespace VumoDeepLinking

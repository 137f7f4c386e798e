/*
 * Finds where a deep link wants the app to go, taking the link from the platform and the answer
 * from one of its query parameters. NavigateTo fetches the link anew on each call and falls back
 * on a promotion target that other code stores through the reference from PromotionNavigateTo.
 * Reading consumes neither of them; Clear drops both together.
 */
#include "app/startup/DeepLinks/DeepLinkHandler.h"

#include "app/bindings/internal/BindingState.h"
#include "app/bindings/internal/PrivateText.h"

#include "platform/DeeplinkHandler.h"

#include "framework/core/Utils/Web/HttpUtility.h"

#include "engine/core/Debug.h"
#include "engine/io/AsciiText.h"

namespace VumoDeepLinking {

namespace {
std::string& Promotion() {
    // Deliberately never freed, so references to the text stay valid even while other statics are
    // being destroyed at exit.
    static auto* value = new std::string();
    return *value;
}
const bool g_PromotionReset = PipkinApp::Bindings::BindingState::RegisterReset([] { Promotion().clear(); });

// A link comes from outside and may be long: the log keeps its start, without e-mail addresses
// or the values of tokens, keys and passwords it may carry.
std::string ShownUrl(const std::string& url) {
    return PipkinApp::Bindings::RedactPrivateText(url.size() > 200 ? url.substr(0, 200) + "..." : url, {});
}

void Unreadable(const std::string& url, const std::string& why) {
    engine::Debug::Log("DeepLinkHandler - Unable to parse URL: " + ShownUrl(url) + "\n" + why);
}
} // namespace

std::string& DeepLinkHandler::PromotionNavigateTo() { return Promotion(); }

std::string DeepLinkHandler::Url() {
    engine::Debug::Log("Calling out to getDeeplinkURL");
    return platform::vumodeeplinkhandler::DeeplinkHandlerActivity::getDeeplinkURL();
}

std::string DeepLinkHandler::NavigateTo() {
    // A parameter that is present but empty counts as absent, so the promotion target still
    // applies.
    auto value = GetValueForQueryParameter(Url(), NavigateToParameterName);
    return value && !value->empty() ? *value : PromotionNavigateTo();
}

void DeepLinkHandler::Clear() {
    engine::Debug::Log("Calling out to clearDeeplinkURL");
    platform::vumodeeplinkhandler::DeeplinkHandlerActivity::clearDeeplinkURL();
    PromotionNavigateTo().clear();
}

std::optional<std::string> DeepLinkHandler::GetValueForQueryParameter(const std::string& url,
                                                                      const std::string& parameter) {
    // Having no link is an ordinary case and returns without the log entry that an unreadable one
    // gets.
    if (url.empty()) return std::nullopt;
    std::string error;
    auto uri = VumoUtils::HttpUtility::TryParseAbsoluteUri(url, &error);
    if (!uri) {
        Unreadable(url, error);
        return std::nullopt;
    }
    // Only the link's side is lowered, so Scheme itself has to be in lower case.
    if (engine::AsciiLower(uri->scheme) != Scheme) {
        Unreadable(url, "not a link of this app (scheme \"" + uri->scheme + "\"); ignored");
        return std::nullopt;
    }
    auto pairs = VumoUtils::HttpUtility::ParseQueryString(uri->query, &error);
    if (!pairs) {
        Unreadable(url, error);
        return std::nullopt;
    }
    for (const auto& [name, value] : *pairs) {
        if (name.empty()) continue;
        // The name is compared in lower case, so the requested parameter must be given that way:
        // "page" finds "Page=a", while "Page" finds nothing. The first match in the list wins, and
        // its value keeps its case.
        if (engine::AsciiLower(name) == parameter) return value;
    }
    return std::nullopt;
}

} // namespace VumoDeepLinking

/*
 * Splits an absolute URL with libcurl's CURLU parser and copies each piece into a std::string
 * before the handle is freed.
 */
#include "engine/net/UrlParts.h"

#include <curl/curl.h>

#include <memory>

namespace engine {

namespace {
struct UrlDeleter {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};

std::string Part(CURLU* url, CURLUPart part) {
    char* value = nullptr;
    if (curl_url_get(url, part, &value, 0) != CURLUE_OK || !value) return {};
    std::string text(value);
    curl_free(value);
    return text;
}
} // namespace

std::optional<UrlParts> ParseUrl(const std::string& text, std::string* error) {
    std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    if (!url) {
        if (error) *error = "out of memory";
        return std::nullopt;
    }
    // Without CURLU_NON_SUPPORT_SCHEME, schemes libcurl has no handler for would be refused.
    const CURLUcode code = curl_url_set(url.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME);
    if (code != CURLUE_OK) {
        if (error) *error = curl_url_strerror(code);
        return std::nullopt;
    }
    UrlParts parts;
    parts.scheme = Part(url.get(), CURLUPART_SCHEME);
    parts.host = Part(url.get(), CURLUPART_HOST);
    parts.path = Part(url.get(), CURLUPART_PATH);
    parts.query = Part(url.get(), CURLUPART_QUERY);
    return parts;
}

} // namespace engine

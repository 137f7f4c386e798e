/*
 * Rewrites the markup in screen strings with regular expressions that are each compiled once, on
 * first use, and then shared. The bold functions combine a pass over the tags with a check of the
 * user's first preferred language. The app-name function instead takes its replacements from the
 * store preferences. Each function returns a new string and leaves its input as it was.
 */
#include "screens/text/TextUtil.h"

#include "screens/core/IStoreModel.h"
#include "screens/core/StorePrefs.h"
#include "screens/core/StoreServices.h"
#include "screens/core/internal/Regex.h"

#include "framework/core/Localization/Locale.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace VumoStore {

namespace {
using internal::Regex;

const Regex& BoldPassage() {
    // The lookarounds keep the tags out of the match, and the inner check stops a passage from
    // running over the next "<b>". In "<b>x</b> and <b>y</b>" the passages are "x" and "y", not
    // one long match.
    static const Regex r("(?<=<b>)(((?!<b>).)*)(?=</b>)", {.ignoreCase = true, .dotMatchesNewline = true});
    return r;
}
const Regex& BoldTags() {
    static const Regex r("(<(b|/b)>)", {.ignoreCase = true});
    return r;
}
const Regex& ColorCode() {
    // Eight digits are tried before six; otherwise "#11223344" would match only as "#112233" and
    // leave "44" behind.
    static const Regex r("#([A-Fa-f0-9]{8}|[A-Fa-f0-9]{6})", {.ignoreCase = true});
    return r;
}
const Regex& AppName() {
    static const Regex r("(<appname>)", {.ignoreCase = true});
    return r;
}
const Regex& ShortAppName() {
    static const Regex r("(<appnameshort>)", {.ignoreCase = true});
    return r;
}

// The first preferred language's code matches the pattern (false without languages).
bool FirstLanguageMatches(const char* pattern) {
    const auto& languages = VumoLocalization::Locale::Current().PreferredLanguages();
    if (languages.empty()) return false;
    static const Regex unsupportedBold("^ja|zh|ru$");
    static const Regex unsupportedBoldAndArabic("^ja|zh|ru|ar$");
    // The argument only selects one of the two compiled patterns; any string other than the first
    // selects the one with "ar".
    const Regex& r = std::string_view(pattern) == "^ja|zh|ru$" ? unsupportedBold : unsupportedBoldAndArabic;
    return r.Search(languages.front().LanguageCode());
}

bool BoldIsDropped() { return FirstLanguageMatches("^ja|zh|ru$"); }
} // namespace

std::string TextUtil::ColorToHex(const engine::Color& color) {
    auto channel = [](float v) {
        // 0.5 gives 127.5, which rounds to 128 and prints as "80". The clamp keeps a channel such
        // as 1.5 at "FF", so the result stays at eight digits and fits the buffer with its
        // terminator.
        double scaled = std::nearbyint(static_cast<double>(v) * 255.0); // halves to even
        return static_cast<int>(std::clamp(scaled, 0.0, 255.0));
    };
    char hex[9];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b),
                  channel(color.a));
    return hex;
}

std::string TextUtil::ReplaceBoldInString(const std::string& text, const engine::Color& color,
                                          bool disableForUnsupportedLanguages) {
    if (text.empty()) return text;
    const std::string open = "<color=#" + ColorToHex(color) + ">";
    std::string out =
        BoldPassage().Replace(text, [&](std::string_view passage) { return open + std::string(passage) + "</color>"; });
    // The tags go last because the colour pass needs them to find its passages.
    if (disableForUnsupportedLanguages && BoldIsDropped()) out = BoldTags().Replace(out, "");
    return out;
}

std::string TextUtil::RemoveBoldInString(const std::string& text, bool onlyDisableForUnsupportedLanguages) {
    if (onlyDisableForUnsupportedLanguages && !BoldIsDropped()) return text;
    return BoldTags().Replace(text, "");
}

bool TextUtil::IsBoldSupportedForCurrentLanguage() { return !FirstLanguageMatches("^ja|zh|ru|ar$"); }

std::string TextUtil::ReplaceColorInString(const std::string& text, const engine::Color& newColor) {
    return ColorCode().Replace(text, "#" + ColorToHex(newColor));
}

std::string TextUtil::InsertProductLineAppNameInString(const std::string& text) {
    // Without a registered store model the placeholders stay in the text.
    if (text.empty() || !StoreServices::Get<IStoreModel>()) return text;
    auto prefs = StorePrefs::Instance();
    const std::string productLine = prefs->GetWebServicePrefs(prefs->Environment()).ConfigProductLine();
    const auto& apps = prefs->BundlesAppsPrefs();
    // The pattern includes the closing bracket, so it doesn't match the start of "<appnameshort>".
    std::string out = AppName().Replace(text, apps.GetLocalizedAppName(productLine));
    return ShortAppName().Replace(out, apps.GetLocalizedShortAppName(productLine));
}

} // namespace VumoStore

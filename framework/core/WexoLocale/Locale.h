// Locale: the static face of the plant lab's locale service (LocaleService::Instance()). Not to
// be confused with VumoLocalization::Locale, the locale value of the app's own localization.
#pragma once

#include "framework/core/WexoLocale/LocaleService.h"

#include <optional>

namespace Wexo::Locale {

// Forwards static calls to the shared LocaleService, so callers need not hold the service. Except
// for CalculateTextDimensions, each call goes through Instance(), which creates the service on
// first use. The class keeps no state: overrides set here live in the service and affect every
// later caller. Calls that take a key look the text up first, while those that take a finished
// string only measure or wrap it.
class Locale {
public:
    // A missing default value becomes the key; language empty: the current language.
    static std::string GetLocalizedString(const std::string& key, const std::optional<std::string>& defaultValue = {},
                                          const std::string& language = {}) {
        // An absent default shows the key itself when no text is found, while a default given as
        // an empty string stays empty.
        return LocaleService::Instance().GetLocalizedString(key, defaultValue.value_or(key), language);
    }
    static std::string GetLocalizedStringWithFormat(const std::string& key, const std::string& defaultValue,
                                                    const std::vector<std::string>& vars) {
        return LocaleService::Instance().GetLocalizedStringWithFormat(key, defaultValue, vars);
    }
    static std::string GetLocale() { return LocaleService::Instance().GetLocale(); }
    static std::string GetLanguage() { return LocaleService::Instance().GetLanguage(); }
    // Looks the text up in the current language and then puts line breaks in wherever a line would
    // exceed width at fontSize.
    static std::string GetLocalizedStringConstrainedToWidth(const std::string& key, const std::string& defaultValue,
                                                            engine::Font& font, int fontSize, float width) {
        return LocaleService::Instance().GetLocalizedStringConstrainedToWidth(key, defaultValue, font, fontSize, width);
    }
    // fontSizeLimits holds the smallest size in x and the largest in y, and rect the width in x
    // and the height in y. Only the wrapped text comes back; BestFitFontSizeForLocalizedText with
    // the same arguments gives the size it was wrapped for.
    static std::string GetLocalizedStringConstrainedToAutoresizedRect(const std::string& key,
                                                                      const std::string& defaultValue,
                                                                      engine::Font& font,
                                                                      const engine::Vector2& fontSizeLimits,
                                                                      const engine::Vector2& rect) {
        return LocaleService::Instance().GetLocalizedStringConstrainedToAutoresizedRect(key, defaultValue, font,
                                                                                        fontSizeLimits, rect);
    }
    // The string is not looked up. The language only decides from which end lines are filled, and
    // an empty one stands for the current language.
    static std::string GetStringConstrainedToWidth(const std::string& str, engine::Font& font, float fontSize,
                                                   float width, const std::string& language) {
        return LocaleService::Instance().GetStringConstrainedToWidth(str, font, fontSize, width, language);
    }
    static int BestFitFontSizeForLocalizedText(const std::string& key, const std::string& defaultValue,
                                               engine::Font& font, const engine::Vector2& fontSizeLimits,
                                               const engine::Vector2& rect) {
        return LocaleService::Instance().BestFitFontSizeForLocalizedText(key, defaultValue, font, fontSizeLimits, rect);
    }
    // As with GetStringConstrainedToWidth, language sets only the wrapping direction. The size
    // returned belongs to the wrapped text, not to text on unbroken lines.
    static int BestFitFontSizeForText(const std::string& text, engine::Font& font,
                                      const engine::Vector2& fontSizeLimits, const engine::Vector2& rect,
                                      const std::string& language) {
        return LocaleService::Instance().BestFitFontSizeForText(text, font, fontSizeLimits, rect, language);
    }
    static engine::Vector2 CalculateTextDimensions(const std::string& text, engine::Font& font, float fontSize) {
        return LocaleService::CalculateTextDimensions(text, font, fontSize);
    }
    // The service stores the closest language its table holds, so GetOverrideLanguage may differ
    // from what was set: with only "en" in the table, "en-GB" becomes "en". A language without any
    // match, like an empty one, leaves no override.
    static void SetOverrideLanguage(const std::string& language) {
        LocaleService::Instance().SetOverrideLanguage(language);
    }
    static std::string GetOverrideLanguage() { return LocaleService::Instance().GetOverrideLanguage(); }
    static void SetOverrideLocale(const std::string& locale) { LocaleService::Instance().SetOverrideLocale(locale); }
    static std::string GetOverrideLocale() { return LocaleService::Instance().GetOverrideLocale(); }
    static bool IsCurrentLanguageRTL() { return LocaleService::Instance().IsCurrentLanguageRTL(); }
};

} // namespace Wexo::Locale

// LocaleService: the plant lab's own localization service over one binary string table (the text
// asset 980239f92a2554961992af88ad63c10a): for each language code a map from key to text. It
// picks one language for the whole service (an override, else the first of the device's preferred
// languages that the table has, else "en"), answers lookups with an English fallback, returns
// right-to-left texts in visual order, and wraps texts to a width or finds the largest font size
// at which a text fits a rectangle.
//
// The table, little-endian: a 32-bit language count, then per language its code, a 32-bit entry
// count and the entries (key, text); strings are a byte length in unsigned LEB128 (at most five
// bytes) and that many bytes of UTF-8. A later block of the same code replaces the earlier one; a
// later key replaces the earlier. A table that is truncated or damaged anywhere is refused whole
// (with a log line) and the service runs on an empty table: every lookup gives its default text.
// Leans on the resource loader, the locale provider, the platform facts, engine fonts and the
// engine's bidirectional reordering.
#pragma once

#include "framework/core/Export.h"

#include "engine/core/Math.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Font;
}

namespace Wexo::Locale {

class FRAMEWORK_CORE_API LocaleService {
public:
    using Localization = std::map<std::string, std::string>;
    using Localizations = std::map<std::string, Localization>;

    static constexpr const char* TableGuid = "980239f92a2554961992af88ad63c10a";
    static constexpr const char* defaultLanguage = "en";
    static const std::vector<std::string>& rtlLanguages();

    // The single instance, made on first use.
    static LocaleService& Instance();
    // Runs at the earliest start-up phase: forgets the instance.
    static void RuntimeInitialization();

    void Setup();
    void Cleanup();
    void ReadLocalizations();
    static Localizations ReadBinaryLocalizationFromAssetBundle();
    // Parses a table; nothing (and the reason) for bytes that are not a whole table.
    static std::optional<Localizations> ParseBinaryLocalization(std::string_view bytes, std::string& error);
    void UpdatePreferredLanguage();

    // language may be empty (the current language).
    std::string GetLocalizedString(const std::string& key, const std::string& defaultValue,
                                   const std::string& language = {});
    std::string GetLocalizedStringWithFormat(const std::string& key, const std::string& defaultValue,
                                             const std::vector<std::string>& vars);
    std::string GetLocale();
    std::string GetLanguage() const { return GetCurrentLanguage(); }
    std::string GetCurrentLanguage() const;
    // The table's language for the argument, or none (which clears the override).
    void SetOverrideLanguage(const std::string& language);
    const std::string& GetOverrideLanguage() const { return overrideLanguage; }
    void SetOverrideLocale(const std::string& locale) { overrideLocale = locale; }
    const std::string& GetOverrideLocale() const { return overrideLocale; }
    // language empty: the current language.
    bool IsLanguageRTL(const std::string& language = {}) const;
    bool IsCurrentLanguageRTL() const { return IsLanguageRTL(GetCurrentLanguage()); }

    // The table's language for a device language, dropping trailing parts until one is found.
    std::string ExistingLanguageFromLanguage(const std::string& language) const;
    static std::string WexoLanguageFromPlatformLanguage(const std::string& language);
    static std::string WexoLanguageFromAndroidLanguage(const std::string& language);
    static std::string WexoLanguageFromiOSLanguage(const std::string& language);
    static std::string getPlatformLocaleCode(const std::string& code);
    // The text before the last "-"; empty when there is none.
    static std::string FindFallbackLanguageForLanguage(const std::string& language);
    static std::string GetLanguagePartFromDialect(const std::string& language);
    const Localization* LocalizationForLanguage(const std::string& language) const;
    const Localization* LocalizationForCurrentLanguage() const { return LocalizationForLanguage(GetCurrentLanguage()); }
    std::string FallbackToDefaultLocalizationString(const std::string& key, const std::string& defaultValue) const;

    // Text layout with a font's metrics. Sizes are pixels; the font's own size and line height
    // scale with the size asked for.
    std::string GetLocalizedStringConstrainedToWidth(const std::string& key, const std::string& defaultValue,
                                                     engine::Font& font, int fontSize, float width);
    std::string GetLocalizedStringConstrainedToAutoresizedRect(const std::string& key, const std::string& defaultValue,
                                                               engine::Font& font,
                                                               const engine::Vector2& fontSizeLimits,
                                                               const engine::Vector2& rect);
    std::string GetStringConstrainedToWidth(const std::string& str, engine::Font& font, float fontSize, float width,
                                            const std::string& language);
    int BestFitFontSizeForLocalizedText(const std::string& key, const std::string& defaultValue, engine::Font& font,
                                        const engine::Vector2& fontSizeLimits, const engine::Vector2& rect);
    int BestFitFontSizeForText(const std::string& text, engine::Font& font, const engine::Vector2& fontSizeLimits,
                               const engine::Vector2& rect, const std::string& language);
    static engine::Vector2 CalculateTextDimensions(const std::string& text, engine::Font& font, float fontSize);
    static std::string LineBrokenTextWithFontSizeAndWidth(const std::string& text, engine::Font& font, float fontSize,
                                                          float maxWidth, bool isRTL);
    static std::string LineBrokenParagraphWithFontSizeAndWidth(const std::string& paragraph, engine::Font& font,
                                                               float fontSize, float maxWidth, bool isRTL);
    // The wrapped text and the size it settled on, within fontSizeLimits (x smallest, y largest).
    static std::pair<std::string, int> LineBrokenTextConstrainedToAutoresizedRect(const std::string& text,
                                                                                  engine::Font& font,
                                                                                  const engine::Vector2& rect,
                                                                                  const engine::Vector2& fontSizeLimits,
                                                                                  bool isRTL);
    static int HeightOfTextWithFontSize(const std::string& text, engine::Font& font, float fontSize);

private:
    std::optional<Localizations> localizations;
    std::string overrideLanguage;
    std::string overrideLocale;
    std::string preferredLanguage;
};

} // namespace Wexo::Locale

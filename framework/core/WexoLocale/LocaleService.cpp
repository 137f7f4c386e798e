// LocaleService: the binary table, the language choice, lookups and text fitting.
//
// [SECTION] Table
// [SECTION] Language choice
// [SECTION] Lookups
// [SECTION] Text layout
#include "framework/core/WexoLocale/LocaleService.h"

#include "framework/core/Localization/LocaleProvider.h"
#include "framework/core/Platform/PlatformUtil.h"
#include "framework/core/Resources/ResourceReference.h"
#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/Utils/Text/CompositeFormat.h"

#include "engine/core/Debug.h"
#include "engine/core/TextAsset.h"
#include "engine/io/ProcessState.h"
#include "engine/text/BidiReorderer.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Wexo::Locale {

namespace {

// Serves localized texts from a binary table and fits them into a width or rectangle. The table is
// parsed into a map of languages, each a map of keys to texts, and the language choice then
// searches that map for the user's languages, so reading must come first. Lookups take the
// override or preferred language and fall back to the default language and then to the caller's
// default. Right-to-left texts leave the lookup in visual order, which is why the wrapping code
// fills their lines from the end. One held instance carries all this state.
std::unique_ptr<LocaleService>& HeldLocaleService() {
    static std::unique_ptr<LocaleService> held;
    return held;
}

// [SECTION] Table

class Reader {
public:
    // Only a view is kept, so the bytes must outlive the reader.
    explicit Reader(std::string_view bytes) : m_Bytes(bytes) {}
    size_t remaining() const { return m_Bytes.size() - m_At; }

    // Reads four bytes, lowest first: 01 02 00 00 gives 513. With fewer than four left, neither
    // out nor the position changes.
    bool Int32(int32_t& out) {
        if (remaining() < 4) return false;
        uint32_t v = 0;
        // The step through uint8_t keeps a byte of 0x80 or more from being sign-extended over the
        // higher bits.
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(m_Bytes[m_At + i])) << (8 * i);
        m_At += 4;
        out = static_cast<int32_t>(v);
        return true;
    }

    // Reads a length in groups of seven bits, lowest group first, and then that many bytes. A set
    // top bit means another group follows: AC 02 gives 44 + (2 << 7) = 300.
    bool String(std::string& out, std::string& error) {
        uint64_t length = 0;
        for (int i = 0;; ++i) {
            if (i == 5) {
                error = "a string length runs over five bytes";
                return false;
            }
            if (remaining() < 1) {
                error = "the table ends inside a string length";
                return false;
            }
            const auto byte = static_cast<uint8_t>(m_Bytes[m_At++]);
            length |= static_cast<uint64_t>(byte & 0x7F) << (7 * i);
            if (!(byte & 0x80)) break;
        }
        // Five groups can carry 35 bits, so the check is made on the 64-bit value, before it is
        // narrowed to size_t.
        if (length > remaining()) {
            error = "a string of " + std::to_string(length) + " bytes runs past the end of the table";
            return false;
        }
        out.assign(m_Bytes.substr(m_At, static_cast<size_t>(length)));
        m_At += static_cast<size_t>(length);
        return true;
    }

private:
    std::string_view m_Bytes;
    size_t m_At = 0;
};

// Adds the script to Chinese region codes, so that cutting from the right passes through it:
// "zh-Hant-TW", "zh-Hant", "zh". Plain "zh-TW" would go straight to "zh".
const std::map<std::string, std::string>& ChineseIdentifiers() {
    static const std::map<std::string, std::string> table = {
        {"zh-HK", "zh-Hant-HK"}, {"zh-TW", "zh-Hant-TW"}, {"zh-MO", "zh-Hant-MO"},
        {"zh-SG", "zh-Hans-SG"}, {"zh-CN", "zh-Hans-CN"},
    };
    return table;
}

// The characters [from, to) of a decoded text, as UTF-8.
std::string Encode(const std::u32string& s, size_t from, size_t to) {
    // substr throws for a start past the end, so the start is clamped. A range with to at or below
    // from gives an empty string.
    from = std::min(from, s.size());
    return engine::EncodeUtf8(std::u32string_view(s).substr(from, to > from ? to - from : 0));
}

// Returns at least one part: "" gives one empty line and "a\n" gives "a" and an empty one. The
// fitting code divides by this count and relies on it not being zero.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// Advance at the font's own size; false when no face of the font has the character.
bool Advance(engine::Font& font, char32_t c, float& advance) {
    engine::CharacterInfo info;
    if (!font.GetCharacterInfo(c, info, 0)) return false;
    advance = static_cast<float>(info.advance);
    return true;
}

} // namespace

const std::vector<std::string>& LocaleService::rtlLanguages() {
    // Holds bare language codes, since IsLanguageRTL cuts off script and region before comparing.
    static const std::vector<std::string> codes = {"ar"};
    return codes;
}

LocaleService& LocaleService::Instance() {
    auto& held = HeldLocaleService();
    // Created on first use. RuntimeInitialization destroys the instance, so a reference must not
    // be kept across it.
    if (!held) held = std::make_unique<LocaleService>();
    return *held;
}

void LocaleService::RuntimeInitialization() { HeldLocaleService().reset(); }

std::optional<LocaleService::Localizations> LocaleService::ParseBinaryLocalization(std::string_view bytes,
                                                                                   std::string& error) {
    // The layout is a language count, then for each language its code, an entry count and that
    // many pairs of key and text. Any failed read rejects the whole table, so a partly read one
    // never gets out.
    Reader reader(bytes);
    int32_t languages = 0;
    if (!reader.Int32(languages) || languages < 0) {
        // A failed read leaves languages at 0, so a negative value can only have come from the
        // table itself.
        error = languages < 0 ? "a negative language count" : "the table is shorter than its language count";
        return std::nullopt;
    }
    Localizations table;
    for (int32_t l = 0; l < languages; ++l) {
        std::string code;
        if (!reader.String(code, error)) return std::nullopt;
        int32_t entries = 0;
        if (!reader.Int32(entries) || entries < 0) {
            error = "the entry count of \"" + code + "\" is missing or negative";
            return std::nullopt;
        }
        Localization block;
        // Nothing is reserved from the count. One that is too large simply ends at the first
        // string that can't be read.
        for (int32_t e = 0; e < entries; ++e) {
            std::string key, text;
            if (!reader.String(key, error) || !reader.String(text, error)) return std::nullopt;
            // A repeated key keeps its last text. A repeated language code, below, replaces the
            // earlier block instead of merging with it.
            block[key] = std::move(text);
        }
        table[code] = std::move(block);
    }
    return table;
}

LocaleService::Localizations LocaleService::ReadBinaryLocalizationFromAssetBundle() {
    auto reference = VumoCore::Resources::ResourceReference::Create(TableGuid);
    auto request = VumoCore::Resources::ResourceReferenceLoader::Load<engine::TextAsset>(reference);
    auto asset = request ? request->assetAs<engine::TextAsset>() : nullptr;
    if (!asset) {
        engine::Debug::LogError("[LocaleService] Could not load the locale table: " +
                                (request ? request->error() : std::string("no request")));
        // An empty table still counts as a loaded one. Lookups then find nothing and answer with
        // the caller's default.
        return {};
    }
    std::string error;
    auto table = ParseBinaryLocalization(asset->bytesString(), error);
    if (!table) {
        engine::Debug::LogError("[LocaleService] The locale table is damaged (" + error + "). Using an empty table.");
        return {};
    }
    return std::move(*table);
}

void LocaleService::Setup() {
    // The order matters: the language choice accepts only languages found in the table just read.
    ReadLocalizations();
    UpdatePreferredLanguage();
}

// The chosen languages stay set. Without a table every block lookup gives null, and texts come
// from the caller's defaults.
void LocaleService::Cleanup() { localizations.reset(); }

void LocaleService::ReadLocalizations() { localizations = ReadBinaryLocalizationFromAssetBundle(); }

// [SECTION] Language choice

std::string LocaleService::WexoLanguageFromAndroidLanguage(const std::string& language) {
    if (auto it = ChineseIdentifiers().find(language); it != ChineseIdentifiers().end()) return it->second;
    const size_t dash = language.find('-');
    const std::string first = language.substr(0, dash);
    // Android may report Indonesian by its old code "in", while the table search uses "id":
    // "in-ID" becomes "id-ID" and "in" becomes "id".
    if (first == "in") return "id" + (dash == std::string::npos ? std::string() : language.substr(dash));
    return language;
}

std::string LocaleService::WexoLanguageFromiOSLanguage(const std::string& language) {
    if (auto it = ChineseIdentifiers().find(language); it != ChineseIdentifiers().end()) return it->second;
    return language;
}

std::string LocaleService::WexoLanguageFromPlatformLanguage(const std::string& language) {
    return WexoLanguageFromAndroidLanguage(language);
}

std::string LocaleService::getPlatformLocaleCode(const std::string& code) {
    // Goes from full codes to Android's resource style, hence "in" for Indonesian and the "r"
    // before the region in "zh-rCN". A code not listed comes back unchanged.
    static const std::map<std::string, std::string> table = {
        {"en-US", "en"},     {"fr-CA", "fr-CA"}, {"pt-BR", "pt-BR"},  {"sv-SE", "sv"},    {"id-ID", "in"},
        {"pt-PT", "pt"},     {"ar-EG", "ar"},    {"it-IT", "it"},     {"ru-RU", "ru"},    {"da-DK", "da"},
        {"ja-JP", "ja"},     {"th-TH", "th"},    {"de-DE", "de"},     {"ko-KR", "ko"},    {"tr-TR", "tr"},
        {"es-ES", "es"},     {"nl-NL", "nl"},    {"zh-CN", "zh-rCN"}, {"es-MX", "es-MX"}, {"nb-NO", "nb"},
        {"zh-TW", "zh-rTW"}, {"fi-FI", "fi"},    {"fr-FR", "fr"},     {"pl-PL", "pl"},
    };
    auto it = table.find(code);
    return it == table.end() ? code : it->second;
}

std::string LocaleService::FindFallbackLanguageForLanguage(const std::string& language) {
    // Cuts at the last dash, so one part goes at a time: "zh-Hant-TW", "zh-Hant", "zh", then
    // empty, which ends the search in ExistingLanguageFromLanguage.
    const size_t dash = language.rfind('-');
    return dash == std::string::npos ? std::string() : language.substr(0, dash);
}

std::string LocaleService::GetLanguagePartFromDialect(const std::string& language) {
    // Cuts at the first dash, so "zh-Hant-TW" gives "zh" at once.
    return language.substr(0, language.find('-'));
}

const LocaleService::Localization* LocaleService::LocalizationForLanguage(const std::string& language) const {
    // The pointer leads into the table and is valid only until the table is read again or cleaned
    // up.
    if (!localizations) return nullptr;
    auto it = localizations->find(language);
    return it == localizations->end() ? nullptr : &it->second;
}

std::string LocaleService::ExistingLanguageFromLanguage(const std::string& language) const {
    // The code is normalized once, and then ever shorter forms are tried. For "fr-CA" with only
    // "fr" in the table, the second pass returns "fr". An empty result means no form exists.
    std::string candidate = WexoLanguageFromAndroidLanguage(language);
    while (!candidate.empty()) {
        if (LocalizationForLanguage(candidate)) return candidate;
        candidate = FindFallbackLanguageForLanguage(candidate);
    }
    return {};
}

void LocaleService::UpdatePreferredLanguage() {
    if (VumoPlatform::PlatformUtil::ActivePlatform() != VumoPlatform::Platform::Unknown) {
        // The default stands unless one of the user's languages matches. They are tried in the
        // user's order and the first match wins.
        preferredLanguage = defaultLanguage;
        const VumoLocalization::Locale locale = VumoLocalization::LocaleProvider::GetLocale();
        for (const auto& language : locale.PreferredLanguages()) {
            const std::string existing = ExistingLanguageFromLanguage(language.Identifier());
            if (!existing.empty()) {
                preferredLanguage = existing;
                break;
            }
        }
    } else if (preferredLanguage.empty()) {
        // On an unknown platform a language chosen earlier is kept, and the default only fills an
        // empty one.
        preferredLanguage = defaultLanguage;
    }
}

std::string LocaleService::GetCurrentLanguage() const {
    return overrideLanguage.empty() ? preferredLanguage : overrideLanguage;
}

void LocaleService::SetOverrideLanguage(const std::string& language) {
    // A language the table can't serve resolves to an empty string, which GetCurrentLanguage reads
    // as no override.
    overrideLanguage = language.empty() ? std::string() : ExistingLanguageFromLanguage(language);
}

std::string LocaleService::GetLocale() {
    // The locale is independent of the language override; only overrideLocale replaces the
    // platform's identifier.
    if (!overrideLocale.empty()) return overrideLocale;
    return VumoLocalization::LocaleProvider::GetLocale().Identifier();
}

bool LocaleService::IsLanguageRTL(const std::string& language) const {
    const std::string code = GetLanguagePartFromDialect(language.empty() ? GetCurrentLanguage() : language);
    const auto& rtl = rtlLanguages();
    return std::find(rtl.begin(), rtl.end(), code) != rtl.end();
}

// [SECTION] Lookups

std::string LocaleService::FallbackToDefaultLocalizationString(const std::string& key,
                                                               const std::string& defaultValue) const {
    // With the default language current, the caller's default is returned without a look at the
    // table.
    if (GetCurrentLanguage() == defaultLanguage) return defaultValue;
    if (const Localization* en = LocalizationForLanguage(defaultLanguage)) {
        auto it = en->find(key);
        // An empty text counts as missing, here as in GetLocalizedString.
        if (it != en->end() && !it->second.empty()) return it->second;
    }
    return defaultValue;
}

std::string LocaleService::GetLocalizedString(const std::string& key, const std::string& defaultValue,
                                              const std::string& language) {
    // A requested language may resolve to a shorter form, or to an empty string when the table has
    // none. The block lookup is then skipped and the fallback answers.
    const std::string lang = language.empty() ? GetCurrentLanguage() : ExistingLanguageFromLanguage(language);
    if (!lang.empty()) {
        if (const Localization* block = LocalizationForLanguage(lang)) {
            auto it = block->find(key);
            if (it != block->end() && !it->second.empty())
                return IsLanguageRTL(lang) ? engine::BidiReorderer::LogicalToVisual(it->second) : it->second;
        }
    }
    return FallbackToDefaultLocalizationString(key, defaultValue);
}

std::string LocaleService::GetLocalizedStringWithFormat(const std::string& key, const std::string& defaultValue,
                                                        const std::vector<std::string>& vars) {
    // The placeholders are filled after the lookup, so a caller's default may contain them too.
    return VumoUtils::CompositeFormat::Format(GetLocalizedString(key, defaultValue), vars);
}

// [SECTION] Text layout

std::string LocaleService::LineBrokenParagraphWithFontSizeAndWidth(const std::string& paragraph, engine::Font& font,
                                                                   float fontSize, float maxWidth, bool isRTL) {
    font.RequestCharactersInTexture(paragraph);
    // Advances come at the font's own size. For text of size 24 in a font of size 16 each is
    // multiplied by 1.5.
    const float scale = fontSize / static_cast<float>(font.fontSize());
    const std::u32string chars = engine::DecodeUtf8(paragraph);
    const size_t n = chars.size();
    std::string out;
    float width = 0.0f, widthBeforeBreak = 0.0f;
    long breakPoint = -1;
    // [lineStart, lineEnd) is the part not yet written. Left-to-right text moves its start
    // forward, right-to-left text moves its end back.
    size_t lineStart = 0, lineEnd = n;
    for (size_t step = 0; step < n; ++step) {
        // Right-to-left text arrives in visual order, with its first word at the end, so walking
        // backwards fills the first line with the words read first.
        const size_t i = isRTL ? n - 1 - step : step;
        const char32_t c = chars[i];
        float advance = 0.0f;
        // A character without a glyph adds no width and causes no break, but it is still copied
        // with the range around it.
        if (!Advance(font, c, advance)) continue;
        if (c == U' ' || c == U'\u200B') {
            breakPoint = static_cast<long>(i);
            // Taken before the blank's own advance is added, so it is the width of the line if it
            // ends here.
            widthBeforeBreak = width;
        }
        width += scale * advance;
        if (width <= maxWidth) continue;
        const bool atBreak = breakPoint >= 0;
        // Cuts at the last blank, or before the current character if the line has none. With
        // maxWidth 50 and advances of 10, "aaa bbbb" reaches 60 at the second b: the cut is 3,
        // "aaa" is written, and 60 - 30 = 30 is carried over.
        const size_t cut = atBreak ? static_cast<size_t>(breakPoint) : i;
        width = atBreak ? width - widthBeforeBreak : scale * advance;
        if (!isRTL) {
            const bool empty = cut <= lineStart;
            out += Encode(chars, lineStart, std::max(cut, lineStart)) + "\n";
            // A cut at a blank skips it, so the next line starts with the word after it. In the
            // example lineStart becomes 4.
            lineStart = (atBreak || empty) ? cut + 1 : cut;
        } else {
            // The mirror image: the line lies to the right of the cut. For "bbbb aaa" the cut is
            // 4, characters 5 to 7 are written and lineEnd becomes 4.
            const bool empty = cut + 1 >= lineEnd;
            out += Encode(chars, std::min(cut + 1, lineEnd), lineEnd) + "\n";
            lineEnd = (atBreak || empty) ? cut : cut + 1;
        }
        // The blank is used up. If it were kept, a long word on the next line would be cut at a
        // place already written.
        breakPoint = -1;
    }
    // The rest gets no newline; LineBrokenTextWithFontSizeAndWidth adds those between paragraphs.
    if (width != 0.0f) out += isRTL ? Encode(chars, 0, lineEnd) : Encode(chars, std::min(lineStart, n), n);
    return out;
}

std::string LocaleService::LineBrokenTextWithFontSizeAndWidth(const std::string& text, engine::Font& font,
                                                              float fontSize, float maxWidth, bool isRTL) {
    std::string out;
    const auto paragraphs = SplitLines(text);
    for (size_t p = 0; p < paragraphs.size(); ++p) {
        if (p > 0) out += '\n';
        // Each paragraph is wrapped by itself, so the text's own line breaks survive and widths
        // start again at zero.
        out += LineBrokenParagraphWithFontSizeAndWidth(paragraphs[p], font, fontSize, maxWidth, isRTL);
    }
    return out;
}

int LocaleService::HeightOfTextWithFontSize(const std::string& text, engine::Font& font, float fontSize) {
    const auto lines = static_cast<int>(SplitLines(text).size());
    // The line height is rounded up before multiplying. At size 24, with a font of size 16 and
    // line height 19, it is 28.5, so 29, and two lines give 59 with the extra one.
    const int lineHeight = static_cast<int>(
        std::ceil(fontSize * static_cast<float>(font.lineHeight()) / static_cast<float>(font.fontSize())));
    return lines * lineHeight + 1;
}

std::pair<std::string, int> LocaleService::LineBrokenTextConstrainedToAutoresizedRect(const std::string& text,
                                                                                      engine::Font& font,
                                                                                      const engine::Vector2& rect,
                                                                                      const engine::Vector2& limits,
                                                                                      bool isRTL) {
    const auto lines = static_cast<float>(SplitLines(text).size());
    // The largest size at which the lines fit the height before any wrapping, capped by the upper
    // limit. Height 100, line height 20, two lines and font size 16 give 100 / 40 * 16 = 40.
    // Wrapping only adds lines, so larger sizes need no trial.
    int upper = static_cast<int>(std::min(
        std::floor(rect.y / (static_cast<float>(font.lineHeight()) * lines) * static_cast<float>(font.fontSize())),
        limits.y));
    int lower = static_cast<int>(limits.x);
    // Captures by reference, so it wraps at the value lower has when it is called, not at the
    // starting limit.
    auto atLower = [&] {
        return std::make_pair(LineBrokenTextWithFontSizeAndWidth(text, font, static_cast<float>(lower), rect.x, isRTL),
                              lower);
    };
    // The lower limit wins even where it overflows the rectangle. Returning here also keeps lower
    // at or below upper, which std::clamp requires.
    if (limits.x > static_cast<float>(upper)) return atLower();
    // The search starts at the font's own size; one outside the limits starts at the nearer
    // limit, so the size found always lies within them.
    int probe = std::clamp(font.fontSize(), lower, upper);
    // A binary search in which lower rises to sizes that fit and upper drops to sizes that do not.
    // With limits 10 and 40, a start at 16 and 23 as the largest fit, it tries 16, 28, 22, 25, 23
    // and 24 and returns 23.
    for (int iteration = 0; iteration < 20; ++iteration) {
        std::string wrapped = LineBrokenTextWithFontSizeAndWidth(text, font, static_cast<float>(probe), rect.x, isRTL);
        const int height = HeightOfTextWithFontSize(wrapped, font, static_cast<float>(probe));
        if (probe != lower && static_cast<float>(height) > rect.y) {
            // With a gap of one there is no size left between the fitting one and this one, so
            // lower is the answer.
            if (probe - lower > 1) {
                upper = probe;
                probe = lower + (probe - lower) / 2;
                continue;
            }
            if (probe - lower < 1) engine::Debug::LogError("font bounds are wrong!");
            return atLower();
        }
        // Ends at the upper bound, at an exact fit, or at the smallest size when even that is too
        // high.
        if (probe == upper || static_cast<float>(height) >= rect.y) return {std::move(wrapped), probe};
        lower = probe;
        // The step is at least 1, as half of a gap of one would round to zero and repeat the same
        // size.
        probe = probe + std::max(1, (upper - probe) / 2);
    }
    engine::Debug::LogWarning("Too many iterations to find font size");
    return atLower();
}

engine::Vector2 LocaleService::CalculateTextDimensions(const std::string& text, engine::Font& font, float fontSize) {
    font.RequestCharactersInTexture(text);
    const std::u32string chars = engine::DecodeUtf8(text);
    float widest = 0.0f, sum = 0.0f;
    int lines = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        float advance = 0.0f;
        if (Advance(font, chars[i], advance)) sum += advance;
        // A line is closed by its newline or by the last character, so "a" and "a\n" both count as
        // one line. Empty text has none and measures zero both ways.
        if (chars[i] == U'\n' || i + 1 == chars.size()) {
            widest = std::max(widest, sum);
            ++lines;
            sum = 0.0f;
        }
    }
    const float scale = fontSize / static_cast<float>(font.fontSize());
    // Widths are summed at the font's own size and scaled once. Unlike HeightOfTextWithFontSize,
    // the height is neither rounded nor enlarged by one.
    return {scale * widest, scale * static_cast<float>(lines) * static_cast<float>(font.lineHeight())};
}

std::string LocaleService::GetStringConstrainedToWidth(const std::string& str, engine::Font& font, float fontSize,
                                                       float width, const std::string& language) {
    // The string is wrapped as it stands, without a lookup or reordering; language only sets the
    // direction.
    return LineBrokenTextWithFontSizeAndWidth(str, font, fontSize, width, IsLanguageRTL(language));
}

std::string LocaleService::GetLocalizedStringConstrainedToWidth(const std::string& key, const std::string& defaultValue,
                                                                engine::Font& font, int fontSize, float width) {
    return LineBrokenTextWithFontSizeAndWidth(GetLocalizedString(key, defaultValue), font, static_cast<float>(fontSize),
                                              width, IsCurrentLanguageRTL());
}

std::string LocaleService::GetLocalizedStringConstrainedToAutoresizedRect(const std::string& key,
                                                                          const std::string& defaultValue,
                                                                          engine::Font& font,
                                                                          const engine::Vector2& fontSizeLimits,
                                                                          const engine::Vector2& rect) {
    // Search and wrapping are one step, so the text already has its breaks for the size found.
    // Drawing it at another size would make them fall wrongly.
    return LineBrokenTextConstrainedToAutoresizedRect(GetLocalizedString(key, defaultValue), font, rect, fontSizeLimits,
                                                      IsCurrentLanguageRTL())
        .first;
}

int LocaleService::BestFitFontSizeForLocalizedText(const std::string& key, const std::string& defaultValue,
                                                   engine::Font& font, const engine::Vector2& fontSizeLimits,
                                                   const engine::Vector2& rect) {
    // Runs the same search as GetLocalizedStringConstrainedToAutoresizedRect, so equal arguments
    // and an unchanged language give the size that belongs to its text.
    return LineBrokenTextConstrainedToAutoresizedRect(GetLocalizedString(key, defaultValue), font, rect, fontSizeLimits,
                                                      IsCurrentLanguageRTL())
        .second;
}

int LocaleService::BestFitFontSizeForText(const std::string& text, engine::Font& font,
                                          const engine::Vector2& fontSizeLimits, const engine::Vector2& rect,
                                          const std::string& language) {
    return LineBrokenTextConstrainedToAutoresizedRect(text, font, rect, fontSizeLimits, IsLanguageRTL(language)).second;
}

} // namespace Wexo::Locale

namespace {
// The registered reset drops the held instance, along with its table and overrides, and the next
// Instance() call builds a new one.
const bool kLocaleServiceReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "framework: locale service",
                                   [] { Wexo::Locale::LocaleService::RuntimeInitialization(); });
} // namespace

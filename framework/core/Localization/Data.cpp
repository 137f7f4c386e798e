// Data: identifier parsing, building and parents.
#include "framework/core/Localization/Data.h"

#include "framework/core/Localization/ArgumentException.h"

#include <regex>

namespace VumoLocalization {

Data Data::Parse(const std::string& identifier) {
    if (identifier.empty()) throw ArgumentNullException("identifier");
    // Compiled once and reused. The separators are optional, so "zhHansCN" splits into zh, Hans
    // and CN just like "zh-Hans-CN", while "en_US" fails because an underscore counts as a word
    // character.
    static const std::regex grammar(R"(^([a-z]{2,3})\W?([A-Z][a-z]{2,})?\W?([A-Z]{2})?$)");
    std::smatch m;
    if (!std::regex_match(identifier, m, grammar)) throw ArgumentException("identifier", "Invalid format");
    Data d;
    d.LanguageCode = m[1].str();
    d.ScriptCode = m[2].matched ? m[2].str() : std::string();
    d.CountryCode = m[3].matched ? m[3].str() : std::string();
    // The text is kept as written, not rebuilt from the parts. Since equality compares this field
    // too, "zhHansCN" and "zh-Hans-CN" are unequal although their codes match.
    d.Identifier = identifier;
    d.LanguageKey = KeyOf(d.LanguageCode, d.ScriptCode, d.CountryCode);
    return d;
}

Data Data::FromParts(const std::string& languageCode, const std::string& scriptCode, const std::string& countryCode) {
    if (languageCode.empty()) throw ArgumentNullException("languageCode");
    Data d;
    d.LanguageCode = languageCode;
    d.ScriptCode = scriptCode;
    d.CountryCode = countryCode;
    // Empty parts add no hyphen: en, no script and US give "en-US". The codes are not checked
    // against the grammar.
    d.Identifier = languageCode;
    if (!scriptCode.empty()) d.Identifier += "-" + scriptCode;
    if (!countryCode.empty()) d.Identifier += "-" + countryCode;
    d.LanguageKey = KeyOf(languageCode, scriptCode, countryCode);
    return d;
}

bool Data::IsValid(const std::string& identifier) {
    // (an empty one, as a machine without a language setting gives, is answered without a throw)
    if (identifier.empty()) return false;
    // Parse() is the only judge of the grammar, so its exceptions are turned into the answer
    // false.
    try {
        Parse(identifier);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool Data::IsValid(const std::string& languageCode, const std::string&, const std::string&) {
    return !languageCode.empty();
}

std::string Data::GetParentIdentifier(const std::string& identifier) {
    const Data d = Parse(identifier);
    if (d.CountryCode.empty()) return {};
    // The parent is rebuilt by FromParts(), so it has hyphens even when the input had none:
    // "zhHansCN" gives "zh-Hans".
    if (!d.ScriptCode.empty()) return FromParts(d.LanguageCode, d.ScriptCode, {}).Identifier;
    return d.LanguageCode;
}

// The comparisons are case-sensitive, and unknown codes are not an error but end at English.
LanguageKey Data::KeyOf(const std::string& language, const std::string& script, const std::string& country) {
    if (language == "de") return LanguageKey::German;
    if (language == "fr") return LanguageKey::French;
    if (language == "ja") return LanguageKey::Japanese;
    if (language == "ru") return LanguageKey::Russian;
    if (language == "es") return LanguageKey::Spanish;
    if (language == "zh") {
        // A given script outranks the country. zh with TW and no script is traditional, but zh
        // with Hans and TW is simplified.
        const bool traditional =
            script == "Hant" || (script.empty() && (country == "TW" || country == "HK" || country == "MO"));
        return traditional ? LanguageKey::ChineseTraditional : LanguageKey::ChineseSimplified;
    }
    // Only Brazil has a key for Portuguese, so a bare "pt" or "pt-PT" falls through to English.
    if (language == "pt" && country == "BR") return LanguageKey::BrazilianPortuguese;
    return LanguageKey::English;
}

} // namespace VumoLocalization

// Data: the parts of a language or locale identifier, language[-Script][-COUNTRY] ("en",
// "en-US", "zh-Hans", "zh-Hans-CN"). An identifier is two or three lower-case letters, then an
// optional script (one capital and two or more lower-case letters), then an optional country
// (two capitals), each optionally after one separator that is not a letter, digit or
// underscore: "^([a-z]{2,3})\W?([A-Z][a-z]{2,})?\W?([A-Z]{2})?$". So en_US and es-419 are not
// identifiers. An absent script or country is the empty string.
#pragma once

#include "framework/core/Export.h"

#include "framework/core/Localization/LanguageKey.h"

#include <string>

namespace VumoLocalization {

class FRAMEWORK_CORE_API Data {
public:
    VumoLocalization::LanguageKey LanguageKey = LanguageKey::English;
    std::string Identifier;
    std::string CountryCode;
    std::string LanguageCode;
    std::string ScriptCode;

    Data() = default;
    // Parses an identifier. Throws ArgumentNullException for an empty one and ArgumentException
    // ("Invalid format") for one outside the grammar.
    static Data Parse(const std::string& identifier);
    // Builds the identifier "language[-script][-country]" from its parts; the codes are kept as
    // given. Throws ArgumentNullException("languageCode") for an empty language code.
    static Data FromParts(const std::string& languageCode, const std::string& scriptCode,
                          const std::string& countryCode);

    static bool IsValid(const std::string& identifier);
    // True when the language code is non-empty; the other codes are not checked.
    static bool IsValid(const std::string& languageCode, const std::string& scriptCode, const std::string& countryCode);
    // "zh-Hans-CN" gives "zh-Hans", "en-US" gives "en"; a language alone, or a language with a
    // script, has no parent (empty). Throws like Parse for a broken identifier.
    static std::string GetParentIdentifier(const std::string& identifier);
    // The key of a language: German, French, Japanese, Russian and Spanish by their codes; the
    // Chinese of Taiwan, Hong Kong and Macao or in the Hant script traditional, other Chinese
    // simplified; Portuguese of Brazil Brazilian; everything else English.
    static VumoLocalization::LanguageKey KeyOf(const std::string& languageCode, const std::string& scriptCode,
                                               const std::string& countryCode);

    bool operator==(const Data&) const = default;
};

} // namespace VumoLocalization

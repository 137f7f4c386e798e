// DateTimeUtil: the framework's date texts, exchanged with stored values and web services:
// the universal sortable form "yyyy-MM-dd HH:mm:ssZ" and the ISO 8601 form
// "yyyy-MM-ddTHH:mm:ss.fffZ", both written from the clock value unchanged; epoch milliseconds;
// and date texts in the culture of one of the app's languages, from the culture data of ICU.
// Everything but ToLocalizedString works in the invariant culture.
#pragma once

#include "framework/core/Export.h"

#include "framework/core/Utils/Dates/DateTime.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace VumoUtils {

// Raised for a text that does not have the expected date form, or a format pattern the
// culture-aware formatting does not accept.
class FRAMEWORK_CORE_API FormatException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FRAMEWORK_CORE_API DateTimeUtil {
public:
    // "2020-01-01 01:01:01Z" for 2020-01-01 01:01:01.001 of any kind: the Z is written after the
    // clock value as it is. Callers that mean universal time pass a universal date.
    static std::string ToString(const DateTime& date);
    // The exact "u" form first (clock value as written, kind unspecified); else the general
    // parser of the invariant culture, which turns a text carrying Z or an offset into local time.
    static bool TryParse(std::string_view text, DateTime& date);
    // TryParse, or the zero date 0001-01-01 00:00:00 when it fails.
    static DateTime ToDateTime(std::string_view text);

    static std::string ToIso8601String(const DateTime& date);
    static bool TryParseIso8601StringToDateTime(std::string_view text, DateTime& date);
    // Throws FormatException when the text is not of the ISO form.
    static DateTime Iso8601StringToDateTime(std::string_view text);

    // 1970-01-01 00:00:00 universal time plus the milliseconds.
    static DateTime ToUtcDateTime(double milliseconds);
    // Milliseconds from 1970-01-01 to the clock value, whatever the date's kind.
    static double ToUtcMillisecondsSinceEpoch(const DateTime& date);
    static double UtcNowMillisecondsSinceEpoch();

    // The date formatted with a format pattern (the custom and one-letter standard patterns of
    // the framework's date formatting: "d MMMM yyyy", "dddd", "D", ...) in the culture of the
    // language: "zh-Hant" zh-HK, "zh-Hans" zh-CN, "es" es-ES, "ru" ru-RU, "fr" fr-FR, "de" de-DE,
    // "pt-BR" pt-BR, "ja" ja-JP, anything else en-US. A pattern the culture refuses is logged and
    // tried once more in the current culture; a second failure throws FormatException.
    static std::string ToLocalizedString(const DateTime& date, std::string_view activeLanguageIdentifier,
                                         std::string_view dateTimeFormat, bool capitalizeFirstLetter);
    // The culture name ToLocalizedString uses for a language identifier.
    static std::string CultureForLanguage(std::string_view languageIdentifier);
};

} // namespace VumoUtils

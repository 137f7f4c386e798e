// DateTimeUtil: fixed date texts by hand, culture-aware texts through ICU's date formatting (its
// C interface, from the library opened on first use; see CultureLibrary).
//
// [SECTION] Fixed forms
// [SECTION] General parser
// [SECTION] Culture-aware formatting
#include "framework/core/Utils/Dates/DateTimeUtil.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "framework/core/Localization/CultureLibrary.h"

#include <unicode/locid.h>
#include <unicode/uloc.h>
#include <unicode/unistr.h>

#include <cctype>
#include <charconv>
#include <cstdio>
#include <memory>
#include <regex>

namespace VumoUtils {

namespace {

// [SECTION] Fixed forms

std::string Pad(int value, int width) {
    // The width is a minimum: Pad(7, 2) gives "07", while a longer number is written in full.
    // Sixteen characters hold the longest int at the widths used here.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", width, value);
    return buf;
}

// Text without leading digits gives 0, as from_chars then leaves v alone. The callers pass digit
// groups of at most four characters, so the value cannot overflow.
int ToInt(const std::string& s) {
    int v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

// The DateTime constructor turns bad parts into the zero date without a word, so they are checked
// first. On failure `out` stays as it was, which lets TryParse go on to another form.
bool MakeDate(int y, int mo, int d, int h, int mi, int s, int ms, DateTimeKind kind, DateTime& out) {
    if (!DateTime::IsValid(y, mo, d, h, mi, s, ms)) return false;
    out = DateTime(y, mo, d, h, mi, s, ms, kind);
    return true;
}

// [SECTION] General parser

// The forms the invariant culture's general parser is asked to read in practice: ISO-like
// dates with optional time, fraction and zone, "yyyy/MM/dd" and the invariant "MM/dd/yyyy",
// each with an optional time and AM/PM designator.
bool ParseGeneral(std::string_view text, DateTime& out) {
    // Groups 1 to 3 are the date, 4 to 6 the time, 7 the fraction and 8 the zone. A fraction needs
    // seconds before it, but a zone may follow a bare date. The expressions are static because
    // compiling them is costly.
    static const std::regex iso(
        R"(^\s*(\d{4})-(\d{1,2})-(\d{1,2})(?:[T ](\d{1,2}):(\d{2})(?::(\d{2})(?:[.,](\d{1,7}))?)?)?\s*(Z|[+-]\d{2}(?::?\d{2})?)?\s*$)",
        std::regex::icase);
    // Both slash forms keep hour, minute, second and designator in groups 4 to 7, so the code
    // below can share them; just the three date groups differ in order.
    static const std::regex slashYmd(
        R"(^\s*(\d{4})/(\d{1,2})/(\d{1,2})(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?(?:\s*(AM|PM))?)?\s*$)",
        std::regex::icase);
    static const std::regex slashMdy(
        R"(^\s*(\d{1,2})/(\d{1,2})/(\d{4})(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?(?:\s*(AM|PM))?)?\s*$)",
        std::regex::icase);
    const std::string s(text);
    std::smatch m;
    if (std::regex_match(s, m, iso)) {
        int ms = 0;
        int64_t extraTicks = 0;
        if (m[7].matched) {
            std::string frac = m[7].str();
            // Filling up to seven digits turns the fraction into ticks: ".5" becomes 5000000,
            // which is 500 ms and no rest; ".1234567" becomes 123 ms and 4567 ticks.
            frac.resize(7, '0');
            const int64_t ticks = std::stoll(frac);
            ms = static_cast<int>(ticks / DateTime::TicksPerMillisecond);
            extraTicks = ticks % DateTime::TicksPerMillisecond;
        }
        DateTime d;
        if (!MakeDate(ToInt(m[1]), ToInt(m[2]), ToInt(m[3]), m[4].matched ? ToInt(m[4]) : 0,
                      m[5].matched ? ToInt(m[5]) : 0, m[6].matched ? ToInt(m[6]) : 0, ms, DateTimeKind::Unspecified, d))
            return false;
        // The constructor takes nothing finer than milliseconds, so the remaining ticks are added
        // afterwards.
        d = d.AddTicks(extraTicks);
        if (m[8].matched) {
            const std::string zone = m[8].str();
            int64_t offsetMinutes = 0;
            if (zone != "Z" && zone != "z") {
                const int sign = zone[0] == '-' ? -1 : 1;
                std::string digits;
                // Dropping the colon lets "+05:30" and "+0530" share one path: the digits "0530"
                // give 5 and 30, so 330 minutes. A bare "+05" has no minutes and counts them as 0.
                for (char c : zone.substr(1))
                    if (c != ':') digits += c;
                const int hh = ToInt(digits.substr(0, 2));
                const int mm = digits.size() >= 4 ? ToInt(digits.substr(2, 2)) : 0;
                // Hours up to 14 and minutes up to 59 pass; a larger offset makes the whole text
                // fail.
                if (hh > 14 || mm > 59) return false;
                offsetMinutes = sign * (hh * 60 + mm);
            }
            // The offset is subtracted to reach universal time: 10:00+02:00 is 08:00 universal.
            // The result is then local, whereas a text without a zone keeps its clock value and an
            // unspecified kind.
            d = DateTime::FromTicks(d.Ticks() - offsetMinutes * 60 * DateTime::TicksPerSecond, DateTimeKind::Utc)
                    .ToLocalTime();
        }
        out = d;
        return true;
    }
    // The four-digit year stands first in one form and last in the other, so a text cannot match
    // both. `ymd` records which expression filled `m`, and the date groups are picked by it.
    const bool ymd = std::regex_match(s, m, slashYmd);
    if (ymd || std::regex_match(s, m, slashMdy)) {
        const int y = ToInt(ymd ? m[1] : m[3]);
        const int mo = ToInt(ymd ? m[2] : m[1]);
        const int d = ToInt(ymd ? m[3] : m[2]);
        int h = m[4].matched ? ToInt(m[4]) : 0;
        if (m[7].matched) {
            const bool pm = m[7].str()[0] == 'P' || m[7].str()[0] == 'p';
            // With AM or PM the hour must be 1 to 12, so "0:30 AM" and "13:00 PM" fail. The
            // remainder then maps 12 AM to 0, 12 PM to 12 and 3 PM to 15.
            if (h < 1 || h > 12) return false;
            h = (h % 12) + (pm ? 12 : 0);
        }
        return MakeDate(y, mo, d, h, m[5].matched ? ToInt(m[5]) : 0, m[6].matched ? ToInt(m[6]) : 0, 0,
                        DateTimeKind::Unspecified, out);
    }
    return false;
}

// [SECTION] Culture-aware formatting

std::string ToUtf8(const icu::UnicodeString& s) {
    std::string out;
    s.toUTF8String(out);
    return out;
}

// The first run of separator characters between the fields of an ICU pattern: the culture's
// date separator in a short date pattern ("." for German), its time separator in a time pattern.
icu::UnicodeString SeparatorOf(const icu::UnicodeString& pattern, const icu::UnicodeString& fallback) {
    // Skips whatever stands before the first field, then the field's letters, then collects up to
    // the next letter or quote: "dd.MM.yy" gives "." and "h:mm a" gives ":". An empty pattern ends
    // in the fallback.
    int32_t i = 0;
    const int32_t n = pattern.length();
    while (i < n && !u_isalpha(pattern[i])) ++i;
    while (i < n && u_isalpha(pattern[i])) ++i;
    icu::UnicodeString sep;
    while (i < n && !u_isalpha(pattern[i]) && pattern[i] != u'\'') sep.append(pattern[i++]);
    return sep.isEmpty() ? fallback : sep;
}

icu::UnicodeString QuoteLiteral(const icu::UnicodeString& text) {
    // Two quotes with nothing between them mean a literal apostrophe in an ICU pattern, so empty
    // text must add nothing at all.
    if (text.isEmpty()) return {};
    icu::UnicodeString out(u'\'');
    for (int32_t i = 0; i < text.length(); ++i) {
        // A quote inside quoted text is doubled: o'clock becomes 'o''clock'.
        if (text[i] == u'\'') out.append(u"''", 2);
        else out.append(text[i]);
    }
    out.append(u'\'');
    return out;
}

// The offset from universal time that holds on the date itself (so a summer date shows the
// summer offset in winter); an unspecified date reads as local, a universal date has none.
std::string OffsetText(const DateTime& date, int digits) {
    // `digits` picks the form: for an offset of five and a half hours 1 gives "+5", 2 gives "+05"
    // and 3 gives "+05:30".
    const long seconds =
        date.Kind() == DateTimeKind::Utc
            ? 0
            : static_cast<long>((date.Ticks() - date.ToUniversalTime().Ticks()) / DateTime::TicksPerSecond);
    // The sign is taken from the seconds and the digits from their absolute value, so minus three
    // and a half hours reads "-03:30", without a second minus in the minutes.
    const long minutes = std::labs(seconds) / 60;
    std::string out = seconds < 0 ? "-" : "+";
    if (digits == 1) return out + std::to_string(minutes / 60);
    out += Pad(static_cast<int>(minutes / 60), 2);
    if (digits == 3) out += ":" + Pad(static_cast<int>(minutes % 60), 2);
    return out;
}

// The text an ICU function writes into a buffer: `write(buffer, capacity, status)` gives the
// length, and is called again with room enough when the first buffer was too small. Empty on a
// failure.
template <class Write>
icu::UnicodeString ReadText(Write&& write) {
    icu::UnicodeString text;
    int32_t capacity = 128;
    for (int attempt = 0; attempt < 2; ++attempt) {
        UErrorCode status = U_ZERO_ERROR;
        // getBuffer locks the string until releaseBuffer, so each pass has to release it, with
        // length 0 when the write failed.
        UChar* buffer = text.getBuffer(capacity);
        const int32_t length = buffer ? write(buffer, capacity, &status) : 0;
        const bool done = U_SUCCESS(status) && length <= capacity;
        text.releaseBuffer(done ? length : 0);
        // A second pass helps only when the buffer was too small; another error ends the loop with
        // empty text.
        if (done || status != U_BUFFER_OVERFLOW_ERROR) break;
        // ICU reports the full length even when the text did not fit, so the second pass has the
        // right size, with one more for the closing NUL.
        capacity = length + 1;
    }
    return text;
}

// A date format of the ICU locale ID ("de_DE"; "" for the root locale); null when none opens.
struct DateFormatCloser {
    void operator()(UDateFormat* f) const { VumoLocalization::Culture().dateFormatClose(f); }
};
using DateFormatPtr = std::unique_ptr<UDateFormat, DateFormatCloser>;

DateFormatPtr OpenStyledFormat(UDateFormatStyle dateStyle, UDateFormatStyle timeStyle, const std::string& locale) {
    UErrorCode status = U_ZERO_ERROR;
    // The ICU call takes the time style before the date style, the reverse of this helper's
    // parameters.
    DateFormatPtr f(VumoLocalization::Culture().dateFormatOpen(timeStyle, dateStyle, locale.c_str(), nullptr, 0,
                                                               nullptr, 0, &status));
    // A format handed back along with an error is closed here, so callers need to test only for
    // null.
    if (U_FAILURE(status)) f.reset();
    return f;
}

// The culture's pattern for the styles ("dd.MM.yy" for a short German date); empty without one.
icu::UnicodeString StyledPattern(UDateFormatStyle dateStyle, UDateFormatStyle timeStyle, const std::string& locale) {
    DateFormatPtr f = OpenStyledFormat(dateStyle, timeStyle, locale);
    if (!f) return {};
    return ReadText([&](UChar* buffer, int32_t capacity, UErrorCode* status) {
        // The false asks for the standard pattern letters rather than localized ones; SeparatorOf
        // and the formatter rely on the standard letters.
        return VumoLocalization::Culture().dateFormatPattern(f.get(), false, buffer, capacity, status);
    });
}

// What a custom pattern needs from the culture: the texts that stand in for "/" and ":".
struct CultureData {
    std::string locale; // an ICU locale ID
    icu::UnicodeString dateSeparator;
    icu::UnicodeString timeSeparator;
};

CultureData MakeCulture(const std::string& locale) {
    CultureData c{locale, u"/", u":"};
    // When the culture gives no pattern, StyledPattern is empty and the separator falls back to
    // "/" here and ":" below.
    c.dateSeparator = SeparatorOf(StyledPattern(UDAT_SHORT, UDAT_NONE, locale), u"/");
    c.timeSeparator = SeparatorOf(StyledPattern(UDAT_NONE, UDAT_SHORT, locale), u":");
    return c;
}

// Turns a custom format pattern of the framework's date formatting into an ICU pattern.
icu::UnicodeString ConvertCustomPattern(const std::u16string& f, const DateTime& date, const CultureData& culture) {
    icu::UnicodeString out;
    size_t i = 0;
    // Length of the run of equal characters starting at i, at least 1. A case that uses it stores
    // the result in `n`, so that the loop steps over the whole run.
    auto run = [&](char16_t c) {
        size_t n = 1;
        while (i + n < f.size() && f[i + n] == c) ++n;
        return n;
    };
    auto letters = [](char16_t c, size_t n) {
        return icu::UnicodeString(static_cast<int32_t>(n), c, static_cast<int32_t>(n));
    };
    while (i < f.size()) {
        const char16_t c = f[i];
        size_t n = 1;
        switch (c) {
        // One or two letters are the day number, three the short weekday name and four or more the
        // full one, which ICU writes with E: "ddd" becomes "EEE".
        case u'd':
            n = run(c);
            out += n <= 2 ? letters(u'd', n) : letters(u'E', n == 3 ? 3 : 4);
            break;
        case u'f':
        case u'F':
            n = run(c);
            // A tick is the seventh decimal place of a second, so a longer fraction is refused.
            // Both letters give a fixed number of digits.
            if (n > 7) throw FormatException("Input string was not in a correct format.");
            out += letters(u'S', n);
            break;
        case u'g':
            n = run(c);
            out += u"G";
            break;
        // These letters mean the same to ICU; runs longer than two count as two.
        case u'h':
        case u'H':
        case u'm':
        case u's':
            n = run(c);
            out += letters(c, n > 2 ? 2 : n);
            break;
        case u'M':
            n = run(c);
            // Capped at four, the full month name, because five letters ask ICU for the narrow
            // one-letter name.
            out += letters(u'M', n > 4 ? 4 : n);
            break;
        case u't':
            n = run(c);
            out += u"a";
            break;
        case u'y':
            n = run(c);
            // A single y in ICU writes the full year, so the year without its century goes in as
            // literal text: 2024 gives "24" and 2009 gives "9".
            if (n == 1) out += QuoteLiteral(icu::UnicodeString::fromUTF8(std::to_string(date.Year() % 100)));
            else out += letters(u'y', n);
            break;
        case u'K':
            // Universal dates get "Z", local ones their offset such as "+02:00", and unspecified
            // ones nothing.
            out += QuoteLiteral(date.Kind() == DateTimeKind::Utc     ? u"Z"
                                : date.Kind() == DateTimeKind::Local ? icu::UnicodeString::fromUTF8(OffsetText(date, 3))
                                                                     : icu::UnicodeString());
            break;
        case u'z':
            n = run(c);
            // The offset is worked out here and quoted because the formatter runs in a zone
            // without offset, where ICU's own zone letters would show zero.
            out += QuoteLiteral(icu::UnicodeString::fromUTF8(OffsetText(date, n >= 3 ? 3 : static_cast<int>(n))));
            break;
        // Separators are quoted so that ICU copies them as text and does not read a letter in them
        // as a field.
        case u':': out += QuoteLiteral(culture.timeSeparator); break;
        case u'/': out += QuoteLiteral(culture.dateSeparator); break;
        case u'\'':
        case u'"': {
            const size_t end = f.find(c, i + 1);
            if (end == std::u16string::npos) throw FormatException("Cannot find a matching quote character.");
            out += QuoteLiteral(icu::UnicodeString(f.data() + i + 1, static_cast<int32_t>(end - i - 1)));
            // Steps over both quotes as well: for 'at' at index 0 the closing quote is at 3, so n
            // is 4.
            n = end - i + 1;
            break;
        }
        case u'\\':
            // A backslash makes the next character literal, so one at the end of the format has
            // nothing to act on and throws.
            if (i + 1 >= f.size()) throw FormatException("Input string was not in a correct format.");
            out += QuoteLiteral(icu::UnicodeString(f[i + 1]));
            n = 2;
            break;
        case u'%':
            if (i + 1 >= f.size() || f[i + 1] == u'%')
                throw FormatException("Input string was not in a correct format.");
            n = 1; // the next character is read as a one-letter custom pattern
            break;
        default:
            // ICU reserves the ASCII letters as pattern letters, so one not handled above is
            // quoted to appear as itself. Spaces, commas and digits can go in bare.
            out += (c < 0x80 && std::isalpha(static_cast<int>(c))) ? QuoteLiteral(icu::UnicodeString(c))
                                                                   : icu::UnicodeString(c);
            break;
        }
        i += n;
    }
    return out;
}

// A one-letter standard format: an ICU pattern for the culture, or a fixed invariant pattern.
icu::UnicodeString StandardPattern(char16_t c, const std::string& locale, bool& universal) {
    auto styled = [&](UDateFormatStyle dateStyle, UDateFormatStyle timeStyle) {
        return StyledPattern(dateStyle, timeStyle, locale);
    };
    // Asks ICU for the culture's own order and punctuation of the wanted fields: month and day
    // give "MMMM d" in English and "d. MMMM" in German.
    auto skeleton = [&](const char16_t* sk) {
        const VumoLocalization::CultureLibrary& lib = VumoLocalization::Culture();
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<UDateTimePatternGenerator, decltype(lib.patternGeneratorClose)> g(
            lib.patternGeneratorOpen(locale.c_str(), &status), lib.patternGeneratorClose);
        // The exception reaches ToLocalizedString, which logs it and tries again with ICU's
        // default locale.
        if (U_FAILURE(status) || !g) throw FormatException("No culture data for the pattern.");
        icu::UnicodeString p = ReadText([&](UChar* buffer, int32_t capacity, UErrorCode* st) {
            return lib.bestPattern(g.get(), sk, -1, buffer, capacity, st);
        });
        if (p.isEmpty()) throw FormatException("No culture data for the pattern.");
        return p;
    };
    switch (c) {
    case u'd': return styled(UDAT_SHORT, UDAT_NONE);
    case u'D': return styled(UDAT_FULL, UDAT_NONE);
    case u't': return styled(UDAT_NONE, UDAT_SHORT);
    case u'T': return styled(UDAT_NONE, UDAT_MEDIUM);
    case u'f': return styled(UDAT_FULL, UDAT_SHORT);
    case u'F': return styled(UDAT_FULL, UDAT_MEDIUM);
    case u'g': return styled(UDAT_SHORT, UDAT_SHORT);
    case u'G': return styled(UDAT_SHORT, UDAT_MEDIUM);
    // The flag tells FormatInCulture to convert the date to universal time; the other letters
    // leave it alone.
    case u'U': universal = true; return styled(UDAT_FULL, UDAT_MEDIUM);
    case u'm':
    case u'M': return skeleton(u"MMMMd");
    case u'y':
    case u'Y': return skeleton(u"yMMMM");
    case u's': return u"yyyy-MM-dd'T'HH:mm:ss";
    case u'u': return u"yyyy-MM-dd HH:mm:ss'Z'";
    case u'o':
    // Ends at milliseconds; FormatInCulture appends the last four digits and the zone, which
    // depend on the date.
    case u'O': return u"yyyy-MM-dd'T'HH:mm:ss.SSS";
    case u'r':
    case u'R': return u"EEE, dd MMM yyyy HH:mm:ss 'GMT'";
    default: throw FormatException("Input string was not in a correct format.");
    }
}

// Picks a pattern for the format, then has ICU write the date with it. One character names a
// standard format and longer text is a custom pattern; what cannot be read throws FormatException.
std::string FormatInCulture(const DateTime& date, std::string_view format, const std::string& requested) {
    std::u16string f;
    {
        icu::UnicodeString u =
            icu::UnicodeString::fromUTF8(icu::StringPiece(format.data(), static_cast<int32_t>(format.size())));
        f.assign(u.getBuffer(), u.getBuffer() + u.length());
    }
    // Without a format the date is written as short date and medium time.
    if (f.empty()) f = u"G";
    std::string locale = requested;
    DateTime value = date;
    icu::UnicodeString pattern;
    if (f.size() == 1) {
        bool universal = false;
        // Cleared before the pattern is built and the formatter opened, so both use the root
        // locale and a culture with its own digits cannot change these forms.
        if (f[0] == u'r' || f[0] == u'R' || f[0] == u's' || f[0] == u'u' || f[0] == u'o' || f[0] == u'O')
            locale.clear(); // the root locale
        pattern = StandardPattern(f[0], locale, universal);
        if (universal) value = date.ToUniversalTime();
        if (f[0] == u'o' || f[0] == u'O') {
            // Seven fraction digits and the kind's zone, as the round-trip form has them.
            const int64_t sub = value.Ticks() % DateTime::TicksPerMillisecond;
            // For a fraction of .1234567 SSS writes 123 and this adds 4567. The padding matters: a
            // rest of 42 ticks has to read 0042.
            pattern += QuoteLiteral(icu::UnicodeString::fromUTF8(Pad(static_cast<int>(sub), 4)));
            if (value.Kind() == DateTimeKind::Utc) pattern += u"'Z'";
            else if (value.Kind() == DateTimeKind::Local)
                pattern += QuoteLiteral(icu::UnicodeString::fromUTF8(OffsetText(value, 3)));
        }
    } else {
        // The percent sign marks a lone letter as custom: "d" is the short date, while "%d" is the
        // day number. It is dropped after the length test, so the remaining letter still goes
        // through ConvertCustomPattern.
        if (f[0] == u'%' && f.size() == 2) f.erase(0, 1);
        pattern = ConvertCustomPattern(f, value, MakeCulture(locale));
    }
    const VumoLocalization::CultureLibrary& lib = VumoLocalization::Culture();
    // The clock value is written as it is: format it as universal time in a zone without offset.
    UErrorCode status = U_ZERO_ERROR;
    // UDAT_PATTERN for both styles makes ICU take the pattern passed here; the -1 says that the
    // zone name ends at its NUL.
    DateFormatPtr formatter(lib.dateFormatOpen(UDAT_PATTERN, UDAT_PATTERN, locale.c_str(), u"Etc/GMT", -1,
                                               pattern.getBuffer(), pattern.length(), &status));
    if (U_FAILURE(status) || !formatter) throw FormatException(std::string("Bad date pattern: ") + u_errorName(status));
    // ICU counts milliseconds from 1970 as a double: one second past the epoch is 10,000,000 ticks
    // and so 1000. Earlier dates are negative.
    const UDate millis = static_cast<UDate>(value.Ticks() - DateTime::UnixEpochTicks) / DateTime::TicksPerMillisecond;
    return ToUtf8(ReadText([&](UChar* buffer, int32_t capacity, UErrorCode* st) {
        return lib.dateFormatFormat(formatter.get(), millis, buffer, capacity, nullptr, st);
    }));
}

std::string CapitalizeFirst(const std::string& text) {
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(text);
    if (u.isEmpty()) return text;
    // A character outside the basic plane takes two UTF-16 units, and both must be replaced
    // together. The upper-case form may be longer than the original.
    const int32_t len = U16_LENGTH(u.char32At(0));
    icu::UnicodeString first(u, 0, len);
    first.toUpper(icu::Locale::getDefault());
    u.replace(0, len, first);
    return ToUtf8(u);
}

} // namespace

std::string DateTimeUtil::ToString(const DateTime& d) {
    // The fields are written as they stand, without conversion, and the Z is fixed text whatever
    // the kind. Fractions of a second are dropped.
    return Pad(d.Year(), 4) + "-" + Pad(d.Month(), 2) + "-" + Pad(d.Day(), 2) + " " + Pad(d.Hour(), 2) + ":" +
           Pad(d.Minute(), 2) + ":" + Pad(d.Second(), 2) + "Z";
}

bool DateTimeUtil::TryParse(std::string_view text, DateTime& date) {
    // ToString's own form is tried first because here the Z is plain text: the clock value comes
    // back unchanged with an unspecified kind. ParseGeneral would take the Z as a zone and convert
    // to local time.
    static const std::regex u(R"(^(\d{4})-(\d{2})-(\d{2}) (\d{2}):(\d{2}):(\d{2})Z$)");
    const std::string s(text);
    std::smatch m;
    if (std::regex_match(s, m, u) && MakeDate(ToInt(m[1]), ToInt(m[2]), ToInt(m[3]), ToInt(m[4]), ToInt(m[5]),
                                              ToInt(m[6]), 0, DateTimeKind::Unspecified, date))
        return true;
    // On failure `date` keeps its value, since the parsers write to it only on success.
    return ParseGeneral(text, date);
}

DateTime DateTimeUtil::ToDateTime(std::string_view text) {
    DateTime d;
    // Unreadable text gives the zero date, 0001-01-01, which a text naming that day gives too;
    // TryParse tells them apart.
    return TryParse(text, d) ? d : DateTime();
}

std::string DateTimeUtil::ToIso8601String(const DateTime& d) {
    // Cut to milliseconds, so finer ticks are lost. The three digits are what the strict parser
    // below expects.
    return Pad(d.Year(), 4) + "-" + Pad(d.Month(), 2) + "-" + Pad(d.Day(), 2) + "T" + Pad(d.Hour(), 2) + ":" +
           Pad(d.Minute(), 2) + ":" + Pad(d.Second(), 2) + "." + Pad(d.Millisecond(), 3) + "Z";
}

bool DateTimeUtil::TryParseIso8601StringToDateTime(std::string_view text, DateTime& date) {
    // Exactly three fraction digits and a Z, with no spaces around them. As in TryParse's first
    // form, the Z causes no conversion and the kind is unspecified.
    static const std::regex iso(R"(^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})\.(\d{3})Z$)");
    const std::string s(text);
    std::smatch m;
    return std::regex_match(s, m, iso) && MakeDate(ToInt(m[1]), ToInt(m[2]), ToInt(m[3]), ToInt(m[4]), ToInt(m[5]),
                                                   ToInt(m[6]), ToInt(m[7]), DateTimeKind::Unspecified, date);
}

DateTime DateTimeUtil::Iso8601StringToDateTime(std::string_view text) {
    DateTime d;
    if (!TryParseIso8601StringToDateTime(text, d))
        throw FormatException("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
    return d;
}

DateTime DateTimeUtil::ToUtcDateTime(double milliseconds) {
    // Negative values reach back before 1970. AddMilliseconds stops at either end of the calendar
    // and ignores NaN, which therefore gives the epoch itself.
    return DateTime::FromTicks(DateTime::UnixEpochTicks, DateTimeKind::Utc).AddMilliseconds(milliseconds);
}

double DateTimeUtil::ToUtcMillisecondsSinceEpoch(const DateTime& date) {
    // Undoes ToUtcDateTime. The kind is not consulted, so a local date is counted by its clock
    // value. Ticks below a millisecond survive as a fraction.
    return static_cast<double>(date.Ticks() - DateTime::UnixEpochTicks) / DateTime::TicksPerMillisecond;
}

double DateTimeUtil::UtcNowMillisecondsSinceEpoch() { return ToUtcMillisecondsSinceEpoch(DateTime::UtcNow()); }

std::string DateTimeUtil::CultureForLanguage(std::string_view id) {
    // Identifiers must match exactly, case included; one not listed, such as "pt" without a
    // region, gets "en-US".
    if (id == "zh-Hant") return "zh-HK";
    if (id == "zh-Hans") return "zh-CN";
    if (id == "es") return "es-ES";
    if (id == "ru") return "ru-RU";
    if (id == "fr") return "fr-FR";
    if (id == "de") return "de-DE";
    if (id == "pt-BR") return "pt-BR";
    if (id == "ja") return "ja-JP";
    return "en-US";
}

std::string DateTimeUtil::ToLocalizedString(const DateTime& date, std::string_view activeLanguageIdentifier,
                                            std::string_view dateTimeFormat, bool capitalizeFirstLetter) {
    // Without ICU's culture data a date reads in the fixed form.
    if (!VumoLocalization::Culture().available()) return ToString(date);
    std::string text;
    try {
        text = FormatInCulture(date, dateTimeFormat,
                               VumoLocalization::LocaleIdOf(CultureForLanguage(activeLanguageIdentifier)));
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
        // Covers a culture whose data cannot be used. This call is outside the try block, so a
        // format that is wrong in itself throws again and leaves the function.
        text = FormatInCulture(date, dateTimeFormat, uloc_getDefault());
    }
    if (capitalizeFirstLetter && !text.empty()) text = CapitalizeFirst(text);
    return text;
}

} // namespace VumoUtils

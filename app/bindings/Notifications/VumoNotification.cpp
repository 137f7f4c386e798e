/*
 * Converts notifications between their fields, their date texts and the JSON stored in the
 * preferences. A date is written in one of two text forms, and ScheduledTime parses that text anew
 * on each call, trying the round-trip form first and the general form second. Reading is lenient
 * throughout: bad members, dates or list entries turn into defaults instead of exceptions. The
 * extra data travels as two lists matched by index, which GetExtraData joins into a map.
 */
#include "app/bindings/Notifications/VumoNotification.h"

#include "engine/core/Debug.h"

#include <cstdio>
#include <cstdlib>

namespace VumoNotifications {

using VumoUtils::DateTime;
using VumoUtils::DateTimeKind;

namespace {

// The UTF-16 code units of UTF-8 text; a byte that starts no valid sequence counts as U+FFFD.
std::vector<std::uint16_t> Utf16Units(const std::string& text) {
    std::vector<std::uint16_t> units;
    // The byte count is an upper bound: one to three bytes give one unit and four bytes give at
    // most two.
    units.reserve(text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
        std::uint32_t cp = 0xFFFD;
        size_t len = 1;
        const unsigned char c = s[i];
        // The bounds test comes first, so a sequence cut off at the end of the text is not read
        // past. Its lead byte then counts as one U+FFFD, and so does each continuation byte left
        // over.
        auto cont = [&](size_t k) { return i + k < n && (s[i + k] & 0xC0) == 0x80; };
        if (c < 0x80) cp = c;
        else if ((c & 0xE0) == 0xC0 && cont(1)) cp = ((c & 0x1Fu) << 6) | (s[i + 1] & 0x3Fu), len = 2;
        else if ((c & 0xF0) == 0xE0 && cont(1) && cont(2))
            cp = ((c & 0x0Fu) << 12) | ((s[i + 1] & 0x3Fu) << 6) | (s[i + 2] & 0x3Fu), len = 3;
        else if ((c & 0xF8) == 0xF0 && cont(1) && cont(2) && cont(3))
            cp = ((c & 0x07u) << 18) | ((s[i + 1] & 0x3Fu) << 12) | ((s[i + 2] & 0x3Fu) << 6) | (s[i + 3] & 0x3Fu),
            len = 4;
        i += len;
        // Code points above U+FFFF become a surrogate pair. U+1F600 less 0x10000 is 0xF600; its
        // upper bits 0x3D give 0xD83D and its lower ten bits 0x200 give 0xDE00.
        if (cp >= 0x10000 && cp <= 0x10FFFF) {
            cp -= 0x10000;
            units.push_back(static_cast<std::uint16_t>(0xD800 + (cp >> 10)));
            units.push_back(static_cast<std::uint16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            // Four-byte forms can encode values above 0x10FFFF, which have no surrogate pair; the
            // whole sequence then becomes one U+FFFD.
            units.push_back(static_cast<std::uint16_t>(cp > 0xFFFF ? 0xFFFD : cp));
        }
    }
    return units;
}

// Reads exactly count decimal digits, with no sign or blanks allowed. On failure value may hold a
// partial number, so callers use it only after true.
bool Digits(const std::string& text, size_t at, size_t count, int& value) {
    if (at + count > text.size()) return false;
    value = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

// Checks the parts before constructing the date, so 02/30 is refused here; out is left untouched
// on failure.
bool MakeDate(int y, int mo, int d, int h, int mi, int s, DateTime& out) {
    if (!DateTime::IsValid(y, mo, d, h, mi, s)) return false;
    out = DateTime(y, mo, d, h, mi, s);
    return true;
}

// "yyyy-MM-ddTHH:mm:ss", an optional fraction of up to seven digits, then "Z", an offset or nothing.
bool ParseRoundTrip(const std::string& t, DateTime& date) {
    int y, mo, d, h, mi, s;
    // The length test has to stay first, as it makes the fixed positions after it readable.
    if (t.size() < 19 || t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' || t[16] != ':') return false;
    if (!Digits(t, 0, 4, y) || !Digits(t, 5, 2, mo) || !Digits(t, 8, 2, d) || !Digits(t, 11, 2, h) ||
        !Digits(t, 14, 2, mi) || !Digits(t, 17, 2, s))
        return false;
    DateTime base;
    if (!MakeDate(y, mo, d, h, mi, s, base)) return false;
    size_t at = 19;
    std::int64_t fraction = 0;
    if (at < t.size() && t[at] == '.') {
        ++at;
        std::int64_t scale = DateTime::TicksPerSecond;
        size_t digits = 0;
        while (at < t.size() && t[at] >= '0' && t[at] <= '9') {
            if (++digits > 7) return false;
            scale /= 10;
            // Each digit is worth a tenth of the one before: ".25" adds 2 times 1,000,000 and 5
            // times 100,000 ticks, 2,500,000 in all. An eighth digit would be finer than one tick,
            // so it is refused.
            fraction += (t[at] - '0') * scale;
            ++at;
        }
        // A point with no digit after it is malformed.
        if (digits == 0) return false;
    }
    const DateTime clock = DateTime::FromTicks(base.Ticks() + fraction);
    if (at == t.size()) {
        date = clock;
        return true;
    }
    if (t[at] == 'Z' && at + 1 == t.size()) {
        date = clock.SpecifyKind(DateTimeKind::Utc);
        return true;
    }
    int oh, om;
    // The length test stands before the reads at t[at + 3] and beyond, and it also rules out text
    // after the offset.
    if ((t[at] != '+' && t[at] != '-') || at + 6 != t.size() || t[at + 3] != ':' || !Digits(t, at + 1, 2, oh) ||
        !Digits(t, at + 4, 2, om) || oh > 14 || om > 59)
        return false;
    // The offset says how far the clock is ahead of UTC, so it is subtracted: 08:30 at +01:00 is
    // 07:30 UTC. ToLocalTime then expresses that instant in the device's own zone, so the clock
    // reading may differ from the one in the text.
    const std::int64_t offset = (oh * 3600LL + om * 60LL) * DateTime::TicksPerSecond * (t[at] == '-' ? -1 : 1);
    date = DateTime::FromTicks(clock.Ticks() - offset, DateTimeKind::Utc).ToLocalTime();
    return true;
}

// "MM/dd/yyyy HH:mm:ss", the general invariant form.
bool ParseGeneral(const std::string& t, DateTime& date) {
    int y, mo, d, h, mi, s;
    if (t.size() != 19 || t[2] != '/' || t[5] != '/' || t[10] != ' ' || t[13] != ':' || t[16] != ':') return false;
    if (!Digits(t, 0, 2, mo) || !Digits(t, 3, 2, d) || !Digits(t, 6, 4, y) || !Digits(t, 11, 2, h) ||
        !Digits(t, 14, 2, mi) || !Digits(t, 17, 2, s))
        return false;
    return MakeDate(y, mo, d, h, mi, s, date);
}

std::string JsonText(const nlohmann::json& json, const char* key) {
    auto it = json.find(key);
    return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::vector<std::string> Texts(const nlohmann::json& json, const char* key) {
    std::vector<std::string> out;
    auto it = json.find(key);
    if (it == json.end() || !it->is_array()) return out;
    // An entry that is no string becomes an empty one instead of being skipped, which would shift
    // later values against their keys.
    for (const auto& v : *it) out.push_back(v.is_string() ? v.get<std::string>() : std::string());
    return out;
}

} // namespace

// The hash reads the member ID, not the moved-from parameter. This relies on ID being declared
// before IDNumber, since members are initialized in declaration order.
VumoNotification::VumoNotification(std::string id, const DateTime& date, std::string bodyText,
                                   const ExtraData* extraData)
    : ID(std::move(id)), IDNumber(GetDeterministicHashCode(ID)), BodyText(std::move(bodyText)),
      m_ScheduledTimeInvariantString(ToRoundTripString(date)) {
    if (extraData)
        for (const auto& [key, value] : *extraData) {
            m_Keys.push_back(key);
            m_Values.push_back(value);
        }
}

DateTime VumoNotification::ScheduledTime() const {
    DateTime date;
    return TryParseInvariant(m_ScheduledTimeInvariantString, date) ? date : DateTime();
}

// Fractions of a second are lost. The slash at the third position makes ParseRoundTrip refuse this
// text, so ParseGeneral reads it back.
void VumoNotification::SetScheduledTime(const DateTime& date) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", date.Month(), date.Day(), date.Year(),
                  date.Hour(), date.Minute(), date.Second());
    m_ScheduledTimeInvariantString = text;
}

std::string VumoNotification::ScheduledTimeString() const {
    const DateTime date = ScheduledTime();
    char text[32];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d %02d:%02d:%02d", date.Day(), date.Month(), date.Year(),
                  date.Hour(), date.Minute(), date.Second());
    return text;
}

std::optional<std::map<std::string, std::string>> VumoNotification::GetExtraData() const {
    if (m_Keys.size() != m_Values.size()) {
        engine::Debug::LogError("[VumoNotification] incorrect number of keys (" + std::to_string(m_Keys.size()) +
                                ") and values (" + std::to_string(m_Values.size()) + ")");
        return std::nullopt;
    }
    std::map<std::string, std::string> data;
    // When a key occurs twice, the later value wins.
    for (size_t i = 0; i < m_Keys.size(); ++i) data[m_Keys[i]] = m_Values[i];
    return data;
}

// Units at even positions feed h1 and those at odd positions h2: for "abc", h1 takes a and c, h2
// takes b. The arithmetic is unsigned because it is meant to wrap, which would be undefined for
// signed integers. IDNumber is stored with the notification, so a changed formula would no longer
// match numbers already saved.
std::int32_t VumoNotification::GetDeterministicHashCode(const std::string& value) {
    const auto units = Utf16Units(value);
    std::uint32_t h1 = 352654597u, h2 = 352654597u;
    for (size_t i = 0; i < units.size(); i += 2) {
        h1 = (h1 * 33u) ^ units[i];
        if (i == units.size() - 1) break;
        h2 = (h2 * 33u) ^ units[i + 1];
    }
    return static_cast<std::int32_t>(h1 + h2 * 1566083941u);
}

std::string VumoNotification::ToRoundTripString(const DateTime& date) {
    char text[48];
    const auto fraction = date.Ticks() % DateTime::TicksPerSecond;
    int n = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld", date.Year(), date.Month(),
                          date.Day(), date.Hour(), date.Minute(), date.Second(), static_cast<long long>(fraction));
    std::string out(text, static_cast<size_t>(n));
    if (date.Kind() == DateTimeKind::Utc) {
        out += 'Z';
    } else if (date.Kind() == DateTimeKind::Local) {
        const std::int64_t offsetMinutes =
            (date.Ticks() - date.ToUniversalTime().Ticks()) / (DateTime::TicksPerSecond * 60);
        // The sign is written separately, since dividing would lose it for offsets under an hour.
        // An offset of -210 minutes gives 210, split into 3 and 30, hence "-03:30".
        const std::int64_t a = std::llabs(offsetMinutes);
        std::snprintf(text, sizeof text, "%c%02lld:%02lld", offsetMinutes < 0 ? '-' : '+',
                      static_cast<long long>(a / 60), static_cast<long long>(a % 60));
        out += text;
    }
    return out;
}

bool VumoNotification::TryParseInvariant(const std::string& text, DateTime& date) {
    // Both parsers assign date only on success, so a failed first attempt leaves nothing behind
    // and the caller's date survives a total failure.
    return ParseRoundTrip(text, date) || ParseGeneral(text, date);
}

// The ordered type writes the members in the order they are added here. The member names must
// match those FromJson looks up, or stored lists lose the data.
nlohmann::ordered_json VumoNotification::ToJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["ID"] = ID;
    json["IDNumber"] = IDNumber;
    json["BodyText"] = BodyText;
    json["ImageFile"] = ImageFile;
    json["SoundFile"] = SoundFile;
    json["m_ScheduledTimeInvariantString"] = m_ScheduledTimeInvariantString;
    json["m_Keys"] = m_Keys;
    json["m_Values"] = m_Values;
    return json;
}

VumoNotification VumoNotification::FromJson(const nlohmann::json& json) {
    VumoNotification n;
    if (!json.is_object()) return n;
    n.ID = JsonText(json, "ID");
    if (auto it = json.find("IDNumber"); it != json.end() && it->is_number_integer()) {
        const auto v = it->get<std::int64_t>();
        // A number outside the 32-bit range leaves IDNumber at 0; it is not recomputed from ID.
        if (v >= INT32_MIN && v <= INT32_MAX) n.IDNumber = static_cast<std::int32_t>(v);
    }
    n.BodyText = JsonText(json, "BodyText");
    n.ImageFile = JsonText(json, "ImageFile");
    n.SoundFile = JsonText(json, "SoundFile");
    n.m_ScheduledTimeInvariantString = JsonText(json, "m_ScheduledTimeInvariantString");
    n.m_Keys = Texts(json, "m_Keys");
    n.m_Values = Texts(json, "m_Values");
    return n;
}

std::string VumoNotificationData::ToJsonText() const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& n : notifications) list.push_back(n.ToJson());
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["notifications"] = std::move(list);
    // Bytes that are not valid UTF-8 are replaced in the output; the default handler would throw
    // on them.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<VumoNotificationData> VumoNotificationData::FromJsonText(const std::string& text) {
    // With exceptions turned off, a syntax error yields a discarded value, tested on the next
    // line.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    VumoNotificationData data;
    if (auto it = json.find("notifications"); it != json.end() && it->is_array())
        for (const auto& item : *it) data.notifications.push_back(VumoNotification::FromJson(item));
    return data;
}

} // namespace VumoNotifications

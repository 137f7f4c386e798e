// DeviceProfile: the strict reader of profile files, the shipped profiles by name, and Apply's
// reports to Screen, SystemInfo and QualitySettings. Leans on nlohmann's JSON parser (without
// exceptions) and the generated table of shipped profiles.
#include "engine/input/DeviceProfile.h"

#include "engine/core/Debug.h"
#include "engine/core/QualitySettings.h"
#include "engine/input/Screen.h"
#include "engine/input/SystemInfo.h"
#include "engine/input/internal/ShippedDeviceProfiles.h"
#include "engine/io/ProcessState.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace engine {

namespace {

using nlohmann::json;

// Profile files are a few hundred bytes; anything far larger is not one.
constexpr std::uintmax_t kMaxProfileBytes = 64 * 1024;
// Bounds the screen's width and height, and each number of a safe area as well.
constexpr int kMaxScreenSide = 16384;
constexpr float kMaxDpi = 2000.0f;
// 1,048,576 MB. System and graphics memory are added as ints later, and two values at this limit
// still fit.
constexpr int kMaxMemoryMB = 1 << 20;
// Below this much system and graphics memory together a device counts as low on memory.
constexpr int kLowMemoryMB = 700;
// From here up the class is high; totals from 700 to 3071 MB are normal.
constexpr int kHighMemoryMB = 3072;

// Holds the profile applied last. It is built on first use, so code that runs during static
// start-up can reach it whatever the order of the files.
DeviceProfile& CurrentProfile() {
    static DeviceProfile p;
    return p;
}

// Reads an integer field in [lo, hi]; false with the reason in `error` otherwise.
bool ReadProfileInt(const json& v, const char* field, int lo, int hi, int& out, std::string& error) {
    bool inRange = false;
    // Must be tested before the signed case, because the library's integer test also accepts
    // unsigned values. Read as signed, 18446744073709551615 would turn into -1.
    if (v.is_number_unsigned()) {
        const uint64_t u = v.get<uint64_t>();
        // A negative lower bound is raised to 0 before the cast; otherwise it would wrap to a huge
        // number and refuse everything.
        inRange = u >= static_cast<uint64_t>(std::max(lo, 0)) && u <= static_cast<uint64_t>(hi);
        if (inRange) out = static_cast<int>(u);
    } else if (v.is_number_integer()) {
        // The parser stores whole numbers without a minus sign as unsigned, so parsed text gets
        // here with negative ones.
        const int64_t i = v.get<int64_t>();
        inRange = i >= lo && i <= hi;
        if (inRange) out = static_cast<int>(i);
    } else {
        // Numbers written with a fraction land here too: 90.0 is refused although its value is
        // whole.
        error = std::string("\"") + field + "\" must be a whole number";
        return false;
    }
    if (!inRange)
        error = std::string("\"") + field + "\" must be from " + std::to_string(lo) + " to " + std::to_string(hi);
    return inRange;
}

bool ReadProfileNumber(const json& v, const char* field, float lo, float hi, float& out, std::string& error) {
    if (!v.is_number()) {
        error = std::string("\"") + field + "\" must be a number";
        return false;
    }
    // Checked as a double and narrowed to float only once it is known to be finite and in range.
    const double d = v.get<double>();
    if (!std::isfinite(d) || d < lo || d > hi) {
        // The limits are cast to int for the message, since to_string would print a float as
        // 2000.000000.
        error = std::string("\"") + field + "\" must be from " + std::to_string(static_cast<int>(lo)) + " to " +
                std::to_string(static_cast<int>(hi));
        return false;
    }
    out = static_cast<float>(d);
    return true;
}

// Compares plain ASCII ranges, so the result does not depend on the locale and bytes of other
// alphabets are refused.
bool IsProfileNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == ' ';
}

bool ReadProfileSafeArea(const json& v, int width, int height, Rect& out, std::string& error) {
    if (!v.is_object()) {
        error = "\"safeArea\" must be an object with x, y, width and height";
        return false;
    }
    float f[4] = {};
    // The order matters: f[0] to f[3] are read under these names and used by position below.
    const char* keys[4] = {"x", "y", "width", "height"};
    // Unknown names are looked for before missing ones, so a misspelt "widht" is reported as
    // unknown and not as a lacking "width".
    for (auto it = v.begin(); it != v.end(); ++it) {
        const std::string& key = it.key();
        const auto* k = std::find_if(std::begin(keys), std::end(keys), [&](const char* n) { return key == n; });
        if (k == std::end(keys)) {
            error = "\"safeArea\" has an unknown field";
            return false;
        }
    }
    for (int i = 0; i < 4; ++i) {
        // Has to come before the read below: indexing a const JSON object with a key it lacks is
        // undefined in this library.
        if (!v.contains(keys[i])) {
            error = std::string("\"safeArea\" lacks \"") + keys[i] + "\"";
            return false;
        }
        if (!ReadProfileNumber(v[keys[i]], keys[i], 0.0f, static_cast<float>(kMaxScreenSide), f[i], error)) {
            // The number reader names just the field, so the enclosing object is put in front of
            // its message.
            error = "in \"safeArea\", " + error;
            return false;
        }
    }
    // The area may touch the screen's edges but not pass them: on a width of 800, x 50 with width
    // 750 is accepted and with 760 refused.
    if (f[2] <= 0 || f[3] <= 0 || f[0] + f[2] > static_cast<float>(width) || f[1] + f[3] > static_cast<float>(height)) {
        error = "\"safeArea\" must be a non-empty part of the screen";
        return false;
    }
    out = {f[0], f[1], f[2], f[3]};
    return true;
}

// The safe area for the screen as it is now: the profile's on a screen of its shape, turned a
// quarter (the wide shape's left edge at the top) on a screen of the other.
std::optional<Rect> SafeAreaForScreen(const DeviceProfile& p) {
    // Without both sides the profile's shape is unknown, so its area cannot be matched to the
    // screen.
    if (!p.safeArea || !p.width || !p.height) return std::nullopt;
    // A square counts as wide, here and for the screen below, so equal sides do not cause a turn
    // by themselves.
    const bool profileWide = *p.width >= *p.height;
    const bool screenWide = Screen::width() >= Screen::height();
    const Rect& a = *p.safeArea;
    if (profileWide == screenWide) return a;
    const float w = static_cast<float>(*p.width);
    // For a profile 1000 wide with x 40, y 0, width 940 and height 480, xMax is 980 and the result
    // is (0, 20, 480, 940): the margin of 20 on the right becomes the new y.
    return Rect(a.y, w - a.xMax(), a.height, a.width);
}

// Reports the profile's safe area again whenever the screen's size changes, since a new size
// drops the insets reported for the old one.
struct SafeAreaReporter {
    // The arguments are ignored because SafeAreaForScreen asks Screen for its size itself. If the
    // profile gives no area, Screen's own is left as it is.
    void OnSize(int, int) {
        if (auto area = SafeAreaForScreen(CurrentProfile())) Screen::SetSafeArea(*area);
    }
};
// One lasting instance, because its address is what Add and Remove use to recognise the handler.
SafeAreaReporter g_SafeAreaReporter;

std::optional<std::string> ReadProfileFile(const std::string& path, std::string& error) {
    std::error_code ec;
    // This form reports failure through ec and does not throw. Load tries the shipped names first,
    // which is why the message below speaks of both.
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = "no shipped device profile has that name and no file is at that path";
        return std::nullopt;
    }
    // Checked before the file is opened, so an oversized one is not read into memory.
    if (size > kMaxProfileBytes) {
        error = "the file is too large to be a device profile";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened has the stream failed without having reached its end. An
    // empty file gets through as empty text, which Parse then refuses as invalid JSON.
    if (!in && !in.eof()) {
        error = "the file could not be read";
        return std::nullopt;
    }
    return text;
}

// Covers ASCII alone. Bytes of 0x80 and above fail whether char is signed (negative, below 0x20)
// or unsigned (above 0x7e).
bool IsPrintable(char ch) { return ch >= 0x20 && ch <= 0x7e; }

} // namespace

const char* ToString(MemoryClass memoryClass) {
    switch (memoryClass) {
    case MemoryClass::Low: return "low";
    case MemoryClass::Normal: return "normal";
    case MemoryClass::High: return "high";
    }
    // Reached by a value outside the three enumerators, for instance one cast from an integer.
    return "unknown";
}

DeviceProfile DeviceProfile::Default() { return DeviceProfile{}; }

// Gives either a complete profile or nothing, with the reason in error. The result is gathered in
// a local, so a failure halfway never lets a partly filled profile out.
std::optional<DeviceProfile> DeviceProfile::Parse(std::string_view text, std::string& error) {
    // ReadProfileFile has its own limit, but text can also come here directly from a caller or
    // from the shipped table.
    if (text.size() > kMaxProfileBytes) {
        error = "the text is too large to be a device profile";
        return std::nullopt;
    }
    // The last argument turns exceptions off: bad text comes back as a discarded value, tested on
    // the next line.
    const json doc = json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    if (!doc.is_object()) {
        error = "a device profile must be a JSON object";
        return std::nullopt;
    }
    static const char* const kFields[] = {"name",         "width",          "height",           "dpi",
                                          "safeArea",     "systemMemoryMB", "graphicsMemoryMB", "memoryClass",
                                          "qualityLevel", "graphicsDevice"};
    // Runs before the check for missing fields, so a misspelt required field is reported under the
    // name that was written.
    for (const auto& item : doc.items()) {
        if (std::none_of(std::begin(kFields), std::end(kFields), [&](const char* f) { return item.key() == f; })) {
            // Named in the log as printable text, cut short.
            std::string key = item.key().substr(0, 40);
            for (char& ch : key)
                if (!IsPrintable(ch)) ch = '?';
            error = "unknown field \"" + key + "\"";
            return std::nullopt;
        }
    }
    // Besides refusing incomplete profiles, this makes the plain doc[...] reads of these four
    // fields valid, as doc is const and cannot add a missing key.
    for (const char* required : {"name", "width", "height", "dpi"}) {
        if (!doc.contains(required)) {
            error = std::string("the field \"") + required + "\" is missing";
            return std::nullopt;
        }
    }
    DeviceProfile p;
    const json& name = doc["name"];
    // The type test must stay first: get_ref to a string is valid for a string value only, and the
    // later conditions rely on it.
    if (!name.is_string() || name.get_ref<const std::string&>().empty() ||
        name.get_ref<const std::string&>().size() > 64 ||
        !std::all_of(name.get_ref<const std::string&>().begin(), name.get_ref<const std::string&>().end(),
                     IsProfileNameChar)) {
        error = "\"name\" must be 1 to 64 letters, digits, spaces, dots, dashes or underscores";
        return std::nullopt;
    }
    p.name = name.get<std::string>();
    int w = 0, h = 0;
    float dpi = 0;
    // Reading stops at the first field that fails, so error keeps the reason for that one.
    if (!ReadProfileInt(doc["width"], "width", 1, kMaxScreenSide, w, error) ||
        !ReadProfileInt(doc["height"], "height", 1, kMaxScreenSide, h, error) ||
        !ReadProfileNumber(doc["dpi"], "dpi", 0.0f, kMaxDpi, dpi, error))
        return std::nullopt;
    p.width = w;
    p.height = h;
    p.dpi = dpi;
    if (doc.contains("safeArea")) {
        Rect area;
        if (!ReadProfileSafeArea(doc["safeArea"], w, h, area, error)) return std::nullopt;
        p.safeArea = area;
    }
    // Each field name is paired with the member it fills, so both memory sizes share one reader.
    for (auto [field, slot] :
         {std::pair{"systemMemoryMB", &p.systemMemoryMB}, std::pair{"graphicsMemoryMB", &p.graphicsMemoryMB}}) {
        // A missing size stays unset, which is different from 0: Apply passes a 0 on and skips an
        // unset one.
        if (!doc.contains(field)) continue;
        int mb = 0;
        if (!ReadProfileInt(doc[field], field, 0, kMaxMemoryMB, mb, error)) return std::nullopt;
        *slot = mb;
    }
    if (doc.contains("memoryClass")) {
        const json& c = doc["memoryClass"];
        // Anything but a string becomes the empty string, which matches no class and ends in the
        // error below.
        const std::string s = c.is_string() ? c.get<std::string>() : std::string();
        if (s == "low") p.memoryClass = MemoryClass::Low;
        else if (s == "normal") p.memoryClass = MemoryClass::Normal;
        else if (s == "high") p.memoryClass = MemoryClass::High;
        else {
            error = "\"memoryClass\" must be \"low\", \"normal\" or \"high\"";
            return std::nullopt;
        }
    } else if (p.systemMemoryMB) {
        // A missing graphics size counts as 0. 512 + 128 = 640 gives low, 2048 + 512 = 2560 normal
        // and 2048 + 1024 = 3072 high. Without a system size no class is worked out, even if the
        // graphics size is given.
        const int total = *p.systemMemoryMB + p.graphicsMemoryMB.value_or(0);
        p.memoryClass = total < kLowMemoryMB    ? MemoryClass::Low
                        : total < kHighMemoryMB ? MemoryClass::Normal
                                                : MemoryClass::High;
    }
    if (doc.contains("qualityLevel")) {
        const json& q = doc["qualityLevel"];
        // The highest level number allowed depends on the levels that exist now, so a profile can
        // only be checked against the current QualitySettings.
        const int last = static_cast<int>(QualitySettings::levels().size()) - 1;
        int index = -1;
        if (q.is_string()) {
            // A level may be given by name or number; both end up as an index, and a negative one
            // means the name is unknown.
            index = QualitySettings::IndexOf(q.get<std::string>());
            if (index < 0) {
                std::string known;
                for (const auto& n : QualitySettings::names()) known += (known.empty() ? "" : ", ") + n;
                error = "\"qualityLevel\" must name a level (" + known + ") or be its number";
                return std::nullopt;
            }
        } else if (!ReadProfileInt(q, "qualityLevel", 0, last, index, error)) {
            return std::nullopt;
        }
        p.qualityLevel = index;
    }
    if (doc.contains("graphicsDevice")) {
        const json& g = doc["graphicsDevice"];
        // Points into doc without copying, so it is valid while doc lives. Null stands for "not a
        // string" and is tested first below, before anything reads through it.
        const std::string* chip = g.is_string() ? &g.get_ref<const std::string&>() : nullptr;
        if (!chip || chip->empty() || chip->size() > 128 || !std::all_of(chip->begin(), chip->end(), IsPrintable)) {
            error = "\"graphicsDevice\" must be 1 to 128 printable characters";
            return std::nullopt;
        }
        p.graphicsDevice = *chip;
    }
    return p;
}

std::vector<std::string> DeviceProfile::ShippedNames() {
    std::vector<std::string> names;
    for (const auto& s : internal::ShippedDeviceProfiles()) names.emplace_back(s.name);
    return names;
}

// Returns a usable profile in every case: when the name or file cannot be used, the reason is
// logged and the default comes back. Callers who need to know pass errorOut, which is left
// untouched on success.
DeviceProfile DeviceProfile::Load(const std::string& nameOrPath, std::string* errorOut) {
    std::string error;
    std::optional<DeviceProfile> profile;
    const auto& shipped = internal::ShippedDeviceProfiles();
    // Shipped names are compared exactly and come first, so a file with the same name in the
    // working folder is not read.
    const auto it = std::find_if(shipped.begin(), shipped.end(), [&](const auto& s) { return s.name == nameOrPath; });
    if (it != shipped.end()) {
        profile = Parse(it->json, error);
    } else if (auto text = ReadProfileFile(nameOrPath, error)) {
        profile = Parse(*text, error);
    }
    if (profile) return *profile;
    std::string names;
    for (const auto& n : ShippedNames()) names += (names.empty() ? "" : ", ") + n;
    // A path is named by its file alone: the folders above it may carry the user's name.
    const std::string shown = std::filesystem::path(nameOrPath).filename().string();
    const std::string message = "[DeviceProfile] The device profile '" + shown + "' cannot be used: " + error +
                                " (shipped profiles: " + names + "); using the default profile.";
    Debug::LogError(message);
    // Gets the bare reason, without the name and the list that the log message adds around it.
    if (errorOut) *errorOut = error;
    return Default();
}

// Passes on the fields that are set; what a profile leaves out stays as it was, including values
// from a profile applied earlier.
void DeviceProfile::Apply(const DeviceProfile& p) {
    // Stored before anything is reported, because the size handler reads its area from here and
    // not from p.
    CurrentProfile() = p;
    // Removed first in every case, so applying twice does not add the handler twice, and a profile
    // without a safe area does not keep the earlier one's handler.
    Screen::sizeChanged.Remove(&g_SafeAreaReporter, &SafeAreaReporter::OnSize);
    if (p.width && p.height) {
        // For example, a 1920 by 1080 profile on a screen of 720 by 1280 asks for 1080 by 1920.
        int w = *p.width, h = *p.height;
        // A screen turned tall stays tall.
        if ((Screen::height() > Screen::width()) != (h > w)) std::swap(w, h);
        Screen::SetResolution(w, h, Screen::fullScreen());
    }
    // Tests whether a value is present, not whether it is non-zero: a dpi of 0 is passed on too.
    if (p.dpi) Screen::SetDpi(*p.dpi);
    if (p.safeArea) {
        Screen::sizeChanged.Add(&g_SafeAreaReporter, &SafeAreaReporter::OnSize);
        // The handler was not attached while the resolution was set above, so the area is reported
        // once by hand. It also has to follow SetResolution, as a new size drops the insets.
        g_SafeAreaReporter.OnSize(Screen::width(), Screen::height());
    }
    if (p.systemMemoryMB) SystemInfo::SetSystemMemorySize(*p.systemMemoryMB);
    if (p.graphicsMemoryMB) SystemInfo::SetGraphicsMemorySize(*p.graphicsMemoryMB);
    if (p.graphicsDevice) SystemInfo::SetGraphicsDeviceName(*p.graphicsDevice);
    if (p.qualityLevel) QualitySettings::SetQualityLevel(*p.qualityLevel);
    // The other classes leave this setting untouched.
    if (p.memoryClass == MemoryClass::Low) QualitySettings::SetLowMemoryMeshes(true);
}

// The reference is to the stored profile, so a later Apply or reset shows through it; copy it to
// keep the old values.
const DeviceProfile& DeviceProfile::current() { return CurrentProfile(); }

namespace {
// The bool exists so that the registration runs during static start-up; its value is not read
// here.
const bool kDeviceProfileReset = ProcessState::Register(ProcessState::Stage::Services, "engine: device profile", [] {
    // Detached before the profile is put back to the default, so a later size change no longer
    // reports an area from here.
    Screen::sizeChanged.Remove(&g_SafeAreaReporter, &SafeAreaReporter::OnSize);
    CurrentProfile() = DeviceProfile::Default();
});
// The device a test binary runs every case on: applied after every service was put back, so the
// screen, system facts and quality settings it sets are not reset again.
const bool kTestDevice = ProcessState::Register(ProcessState::Stage::Storage, "engine: the test device", [] {
    // An unset or empty variable applies nothing. An unknown name is logged by Load, and the
    // default profile is applied in its place.
    if (const char* device = std::getenv("PIPKIN_TEST_DEVICE"); device && *device)
        DeviceProfile::Apply(DeviceProfile::Load(device));
});
} // namespace

} // namespace engine

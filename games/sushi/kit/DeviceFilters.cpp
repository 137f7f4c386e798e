// The device filters' bodies: the chip, memory and screen tests over the engine's device facts,
// the built-in set and its reader, the quality choices and the render resolution.
#include "games/sushi/kit/DeviceFilters.h"

#include "games/sushi/base/Statics.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/input/SystemInfo.h"
#include "engine/io/ProcessState.h"
#include "engine/physics/Physics2D.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace Maroki {

namespace {

// Screens larger than this on either side draw at half size on a weak chip.
const engine::Vector2Int kBuiltInExcludedResolution{1280, 800};

// Works byte by byte. The cast to unsigned char is needed because std::tolower is undefined for
// negative values, which a plain char can hold for non-ASCII bytes.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Empty until NativeResolution is first asked, then the screen size found at that moment, until
// Reset empties it.
std::optional<engine::Vector2Int>& Native() {
    static std::optional<engine::Vector2Int> n;
    return n;
}

const bool kResolutionReset = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                                             "restaurant: the native screen resolution",
                                                             [] { ScreenResolutionManager::Reset(); });

// --- reading -------------------------------------------------------------------------------------

void Warn(std::string_view what, std::string_view field, std::string_view why) {
    engine::Debug::LogWarning(std::string("device filters ") + std::string(what) + ": \"" + std::string(field) + "\" " +
                              std::string(why) + ", the default is kept");
}

// A missing key is silent and leaves out as it was; a wrong value does the same but is logged. A
// number written as 2048.0 counts as wrong, since the JSON library holds it as a float.
void ReadInt(const nlohmann::json& j, const char* key, int& out, std::string_view what) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_number_integer()) {
        const auto v = it->get<long long>();
        // The value is read wide and checked before the cast, so 3000000000 is refused instead of
        // wrapping to a negative int.
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
            out = static_cast<int>(v);
            return;
        }
    }
    Warn(what, key, "is not a whole number of everyday size");
}

// Only true and false count; 0 and 1 are logged and leave out unchanged.
void ReadBool(const nlohmann::json& j, const char* key, bool& out, std::string_view what) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_boolean()) out = it->get<bool>();
    else Warn(what, key, "is not true or false");
}

// Reads onto a fresh filter, so the result is never null: a damaged value yields the type's
// default chip test, and each damaged field keeps its own default.
engine::Ref<DeviceLockFilterAndroidGraphicsDevice> ReadChip(const nlohmann::json& j, std::string_view what) {
    auto f = engine::ScriptableObject::CreateInstance<DeviceLockFilterAndroidGraphicsDevice>();
    if (!j.is_object()) {
        Warn(what, "graphicsDeviceFilter", "is not an object");
        return f;
    }
    if (auto it = j.find("graphicsDeviceNameToMatch"); it != j.end()) {
        if (it->is_string()) f->graphicsDeviceNameToMatch = it->get<std::string>();
        else Warn(what, "graphicsDeviceNameToMatch", "is not text");
    }
    ReadInt(j, "deviceVersionRangeMin", f->deviceVersionRangeMin, what);
    ReadInt(j, "deviceVersionRangeMax", f->deviceVersionRangeMax, what);
    return f;
}

// Tells three cases apart: no key keeps the filter that is there, an explicit null removes the
// chip test, and anything else replaces it.
void ReadChipField(const nlohmann::json& j, engine::Ref<DeviceLockFilterAndroidGraphicsDevice>& out,
                   std::string_view what) {
    auto it = j.find("graphicsDeviceFilter");
    if (it == j.end()) return;
    if (it->is_null()) out = nullptr;
    else out = ReadChip(*it, what);
}

// Changes the given filter in place; ReadMemory passes a fresh one, Deserialize the object itself.
void ReadMemoryFields(const nlohmann::json& j, DeviceLockFilter& f, std::string_view what) {
    ReadInt(j, "excludeDevicesOverRAM", f.excludeDevicesOverRAM, what);
    ReadBool(j, "softwareRenderers", f.softwareRenderers, what);
    ReadChipField(j, f.graphicsDeviceFilter, what);
}

// An object replaces the whole filter: fields it leaves out get the type's defaults, not the
// values of the built-in filter that stood there. Anything else, null included, keeps the old
// filter.
void ReadMemory(const nlohmann::json& j, engine::Ref<DeviceLockFilter>& f, std::string_view what) {
    if (!j.is_object()) {
        Warn(what, "filter", "is not an object");
        return;
    }
    auto fresh = engine::ScriptableObject::CreateInstance<DeviceLockFilter>();
    ReadMemoryFields(j, *fresh, what);
    f = fresh;
}

void ReadResolution(const nlohmann::json& j, engine::Ref<DeviceLockFilterResolution>& f, std::string_view what) {
    // Null is a valid choice here and means no check at all, which QualityChoices::From turns into
    // full resolution.
    if (j.is_null()) {
        f = nullptr;
        return;
    }
    if (!j.is_object()) {
        Warn(what, "screenResolutionCheck", "is not an object");
        return;
    }
    auto fresh = engine::ScriptableObject::CreateInstance<DeviceLockFilterResolution>();
    // A missing or damaged size keeps the built-in one: a size of nothing would put every screen
    // in the half-resolution group.
    fresh->excludeResolution = kBuiltInExcludedResolution;
    if (auto it = j.find("excludeResolution"); it != j.end()) {
        // The array and its length are tested before the elements are touched, as indexing past
        // the end is undefined. Each side must lie in 0..999999, so [1280, 800] is taken while
        // [1280] and [1280, -1] keep the built-in size.
        if (it->is_array() && it->size() == 2 && (*it)[0].is_number_integer() && (*it)[1].is_number_integer() &&
            (*it)[0].get<long long>() >= 0 && (*it)[1].get<long long>() >= 0 && (*it)[0].get<long long>() < 1000000 &&
            (*it)[1].get<long long>() < 1000000)
            fresh->excludeResolution = {(*it)[0].get<int>(), (*it)[1].get<int>()};
        else
            engine::Debug::LogWarning(std::string("device filters ") + std::string(what) +
                                      ": \"excludeResolution\" is not two whole numbers of pixels, the built-in "
                                      "size is kept");
    }
    ReadBool(j, "softwareRenderers", fresh->softwareRenderers, what);
    ReadChipField(j, fresh->graphicsDeviceFilter, what);
    f = fresh;
}

// Sets nothing itself: the name and version range come from the type's defaults, so changing those
// changes the built-in set too.
engine::Ref<DeviceLockFilterAndroidGraphicsDevice> Adreno2xx() {
    return engine::ScriptableObject::CreateInstance<DeviceLockFilterAndroidGraphicsDevice>();
}

// The limit is exclusive: with 1536, a device reporting 1535 MB belongs to the group and one
// reporting 1536 MB does not, unless its renderer or chip puts it there.
engine::Ref<DeviceLockFilter> LowGroup(int belowMB, bool weakChips) {
    auto f = engine::ScriptableObject::CreateInstance<DeviceLockFilter>();
    f->excludeDevicesOverRAM = belowMB;
    f->softwareRenderers = true;
    if (weakChips) f->graphicsDeviceFilter = Adreno2xx();
    return f;
}

} // namespace

// --- tests ---------------------------------------------------------------------------------------

bool IsSoftwareRenderer(std::string_view name) {
    const std::string n = Lower(name);
    // The name is lowered first, so parts added here must be lower case or they can never match.
    for (const char* part : {"llvmpipe", "softpipe", "swiftshader", "software rasterizer", "basic render"})
        if (n.find(part) != std::string::npos) return true;
    return false;
}

// Takes the first run of digits only: "Adreno (TM) 225" gives 225. A name without digits gives 0,
// the same as a number too large for int.
int FirstNumberIn(std::string_view name) {
    size_t i = 0;
    while (i < name.size() && !std::isdigit(static_cast<unsigned char>(name[i]))) ++i;
    if (i == name.size()) return 0;
    long long v = 0;
    for (; i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])); ++i) {
        v = v * 10 + (name[i] - '0');
        // Checked after every digit, so v is at most ten times the int limit plus nine and the
        // long long cannot overflow, however long the run of digits.
        if (v > std::numeric_limits<int>::max()) return 0; // does not parse as an int
    }
    return static_cast<int>(v);
}

// Needs both the text, in any case, and a version within the range, ends included. With a range of
// 200 to 299, version 225 matches and 320 does not; a name without a number is tested as version
// 0.
bool DeviceLockFilterAndroidGraphicsDevice::Matches(std::string_view graphicsDeviceName) const {
    if (Lower(graphicsDeviceName).find(Lower(graphicsDeviceNameToMatch)) == std::string::npos) return false;
    const int version = FirstNumberIn(graphicsDeviceName);
    return deviceVersionRangeMin <= version && version <= deviceVersionRangeMax;
}

// Tests the device once and keeps the answer, so changing the name or the range after the first
// call has no effect.
bool DeviceLockFilterAndroidGraphicsDevice::Passed() {
    if (!hasEvaluated) {
        hasEvaluated = true;
        passed = Matches(engine::SystemInfo::graphicsDeviceName());
    }
    return passed;
}

// Fields missing from the JSON keep their present values. It does not clear a stored answer, so it
// has to run before the first Passed.
void DeviceLockFilter::Deserialize(const nlohmann::json& json) {
    if (!json.is_object()) {
        Warn(name(), "filter", "is not an object");
        return;
    }
    ReadMemoryFields(json, *this, name());
}

bool DeviceLockFilter::Passed() {
    if (!hasEvaluated) {
        hasEvaluated = true;
        // Any one reason is enough: a matching chip passes whatever the memory, then a software
        // renderer, and only then is the memory compared.
        if (graphicsDeviceFilter && graphicsDeviceFilter->Passed()) passed = true;
        else if (softwareRenderers && IsSoftwareRenderer(engine::SystemInfo::graphicsDeviceName())) passed = true;
        else passed = engine::SystemInfo::systemMemorySize() < excludeDevicesOverRAM;
    }
    return passed;
}

// Here the chip filter is a gate, not a reason to pass: a chip that does not match ends the test
// with false, and a matching one still needs a large screen. Software renderers pass at any size.
bool DeviceLockFilterResolution::PassesFor(int width, int height) {
    if (softwareRenderers && IsSoftwareRenderer(engine::SystemInfo::graphicsDeviceName())) return true;
    if (graphicsDeviceFilter && !graphicsDeviceFilter->Passed()) return false;
    // Sides are compared long with long and short with short, so turning the device changes
    // nothing. Against 1280x800, both 1280x720 and 800x1280 fail, 1920x1080 passes on its long
    // side and 1024x900 on its short one.
    const int longSide = std::max(width, height), shortSide = std::min(width, height);
    const int exLong = std::max(excludeResolution.x, excludeResolution.y);
    const int exShort = std::min(excludeResolution.x, excludeResolution.y);
    return longSide > exLong || shortSide > exShort;
}

// The screen is measured at the first call only, so halving the resolution afterwards cannot flip
// the answer.
bool DeviceLockFilterResolution::Passed() {
    if (!hasEvaluated) {
        hasEvaluated = true;
        passed = PassesFor(engine::Screen::width(), engine::Screen::height());
    }
    return passed;
}

// --- the set -------------------------------------------------------------------------------------

DeviceFilterSet DeviceFilterSet::BuiltIn() {
    // Makes new filter objects at each call, so stored answers are not shared between sets. The
    // limits overlap: 1800 MB on a strong chip is below 2048 but not 1536, so antialiasing and
    // particles are lowered while the frame rate and physics are not.
    DeviceFilterSet s;
    s.antialiasingFilter = LowGroup(2048, true);
    s.lockFramerate = LowGroup(1536, true);
    s.lowQualityPhysicsFilter = LowGroup(1536, true);
    s.lowQualityParticleFilter = LowGroup(2048, true);
    s.screenResolutionCheck = engine::ScriptableObject::CreateInstance<DeviceLockFilterResolution>();
    s.screenResolutionCheck->excludeResolution = kBuiltInExcludedResolution;
    s.screenResolutionCheck->softwareRenderers = true;
    s.screenResolutionCheck->graphicsDeviceFilter = Adreno2xx();
    s.disablePhotoDropShadowFilter = Adreno2xx();
    return s;
}

// Starts from the full built-in set and lets only the keys present replace a filter, so a partial
// or damaged template still yields a usable set.
DeviceFilterSet ReadDeviceFilterSet(const nlohmann::json& json, std::string_view what) {
    DeviceFilterSet s = DeviceFilterSet::BuiltIn();
    if (!json.is_object()) {
        engine::Debug::LogWarning(std::string("device filters ") + std::string(what) +
                                  ": not a JSON object, the built-in filters are used");
        return s;
    }
    // The pairs hold pointers to the set's own members, so ReadMemory writes straight into the set
    // that is returned.
    for (auto [key, filter] :
         {std::pair{"antialiasingFilter", &s.antialiasingFilter}, std::pair{"lockFramerate", &s.lockFramerate},
          std::pair{"lowQualityPhysicsFilter", &s.lowQualityPhysicsFilter},
          std::pair{"lowQualityParticleFilter", &s.lowQualityParticleFilter}}) {
        if (auto it = json.find(key); it != json.end()) ReadMemory(*it, *filter, what);
    }
    if (auto it = json.find("screenResolutionCheck"); it != json.end())
        ReadResolution(*it, s.screenResolutionCheck, what);
    if (auto it = json.find("disablePhotoDropShadowFilter"); it != json.end()) {
        if (it->is_null()) s.disablePhotoDropShadowFilter = nullptr;
        else s.disablePhotoDropShadowFilter = ReadChip(*it, what);
    }
    return s;
}

DeviceFilterSet ReadDeviceFilterSetText(std::string_view text, std::string_view what) {
    // With exceptions switched off, text that does not parse comes back as a discarded value
    // instead of throwing.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        engine::Debug::LogWarning(std::string("device filters ") + std::string(what) +
                                  ": not JSON, the built-in filters are used");
        return DeviceFilterSet::BuiltIn();
    }
    return ReadDeviceFilterSet(json, what);
}

// --- quality -------------------------------------------------------------------------------------

QualityChoices QualityChoices::From(bool antialiasingLow, bool lockFramerate, bool lowQualityPhysics,
                                    std::optional<bool> resolutionCheck) {
    QualityChoices q;
    q.antiAliasing = antialiasingLow ? 0 : 4;
    // The lock changes two settings together: locked gives 30 frames with vSync off, unlocked
    // gives 60 with vSync on.
    q.targetFrameRate = lockFramerate ? 30 : 60;
    q.vSyncCount = lockFramerate ? 0 : 1;
    // Without low physics the struct's own defaults stay, and ApplyQualityChoices writes those to
    // the engine as well. The low set steps at 1/30 s, the pace of the locked frame rate.
    if (lowQualityPhysics) {
        q.fixedDeltaTime = 1.0f / 30.0f;
        q.positionIterations = 1;
        q.velocityIterations = 4;
        q.linearSleepTolerance = 0.1f;
        q.angularSleepTolerance = 4.0f;
        q.timeToSleep = 0.2f;
    }
    q.halfResolution = resolutionCheck.value_or(false);
    return q;
}

// Takes the set as non-const because Passed stores its answer in the filters. A null filter counts
// as not passed, which means the higher quality.
QualityChoices QualityChoices::From(DeviceFilterSet& set) {
    auto pass = [](auto& f) { return f && f->Passed(); };
    std::optional<bool> res;
    if (set.screenResolutionCheck) res = set.screenResolutionCheck->Passed();
    return From(pass(set.antialiasingFilter), pass(set.lockFramerate), pass(set.lowQualityPhysicsFilter), res);
}

void ApplyQualityChoices(const QualityChoices& q, bool applyResolution) {
    engine::QualitySettings::SetAntiAliasing(q.antiAliasing);
    engine::Application::SetTargetFrameRate(q.targetFrameRate);
    engine::QualitySettings::SetVSyncCount(q.vSyncCount);
    engine::Time::SetFixedDeltaTime(q.fixedDeltaTime);
    // Starts from the current settings and changes five fields, so the rest of the physics
    // settings survive.
    engine::Physics2DSettings s = engine::Physics2D::settings();
    s.positionIterations = q.positionIterations;
    s.velocityIterations = q.velocityIterations;
    s.linearSleepTolerance = q.linearSleepTolerance;
    s.angularSleepTolerance = q.angularSleepTolerance;
    s.timeToSleep = q.timeToSleep;
    engine::Physics2D::SetSettings(s);
    // Only ever lowers the size; going back is left to RestoreResolution. The half is taken of the
    // native size, so applying it twice does not give a quarter.
    if (q.halfResolution && applyResolution) ScreenResolutionManager::SetResolution(0.5f);
}

namespace {

// The engine's settings before the restaurant's quality choices, and the visit's filters.
struct KeptSettings {
    int antiAliasing = 0;
    int targetFrameRate = 0;
    int vSyncCount = 0;
    float fixedDeltaTime = 0.0f;
    engine::Physics2DSettings physics2D;
    engine::Vector2Int size{0, 0};
    bool fullScreen = false;
    bool stretched = false;
    QualityChoices choices;
    DeviceFilterSet filters;
};

// A filled value means a visit is under way; Enter and Leave both decide by it.
std::optional<KeptSettings>& Kept() {
    static std::optional<KeptSettings> kept;
    return kept;
}

const bool kQualityReset = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                                          "restaurant: the engine settings before the visit",
                                                          [] { LeaveRestaurantQuality(); });

// Sets the resolution only when the size or the full-screen state differs from the kept one, or
// stretching has to be undone.
void RestoreResolution(const KeptSettings& k) {
    if (engine::Screen::stretched() && !k.stretched) {
        // Back to drawing straight to the window, which keeps its own size and state.
        const auto window = engine::Screen::windowSize();
        engine::Screen::SetResolution(window.x, window.y, true);
        return;
    }
    if (engine::Screen::width() != k.size.x || engine::Screen::height() != k.size.y ||
        engine::Screen::fullScreen() != k.fullScreen)
        engine::Screen::SetResolution(k.size.x, k.size.y, k.fullScreen);
}

} // namespace

// Only the first call of a visit acts; later ones return the stored choices and ignore their
// filters. Recording again would take the lowered settings, such as antialiasing 0, for the
// originals, and leaving would restore those.
QualityChoices EnterRestaurantQuality(DeviceFilterSet filters) {
    if (Kept()) return Kept()->choices;
    KeptSettings k;
    k.antiAliasing = engine::QualitySettings::antiAliasing();
    k.targetFrameRate = engine::Application::targetFrameRate();
    k.vSyncCount = engine::QualitySettings::vSyncCount();
    k.fixedDeltaTime = engine::Time::fixedDeltaTime();
    k.physics2D = engine::Physics2D::settings();
    k.size = {engine::Screen::width(), engine::Screen::height()};
    k.fullScreen = engine::Screen::fullScreen();
    k.stretched = engine::Screen::stretched();
    k.filters = std::move(filters);
    // Evaluated on the kept filters, since the parameter has been moved from; their stored answers
    // then serve whoever asks through RestaurantFilters.
    k.choices = QualityChoices::From(k.filters);
    Kept() = std::move(k);
    ApplyQualityChoices(Kept()->choices, true);
    return Kept()->choices;
}

void LeaveRestaurantQuality() {
    if (!Kept()) return;
    // The kept state is taken out and cleared before anything is restored, so a second call, such
    // as the one from the statics reset, returns at once.
    const KeptSettings k = std::move(*Kept());
    Kept().reset();
    engine::QualitySettings::SetAntiAliasing(k.antiAliasing);
    engine::Application::SetTargetFrameRate(k.targetFrameRate);
    engine::QualitySettings::SetVSyncCount(k.vSyncCount);
    engine::Time::SetFixedDeltaTime(k.fixedDeltaTime);
    engine::Physics2D::SetSettings(k.physics2D);
    RestoreResolution(k);
}

// The pointer leads into the kept state and is valid only until LeaveRestaurantQuality clears it.
DeviceFilterSet* RestaurantFilters() { return Kept() ? &Kept()->filters : nullptr; }

// --- resolution ----------------------------------------------------------------------------------

engine::Vector2Int ScreenResolutionManager::NativeResolution() {
    // Records the size at the first call, so that call has to come before any change of
    // resolution; each SetResolution below makes it first.
    if (!Native()) Native() = engine::Vector2Int(engine::Screen::width(), engine::Screen::height());
    return *Native();
}

engine::Vector2Int ScreenResolutionManager::ResolutionFor(engine::Vector2Int n, float part) {
    // A height of zero would divide by zero, and a part that is zero, negative or not finite has
    // no meaning as a scale, so the size comes back unchanged.
    if (n.y <= 0 || !std::isfinite(part) || part <= 0.0f) return n;
    // Both sides are rounded down: 2050x1025 at 0.5 gives 1025x512. The cap at 65535 is applied
    // before the cast, because converting a double too large for int is undefined.
    const double w = std::floor(double(n.x) / double(n.y) * double(n.y) * part);
    const double h = std::floor(double(n.y) * part);
    return {static_cast<int>(std::min(w, 65535.0)), static_cast<int>(std::min(h, 65535.0))};
}

// Keeps the aspect ratio and rounds the width down: 1600x800 at height 400 gives 800x400.
engine::Vector2Int ScreenResolutionManager::ResolutionForHeight(engine::Vector2Int n, int newHeight) {
    if (n.y <= 0 || newHeight <= 0) return n;
    return {static_cast<int>(std::floor(double(n.x) / double(n.y) * newHeight)), newHeight};
}

void ScreenResolutionManager::SetResolution(float part) {
    const auto r = ResolutionFor(NativeResolution(), part);
    engine::Screen::SetResolution(r.x, r.y, true);
}
// The argument's type picks the overload: SetResolution(1.0f) is the full native size,
// SetResolution(1) a picture one pixel high.
void ScreenResolutionManager::SetResolution(int newHeight) {
    const auto r = ResolutionForHeight(NativeResolution(), newHeight);
    engine::Screen::SetResolution(r.x, r.y, true);
}
// Takes the height first, while Screen::SetResolution takes the width first. The aspect ratio is
// not kept; the native size is recorded before it changes.
void ScreenResolutionManager::SetResolution(int newHeight, int newWidth) {
    (void)NativeResolution();
    engine::Screen::SetResolution(newWidth, newHeight, true);
}

// Divides the native height by the current one, so 1080 shown at 540 gives 2. A screen without
// height gives 1.
float ScreenResolutionManager::GetCurrentResolutionPart() {
    const int h = engine::Screen::height();
    return h > 0 ? float(NativeResolution().y) / float(h) : 1.0f;
}

void ScreenResolutionManager::Reset() { Native().reset(); }

// --- aspect --------------------------------------------------------------------------------------

float AspectRangeValue(float aspect) {
    // Positive infinity maps to 1, negative infinity and NaN to 0; std::clamp would let a NaN
    // through.
    if (!std::isfinite(aspect)) return aspect > 0.0f ? 1.0f : 0.0f;
    return std::clamp((aspect - kMinAspect) / (kMaxAspect - kMinAspect), 0.0f, 1.0f);
}

// Expects long side over short: 4:3 (1.33) is iPad, 3:2 (1.5) is iPhone. An upright ratio below 1
// always gives iPad.
AspectType ScreenAspectType(float ratio) { return ratio < 1.4666667f ? AspectType::iPad : AspectType::iPhone; }

} // namespace Maroki

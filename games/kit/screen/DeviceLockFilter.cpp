// DeviceLockFilter bodies: the device tests over the engine's facts (SystemInfo, Screen), the chip
// lists with their process-wide verdicts, the evaluation, and the reader of authored filters.
#include "games/kit/screen/DeviceLockFilter.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/input/SystemInfo.h"
#include "engine/io/ProcessState.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <optional>

namespace GamesKit::Zuduze {

namespace {

// Turns authored JSON into a list of device tests and settles once whether this device passes
// them. ReadDeviceLockFilterText parses and hands on to ReadDeviceLockFilter, which fills the test
// lists through ReadTests and ReadTest and then calls Evaluate, so a filter leaves the reader with
// its answer stored. A malformed test becomes a null entry that counts as failing, and an
// unreadable filter gets androidPass false. The fast and slow chip tests keep their verdicts for
// the whole process until ResetGpuVerdicts clears them. DeviceLock reads the stored answer when it
// wakes and runs no test itself.
bool Has(std::string_view name, std::string_view part) { return name.find(part) != std::string_view::npos; }
bool HasAny(std::string_view name, std::initializer_list<std::string_view> parts) {
    for (auto p : parts)
        if (Has(name, p)) return true;
    return false;
}

// The verdicts on the device's own chip, worked out on first use and shared by every test.
std::optional<bool>& FastVerdict() {
    // Empty means not worked out yet, which is different from a stored false. As a function local
    // it is built on the first call, so code running during static initialisation can reach it
    // too.
    static std::optional<bool> v;
    return v;
}
std::optional<bool>& SlowVerdict() {
    static std::optional<bool> v;
    return v;
}
// Initialising this constant registers the callback, so the verdicts are cleared along with the
// other services.
const bool kGpuVerdictsReset = engine::ProcessState::Register(
    engine::ProcessState::Stage::Services, "games kit: the graphics chip verdicts", [] { ResetGpuVerdicts(); });

} // namespace

// The next chip test of each kind matches a name again after this. Answers already stored in
// filters stay as they are until their Evaluate runs.
void ResetGpuVerdicts() {
    FastVerdict().reset();
    SlowVerdict().reset();
}

// Family and model number must both occur, but not side by side: "Adreno (TM) 330" matches through
// "Adreno" and "330". A name from a family not listed here is not fast.
bool IsFastGpuName(std::string_view n) {
    if (Has(n, "Adreno") && HasAny(n, {"225", "230", "320", "330", "420"})) return true;
    if (Has(n, "SGX") && HasAny(n, {"544", "554"})) return true;
    if (Has(n, "G6") && HasAny(n, {"6100", "6200", "6230", "6400", "6430", "6630"})) return true;
    return Has(n, "Tegra") && HasAny(n, {"3", "4"});
}

// Not the opposite of IsFastGpuName: "Adreno 530" is on neither list, so both functions answer
// false for it.
bool IsSlowGpuName(std::string_view n) {
    if (Has(n, "Adreno") && HasAny(n, {"130", "200", "203", "205", "220"})) return true;
    if (Has(n, "SGX") && HasAny(n, {"520", "530", "531", "535", "540", "545", "543"})) return true;
    if (Has(n, "Mali") && HasAny(n, {"55", "200", "300"})) return true;
    return Has(n, "G6100") || Has(n, "Tegra 2");
}

bool DeviceLockAndroidCores::Evaluate() { return engine::SystemInfo::processorCount() >= minimumCoresRequired; }

bool DeviceLockAndroidMemory::Evaluate() {
    return engine::SystemInfo::systemMemorySize() + engine::SystemInfo::graphicsMemorySize() >= minimumRamRequired;
}

bool DeviceLockAndroidTexture::Evaluate() { return engine::SystemInfo::maxTextureSize() >= minimumTextureSizeSupport; }

bool DeviceLockAndroidSmallScreen::Evaluate() {
    const float dpi = engine::Screen::dpi();
    // The negated comparison also catches a NaN, and it keeps a zero out of the division below.
    if (!(dpi > 0.0f)) return false;
    // A height of 800 pixels at 320 dpi gives 2.5 inches and passes; 1280 pixels at the same dpi
    // gives 4 inches and fails.
    return float(engine::Screen::height()) / dpi < kMaxInches;
}

bool DeviceLockAndroidFastGPU::Evaluate() {
    // A name set beforehand is kept; otherwise the device's name is stored in this test and reused
    // by its later calls.
    if (graphicsDeviceName.empty()) graphicsDeviceName = engine::SystemInfo::graphicsDeviceName();
    auto& v = FastVerdict();
    // Only the first evaluation in the process matches a name. Later ones, from other instances
    // too, take the shared verdict whatever their own name is.
    if (!v) v = IsFastGpuName(graphicsDeviceName);
    return *v;
}

bool DeviceLockAndroidSlowGPU::Evaluate() {
    if (graphicsDeviceName.empty()) graphicsDeviceName = engine::SystemInfo::graphicsDeviceName();
    auto& v = SlowVerdict();
    if (!v) v = IsSlowGpuName(graphicsDeviceName);
    // Passing means not being on the slow list, so a chip that neither list knows passes here
    // while it fails the fast test.
    return !*v;
}

bool DeviceLockKindleHack::Evaluate() {
    // The whole model string has to be equal, including case; a longer string that merely contains
    // one of these does not pass.
    const auto& model = engine::SystemInfo::deviceModel();
    return model == "Amazon KFTT" || model == "Amazon KFOT";
}

bool DeviceLockFilter::Evaluate() {
    // Starting from true makes an empty required list pass, which leaves the result to androidPass
    // alone.
    bool all = true;
    for (const auto& test : LockObjects) {
        // The null check comes first because ReadTest and ReadTests store null for a test they
        // could not read.
        if (!test || !test->Evaluate()) {
            all = false;
            break;
        }
    }
    passed = all && androidPass;
    // Reset before the branch, so a filter that passes reports zero optional tests even after an
    // earlier failing evaluation.
    optionalRun = 0;
    if (!passed) {
        // Run for what they report; the result stays a fail.
        for (const auto& test : LockObjectsOptional) {
            // Counted before the test runs, so the one that stops the loop is included: a pass, a
            // fail and a third test give 2.
            ++optionalRun;
            if (!test || !test->Evaluate()) break;
        }
    }
    return passed;
}

void DeviceLock::Awake() {
    // Passed returns the stored answer, so a filter filled in by code needs Evaluate called before
    // this object wakes; until then it counts as failed.
    if (!LockFilter || LockFilter->Passed()) return;
    if (auto go = gameObject()) go->SetActive(false);
}

namespace {

using nlohmann::json;

void FilterWarn(std::string_view what, const std::string& why) {
    engine::Debug::LogWarning("Device filter " + std::string(what) + ": " + why);
}

// One whole-number parameter, its default kept when it is missing or bad.
void IntParam(const json& j, const char* key, int& out, std::string_view what) {
    auto it = j.find(key);
    if (it == j.end()) return;
    // The type is checked first because get throws on a value that is not a number. A value
    // written as 4.0 is a float to the JSON library and is refused too. The upper bound of 2 to
    // the power 30 keeps the cast to int below from overflowing.
    if (!it->is_number_integer() || it->get<long long>() < 0 || it->get<long long>() > (1LL << 30)) {
        FilterWarn(what, std::string("\"") + key + "\" is not a whole number in range; its default is kept");
        return;
    }
    out = int(it->get<long long>());
}

// A test from its authored object; one of an unknown kind fails (null).
std::shared_ptr<DeviceLockAndroid> ReadTest(const json& j, std::string_view what) {
    // The order matters: on a const object, operator[] with a missing key is undefined, so
    // contains has to guard it.
    if (!j.is_object() || !j.contains("test") || !j["test"].is_string()) {
        FilterWarn(what, "a test without a \"test\" name fails");
        return nullptr;
    }
    const std::string kind = j["test"].get<std::string>();
    if (kind == "cores") {
        auto t = std::make_shared<DeviceLockAndroidCores>();
        IntParam(j, "minimumCoresRequired", t->minimumCoresRequired, what);
        return t;
    }
    if (kind == "memory") {
        auto t = std::make_shared<DeviceLockAndroidMemory>();
        IntParam(j, "minimumRamRequired", t->minimumRamRequired, what);
        return t;
    }
    if (kind == "texture") {
        auto t = std::make_shared<DeviceLockAndroidTexture>();
        IntParam(j, "minimumTextureSizeSupport", t->minimumTextureSizeSupport, what);
        return t;
    }
    if (kind == "smallScreen") return std::make_shared<DeviceLockAndroidSmallScreen>();
    if (kind == "fastGpu") return std::make_shared<DeviceLockAndroidFastGPU>();
    if (kind == "slowGpu") return std::make_shared<DeviceLockAndroidSlowGPU>();
    if (kind == "kindleHack") return std::make_shared<DeviceLockKindleHack>();
    if (kind == "always") return std::make_shared<DeviceLockAndroidZaruredir>();
    if (kind == "never") return std::make_shared<DeviceLockNever>();
    if (kind == "notchIos") return std::make_shared<IsNotchiOSDeviceFilter>();
    if (kind == "metal") return std::make_shared<IsUsingMetalDeviceFilter>();
    FilterWarn(what, "the test \"" + kind + "\" is not known; it fails");
    return nullptr;
}

void ReadTests(const json& j, const char* key, std::vector<std::shared_ptr<DeviceLockAndroid>>& out,
               std::string_view what) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (!it->is_array()) {
        FilterWarn(what, std::string("\"") + key + "\" is not a list; it counts as one failing test");
        // The null entry keeps the mistake effective: among the required tests it fails the
        // filter, among the optional ones it only ends their run.
        out.push_back(nullptr);
        return;
    }
    // Null results are kept in place rather than dropped, since a shorter list could let the
    // filter pass.
    for (const auto& t : *it) out.push_back(ReadTest(t, what));
}

} // namespace

engine::Ref<DeviceLockFilter> ReadDeviceLockFilter(const nlohmann::json& j, std::string_view what) {
    auto filter = engine::MakeRef<DeviceLockFilter>();
    if (!j.is_object()) {
        FilterWarn(what, "the filter is not an object; it fails");
        filter->androidPass = false;
        filter->Evaluate();
        return filter;
    }
    for (const auto& [key, value] : j.items()) {
        // An unknown key only warns, so a misspelt "lockObjects" leaves the required list empty.
        if (key != "androidPass" && key != "lockObjects" && key != "lockObjectsOptional" && key != "editorPass")
            FilterWarn(what, "\"" + key + "\" is not a field; it is left out");
    }
    if (auto it = j.find("androidPass"); it != j.end()) {
        if (it->is_boolean()) filter->androidPass = it->get<bool>();
        else {
            FilterWarn(what, "\"androidPass\" is not true or false; the filter fails");
            filter->androidPass = false;
        }
    }
    if (auto it = j.find("editorPass"); it != j.end() && it->is_boolean()) filter->EditorPass = it->get<bool>();
    ReadTests(j, "lockObjects", filter->LockObjects, what);
    ReadTests(j, "lockObjectsOptional", filter->LockObjectsOptional, what);
    // Has to come last, because Evaluate reads androidPass and both lists filled above.
    filter->Evaluate();
    return filter;
}

engine::Ref<DeviceLockFilter> ReadDeviceLockFilterText(std::string_view text, std::string_view what) {
    // The false argument turns exceptions off, so a syntax error comes back as a discarded value.
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        FilterWarn(what, "the text is not JSON; it fails");
        auto filter = engine::MakeRef<DeviceLockFilter>();
        filter->androidPass = false;
        filter->Evaluate();
        return filter;
    }
    return ReadDeviceLockFilter(j, what);
}

} // namespace GamesKit::Zuduze

/*
 * Builds the text of a report in two layers. Records are turned into compact JSON bodies through
 * an order-keeping JSON type, and a plain list of named sections then pastes those bodies together
 * as text without parsing them. One field walk feeds both the JSON and the readable dump of the
 * device facts, so the two cannot drift apart. The overlay's record nests those facts beside
 * product data, a UTC time and a copy of the console's lines.
 */
#include "devtools/BugReport.h"

#include "devtools/DevUI.h"

#include "engine/core/Application.h"
#include "engine/input/SystemInfo.h"

#include <nlohmann/json.hpp>

#include <ctime>

namespace VumoDebug {

using ojson = nlohmann::ordered_json;

namespace {
// An indent of -1 gives one line, and non-ASCII text stays as UTF-8. The replace handler matters
// because console messages can hold any bytes: with the default strict handler, one invalid UTF-8
// sequence would throw and lose the whole record.
std::string Compact(const ojson& j) { return j.dump(-1, ' ', false, ojson::error_handler_t::replace); }

const char* LogTypeName(engine::LogType type) {
    switch (type) {
    case engine::LogType::Error: return "Error";
    case engine::LogType::Assert: return "Assert";
    case engine::LogType::Warning: return "Warning";
    case engine::LogType::Log: return "Log";
    case engine::LogType::Exception: return "Exception";
    }
    // Reached only by a value outside the listed enumerators. With no default case above,
    // compilers can still warn when a new log type is not handled.
    return "Log";
}

// Field names and values of the device facts, in their order, for the JSON and the dump.
template <class F>
void VisitFields(const SystemInfoRecord& r, F&& f) {
    // The order of these calls is the order of the output, and each string is the key that readers
    // see. A field added to the struct appears in neither output until it is listed here.
    f("deviceType", r.deviceType);
    f("deviceName", r.deviceName);
    f("deviceModel", r.deviceModel);
    f("deviceUniqueIdentifier", r.deviceUniqueIdentifier);
    f("operatingSystem", r.operatingSystem);
    f("deviceSystemVersion", r.deviceSystemVersion);
    f("deviceGeneration", r.deviceGeneration);
    f("graphicsDeviceName", r.graphicsDeviceName);
    f("graphicsDeviceID", r.graphicsDeviceID);
    f("graphicsDeviceType", r.graphicsDeviceType);
    f("graphicsDeviceVendor", r.graphicsDeviceVendor);
    f("graphicsDeviceVendorID", r.graphicsDeviceVendorID);
    f("graphicsDeviceVersion", r.graphicsDeviceVersion);
    f("graphicsMemorySize", r.graphicsMemorySize);
    f("graphicsMultiThreaded", r.graphicsMultiThreaded);
    f("graphicsShaderLevel", r.graphicsShaderLevel);
    f("supportedRenderTargetCount", r.supportedRenderTargetCount);
    f("supports2DArrayTextures", r.supports2DArrayTextures);
    f("supports3DTextures", r.supports3DTextures);
    f("supportsAccelerometer", r.supportsAccelerometer);
    f("supportsAudio", r.supportsAudio);
    f("supportsComputeShaders", r.supportsComputeShaders);
    f("supportsGyroscope", r.supportsGyroscope);
    f("supportsImageEffects", r.supportsImageEffects);
    f("supportsInstancing", r.supportsInstancing);
    f("supportsLocationService", r.supportsLocationService);
    f("supportsMotionVectors", r.supportsMotionVectors);
    f("supportsRawShadowDepthSampling", r.supportsRawShadowDepthSampling);
    f("supportsRenderToCubemap", r.supportsRenderToCubemap);
    f("supportsSparseTextures", r.supportsSparseTextures);
    f("supportsVibration", r.supportsVibration);
}

// One overload per field type, picked by VisitFields' generic callback. A true flag reads "True"
// in the dump, while the JSON, which does not pass through here, has true.
std::string Text(const std::string& v) { return v; }
std::string Text(int v) { return std::to_string(v); }
std::string Text(bool v) { return v ? "True" : "False"; }
} // namespace

// The body must already be valid JSON and the key must need no escaping, since ToJsonString pastes
// both in as they are. The linear search keeps first-added order, which a map sorted by key would
// lose.
void BugReport::Add(const std::string& key, std::string jsonBody) {
    for (auto& [name, body] : m_Sections)
        if (name == key) {
            body = std::move(jsonBody);
            return;
        }
    m_Sections.emplace_back(key, std::move(jsonBody));
}

std::string BugReport::ToJsonString() const {
    std::string text = "{\n";
    for (std::size_t i = 0; i < m_Sections.size(); ++i) {
        // The comma opens the later section's line instead of closing the earlier one: sections a
        // and b with bodies {} and 1 give the lines {, "a" : {}, ,"b" : 1 and }. With no sections
        // the result is still a valid empty object.
        if (i > 0) text += ",";
        text += "\"" + m_Sections[i].first + "\" : " + m_Sections[i].second + "\n";
    }
    text += "}\n";
    return text;
}

SystemInfoRecord SystemInfoRecord::Default() {
    // Whatever is not set below keeps the struct's initial value, so image effects and cubemap
    // rendering are reported as supported, and unset texts and numbers as empty and 0.
    SystemInfoRecord r;
    r.deviceType = "Handheld";
    // The device's name and unique identifier stay blank: they identify a child's device.
    r.deviceModel = engine::SystemInfo::deviceModel();
    r.operatingSystem = engine::SystemInfo::operatingSystem();
    r.graphicsDeviceName = engine::SystemInfo::graphicsDeviceName();
    r.graphicsDeviceType = "OpenGLCore";
    r.graphicsDeviceVersion = "OpenGL 3.3";
    r.graphicsShaderLevel = 45;
    r.supportedRenderTargetCount = 8;
    r.supports2DArrayTextures = true;
    r.supports3DTextures = true;
    r.supportsAudio = true;
    r.supportsInstancing = true;
    r.supportsAccelerometer = engine::SystemInfo::supportsAccelerometer();
    r.supportsGyroscope = engine::SystemInfo::supportsGyroscope();
    r.supportsLocationService = engine::SystemInfo::supportsLocationService();
    r.supportsVibration = engine::SystemInfo::supportsVibration();
    return r;
}

std::string SystemInfoRecord::ToJson() const {
    ojson j = ojson::object();
    VisitFields(*this, [&](const char* name, const auto& value) { j[name] = value; });
    return Compact(j);
}

std::string SystemInfoRecord::GetFields() const {
    std::string text = "System Info:";
    VisitFields(*this,
                [&](const char* name, const auto& value) { text += "\n" + std::string(name) + ":\n\t" + Text(value); });
    return text;
}

std::string UniversalSortableNow() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    // The reentrant form fills the local struct, not a buffer shared between threads. The
    // formatted text takes 20 characters plus the terminator, so it fits the 32 bytes.
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%SZ", &utc);
    return text;
}

std::string DevUIRecord(const DevUI& overlay) {
    ojson product;
    product["productName"] = engine::Application::productName();
    product["platform"] = "LinuxPlayer";
    product["bundleIdentifier"] = engine::Application::identifier();
    product["applicationVersion"] = engine::Application::version();
    ojson messages = ojson::array();
    for (const ConsoleMessage& m : overlay.ConsoleMessagesCopy()) {
        ojson line;
        line["message"] = m.Message;
        line["logType"] = LogTypeName(m.LogType);
        messages.push_back(std::move(line));
    }
    ojson root;
    root["productInfo"] = std::move(product);
    root["dateTime"] = UniversalSortableNow();
    // Parsed back so that the facts nest as an object; assigning the text directly would store one
    // long escaped string. Parsing into the ordered type keeps the field order.
    root["systemInfo"] = ojson::parse(SystemInfoRecord::Default().ToJson());
    root["consoleMessages"] = std::move(messages);
    return Compact(root);
}

} // namespace VumoDebug

// BugReport: one JSON text of what the running app knows about itself (product and device
// facts, the time, the console's lines), gathered from named sections; and the records the
// overlay writes into it. The device's name and unique identifier are always written blank: a
// children's app sends no identifier of the device.
#pragma once

#include "devtools/Export.h"

#include <string>
#include <utility>
#include <vector>

namespace VumoDebug {

class DevUI;

class DEVTOOLS_API BugReport {
public:
    // Stores a compact JSON body under `key`; an existing key keeps its place, takes the body.
    void Add(const std::string& key, std::string jsonBody);
    const std::vector<std::pair<std::string, std::string>>& sections() const { return m_Sections; }
    // "{\n", then each section as "\"name\" : body\n" with a "," before every one but the
    // first, then "}\n".
    std::string ToJsonString() const;

private:
    std::vector<std::pair<std::string, std::string>> m_Sections;
};

// The device facts of a report, in their fixed field order.
struct DEVTOOLS_API SystemInfoRecord {
    std::string deviceType, deviceName, deviceModel, deviceUniqueIdentifier, operatingSystem;
    std::string deviceSystemVersion, deviceGeneration, graphicsDeviceName;
    int graphicsDeviceID = 0;
    std::string graphicsDeviceType, graphicsDeviceVendor;
    int graphicsDeviceVendorID = 0;
    std::string graphicsDeviceVersion;
    int graphicsMemorySize = 0;
    bool graphicsMultiThreaded = false;
    int graphicsShaderLevel = 0, supportedRenderTargetCount = 0;
    bool supports2DArrayTextures = false, supports3DTextures = false, supportsAccelerometer = false,
         supportsAudio = false, supportsComputeShaders = false, supportsGyroscope = false, supportsImageEffects = true,
         supportsInstancing = false, supportsLocationService = false, supportsMotionVectors = false,
         supportsRawShadowDepthSampling = false, supportsRenderToCubemap = true, supportsSparseTextures = false,
         supportsVibration = false;

    static SystemInfoRecord Default();
    std::string ToJson() const;
    // "System Info:" then "\n<field>:\n\t<value>" per field.
    std::string GetFields() const;
};

// The overlay's section "appInfo": product facts, UTC time, device facts and the console.
std::string DevUIRecord(const DevUI& overlay);
// Now in UTC as "2026-12-18 08:40:43Z".
DEVTOOLS_API std::string UniversalSortableNow();

} // namespace VumoDebug

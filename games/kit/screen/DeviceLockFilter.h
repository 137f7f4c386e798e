// DeviceLockFilter: an authored device capability filter, evaluated once when it is read and then
// answering Passed. Its required tests (processor cores, memory, largest texture, a small screen,
// the graphics chip on the fast list or off the slow list, the device model) run in order up to
// the first that fails; all passing gives androidPass, else the filter fails. DeviceLock switches
// its object off on devices whose filter fails.
//
// Authored as JSON objects, read by ReadDeviceLockFilter:
//
//     { "androidPass": true,
//       "lockObjects": [ { "test": "cores", "minimumCoresRequired": 4 }, { "test": "fastGpu" } ],
//       "lockObjectsOptional": [ { "test": "memory", "minimumRamRequired": 1024 } ] }
//
// Tests: "cores", "memory", "texture", "smallScreen", "fastGpu", "slowGpu", "kindleHack",
// "always", "never", "notchIos", "metal". A filter that is not an object is refused and fails; a test of an
// unknown kind fails; a parameter of the wrong kind keeps its default; each is logged as a warning.
#pragma once

#include "games/kit/screen/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace GamesKit::Zuduze {

// One test of the device.
class GAMES_KIT_SCREEN_API DeviceLockAndroid {
public:
    virtual ~DeviceLockAndroid() = default;
    virtual bool Evaluate() = 0;
};
using GenericLockFilter = DeviceLockAndroid;

class GAMES_KIT_SCREEN_API DeviceLockAndroidCores : public DeviceLockAndroid {
public:
    int minimumCoresRequired = 1;
    bool Evaluate() override;
};
// System plus graphics memory, in megabytes.
class GAMES_KIT_SCREEN_API DeviceLockAndroidMemory : public DeviceLockAndroid {
public:
    int minimumRamRequired = 128;
    bool Evaluate() override;
};
class GAMES_KIT_SCREEN_API DeviceLockAndroidTexture : public DeviceLockAndroid {
public:
    int minimumTextureSizeSupport = 1024;
    bool Evaluate() override;
};
// Less than 2.55 inches tall (height in pixels over dots per inch); a screen reporting no dpi is not small.
class GAMES_KIT_SCREEN_API DeviceLockAndroidSmallScreen : public DeviceLockAndroid {
public:
    static constexpr float kMaxInches = 2.55f;
    bool Evaluate() override;
};
class GAMES_KIT_SCREEN_API DeviceLockAndroidFastGPU : public DeviceLockAndroid {
public:
    std::string graphicsDeviceName; // the device's on first use when empty
    bool Evaluate() override;
};
class GAMES_KIT_SCREEN_API DeviceLockAndroidSlowGPU : public DeviceLockAndroid {
public:
    std::string graphicsDeviceName;
    bool Evaluate() override;
};
class GAMES_KIT_SCREEN_API DeviceLockKindleHack : public DeviceLockAndroid {
public:
    bool Evaluate() override;
};
class GAMES_KIT_SCREEN_API DeviceLockAndroidZaruredir : public DeviceLockAndroid {
public:
    bool Evaluate() override { return true; }
};
// A test that never passes (a game whose placeholder test is authored to fail).
class GAMES_KIT_SCREEN_API DeviceLockNever : public DeviceLockAndroid {
public:
    bool Evaluate() override { return false; }
};
class GAMES_KIT_SCREEN_API IsNotchiOSDeviceFilter : public DeviceLockAndroid {
public:
    bool Evaluate() override { return false; }
};
class GAMES_KIT_SCREEN_API IsUsingMetalDeviceFilter : public DeviceLockAndroid {
public:
    bool Evaluate() override { return false; }
};

// The chip lists: case-sensitive substring tests, family by family.
GAMES_KIT_SCREEN_API bool IsFastGpuName(std::string_view name);
GAMES_KIT_SCREEN_API bool IsSlowGpuName(std::string_view name);

class GAMES_KIT_SCREEN_API DeviceLockFilter : public engine::ScriptableObject {
public:
    bool _Android = false;
    bool androidPass = true;
    std::vector<std::shared_ptr<DeviceLockAndroid>> LockObjects;
    std::vector<std::shared_ptr<DeviceLockAndroid>> LockObjectsOptional;
    bool _Editor = false;
    bool EditorPass = true;
    bool _General = false;

    bool Passed() const { return passed; }
    // Runs the tests now and keeps the result (reading a filter does it once).
    bool Evaluate();
    // How many optional tests ran at the last evaluation.
    int OptionalTestsRun() const { return optionalRun; }

private:
    bool passed = false;
    int optionalRun = 0;
};

// Reads and evaluates one authored filter (`what` names it in the log lines). Never null: a filter
// that cannot be read fails.
GAMES_KIT_SCREEN_API engine::Ref<DeviceLockFilter> ReadDeviceLockFilter(const nlohmann::json& json,
                                                                        std::string_view what);
GAMES_KIT_SCREEN_API engine::Ref<DeviceLockFilter> ReadDeviceLockFilterText(std::string_view text,
                                                                            std::string_view what);

// Switches its object off when it wakes, unless its filter passed (no filter: it stays on).
class GAMES_KIT_SCREEN_API DeviceLock : public engine::Component {
public:
    engine::Ref<DeviceLockFilter> LockFilter;
    void Awake() override;
};

// Forgets the shared chip verdicts (the reset of the services does it too).
GAMES_KIT_SCREEN_API void ResetGpuVerdicts();

} // namespace GamesKit::Zuduze

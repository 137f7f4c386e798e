// DeviceLockFilter: the lab's device quality filter. It carries the authored device tests of the
// games' shared filter (games/kit/screen/DeviceLockFilter.h), but in this game every device passes:
// Passed and Evaluate answer true and the tests are not consulted, so every feature a filter guards
// (the anti-aliasing, the periodic table's close zoom) stays on. The tests themselves answer as the
// shared ones do, except two of the lab's own: the memory test always passes (its field is not
// read) and the placeholder test never does.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/kit/screen/DeviceLockFilter.h"

#include "engine/core/Component.h"
#include "engine/core/ScriptableObject.h"

#include <memory>
#include <vector>

namespace Zintra {

using DeviceLockAndroid = GamesKit::Zuduze::DeviceLockAndroid;
using GenericLockFilter = GamesKit::Zuduze::GenericLockFilter;
using DeviceLockAndroidCores = GamesKit::Zuduze::DeviceLockAndroidCores;
using DeviceLockAndroidTexture = GamesKit::Zuduze::DeviceLockAndroidTexture;
using DeviceLockAndroidSmallScreen = GamesKit::Zuduze::DeviceLockAndroidSmallScreen;
using DeviceLockAndroidFastGPU = GamesKit::Zuduze::DeviceLockAndroidFastGPU;
using DeviceLockAndroidSlowGPU = GamesKit::Zuduze::DeviceLockAndroidSlowGPU;
using DeviceLockKindleHack = GamesKit::Zuduze::DeviceLockKindleHack;

class GAMES_ELEMENTS_LAB_API DeviceLockAndroidMemory : public DeviceLockAndroid {
public:
    int minimumRamRequired = 128; // authored; not read
    bool Evaluate() override { return true; }
};

class GAMES_ELEMENTS_LAB_API DeviceLockAndroidZaruredir : public DeviceLockAndroid {
public:
    bool Evaluate() override { return false; }
};

class GAMES_ELEMENTS_LAB_API DeviceLockFilter : public engine::ScriptableObject {
public:
    bool _Android = false;
    bool androidPass = true;
    std::vector<std::shared_ptr<DeviceLockAndroid>> LockObjects;
    std::vector<std::shared_ptr<DeviceLockAndroid>> LockObjectsOptional;
    bool _Editor = false;
    bool EditorPass = true;
    bool _General = false;
    // Set whenever the filter is loaded.
    bool passed = true;

    bool Passed() const { return true; }
    bool Evaluate() { return true; }
};

// Holds one filter for the scene; no behaviour of its own.
class GAMES_ELEMENTS_LAB_API DeviceLock : public engine::Component {
public:
    engine::Ref<DeviceLockFilter> LockFilter;
};

// A scene marker with no behaviour.
class GAMES_ELEMENTS_LAB_API IsNotchIOSDeviceFilter : public engine::Component {};

} // namespace Zintra

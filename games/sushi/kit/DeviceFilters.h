// The restaurant's device capability filters and screen adaptation. A filter answers once per
// device whether it belongs to the group the filter names, from its memory, its graphics chip or
// its screen; the answer is kept. The filter set decides the game's quality choices when the
// restaurant starts (anti-aliasing, frame rate and vertical sync, fixed step and 2-D solver and
// sleep settings, render resolution), and the food model and heat effects ask two more of them.
// Nothing in them restricts what the child may use.
//
//   memory filter      in the group when a chip filter is set and passes, else when the system
//                      memory (MB) is below excludeDevicesOverRAM; a software renderer is in the
//                      group too when softwareRenderers is set (the desktop's software GL plays as
//                      the weakest phones do)
//   chip filter        the chip's name, lower-cased, contains the lower-cased name to match, and the
//                      first run of digits in it (0 without one) lies in [min, max], both included
//   resolution filter  no chip filter, or it passes; and the screen's long side is longer than the
//                      excluded long side or its short side longer than the excluded short side;
//                      a software renderer is in the group at any size when softwareRenderers is
//                      set (it draws every pixel on the processor, so fewer pixels pay at any size)
//
// Authored as JSON (ReadDeviceFilterSet), every field optional, for example:
//
//     { "antialiasingFilter": { "excludeDevicesOverRAM": 2048, "softwareRenderers": true,
//                               "graphicsDeviceFilter": { "graphicsDeviceNameToMatch": "adreno",
//                                 "deviceVersionRangeMin": 200, "deviceVersionRangeMax": 299 } },
//       "screenResolutionCheck": { "excludeResolution": [1280, 800] } }
//
// A field of the wrong kind keeps its default (logged); the resolution filter's excluded size,
// when missing or damaged, is the built-in 1280 x 800 (a size of nothing would halve every
// screen); a set that is not a JSON object gives the built-in set (logged). Filters:
// "antialiasingFilter", "lockFramerate", "screenResolutionCheck", "lowQualityPhysicsFilter",
// "lowQualityParticleFilter", "disablePhotoDropShadowFilter".
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Maroki {

// Whether the chip is a software renderer (llvmpipe, softpipe, SwiftShader and the like).
GAMES_SUSHI_API bool IsSoftwareRenderer(std::string_view graphicsDeviceName);
// The first run of decimal digits in the name as an int; 0 without one or when it does not fit.
GAMES_SUSHI_API int FirstNumberIn(std::string_view name);

class GAMES_SUSHI_API DeviceLockFilterAndroidGraphicsDevice : public engine::ScriptableObject {
public:
    std::string graphicsDeviceNameToMatch = "adreno";
    int deviceVersionRangeMin = 200;
    int deviceVersionRangeMax = 299;

    // The kept answer; evaluates on first use.
    bool Passed();
    // The answer for a chip of that name (no caching).
    bool Matches(std::string_view graphicsDeviceName) const;
    bool HasEvaluated() const { return hasEvaluated; }

private:
    bool passed = false;
    bool hasEvaluated = false;
};

class GAMES_SUSHI_API DeviceLockFilter : public engine::ScriptableObject {
public:
    int excludeDevicesOverRAM = 0; // megabytes
    bool softwareRenderers = false;
    engine::Ref<DeviceLockFilterAndroidGraphicsDevice> graphicsDeviceFilter;

    bool Passed();
    bool HasEvaluated() const { return hasEvaluated; }
    // A filter of its own as built data ({"$type": "Maroki.DeviceLockFilter", <the fields above>});
    // a field of the wrong kind keeps its default (logged).
    void Deserialize(const nlohmann::json& json) override;

private:
    bool passed = false;
    bool hasEvaluated = false;
};

class GAMES_SUSHI_API DeviceLockFilterResolution : public engine::ScriptableObject {
public:
    engine::Vector2Int excludeResolution{0, 0};
    bool softwareRenderers = false;
    engine::Ref<DeviceLockFilterAndroidGraphicsDevice> graphicsDeviceFilter;

    bool Passed();
    // The answer for a screen of that size (the chip filter is still asked).
    bool PassesFor(int width, int height);

private:
    bool passed = false;
    bool hasEvaluated = false;
};

// The filters of the restaurant's filter manager.
struct GAMES_SUSHI_API DeviceFilterSet {
    engine::Ref<DeviceLockFilter> antialiasingFilter;
    engine::Ref<DeviceLockFilter> lockFramerate;
    engine::Ref<DeviceLockFilterResolution> screenResolutionCheck; // may be none
    engine::Ref<DeviceLockFilter> lowQualityPhysicsFilter;
    engine::Ref<DeviceLockFilter> lowQualityParticleFilter;
    engine::Ref<DeviceLockFilterAndroidGraphicsDevice> disablePhotoDropShadowFilter;

    // The game's own set: weak chips (Adreno 2xx), small memories and software renderers are low.
    static DeviceFilterSet BuiltIn();
};

// Reads a filter set; anything missing or damaged keeps the built-in filter (logged).
GAMES_SUSHI_API DeviceFilterSet ReadDeviceFilterSet(const nlohmann::json& json, std::string_view what);
GAMES_SUSHI_API DeviceFilterSet ReadDeviceFilterSetText(std::string_view text, std::string_view what);

// The engine settings the filters choose.
struct GAMES_SUSHI_API QualityChoices {
    int antiAliasing = 4;
    int targetFrameRate = 60;
    int vSyncCount = 1;
    float fixedDeltaTime = 0.02f;
    int positionIterations = 3;
    int velocityIterations = 8;
    float linearSleepTolerance = 0.01f;
    float angularSleepTolerance = 2.0f;
    float timeToSleep = 0.5f;
    bool halfResolution = false;

    // From the filters' answers (resolutionCheck: none when the set has no such filter).
    static QualityChoices From(bool antialiasingLow, bool lockFramerate, bool lowQualityPhysics,
                               std::optional<bool> resolutionCheck);
    static QualityChoices From(DeviceFilterSet& set);
    bool operator==(const QualityChoices&) const = default;
};

// Puts the choices into the engine; the render resolution is halved when applyResolution is set
// (a window draws the smaller picture stretched to its own size).
GAMES_SUSHI_API void ApplyQualityChoices(const QualityChoices& choices, bool applyResolution);

// The restaurant's quality for a visit. Entering keeps the engine's settings as they are (once a
// visit: a second entry only answers) and applies the choices of the given filter set (the filter
// manager's; the built-in set unless given), the resolution included; leaving puts back every setting entering changed
// (anti-aliasing, frame rate and vertical sync, fixed step, 2-D solver and sleep settings, resolution), so that the
// home menu never stays at the restaurant's. Leaving runs with the game's statics reset, and does nothing when nothing
// was kept.
GAMES_SUSHI_API QualityChoices EnterRestaurantQuality(DeviceFilterSet filters = DeviceFilterSet::BuiltIn());
GAMES_SUSHI_API void LeaveRestaurantQuality();
// The filter set of the visit (the food model and heat effects ask theirs of it); none between visits.
GAMES_SUSHI_API DeviceFilterSet* RestaurantFilters();

// The render resolution as a part of the screen's native size, which is taken at the first call of
// any of these in the process (kept until the game's statics are reset).
class GAMES_SUSHI_API ScreenResolutionManager {
public:
    // floor(native width / native height * native height * part), floor(native height * part).
    static engine::Vector2Int ResolutionFor(engine::Vector2Int native, float part);
    static engine::Vector2Int ResolutionForHeight(engine::Vector2Int native, int newHeight);
    static void SetResolution(float partResolution);
    static void SetResolution(int newHeight);
    static void SetResolution(int newHeight, int newWidth);
    // Native height over the current height (2 at half size); 1 for a screen of no height.
    static float GetCurrentResolutionPart();
    static engine::Vector2Int NativeResolution();
    static void Reset();
};

// Where the camera's aspect lies between 4:3 (0) and 2.1:1 (1), clamped.
GAMES_SUSHI_API float AspectRangeValue(float aspect);
inline constexpr float kMinAspect = 1.3333f;
inline constexpr float kMaxAspect = 2.1f;
// Tablet-like below 1.4666667 (width over height), phone-like from there.
enum class AspectType { None = 0, iPad = 1, iPhone = 2 };
GAMES_SUSHI_API AspectType ScreenAspectType(float ratio);

} // namespace Maroki

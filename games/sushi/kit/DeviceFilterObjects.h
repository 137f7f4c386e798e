// The scene's side of the device filters: the filter manager that puts the device's quality
// choices into force for a visit, objects switched on and off by filter, and pictures loaded in the
// resolution the device's filters choose.
//
// DeviceLockFilterManager lives on one persistent object per visit, made from the content's
// "DeviceLockFilterManager" template ({"$template": "Maroki.DeviceLockFilterManager", <filters as
// ReadDeviceFilterSet reads them>}). Init (from the game root's set-up) creates it once: the
// manager wakes inside Init and applies the choices (EnterRestaurantQuality), so they are in force
// when Init returns. Without the template, or when it does not load, the object is made with the
// built-in filters and the miss is logged. CleanVariables (on the way out) destroys the object and
// lets the next visit create it again; the game's statics reset does the same when the way out
// was not taken. The food model and heat effects read lowQualityPhysicsFilter and
// lowQualityParticleFilter through Instance().
//
// DeviceLock switches its object off when it wakes unless its filter passes (no filter: it stays
// on). DeviceLockFilterSwitchObjects, when it wakes, gives the base object's place to the first
// entry whose filter passes: that object takes the base's name and is switched on, the base loses
// its name and is switched off, and every other entry's object is switched off; when none passes,
// every entry's object is switched off and the base stays as it is.
//
// ProxyTexture is the shared kit's proxy picture over these filters: the high picture when its
// filter passes, else the medium one when its filter passes, else the default; a picture that is
// not there is tried again on the next GetTexture. TextureController holds the scene's proxies.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/DeviceFilters.h"
#include "games/sushi/kit/Lifecycle.h"

#include "games/kit/behaviour/SingleBehaviour.h"
#include "games/kit/screen/ProxyTexture.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Maroki {

class GAMES_SUSHI_API DeviceLock : public engine::Component {
public:
    DeviceLock() = default;
    DeviceLock(const DeviceLock& o) : engine::Component(o), LockFilter(o.LockFilter) {}

    engine::Ref<DeviceLockFilter> LockFilter;
    void Awake() override;
};

class GAMES_SUSHI_API DeviceLockFilterSwitchObjects : public engine::Component {
public:
    struct DeviceLockFilterInfo {
        engine::Ref<engine::Transform> transform; // the replacement object
        engine::Ref<DeviceLockFilter> deviceLockFilter;
    };

    DeviceLockFilterSwitchObjects() = default;
    DeviceLockFilterSwitchObjects(const DeviceLockFilterSwitchObjects& o)
        : engine::Component(o), baseTransform(o.baseTransform), lockFilters(o.lockFilters) {}

    engine::Ref<engine::Transform> baseTransform; // the default object
    std::vector<DeviceLockFilterInfo> lockFilters;

    void Awake() override;
};

class GAMES_SUSHI_API DeviceLockFilterManager : public GamesKit::Zuduze::SingleBehaviour<DeviceLockFilterManager> {
public:
    static constexpr const char* kTemplateName = "Maroki.DeviceLockFilterManager";
    static constexpr const char* kScopedPath = "DeviceLockFilterManager";

    DeviceLockFilterManager() = default;
    DeviceLockFilterManager(const DeviceLockFilterManager& o)
        : SingleBehaviour(o), antialiasingFilter(o.antialiasingFilter), lockFramerate(o.lockFramerate),
          screenResolutionCheck(o.screenResolutionCheck), lowQualityPhysicsFilter(o.lowQualityPhysicsFilter),
          lowQualityParticleFilter(o.lowQualityParticleFilter),
          disablePhotoDropShadowFilter(o.disablePhotoDropShadowFilter), fromContent(o.fromContent) {}

    engine::Ref<DeviceLockFilter> antialiasingFilter;
    engine::Ref<DeviceLockFilter> lockFramerate;
    engine::Ref<DeviceLockFilterResolution> screenResolutionCheck; // may be none
    engine::Ref<DeviceLockFilter> lowQualityPhysicsFilter;
    engine::Ref<DeviceLockFilter> lowQualityParticleFilter;
    engine::Ref<DeviceLockFilterAndroidGraphicsDevice> disablePhotoDropShadowFilter;
    // Whether the filters came from the content's template (false: the built-in set).
    bool fromContent = false;

    // Creates the visit's persistent filter object once and registers CleanVariables on the way
    // out; a second call in the same visit only makes sure the choices are in force.
    static void Init(ExitHandlers& onContentExit);
    static void CleanVariables();
    // The visit's persistent object; none before Init and after CleanVariables.
    static engine::Ref<engine::GameObject> deviceLockFilter();
    static bool IsInit();
    // How many filter objects Init created in this process (tests read it).
    static inline int created = 0;

    DeviceFilterSet Filters() const;
    void SetFilters(const DeviceFilterSet& set);

    // The template builder (registered by RegisterKit): a switched-off holder object with the
    // manager, its filters read from the template's text (anything damaged keeps the built-in
    // filter, logged).
    static engine::Ref<engine::GameObject> BuildTemplate(const nlohmann::json& params, std::string_view what);

    void Awake() override;
};

// The shared kit's proxy picture, chosen by this game's filters.
class GAMES_SUSHI_API ProxyTexture : public GamesKit::Zuduze::ProxyTexture {
public:
    ProxyTexture() { reloadWhileMissing = true; }

    engine::Ref<DeviceLockFilter> highResFilter;   // may be none
    engine::Ref<DeviceLockFilter> mediumResFilter; // may be none

protected:
    bool HighResPasses() const override { return highResFilter && highResFilter->Passed(); }
    bool MediumResPasses() const override { return mediumResFilter && mediumResFilter->Passed(); }
};

class GAMES_SUSHI_API TextureController : public GamesKit::Zuduze::SingleBehaviour<TextureController> {
public:
    TextureController() = default;
    TextureController(const TextureController& o) : SingleBehaviour(o), Textures(o.Textures) {}

    std::vector<engine::Ref<ProxyTexture>> Textures;
    // Each proxy, in order, loads the picture of its resolution for this device.
    void Load();
};

// Registers the types and the template builder.
GAMES_SUSHI_API void RegisterDeviceFilterObjects();

} // namespace Maroki

// The filter manager's persistent object, the objects switched by filter and the proxy pictures
// (see the header).
#include "games/sushi/kit/DeviceFilterObjects.h"

#include "games/sushi/base/Statics.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/Resources/ResourceReferenceLoaderRequest.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"
#include "engine/io/ProcessState.h"

#include <nlohmann/json.hpp>

namespace Maroki {

namespace {

// The flag and the object are tracked apart: the weak reference does not keep the object alive, so
// Init can notice that it was destroyed while isInit still says true.
struct FilterManagerState {
    bool isInit = false;
    engine::WeakRef<engine::GameObject> instance;
};

FilterManagerState& ManagerState() {
    static FilterManagerState s;
    return s;
}

constexpr const char* kExitName = "device filters: the filter object";

// However the visit ended, the next one makes its own filter object.
const bool kFilterObjectReset = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                                               "restaurant: the device filter object",
                                                               [] { DeviceLockFilterManager::CleanVariables(); });

// The content's template, or none (logged).
engine::Ref<engine::GameObject> LoadFilterTemplate() {
    // Each of the three steps can come back with nothing, and all such cases end in the one check
    // below.
    auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(DeviceLockFilterManager::kScopedPath);
    engine::Ref<engine::GameObject> asset;
    if (reference)
        if (auto request = VumoCore::Resources::ResourceReferenceLoader::Load<engine::GameObject>(reference))
            asset = request->assetAs<engine::GameObject>();
    // An asset without the manager component is refused too: Init would otherwise keep an object
    // that puts no quality choices into force.
    if (!asset || !asset->GetComponent<DeviceLockFilterManager>()) {
        engine::Debug::LogWarning(std::string("device filters: no usable \"") + DeviceLockFilterManager::kScopedPath +
                                  "\" template in the content, the built-in filters are used");
        return nullptr;
    }
    return asset;
}

} // namespace

// [SECTION] DeviceLock, DeviceLockFilterSwitchObjects ----------------------------------------------

void DeviceLock::Awake() {
    if (LockFilter && !LockFilter->Passed()) gameObject()->SetActive(false);
}

// Works in two passes: the winner is settled before any object is switched, then the losers go off
// and the winner takes over from the base.
void DeviceLockFilterSwitchObjects::Awake() {
    const DeviceLockFilterInfo* winner = nullptr;
    // The first passing entry wins and later filters are not even asked: with answers no, yes, yes
    // the second entry is taken. An entry without a filter cannot win.
    for (const auto& entry : lockFilters)
        if (!winner && entry.deviceLockFilter && entry.deviceLockFilter->Passed()) winner = &entry;
    for (const auto& entry : lockFilters)
        if (entry.transform && &entry != winner) entry.transform->gameObject()->SetActive(false);
    // With a winner that has no object the base stays in place, though the other entries' objects
    // are already off.
    if (!winner || !winner->transform) return;
    if (baseTransform) {
        // Code that finds the object by name finds the replacement.
        winner->transform->gameObject()->SetName(baseTransform->gameObject()->name());
        // The base gives up its name only after the replacement has copied it; in the other order
        // there would be nothing left to copy.
        baseTransform->gameObject()->SetName("");
        baseTransform->gameObject()->SetActive(false);
    }
    winner->transform->gameObject()->SetActive(true);
}

// [SECTION] DeviceLockFilterManager ----------------------------------------------------------------

DeviceFilterSet DeviceLockFilterManager::Filters() const {
    // Copies references, not filters: the set shares its filter objects with the manager, so an
    // answer one of them has stored holds for both.
    DeviceFilterSet s;
    s.antialiasingFilter = antialiasingFilter;
    s.lockFramerate = lockFramerate;
    s.screenResolutionCheck = screenResolutionCheck;
    s.lowQualityPhysicsFilter = lowQualityPhysicsFilter;
    s.lowQualityParticleFilter = lowQualityParticleFilter;
    s.disablePhotoDropShadowFilter = disablePhotoDropShadowFilter;
    return s;
}

// Overwrites every filter, also with null ones. To count for the visit it must run before Awake,
// which hands the set on.
void DeviceLockFilterManager::SetFilters(const DeviceFilterSet& s) {
    antialiasingFilter = s.antialiasingFilter;
    lockFramerate = s.lockFramerate;
    screenResolutionCheck = s.screenResolutionCheck;
    lowQualityPhysicsFilter = s.lowQualityPhysicsFilter;
    lowQualityParticleFilter = s.lowQualityParticleFilter;
    disablePhotoDropShadowFilter = s.disablePhotoDropShadowFilter;
}

// Runs inside Init: during Instantiate when the template was found, otherwise at SetActive(true)
// on the built-in object.
void DeviceLockFilterManager::Awake() {
    // The choices are in force from here until the visit ends (LeaveRestaurantQuality).
    EnterRestaurantQuality(Filters());
    // The filters the game asks later are decided now too, as the object is made.
    if (lowQualityParticleFilter) (void)lowQualityParticleFilter->Passed();
    // The result can be dropped, because Passed stores its answer in the filter and later calls
    // return it without testing the device again.
    if (disablePhotoDropShadowFilter) (void)disablePhotoDropShadowFilter->Passed();
}

engine::Ref<engine::GameObject> DeviceLockFilterManager::BuildTemplate(const nlohmann::json& params,
                                                                       std::string_view what) {
    auto go = engine::GameObject::Create(kScopedPath);
    auto manager = go->AddComponent<DeviceLockFilterManager>();
    manager->SetFilters(ReadDeviceFilterSet(params, what));
    // The copy constructor carries this mark over to copies of the template; the built-in route in
    // Init leaves it false.
    manager->fromContent = true;
    return go;
}

// Has three cases: no visit yet, a visit whose object is alive (only the quality is entered again,
// which does nothing if it is in force), and a visit whose object is gone, which is treated like a
// new one.
void DeviceLockFilterManager::Init(ExitHandlers& onContentExit) {
    auto& state = ManagerState();
    if (state.isInit) {
        if (auto live = state.instance.Lock()) {
            // The same visit: only make sure the choices are (still) in force.
            if (auto manager = live->GetComponent<DeviceLockFilterManager>())
                EnterRestaurantQuality(manager->Filters());
            return;
        }
        // The object went without the way out being taken: make a new one.
    }
    // Set before the object is made, so IsInit already answers true while the manager's Awake
    // runs.
    state.isInit = true;
    engine::Ref<engine::GameObject> instance;
    if (auto original = LoadFilterTemplate()) {
        instance = engine::Object::Instantiate(original); // the manager wakes here
        instance->SetName(kScopedPath);
    } else {
        instance = engine::GameObject::Create(kScopedPath);
        // Off while the manager is added and given its filters, so that Awake runs at
        // SetActive(true) with a filled set. EnterRestaurantQuality keeps the first set it gets
        // for the whole visit, so an earlier wake would fix the wrong choices.
        instance->SetActive(false);
        instance->AddComponent<DeviceLockFilterManager>()->SetFilters(DeviceFilterSet::BuiltIn());
        instance->SetActive(true);
    }
    // Scene changes leave the object alone from here on; CleanVariables destroys it.
    engine::Object::DontDestroyOnLoad(instance);
    state.instance = instance;
    ++created;
    // Reached only when a new object was made, so a repeated Init with a live object adds no
    // second handler.
    onContentExit.Add(instance, kExitName, &DeviceLockFilterManager::CleanVariables);
}

// May run from both the exit handler and the statics reset: the second call finds no object and
// changes nothing. The engine settings are not put back here; LeaveRestaurantQuality does that.
void DeviceLockFilterManager::CleanVariables() {
    auto& state = ManagerState();
    state.isInit = false;
    if (auto live = state.instance.Lock()) engine::Object::Destroy(live);
    state.instance = {};
}

engine::Ref<engine::GameObject> DeviceLockFilterManager::deviceLockFilter() { return ManagerState().instance.Lock(); }

// Stays true when the object was destroyed by other means, so it does not promise that
// deviceLockFilter() returns one.
bool DeviceLockFilterManager::IsInit() { return ManagerState().isInit; }

// [SECTION] TextureController ----------------------------------------------------------------------

void TextureController::Load() {
    for (const auto& texture : Textures)
        if (texture) texture->Load();
}

// [SECTION] Registration ---------------------------------------------------------------------------

void RegisterDeviceFilterObjects() {
    engine::TypeRegistry::Register<DeviceLock>();
    engine::TypeRegistry::Register<DeviceLockFilterSwitchObjects>();
    engine::TypeRegistry::Register<DeviceLockFilterManager>();
    engine::TypeRegistry::Register<ProxyTexture>();
    engine::TypeRegistry::Register<TextureController>();
    // The builder is added only if the name is still free, so calling this function again keeps
    // the one already registered.
    if (!engine::TemplateRegistry::Has(DeviceLockFilterManager::kTemplateName))
        engine::TemplateRegistry::Register(DeviceLockFilterManager::kTemplateName,
                                           [](const nlohmann::json& params, engine::AssetImportContext& context) {
                                               return DeviceLockFilterManager::BuildTemplate(params, context.path);
                                           });
}

} // namespace Maroki

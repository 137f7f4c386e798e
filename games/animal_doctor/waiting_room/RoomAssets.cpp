// RoomAssets: the scoped resource map's loads, or the loader put in their place.
#include "games/animal_doctor/waiting_room/RoomAssets.h"

#include "games/animal_doctor/base/Statics.h"

#include "framework/core/Resources/AssetLinkLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/core/Debug.h"
#include "engine/core/Type.h"
#include "engine/io/ProcessState.h"

namespace Pawlo {
namespace {

// Loads the waiting room's materials and figure templates by name. Each public load first asks its
// replaceable loader, if one is set, and otherwise LoadScoped, which looks the path up in the
// scoped map and loads the asset by its Guid. A missing path is logged and gives null, so callers
// must be ready for an empty result.
engine::Ref<engine::Object> LoadScoped(const std::string& path, const engine::Type& type) {
    auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(path);
    if (!reference) {
        engine::Debug::LogWarning("Waiting room: nothing at '" + path + "'");
        return nullptr;
    }
    std::string error;
    auto object = VumoCore::Resources::LoadLinkedAsset(reference->Guid(), type, error);
    // An empty result without an error text is returned with no log line.
    if (!object && !error.empty()) engine::Debug::LogWarning("Waiting room: '" + path + "' did not load: " + error);
    return object;
}

// Registered during static initialisation, so that a process state reset drops loaders set earlier
// and the scoped map is used again.
const bool kRoomAssetsReset = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                                             "waiting room: the loaders", [] {
                                                                 RoomAssets::materialLoader = nullptr;
                                                                 RoomAssets::templateLoader = nullptr;
                                                             });

} // namespace

engine::Ref<engine::Material> RoomAssets::LoadMaterial(const std::string& name) {
    // A replacement loader gets the bare name; the extension is added only for the scoped map.
    if (materialLoader) return materialLoader(name);
    return LoadScoped(name + kMaterialExtension, engine::Type::Of<engine::Material>()).As<engine::Material>();
}

engine::Ref<engine::GameObject> RoomAssets::LoadTemplate(const std::string& name) {
    if (templateLoader) return templateLoader(name);
    return LoadScoped(name + kTemplateExtension, engine::Type::Of<engine::GameObject>()).As<engine::GameObject>();
}

} // namespace Pawlo

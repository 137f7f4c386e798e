// RoomAssets: how the waiting room loads what it names: the background end materials and the
// animals' figure templates, looked up by name in the game's scoped resource map (with the
// extension of their kind) and loaded at once. A test or a tool may put its own loader in place;
// the game's statics reset puts the scoped map back.
#pragma once

#include "games/animal_doctor/Export.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

#include <functional>
#include <string>

namespace Pawlo {

struct GAMES_ANIMAL_DOCTOR_API RoomAssets {
    static constexpr const char* kMaterialExtension = ".mat";
    static constexpr const char* kTemplateExtension = ".prefab";

    // By name without extension; none when the map does not know it or it is of another kind.
    using MaterialLoader = std::function<engine::Ref<engine::Material>(const std::string& name)>;
    using TemplateLoader = std::function<engine::Ref<engine::GameObject>(const std::string& name)>;
    static inline MaterialLoader materialLoader;
    static inline TemplateLoader templateLoader;

    static engine::Ref<engine::Material> LoadMaterial(const std::string& name);
    static engine::Ref<engine::GameObject> LoadTemplate(const std::string& name);
};

} // namespace Pawlo

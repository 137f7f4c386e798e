// The pieces the lab's places share: a prop model drawn with the props' material, a named sound of
// the lab's hub or the game's general one played at a point, and the scenes' warm sun.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/kit/AudioHub.h"
#include "games/plant_lab/kit/SceneAudioHub.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Gruvio {

// A child of `parent` at `at` showing "Models/<model>.mesh" with `material` (none: the props'), on
// `layer` (below 0: the parent's); a mesh missing from the content is logged and the object stays
// empty.
GAMES_PLANT_LAB_API engine::Ref<engine::GameObject> PlaceLabProp(
    const engine::Ref<engine::GameObject>& parent, const std::string& model, engine::Vector3 at, int layer = -1,
    const engine::Ref<engine::Material>& material = nullptr);

// The sound of that name and kind in the lab's hub, else in the game's general hub; null if neither has it.
template <class Sound>
engine::Ref<Sound> FindLabSound(const engine::Ref<LabAudioHub>& hub, std::string_view name) {
    engine::Ref<Sound> found;
    auto find = [&](const char* field, auto& value) {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, engine::Ref<Sound>>)
            if (!found && std::string_view(field) == name) found = value;
    };
    if (hub) hub->VisitSounds(find);
    if (!found && AudioHub::general) AudioHub::general->VisitSounds(find);
    return found;
}

// Plays the named effect (FindLabSound) at a point, at full volume and pitch; an unknown name is silent.
GAMES_PLANT_LAB_API std::function<void(const char*, engine::Vector3)> LabSoundAt(const engine::Ref<LabAudioHub>& hub);

// The layer of that name in the game's layer map, else `fallback`.
GAMES_PLANT_LAB_API int SceneLayer(const char* name, int fallback);

// The warm directional sun of the game's scenes and the ambient light under it.
GAMES_PLANT_LAB_API void AddSceneSun(const engine::Ref<engine::GameObject>& root, engine::Color ambient);

} // namespace Gruvio

// The pieces the lab's places share: a prop model drawn with the props' material, a named sound of
// the lab's hub or the game's general one played at a point, the scenes' warm sun, what every scene
// starts with and their back button, a flat-coloured line.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/game/AnimationCurveManager.h"
#include "games/plant_lab/game/CameraManager.h"
#include "games/plant_lab/kit/AudioHub.h"
#include "games/plant_lab/kit/SceneAudioHub.h"
#include "games/plant_lab/kit/UiAnimationCurveButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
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

// A world-space line on `object`, `width` wide at its start and `endWidth` at its end, shaded flat in
// `start` fading to `end` (the game's plain colour material, its own copy in the start colour).
GAMES_PLANT_LAB_API engine::Ref<engine::LineRenderer> AddColourLine(const engine::Ref<engine::GameObject>& object,
                                                                    engine::Color start, engine::Color end, float width,
                                                                    float endWidth);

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

// What every scene of the game starts with, under its root: the game's root object (kept from an
// earlier scene of this visit; a second one goes by itself), the frame services (the update manager,
// the touch system and the sound player; inactive until the scene is assembled), the scene managers
// (the camera and curve managers, the breed and looks parts) and the general sound hub, loaded.
struct GAMES_PLANT_LAB_API SceneStart {
    engine::Ref<engine::GameObject> services;
    engine::Ref<engine::GameObject> managers;
    engine::Ref<CameraManager> cameras;
    engine::Ref<AnimationCurveManager> curves;
    engine::Ref<engine::GameObject> hubs;
    engine::Ref<AudioHub> general;
};
GAMES_PLANT_LAB_API SceneStart BuildSceneStart(const engine::Ref<engine::GameObject>& root);

// The scenes' back button under the interface camera: the disc picture pinned to the view's top
// left corner, a margin in from both edges whatever the screen's shape, with round curves for its
// growing in, press and removal, and, when `breathes`, a slow breath while it waits. `scene` names
// the scene in the log line of a picture missing from the content.
GAMES_PLANT_LAB_API engine::Ref<UiAnimationCurveButton> BuildSceneBackButton(
    const engine::Ref<engine::Camera>& uiCamera, int uiLayer, bool breathes, const char* scene);

// The back button's held finger, followed each tick: over and off the button while it is down; once
// lifted, the button lets it go. True when it was let go over the button (the button then
// released: the caller leaves); let go elsewhere, the button springs back. False while no finger
// holds it.
GAMES_PLANT_LAB_API bool FollowBackButtonFinger(UiAnimationCurveButton& button, const engine::Camera* guiCamera);

} // namespace Gruvio

// The game's art as the scene builders place it: pictures (sprites and vertex-coloured meshes) and
// scene data looked up by their paths in the game's scope, and the templates made from the data:
// the figures "SickAnimals/<name>" and "HealedAnimals/<name>" (frames, named ranges, the circle
// collider) and the two loaders. A picture or a data file the scope does not have is logged once
// and left out; the scene is built without it.
#pragma once

#include "games/animal_doctor/Export.h"

#include "games/animal_doctor/kit/SpriteTint.h"
#include "games/animal_doctor/scenes/SceneData.h"

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
}

namespace Pawlo::DoctorArt {

// The text of a scene data file ("WaitingRoom/Layout.json"); empty when the scope lacks it.
GAMES_ANIMAL_DOCTOR_API std::string Text(const std::string& path);
// The room layout at `path` ("WaitingRoom/Layout.json"), read once a visit and shared, unchanged, by
// every scene built from it. None, with the reason in `error`, when the scope lacks the file or it
// is refused; a later call then reads it again.
GAMES_ANIMAL_DOCTOR_API std::shared_ptr<const RoomLayout> ReadLayout(const std::string& path, std::string& error);
GAMES_ANIMAL_DOCTOR_API engine::Ref<engine::Sprite> Sprite(const std::string& path);
GAMES_ANIMAL_DOCTOR_API engine::Ref<engine::Mesh> Mesh(const std::string& path);
// A sound by its name: "Audio/Music/<name>.tune", "Audio/Effects/<name>.wav" or "Audio/<name>.wav".
GAMES_ANIMAL_DOCTOR_API engine::Ref<engine::AudioClip> Sound(const std::string& name);

// A child showing the picture at `path` (an SVG the content build made a mesh or a sprite of), at
// that local position; drawn in `order` among the transparent pictures. Sprites take the day and
// night material of `layer`.
GAMES_ANIMAL_DOCTOR_API engine::Ref<engine::GameObject> Picture(const engine::Ref<engine::GameObject>& parent,
                                                                const std::string& name, const std::string& path,
                                                                engine::Vector3 position, int order,
                                                                TintLayer layer = TintLayer::Figure);

// The figure template of "SickAnimals/<name>" or "HealedAnimals/<name>" (the folder and name as one
// key), built once a visit from its Figure.json; none when the figure's data is missing or refused.
GAMES_ANIMAL_DOCTOR_API engine::Ref<engine::GameObject> FigureTemplate(const std::string& key);
// Starts decoding the pictures of these figures' atlases on worker threads, so that building their
// templates a moment later (the waiting room spawns its animals one by one) does not decode them
// one after another; the number of atlases started.
GAMES_ANIMAL_DOCTOR_API int PrefetchFigures(const std::vector<std::string>& keys);
// A loader ("LoaderNoColor", "LoaderColor") as a live object under `parent`, inactive, its "Load"
// range selected; none without its data.
GAMES_ANIMAL_DOCTOR_API engine::Ref<engine::GameObject> Loader(const engine::Ref<engine::GameObject>& parent,
                                                               const std::string& name);
// Forgets the templates built this visit.
GAMES_ANIMAL_DOCTOR_API void ForgetTemplates();

} // namespace Pawlo::DoctorArt

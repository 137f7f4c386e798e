// What the pigeon's and the rabbit's treatment scenes are both built from: the scene's layout (the
// places the art script drew its pictures round, in world units), copies of the treatment's sprite
// figures, the pieces the child drags onto the animal (each with its goal and the sore or broken
// part it covers), and clips made from a few keys. A layout or figure the content lacks is logged
// by the art's loader and the scene is built without it (a scene without its pieces never ends, as
// a treatment with nothing to do cannot).
#pragma once

#include "games/animal_doctor/Export.h"
#include "games/animal_doctor/kit/SpriteAnimsHelper.h"
#include "games/animal_doctor/treatments/Heal_Bones.h"

#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace Pawlo::BonePieces {

// A place of the layout: x, y (world units) and an angle in degrees.
struct Place {
    float x = 0.0f, y = 0.0f, angle = 0.0f;
};

// The layout file's places by name: a point is [x, y], a pose {"x", "y", "angle"}; lists of either.
class GAMES_ANIMAL_DOCTOR_API Layout {
public:
    // Reads the file; a missing or broken file leaves every place at the origin (logged).
    explicit Layout(const std::string& path);
    Place At(const std::string& name) const;
    std::vector<Place> List(const std::string& name) const;
    bool ok() const { return m_Ok; }

private:
    std::string m_Text;
    bool m_Ok = false;
};

// A copy of the figure "<folder>/Figure.json" as `name` under `parent` at that local place, drawn in
// `order`, showing its first range; none without the figure.
GAMES_ANIMAL_DOCTOR_API engine::Ref<engine::GameObject> Figure(const engine::Ref<engine::GameObject>& parent,
                                                               const std::string& name, const std::string& folder,
                                                               engine::Vector3 at, int order);
// The figure's sprite animation (null for none).
GAMES_ANIMAL_DOCTOR_API engine::Ref<SpriteAnimsHelper> Face(const engine::Ref<engine::GameObject>& figure);

// What a piece sounds like.
struct Sounds {
    std::vector<engine::Ref<engine::AudioClip>> pick;
    engine::Ref<engine::AudioClip> correct, cancel;
};

// A piece the child drags: the picture resting at `rest` (z 0), going to `goal`, covering `covered`
// (hidden once the piece is in); drawn in front of everything but the buttons.
GAMES_ANIMAL_DOCTOR_API engine::Ref<Bone> Piece(const engine::Ref<engine::GameObject>& parent, const std::string& name,
                                                const std::string& picture, Place rest,
                                                const engine::Ref<engine::Transform>& goal,
                                                const engine::Ref<engine::GameObject>& covered, const Sounds& sounds);

// One property's keys, (time, value) pairs, on the object at `path` below the animated one.
struct Track {
    std::string path, property;
    std::vector<std::pair<float, float>> keys;
};
// A clip of those tracks, as long as its last key, smooth between the keys.
GAMES_ANIMAL_DOCTOR_API engine::Ref<engine::AnimationClip> Clip(const std::string& name, float length,
                                                                std::initializer_list<Track> tracks,
                                                                engine::WrapMode wrap = engine::WrapMode::Once);

} // namespace Pawlo::BonePieces

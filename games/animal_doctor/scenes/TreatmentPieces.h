// The pieces the treatment scenes are built from, beyond the shared scene pieces: figures (built from
// the art's Figure.json and frames, or copied from the figure templates), points, sounds on their own
// sources, clips made from a few keys, the scene's layout (the places the art script drew its
// pictures round, in world units), and the pieces the child drags onto the animal (each with its goal
// and the sore or broken part it covers). Missing art is logged by the art's loader and leaves the
// piece out; a scene without its pieces never ends, as a treatment with nothing to do cannot.
#pragma once

#include "games/animal_doctor/Export.h"
#include "games/animal_doctor/kit/SpriteAnimsHelper.h"
#include "games/animal_doctor/treatments/Heal_Bones.h"

#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/ParticleSystem.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Pawlo::TreatmentPieces {

// A figure built from "<folder>/Figure.json" and its frames under `parent`, at that local place, drawn
// in `order` (at the size the art gives it, not scaled for the design screen); active or not. None
// (and nothing made) when the art lacks the data or any of its frames.
GAMES_ANIMAL_DOCTOR_API engine::Ref<SpriteAnimsHelper> FramesFigure(const engine::Ref<engine::GameObject>& parent,
                                                                    const std::string& name, const std::string& folder,
                                                                    engine::Vector3 at, int order, bool active = true);
// An empty child at that local place.
GAMES_ANIMAL_DOCTOR_API engine::Ref<engine::Transform> Point(const engine::Ref<engine::GameObject>& parent,
                                                             const std::string& name, engine::Vector3 at);
// A silent audio source on `go` (it never plays by itself), holding `clip` when there is one.
GAMES_ANIMAL_DOCTOR_API engine::Ref<engine::AudioSource> Source(const engine::Ref<engine::GameObject>& go,
                                                                const std::string& clip = {});
// A curve going straight from key to key through these (time, value) keys.
GAMES_ANIMAL_DOCTOR_API engine::AnimationCurve Keys(std::initializer_list<std::pair<float, float>> keys);
// One property's curve on the object at `path` below the animated one ("" for the object itself).
struct Curve {
    std::string path, property;
    engine::AnimationCurve curve;
};
// A clip of `length` seconds of those curves.
GAMES_ANIMAL_DOCTOR_API engine::Ref<engine::AnimationClip> CurvesClip(const std::string& name, float length,
                                                                      std::initializer_list<Curve> curves,
                                                                      engine::WrapMode wrap = engine::WrapMode::Once);
// A clip of `seconds` moving one property of the object itself through these (time, value) keys.
GAMES_ANIMAL_DOCTOR_API engine::Ref<engine::AnimationClip> Clip(const std::string& name, float seconds,
                                                                const std::string& property,
                                                                std::initializer_list<std::pair<float, float>> keys,
                                                                engine::WrapMode wrap = engine::WrapMode::Once);
// Adds a curve of another property of the object itself to `clip`.
GAMES_ANIMAL_DOCTOR_API void AddCurve(const engine::Ref<engine::AnimationClip>& clip, const std::string& property,
                                      std::initializer_list<std::pair<float, float>> keys);

// How a one-shot burst of particles looks: `count` at once from a circle of `radius`, each living
// `lifetime` seconds at a speed and size from those ranges, coloured between `from` and `to`, falling
// by `gravity` (times 9.81 units/s²), growing to `endSize` times its size, slowing by `drag` and
// fading to `endColor`; drawn in `order`.
struct BurstLook {
    int count = 10;
    float duration = 0.6f;
    float lifetime = 0.5f;
    engine::MinMaxCurve speed{1.0f};
    engine::MinMaxCurve size{0.2f};
    engine::Color from = engine::Color::white();
    engine::Color to = engine::Color::white();
    float gravity = 0.0f;
    float radius = 0.2f;
    engine::Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float endSize = 1.0f;
    float drag = 0.0f;
    int order = 0;
};
// A child of `parent` holding a burst of that look, which plays only when asked (Play()).
GAMES_ANIMAL_DOCTOR_API engine::Ref<engine::ParticleSystem> Burst(const engine::Ref<engine::GameObject>& parent,
                                                                  const std::string& name, const BurstLook& look);

// A place of the layout: x, y (world units) and an angle in degrees.
struct Place {
    float x = 0.0f, y = 0.0f, angle = 0.0f;
};

// The layout file's places by name: a point is [x, y], a pose {"x", "y", "angle"}; lists of either.
// The text is read once, as the layout is made; the look-ups read only what it kept.
class GAMES_ANIMAL_DOCTOR_API Layout {
public:
    // Reads the file; a missing or broken file leaves every place at the origin (logged).
    explicit Layout(const std::string& path);
    // The layout of that text, as read from a file (`name` for the log).
    static Layout FromText(const std::string& text, const std::string& name);
    Place At(const std::string& name) const;
    std::vector<Place> List(const std::string& name) const;
    bool ok() const { return m_Ok; }

    // A list holds at most this many places (a treatment has a few spots or bones); a longer one
    // is refused, logged with its name, and reads as none.
    static constexpr size_t kMostPlaces = 64;

private:
    Layout() = default;
    void Take(std::string text, const std::string& name);

    // What a name gives: its value read as one place, and as a list of places (empty when the
    // value is no list).
    struct Entry {
        Place place;
        std::vector<Place> list;
    };
    std::map<std::string, Entry, std::less<>> m_Entries;
    bool m_Ok = false;
};

// A copy of the figure template "<folder>/Figure.json" as `name` under `parent` at that local place,
// drawn in `order`, showing its first range; none without the figure.
GAMES_ANIMAL_DOCTOR_API engine::Ref<engine::GameObject> FigureCopy(const engine::Ref<engine::GameObject>& parent,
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

} // namespace Pawlo::TreatmentPieces

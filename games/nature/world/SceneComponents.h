// The small components placed on the island's scene objects:
//   ShadowFilter       switches its light's shadows off on a device its filter does not pass;
//   Spawner            scatters copies of a template over a box once, on the ground;
//   RandomAnimation    now and then cross-fades its clip player into a clip drawn at random;
//   TransformScaleRandomizer  scales an animal's bones of one kind by the animal's factor;
//   ShowPositionGizmo  marks a place in the editor (nothing in the game);
//   EditorDeviceOverlay  an editor marker without fields or behaviour.
#pragma once

#include "games/nature/Export.h"

#include "games/kit/screen/DeviceLockFilter.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <vector>

namespace engine {
class Animation;
class AnimationState;
class Transform;
} // namespace engine

namespace Feldra {

namespace Runtime::Nature {
class VegetationWorld;
}

class GAMES_NATURE_API ShadowFilter : public engine::Component {
public:
    // Whether this device may render shadows; none keeps them as set.
    engine::Ref<GamesKit::Zuduze::DeviceLockFilter> ShadowDeviceLockFilter;
    void Start() override;
};

class GAMES_NATURE_API Spawner : public engine::Component {
public:
    engine::Ref<engine::GameObject> Template;
    int Copies = 0;
    // Half extents of the scatter box in x and z (y only outlines it in the editor).
    engine::Vector3 Size{1, 1, 1};
    // The island the copies stand on; the tree controller's island when none is set.
    const Runtime::Nature::VegetationWorld* World = nullptr;

    // Scatters the copies (Start calls it once): each at a uniform point of the box, kept inside
    // the map, on the ground there, turned by a whole number of degrees, under this object.
    void Spawn();
    void Start() override;
};

class GAMES_NATURE_API RandomAnimation : public engine::Component {
public:
    // Seconds between two clips, drawn anew each time, and the speed range of a drawn clip.
    static constexpr float kMinWait = 2, kMaxWait = 5;
    static constexpr float kMinSpeed = 0.8f, kMaxSpeed = 1.5f;
    static constexpr float kCrossFade = 0.1f;

    // The clip states of the player beside it, in the player's order (filled at Start).
    std::vector<engine::AnimationState*> animations;

    void Start() override;

private:
    engine::Routine PlayAtRandom();
    engine::Animation* m_Player = nullptr;
};

// Which bones of an animal a scale applier works on.
enum class TransformType { Overall = 0, Head = 1, Legs = 2, Ears = 3, Tail = 4, Neck = 5 };

// What a scale applier asks its animal: the factor its bones of a kind are scaled by now.
class BoneScales {
public:
    virtual ~BoneScales() = default;
    virtual float BoneScaleFor(TransformType type) const = 0;
};

class GAMES_NATURE_API TransformScaleRandomizer : public engine::Component {
public:
    TransformType type = TransformType::Overall;
    // The bones it scales.
    std::vector<engine::Ref<engine::Transform>> Transforms;
    // The animal it belongs to; none scales by 1.
    const BoneScales* animal = nullptr;
    // The bones' local scales at Start.
    std::vector<engine::Vector3> orgScales;

    // Keeps each bone's scale and applies the animal's factor to it.
    void Start() override;
    // Applies the animal's present factor to the kept scales again (its growth calls it).
    void UpdateScale();
    // A copy scales the copy's bones.
    void OnAfterInstantiate(const engine::CloneMap& map) override;

private:
    float Factor() const;
};

class GAMES_NATURE_API ShowPositionGizmo : public engine::Component {
public:
    float radius = 0.2f;
};

class GAMES_NATURE_API EditorDeviceOverlay : public engine::Component {};

} // namespace Feldra

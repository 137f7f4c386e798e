// BurnFlame: the burner's flame. Gas at or below DEAD_LIMIT puts it out; above, it lights from
// nothing and grows towards the gas opening, flickering, wobbling while small and widening at the
// tip over the last quarter of its size. Heat, what the controller reads, is the size the flame
// had before the frame's growth. Its three joints: "flameJoint1" below the flame, that joint's
// first child and that one's first child.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/kit/SingleBehaviour.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Material;
class Renderer;
class Transform;
} // namespace engine

namespace Zintra {

class GAMES_ELEMENTS_LAB_API BurnFlame : public SingleBehaviour<BurnFlame> {
public:
    static constexpr float DEAD_LIMIT = 0.15f;
    static constexpr const char* kRootJoint = "flameJoint1";

    float Gas = 0.0f;
    float Heat = 0.0f;
    float MaxHeight = 2.0f;

    engine::Ref<engine::Transform> trans;
    engine::Ref<engine::Renderer> rend;
    engine::Ref<engine::Material> mat;
    bool visible = false;
    float targetScale = 0.0f;
    float flameSpeed = 10.0f;
    float scale = 0.0f;
    engine::Ref<engine::Transform> rootNode, midNode, topNode;
    engine::Vector3 orgRootAngels{0.0f};
    float rot = 0.0f;
    engine::Ref<engine::AudioSource> mAudio;

    void Start() override;
    void Update() override;
};

GAMES_ELEMENTS_LAB_API void RegisterBurnFlame();

} // namespace Zintra

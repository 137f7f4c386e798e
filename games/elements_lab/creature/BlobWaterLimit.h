// BlobWaterLimit: a wavy water surface that follows the creature sideways and lifts an element that
// floats: below the surface it keeps its sideways speed and rises at twice its depth, at most 4
// units a second. An element that does not float sinks through untouched.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace Zintra {

class BlobController;

class GAMES_ELEMENTS_LAB_API BlobWaterLimit : public engine::Component {
public:
    // Authored and read every frame (they may be animated): wave phase, wave number and height.
    float _Progress = 0.0f;
    float _WaveLength = 1.0f;
    float _WaveHeight = 0.0f;

    BlobWaterLimit() = default;
    BlobWaterLimit(const BlobWaterLimit& o)
        : engine::Component(o), _Progress(o._Progress), _WaveLength(o._WaveLength), _WaveHeight(o._WaveHeight) {}

    engine::Vector3 RootPosition() const { return RootPos; }
    void SetRootHeight(float y) { RootPos.y = y; } // the surface's rest height (the mixer's liquid moves it)

    void Start() override;
    void Update() override;

private:
    engine::Ref<BlobController> bc;
    engine::Ref<engine::Transform> trans;
    engine::Vector3 RootPos{0.0f};
    engine::Ref<engine::Transform> bct;
};

GAMES_ELEMENTS_LAB_API void RegisterBlobWaterLimit();

} // namespace Zintra

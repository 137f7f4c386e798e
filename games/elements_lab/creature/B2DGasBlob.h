// B2DGasBlob: the body of gaseous elements. A weightless core carries a ring of small, light bodies
// that swing on pins on the core's far side like pendulums; the cloud points lie midway between the
// core and each light body. The light bodies lose a tenth of their speed each step and the core a
// hundredth while not dragged, so the cloud drifts to rest. Dragging pulls the core from an anchor
// body without fixtures.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/creature/AB2DBlob.h"

#include "games/kit/physics2d/NativeBox2DTypes.h"

#include <vector>

namespace Zintra {

class BlobDescription;

class GAMES_ELEMENTS_LAB_API B2DGasBlob : public AB2DBlob {
public:
    // The game's full-turn value, slightly below two pi.
    static constexpr float kFullTurn = 6.2831802f;

    int32_t ToyShield2CatogoryBits = 1;
    int32_t ToyShield2MaskBits = 0xFFFF;
    int32_t CoreCatogoryBits = 1;
    B2Handle centerBody = nullptr;
    B2Handle mouseJoint = nullptr;
    // The drag joint's first body: no fixtures, at the spawn point.
    B2Handle tempBody = nullptr;
    engine::Vector2 LastPos{0.0f};
    std::vector<B2Handle> boneBodys;
    // Pin joint i holds light body i on the core.
    std::vector<B2Handle> joints;
    // The cloud points, midway between the core and each light body.
    std::vector<engine::Vector2> Points;

    // Builds the cloud at spawnPos with the description's Edges (kept within 3..64, with a log
    // when changed) and the smaller of its Width and Height as the core radius. The shield circle comes
    // only in scenes with a lab camera (withShield).
    void BuildBlob(const BlobDescription& description, engine::Vector2 spawnPos);
    void BuildBlob(int edges, float width, float height, engine::Vector2 spawnPos, bool withShield);

    engine::Vector3 DestroyBlob() override;
    void StartDrag(engine::Vector2 pos) override;
    void StopDrag() override;
    void PushBlob(engine::Vector2 normal, engine::Vector2 velocity, engine::Vector2 point) override;
    void ApplyForce(engine::Vector2 force) override;
    void AddForce(engine::Vector2 force) override;
    engine::Vector2 GetForce() override;
    float GetMass() override;

    void PhysicsStep();
    void FixedUpdate() override;
};

} // namespace Zintra

// B2DIceBlob: the body of the frozen creature, a rigid block made of the triangles of the ice
// block's collision mesh. It sits on the ice-block object; the controller takes it over when the
// creature freezes. Every drag start and every hard landing chips the ice: the body reports the
// hit through `OnIceHit`, which the ice block fills when it takes the body. Velocity settings are
// ignored while frozen (ApplyForce is the base's).
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/creature/AB2DBlob.h"

#include "games/kit/physics2d/NativeBox2DTypes.h"

#include "engine/core/Ref.h"

#include <functional>
#include <vector>

namespace engine {
class Mesh;
}
namespace GamesKit {
struct B2DCollisionData;
}

namespace Zintra {

class GAMES_ELEMENTS_LAB_API B2DIceBlob : public AB2DBlob {
public:
    int32_t ToyShield2CatogoryBits = 1;
    int32_t ToyShield2MaskBits = 0xFFFF;
    // The ice block's collision shape, a triangle list.
    engine::Ref<engine::Mesh> CollisionMesh;
    B2Handle centerBody = nullptr;
    B2Handle mouseJoint = nullptr;
    // The drag joint's first body, without fixtures.
    B2Handle tempBody = nullptr;
    // The collision mesh's vertex count / 3.
    int Edges = 0;
    engine::Vector2 LastPos{0.0f};
    // One slot per triangle of the mesh; null for a degenerate or welded triangle.
    std::vector<B2Handle> fixtuers;
    // The collision mesh's bounding width (twice its extent in x).
    float Width = 0.0f;
    // A hit on the ice at a world point with a damage, against a wall or not (the ice block).
    std::function<void(engine::Vector2 point, float damage, bool wall)> OnIceHit;

    // Builds the block at spawnPos; the shield circle comes only in scenes with a lab camera.
    void BuildMeshBlob(engine::Vector2 spawnPos);
    void BuildMeshBlob(engine::Vector2 spawnPos, bool withShield);
    // A hard landing: chips the ice at the contact's first point unless that is the origin.
    void OnCollsion(const GamesKit::B2DCollisionData& data, float force);

    engine::Vector3 DestroyBlob() override;
    void StartDrag(engine::Vector2 pos) override;
    void StopDrag() override;
    void PushBlob(engine::Vector2 normal, engine::Vector2 velocity, engine::Vector2 point) override;
    void AddForce(engine::Vector2 force) override;
    engine::Vector2 GetForce() override;
    float GetMass() override;

    void PhysicsStep();
    void FixedUpdate() override;
    void OnDestroy() override;
};

} // namespace Zintra

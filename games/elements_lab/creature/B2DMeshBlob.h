// B2DMeshBlob: the rigid body of the MESH form, one dynamic body made of the triangles of the
// description's shape mesh scaled by its MeshScale (each triangle's winding reversed, a degenerate
// or welded triangle making no fixture), all in group -2 so the creature's parts never meet each
// other. A heavy element falls with gravity scale 1 until its first throw and with
// 4 x SuperHeavyness + 1 after each one; a drag pulls the body from a second body without
// fixtures; each step takes RotationFriction of the spin away. In the lab (where a lab camera is)
// a light circle as wide as the unscaled mesh keeps the toys off the mesh's corners.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/creature/AB2DBlob.h"

#include "games/kit/physics2d/NativeBox2DTypes.h"

#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Mesh;
}

namespace Zintra {

class BlobDescription;

class GAMES_ELEMENTS_LAB_API B2DMeshBlob : public AB2DBlob {
public:
    // The toy shield circle's collision category and mask.
    int32_t ToyShield2CatogoryBits = 1;
    int32_t ToyShield2MaskBits = -1;

    B2Handle centerBody = nullptr;
    B2Handle mouseJoint = nullptr;
    // The drag joint's first body, without fixtures, made at the spawn point.
    B2Handle tempBody = nullptr;
    // The shape mesh's vertex count / 3; the drag's pull and the triangles' density scale by it.
    int Edges = 0;
    engine::Vector2 LastPos{0.0f};
    // One slot per triangle of the shape mesh; null for a degenerate or welded triangle.
    std::vector<B2Handle> fixtuers;
    // The toy shield circle (null outside the lab).
    B2Handle shieldFixture = nullptr;
    // The shape mesh's bounding width, unscaled by MeshScale.
    float Width = 0.0f;
    // The fraction of the spin removed at every physics step.
    float rotationFriction = 0.0f;
    float SuperHeavyness = 0.0f;

    // Builds the body at the spawn position and angle (radians) from the description's ShapeMesh,
    // MeshScale, RotationFriction and SuperHeavyness. Nothing without a mesh or a world.
    void BuildMeshBlob(const BlobDescription& description, engine::Vector2 spawnPos, float spawnAngle);
    void BuildMeshBlob(const engine::Ref<engine::Mesh>& shapeMesh, float meshScale, float rotationFriction,
                       float superHeavyness, engine::Vector2 spawnPos, float spawnAngle);
    // The gravity scale a thrown body falls with.
    float ThrownGravityScale() const { return 4.0f * SuperHeavyness + 1.0f; }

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
    void OnDestroy() override;
};

} // namespace Zintra

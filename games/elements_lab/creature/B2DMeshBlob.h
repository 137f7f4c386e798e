// B2DMeshBlob: the rigid body of the MESH form, one dynamic body made of the triangles of the
// description's shape mesh scaled by its MeshScale. A degenerate or welded triangle makes no
// fixture. Dragging pulls the body from an anchor body without fixtures.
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
    B2Handle centerBody = nullptr;
    B2Handle mouseJoint = nullptr;
    // The drag joint's first body, without fixtures.
    B2Handle tempBody = nullptr;
    engine::Vector2 LastPos{0.0f};
    // One slot per triangle of the shape mesh; null for a degenerate or welded triangle.
    std::vector<B2Handle> fixtures;
    // The scaled shape mesh's bounding width.
    float Width = 0.0f;

    // Builds the body at the spawn position and angle (radians) from the description's ShapeMesh,
    // MeshScale and RotationFriction (the body's angular damping). Nothing without a mesh.
    void BuildMeshBlob(const BlobDescription& description, engine::Vector2 spawnPos, float spawnAngle);
    void BuildMeshBlob(const engine::Ref<engine::Mesh>& shapeMesh, float meshScale, float rotationFriction,
                       engine::Vector2 spawnPos, float spawnAngle);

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

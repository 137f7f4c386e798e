// The physics parts of a food object: FoodBody (its native body, made when the food object is
// initialised, whose pose is only cached for the food object to place itself), FoodShape (one
// fixture per hull triangle of the root piece) and FoodShadow (a shadow mesh drawn where a ray
// from the food meets the tool's shadow layers).
#pragma once

#include "games/cooking/Export.h"

#include "games/cooking/physics/Physics.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace engine {
class Material;
class Mesh;
} // namespace engine

namespace Brasko {

class FoodGameObject;
struct FoodToolSettings;

class GAMES_COOKING_API FoodBody : public B2DBody {
public:
    FoodBody() {
        type = B2_DYNAMIC_BODY;
        UserData = food;
    }
    FoodBody(const FoodBody& other) : B2DBody(other) {}

    engine::Vector3 b2dPosition{0.0f};
    float b2dAngle = 0.0f;
    bool useAirFriction = false;

    void Awake() override;
    // Reads the tool's air friction; the native body is made by Init, not here.
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // Makes (or adopts `newBody`) the native body, once; the spawn point comes from the food
    // controller unless `fromKnownPosition`.
    void Init(B2Handle newBody, bool fromKnownPosition);
    // Destroys the native body and disables the component.
    void DisableBody();
    // Hands the native body to the caller and disables the component.
    B2Handle StealBody();
    // Degrees per radian of the body's angle (negative when the rotation is inverted).
    float RotationFactor() const { return InvertRotation ? -57.29578f : 57.29578f; }
    float OrgZRot() const { return orgZRotation_; }
    // One physics-step update: the pose cache, then the tool's air friction.
    void StepUpdate();

private:
    bool initialised_ = false;
    float orgZRotation_ = 0.0f;
    B2Handle world_ = nullptr;
};

class GAMES_COOKING_API FoodShape : public B2DShape {
public:
    FoodShape() = default;
    FoodShape(const FoodShape& other) : B2DShape(other), Scale(other.Scale) {}

    engine::Vector3 Scale{1.0f};
    std::vector<engine::Vector2> shapeTriangles;
    NativeBox2D::ShapeDef ShapeDef = NativeBox2D::MakeShapeDef(1.0f);
    int FixtureCount = 0;
    // The head of the fixtures this shape made (walk FixtureCount from it).
    B2Handle fixtureList = nullptr;

    void SetFilterData(int32_t categoryBits, int32_t maskBits, int32_t groupIndex) override;
    // Every fixture of the body becomes a sensor.
    void MakeSensor();
    // The definition the kitchen's food uses: the authored fields, friction times the tool's.
    NativeBox2D::ShapeDef CurrentDef() const;

protected:
    B2Handle Create(B2Handle body, const B2ShapeDef& def) override;
    void DestroyFixtures(B2Handle body) override;
};

class GAMES_COOKING_API FoodShadow : public engine::Component {
public:
    engine::Ref<engine::Material> mat;
    engine::Color orgColor{0.0f, 0.0f, 0.0f, 0.5f}, color{0.0f, 0.0f, 0.0f, 0.5f};
    float shadowDist = 10.0f;
    int layerId = 0;
    engine::Vector3 shadowDirection{0.0f, -1.0f, 0.0f};

    void Start() override;
    // Draws the shadow for the tree's bounds (in the object's local space).
    void Render(const engine::Bounds& aabb);
    // The width in world x of the bounds' four corners (z 0) through the object's transform.
    float computeWidth(const engine::Bounds& aabb) const;
    // The placement of this frame's shadow; false when none is drawn (no hit, or too far).
    bool Placement(const engine::Bounds& aabb, engine::Matrix4x4& matrix, float& alpha) const;

private:
    bool startedShadow_ = false;
};

// Appends to `out` the triangles of `triangles` (three points each) that make fixtures once moved
// by the affine rows (x' = row1 . (x, y, 1), y' = row2 . (x, y, 1)), unmoved as the native call
// takes them. A sliver (an area below B2_MIN_TRIANGLE_AREA after the move, welded corners or a
// point that is not finite) is left out here, so a cut's thin edge pieces never reach the native
// side, which would refuse them with an error.
GAMES_COOKING_API void AppendFixtureTriangles(std::vector<B2Vec2>& out, const std::vector<engine::Vector2>& triangles,
                                              B2Vec3 row1, B2Vec3 row2);

} // namespace Brasko

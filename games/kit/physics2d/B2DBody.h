// The body and shape components: a body owns one native body made from its authored settings when
// it starts and copies the body's position and angle onto its object at every fixed step; shapes
// add fixtures to the body of their object. A body with no world in the scene, a shape with no
// body and a bounds shape with no renderer log and make nothing.
#pragma once

#include "games/kit/physics2d/Box2DApi.h"
#include "games/kit/physics2d/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace engine {
class Mesh;
class Transform;
} // namespace engine

namespace GamesKit {

class GAMES_KIT_PHYSICS2D_API B2DBody : public engine::Component {
public:
    B2DBody() = default;
    // A copy (an object made from a template or another object) takes the authored fields only and
    // makes its own native body when it starts.
    B2DBody(const B2DBody& other);

    // Authored.
    B2BodyType type = B2_STATIC_BODY;
    engine::Vector2 LinearVelocity{0.0f};
    float AngularVelocity = 0.0f;
    float LinearDamping = 0.0f;
    float AngularDamping = 0.0f;
    bool AllowSleep = true;
    bool awake = true;
    bool FixedRotation = false;
    bool Bullet = false;
    int32_t UserData = 0;
    float GravityScale = 1.0f;
    bool ZeroZ = false;
    bool ApplyRotation = true;
    bool InvertRotation = false;
    bool CopyRotation = true;

    // The native body; null until started, when no world was found, or once destroyed.
    B2Handle body = nullptr;
    static engine::Color OutlineColor() { return {220.0f / 255, 49.0f / 255, 50.0f / 255, 1.0f}; }

    // Creates the native body once (joints, shapes and game code call it before they need it).
    void Start() override;
    bool Started() const { return started_; }
    void SetBodyActive(bool active);
    float orgZRot() const { return orgZRot_; }

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void CacheRotation();
    bool started_ = false;
    float rotationFactor_ = 57.29578f;
    float orgZRot_ = 0.0f;
    B2Handle world_ = nullptr;
};

class GAMES_KIT_PHYSICS2D_API B2DShape : public engine::Component {
public:
    B2DShape() = default;
    // A copy takes the authored fields only and makes its own fixture when it starts.
    B2DShape(const B2DShape& other);

    float density = 1.0f;
    float restitution = 0.0f;
    float friction = 0.2f;
    bool sensor = false;
    int32_t catogoryBits = 1;
    int32_t maskBits = -1;
    int32_t groupIndex = 0;

    B2Handle fixture = nullptr;
    bool started = false;
    static engine::Color OutlineColor() { return {48.0f / 255, 174.0f / 255, 191.0f / 255, 1.0f}; }

    // Creates the fixture once, starting the object's body first.
    void Start() override;
    // Destroys the fixture, if any, and creates it again from the current fields.
    void Recrate();
    void Recreate() { Recrate(); }
    // Marks the shape started without making anything: its body's fixtures were made by other code.
    void StartFromB2D() { started = true; }
    // Sets the native filter; the fields stay as they are.
    virtual void SetFilterData(int32_t categoryBits, int32_t maskBits, int32_t groupIndex);
    // The object's body component, or null.
    B2DBody* Body();

protected:
    // Makes the native fixture on `body`; the base makes none.
    virtual B2Handle Create(B2Handle body, const B2ShapeDef& def);
    // Destroys what Create made.
    virtual void DestroyFixtures(B2Handle body);
    B2Handle NativeBody();

private:
    engine::Ref<B2DBody> body_;
};

class GAMES_KIT_PHYSICS2D_API B2DBoxShape : public B2DShape {
public:
    float width = 1.0f;
    float height = 1.0f;
    engine::Vector3 center{0.0f};
    float angle = 0.0f;

protected:
    B2Handle Create(B2Handle body, const B2ShapeDef& def) override;
};

class GAMES_KIT_PHYSICS2D_API B2DCircleShape : public B2DShape {
public:
    float Radius = 0.5f;

protected:
    B2Handle Create(B2Handle body, const B2ShapeDef& def) override;
};

class GAMES_KIT_PHYSICS2D_API B2DEdgeShape : public B2DShape {
public:
    engine::Vector3 p0{0.0f};
    engine::Vector3 p1{0.0f};

protected:
    B2Handle Create(B2Handle body, const B2ShapeDef& def) override;
};

// Four connected edges along the sides of the rectangle whose opposite corners two marker objects
// give (in this object's frame), in the order left, top, right, bottom; the bottom edge is held.
class GAMES_KIT_PHYSICS2D_API B2DEdgeBoxShape : public B2DShape {
public:
    B2DEdgeBoxShape() = default;
    B2DEdgeBoxShape(const B2DEdgeBoxShape& other) : B2DShape(other), MinPos(other.MinPos), MaxPos(other.MaxPos) {}

    engine::Ref<engine::Transform> MinPos;
    engine::Ref<engine::Transform> MaxPos;
    // The four edges made, in order; null where one was refused.
    std::vector<B2Handle> edges;

protected:
    B2Handle Create(B2Handle body, const B2ShapeDef& def) override;
    void DestroyFixtures(B2Handle body) override;
};

class GAMES_KIT_PHYSICS2D_API B2DAABBShape : public B2DShape {
public:
    engine::Rect Offset;

protected:
    B2Handle Create(B2Handle body, const B2ShapeDef& def) override;
};

class GAMES_KIT_PHYSICS2D_API B2DPolygonShape : public B2DShape {
public:
    std::vector<engine::Ref<engine::Transform>> vertexTransform;
    bool destroyTransform = true;

protected:
    B2Handle Create(B2Handle body, const B2ShapeDef& def) override;
};

class GAMES_KIT_PHYSICS2D_API B2DMeshShape : public B2DShape {
public:
    B2DMeshShape() = default;
    B2DMeshShape(const B2DMeshShape& other)
        : B2DShape(other), Scale(other.Scale), CollisonMesh(other.CollisonMesh), FlipZYData(other.FlipZYData) {}

    engine::Vector3 Scale{1.0f};
    engine::Ref<engine::Mesh> CollisonMesh;
    // Take the mesh's x and z (a mesh authored lying down) instead of its x and y.
    bool FlipZYData = false;
    // One entry per triangle; null where a degenerate or welded triangle made no fixture.
    std::vector<B2Handle> fixtures;

    void SetFilterData(int32_t categoryBits, int32_t maskBits, int32_t groupIndex) override;

protected:
    B2Handle Create(B2Handle body, const B2ShapeDef& def) override;
    void DestroyFixtures(B2Handle body) override;
};

// Whether three points make a triangle the native library would keep: finite, none welded to
// another and enclosing an area.
GAMES_KIT_PHYSICS2D_API bool SoundTriangle(const B2Vec2& a, const B2Vec2& b, const B2Vec2& c);

} // namespace GamesKit

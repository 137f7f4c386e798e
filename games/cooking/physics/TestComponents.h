// Developer test components of the kitchen's physics toolkit. None is part of the game's own flow:
// ForceToMouse pulls its body towards a held finger, SoftBody eases its material's "_Str" back to
// rest, FoodGameObjectTest shrinks as liquid is taken from it. The clickers, the pourer, the soft
// mesh and the particle emitter do nothing visible: this physics has no particle system, so they
// prepare their particle definitions and stop there (the particle records below are kept for the
// binding's vocabulary only).
#pragma once

#include "games/cooking/Export.h"
#include "games/cooking/physics/Physics.h"

#include "games/kit/touch/STTouch.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

#include <cstdint>
#include <vector>

namespace engine {
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class Transform;
} // namespace engine

namespace Brasko {

class GAMES_COOKING_API ForceToMouse : public engine::Component {
public:
    engine::Ref<B2DBody> body;
    GamesKit::Zuduze::STTouchRef touch;

    // The pull of one frame: from the object's position (x, y) towards the finger's point.
    static engine::Vector2 PullImpulse(engine::Vector3 object, engine::Vector3 finger) {
        return {finger.x - object.x, finger.y - object.y};
    }
    // Holds the first pressed touch (used ones too) while it has none; lets it go at its release.
    void OnTouch(const GamesKit::Zuduze::STTouchList& touches);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool registered_ = false;
};

class GAMES_COOKING_API SoftBody : public engine::Component {
public:
    engine::Ref<engine::Material> mat;
    float strength = 0.0f;
    engine::Vector2 pos{0.0f, 0.0f};
    float strengthTarget = 0.0f;

    // One frame of easing back to rest, by clamp(10 dt, 0, 1).
    void Ease(float dt);
    void Start() override;
    void Update() override;
};

class GAMES_COOKING_API FoodGameObjectTest : public engine::Component {
public:
    engine::Color color{1, 1, 1, 1};
    float density = 1.0f;
    float LiquidAmount = 0.0f;
    float initialLiquidAmount = 0.0f;
    engine::Vector3 initialScale{1.0f};
    engine::Vector3 currentScale{1.0f};
    engine::Ref<B2DShape> shape;

    // Takes up to `strength` of the liquid and shrinks by what is left; returns what was taken.
    float Liquidify(float strength);
    void Start() override;
};

namespace NativeBox2D {

// Particle records of the binding; no entry takes them.
enum ParticleFlag : uint32_t {
    waterParticle = 0,
    zombieParticle = 2,
    wallParticle = 4,
    springParticle = 8,
    elasticParticle = 16,
    viscousParticle = 32,
    powderParticle = 64,
    tensileParticle = 128,
    colorMixingParticle = 256,
    destructionListenerParticle = 512,
    barrierParticle = 1024,
    staticPressureParticle = 2048,
    reactiveParticle = 4096,
    repulsiveParticle = 8192,
    fixtureContactListenerParticle = 16384,
    particleContactListenerParticle = 32768,
    fixtureContactFilterParticle = 65536,
    particleContactFilterParticle = 131072,
};

enum ParticleGroupFlag : uint32_t {
    solidParticleGroup = 1,
    rigidParticleGroup = 2,
    particleGroupCanBeEmpty = 4,
    particleGroupWillBeDestroyed = 8,
    particleGroupNeedsUpdateDepth = 16,
    particleGroupInternalMask = 24,
};

enum EmitShapeType : int32_t {
    SHAPE_TYPE_NONE = 0,
    SHAPE_TYPE_BOX = 1,
    SHAPE_TYPE_CIRCLE = 2,
    SHAPE_TYPE_CHAIN = 3,
    SHAPE_TYPE_TRIANGLES = 4,
    SHAPE_TYPE_POLYGON = 5,
};

struct ParticleDef {
    explicit ParticleDef(uint32_t f) : flags(f) {}
    uint32_t flags;
    B2Vec2 position{0, 0}, velocity{0, 0};
    B2Color32 color{255, 255, 255, 255};
    float lifetime = 0.0f;
    B2Handle group = nullptr;
};

struct ParticleGroupDef {
    ParticleGroupDef(uint32_t f, uint32_t g) : flags(f), groupFlags(g) {}
    uint32_t flags, groupFlags;
    B2Vec2 position{0, 0};
    float angle = 0.0f;
    B2Vec2 linearVelocity{0, 0};
    float angularVelocity = 0.0f;
    B2Color32 color{0, 0, 0, 255};
    float strength = 1.0f, stride = 0.0f;
    uint32_t particleCount = 0;
    float lifetime = 0.0f;
    B2Handle group = nullptr;
};

struct EmitShapeDef {
    explicit EmitShapeDef(EmitShapeType t) : type(t) {}
    EmitShapeType type;
    float radius = 1.0f, width = 1.0f, height = 1.0f;
    uint32_t verticesCount = 0;
};

struct ParticleSystemDef {
    explicit ParticleSystemDef(float r) : radius(r) {}
    float radius;
    float pressureStrength = 0.05f, dampingStrength = 1.0f, elasticStrength = 0.25f, springStrength = 0.25f,
          viscousStrength = 0.25f, staticPressureStrength = 0.2f, surfaceTensionPressureStrength = 0.2f,
          surfaceTensionNormalStrength = 0.2f, repulsiveStrength = 1.0f, powderStrength = 0.5f, ejectionStrength = 0.5f,
          staticPressureRelaxation = 0.2f;
    int32_t staticPressureIterations = 8;
    float colorMixingStrength = 0.5f;
    bool destroyByAge = true;
    float lifetimeGranularity = 1.0f / 60.0f;
};

} // namespace NativeBox2D

// While the primary button is held it builds the ray under the mouse (nothing casts it, so no body
// is ever picked); with the button up the pick is dropped.
class GAMES_COOKING_API BodyClicker : public engine::Component {
public:
    B2Handle clickedBody = nullptr;
    void Update() override;
    // The ray-cast answer: keeps the body and stops the cast.
    float OnRayHit(B2Handle hitBody) {
        clickedBody = hitBody;
        return 0.0f;
    }
};

class GAMES_COOKING_API ParticleClicker : public engine::Component {
public:
    B2Handle clickedGroup = nullptr;
    void Update() override;
    float OnRayHit(B2Handle hitGroup) {
        clickedGroup = hitGroup;
        return 0.0f;
    }
};

class GAMES_COOKING_API LiquidPourer : public engine::Component {
public:
    B2Handle particleSystem = nullptr;
    B2Handle group = nullptr;
    engine::Ref<engine::Transform> trans;
    float PourFrequency = 0.5f;
    float pourTime = 0.0f;
    // The elastic particle the last pour prepared at the object (nothing emits it).
    NativeBox2D::ParticleDef lastPour{NativeBox2D::elasticParticle};
    int poursPrepared = 0;

    void Start() override;
    // Counts down by dt x strength and, above strength 0.1, starts the next pour.
    void Liquify(FoodGameObjectTest* food, float strength) { Liquify(food, strength, engine::Time::deltaTime()); }
    void Liquify(FoodGameObjectTest* food, float strength, float dt);
};

// Would bind a mesh's vertices to an elastic particle group; with no particles to follow it only
// writes its vertex array back into its mesh each frame.
class GAMES_COOKING_API SoftMesh : public engine::Component {
public:
    engine::Ref<engine::Mesh> OrgMesh, HullMesh;
    engine::Ref<engine::MeshFilter> mf;
    engine::Ref<engine::MeshRenderer> mr;
    B2Handle ps = nullptr, groupPtr = nullptr;
    std::vector<int> bind;
    std::vector<uint32_t> particles;
    engine::Ref<engine::Mesh> mesh;
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector2> particlesPosition;
    // Elastic, barrier and static pressure; a solid group of strength 2, stride 0.1.
    NativeBox2D::ParticleGroupDef groupDef{NativeBox2D::elasticParticle | NativeBox2D::barrierParticle |
                                               NativeBox2D::staticPressureParticle,
                                           NativeBox2D::solidParticleGroup};

    void Start() override;
    void Update() override;
};

// Fills a particle group definition from its flags at the object and, with no group yet, turns the
// first vertices of `Mesh` (at most seven) into (x, z) points; nothing is emitted.
class GAMES_COOKING_API TestParticleEmitter : public engine::Component {
public:
    B2Handle group = nullptr;
    static inline B2Handle ps = nullptr;
    int id = 0;
    NativeBox2D::ParticleFlag ParticleType = NativeBox2D::waterParticle;
    NativeBox2D::ParticleGroupFlag ParticleGroupType = NativeBox2D::solidParticleGroup;
    engine::Ref<engine::Mesh> Mesh;
    NativeBox2D::ParticleGroupDef groupDef{0, 0};
    std::vector<engine::Vector2> shapePoints;

    static constexpr size_t kMaxShapePoints = 7;
    void Start() override;
};

} // namespace Brasko

// BlobOutgrowth: one decoration (spike, leaf, antenna) on the creature. On a soft creature it rides
// on the outline, held by two anchor points and the centre with weights set once from its rest
// place (PreparePath) and used every frame (UpdateOnPath); it turns with the creature or with its
// own motion, sways behind with damping, and shows its entry's colour blended and tinted.
// BlobOutgrowthFixed keeps a fixed offset from the creature's face instead.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/creature/BlobDescription.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <vector>

namespace engine {
class Material;
class Transform;
} // namespace engine

namespace Zintra {

class GAMES_ELEMENTS_LAB_API BlobOutgrowth : public engine::Component {
public:
    engine::Ref<engine::Transform> trans;
    engine::Ref<engine::Material> mat;
    bool Started = false;
    bool FollowRotation = false;
    float RotationRate = 1.0f;
    bool Sway = false;
    bool VelocityRotation = false;
    bool VelocitySoftLimit = false;
    float Damping = 10.0f;
    float MeshRotation = 0.0f; // degrees
    float VelocityLimit = 0.5f;
    BlobOutgrowthInstance Instance;
    float p1 = 0.0f, p2 = 0.0f, p3 = 0.0f;
    int i1 = 0, i2 = 0;
    float orgRot = 0.0f; // degrees
    engine::Ref<BlobDescription> currentBD;
    float rot = 0.0f; // degrees
    engine::Vector3 lastPos{0.0f};
    bool hard = false;
    engine::Color baseColor{0.0f, 1.0f, 1.0f, 1.0f};
    engine::Color tintColor{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Color blendColor{0.0f, 1.0f, 1.0f, 1.0f};
    float Scale = 1.0f;
    float LocalScale = 1.0f;

    void OnEnable() override;

    void ApplyBlobDescription(const engine::Ref<BlobDescription>& description);
    // With the rest outline, once per build of a soft creature.
    void PreparePath(const std::vector<engine::Vector2>& path);
    // With the current outline, each frame of a soft creature.
    virtual void UpdateOnPath(const std::vector<engine::Vector2>& path);
    // Each frame while the creature is not frozen (the frame's time; the other form takes it).
    void UpdateRotation();
    void UpdateRotation(float dt);
    void UpdateColor();
    void UpdateBlend(const engine::Color& colour, float p);
    void UpdateTint(const engine::Color& colour);
    void ResetBlend();
    // What UpdateColor writes to "_Color": the blend plus the tint by its alpha, opaque.
    engine::Color ShownColor() const;

    // a + the gap to b wrapped into (-180, 180], times t clamped to 0..1.
    static float LerpAngle(float a, float b, float t);
    // An angle in degrees wrapped into (-180, 180].
    static float WrapAngle(float degrees);

protected:
    void StartOutgrowth();
};

class GAMES_ELEMENTS_LAB_API BlobOutgrowthFixed : public BlobOutgrowth {
public:
    engine::Ref<engine::Transform> face;
    // Finds the creature face's transform; filled by the face's floor (null when there is none).
    static std::function<engine::Ref<engine::Transform>()> FindFace;

    void UpdateOnPath(const std::vector<engine::Vector2>& path) override;
};

GAMES_ELEMENTS_LAB_API void RegisterBlobOutgrowth();

} // namespace Zintra

// B2DBlob: the ring soft body of most elements. A central circle body (the core) carries a ring
// of small circle bodies (ring bones), each hung on a spring from a point on the core; neighbouring
// bones are joined by hinges that let the ring bend 0.2 rad either way at each bone, and a sensor
// circle follows the ring's centre so tools notice the creature. Sticky elements glue single ring
// bones to what they touch; the glue joint is made at the next fixed step, never inside the
// contact callback that reported the touch, since the world is locked there.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/creature/AB2DBlob.h"
#include "games/elements_lab/creature/B2BlobBone.h"

#include "engine/core/Routine.h"

#include <memory>
#include <vector>

namespace GamesKit {
struct B2DCollisionData;
}

namespace Zintra {

class BlobDescription;

class GAMES_ELEMENTS_LAB_API B2DBlob : public AB2DBlob {
public:
    // The most ring bones a creature has (the creature mesh is sized for them) and the fewest that
    // make a ring.
    static constexpr int kMaxBones = 24;
    static constexpr int kMinBones = 3;

    int32_t CoreCatogoryBits = 1;
    int32_t BoneMaskBits = 0xFFFF;
    int32_t BoneCatogoryBits = 1;
    int32_t ToyShieldCatogoryBits = 1;
    int32_t ToyShieldMaskBits = 0xFFFF;
    int32_t ToyShield2CatogoryBits = 1;
    int32_t ToyShield2MaskBits = 0xFFFF;
    // Copied from the description before each build.
    float StickyLifeTime = 0.0f;
    float StickyStrength = 0.0f;

    // Ring bones in outline order; empty while nothing is built.
    std::vector<std::shared_ptr<B2BlobBone>> blobBones;
    // The core (null while nothing is built) and the sensor.
    std::shared_ptr<B2BlobBone> centerBolbBone;
    std::shared_ptr<B2BlobBone> triggerBolbBone;
    // Spring i joins the core and ring bone i.
    std::vector<B2Handle> centerJoints;
    // Hinge i joins ring bone i and ring bone i - 1; hinge 0 joins bone 0 and the last bone.
    std::vector<B2Handle> pairJoints;
    B2Handle mouseJoint = nullptr;
    // The core's angle after the last step.
    float FaceAngle = 0.0f;
    int BoneCount = 0;
    float Core = 0.0f;

    const std::vector<std::shared_ptr<B2BlobBone>>& BlobBones() const { return blobBones; }

    // Builds the ring at spawnPos from the rest outline (points relative to spawnPos). The bone
    // count is the description's Edges, kept within 3..24 and to the outline's length, with a log
    // when it had to be changed; fewer than 3 outline points build nothing.
    void BuildBlob(const BlobDescription& description, const std::vector<engine::Vector2>& shapePath,
                   engine::Vector2 spawnPos);
    // Same, from the description's values given one by one.
    void BuildBlob(int edges, float width, float height, float core, const std::vector<engine::Vector2>& shapePath,
                   engine::Vector2 spawnPos);

    engine::Vector3 DestroyBlob() override;
    void StartDrag(engine::Vector2 pos) override;
    void StopDrag() override;
    void PushBlob(engine::Vector2 normal, engine::Vector2 velocity, engine::Vector2 point) override;
    void ApplyForce(engine::Vector2 force) override;
    void AddForce(engine::Vector2 force) override;
    engine::Vector2 GetForce() override;
    float GetMass() override;

    // A begin contact of a sticky element: the ring bone it touched sticks at the next fixed step.
    void OnStickyHit(const GamesKit::B2DCollisionData& data);
    // After the next physics step every ring bone lets go.
    void ReleaseAllStickyJoints();
    // At once, every ring bone that sticks to `body`, or whose own body it is, lets go.
    void RemoveStickConnectedTo(B2Handle body);

    // One physics step of the ring (the fixed step calls it while the component is enabled).
    void PhysicsStep();
    void FixedUpdate() override;

private:
    engine::Routine StickyRoutine(std::shared_ptr<B2BlobBone> bone, B2Handle other, engine::Vector2 point,
                                  engine::Vector2 normal, int32_t type);
    engine::Routine ReleaseRoutine();
    std::shared_ptr<B2BlobBone> CircleBody(engine::Vector2 pos, float radius, float density, bool nonCollide,
                                           bool bullet);
    B2Handle Hinge(const B2BlobBone& a, const B2BlobBone& b);
};

} // namespace Zintra

// The ring bone's sticky joint: ageing and tearing at each physics step.
#include "games/elements_lab/creature/B2BlobBone.h"

#include "games/elements_lab/creature/internal/BlobPhysics.h"

#include "engine/core/Time.h"

#include <cmath>

namespace Zintra {

using Api = GamesKit::Box2DApi;

float B2BlobBone::TearFactor(int32_t manifoldType, engine::Vector2 force, engine::Vector2 normal) {
    const float len2 = force.x * force.x + force.y * force.y;
    if (manifoldType == B2_E_CIRCLES || len2 < 1e-10f) return 1.0f;
    const float d = glm::dot(force / std::sqrt(len2), normal);
    // An exponential ease out from 0.2 to 1 over d in [0, 1], exactly 1 at d = 1.
    if (d == 1.0f) return 1.0f;
    return 0.2f + 0.8f * (1.0f - std::pow(2.0f, -10.0f * d));
}

void B2BlobBone::UpdateSticky(float strength, float lifeTime) {
    if (!StickyJoint) return;
    // The reaction force queried with the step itself, not its inverse: the joint's impulse
    // times the step, the measure the thresholds below are set for.
    const float step = engine::Time::fixedDeltaTime();
    B2Vec2 out{};
    Api::JointGetReactionForce(StickyJoint, step, &out);
    const engine::Vector2 f = BlobPhysics::V(out);
    const float load = glm::length(f);
    if (load > 0.01f) {
        StickyTime += step;
        if (lifeTime != 0.0f && StickyTime >= lifeTime) {
            RemoveStickyJoint();
            return;
        }
    }
    if (load >= strength * 0.04f * TearFactor(StickyType, f, StickyNormal)) RemoveStickyJoint();
}

void B2BlobBone::RemoveStickyJoint() {
    const B2Handle world = BlobPhysics::CurrentWorld();
    if (world && StickyJoint) Api::DestroyJoint(world, StickyJoint);
    StickyJoint = nullptr;
    StickyOtherBody = nullptr;
}

void B2BlobBone::Destroy() {
    const B2Handle world = BlobPhysics::CurrentWorld();
    if (world && Body) Api::DestroyBody(world, Body);
    Body = nullptr;
    Fixture = nullptr;
    // The library removes the bone's joints with its body.
    StickyJoint = nullptr;
    StickyOtherBody = nullptr;
}

} // namespace Zintra

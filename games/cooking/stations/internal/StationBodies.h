// The physics reads the pan and the pot share: a body's velocity in the plane, setting it (never to
// a broken value), and the length of one physics step (the world's, else the engine's fixed step).
#pragma once

#include "games/cooking/physics/Physics.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"

#include <cmath>

namespace Brasko::Stations {

inline engine::Vector2 BodyVelocity(B2Handle body) {
    if (!body) return engine::Vector2(0.0f);
    B2Vec2 v{};
    NativeBox2D::B2D::GetLinearVelocity(body, &v);
    return {v.x, v.y};
}

inline void SetBodyVelocity(B2Handle body, engine::Vector2 v) {
    if (!body || !std::isfinite(v.x) || !std::isfinite(v.y)) return;
    NativeBox2D::B2D::SetLinearVelocity(body, {v.x, v.y});
}

inline float PhysicsStepLength() {
    if (auto* world = B2DWorld::Instance(); world && world->timeStep() > 0.0f) return world->timeStep();
    return engine::Time::fixedDeltaTime();
}

} // namespace Brasko::Stations

// The carried block's settle into its cell.
#include "games/inventions/characters/BlockCharacterDropBlock.h"

#include "games/inventions/voxels/World.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace Tinkra::Scripts::Characters {

using engine::Vector3;

namespace {
// Settles a released block over several frames, then hands it to the world's store. Drop starts
// the Sink coroutine, which eases position, rotation and scale together on the object's own
// transform. The constants here set when that easing counts as finished and how fast the turn
// goes. SetBlock affects only the look, since Sink takes the stored type from the world's current
// colour.
constexpr float kDropArrived = 0.02f;
constexpr float kDropFullSize = 0.99f;
constexpr float kDropTurnDegreesPerFrame = 10.0f;

// Turns by a capped step: with 40 degrees left and a cap of 10, the slerp share is 0.25. Within
// the cap it returns the goal itself, so the turn ends exactly.
engine::Quaternion DropTurnTowards(const engine::Quaternion& from, const engine::Quaternion& to, float maxDegrees) {
    const float angle = engine::Quat::Angle(from, to);
    if (angle <= maxDegrees || angle <= 0.0f) return to;
    return glm::slerp(from, to, maxDegrees / angle);
}
} // namespace

void BlockCharacterDropBlock::OnAfterInstantiate(const engine::CloneMap& map) {
    map.Remap(blockRenderer);
    map.Remap(blockParent);
}

// The value is kept even when no world or renderer is there to tint.
void BlockCharacterDropBlock::SetBlock(const Voxels::Block& value) {
    _block = value;
    auto* world = Map::World::Current();
    if (!world || !blockRenderer) return;
    if (auto renderer = blockRenderer->GetComponent<engine::Renderer>())
        if (auto material = renderer->material()) material->SetColor(world->colorForBlockType(_block.type - 1));
}

void BlockCharacterDropBlock::Drop() { StartCoroutine(Sink()); }

engine::Routine BlockCharacterDropBlock::Sink() {
    co_await engine::WaitForSeconds(kWait);
    const auto t = transform();
    auto world = Map::World::Instance();
    const Vector3 cell = world->blockCoordinatesForWorldPosition(t->position());
    const Vector3 goal(cell.x + 0.5f, 0.0f, cell.z + 0.5f);
    const float goalYaw = std::trunc(t->eulerAngles().y / 90.0f) * 90.0f;
    const engine::Quaternion upright = engine::Quat::Euler(0.0f, goalYaw, 0.0f);
    float s = t->localScale().x;
    // Either condition ends the loop: arriving within 0.02 of the goal, or growing to 0.99 of full
    // size.
    while (glm::distance(t->position(), goal) > kDropArrived && s < kDropFullSize) {
        const float dt = engine::Time::smoothDeltaTime();
        t->SetPosition(glm::mix(t->position(), goal, engine::Mathf::Clamp01(5.0f * dt)));
        t->SetRotation(DropTurnTowards(t->rotation(), upright, kDropTurnDegreesPerFrame));
        s = engine::Mathf::Lerp(s, 1.0f, 3.0f * dt);
        t->SetLocalScale(Vector3(s));
        co_await engine::NextFrame();
    }
    world = Map::World::Instance();
    world->addBlockAtPosition(t->position(), world->currentColor() + 1, 0);
    engine::Object::Destroy(gameObject());
}

} // namespace Tinkra::Scripts::Characters

// The shattered block: shards back in place, the shared break sound, two puffs, flight and shrink.
#include "games/inventions/items/BlockExplosion.h"

#include "games/inventions/base/Statics.h"
#include "games/inventions/kit/AudioManager.h"
#include "games/inventions/kit/ObjectPool.h"
#include "games/inventions/voxels/World.h"

#include "games/kit/scene/ScopedAsset.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <string>

namespace Tinkra::Scripts::Items {

using engine::Vector3;

// Shatters a block and reuses the shattered object. ShatterBlockAt takes the block out of the
// world, places a pooled object there and calls Explode, which resets the shards, gives them
// velocities, plays a sound and starts Shrink. Shrink flies and scales the shards frame by frame,
// spawns two puffs and hands the object back to the pool. The sound counter and the scene hooks
// are shared by all explosions.
int BlockExplosion::blockSoundIndex = 0;

namespace {

BlockExplosion::SceneHooks g_ExplosionHooks;

// The constant exists so that the registration runs during static initialisation. Clearing the
// hooks also drops whatever their callables captured.
const bool kExplosionReset = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Objects,
                                                            "block explosion: sound, scene", [] {
                                                                BlockExplosion::blockSoundIndex = 0;
                                                                g_ExplosionHooks = {};
                                                            });

// The shards' flight: out from the block's middle and up, pulled down as they shrink.
constexpr float kShardOutSpeed = 2.5f;
// With gravity 12 a shard climbs for 3 / 12 = 0.25 s, about 0.375 units, before it falls.
constexpr float kShardUpSpeed = 3.0f;
constexpr float kShardGravity = 12.0f;

} // namespace

BlockExplosion::SceneHooks& BlockExplosion::sceneHooks() { return g_ExplosionHooks; }

void BlockExplosion::PlayEffect(const std::string& clipName) { AudioManager::Play(clipName); }

// Looks only at grandchildren. shards and positions run in parallel, and the positions must be
// read before the first flight moves anything.
void BlockExplosion::CollectShards() {
    m_Collected = true;
    shards.clear();
    positions.clear();
    const auto t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        const auto child = t->GetChild(i);
        for (int j = 0; j < child->childCount(); ++j) {
            auto grandchild = child->GetChild(j);
            if (!grandchild->gameObject()->CompareTag(kShardTag)) continue;
            shards.push_back(grandchild);
            positions.push_back(grandchild->localPosition());
        }
    }
}

// Returns false when a photo or the back button is in the way, before any shard is touched or
// routine started.
bool BlockExplosion::Explode() {
    const auto& hooks = g_ExplosionHooks;
    if (hooks.takingPhoto) {
        if (hooks.takingPhoto()) return false;
        if (hooks.disablePhotoButton) hooks.disablePhotoButton();
    }
    if (hooks.backPressed) {
        if (hooks.backPressed()) return false;
        if (hooks.disableBackButton) hooks.disableBackButton();
    }
    if (!m_Collected) CollectShards();

    const auto* world = Map::World::Current();
    // Block types count from 1 and colours from 0: type 5 takes colour 4.
    engine::Color color = world ? world->colorForBlockType(block.type - 1) : engine::Color::white();
    color.a = 1.0f;
    m_Velocities.assign(shards.size(), Vector3(0.0f));
    for (size_t i = 0; i < shards.size(); ++i) {
        const auto& shard = shards[i];
        if (!shard) continue;
        // Each shard from its own place: the block whole again before it flies apart.
        shard->SetLocalPosition(positions[i]);
        shard->SetLocalScale(Vector3(1.0f));
        Vector3 out = positions[i];
        out.y = 0.0f;
        const float length = glm::length(out);
        // A shard at (3, 1, 4) has horizontal length 5 and flies off at (1.5, 3, 2). One on the
        // vertical axis has no direction to normalise, so it only goes up.
        m_Velocities[i] =
            (length > 1e-5f ? out / length * kShardOutSpeed : Vector3(0.0f)) + Vector3(0, kShardUpSpeed, 0);
        if (auto renderer = shard->gameObject()->GetComponent<engine::Renderer>()) {
            auto materials = renderer->materials();
            if (materials.size() > 1 && materials[1]) materials[1]->SetColor(color);
        }
    }

    blockSoundIndex = (blockSoundIndex + 1) % 3;
    PlayEffect("blockBreak" + std::to_string(blockSoundIndex));

    // A flight still running would move the same shards and pool the object a second time.
    StopAllCoroutines();
    StartCoroutine(Shrink(color));
    return true;
}

Voxels::Block BlockExplosion::ShatterBlockAt(const Vector3& cell, int layer) {
    const Voxels::Block removed = Map::World::Instance()->removeBlockAtPosition(cell, layer);
    if (removed.empty()) return removed;
    auto* pool = Utilities::ObjectPool::instance;
    auto go = pool ? pool->GetObjectForType(kPoolName, false) : nullptr;
    auto explosion = go ? go->GetComponent<BlockExplosion>() : nullptr;
    if (!explosion) return removed;
    go->transform()->SetPosition({cell.x, static_cast<float>(layer - 1), cell.z});
    // Set before Explode, which takes the shards' colour from it.
    explosion->block = removed;
    // A refused explosion never starts Shrink, which otherwise returns the object, so it goes back
    // here. The block stays removed either way.
    if (!explosion->Explode()) pool->PoolObject(go);
    return removed;
}

void BlockExplosion::SpawnParticles(const char* templatePath, const engine::Color& color) {
    auto original = GamesKit::LoadScopedAsset<engine::GameObject>(std::string(templatePath) + ".prefab");
    if (!original) {
        engine::Debug::LogWarning(std::string("BlockExplosion: no ") + templatePath);
        return;
    }
    const Vector3 at = transform()->position() + Vector3(0.0f, 1.0f, 0.0f);
    auto puff = VumoNavigation::SceneObjectUtil::Instantiate(original, at, engine::Quat::identity);
    if (!puff) return;
    if (auto particles = puff->GetComponentInChildren<engine::ParticleSystem>())
        if (auto material = particles->material()) material->SetColor(color);
}

// The colour is taken by value because the routine outlives the Explode call that passes it.
engine::Routine BlockExplosion::Shrink(engine::Color color) {
    auto fly = [this](float dt) {
        for (size_t i = 0; i < shards.size() && i < m_Velocities.size(); ++i) {
            if (!shards[i]) continue;
            // Velocity changes before position: with dt 0.1 an upward speed of 3 becomes 1.8 and
            // the shard rises 0.18.
            m_Velocities[i].y -= kShardGravity * dt;
            shards[i]->SetLocalPosition(shards[i]->localPosition() + m_Velocities[i] * dt);
        }
    };
    co_await engine::WaitForEndOfFrame();
    fly(engine::Time::smoothDeltaTime());
    SpawnParticles(kFirstParticles, color);
    co_await engine::WaitForEndOfFrame();
    fly(engine::Time::smoothDeltaTime());
    SpawnParticles(kSecondParticles, color);
    co_await engine::WaitForEndOfFrame();
    float scale = 1.0f;
    while (scale > kGoneScale) {
        const float dt = engine::Time::smoothDeltaTime();
        // A frame that did not move the clock still shrinks a little, so the routine ends.
        scale -= dt > 0.0f ? dt : 0.01f;
        fly(dt);
        // Clamped at 0, since one long frame can take the scale below it and would turn the shards
        // inside out.
        for (const auto& shard : shards)
            if (shard) shard->SetLocalScale(Vector3(std::max(scale, 0.0f)));
        co_await engine::WaitForEndOfFrame();
    }
    if (auto* pool = Utilities::ObjectPool::instance) pool->PoolObject(gameObject());
    else engine::Object::Destroy(gameObject());
}

// Only the references need remapping; positions are plain local values that hold for the copy as
// well.
void BlockExplosion::OnAfterInstantiate(const engine::CloneMap& map) {
    for (auto& shard : shards) map.Remap(shard);
}

} // namespace Tinkra::Scripts::Items

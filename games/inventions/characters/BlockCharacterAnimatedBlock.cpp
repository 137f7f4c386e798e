// The laid block's short slide into its cell and its entry into the store.
#include "games/inventions/characters/BlockCharacterAnimatedBlock.h"

#include "games/inventions/characters/internal/ScopedAsset.h"

#include "games/inventions/items/CraneBlock.h"
#include "games/inventions/voxels/World.h"

#include "engine/anim/Animation.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Tinkra::Scripts::Characters {

using engine::Vector3;

// Brings a laid block to rest in two independent parts. Start hangs a copy of the block prefab
// under blockParent and tints it, while Drop starts the Place coroutine, which controls the object
// until its end. Place puts the block on its layer, slides it level to the cell's middle, waits
// for the landing clip and only then writes to the store. The object destroys itself after that
// write, so Drop is meant for one use.
void BlockCharacterAnimatedBlock::OnAfterInstantiate(const engine::CloneMap& map) { map.Remap(blockParent); }

void BlockCharacterAnimatedBlock::Start() {
    if (!blockParent) return;
    auto original = internal::LoadScopedAsset<engine::GameObject>(std::string(kShownBlock) + ".prefab");
    if (!original) return;
    auto shown = engine::Object::Instantiate(original, blockParent->transform(), false);
    shown->transform()->SetLocalPosition(Vector3(0.0f));
    shown->transform()->SetLocalScale(Vector3(1.0f));
    // It shows the colour it will have in the store.
    if (auto* world = Map::World::Current())
        for (const auto& renderer : shown->GetComponentsInChildren<engine::Renderer>())
            if (auto material = renderer->material())
                material->SetColor(world->colorForBlockType(world->currentColor()));
}

void BlockCharacterAnimatedBlock::Drop() { StartCoroutine(Place()); }

engine::Routine BlockCharacterAnimatedBlock::Place() {
    co_await engine::WaitForSeconds(kWait);
    // With no blockParent the clip is null, and the wait for its end is skipped.
    engine::Ref<engine::Animation> pop = blockParent ? blockParent->GetComponent<engine::Animation>() : nullptr;
    if (pop) pop->Play(Items::CraneBlock::kLandingClip);
    const auto t = transform();
    auto world = Map::World::Instance();
    Vector3 start = t->position();
    start.y = static_cast<float>(height);
    t->SetPosition(start);
    const Vector3 cell = world->blockCoordinatesForWorldPosition(start);
    const Vector3 goal(cell.x + 0.5f, static_cast<float>(height), cell.z + 0.5f);
    for (float elapsed = 0.0f; elapsed < kSlide;) {
        const float dt = engine::Time::deltaTime();
        // The shares add up to at least the whole way and can pass it: three frames of 0.06 s
        // cover 0.18 / 0.15, or 1.2 times the distance. The exact placement after the loop takes
        // the excess back.
        t->SetPosition(t->position() + (goal - start) * (dt / kSlide));
        elapsed += dt;
        co_await engine::NextFrame();
    }
    t->SetPosition(goal);
    while (pop && pop->IsPlaying(Items::CraneBlock::kLandingClip)) co_await engine::NextFrame();
    world = Map::World::Instance();
    // Stored types lie one above the colour index, so colour 0 is written as type 1.
    world->addBlockAtPosition(t->position(), world->currentColor() + 1, height);
    engine::Object::Destroy(gameObject());
}

} // namespace Tinkra::Scripts::Characters

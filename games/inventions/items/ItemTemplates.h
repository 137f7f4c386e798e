// The free items' templates: the pooled "CraneBlock" (block mesh under a pop-scaled parent, blob
// shadow) and "ShatteredBlock" (eight shards tagged "ShatteredBlockShard" in the block's place),
// and the destroy-particle puffs ("Particles/BlockManDestroyParticle1" and "2", files whose
// "$template" names a builder registered here). Also the landing pop clip "BlockManCreateBlock"
// the free blocks play, and the registration of the floor's component types.
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class AnimationClip;
}

namespace Tinkra::Scripts::Items {

// The builder names the template files give as "$template".
inline constexpr const char* kCraneBlockTemplate = "Tinkra.CraneBlock";
inline constexpr const char* kShatteredBlockTemplate = "Tinkra.ShatteredBlock";
inline constexpr const char* kDestroyParticlesTemplate = "Tinkra.BlockDestroyParticles";

// The block's pop as it lands: scale from the flight's 0.45 over a small overshoot to 1.
GAMES_INVENTIONS_API engine::Ref<engine::AnimationClip> BlockCreateClip();

// The templates as objects named "CraneBlock" and "ShatteredBlock" under parent (the pool keeps
// its templates under an inactive holder).
GAMES_INVENTIONS_API engine::Ref<engine::GameObject> BuildCraneBlock(const engine::Ref<engine::GameObject>& parent);
GAMES_INVENTIONS_API engine::Ref<engine::GameObject> BuildShatteredBlock(const engine::Ref<engine::GameObject>& parent);
// A puff of destroy particles: `count` small cubes bursting once, gone after two seconds.
GAMES_INVENTIONS_API engine::Ref<engine::GameObject> BuildDestroyParticles(int count, float speed);

// Registers the floor's component types by name and its template builders.
GAMES_INVENTIONS_API void RegisterItems();

} // namespace Tinkra::Scripts::Items

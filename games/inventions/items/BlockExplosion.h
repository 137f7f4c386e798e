// BlockExplosion: the pooled "ShatteredBlock" a machine shows where it broke a block. Its shards
// (grandchildren tagged "ShatteredBlockShard") are recorded once with their local positions; each
// explosion puts every shard back at its own recorded place at full size in the broken block's
// colour, sounds the next of the three "blockBreak" effects (a count all explosions share), sends
// out the two puffs of destroy particles, lets the shards fly apart and shrink, and parks itself.
// No explosion shows while a photo is taken or the scene is being left: the scene says so through
// sceneHooks (the block is gone from the world all the same; its caller removed it).
#pragma once

#include "games/inventions/Export.h"

#include "games/inventions/voxels/Block.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

#include <functional>
#include <string>
#include <vector>

namespace Tinkra::Scripts::Items {

class GAMES_INVENTIONS_API BlockExplosion : public engine::Component {
public:
    static constexpr const char* kPoolName = "ShatteredBlock";
    static constexpr const char* kShardTag = "ShatteredBlockShard";
    static constexpr const char* kFirstParticles = "Particles/BlockManDestroyParticle1";
    static constexpr const char* kSecondParticles = "Particles/BlockManDestroyParticle2";
    // Shards shrink until their scale is this small, then the object is parked.
    static constexpr float kGoneScale = 0.01f;

    // What the explosion needs of its scene; an empty hook means no such button (nothing blocks).
    struct SceneHooks {
        // The photo button is taking a photo; and disabling it for a moment.
        std::function<bool()> takingPhoto;
        std::function<void()> disablePhotoButton;
        // The back button was pressed (the scene is being left); and disabling it for a moment.
        std::function<bool()> backPressed;
        std::function<void()> disableBackButton;
    };
    static SceneHooks& sceneHooks();

    // The block that broke: its type gives the colour.
    Voxels::Block block;
    std::vector<engine::Ref<engine::Transform>> shards;
    // The shards' recorded local positions, in shard order.
    std::vector<engine::Vector3> positions;
    // The last "blockBreak" digit played, shared by every explosion.
    static int blockSoundIndex;

    // The caller has placed the object and set `block`. False when a photo or the leaving scene
    // kept the explosion from showing.
    bool Explode();
    // What a machine does when it breaks a block: the world removes the block of the cell in
    // layer (1 the lowest), and a shattered block from the scene's pool bursts in its place (at
    // the cell's x and z, layer - 1 high). The removed block (empty when there was none: then
    // nothing bursts).
    static Voxels::Block ShatterBlockAt(const engine::Vector3& cell, int layer);

protected:
    // The break sound, through the game's effect player.
    virtual void PlayEffect(const std::string& clipName);
    // A copy's references point into the copy.
    void OnAfterInstantiate(const engine::CloneMap& map) override;

private:
    void CollectShards();
    void SpawnParticles(const char* templatePath, const engine::Color& color);
    engine::Routine Shrink(engine::Color color);
    std::vector<engine::Vector3> m_Velocities;
    bool m_Collected = false;
};

} // namespace Tinkra::Scripts::Items

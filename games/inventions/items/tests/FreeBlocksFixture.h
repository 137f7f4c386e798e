// The free items' tests and those of the machines that lay, drop and smash blocks share this: the
// game's bundle and scope opened as the shell opens them when the game is entered, the world, and
// the scene's pool with the real crane-block and shattered-block templates, built as the main scene
// builds it (inactive, so that it fills its buffers when it wakes).
#pragma once

#include "games/inventions/items/ItemTemplates.h"
#include "games/inventions/kit/ObjectPool.h"
#include "games/inventions/voxels/VoxelChunks.h"
#include "games/inventions/voxels/World.h"

#include "framework/core/AssetBundles/AssetBundleLoader.h"
#include "framework/core/AssetBundles/AssetBundleLoaderRequest.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace Tinkra::testing {

class FreeBlocksFixture : public engine::testing::EngineFixture {
protected:
    // The game's bundle and scope; the request is kept while the case runs, since letting it go
    // unloads the bundle. Call under ASSERT_NO_FATAL_FAILURE: it fails when the bundle never loads.
    void OpenGameBundle() {
        VumoScopedAssetMaps::ScopedAssetMap::LoadAssetScope("Tinkra");
        bundle = VumoCore::AssetBundles::AssetBundleLoader::LoadAsync("tinkra");
        ASSERT_TRUE(FramesUntil([&] { return bundle->isDone(); }));
    }
    // Takes the world and builds the pool with its templates under it; `buffered` copies of each
    // are held ready (the pool's default for a template it leaves out).
    void BuildFreeBlocksPool(std::vector<int> buffered = {}) {
        world = Scripts::Map::World::Instance();
        auto poolObject = engine::GameObject::Create("ObjectPool");
        poolObject->SetActive(false);
        auto templates = engine::GameObject::Create("Templates");
        templates->transform()->SetParent(poolObject->transform(), false);
        templates->SetActive(false);
        pool = poolObject->AddComponent<Scripts::Utilities::ObjectPool>();
        pool->objectPrefabs = {Scripts::Items::BuildCraneBlock(templates),
                               Scripts::Items::BuildShatteredBlock(templates)};
        pool->amountToBuffer = std::move(buffered);
        poolObject->SetActive(true);
    }
    // The type in the column of a whole-numbered cell at a layer index (0 on the ground).
    int TypeAt(float x, float z, int layer) const {
        return world->chunks
            ->blocks[Scripts::Voxels::VoxelChunks::blockIndex(static_cast<int>(x) + 29, layer,
                                                              static_cast<int>(z) + 29)]
            .type;
    }

    decltype(VumoCore::AssetBundles::AssetBundleLoader::LoadAsync("")) bundle;
    engine::Ref<Scripts::Map::World> world;
    engine::Ref<Scripts::Utilities::ObjectPool> pool;
};

} // namespace Tinkra::testing

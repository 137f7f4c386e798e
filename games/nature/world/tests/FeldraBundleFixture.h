// A test fixture with the nature sandbox's content open as the shell opens it when the game is
// entered: the game's asset scope and its bundle "feldra", loaded before each case.
#pragma once

#include "engine/testing/EngineFixture.h"
#include "framework/core/AssetBundles/AssetBundleLoader.h"
#include "framework/core/AssetBundles/AssetBundleLoaderRequest.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include <gtest/gtest.h>

#include <memory>

namespace Feldra::testing {

class FeldraBundleFixture : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        OpenBundle();
    }
    void TearDown() override {
        bundle.reset();
        EngineFixture::TearDown();
    }
    void OpenBundle() {
        VumoScopedAssetMaps::ScopedAssetMap::LoadAssetScope("Feldra");
        bundle = VumoCore::AssetBundles::AssetBundleLoader::LoadAsync("feldra");
        ASSERT_TRUE(FramesUntil([&] { return !bundle->keepWaiting(); }));
    }
    std::shared_ptr<VumoCore::AssetBundles::AssetBundleLoaderRequest> bundle;
};

} // namespace Feldra::testing

// The lab's tests that need its content: the engine up, the game's bundle loaded and its asset scope
// open, as the lab's scenes find them. A fixture that has to set something up before the bundle
// loads (the plants' shaders, the audio's manual render) does so in BeforeBundle(); one that adds to
// SetUp runs this SetUp under ASSERT_NO_FATAL_FAILURE and gives the bundle back through TearDown.
#pragma once

#include "framework/core/AssetBundles/AssetBundleLoader.h"
#include "framework/core/AssetBundles/AssetBundleLoaderRequest.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace Gruvio {

class GameBundleFixture : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        BeforeBundle();
        bundle = VumoCore::AssetBundles::AssetBundleLoader::LoadAsync("gruvio");
        ASSERT_TRUE(FramesUntil([&] { return bundle->isDone(); }));
        ASSERT_TRUE(bundle->assetBundle()) << "the game's bundle";
        VumoScopedAssetMaps::ScopedAssetMap::LoadAssetScope("Gruvio");
    }
    void TearDown() override {
        if (bundle) bundle->Dispose();
        EngineFixture::TearDown();
    }
    virtual void BeforeBundle() {}

    std::shared_ptr<VumoCore::AssetBundles::AssetBundleLoaderRequest> bundle;
};

} // namespace Gruvio

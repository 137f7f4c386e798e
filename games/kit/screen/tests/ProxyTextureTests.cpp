// A picture in three resolutions: the name each pair of filter verdicts loads, the kept texture,
// a reload after Unload, and a name the game's asset map does not know (no texture, logged).
#include "games/kit/screen/ProxyTexture.h"

#include "engine/render/Texture2D.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace GamesKit::Zuduze {
namespace {

using ProxyTextures = engine::testing::EngineFixture;

// These tests drive a ProxyTexture from its filters to the name it chooses, the texture it keeps
// and the state after Unload. Filter builds a filter with a known verdict out of JSON, so the
// table can pair two verdicts with the name expected. A counting loader stands in for asset
// loading, which lets the first test tell a kept texture from one loaded again; the second sets no
// loader and looks at the failed load.
engine::Ref<DeviceLockFilter> Filter(bool passes) {
    return ReadDeviceLockFilterText(passes ? R"({"androidPass": true})" : R"({"androidPass": false})", "test");
}

TEST_F(ProxyTextures, TheFiltersChooseTheResolutionAndTheTextureIsKeptUntilUnloaded) {
    const struct {
        const char* name;
        engine::Ref<DeviceLockFilter> high, medium;
        const char* loaded;
    } cases[] = {{"high passed", Filter(true), Filter(true), "Food/Tomato_high"},
                 {"only medium passed", Filter(false), Filter(true), "Food/Tomato_medium"},
                 {"neither", Filter(false), Filter(false), "Food/Tomato"},
                 {"no filters", nullptr, nullptr, "Food/Tomato"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<std::string, int> loads;
        auto proxy = engine::MakeRef<ProxyTexture>();
        proxy->HighResFilter = c.high;
        proxy->MediumResFilter = c.medium;
        proxy->HighResTexture = "Food/Tomato_high";
        proxy->MediumResTexture = "Food/Tomato_medium";
        proxy->DefaultResTexture = "Food/Tomato";
        proxy->loader = [&](const std::string& name) {
            ++loads[name];
            // A new object on each call makes pointer comparison enough to tell a reload from the
            // kept texture.
            return engine::MakeRef<engine::Texture2D>(4, 4);
        };
        EXPECT_EQ(proxy->ChosenName(), c.loaded);
        auto first = proxy->GetTexture();
        ASSERT_TRUE(first);
        EXPECT_EQ(proxy->GetTexture().get(), first.get()) << "kept";
        proxy->Unload();
        EXPECT_FALSE(proxy->IsLoaded());
        // The test still holds the first texture here, so its address cannot be reused and
        // differing pointers prove a second load.
        EXPECT_NE(proxy->GetTexture().get(), first.get()) << "loaded again";
        // Three GetTexture calls give two loads, one on either side of Unload. Comparing the whole
        // map also proves that no other resolution was loaded on the way.
        EXPECT_EQ(loads, (std::map<std::string, int>{{c.loaded, 2}}));
    }
}

TEST_F(ProxyTextures, ANameTheAssetMapDoesNotKnowGivesNoTexture) {
    auto proxy = engine::MakeRef<ProxyTexture>();
    proxy->DefaultResTexture = "Food/NoSuchPicture";
    EXPECT_FALSE(proxy->GetTexture());
    EXPECT_TRUE(proxy->IsLoaded()) << "not tried again on every use";
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "Food/NoSuchPicture"), 1);
    EXPECT_FALSE(ProxyTexture::LoadScoped(""));
}

} // namespace
} // namespace GamesKit::Zuduze

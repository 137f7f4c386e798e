// The older level listing on a stand-in: the table's boxes in their order with their levels and
// thumbnails, the level button's choice and the panel button.
#include "engine/render/Texture.h"
#include "games/inventions/base/GameState.h"
#include "games/inventions/kit/LevelFiles.h"
#include "games/inventions/scenes/OlderListing.h"

#include "games/kit/sprite_ui/UITable.h"
#include "games/kit/sprite_ui/UITexture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace Tinkra::Scripts::StartScene {
namespace {

namespace fs = std::filesystem;
using Map::LevelFiles;

// The levels here are real files and the chosen level sits in a global state, so every test has to
// leave that state as it found it.
class OlderListingTests : public engine::testing::EngineFixture {
protected:
    // The state goes before the base fixture is torn down, so a level chosen in one test is not
    // still chosen in the next.
    void TearDown() override {
        Map::GameState::DestroyGameState();
        EngineFixture::TearDown();
    }
    // The given time goes into the file's name, so two calls with different seconds give two names
    // whose order does not depend on how fast the test runs. A failed save is recorded as a test
    // failure, but the path is still returned.
    static fs::path SaveLevel(std::time_t at) {
        const fs::path path = LevelFiles::NextPath(LevelFiles::Folder(), "", Map::LevelClock::At(at));
        // The raw picture is 512 by 512 pixels with three bytes each, 786,432 bytes of one even
        // grey.
        const std::string png =
            LevelFiles::EncodeThumbnail(std::vector<std::uint8_t>(512 * 512 * 3, static_cast<std::uint8_t>(120)));
        EXPECT_TRUE(LevelFiles::SavePair(path, "", "{}", png).ok);
        return path;
    }
};

TEST_F(OlderListingTests, TheTableListsTheNewLevelThenEverySavedLevelNewestNameFirstWithItsThumbnail) {
    // The older level is written first, so the expected order, newer before older, cannot come
    // from the order of writing.
    const fs::path older = SaveLevel(1700000000), newer = SaveLevel(1710000000);
    auto table = engine::GameObject::Create("Table");
    table->AddComponent<GamesKit::UITable>();
    table->AddComponent<LoadGrid>();
    // The boxes are looked for after one frame, by which time LoadGrid must have filled the table.
    Frames(1);
    const std::vector<std::string> levels = {"", newer.string(), older.string()};
    ASSERT_EQ(table->transform()->childCount(), 3);
    for (int n = 0; n < 3; ++n) {
        auto box = table->transform()->Find("Child " + std::to_string(n));
        ASSERT_TRUE(box) << n;
        auto button = box->Find("Button");
        ASSERT_TRUE(button) << n;
        auto load = button->gameObject()->GetComponent<LoadLevelButton>();
        ASSERT_TRUE(load) << n;
        EXPECT_EQ(load->level, levels[static_cast<size_t>(n)]) << n;
        auto thumbnail = button->gameObject()->GetComponent<GamesKit::UITexture>();
        // The comparison works both ways: boxes 1 and 2 need a texture on their material, and box
        // 0, the new level, must have none. The chain of checks stops at the first missing link,
        // so a box without the component counts as having no thumbnail.
        EXPECT_EQ(static_cast<bool>(thumbnail && thumbnail->material() && thumbnail->material()->mainTexture()), n > 0)
            << n << ": saved levels show their thumbnail";
        if (n > 0) {
            EXPECT_EQ(button->localScale(), engine::Vector3(128, 128, 1));
        }
    }

    // A level's button makes it the level to load.
    table->transform()->Find("Child 2/Button")->gameObject()->GetComponent<LoadLevelButton>()->OnClick();
    // Box 2 holds the older level, so its path must be the one chosen, and the log must name it
    // exactly once.
    EXPECT_EQ(Map::GameState::Instance().levelToLoad, older.string());
    EXPECT_EQ(CountLogs(engine::LogType::Log, "Loading level: " + older.string()), 1);
}

TEST_F(OlderListingTests, ThePanelButtonShowsItsPanelAndHidesItself) {
    auto panel = engine::GameObject::Create("Panel");
    // The panel starts hidden so that the click has something to change.
    panel->SetActive(false);
    auto button = engine::GameObject::Create("ShowGrid")->AddComponent<ShowGridButton>();
    button->panel = panel;
    button->OnClick();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(button->gameObject()->activeSelf());
}

} // namespace
} // namespace Tinkra::Scripts::StartScene

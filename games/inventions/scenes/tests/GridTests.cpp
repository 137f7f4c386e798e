// The saved-level grid in the real menu scene: slots, listing and paging, the remembered page,
// the two-tap delete, a page change with no page parked, and choosing a tile.
#include "MenuFixture.h"

#include "games/inventions/kit/CameraFade.h"

#include "games/kit/sprite_ui/UICamera.h"
#include "games/kit/sprite_ui/UITexture.h"

#include "engine/io/Paths.h"
#include "engine/render/Material.h"

#include <fstream>

namespace Tinkra::testing {
namespace {

using engine::Vector3;

// Drives the level grid through taps and frames and compares the tiles it shows with the level
// files on disk. Most tests save numbered levels, open the menu, tap and then let the slide come
// to rest before looking. A higher number is a newer level, and the new-level tile takes the first
// place, so with n levels tile t of the whole list is level n - t for t from 1. Remembered page
// and chosen level live in GameState, which outlasts a menu, so tests that open several menus
// reset it between rounds.
TEST(GridSlots, SlotKStandsInThreeColumnsOfTwoRows) {
    // Columns and rows both lie 270 apart: slot 4 is row 4 / 3 = 1, column 4 % 3 = 1, and so
    // stands at (0, -120).
    const Vector3 expected[] = {{-270, 150, 0},  {0, 150, 0},  {270, 150, 0},
                                {-270, -120, 0}, {0, -120, 0}, {270, -120, 0}};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(Grid::GridPage::SlotPosition(k), expected[k]) << "slot " << k;
}

class GridTests : public MenuFixture {};

TEST_F(GridTests, ListsTheNewLevelFirstThenDocumentsNewestFirstByFileNameAlone) {
    // A folder whose path holds "png" and ".json" must not hide or fake levels.
    const auto folder = std::filesystem::path(engine::Paths::persistentDataPath()) / "png.jsonVERSION3";
    std::filesystem::create_directories(folder / "sub");
    // Only the first two are levels. The others each miss in one way: a thumbnail, a half-written
    // temporary file, a document without the version mark, and a level in a subfolder, which the
    // listing must not enter.
    const char* files[] = {"1700000002-2024-2-3-9-5-7VERSION3.json",
                           "1700000001-2024-2-3-9-5-7VERSION3.json",
                           "1700000001-2024-2-3-9-5-7VERSION3.json.png",
                           ".1700000003-2024-2-3-9-5-7VERSION3.json.tmp-ab12cd34",
                           "notes.json",
                           "sub/1700000004-2024-2-3-9-5-7VERSION3.json"};
    for (const char* f : files) std::ofstream(folder / f) << "{}";
    const auto list = Grid::GridManager::ListFiles(folder);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_TRUE(list[0].isNewLevel());
    EXPECT_EQ(list[0].index, -1);
    EXPECT_EQ(std::filesystem::path(list[1].fileName).filename(), "1700000002-2024-2-3-9-5-7VERSION3.json");
    // The index counts from the oldest level, so the newest of two has 1 although it is listed
    // first; the new level has -1.
    EXPECT_EQ(list[1].index, 1);
    EXPECT_EQ(std::filesystem::path(list[2].fileName).filename(), "1700000001-2024-2-3-9-5-7VERSION3.json");
    EXPECT_EQ(list[2].index, 0);
}

TEST_F(GridTests, PagesHoldSixTilesWithTheirButtonsAndDots) {
    struct Case {
        int levels;
        int pages;
        size_t firstPageTiles;
        bool next, deleteShown;
        size_t lastPageTiles;
    };
    // The new-level tile counts too: 5 levels make 6 tiles and just fill one page, 6 make 7 and
    // need a second page with one tile, 13 make 14, shared out as 6, 6 and 2.
    const Case cases[] = {
        {0, 1, 1, false, false, 1}, {5, 1, 6, false, true, 6}, {6, 2, 6, true, true, 1}, {13, 3, 6, true, true, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.levels << " levels");
        std::filesystem::remove_all(LevelFiles::Folder());
        SaveLevels(c.levels);
        // The round before ended on its last page, and the remembered page would otherwise carry
        // over into this menu.
        GameState::DestroyGameState();
        OpenMenu();
        EXPECT_EQ(grid->pagination->totalPages(), c.pages);
        EXPECT_EQ(grid->pagination->indicators->transform()->childCount(), c.pages);
        EXPECT_EQ(Tiles().size(), c.firstPageTiles);
        EXPECT_EQ(Tiles().front(), "new") << "the new-level tile leads";
        if (c.levels > 0) {
            EXPECT_EQ(Tiles()[1], Name(c.levels - 1)) << "the newest level next";
        }
        EXPECT_EQ(grid->nextButton->activeSelf(), c.next);
        EXPECT_FALSE(grid->previousButton->activeSelf());
        EXPECT_EQ(grid->deleteButton->gameObject()->activeSelf(), c.deleteShown);
        for (int p = 1; p < c.pages; ++p) {
            Tap(grid->nextButton);
            // Each slide must end before the next tap.
            Rest();
        }
        EXPECT_EQ(grid->currentPage, c.pages - 1);
        EXPECT_EQ(Tiles().size(), c.lastPageTiles);
        EXPECT_EQ(grid->previousButton->activeSelf(), c.pages > 1);
        EXPECT_FALSE(grid->nextButton->activeSelf());
        EXPECT_EQ(GameState::Instance().currentMenuPage, c.pages - 1) << "the page is remembered";
        engine::Object::DestroyImmediate(root);
        Frames(1);
    }
}

TEST_F(GridTests, ReturningReopensTheRememberedPageSlidingInFromTheRight) {
    SaveLevels(20);
    // Set before the menu is built, because the grid picks its opening page from it.
    GameState::Instance().currentMenuPage = 3;
    root = Menu::BuildMenuScene();
    grid = engine::GameObject::Find("LevelGrid")->GetComponent<Grid::GridManager>();
    uiCamera = engine::GameObject::Find("UI Camera")->GetComponent<engine::Camera>();
    // Only two frames are run, so that the page is still caught on its way in.
    Frames(2);
    ASSERT_TRUE(grid->isScrolling);
    ASSERT_EQ(grid->currentPage, 3);
    auto page = grid->GetComponentInChildren<Grid::GridPage>();
    ASSERT_TRUE(page);
    EXPECT_GT(page->transform()->localPosition().x, 100.0f) << "comes in from the right";
    Rest();
    // Twenty levels and the new one make 21 tiles; page 3 starts at tile 18, which is level 20 -
    // 18 = 2, and holds the last three.
    EXPECT_EQ(Tiles(), (std::vector<std::string>{Name(2), Name(1), Name(0)}));
}

TEST_F(GridTests, ThumbnailsLoadFromTheLevelFolderAndAMissingOneLeavesAWorkingTile) {
    SaveLevel(0, {200, 40, 40});
    SaveLevel(1);
    OpenMenu();
    // Waits for the tile without a thumbnail as well, since it too must report its loading as
    // finished. Items without a GridItem are passed over.
    ASSERT_TRUE(FramesUntil([&] {
        for (const auto& item : grid->currentPageObject->items)
            if (auto tile = item->GetComponent<Grid::GridItem>(); tile && !tile->didLoadImage) return false;
        return true;
    }));
    // Level 1 is the newer and stands at item 1, so level 0 with the picture is item 2.
    auto withPicture = grid->currentPageObject->items[2]->GetComponent<Grid::GridItem>();
    auto without = grid->currentPageObject->items[1]->GetComponent<Grid::GridItem>();
    ASSERT_TRUE(withPicture->ut->material());
    EXPECT_EQ(withPicture->ut->material()->mainTexture()->width(), LevelFiles::kThumbnailSize);
    EXPECT_FALSE(without->ut->material()) << "no thumbnail, no picture";
    EXPECT_FALSE(without->spinner->activeSelf());
}

TEST_F(GridTests, DeletingTakesTwoTapsRemovesThePairAndPullsTheNextLevelUp) {
    // Seven levels make eight tiles, which leaves levels 1 and 0 on the second page, ready to move
    // up.
    for (int n = 0; n < 7; ++n) SaveLevel(n, {40, 40, 200});
    OpenMenu();
    ASSERT_EQ(Tiles(), (std::vector<std::string>{"new", Name(6), Name(5), Name(4), Name(3), Name(2)}));
    Tap(grid->deleteButton->gameObject());
    ASSERT_TRUE(grid->deleteModeActive);
    EXPECT_FALSE(grid->nextButton->activeSelf()) << "no paging in delete mode";
    EXPECT_TRUE(grid->deleteCancelButton->activeSelf());
    // Item 2 is level 5. The tile is held here because the page's list changes once the level is
    // deleted.
    auto victim = grid->currentPageObject->items[2];
    auto victimButton = victim->GetComponent<Menu::LevelButton>();
    // Starts at 1 because item 0 is the new-level tile, which has no level to delete.
    for (size_t i = 1; i < grid->currentPageObject->items.size(); ++i) {
        auto d = grid->currentPageObject->items[i]->GetComponent<Menu::LevelButton>()->deleteButton;
        EXPECT_TRUE(d->gameObject()->activeSelf());
        EXPECT_EQ(d->state(), Grid::GridDeleteButton::Idle);
    }
    // A tap on the tile itself opens nothing in delete mode.
    Tap(victim);
    EXPECT_TRUE(victimButton->isActiveAndEnabled());
    EXPECT_TRUE(GameState::Instance().levelToLoad.empty());

    const auto path = LevelFiles::Folder() / Name(5);
    Tap(victimButton->deleteButton->gameObject());
    EXPECT_EQ(victimButton->deleteButton->state(), Grid::GridDeleteButton::Armed) << "one tap only arms";
    EXPECT_FALSE(victimButton->deleteButton->normalSprite->activeSelf());
    EXPECT_TRUE(std::filesystem::exists(path));
    Tap(victimButton->deleteButton->gameObject());
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(LevelFiles::ThumbnailPath(path)));
    EXPECT_FALSE(grid->deleteModeActive) << "each deletion needs the mode entered again";
    // Level 5 is gone, the later tiles each move up one slot, and level 1 comes over from the
    // second page to fill the sixth.
    EXPECT_EQ(Tiles(), (std::vector<std::string>{"new", Name(6), Name(4), Name(3), Name(2), Name(1)}));
    // The list is right at once, but the tiles still travel to their slots; 120 frames let them
    // arrive to within one unit.
    Frames(120);
    const auto& items = grid->currentPageObject->items;
    for (size_t k = 0; k < items.size(); ++k) {
        const Vector3 at = items[k]->transform()->localPosition();
        EXPECT_NEAR(at.x, Grid::GridPage::SlotPosition(static_cast<int>(k)).x, 1.0f) << "tile " << k;
        EXPECT_NEAR(at.y, Grid::GridPage::SlotPosition(static_cast<int>(k)).y, 1.0f) << "tile " << k;
    }
    // Entering delete mode again shows every delete button unarmed.
    Tap(grid->deleteButton->gameObject());
    for (size_t i = 1; i < items.size(); ++i)
        EXPECT_EQ(items[i]->GetComponent<Menu::LevelButton>()->deleteButton->state(), Grid::GridDeleteButton::Idle);
}

TEST_F(GridTests, DeletingTheOnlyLevelOfTheLastPageSlidesThePreviousPageIn) {
    SaveLevels(6);
    OpenMenu();
    Tap(grid->nextButton);
    Rest();
    ASSERT_EQ(Tiles(), std::vector<std::string>{Name(0)});
    Tap(grid->deleteButton->gameObject());
    // The new-level tile stands only on the first page, so here item 0 is a real level.
    auto d = grid->currentPageObject->items[0]->GetComponent<Menu::LevelButton>()->deleteButton;
    Tap(d->gameObject());
    Tap(d->gameObject());
    Rest();
    EXPECT_EQ(grid->currentPage, 0);
    // Five levels and the new-level tile are left, six tiles in all, which fit on one page.
    EXPECT_EQ(grid->pagination->totalPages(), 1);
    EXPECT_EQ(Tiles().size(), 6u);
    EXPECT_FALSE(grid->nextButton->activeSelf());
    EXPECT_FALSE(std::filesystem::exists(LevelFiles::Folder() / Name(0)));
}

TEST_F(GridTests, APageChangeWithNoParkedPageMakesANewOne) {
    SaveLevels(8);
    OpenMenu();
    auto* pool = Scripts::Utilities::ObjectPool::instance;
    ASSERT_NE(pool, nullptr);
    // Takes parked pages out until none is left, so the page change below cannot reuse one.
    while (pool->GetObjectForType(Grid::kGridPage, true)) {}
    ASSERT_EQ(pool->ParkedCount(Grid::kGridPage), 0);
    Tap(grid->nextButton);
    Rest();
    EXPECT_EQ(grid->currentPage, 1);
    // Nine tiles put the last three, levels 2 to 0, on the second page.
    EXPECT_EQ(Tiles(), (std::vector<std::string>{Name(2), Name(1), Name(0)}));
}

TEST_F(GridTests, ChoosingATileSetsTheLevelAndFadesOutButNotDuringASlide) {
    struct Case {
        const char* name;
        size_t tile;
        std::string expected;
    };
    SaveLevels(8);
    const Case cases[] = {{"a level", 1, (LevelFiles::Folder() / Name(7)).string()}, {"the new level", 0, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A marker that neither case expects; an empty start value could not show whether choosing
        // the new level had written anything.
        GameState::Instance().levelToLoad = "unchanged";
        OpenMenu();
        // During a slide a tap does nothing.
        Tap(grid->nextButton);
        ASSERT_TRUE(grid->isScrolling);
        // Calls the button directly, so the refusal must come from the button or the grid and not
        // from the tap missing a moving tile.
        grid->currentPageObject->items[1]->GetComponent<Menu::LevelButton>()->OnClick();
        EXPECT_EQ(GameState::Instance().levelToLoad, "unchanged");
        Rest();
        // Goes back to the first page, where item 0 is the new level and item 1 is level 7.
        Tap(grid->previousButton);
        Rest();
        Tap(grid->currentPageObject->items[c.tile]);
        EXPECT_EQ(GameState::Instance().levelToLoad, c.expected);
        EXPECT_FALSE(grid->cameraMouseController->enabled()) << "the interface stops while the screen fades";
        // The level is already set while the fade is still running, so the choice does not wait
        // for the screen to go dark.
        EXPECT_FALSE(grid->fade->done);
        engine::Object::DestroyImmediate(root);
        Frames(1);
        GameState::DestroyGameState();
    }
}

} // namespace
} // namespace Tinkra::testing

// The table's build and the photo booth's files on their own: a table whose locators miss one
// skips that cell and makes the rest, a cell without a description stays plain, the table box is
// the cells' colliders together; the booth's atlas writes its cells with their opacity
// strengthened, saves whole files below the app's data folder, adds to what it saved before, and
// logs a save it cannot make, keeping its pixels for the next try.
#include "games/elements_lab/progress/ElementDescription.h"
#include "games/elements_lab/progress/EvolutionTracker.h"
#include "games/elements_lab/table/Atlas.h"
#include "games/elements_lab/table/EvolutionIcon.h"
#include "games/elements_lab/table/GridComponent.h"
#include "games/elements_lab/table/GridComponentsHandler.h"
#include "games/elements_lab/table/PhotoBooth.h"

#include "engine/core/AwakeBatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Paths.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace Zintra {
namespace {

using engine::GameObject;
using engine::Ref;

class TableBuild : public engine::testing::EngineFixture {
protected:
    Ref<GameObject> locators, descriptions, cell;
    void SetUp() override {
        EngineFixture::SetUp();
        locators = GameObject::Create("GridPositions");
        descriptions = GameObject::Create("ElementDescriptions");
        engine::TemplateScope scope;
        cell = GameObject::Create("Cell");
        cell->AddComponent<GridComponent>();
        cell->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 1.0f, 0.2f});
    }
    void Locator(const std::string& name, float x, float y) {
        auto go = GameObject::Create(name);
        go->transform()->SetParent(locators->transform(), false);
        go->transform()->SetLocalPosition({x, y, 0.0f});
    }
    void Description(int n, const char* symbol, int x, int y) {
        auto d = GameObject::Create(symbol)->AddComponent<ElementDescription>();
        d->gameObject()->transform()->SetParent(descriptions->transform(), false);
        d->atomicNumber = n;
        d->symbol = symbol;
        d->x = x;
        d->y = y;
    }
    Ref<GridComponentsHandler> Build() {
        auto go = GameObject::Create("Table");
        go->SetActive(false);
        auto table = go->AddComponent<GridComponentsHandler>();
        table->GridPositionsParent = locators->transform();
        table->ElementDescriptionsParent = descriptions->transform();
        table->GridComponentPrefab = cell;
        go->SetActive(true);
        return table;
    }
};

TEST_F(TableBuild, AMissingLocatorSkipsItsCellAndTheOthersAreMade) {
    // Three locators, the third named for 4: the table looks for 1, 2, 3 and finds no 3.
    Locator("locator1", 0.0f, 0.0f);
    Locator("locator2", 2.0f, 0.0f);
    Locator("locator4", 4.0f, -2.0f);
    Description(1, "H", 0, 0);
    Description(2, "He", 1, 0);
    Description(3, "Li", 2, 1);
    EvolutionTracker::EvolveElement(1);
    EvolutionTracker::EvolveElement(2);
    auto table = Build();
    ASSERT_EQ(table->gridComponents.size(), 2u);
    EXPECT_EQ(table->gridComponents[0]->AtomicNumber(), 1);
    EXPECT_EQ(table->gridComponents[1]->AtomicNumber(), 2);
    EXPECT_EQ(table->gridComponents[1]->transform()->localPosition(), engine::Vector3(2.0f, 0.0f, 0.0f));
    EXPECT_EQ(table->evolvedElementCount, 2);
    EXPECT_EQ(GridComponentsHandler::Instance(), table);
    // The table's box is the two cells' colliders together.
    EXPECT_NEAR(table->TableBounds().center.x, 1.0f, 1e-4f);
    EXPECT_NEAR(table->TableBounds().extents.x, 1.5f, 1e-4f);
    EXPECT_NEAR(table->TableBounds().extents.y, 0.5f, 1e-4f);
    // Neighbours read from the descriptions' places.
    EXPECT_TRUE(table->CheckPositionForEvolved(0, 0));
    EXPECT_TRUE(table->CheckPositionForEvolved(1, 0));
    EXPECT_FALSE(table->CheckPositionForEvolved(2, 1));
    EXPECT_FALSE(table->CheckPositionForEvolved(5, 5));
}

TEST_F(TableBuild, ACellWithoutADescriptionStaysPlainAndAnEmptyTableIsNotEvolvedAll) {
    Locator("locator1", 0.0f, 0.0f);
    EvolutionTracker::EvolveElement(1);
    auto table = Build();
    ASSERT_EQ(table->gridComponents.size(), 1u);
    EXPECT_FALSE(table->gridComponents[0]->elementDescription);
    EXPECT_FALSE(table->gridComponents[0]->HasBeenEvolved());
    EXPECT_EQ(table->evolvedElementCount, 0);
    EXPECT_FALSE(table->GetEvolvedAll());
    EXPECT_EQ(table->GetSecretIcon(), nullptr) << "no secret icons: none";
}

class BoothFiles : public engine::testing::EngineFixture {
protected:
    static Ref<Atlas> MakeAtlas(int size = 16) {
        auto go = GameObject::Create("Atlas4096_0");
        go->SetActive(false);
        auto atlas = go->AddComponent<Atlas>();
        atlas->Size = size;
        go->SetActive(true);
        return atlas;
    }
    static Ref<engine::Texture2D> Photo(int size, engine::Color colour) {
        auto t = engine::MakeRef<engine::Texture2D>(size, size, engine::TextureFormat::ARGB32, false);
        t->SetPixels(std::vector<engine::Color>(static_cast<size_t>(size * size), colour));
        return t;
    }
};

TEST_F(BoothFiles, AnAtlasSavesWholeBelowTheDataFolderAndAddsToWhatItSavedBefore) {
    auto atlas = MakeAtlas();
    EXPECT_EQ(atlas->FilePath(), engine::Paths::persistentDataPath() / "PhotoBooth" / "Atlases" / "Atlas4096_0.png");
    // A half-seen pixel is stored fully seen (0.5 x 3, limited).
    atlas->AddTexture(2, 0, 2, 2, Photo(2, {1.0f, 0.0f, 0.0f, 0.5f}));
    EXPECT_TRUE(atlas->dirty);
    EXPECT_FLOAT_EQ(atlas->texture->GetPixel(2, 0).a, 1.0f);
    EXPECT_FLOAT_EQ(atlas->texture->GetPixel(0, 0).a, 0.0f);
    // A photo that does not fit its place is left out.
    atlas->AddTexture(15, 15, 2, 2, Photo(2, {0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_FLOAT_EQ(atlas->texture->GetPixel(15, 15).a, 0.0f);
    ASSERT_TRUE(atlas->Save());
    EXPECT_FALSE(atlas->dirty);
    ASSERT_TRUE(std::filesystem::exists(atlas->FilePath()));
    // No temporary file is left beside it.
    for (const auto& entry : std::filesystem::directory_iterator(atlas->FilePath().parent_path()))
        EXPECT_FALSE(engine::AtomicFile::IsTemporaryName(entry.path().filename().string())) << entry.path();
    engine::Object::DestroyImmediate(atlas->gameObject());

    // The next booth's atlas starts from the saved one and adds its own cell.
    auto again = MakeAtlas();
    EXPECT_NEAR(again->texture->GetPixel(2, 0).r, 1.0f, 0.01f);
    EXPECT_NEAR(again->texture->GetPixel(2, 0).a, 1.0f, 0.01f);
    again->AddTexture(8, 8, 2, 2, Photo(2, {0.0f, 0.0f, 1.0f, 1.0f}));
    ASSERT_TRUE(again->Save());
    auto third = MakeAtlas();
    EXPECT_NEAR(third->texture->GetPixel(2, 0).r, 1.0f, 0.01f);
    EXPECT_NEAR(third->texture->GetPixel(8, 8).b, 1.0f, 0.01f);
}

TEST_F(BoothFiles, ASaveThatCannotBeMadeIsLoggedAndThePixelsWaitForTheNextTry) {
    // The atlases' folder is taken by a plain file: nothing can be written below it.
    const auto folder = PhotoBooth::OutputRoot() / "Atlases";
    std::filesystem::create_directories(PhotoBooth::OutputRoot());
    { std::ofstream(folder) << "not a folder"; }
    auto atlas = MakeAtlas();
    atlas->AddTexture(0, 0, 2, 2, Photo(2, {1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_FALSE(atlas->Save());
    EXPECT_TRUE(atlas->dirty) << "still to be saved";
    std::filesystem::remove(folder);
    EXPECT_TRUE(atlas->Save());
    EXPECT_TRUE(std::filesystem::exists(atlas->FilePath()));
}

} // namespace
} // namespace Zintra

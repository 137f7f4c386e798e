// The developer's photo booth in its scene: in developer mode a photo of the creature's element
// lands in its own cell of the first atlas (the cells around it stay clear) and as its large
// picture, both written below the app's data folder; out of developer mode the booth does nothing.
#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/progress/ElementDescription.h"
#include "games/elements_lab/scenes/SceneNames.h"
#include "games/elements_lab/scenes/tests/ElementsHostedFixture.h"
#include "games/elements_lab/table/Atlas.h"
#include "games/elements_lab/table/HigResPicture.h"
#include "games/elements_lab/table/PhotoBooth.h"

#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/DeveloperGui.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Zintra {
namespace {

class PhotoBoothHosted : public testing::ElementsHosted {
protected:
    void TearDown() override {
        engine::DeveloperGui::SetEnabled(false);
        ElementsHosted::TearDown();
    }
    static engine::Ref<PhotoBooth> Booth() { return engine::Object::FindObjectOfType<PhotoBooth>(true); }
    // The share of a cell's pixels that something was drawn on.
    static float Drawn(const engine::Texture2D& t, int column, int row, int cell) {
        int seen = 0;
        for (int y = row * cell; y < (row + 1) * cell; ++y)
            for (int x = column * cell; x < (column + 1) * cell; ++x) seen += t.GetPixel(x, y).a > 0.5f ? 1 : 0;
        return static_cast<float>(seen) / static_cast<float>(cell * cell);
    }
};

TEST_F(PhotoBoothHosted, APhotoLandsInTheElementsOwnCellAndAsItsLargePictureBelowTheDataFolder) {
    engine::DeveloperGui::SetEnabled(true);
    Enter();
    LoadScene(SceneNames::kPhotoBooth);
    auto booth = Booth();
    ASSERT_TRUE(booth);
    ASSERT_TRUE(booth->enabled());
    ASSERT_EQ(booth->atlases.size(), 2u);
    ASSERT_EQ(booth->elementDescriptions.size(), 118u);
    booth->settleTime = 0.1f;
    auto creature = BlobController::Instance();
    ASSERT_TRUE(creature && creature->MainDescription);
    const int n = creature->MainDescription->AtomicNumber;
    ASSERT_GE(n, 1);
    ASSERT_LE(n, 64);
    booth->StartCoroutine(booth->TakePhoto(booth->elementDescriptions[static_cast<size_t>(n - 1)], true, false));
    ASSERT_TRUE(FramesUntil([&] { return booth->PhotosTaken() == 1; }, 10.0));
    Frames(2);
    auto atlas = booth->atlases[0];
    EXPECT_TRUE(std::filesystem::exists(atlas->FilePath()));
    EXPECT_FALSE(std::filesystem::exists(booth->atlases[1]->FilePath())) << "the second atlas had nothing to save";
    EXPECT_TRUE(std::filesystem::exists(booth->HighResPicture->FilePath(creature->MainDescription->name())));
    const int cell = atlas->Size / 8;
    const auto at = PhotoBooth::GetAtlasPosition(n, atlas->Size, 8);
    EXPECT_GT(Drawn(*atlas->texture, at.x, at.y, cell), 0.05f) << "the creature is in its cell";
    EXPECT_EQ(Drawn(*atlas->texture, (at.x + 1) % 8, at.y + 1, cell), 0.0f) << "its neighbours stay clear";
    // A symbol that is no plain element changes nothing.
    EXPECT_FALSE(booth->ChangeBlob("../H"));
    EXPECT_FALSE(booth->ChangeBlob("Xyzzy"));
    EXPECT_EQ(BlobController::Instance()->MainDescription->AtomicNumber, n);
}

TEST_F(PhotoBoothHosted, OutOfDeveloperModeTheBoothDoesNothing) {
    Enter();
    LoadScene(SceneNames::kPhotoBooth);
    auto booth = Booth();
    ASSERT_TRUE(booth);
    EXPECT_FALSE(booth->enabled());
    Frames(30);
    EXPECT_FALSE(std::filesystem::exists(PhotoBooth::OutputRoot()));
}

} // namespace
} // namespace Zintra

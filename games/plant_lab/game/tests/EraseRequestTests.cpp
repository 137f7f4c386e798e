// The parents' erase request when the erased progress cannot be saved at once: the request stays
// until the first save of the visit that reaches the disk, is acknowledged right then (and only
// once), and the next visit keeps what was played after it instead of erasing it again.
#include "games/plant_lab/base/tests/GameBundleFixture.h"
#include "games/plant_lab/game/GameManager.h"

#include "games/plant_lab/base/StaticObjectCleaner.h"
#include "games/plant_lab/savedata/FilePaths.h"

#include "engine/core/GameObject.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Gruvio {
namespace {

namespace fs = std::filesystem;

class EraseRequest : public GameBundleFixture {
protected:
    static engine::Ref<GameManager> WakeGame() {
        return engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    }
    static int Request() { return engine::PlayerPrefs::GetInt(GameManager::kDeletePlantsProgressKey, -1); }
};

TEST_F(EraseRequest, AnEraseThatCouldNotBeSavedIsAcknowledgedAtTheFirstGoodSave) {
    // The save folder is blocked by a file of its name: nothing can be saved.
    const fs::path folder = FilePaths::ApplicationSaveData().parent_path();
    fs::remove_all(folder);
    ASSERT_TRUE(engine::AtomicFile::Write(folder, "in the way"));
    engine::PlayerPrefs::SetInt(GameManager::kDeletePlantsProgressKey, 1);

    auto manager = WakeGame();
    ASSERT_TRUE(manager->applicationDataManager);
    auto& data = *manager->applicationDataManager;
    EXPECT_EQ(data.GetCurrentPlantId(), 1) << "the erase took effect in memory";
    EXPECT_EQ(Request(), 1) << "not acknowledged before it is on the disk";
    EXPECT_FALSE(data.SaveData());
    EXPECT_EQ(Request(), 1) << "a failed save acknowledges nothing";

    // The folder comes free; the child plays on and the lab saves.
    fs::remove(folder);
    data.SetCurrentPlantId(2);
    ASSERT_TRUE(data.SaveData());
    EXPECT_EQ(Request(), 0) << "acknowledged at the first good save";
    engine::PlayerPrefs::SetInt(GameManager::kDeletePlantsProgressKey, 7);
    ASSERT_TRUE(data.SaveData());
    EXPECT_EQ(Request(), 7) << "and only once";
    engine::PlayerPrefs::SetInt(GameManager::kDeletePlantsProgressKey, 0);

    // The next visit finds what was played after the erase.
    RegisterGameManager();
    StaticObjectCleaner::Clean();
    Frames(1);
    auto next = WakeGame();
    ASSERT_TRUE(next->applicationDataManager);
    EXPECT_EQ(next->applicationDataManager->GetCurrentPlantId(), 2);
    EXPECT_EQ(Request(), 0);
}

} // namespace
} // namespace Gruvio

// Saving from the main scene on real files: a level written from the scene and applied back in
// its order, damaged documents applying what is sound, the pause save's 10 s rule, back saving a
// pair that keeps the level's id and returning to the menu, back refused until a character is
// active, and a failed save leaving the last pair and the level being played.
#include "games/inventions/base/GameState.h"
#include "games/inventions/kit/LevelFiles.h"
#include "games/inventions/scenes/BackButton.h"
#include "games/inventions/scenes/WorldSaveContainer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/AtomicFile.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <map>

namespace {

using namespace Tinkra::Scripts::Map;
using engine::LogType;
using engine::Vector3;
using Tinkra::Scripts::MainScene::BackButton;
namespace fs = std::filesystem;

// A main scene in miniature: what the hooks read and write, and the order they were applied in.
struct SavingScene {
    VoxelChunksData voxels;
    std::map<std::string, CharacterPosition> characters;
    std::string active = "Ball";
    std::string selected;
    Vector3 offset{0, 7, 7};
    int color = 5;
    // Each hook that changes the scene adds an entry and the reading hooks add none. Tests compare
    // the whole list, so a step that is missing, extra or out of turn shows up.
    std::vector<std::string> applied;

    // The hooks are shared by every WorldSaveContainer and hold this scene's address, so the scene
    // must stay in place while a save or load can run. A copy of the scene is just a snapshot: the
    // hooks go on using the original.
    void Install() {
        auto& h = WorldSaveContainer::sceneHooks();
        h.captureVoxels = [this] { return voxels; };
        // Only the arrays marked present are copied, so one that could not be read leaves the
        // scene's own in place. The step is logged once, however many arrays came with it.
        h.applyVoxels = [this](const VoxelChunksData& v, const LevelMembers& present) {
            if (present.blockSave) voxels.blockSave = v.blockSave;
            if (present.groundColors) voxels.groundColors = v.groundColors;
            if (present.shadows) voxels.shadows = v.shadows;
            applied.push_back("voxels");
        };
        // The map yields names in alphabetical order, so Ball comes before Crane in the document
        // and is placed first on loading.
        h.characterPositions = [this] {
            CharacterPositions list;
            for (const auto& entry : characters) list.push_back(entry);
            return list;
        };
        h.placeCharacter = [this](const std::string& name, const CharacterPosition& place) {
            // The check comes before the assignment because indexing the map with an unknown name
            // would add a character to the scene.
            if (!characters.count(name)) return false;
            characters[name] = place;
            applied.push_back("place " + name);
            return true;
        };
        h.activeCharacter = [this] { return active; };
        // The call is logged before the name is checked, so a selection of an unknown character
        // would still appear in the order, with false as its answer.
        h.setSelectedCharacter = [this](const std::string& name) {
            applied.push_back("select " + name);
            selected = name;
            return characters.count(name) > 0;
        };
        h.cameraOffset = [this] { return offset; };
        h.setCameraOffset = [this](const Vector3& v) {
            applied.push_back("offset");
            offset = v;
        };
        h.currentColor = [this] { return color; };
        h.setCurrentColor = [this](int c) {
            applied.push_back("color");
            color = c;
        };
    }
};

// The fixture joins a real BackButton and real level files to the miniature scene. The button's
// hooks read the flags below and count their calls in the fields beside them, so a test sees how
// far a save or a departure got by which counters moved.
class SavingTests : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameState::DestroyGameState();
        // The arrays have their full sizes, so a document written from this scene is sound unless
        // a test damages it. The single block at 7 and the ground value 35 are marks that a
        // cleared scene would not have.
        scene.voxels.groundColors.assign(VoxelChunksData::kGroundBytes, 35);
        scene.voxels.shadows.assign(VoxelChunksData::kGroundBytes, 0);
        scene.voxels.blockSave.assign(VoxelChunksData::kBlockCount, 0);
        scene.voxels.blockSave[7] = 3;
        scene.characters["Ball"] = {{1, 0.5f, 2}, engine::Quat::Euler(0, 90, 0)};
        scene.characters["Crane"] = {{-4, 0, 6}, engine::Quat::identity};
        scene.Install();
    }
    void TearDown() override {
        GameState::DestroyGameState();
        EngineFixture::TearDown();
    }

    // Every button made here shares the fixture's flags and counters. A test that makes several
    // must therefore deactivate the earlier ones before it runs more frames, or their work would
    // be counted too.
    engine::Ref<BackButton> MakeButton() {
        auto button = engine::GameObject::Create("QuitButton")->AddComponent<BackButton>();
        button->hooks.hasActiveCharacter = [this] { return !scene.active.empty(); };
        button->hooks.fadeDone = [this] { return fadeDone; };
        button->hooks.fadeOut = [this] { ++fadeOuts; };
        button->hooks.disableInput = [this] { ++inputsOff; };
        button->hooks.canTakePhoto = [this] { return canTakePhoto; };
        button->hooks.clearCanTakePhoto = [this] { canTakePhoto = false; };
        button->hooks.returnToMenu = [this] { ++returns; };
        // Resuming gives back the permission that clearCanTakePhoto took away. Without that, a
        // second press after a failed save would be refused as if a photo were still being taken.
        button->hooks.resume = [this] {
            ++resumes;
            canTakePhoto = true;
        };
        // The attempt is counted even when it fails, so `thumbnails` counts saves tried, not pairs
        // written. With thumbnailWorks false the write is skipped and no picture reaches the disk.
        button->hooks.writeThumbnail = [this](const fs::path& thumbnail) {
            ++thumbnails;
            return thumbnailWorks && engine::AtomicFile::Write(thumbnail, Picture()).ok();
        };
        return button;
    }
    // Steps frames of 0.1 s until the scene has run `seconds`.
    void RunUntil(float seconds) {
        while (engine::Time::timeSinceLevelLoad() < seconds - 1e-4f) Frames(1, 0.1);
    }
    static std::string Picture() {
        // The picture is encoded once and shared by the whole run, since compressing 512 by 512
        // pixels for each save would be wasted time.
        static const std::string png =
            LevelFiles::EncodeThumbnail(std::vector<std::uint8_t>(512 * 512 * 3, static_cast<std::uint8_t>(90)));
        return png;
    }
    static std::vector<fs::path> Levels() { return LevelFiles::ListNewestFirst(LevelFiles::Folder()); }

public:
    // These are public because the cases reach them through a SavingTests reference, and a class
    // derived from the fixture may not touch protected members through a reference to its base.
    SavingScene scene;
    bool fadeDone = true, canTakePhoto = true, thumbnailWorks = true;
    int fadeOuts = 0, inputsOff = 0, returns = 0, thumbnails = 0, resumes = 0;
};

// A state of the scene or the button under which it must not save.
struct ButtonCase {
    const char* name;
    // It runs on a new button in a scene that could save, and spoils one condition, so a refusal
    // can be put down to that condition.
    std::function<void(SavingTests&, BackButton&)> arrange;
};

// The document is made from the scene, the scene is then cleared, and loading the same text must
// bring it back. The order of the steps is checked as well as the values.
TEST_F(SavingTests, ALevelWrittenFromTheSceneIsAppliedBackInItsOrder) {
    const std::string text = WorldSaveContainer().Document();
    const nlohmann::json doc = nlohmann::json::parse(text);
    EXPECT_EQ(doc["selectedCharacter"], "Ball");
    EXPECT_EQ(doc["selectedColor"], 5);
    // The stored square of the length comes from the offset (0, 7, 7): 0 + 49 + 49 = 98.
    EXPECT_EQ(doc["cameraOffset"]["sqrMagnitude"].get<double>(), 98.0);
    ASSERT_EQ(doc["characterPositions"].size(), 2u);

    // The copy is taken before the scene is cleared. Loading does not touch it, as the hooks write
    // to the original.
    const SavingScene before = scene;
    scene.voxels.blockSave.assign(VoxelChunksData::kBlockCount, 0);
    scene.characters["Ball"] = {};
    scene.color = 0;
    scene.offset = {};
    WorldSaveContainer::LoadWorld(LevelDocument::Read(text, "level"));
    // The characters stand in their places before one of them is selected, and the camera offset
    // comes after the selection. Capturing logs nothing, so the list holds the load alone.
    EXPECT_EQ(scene.applied,
              (std::vector<std::string>{"place Ball", "place Crane", "voxels", "select Ball", "offset", "color"}));
    EXPECT_EQ(scene.voxels.blockSave, before.voxels.blockSave);
    EXPECT_EQ(scene.characters["Ball"].position, before.characters.at("Ball").position);
    // Rotations are compared by the angle between them, since writing and reading a quaternion may
    // shift its last digits; the position has to match exactly.
    EXPECT_NEAR(engine::Quat::Angle(scene.characters["Ball"].rotation, before.characters.at("Ball").rotation), 0,
                0.01f);
    EXPECT_EQ(scene.color, 5);
    EXPECT_EQ(scene.offset, Vector3(0, 7, 7));

    // Before the opening pan has made a character active the document names none.
    scene.active.clear();
    EXPECT_EQ(nlohmann::json::parse(WorldSaveContainer().Document())["selectedCharacter"], "");
}

TEST_F(SavingTests, ADamagedDocumentAppliesWhatIsSoundAndOneThatDoesNotParseOpensEmptyAndStays) {
    nlohmann::json doc = nlohmann::json::parse(WorldSaveContainer().Document());
    // Three members are damaged in different ways: ground data far too short, a colour number the
    // loader refuses, and a first character, Ball, without a position. Each must cost only itself.
    doc["voxelChunks"]["groundColors"] = "AAAA";
    doc["selectedColor"] = 64;
    doc["characterPositions"][0]["Value"].erase("position");
    scene.applied.clear();
    WorldSaveContainer::LoadWorld(LevelDocument::Read(doc.dump(), "level"));
    // Ball is not placed but can still be selected, because it exists in the scene. The voxel step
    // runs for the arrays that are sound, and no colour step appears.
    EXPECT_EQ(scene.applied, (std::vector<std::string>{"place Crane", "voxels", "select Ball", "offset"}));
    EXPECT_EQ(scene.voxels.groundColors, std::vector<std::uint8_t>(VoxelChunksData::kGroundBytes, 35));

    const fs::path broken = LevelFiles::Folder() / "1600000000-2023-1-1-1-1-1VERSION3.json";
    // Cutting the text at 9000 characters leaves its brackets open, so the parser refuses the
    // whole document and there are no members left to pick from.
    engine::testing::WriteFile(broken, doc.dump().substr(0, 9000));
    // The broken file is made the level being played first, to show that the failed load lets go
    // of it. Were it still chosen, the next save would count as a new version of that level and
    // replace the file.
    GameState::Instance().levelToLoad = broken.string();
    scene.applied.clear();
    EXPECT_FALSE(WorldSaveContainer::LoadWorld(broken));
    EXPECT_TRUE(scene.applied.empty()) << "an empty world";
    EXPECT_TRUE(GameState::Instance().levelToLoad.empty()) << "the next save is a new level";
    EXPECT_EQ(CountLogs(LogType::Error, "Level 1600000000-2023-1-1-1-1-1VERSION3.json could not be opened"), 1);

    auto button = MakeButton();
    ASSERT_TRUE(button->Save(false));
    EXPECT_TRUE(fs::exists(broken)) << "the damaged file is never deleted";
    // The new pair stands beside the damaged file, and its id differs, so a later save of this
    // level will not take the damaged one for its predecessor.
    EXPECT_EQ(Levels().size(), 2u);
    EXPECT_NE(LevelFiles::IdOf(GameState::Instance().levelToLoad), "1600000000");
}

// A pause saves when more than 10 s have passed both since the scene began and since the last
// save. After the save at 10.5 s, 15.0 and 20.4 are 4.5 and 9.9 s later and are refused, while
// 20.7 is 10.2 s later and saves; 31.0 follows that by 10.3 s.
TEST_F(SavingTests, PauseSavesNeverInTheFirstTenSecondsNorTwiceInTen) {
    auto button = MakeButton();
    struct Case {
        float at;
        bool saves;
    };
    int expected = 0;
    for (const Case c : {Case{5.0f, false}, Case{10.0f, false}, Case{10.5f, true}, Case{15.0f, false},
                         Case{20.4f, false}, Case{20.7f, true}, Case{31.0f, true}}) {
        RunUntil(c.at);
        button->OnApplicationPause(true);
        // A boolean adds 0 or 1, so the expected total runs 0, 0, 1, 1, 1, 2, 3 over the seven
        // pauses.
        expected += c.saves;
        EXPECT_EQ(thumbnails, expected) << "pause at " << c.at << " s";
        EXPECT_EQ(Levels().size(), expected ? 1u : 0u) << "each pause save replaces the one before";
    }
    ASSERT_FALSE(GameState::Instance().levelToLoad.empty()) << "the pause-saved pair is the level being played";
    EXPECT_EQ(fs::path(GameState::Instance().levelToLoad), Levels().front());
    button->OnApplicationPause(false);
    EXPECT_EQ(thumbnails, expected) << "coming back saves nothing";
}

TEST_F(SavingTests, APauseSaveWaitsForAnActiveCharacterAQuietButtonAndAFinishedFade) {
    const ButtonCase cases[] = {
        {"no active character", [](SavingTests& t, BackButton&) { t.scene.active.clear(); }},
        {"a fade running", [](SavingTests& t, BackButton&) { t.fadeDone = false; }},
        {"a block just exploded", [](SavingTests&, BackButton& b) { b.DisableTemporarily(); }},
    };
    // The clock is past ten seconds before the cases begin, so the rule about the first ten
    // seconds cannot be what refuses them.
    RunUntil(11.0f);
    for (const ButtonCase& c : cases) {
        auto button = MakeButton();
        // The conditions are put back before each case because an earlier one may have spoiled
        // them: without this the fade case would also run with no active character.
        scene.active = "Ball";
        fadeDone = true;
        c.arrange(*this, *button);
        button->TryForceSave();
        EXPECT_EQ(thumbnails, 0) << c.name;
        EXPECT_TRUE(Levels().empty()) << c.name;
        // The button is switched off because frames run further down, and this one must take no
        // part in them.
        button->gameObject()->SetActive(false);
    }
    auto button = MakeButton();
    button->DisableTemporarily();
    // Twenty-six frames of 0.1 s make 2.6 s, just over the 2.5 s the button stays disabled. The
    // save that then succeeds shows that nothing but the arranged states held the others back.
    Frames(26, 0.1);
    EXPECT_EQ(button->disableTime <= 0.0f, true) << "the button comes back after 2.5 s";
    button->TryForceSave();
    EXPECT_EQ(thumbnails, 1);
}

TEST_F(SavingTests, BackSavesOnePairThatKeepsTheLevelsIdAndReturnsToTheMenu) {
    auto button = MakeButton();
    RunUntil(12.0f);
    // This first save gives the new level its file and id, which the save on leaving must carry
    // on.
    button->TryForceSave();
    ASSERT_EQ(Levels().size(), 1u);
    const std::string paused = GameState::Instance().levelToLoad;

    // Holding the fade open separates the steps of leaving: the click stops input and photos at
    // once, the save waits for the fade, and the menu waits for the save.
    fadeDone = false;
    button->OnClick();
    EXPECT_TRUE(button->didClickBack);
    EXPECT_EQ(fadeOuts, 1);
    EXPECT_EQ(inputsOff, 1);
    EXPECT_FALSE(canTakePhoto) << "no photo can start now";
    Frames(5, 0.1);
    EXPECT_EQ(thumbnails, 1) << "the save waits for the fade";
    fadeDone = true;
    // This frame is half as long as the tenth of a second before the menu, so the save can be seen
    // done while the return is still to come. The three frames after it add 0.15 s and carry it
    // past.
    Frames(1, 0.05);
    EXPECT_EQ(thumbnails, 2);
    EXPECT_EQ(returns, 0) << "a tenth of a second before the menu";
    Frames(3, 0.05);
    EXPECT_EQ(returns, 1);
    const auto levels = Levels();
    ASSERT_EQ(levels.size(), 1u) << "the pause-saved pair was replaced";
    // The ids are compared and not the paths, because a new save of the same level may have a
    // different time in its name.
    EXPECT_EQ(LevelFiles::IdOf(levels.front()), LevelFiles::IdOf(paused));
    EXPECT_TRUE(fs::exists(LevelFiles::ThumbnailPath(levels.front())));
    EXPECT_EQ(GameState::Instance().levelToLoad, paused) << "back leaves the level being played alone";

    // The click flag is still set after the departure, so this press starts neither another save
    // nor another return.
    button->OnClick();
    Frames(5, 0.1);
    EXPECT_EQ(thumbnails, 2) << "a second press does nothing";
    EXPECT_EQ(returns, 1);
}

TEST_F(SavingTests, BackIsRefusedUntilACharacterIsActiveAndWhileAPhotoIsTaken) {
    const ButtonCase cases[] = {
        {"the opening pan still under way", [](SavingTests& t, BackButton&) { t.scene.active.clear(); }},
        {"a photo being taken", [](SavingTests& t, BackButton&) { t.canTakePhoto = false; }},
        {"a block just exploded", [](SavingTests&, BackButton& b) { b.disableTime = 1.0f; }},
    };
    for (const ButtonCase& c : cases) {
        auto button = MakeButton();
        scene.active = "Ball";
        // The photo case leaves this false, so it is set again for the case after it, which would
        // otherwise be refused for two reasons at once.
        canTakePhoto = true;
        c.arrange(*this, *button);
        button->OnClick();
        // Saving and returning happen some frames after a click, so half a second must pass before
        // the counters can show that nothing was started.
        Frames(5, 0.1);
        EXPECT_FALSE(button->didClickBack) << c.name;
        // The counters are not reset between cases, so a sum of 0 clears every case up to this
        // one. None of them can go down, so no two can cancel out.
        EXPECT_EQ(fadeOuts + inputsOff + thumbnails + returns, 0) << c.name;
        button->gameObject()->SetActive(false);
    }
}

TEST_F(SavingTests, AFailedSaveKeepsTheLastPairAndTheLevelBeingPlayed) {
    const fs::path old = LevelFiles::Folder() / "1600000000-2023-1-1-1-1-1VERSION3.json";
    // A complete pair is on disk before the failing save, so there is a last version to fall back
    // on. Its short text makes any overwriting easy to see.
    ASSERT_TRUE(LevelFiles::SavePair(old, "", "{}", Picture()).ok);
    GameState::Instance().levelToLoad = old.string();
    thumbnailWorks = false;
    auto button = MakeButton();
    EXPECT_FALSE(button->Save(false));
    EXPECT_EQ(GameState::Instance().levelToLoad, old.string());
    // The list must hold exactly the old file: a failed save may neither remove it nor leave a new
    // document without its thumbnail.
    EXPECT_EQ(Levels(), std::vector<fs::path>{old});
    EXPECT_EQ(engine::testing::ReadFile(old), "{}");
    // The count is taken before the click below, which tries a save of its own.
    EXPECT_EQ(CountLogs(LogType::Error, "Level save failed, the level's last save stays"), 1);

    // Back still goes to the menu: the child's level is the one on disk.
    button->OnClick();
    Frames(5, 0.1);
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(Levels(), std::vector<fs::path>{old});
}

// This is the counterpart of the test above. There an earlier pair was on disk, so back could
// leave despite the failure; here there is none, so the button returns to its state before the
// click.
TEST_F(SavingTests, ANewLevelWhoseBackSaveFailsStaysOpenUntilASaveSucceeds) {
    scene.active = "Ball";
    thumbnailWorks = false;
    auto button = MakeButton();
    button->OnClick();
    Frames(5, 0.1);
    // Nothing of the level is on disk: leaving would lose it.
    EXPECT_EQ(returns, 0);
    EXPECT_EQ(resumes, 1) << "the screen and the inputs come back";
    EXPECT_FALSE(button->didClickBack);
    EXPECT_TRUE(Levels().empty());
    EXPECT_EQ(CountLogs(LogType::Warning, "could not be saved; it stays open"), 1);

    // Back again once the save works: one pair, and the menu.
    thumbnailWorks = true;
    // The press is accepted because the failed attempt cleared didClickBack and resume allowed
    // photos again. If either were left as it was, the child could not leave the level.
    button->OnClick();
    Frames(5, 0.1);
    EXPECT_EQ(returns, 1);
    // Still 1 from the failed attempt: a departure that succeeds does not resume the scene.
    EXPECT_EQ(resumes, 1);
    EXPECT_EQ(Levels().size(), 1u);
}

} // namespace

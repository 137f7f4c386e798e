// The restaurant and the loader with the game's own art, as the shell opens the game (its asset
// scope and bundle): every named piece of the kitchen stands in the scene with its model; a
// finger's slide and a tap on the bench's hot-plate button zoom into the frying pan behind the
// fade, and the back key zooms out again to the bench; the wall widens at the bench only; an
// unloaded restaurant leaves none of its stations behind; the door's tutorial of the first visits
// and its reminders of the later ones; the door's wind, the fan's ribbons and the clouds' picture
// after the device's chip and memory; the food-preparation counter's vegan look in vegan mode.
#include "games/sushi/food/VeganFilter.h"
#include "games/sushi/scenes/GameMaster.h"
#include "games/sushi/scenes/RestaurantScenes.h"
#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"
#include "games/sushi/stations/CameraManager.h"
#include "games/sushi/stations/Decorations.h"
#include "games/sushi/stations/FadeQuad.h"
#include "games/sushi/stations/KitchenStations.h"
#include "games/sushi/stations/StationManager.h"

#include "framework/core/AssetBundles/AssetBundleLoader.h"
#include "framework/core/AssetBundles/AssetBundleLoaderRequest.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"
#include "framework/presentation/tests/RenderTestSupport.h"

#include "games/kit/touch/DedozaZazad.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/input/SystemInfo.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "engine/testing/SdlEvents.h"

#include <gtest/gtest.h>

namespace Maroki {
namespace {

class RestaurantKitchenTest : public sushi_testing::RestaurantSceneTest {
protected:
    void SetUp() override {
        PrepareRestaurant();
        ASSERT_NO_FATAL_FAILURE(OpenContent());
    }
    // Opens at the bench (the kitchen's pieces are seen from there), or at the station given (as a
    // scene authored so would).
    void OpenRestaurant(StationType start = StationType::FoodPreparation,
                        const std::function<void(StationManager&)>& prepare = {}) {
        engine::SceneManager::LoadScene(ScenePath(Scenes::kRestaurant));
        auto found = engine::Object::FindObjectOfType<StationManager>();
        if (start != StationType::None) found->startingStation = start;
        if (prepare) prepare(*found);
        Frames(3);
        ASSERT_TRUE(Game::Instance() && Game::Instance()->stationManager);
        manager = Game::Instance()->stationManager;
        ASSERT_TRUE(FramesUntil([&] { return manager->station() && manager->station()->stationStarted(); }, 10.0));
    }
    // Every object of the open scenes, the switched-off ones too.
    static engine::Ref<engine::GameObject> Named(const std::string& name) {
        for (auto& t : engine::Object::FindObjectsOfType<engine::Transform>(true))
            if (t->gameObject()->name() == name) return t->gameObject();
        return nullptr;
    }
};

// The machine the filters read, pretended for one test and put back after it.
class PretendDevice {
public:
    PretendDevice(const std::string& chip, int megabytes)
        : m_Chip(engine::SystemInfo::graphicsDeviceName()), m_Megabytes(engine::SystemInfo::systemMemorySize()) {
        engine::SystemInfo::SetGraphicsDeviceName(chip);
        engine::SystemInfo::SetSystemMemorySize(megabytes);
    }
    ~PretendDevice() {
        engine::SystemInfo::SetGraphicsDeviceName(m_Chip);
        engine::SystemInfo::SetSystemMemorySize(m_Megabytes);
    }

private:
    std::string m_Chip;
    int m_Megabytes;
};

TEST_F(RestaurantKitchenTest, EveryNamedPieceStandsInTheSceneWithItsModel) {
    // (a phone that gets every piece: the gust is a trail there)
    const PretendDevice phone("Adreno (TM) 618", 4096);
    OpenRestaurant();
    enum class Kind { Model, Rig, Trail };
    struct Piece {
        const char* name;
        Kind kind;
    } pieces[] = {
        {"Bench", Kind::Model},
        {"SelectStationCutting", Kind::Rig},
        {"SelectStationHotPlate", Kind::Rig},
        {"SelectStationRollMat", Kind::Rig},
        {"SelectStationRiceShaping", Kind::Rig},
        {"SelectStationFoodShaping", Kind::Rig},
        {"MagicWall", Kind::Rig},
        {"Radio", Kind::Rig},
        {"Fridge", Kind::Model},
        {"FryingPan", Kind::Model},
        {"BackDoor", Kind::Model},
        {"BackDoorLeaf", Kind::Model},
        {"RotatorPinwheel", Kind::Model},
        {"RotatorFan", Kind::Model},
        {"ScrollingPlane", Kind::Model},
        {"WindTrail", Kind::Trail},
    };
    for (const auto& p : pieces) {
        SCOPED_TRACE(p.name);
        auto go = Named(p.name);
        ASSERT_TRUE(go);
        switch (p.kind) {
        case Kind::Model: EXPECT_TRUE(go->GetComponent<engine::MeshRenderer>()); break;
        case Kind::Rig: EXPECT_TRUE(go->GetComponentInChildren<engine::SkinnedMeshRenderer>(true)); break;
        case Kind::Trail: EXPECT_TRUE(go->GetComponent<engine::TrailRenderer>()); break;
        }
    }
    // Each of the ten stations shows its own model, of the kind its place needs.
    int stations = 0;
    for (auto& s : engine::Object::FindObjectsOfType<Station>(true)) {
        SCOPED_TRACE(ToString(s->type));
        ++stations;
        auto model = s->transform()->Find("Model");
        ASSERT_TRUE(model);
        EXPECT_TRUE(model->gameObject()->GetComponent<engine::MeshRenderer>());
    }
    EXPECT_EQ(stations, 10);
    EXPECT_TRUE(Named("StationDoor")->GetComponent<DoorStation>());
    EXPECT_TRUE(Named("StationHotPlate")->GetComponent<FryingStation>());
    EXPECT_EQ(Named("StationFoodPreparation")->GetComponent<FoodPreparationStation>()->entrances.size(), 5u);
    // The set pieces that drive themselves are on their pieces.
    EXPECT_TRUE(Named("BackDoor")->GetComponent<BackgroundDoor>());
    EXPECT_TRUE(Named("RotatorFan")->GetComponent<RotateObjects>());
    EXPECT_TRUE(Named("ScrollingPlane")->GetComponent<ScrollTexture>());
    auto wall = Named("MagicWall")->GetComponent<MagicBackgroundWall>();
    ASSERT_TRUE(wall && wall->leftJoint && wall->rightJoint) << "the wall's ends are its model's joints";
    EXPECT_EQ(manager->magicBackgroundWall, wall.get());
    EXPECT_TRUE(wall->IsWallExtended()) << "widened behind the bench the restaurant opens at";
    // The built hubs: the hot plate's zoom fades in its own colour (orange), its table holds ten
    // foods at most, and the bench's table walls stand at the view's sides.
    EXPECT_EQ(manager->GetStationColor(StationType::HotPlate), engine::Color(0.9608f, 0.6275f, 0.2471f, 1.0f));
    EXPECT_EQ(manager->GetStation(StationType::HotPlate)->sceneFoodCountLimit, 10);
    EXPECT_EQ(manager->GetStation(StationType::Door)->sceneFoodCountLimit, -1);
    const auto& walls = manager->station()->sideColliders();
    ASSERT_EQ(walls.size(), 2u);
    auto camera = engine::Camera::main();
    const float leftX = camera->WorldToScreenPoint(walls[0]->transform()->position()).x;
    const float rightX = camera->WorldToScreenPoint(walls[1]->transform()->position()).x;
    // (made as the view comes to rest, within a hundredth of the width)
    EXPECT_NEAR(leftX, 0.0f, 12.0f) << "on the view's left edge";
    EXPECT_NEAR(rightX, static_cast<float>(camera->pixelWidth()), 12.0f) << "on its right edge";

    // The loader's character is its two models.
    engine::SceneManager::LoadScene(ScenePath(Scenes::kLoader));
    Frames(2);
    for (const char* name : {"LoaderCharacter", "LoaderCharacterEyes"}) {
        SCOPED_TRACE(name);
        auto go = Named(name);
        ASSERT_TRUE(go);
        EXPECT_TRUE(go->GetComponent<engine::MeshRenderer>());
    }
    EXPECT_TRUE(Named("Character")->GetComponent<RotateObjects>());
}

TEST_F(RestaurantKitchenTest, TheDoorsWindTheFansRibbonsAndTheCloudsPictureSuitTheDevice) {
    struct Row {
        const char* chip;
        int megabytes;
        bool gust;      // the trail across the door, else the still wisp in its place
        bool ribbons;   // on the fan
        int cloudWidth; // of the banner's picture
    } rows[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", 16000, false, false, 128}, // software drawing: low detail
        {"Mali-G72 MP3", 1500, false, false, 128},                      // little memory: low detail
        {"Mali-G72 MP3", 4096, true, false, 256},                       // the middle
        {"Adreno (TM) 618", 4096, true, true, 512},                     // a recent chip
        {"Adreno (TM) 330", 4096, true, false, 256},                    // an older one
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.chip) + " " + std::to_string(row.megabytes));
        const PretendDevice device(row.chip, row.megabytes);
        OpenRestaurant();
        auto wind = Named("WindTrail");
        ASSERT_TRUE(wind && wind->activeInHierarchy()) << "one wind under the gust's name, shown";
        EXPECT_EQ(static_cast<bool>(wind->GetComponent<engine::TrailRenderer>()), row.gust);
        auto still = Named(row.gust ? "WindTrailStill" : "WindTrail");
        ASSERT_TRUE(still);
        EXPECT_EQ(still->activeInHierarchy(), !row.gust) << "the wisp shows only in the gust's place";
        auto ribbons = Named("FanRibbons");
        ASSERT_TRUE(ribbons);
        EXPECT_EQ(ribbons->activeInHierarchy(), row.ribbons);
        auto banner = Named("ScrollingPlane")->GetComponent<engine::MeshRenderer>();
        ASSERT_TRUE(banner && banner->sharedMaterial()->mainTexture());
        EXPECT_EQ(banner->sharedMaterial()->mainTexture()->width(), row.cloudWidth);
        // (a filter keeps its answer for the device it first met: the next row opens the content anew)
        engine::SceneManager::LoadScene(ScenePath(Scenes::kLoader));
        Frames(2);
        VumoScopedAssetMaps::ScopedAssetMap::UnloadAssetScope("Maroki");
        bundle->Dispose();
        ASSERT_NO_FATAL_FAILURE(OpenContent());
    }
}

TEST_F(RestaurantKitchenTest, ABenchButtonZoomsIntoTheFryingPanAndTheBackKeyZoomsOutToTheBench) {
    OpenRestaurant();
    ASSERT_EQ(manager->type(), StationType::FoodPreparation);
    auto* bench = dynamic_cast<FoodPreparationStation*>(manager->station());
    ASSERT_TRUE(bench);
    auto* cameras = CameraManager::Instance();
    ASSERT_TRUE(cameras && cameras->zoomPivot());
    auto* fryer = dynamic_cast<FryingStation*>(manager->GetStation(StationType::HotPlate));
    ASSERT_TRUE(fryer);
    auto wall = Named("MagicWall")->GetComponent<MagicBackgroundWall>();
    int transitions = 0;
    manager->onStationTransition.Add([&] { ++transitions; });

    // A tap on the hot plate's button: the fade covers the view in its colour while the camera
    // flies in, touch is off, nothing else may be chosen meanwhile.
    const auto* entrance = bench->StationTypeToSelectStationTool(StationType::HotPlate);
    ASSERT_TRUE(entrance);
    Tap(ScreenOf(*engine::Camera::main(), entrance->zoomTargetPivot->position()), {.framesAfter = 1});
    ASSERT_TRUE(manager->IsTransitioning()) << "the tap on the button began the zoom";
    EXPECT_EQ(manager->transitionStation(), StationType::HotPlate);
    EXPECT_EQ(transitions, 1);
    EXPECT_TRUE(FadeQuad::Instance()->IsDrawing());
    EXPECT_TRUE(cameras->IsAnimating());
    EXPECT_FALSE(GamesKit::Zuduze::DedozaZazad::Instance()->IsRunning());
    EXPECT_FALSE(manager->Select(StationType::Door, true)) << "refused while zooming";
    Frames(20);
    EXPECT_GT(glm::length(cameras->zoomPivot()->localPosition() - cameras->restPosition()), 0.5f)
        << "the camera has moved towards the button";

    // Behind the fade the view jumps to the hot plate; the fade clears and the pan is lit.
    ASSERT_TRUE(FramesUntil([&] { return manager->type() == StationType::HotPlate && fryer->stationStarted(); }, 5.0));
    EXPECT_FALSE(manager->IsTransitioning());
    EXPECT_EQ(manager->prevStation(), bench);
    EXPECT_TRUE(fryer->panOn());
    EXPECT_TRUE(GamesKit::Zuduze::DedozaZazad::Instance()->IsRunning()) << "touch is back";
    EXPECT_FALSE(bench->gameObject()->activeSelf()) << "the row is switched off";
    EXPECT_LT(glm::length(cameras->zoomPivot()->localPosition() - cameras->restPosition()), 0.01f);
    EXPECT_TRUE(wall->IsWallExtended()) << "a zoom leaves the wall as it was";
    ASSERT_TRUE(FramesUntil([] { return !FadeQuad::Instance()->IsDrawing(); }, 5.0));

    // The back key zooms out: the pan goes out as the zoom begins, the bench is current again.
    BackKey();
    ASSERT_TRUE(manager->IsTransitioning());
    EXPECT_FALSE(fryer->panOn());
    ASSERT_TRUE(
        FramesUntil([&] { return manager->type() == StationType::FoodPreparation && bench->stationStarted(); }, 5.0));
    EXPECT_EQ(transitions, 2);
    EXPECT_FALSE(fryer->gameObject()->activeSelf());
    EXPECT_LE(glm::length(cameras->zoomPivot()->localPosition() - cameras->restPosition()), 0.8f + 1e-4f)
        << "the camera comes back from at most 0.8 towards the button";
    ASSERT_TRUE(FramesUntil([&] { return !cameras->IsAnimating() && !FadeQuad::Instance()->IsDrawing(); }, 5.0));

    // A slide along the row narrows the wall away from the bench, and a slide back widens it.
    // In the restaurant's drawn pixels (half the window's on software drawing).
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    auto slide = [&](float from, float to) {
        Drag({from, h * 0.3f}, {to, h * 0.3f}, {.steps = 6, .framesPerMove = 1, .holdFrames = 0, .framesAfter = 40});
    };
    slide(w * 0.7f, w * 0.3f);
    EXPECT_EQ(manager->type(), StationType::PlatePresentation);
    EXPECT_FALSE(wall->IsWallExtended());
    slide(w * 0.3f, w * 0.7f);
    EXPECT_EQ(manager->type(), StationType::FoodPreparation);
    EXPECT_TRUE(wall->IsWallExtended());
}

TEST_F(RestaurantKitchenTest, TheBackButtonWithNoStationBeforeReturnsToTheBenchAndAnUnloadFreesTheKitchen) {
    OpenRestaurant();
    // Opened straight at a sub-station, there is no station before it: back leads to the bench,
    // out of the button that leads in.
    ASSERT_TRUE(manager->Select(StationType::RollMat, false));
    Frames(3);
    manager->TransitionToPreviousStation();
    ASSERT_TRUE(FramesUntil([&] { return manager->type() == StationType::FoodPreparation; }, 5.0));
    Frames(60);

    engine::WeakRef<Station> door(engine::Object::FindObjectOfType<DoorStation>(true));
    engine::WeakRef<MagicBackgroundWall> wall(engine::Object::FindObjectOfType<MagicBackgroundWall>(true));
    ASSERT_FALSE(door.Expired());
    engine::SceneManager::UnloadSceneAsync(Game::Instance()->gameObject()->scene());
    Frames(5);
    EXPECT_TRUE(door.Expired()) << "nothing keeps a station of an unloaded restaurant";
    EXPECT_TRUE(wall.Expired());
    EXPECT_EQ(CameraManager::Instance(), nullptr);
}

// The door with a tray of its own (a flag) and the interface's calls written down, in visits with
// the tutorial still to come and in later ones.
TEST_F(RestaurantKitchenTest, TheDoorsTutorialShowsHomeAfterTenSecondsOpensTheTrayAfterTwentyAndLaterVisitsRemind) {
    struct Case {
        int tutorialCount;
        bool tutorial;
    } cases[] = {{0, true}, {2, true}, {3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("tutorial count " + std::to_string(c.tutorialCount));
        engine::PlayerPrefs::SetInt("maroki_tutorial_count", c.tutorialCount);
        bool trayOpen = false;
        std::vector<std::pair<bool, float>> home; // (shown, start delay)
        std::vector<float> reminders;             // seconds at the door
        float since = 0.0f;
        OpenRestaurant(StationType::Door, [&](StationManager& m) {
            m.hooks.trayIsOpen = [&] { return trayOpen; };
            m.hooks.openTray = [&](bool) { trayOpen = true; };
            m.hooks.closeTray = [&](bool) { trayOpen = false; };
            m.hooks.showHomeButton = [&](bool show, float delay) { home.emplace_back(show, delay); };
            m.hooks.highlightFridgeFoods = [&] { reminders.push_back(engine::Time::time() - since); };
        });
        auto* door = dynamic_cast<DoorStation*>(manager->GetStation(StationType::Door));
        ASSERT_TRUE(door);
        since = engine::Time::time() - door->timeAtStation();
        float atDoor = door->timeAtStation();
        ASSERT_EQ(manager->station(), door);
        ASSERT_TRUE(door->stationStarted());
        EXPECT_EQ(DoorStation::IsTutorialPending(), c.tutorial);
        const double dt = 0.05;
        if (c.tutorial) {
            ASSERT_EQ(home.size(), 1u);
            EXPECT_EQ(home[0], std::make_pair(false, 0.0f)) << "the home button waits, hidden, at first";
            while (atDoor < 9.8f) {
                Frames(1, dt);
                atDoor += float(dt);
            }
            EXPECT_EQ(home.size(), 1u) << "not before ten seconds";
            Frames(10, dt);
            atDoor += 0.5f;
            ASSERT_EQ(home.size(), 2u);
            EXPECT_EQ(home[1], std::make_pair(true, 0.0f)) << "shown at once after ten seconds";
            while (!trayOpen && atDoor < 30.0f) {
                Frames(1, dt);
                atDoor += float(dt);
            }
            EXPECT_NEAR(atDoor, 20.0f, 0.2f) << "the tray opens by itself after twenty seconds";
            Frames(3);
            EXPECT_EQ(manager->type(), StationType::Fridge) << "an open tray at the door moves the view on";
            EXPECT_EQ(Game::GetTutorialCount(), c.tutorialCount + 1) << "leaving the door counts the visit";
            EXPECT_FALSE(DoorStation::IsTutorialPending());
        } else {
            ASSERT_EQ(home.size(), 1u);
            EXPECT_EQ(home[0], std::make_pair(true, 1.0f)) << "shown as the door is chosen";
            while (atDoor < 140.0f) {
                Frames(1, dt);
                atDoor += float(dt);
            }
            ASSERT_EQ(reminders.size(), 4u);
            const float expected[] = {15.0f, 45.0f, 90.0f, 135.0f};
            for (size_t i = 0; i < 4; ++i)
                EXPECT_NEAR(reminders[i], expected[i], 0.25f) << i; // (each one a frame late at most)
            EXPECT_EQ(manager->type(), StationType::Door) << "without a tray opened, the view stays";
            // Leaving hides the home button; returning starts the reminders afresh.
            manager->Select(StationType::Serving, false);
            Frames(2);
            EXPECT_EQ(home.back(), std::make_pair(false, 1.0f));
            EXPECT_EQ(Game::GetTutorialCount(), c.tutorialCount) << "a later visit is not counted";
            manager->Select(StationType::Door, false);
            Frames(2);
            EXPECT_LT(door->timeAtStation(), 0.1f);
            EXPECT_EQ(door->foodReminderCount(), 0);
        }
        manager->hooks = {};
        engine::SceneManager::LoadScene(ScenePath(Scenes::kLoader));
        Frames(3);
    }
}

// The food-preparation counter carries a salmon round; in vegan mode (the parents' stored setting,
// read as the kitchen loads) its vegan model shows a cucumber round in its place. The other stations
// have no vegan look and keep theirs.
TEST_F(RestaurantKitchenTest, InVeganModeTheFoodPreparationCounterShowsItsVeganModel) {
    const std::string key = "maroki_" + Game::VEGAN_MODE_SETTING;
    // Vertices of the mesh in the round's colour, whatever the light baked into the model: the
    // salmon a strong orange-red (the wooden counter is far less red), the cucumber a green.
    const auto countOf = [](const engine::Mesh& mesh, bool green) {
        int n = 0;
        for (const auto& v : mesh.colors32()) n += green ? v.g > v.r + 40 && v.g > v.b : v.r > 150 && v.g * 2 < v.r;
        return n;
    };
    struct Case {
        bool vegan;
        bool storeIt;
    };
    // Unset, then on, then off again: each load reads the setting anew.
    for (const Case c : {Case{false, false}, Case{true, true}, Case{false, true}}) {
        SCOPED_TRACE(std::string(c.vegan ? "vegan" : "usual") + (c.storeIt ? ", stored" : ", not stored"));
        if (c.storeIt) engine::PlayerPrefs::SetInt(key, c.vegan ? 1 : 0);
        else engine::PlayerPrefs::DeleteKey(key);
        ASSERT_NO_FATAL_FAILURE(OpenRestaurant());
        auto model = Named("StationFoodPreparation")->transform()->Find("Model");
        ASSERT_TRUE(model);
        auto filter = model->gameObject()->GetComponent<VeganModeMeshFilter>();
        auto shown = model->gameObject()->GetComponent<engine::MeshFilter>();
        ASSERT_TRUE(filter && shown && shown->sharedMesh() && filter->veganMesh);
        EXPECT_FALSE(filter->enabled()) << "it chose on its first frame";
        EXPECT_EQ(filter->targetMeshFilter, shown);
        EXPECT_EQ(shown->sharedMesh() == filter->veganMesh, c.vegan);
        EXPECT_EQ(filter->selectedMesh(), shown->sharedMesh());
        const auto& mesh = *shown->sharedMesh();
        EXPECT_EQ(countOf(mesh, false) > 0, !c.vegan) << "the salmon round shows only in the usual kitchen";
        EXPECT_EQ(countOf(mesh, true) > 0, c.vegan) << "the cucumber round only in the vegan one";
        for (auto& s : engine::Object::FindObjectsOfType<Station>(true)) {
            if (s->type == StationType::FoodPreparation) continue;
            EXPECT_FALSE(s->GetComponentInChildren<VeganModeMeshFilter>(true)) << ToString(s->type);
        }
    }
    engine::PlayerPrefs::DeleteKey(key);
}

} // namespace
} // namespace Maroki

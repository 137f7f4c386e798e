// The stations choose their tools as the view arrives, and the buttons sound, on the built
// restaurant with the game's content, played by scripted touches: each sub-station's arrival
// selects the tool of its button (the bench and the counter choose none), so a finger moved in the
// frying pan shows the frying sparkles under it with no button pressed; the bench's buttons pop,
// twinkle and shimmer from where they stand as a finger comes on them and remind as the bench
// returns; a tool chosen by its button pops; sounds are stopped by their play ids, so a source
// handed out since to another sound keeps playing that one; a press on the shape machine's extruder
// buttons belongs to the machine.
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/FridgeAndTray.h"
#include "games/sushi/food/FryingPan.h"
#include "games/sushi/interface/AudioHubs.h"
#include "games/sushi/interface/AudioManager.h"
#include "games/sushi/scenes/FoodAssembly.h"
#include "games/sushi/scenes/GameMaster.h"
#include "games/sushi/scenes/RestaurantScenes.h"
#include "games/sushi/scenes/StationToolsAssembly.h"
#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"
#include "games/sushi/stations/KitchenStations.h"
#include "games/sushi/stations/StationManager.h"
#include "games/sushi/tools/KitchenTools.h"
#include "games/sushi/tools/Tool.h"
#include "games/sushi/tools/ToolGUI.h"
#include "games/sushi/tools/shaping/ShapeMachine.h"
#include "games/sushi/tools/shaping/ShaperTool.h"

#include "framework/core/AssetBundles/AssetBundleLoader.h"
#include "framework/core/AssetBundles/AssetBundleLoaderRequest.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"
#include "framework/presentation/tests/RenderTestSupport.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <string>

namespace Maroki {
namespace {

// The pooled effect source of a play; none when no source holds it.
engine::Ref<SASource> SourceOfPlay(int playId) {
    auto player = VovadiDudov::Instance();
    if (!player || playId < 0) return nullptr;
    for (const auto& s : player->EffectSources())
        if (s && s->PlayID == playId) return s;
    return nullptr;
}

bool Sounding(const engine::Ref<SASource>& s) { return s && s->Source && s->Source->volume() > 0.0f && !s->IsDone(); }

// Whether a pooled effect source is sounding a clip of that name now.
bool SoundingClip(const std::string& name) {
    auto player = VovadiDudov::Instance();
    if (!player) return false;
    for (const auto& s : player->EffectSources())
        if (Sounding(s) && s->Source->clip() && s->Source->clip()->name().find(name) != std::string::npos) return true;
    return false;
}

class StationToolChoiceTest : public sushi_testing::RestaurantSceneTest {
protected:
    void SetUp() override {
        PrepareRestaurant();
        restFrames = 30;
        ASSERT_NO_FATAL_FAILURE(OpenContent());
        ASSERT_NO_FATAL_FAILURE(OpenRestaurantScene());
        tools = sushi_testing::FindMaster<ToolManager>();
        driver = sushi_testing::FindMaster<ToolGUIStations>();
        ASSERT_TRUE(tools && driver);
        camera = engine::Camera::main().get();
        ASSERT_TRUE(camera);
    }
    // Into a sub-station the way a child goes: a tap on its bench button, the zoom, the arrival.
    void ZoomInto(StationType into) {
        RestAt(StationType::FoodPreparation);
        ToolGUISelectStation* button = BenchButton(into);
        ASSERT_TRUE(button);
        Tap(ScreenOf(*camera, button->transform()->position()));
        ASSERT_TRUE(FramesUntil([&] { return manager->type() == into && manager->station()->stationStarted(); }, 5.0));
        Frames(10);
    }
    ToolManager* tools = nullptr;
    ToolGUIStations* driver = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(StationToolChoiceTest, EachStationChoosesItsToolAsTheViewArrives) {
    struct Case {
        StationType station;
        ToolType chosen; // None: the arrival chooses nothing
    };
    const Case cases[] = {
        {StationType::HotPlate, ToolType::FryingTool},    {StationType::Cutting, ToolType::Slicer},
        {StationType::RollMat, ToolType::RollTool},       {StationType::RiceShaping, ToolType::RiceShaper},
        {StationType::FoodShaping, ToolType::ShaperTool}, {StationType::PlatePresentation, ToolType::Plating},
        {StationType::Serving, ToolType::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.station));
        RestAt(StationType::FoodPreparation);
        tools->SelectTool(ToolType::None);
        Frames(2);
        RestAt(c.station);
        EXPECT_EQ(tools->selectedToolType(), c.chosen);
        ToolGUI* button = ButtonOf(c.station);
        ASSERT_TRUE(button);
        EXPECT_EQ(button->ShowsSelected(), c.chosen != ToolType::None) << "its button shows the choice";
        if (auto* poke = dynamic_cast<CharacterPokeTool*>(button)) {
            EXPECT_EQ(poke->pokes(), 0) << "nobody poked";
        }
    }
    // The bench presses none of its buttons as it starts: none lights, and the view stays.
    RestAt(StationType::FoodPreparation);
    for (const auto& b : engine::Object::FindObjectsOfType<ToolGUISelectStation>()) EXPECT_FALSE(b->IsHovered());
    EXPECT_EQ(manager->type(), StationType::FoodPreparation);

    // A button that may not be remembered, pressed, leaves its station remembering none: the next
    // arrival chooses nothing.
    RestAt(StationType::HotPlate);
    ToolGUI* frying = ButtonOf(StationType::HotPlate);
    ASSERT_TRUE(frying);
    frying->canBeRememberedAsSelectedToolGUI = false;
    Tap(ScreenOf(*camera, frying->transform()->position()));
    EXPECT_EQ(tools->selectedToolType(), ToolType::FryingTool) << "the press still selects";
    EXPECT_EQ(driver->RememberedButton(StationType::HotPlate), nullptr);
    RestAt(StationType::FoodPreparation);
    tools->SelectTool(ToolType::None);
    RestAt(StationType::HotPlate);
    EXPECT_EQ(tools->selectedToolType(), ToolType::None);
}

// A tool belongs to its station: the view's travel to another station and the way home choose none,
// so the hot plate's tool is not left chosen at the bench; the way home also fades the music out.
TEST_F(StationToolChoiceTest, TheViewsTravelAndTheWayHomeChooseNoTool) {
    RestAt(StationType::HotPlate);
    ASSERT_EQ(tools->selectedToolType(), ToolType::FryingTool);
    RestAt(StationType::FoodPreparation);
    EXPECT_EQ(tools->selectedToolType(), ToolType::None) << "back at the bench";
    tools->SelectTool(ToolType::Plating);
    RestAt(StationType::Fridge);
    EXPECT_EQ(tools->selectedToolType(), ToolType::FoodSpawner) << "along the row: the fridge's own quiet tool";
    tools->SelectTool(ToolType::Plating);
    ASSERT_TRUE(manager->hooks.fadeOutMusic) << "the assembly hands the music's fade in";
    manager->ExitRestaurant();
    EXPECT_EQ(tools->selectedToolType(), ToolType::None) << "on the way home";
}

TEST_F(StationToolChoiceTest, AFingerMovedInThePanShowsTheFryingSparklesUnderIt) {
    // As a child does it: a food off the tray onto the bench, then dragged onto the hot plate's
    // button, which zooms into the pan with it.
    RestAt(StationType::FoodPreparation);
    FoodManager* foods = FoodManager::Instance();
    ASSERT_TRUE(foods && foods->tray);
    auto instance = foods->CreateFoodInstance(foods->Blueprint(FoodType::SALMON));
    foods->tray->AddFood(instance, TrayPlateType::Temporal, false);
    auto food = foods->PassTrayFoodToScene(*instance->trayFood.Lock(), false, true, false, true);
    ASSERT_TRUE(food && food->body);
    const engine::Vector3 above =
        manager->station()->transform()->position() + engine::Vector3(0.0f, 0.4f, kFoodPlaneZ);
    food->transform()->SetPosition(above);
    food->body->SetPosition({above.x, above.y});
    Frames(60);
    ToolGUISelectStation* into = BenchButton(StationType::HotPlate);
    ASSERT_TRUE(into);
    const engine::Vector2 from = ScreenOf(*camera, food->transform()->position());
    const engine::Vector2 to = ScreenOf(*camera, into->transform()->position());
    Drag(from, to, {.framesAfter = 0});
    ASSERT_TRUE(FramesUntil(
        [&] { return manager->type() == StationType::HotPlate && manager->station()->stationStarted(); }, 5.0));
    Frames(90);
    ASSERT_EQ(foods->sceneFoods.size(), 1u) << "the food came along into the pan";
    EXPECT_EQ(tools->selectedToolType(), ToolType::FryingTool) << "chosen by the arrival, no button pressed";
    Tool* frying = tools->ToolTypeToTool(ToolType::FryingTool);
    ASSERT_TRUE(frying && frying->LoopParticles());
    auto* pan = sushi_testing::FindMaster<FryingPan>();
    ASSERT_TRUE(pan);
    // Beside the food, across the pan.
    const float side = food->transform()->position().x > pan->transform()->position().x ? -1.0f : 1.0f;
    const engine::Vector2 start =
        ScreenOf(*camera, food->transform()->position() + engine::Vector3(1.6f * side, 0.0f, 0.0f));
    const engine::Vector2 finger = start + engine::Vector2(100.0f * side, 20.0f);
    FingerDown(start);
    FingerSlide(start, finger, 20, 1);
    Frames(10); // the sparkles catch up with the finger resting
    ToolParticleSystem* sparkles = frying->LoopParticles();
    ASSERT_TRUE(frying->HasTouch()) << "the finger is the frying tool's";
    EXPECT_TRUE(sparkles->isPlaying());
    EXPECT_GT(sparkles->Systems()[0]->particleCount(), 0);
    const engine::Vector2 at = ScreenOf(*camera, sparkles->Systems()[0]->transform()->position());
    EXPECT_NEAR(at.x, finger.x, 40.0f) << "under the finger";
    EXPECT_NEAR(at.y, finger.y, 40.0f);
    FingerUp(finger, 2);
    EXPECT_FALSE(sparkles->isPlaying()) << "they stop with the finger";
}

TEST_F(StationToolChoiceTest, TheBenchButtonsSoundFromWhereTheyStandAndTheChosenToolPops) {
    ToolGUISelectStation* button = BenchButton(StationType::HotPlate);
    ASSERT_TRUE(button);
    for (const auto& b : engine::Object::FindObjectsOfType<ToolGUISelectStation>()) {
        SCOPED_TRACE(ToString(b->stationType));
        ASSERT_TRUE(b->selectionEffect && b->secondarySelectionEffect && b->closingEffect && b->timedEffectLoop);
        EXPECT_FALSE(b->selectionEffect->Clips.empty()) << "each with its built clip";
        EXPECT_FALSE(b->timedEffectLoop->Clips.empty());
    }
    Tool* frying = tools->ToolTypeToTool(ToolType::FryingTool);
    ASSERT_TRUE(frying && frying->toolSelectSound) << "the chosen tool pops";

    RestAt(StationType::FoodPreparation);
    // A finger comes on the button: the pop and the twinkle sound from the button, the shimmer too.
    const engine::Vector2 on = ScreenOf(*camera, button->transform()->position());
    FingerDown(on);
    ASSERT_TRUE(button->IsHovered());
    auto pop = SourceOfPlay(button->selectionEffectID());
    auto twinkle = SourceOfPlay(button->secondarySelectionEffectID());
    ASSERT_TRUE(pop && twinkle);
    EXPECT_NE(pop, twinkle);
    EXPECT_TRUE(Sounding(pop) && Sounding(twinkle));
    EXPECT_EQ(pop->PanTrackingTransform().get(), button->transform().get()) << "its pan follows the button";
    bool shimmer = false;
    for (const auto& s : engine::Object::FindObjectsOfType<SASource>())
        shimmer = shimmer || (s->PlayingLoop && s->CurrentLoop == button->timedEffectLoop);
    EXPECT_TRUE(shimmer) << "the shimmer sounds for a while after the finger came on";

    // Let go over it: the view zooms in and the hot plate's arrival chooses the frying tool, which pops.
    FingerUp(on, 0);
    bool popped = false;
    ASSERT_TRUE(FramesUntil(
        [&] {
            popped = popped || SoundingClip("buttonToolSelect");
            return manager->type() == StationType::HotPlate && manager->station()->stationStarted() &&
                   tools->selectedToolType() == ToolType::FryingTool;
        },
        5.0));
    Frames(2);
    popped = popped || SoundingClip("buttonToolSelect");
    EXPECT_TRUE(popped) << "the frying tool's select sound";

    // Back at the bench, the button it was left through reminds.
    manager->TransitionToPreviousStation();
    bool reminded = false;
    ASSERT_TRUE(FramesUntil(
        [&] {
            reminded = reminded || SoundingClip("buttonSelectStationClose");
            return reminded;
        },
        5.0))
        << "the reminder as the bench starts again";
}

TEST_F(StationToolChoiceTest, ALastSoundIsStoppedByItsPlayIdSoAReusedSourcePlaysOn) {
    RestAt(StationType::FoodPreparation);
    auto player = VovadiDudov::Instance();
    auto hub = AudioHub::restaurant();
    ASSERT_TRUE(player && hub && hub->general.cameraTransitionIn);

    // The bench button: a food hovering on it, then off (its pop is over), then on again.
    ToolGUISelectStation* button = BenchButton(StationType::Cutting);
    ASSERT_TRUE(button);
    button->OnHoverStart();
    const int first = button->selectionEffectID();
    auto source = SourceOfPlay(first);
    ASSERT_TRUE(source);
    button->OnHoverEnd();
    Frames(30);
    // Other sounds go round the pool until the pop's source is handed out again.
    int other = -1;
    for (size_t i = 0; i < player->EffectSources().size() * 2 && source->PlayID == first; ++i)
        if (auto s = AudioManager::PlayEffect(hub->general.cameraTransitionIn, 0.0f)) other = s->PlayID;
    ASSERT_NE(source->PlayID, first) << "the pop's source now plays another sound";
    ASSERT_TRUE(Sounding(source));
    other = source->PlayID;
    button->OnHoverStart();
    EXPECT_TRUE(Sounding(source)) << "the new hover stopped its own last pop only";
    EXPECT_EQ(source->PlayID, other);

    // The pan's landings: each stops the last of its own kind, and only that (one food, its weight
    // changed between landings, all in one frame).
    auto* pan = sushi_testing::FindMaster<FryingPan>();
    FoodManager* foods = FoodManager::Instance();
    ASSERT_TRUE(pan && foods && hub->frying.foodDroppedInPanLight && hub->frying.foodDroppedInPanHeavy);
    auto instance = foods->CreateFoodInstance(foods->Blueprint(FoodType::SALMON));
    foods->tray->AddFood(instance, TrayPlateType::Temporal, false);
    auto food = foods->PassTrayFoodToScene(*instance->trayFood.Lock(), false, true, false, true);
    ASSERT_TRUE(food && food->body);
    struct Case {
        const char* name;
        bool firstHeavy, secondHeavy;
        bool firstStops;
    };
    const Case cases[] = {
        {"light then light", false, false, true},
        {"heavy then heavy", true, true, true},
        {"light then heavy", false, true, false},
        {"heavy then light", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        food->body->SetMass(c.firstHeavy ? 0.4f : 0.02f);
        pan->audioController->AddFoodImpact(*food);
        auto landing = SourceOfPlay(pan->audioController->lastPlayId(c.firstHeavy));
        ASSERT_TRUE(Sounding(landing));
        food->body->SetMass(c.secondHeavy ? 0.4f : 0.02f);
        pan->audioController->AddFoodImpact(*food);
        EXPECT_TRUE(Sounding(SourceOfPlay(pan->audioController->lastPlayId(c.secondHeavy))));
        EXPECT_EQ(Sounding(landing), !c.firstStops);
    }
}

TEST_F(StationToolChoiceTest, APressOnTheExtrudersButtonsBelongsToTheMachine) {
    ZoomInto(StationType::FoodShaping);
    auto* shaping = dynamic_cast<ShapingStation*>(manager->station());
    auto* machine = dynamic_cast<ShaperTool*>(tools->ToolTypeToTool(ToolType::ShaperTool));
    ASSERT_TRUE(shaping && machine && machine->shapeMachineExtruder);
    const auto& buttons = machine->shapeMachineExtruder->buttons;
    ASSERT_EQ(buttons.size(), 2u);
    const engine::Vector2 onRight = ScreenOf(*camera, buttons[0]->transform()->position());
    const engine::Vector2 onLeft = ScreenOf(*camera, buttons[1]->transform()->position());
    const engine::Vector2 counter =
        ScreenOf(*camera, shaping->transform()->position() + engine::Vector3(-2.0f, kFoodSubStationTableTop, 1.0f));
    struct Case {
        const char* name;
        engine::Vector2 at;
        bool intercepted;
    };
    const Case cases[] = {
        {"the button on the right", onRight, true},
        {"the button on the left", onLeft, true},
        {"the counter beside the machine", counter, false},
        {"the view's corner", {20.0f, 20.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.at.x > 0.0f && c.at.x < float(engine::Screen::width()) && c.at.y > 0.0f &&
                    c.at.y < float(engine::Screen::height()))
            << "inside the view";
        GamesKit::Zuduze::STTouch touch;
        touch.Position = touch.PrevPosition = c.at;
        EXPECT_EQ(shaping->InterceptTouch(touch), c.intercepted);
    }
    // A button switched off is met by none.
    buttons[0]->SetEnabled(false);
    GamesKit::Zuduze::STTouch touch;
    touch.Position = touch.PrevPosition = onRight;
    EXPECT_FALSE(shaping->InterceptTouch(touch));
}

} // namespace
} // namespace Maroki

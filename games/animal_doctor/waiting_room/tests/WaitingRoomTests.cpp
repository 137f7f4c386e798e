// The waiting room on real parts: the touch handler, an orthographic camera 10 units high over a
// 960 x 1280 screen (7.5 units wide, 128 pixels a unit), rooms, places and figures built in code and
// handed out by a template loader, scripted touches and frames stepped by hand.
#include "games/animal_doctor/waiting_room/CharacterSelect_Camera.h"
#include "games/animal_doctor/waiting_room/CharacterSelect_Character.h"
#include "games/animal_doctor/waiting_room/RoomAssets.h"
#include "games/animal_doctor/waiting_room/RoomLinks.h"
#include "games/animal_doctor/waiting_room/RoomNight.h"
#include "games/animal_doctor/waiting_room/RoomParts.h"

#include "games/animal_doctor/kit/tests/TouchTestSupport.h"
#include "games/animal_doctor/systems/Game_Controller.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Pawlo {
namespace {

using engine::Ref;
using engine::TouchPhase;

// Drives the camera row, the places, the night pans and the small parts through whole frames,
// mostly of 0.02 s. The fixture puts recording loaders and a recording scene switch in place, so a
// test reads what was loaded or switched from its lists. Shared state goes through RoomLinks,
// which makes the order matter: flags and table entries are set before the frame or the spawn that
// reads them. Tests that loop over cases call Fresh and then Wide for each case, to start from the
// same setting.
const std::vector<std::string> kAnimals{"Cat", "Kanarie", "Dog", "Duva", "Kanin", "Spider", "Mus"};

class WaitingRoomTest : public testing::DoctorTouchFixture {
protected:
    // The base fixture comes first, as Wide then changes the screen and the statics on top of it.
    void SetUp() override {
        DoctorTouchFixture::SetUp();
        Wide();
    }
    // The screen 7.5 world units wide, the loaders and the switch recorded.
    void Wide() {
        // 960 of 1280 pixels at a height of 10 units gives 10 x 960 / 1280 = 7.5 units across. The
        // loaders and the switch capture this fixture, so they must not be called after it is
        // gone. The game's reset leaves newGameStarted true, which would start the opening pan;
        // most tests want a later visit, so it is cleared here.
        engine::Screen::SetSize(960, 1280);
        RoomLinks::newGameStarted = false;
        switches.clear();
        loads.clear();
        materials.clear();
        RoomAssets::templateLoader = [this](const std::string& name) { return Template(name); };
        RoomAssets::materialLoader = [this](const std::string& name) {
            materials.push_back(name);
            // A material without a shader is enough, as the tests only ask for its name and
            // whether one was set.
            return engine::MakeRef<engine::Material>(engine::Ref<engine::Shader>());
        };
        RoomLinks::switchScene = [this](const std::string& scene, RoomTransition t) {
            switches.emplace_back(scene, t);
        };
    }
    // A figure template far off screen: "Healed" or "Sick" by its folder, with the collider the
    // case asks for (circle of radius 1 by default).
    Ref<engine::GameObject> Template(const std::string& name) {
        // Only the key counts, whatever its value, and a missing name is not entered in loads.
        if (missing.count(name)) return nullptr;
        loads.push_back(name);
        auto go = engine::GameObject::Create(name);
        // Away from every place, so a figure found at its place later must have been moved there.
        go->transform()->SetPosition({100.0f, 100.0f, 0.0f});
        // Any other word, such as "none", leaves the figure without a collider.
        if (collider == "circle") go->AddComponent<engine::CircleCollider2D>()->SetRadius(1.0f);
        if (collider == "box") go->AddComponent<engine::BoxCollider2D>()->SetSize({2.0f, 1.0f});
        return go;
    }
    // The component goes on the main camera's object, where RoomNight looks for it. The rooms are
    // added before the first frame, and the caller must step that frame before it reads limits or
    // positions.
    Ref<CharacterSelect_Camera> RoomCamera(int rooms = 3, float size = 10.0f) {
        auto camera = mainCamera->gameObject()->AddComponent<CharacterSelect_Camera>();
        for (int i = 0; i < rooms; ++i)
            camera->RoomPieces.push_back(engine::GameObject::Create("Room" + std::to_string(i))->transform());
        camera->backgroundSize = size;
        return camera;
    }
    // The object's name is the animal's name: it becomes the key in the healed table and the last
    // part of the template's name.
    Ref<CharacterSelect_Character> Place(const std::string& name, float x = 0.0f) {
        auto go = engine::GameObject::Create(name);
        go->transform()->SetPosition({x, 0.0f, 0.0f});
        return go->AddComponent<CharacterSelect_Character>();
    }
    // One finger, and one frame for each phase, so every injected phase is seen by itself.
    void TouchPixels(TouchPhase phase, engine::Vector2 p) {
        engine::Input::InjectTouch(0, phase, p);
        Frames(1, 0.02);
    }
    // A touch on the pixel that travels `pixels` to the right in one move and lifts there.
    void Tap(engine::Vector2 p, float pixels) {
        // A travel of 0 still sends the move, on the same pixel. The whole tap takes three frames,
        // or 0.06 s, which counts in the tests that measure a wait.
        TouchPixels(TouchPhase::Began, p);
        TouchPixels(TouchPhase::Moved, {p.x + pixels, p.y});
        TouchPixels(TouchPhase::Ended, {p.x + pixels, p.y});
    }
    // The half rounds to the nearest frame, so a product just under a whole number does not lose
    // one: 0.96 s is 48 frames.
    void Seconds(float s) { Frames(static_cast<int>(s * 50.0f + 0.5f), 0.02); }

    // This and missing are not put back by Wide, so a test that loops over colliders sets its own
    // for each case.
    std::string collider = "circle";
    std::map<std::string, bool> missing;
    std::vector<std::string> loads, materials;
    std::vector<std::pair<std::string, RoomTransition>> switches;
};

TEST_F(WaitingRoomTest, LimitsPlaceAndClampTheRow) {
    // Half the screen is 3.75 and half a room 5. The first room's left edge meets the screen's
    // left at spot 5 - 3.75 = 1.25; the third room's right edge, 25 beyond the spot, meets the
    // right at 3.75 - 25 = -21.25.
    EXPECT_EQ(CharacterSelect_Camera::Limits(3, 10.0f, 7.5f), engine::Vector2(-21.25f, 1.25f));
    auto camera = RoomCamera();
    Frames(1, 0.02);
    EXPECT_NEAR(camera->screenWidthWorld, 7.5f, 1e-4f);
    EXPECT_NEAR(camera->WaitingRoomLimits.x, -21.25f, 1e-4f);
    EXPECT_NEAR(camera->WaitingRoomLimits.y, 1.25f, 1e-4f);
    // Placed from the remembered spot, which is not clamped at start.
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(camera->RoomPieces[i]->position().x, 1.0f + 10.0f * i);
    EXPECT_EQ(CharacterSelect_Camera::CamScript, camera.get());

    // The cases run on from each other: 1.0 + 0.2 = 1.2, then 6.2 is held at 1.25, 1.25 - 10 =
    // -8.75, then held at -21.25, and -21.25 + 3 = -18.25. The last one shows that a delta beyond
    // the limit is dropped, not stored up.
    struct Case {
        float delta, spot;
    } cases[] = {{0.2f, 1.2f}, {5.0f, 1.25f}, {-10.0f, -8.75f}, {-100.0f, -21.25f}, {3.0f, -18.25f}};
    for (const auto& c : cases) {
        camera->SortRooms({c.delta, 0.0f, 0.0f});
        EXPECT_NEAR(RoomLinks::WaitingRoomCameraSpot, c.spot, 1e-4f) << c.delta;
        // The third room stands two room widths right of the spot.
        EXPECT_NEAR(camera->RoomPieces[2]->position().x, c.spot + 20.0f, 1e-4f);
    }
}

TEST_F(WaitingRoomTest, DraggingMovesTheRowAndItGlidesToAStop) {
    auto camera = RoomCamera();
    Frames(1, 0.02);
    // Well inside the limits, so that none of the drags below is cut short by the clamp.
    RoomLinks::WaitingRoomCameraSpot = -10.0f;
    TouchPixels(TouchPhase::Began, Pixel(0.0f, 0.0f));
    TouchPixels(TouchPhase::Moved, Pixel(-1.0f, 0.0f));
    EXPECT_NEAR(RoomLinks::WaitingRoomCameraSpot, -11.0f, 1e-3f);
    // 3.7 lies just inside the screen's half width of 3.75. The row follows the finger one to one:
    // -11 - 2.7 = -13.7, then + 7.4 = -6.3, which is the spot expected after the release.
    TouchPixels(TouchPhase::Moved, Pixel(-3.7f, 0.0f));
    TouchPixels(TouchPhase::Moved, Pixel(3.7f, 0.0f));
    // The speed: the last deltas (-1, -2.7, 7.4, then 0 on release) averaged with the speed so far.
    TouchPixels(TouchPhase::Ended, Pixel(3.7f, 0.0f));
    EXPECT_NEAR(camera->myVelocity, 1.0375f, 1e-3f);
    const float spot = RoomLinks::WaitingRoomCameraSpot;
    EXPECT_NEAR(spot, -6.3f, 1e-3f);

    // The glide: friction 1 and a step of 0.02 s leave 2 % of the speed at each step.
    const float v = camera->myVelocity;
    // The speed is cut first and the row then moves by what is left, without another factor of
    // time: the spot gains v x 0.02, about 0.021.
    Frames(1, 0.02);
    EXPECT_NEAR(camera->myVelocity, v * 0.02f, 1e-6f);
    EXPECT_NEAR(RoomLinks::WaitingRoomCameraSpot, std::min(spot + v * 0.02f, 1.25f), 1e-4f);
    // Exactly 0 can be asked for: 2 % taken sixty times over is far below the smallest float.
    Frames(60, 0.02);
    EXPECT_EQ(camera->myVelocity, 0.0f);
}

TEST_F(WaitingRoomTest, AGlideThatNeverDecaysStopsAtTheNextTouch) {
    auto camera = RoomCamera(3);
    camera->slideFriction = 50.0f; // 50 x 0.02 = 1: the speed holds
    Frames(1, 0.02);
    RoomLinks::WaitingRoomCameraSpot = -10.0f;
    camera->myVelocity = 0.01f;
    // Started by hand, without a drag, so that the speed is known exactly.
    camera->StartCoroutine(CharacterSelect_Camera::kSlowDown, camera->SlowDown());
    Frames(10, 0.02);
    EXPECT_NEAR(camera->myVelocity, 0.01f, 1e-6f);
    // Ten steps of 0.01 make 0.1, so the speed is in units a step, not units a second.
    EXPECT_NEAR(RoomLinks::WaitingRoomCameraSpot, -9.9f, 1e-4f);
    TouchPixels(TouchPhase::Began, Pixel(0.0f, 0.0f));
    // Read after the frame of the touch, so a last step within that frame would not matter; from
    // here on the spot must hold exactly.
    const float spot = RoomLinks::WaitingRoomCameraSpot;
    Frames(10, 0.02);
    EXPECT_EQ(RoomLinks::WaitingRoomCameraSpot, spot);
    EXPECT_EQ(camera->myVelocity, 0.0f);
}

TEST_F(WaitingRoomTest, TheRadioIsLoudNearTheMiddle) {
    // The loudness falls in a straight line from 0.8 at the middle to 0.5 at 3 units and stays
    // there: at 1.5 it is halfway, 0.65. The side makes no difference.
    struct Case {
        float distance, volume;
    } cases[] = {{0.0f, 0.8f}, {1.5f, 0.65f}, {-1.5f, 0.65f}, {3.0f, 0.5f}, {10.0f, 0.5f}};
    for (const auto& c : cases)
        EXPECT_NEAR(CharacterSelect_Camera::RadioVolume(c.distance, 0.5f, 0.8f), c.volume, 1e-5f) << c.distance;

    // On the row: the radio in the second room, 3 units right of its centre.
    auto camera = RoomCamera();
    auto music = engine::GameObject::Create("Music")->AddComponent<engine::AudioSource>();
    // With a source set, RoomLinks also takes its own volumes, 0.5 and 0.8, whether or not an
    // interface controller lives.
    RoomLinks::musicSource = [music] { return music; };
    auto radio = engine::GameObject::Create("Radio");
    radio->transform()->SetParent(camera->RoomPieces[1]);
    radio->transform()->SetLocalPosition({3.0f, 0.0f, 0.0f});
    camera->RadioPanObj = radio->transform();
    Frames(1, 0.02);
    // Below the quietest value the row can give, so the next check can only pass if the volume was
    // written.
    music->SetVolume(0.1f);
    camera->SortRooms({-14.0f, 0.0f, 0.0f}); // spot -13: radio at 0
    EXPECT_NEAR(music->volume(), 0.8f, 1e-5f);
    // Moves the radio to -1.5, the halfway case of the table above.
    camera->SortRooms({-1.5f, 0.0f, 0.0f});
    EXPECT_NEAR(music->volume(), 0.65f, 1e-5f);
    // Not while an animal is selected.
    RoomLinks::characterWasSelected = true;
    // The radio would now be 6.5 away and at 0.5; the volume staying at 0.65 shows that it was
    // left alone.
    camera->SortRooms({-5.0f, 0.0f, 0.0f});
    EXPECT_NEAR(music->volume(), 0.65f, 1e-5f);
}

TEST_F(WaitingRoomTest, ABackgroundOfATallScreenIsHd) {
    // The edge lies between 1024 and 1025 pixels of height. The width stays at 960, so only the
    // height can decide.
    struct Case {
        int height;
        const char *left, *right;
    } cases[] = {{1280, "CharSelBackLeft_HD", "CharSelBackRight_HD"},
                 {1025, "CharSelBackLeft_HD", "CharSelBackRight_HD"},
                 {1024, "CharSelBackLeft", "CharSelBackRight"}};
    for (const auto& c : cases) {
        Fresh();
        Wide();
        // Must follow Wide, which sets a height of 1280, and come before the frame in which the
        // camera picks its materials.
        engine::Screen::SetSize(960, c.height);
        auto camera = RoomCamera();
        camera->BackgroundLeft = engine::GameObject::Create("L")->AddComponent<engine::MeshRenderer>();
        camera->BackgroundRight = engine::GameObject::Create("R")->AddComponent<engine::MeshRenderer>();
        Frames(1, 0.02);
        // The order counts too: left is loaded before right.
        EXPECT_EQ(materials, (std::vector<std::string>{c.left, c.right})) << c.height;
        EXPECT_TRUE(camera->BackgroundLeft->sharedMaterial());
        materials.clear();
    }
}

TEST_F(WaitingRoomTest, ACameraWithoutCameraOrRoomsDoesNothing) {
    // The object has no engine camera beside the component, so the start logs its error and leaves
    // the shared camera empty.
    auto stray = engine::GameObject::Create("NoCamera")->AddComponent<CharacterSelect_Camera>();
    Frames(1, 0.02);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "NO CAMERA WTFM8"), 1);
    EXPECT_FALSE(CharacterSelect_Camera::Cam);
    // Taken away at once, so that the second half has only the camera without rooms.
    engine::Object::DestroyImmediate(stray->gameObject());

    auto camera = RoomCamera(0);
    // Even a new game, which would otherwise pan, must leave the spot at 1.0 when there is no row.
    RoomLinks::newGameStarted = true;
    Frames(1, 0.02);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "NO ROOMS WTFM8"), 1);
    camera->SortRooms({1.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(RoomLinks::WaitingRoomCameraSpot, 1.0f);
    // A touch finds nothing to move either.
    Tap(Pixel(0.0f, 0.0f), 50.0f);
    EXPECT_FLOAT_EQ(RoomLinks::WaitingRoomCameraSpot, 1.0f);
    engine::Object::DestroyImmediate(camera->gameObject());
    // The shared pointer to the script must go with its object, or later readers would follow it
    // to a dead component.
    EXPECT_FALSE(CharacterSelect_Camera::CamScript);
}

TEST_F(WaitingRoomTest, TheNewGamePansAndFadesTheButtonsIn) {
    // Both passes share one timeline; only the second puts a finger down during the pan.
    for (const bool touched : {false, true}) {
        Fresh();
        Wide();
        RoomLinks::newGameStarted = true;
        // While this is set the opening waits: after 25 frames the spot is still the default.
        RoomLinks::isLoading = true;
        auto camera = RoomCamera();
        auto buttons = engine::GameObject::Create("Buttons")->AddComponent<engine::CanvasGroup>();
        buttons->SetAlpha(0.0f);
        camera->canvasGroup = buttons;
        Seconds(0.5f);
        // Waits for the animals.
        EXPECT_FLOAT_EQ(RoomLinks::WaitingRoomCameraSpot, 1.0f) << touched;
        RoomLinks::isLoading = false;
        Frames(1, 0.02);
        EXPECT_TRUE(camera->isPanning);
        // The pan begins at the highest spot, 1.25, not at the remembered 1.0; the tolerance
        // leaves room for the first step.
        EXPECT_NEAR(RoomLinks::WaitingRoomCameraSpot, 1.25f, 0.01f);
        Seconds(1.0f);
        // Either branch takes one frame, so the times below fit both passes.
        if (touched) TouchPixels(TouchPhase::Began, Pixel(0.0f, 0.0f));
        else Frames(1, 0.02);
        const float stoppedAt = RoomLinks::WaitingRoomCameraSpot;
        // Since the loading ended, 0.02 + 1.0 + 0.02 + 0.96 = 2.0 s have passed and the new game
        // flag still stands; 0.06 s later it must be down.
        Seconds(0.96f);
        EXPECT_TRUE(RoomLinks::newGameStarted);
        Seconds(0.06f);
        EXPECT_FALSE(RoomLinks::newGameStarted);
        Seconds(1.1f);
        // The fade runs to its end in both passes: a touch stops the pan but not the buttons.
        EXPECT_FLOAT_EQ(buttons->alpha(), 1.0f);
        if (touched) {
            EXPECT_FALSE(camera->isPanning);
            // The finger is still down here; it is lifted only after the check, so the release
            // cannot move the row first.
            EXPECT_FLOAT_EQ(RoomLinks::WaitingRoomCameraSpot, stoppedAt);
            TouchPixels(TouchPhase::Ended, Pixel(0.0f, 0.0f));
        } else {
            Seconds(1.0f);
            EXPECT_FALSE(camera->isPanning);
            // Left alone, the opening pan ends at 0.5, not back at the remembered spot.
            EXPECT_FLOAT_EQ(RoomLinks::WaitingRoomCameraSpot, 0.5f);
        }
    }
}

TEST_F(WaitingRoomTest, ALaterVisitShowsTheButtonsAtOnce) {
    auto camera = RoomCamera();
    auto buttons = engine::GameObject::Create("Buttons")->AddComponent<engine::CanvasGroup>();
    buttons->SetAlpha(0.0f);
    camera->canvasGroup = buttons;
    // Differs from the default of 1.0, so the first room standing at -5 shows that the remembered
    // spot was used.
    RoomLinks::WaitingRoomCameraSpot = -5.0f;
    Frames(1, 0.02);
    EXPECT_FLOAT_EQ(buttons->alpha(), 1.0f);
    EXPECT_FALSE(camera->isPanning);
    EXPECT_FLOAT_EQ(camera->RoomPieces[0]->position().x, -5.0f);
}

TEST_F(WaitingRoomTest, SpawningBringsOutTheSickOrHealedFigure) {
    // A missing entry counts as sick and is added as false. The forced flag wins over the table
    // and writes true into it, even over an entry that says false.
    struct Case {
        bool healed, present, forced;
        const char* figure;
        bool healedAfter;
    } cases[] = {{false, false, false, "SickAnimals/Cat", false},
                 {false, true, false, "SickAnimals/Cat", false},
                 {true, true, false, "HealedAnimals/Cat", true},
                 {false, false, true, "HealedAnimals/Cat", true},
                 {false, true, true, "HealedAnimals/Cat", true}};
    for (const auto& c : cases) {
        Fresh();
        Wide();
        if (c.present) RoomLinks::HealedAnimal["Cat"] = c.healed;
        auto place = Place("Cat");
        Frames(1, 0.02);
        // Set before the spawn, which is when the choice between the two figures is made.
        place->forceHealedAnimation = c.forced;
        place->SpawnMyAnimal();
        place->SpawnMyAnimal(); // once only
        // Compares the whole list, so a second load from the repeated call would fail as well.
        EXPECT_EQ(loads, (std::vector<std::string>{c.figure})) << c.figure << c.forced;
        ASSERT_TRUE(place->animal);
        EXPECT_EQ(place->animal->transform()->parent().get(), place->transform().get());
        EXPECT_EQ(place->animal->transform()->position(), place->transform()->position());
        // at() throws for a missing key, so this also checks that the spawn made the entry.
        EXPECT_EQ(RoomLinks::HealedAnimal.at("Cat"), c.healedAfter);
        loads.clear();
    }
}

TEST_F(WaitingRoomTest, TheFiguresColliderBecomesTheTouchArea) {
    // 128 pixels a unit: a circle of radius 1 takes touches 127 px away, not 129.
    struct Case {
        const char* collider;
        float dx, dy;
        // The box is 2 x 1 units, so it reaches 128 pixels sideways and 64 up: 127 and 63 are in,
        // 65 is out. Without a collider the area shrinks to about the centre: half a pixel off
        // still counts, two pixels do not.
        bool claims;
    } cases[] = {{"circle", 127, 0, true}, {"circle", 129, 0, false}, {"box", 127, 0, true}, {"box", 0, 63, true},
                 {"box", 0, 65, false},    {"none", 0.5f, 0, true},   {"none", 2, 0, false}};
    for (const auto& c : cases) {
        Fresh();
        Wide();
        // Must be set before the spawn, which is when the loader builds the figure.
        collider = c.collider;
        auto place = Place("Dog");
        Frames(1, 0.02);
        place->SpawnMyAnimal();
        Frames(1, 0.02);
        // The figure keeps no collider of its own after the frame; the touches below are answered
        // by the place.
        EXPECT_FALSE(place->animal->GetComponentInChildren<engine::Collider2D>()) << c.collider;
        const engine::Vector2 p = Pixel(0.0f, 0.0f);
        Tap({p.x + c.dx, p.y + c.dy}, 0.0f);
        // The switch follows a tap by about a second, so the count is taken only after 1.1 s.
        Seconds(1.1f);
        EXPECT_EQ(switches.size(), c.claims ? 1u : 0u) << c.collider << " " << c.dx << "," << c.dy;
    }
}

TEST_F(WaitingRoomTest, ATapUnderTwentyPixelsSelects) {
    // Twenty pixels is already a drag and 19 is still a tap. The eating flag changes both the
    // scene and its transition, and the animal's name is then no part of the scene's name.
    struct Case {
        float moved;
        bool eat;
        std::vector<std::pair<std::string, RoomTransition>> switched;
    } cases[] = {{0.0f, false, {{"_Heal_Kanin", RoomTransition::Curtain}}},
                 {19.0f, false, {{"_Heal_Kanin", RoomTransition::Curtain}}},
                 {20.0f, false, {}},
                 {19.0f, true, {{"_Feeding", RoomTransition::Stars}}}};
    for (const auto& c : cases) {
        Fresh();
        Wide();
        auto place = Place("Kanin");
        place->forceEatScene = c.eat;
        Frames(1, 0.02);
        place->SpawnMyAnimal();
        Tap(Pixel(0.0f, 0.0f), c.moved);
        const bool selected = !c.switched.empty();
        // The flag and the name are set when the finger lifts, well before the switch itself.
        EXPECT_EQ(RoomLinks::characterWasSelected, selected) << c.moved;
        EXPECT_EQ(RoomLinks::SelectedCharacter, selected ? "Kanin" : RoomLinks::kDefaultCharacter);
        // Nothing may have been switched yet; the 0.2 s further down carry the wait past one
        // second.
        Seconds(0.9f);
        EXPECT_TRUE(switches.empty());
        // A second tap and a drag during the wait do nothing.
        if (selected) {
            Tap(Pixel(0.0f, 0.0f), 0.0f);
            Tap(Pixel(0.0f, 0.0f), 200.0f);
        }
        Seconds(0.2f);
        // The list holds one entry at most, so a switch caused by the second tap would show here.
        EXPECT_EQ(switches, c.switched) << c.moved;
    }
}

TEST_F(WaitingRoomTest, AHealedAnimalIsTreatedAgainAndTheDoneGameTakesNoTaps) {
    // Entered before the spawn, so the healed figure is brought out; the tap must still lead to
    // the healing scene.
    RoomLinks::HealedAnimal["Mus"] = true;
    auto place = Place("Mus");
    Frames(1, 0.02);
    place->SpawnMyAnimal();
    EXPECT_EQ(loads, (std::vector<std::string>{"HealedAnimals/Mus"}));
    RoomLinks::gameIsDone = true;
    Tap(Pixel(0.0f, 0.0f), 0.0f);
    Seconds(1.1f);
    EXPECT_TRUE(switches.empty());
    // The same tap works once the flag is down, so the place itself was ready and only the flag
    // held the first one back.
    RoomLinks::gameIsDone = false;
    Tap(Pixel(0.0f, 0.0f), 0.0f);
    Seconds(1.1f);
    EXPECT_EQ(switches, (std::vector<std::pair<std::string, RoomTransition>>{{"_Heal_Mus", RoomTransition::Curtain}}));
}

TEST_F(WaitingRoomTest, AMissingFigureLeavesAnEmptyPlaceThatTakesNoTouch) {
    // The name carries its folder, as the loader receives it.
    missing["SickAnimals/Spider"] = true;
    auto place = Place("Spider");
    Frames(1, 0.02);
    place->SpawnMyAnimal();
    EXPECT_FALSE(place->animal);
    // The animal is entered in the table although no figure came, so it still has a part in the
    // check for night.
    EXPECT_TRUE(RoomLinks::HealedAnimal.count("Spider"));
    // (its pick radius is 0: only its very centre pixel could take a touch)
    Tap(Pixel(0.0f, 0.0f) + engine::Vector2(1.0f, 0.0f), 0.0f);
    Seconds(1.1f);
    EXPECT_TRUE(switches.empty());
}

TEST_F(WaitingRoomTest, NightFallsWhenEveryAnimalIsHealed) {
    std::map<std::string, bool> all;
    for (const auto& name : kAnimals) all[name] = true;
    EXPECT_TRUE(RoomNight::NightFalls(all));
    // A single false among seven is enough to hold the night off.
    all["Duva"] = false;
    EXPECT_FALSE(RoomNight::NightFalls(all));
    EXPECT_TRUE(RoomNight::NightFalls(all, true));
    // With no entries there is none to refuse, so the answer is yes.
    EXPECT_TRUE(RoomNight::NightFalls({}));
}

TEST_F(WaitingRoomTest, TheNightAndResetPansRunOnTheRoomCamera) {
    // The main camera has no room component yet, so the pan reports that it could not start.
    EXPECT_FALSE(RoomNight::StartNightPan(1.0f, 10.0f));
    auto camera = RoomCamera();
    Frames(1, 0.02);
    ASSERT_EQ(RoomNight::RoomCamera(), camera.get());
    // Night: from the highest spot to 1.6 inside the lowest over 10 s, after half the wait.
    ASSERT_TRUE(RoomNight::StartNightPan(1.0f, 10.0f));
    // No frame has run since the start of the pan, so it takes its first spot at once, before the
    // wait.
    EXPECT_FLOAT_EQ(RoomLinks::WaitingRoomCameraSpot, 1.25f);
    Seconds(0.48f);
    EXPECT_FLOAT_EQ(RoomLinks::WaitingRoomCameraSpot, 1.25f);
    Seconds(5.04f);
    // Of 5.52 s, 0.5 were the wait, so the pan is about halfway: (1.25 - 19.65) / 2 = -9.2. Easing
    // that is even at both ends does not shift the middle; the tolerance covers the extra 0.02 s.
    EXPECT_NEAR(RoomLinks::WaitingRoomCameraSpot, (1.25f + -19.65f) * 0.5f, 0.3f);
    Seconds(5.0f);
    // The lowest spot and the inset: -21.25 + 1.6 = -19.65.
    EXPECT_FLOAT_EQ(RoomLinks::WaitingRoomCameraSpot, -19.65f);
    EXPECT_FALSE(camera->isPanning);
    // Reset: back to 1.58, held at the highest spot 1.25.
    ASSERT_TRUE(RoomNight::StartResetPan());
    Seconds(3.1f);
    EXPECT_FLOAT_EQ(RoomLinks::WaitingRoomCameraSpot, 1.25f);
}

TEST_F(WaitingRoomTest, TheResetTakesOnlyTheFiguresAndTheSickOnesComeBack) {
    std::vector<Ref<CharacterSelect_Character>> places;
    for (size_t i = 0; i < kAnimals.size(); ++i) {
        RoomLinks::HealedAnimal[kAnimals[i]] = true;
        places.push_back(Place(kAnimals[i], static_cast<float>(i) * 2.0f));
    }
    // A place with another child before its figure (a shadow).
    auto shadow = engine::GameObject::Create("Shadow");
    shadow->transform()->SetParent(places[0]->transform());
    Frames(1, 0.02);
    for (auto& place : places) place->SpawnMyAnimal();
    EXPECT_EQ(RoomNight::Places().size(), kAnimals.size());

    // ClearPlaces does not touch the table. Without this line the next spawn would find the
    // entries still true and bring the healed figures back.
    RoomLinks::HealedAnimal.clear();
    RoomNight::ClearPlaces();
    // The frame comes between taking the figures away and counting what is left.
    Frames(1, 0.02);
    for (auto& place : places) EXPECT_FALSE(place->animal);
    // Only the shadow is left. It was the first child, so taking away the first child instead of
    // the figure would fail here.
    EXPECT_EQ(places[0]->transform()->childCount(), 1);
    EXPECT_TRUE(shadow->activeSelf());
    loads.clear();
    for (auto& place : places) place->SpawnMyAnimal();
    for (size_t i = 0; i < kAnimals.size(); ++i) {
        // The figures load in the order of the spawn calls, so the index fits both lists.
        EXPECT_EQ(loads[i], "SickAnimals/" + kAnimals[i]);
        EXPECT_FALSE(RoomLinks::HealedAnimal.at(kAnimals[i]));
    }

    // The same through the places as the interface controller reaches them.
    const auto spawners = engine::Object::FindObjectsOfType<SpawningPlace>();
    ASSERT_EQ(spawners.size(), kAnimals.size());
    // The base type reaches the same components. The frame before the new spawn lets the old
    // figures go first.
    for (auto& spawner : spawners) spawner->DestroyAnimal();
    Frames(1, 0.02);
    loads.clear();
    for (auto& spawner : spawners) spawner->SpawnAnimal();
    // Every place loads again, so taking a figure away also lifts the rule of one spawn.
    EXPECT_EQ(loads.size(), kAnimals.size());
    for (auto& place : places)
        EXPECT_TRUE(place->animal && place->animal->transform()->parent().get() == place->transform().get());
    // The shadow and one new figure: no old figure has stayed behind.
    EXPECT_EQ(places[0]->transform()->childCount(), 2);
}

TEST_F(WaitingRoomTest, ParallaxAndMenuObjects) {
    auto camera = RoomCamera();
    Frames(1, 0.02);
    auto room = camera->RoomPieces[1];
    auto parallax = room->gameObject()->AddComponent<CharacterSelect_RoomParallax>();
    auto lamp = engine::GameObject::Create("Lamp");
    lamp->transform()->SetParent(room);
    lamp->transform()->SetLocalPosition({2.0f, 1.0f, 0.5f});
    // The saved x given as 0 is only a filler: the component's Start, in the next frame, replaces
    // it with the lamp's 2.0.
    parallax->ParallaxObjects.push_back({lamp->transform(), 0.1f, 0.0f});
    Frames(1, 0.02);
    // The room at 11: the lamp 1.1 further.
    EXPECT_NEAR(lamp->transform()->localPosition().x, 3.1f, 1e-4f);
    // Brings the spot to -10 and the second room to 0, level with the camera, so the lamp must be
    // back at its saved x.
    camera->SortRooms({-11.0f, 0.0f, 0.0f});
    Frames(1, 0.02);
    EXPECT_NEAR(lamp->transform()->localPosition().x, 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(lamp->transform()->localPosition().y, 1.0f);

    for (const bool switched : {false, true}) {
        // The level type is what ReachedBySwitch reads; it has to be set before the frame that
        // starts the scene part.
        Game_Controller::curLevelType = switched ? CurrentLevelType::CharacterSelect : CurrentLevelType::None;
        auto menu = engine::GameObject::Create("Menu");
        auto scene = engine::GameObject::Create("Scene")->AddComponent<CharacterSelect_Scene>();
        scene->MenuObjects.push_back(menu);
        // An empty entry must be passed over, not followed.
        scene->MenuObjects.push_back(nullptr);
        Frames(1, 0.02);
        EXPECT_EQ(menu->activeSelf(), !switched);
    }
}

TEST_F(WaitingRoomTest, LeavingPutsTheRoomBack) {
    // Values that differ from the defaults, so that the checks after the reset can tell a restored
    // value from one never changed.
    RoomLinks::WaitingRoomCameraSpot = -7.0f;
    RoomLinks::SelectedCharacter = "Cat";
    RoomLinks::HealedAnimal["Cat"] = true;
    RoomLinks::newGameStarted = false;
    auto camera = RoomCamera();
    Frames(1, 0.02);
    // Only the component goes, not the camera's object. The two checks come before the statics
    // reset, so the component must have cleared its own shared pointers.
    engine::Object::DestroyImmediate(camera);
    EXPECT_FALSE(CharacterSelect_Camera::Cam);
    EXPECT_FALSE(CharacterSelect_Camera::CamTransform);
    ResetStatics();
    EXPECT_FLOAT_EQ(RoomLinks::WaitingRoomCameraSpot, 1.0f);
    EXPECT_EQ(RoomLinks::SelectedCharacter, "Undulat");
    EXPECT_TRUE(RoomLinks::HealedAnimal.empty());
    // True is the resting value, which is why the fixture clears it for each test.
    EXPECT_TRUE(RoomLinks::newGameStarted);
    EXPECT_FALSE(RoomLinks::switchScene);
    EXPECT_FALSE(RoomAssets::templateLoader);
}

} // namespace
} // namespace Pawlo

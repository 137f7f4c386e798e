// The frying pan on the built restaurant's hot plate, by a child's finger: a finger dragging the
// pan moves and tilts it and takes the food lying in it along; a food left lying beside the pan
// goes to the tray only after four checks in a row (one held up over it stays); taps on the fire knob step its level
// round (full, off, a third, two thirds), each step heard as the knob's click, higher by two semitones a step; a
// food in the pan fries at a fifth a second whatever the flame, which sets how warm it gets; a landing tips the pan
// toward the food and a knock on it tips it less; a touch while a press runs does not press it again; and the pan's and
// the flame's materials follow the flame; and
// the gas of each step, the sliding pan, a pour and a food come in each sound their loop; and the flame
// is seen under the pan with the knob up, and nothing of it with the knob down; and the pan itself
// glows warm over the fire with the knob up, its handle beyond the fire untouched.
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/FryingPan.h"
#include "games/sushi/food/FryingPanWarmth.h"
#include "games/sushi/kit/AnimationCurveHub.h"
#include "games/sushi/scenes/FoodAssembly.h"
#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"
#include "games/sushi/stations/StationManager.h"
#include "games/sushi/tools/FryingTool.h"
#include "games/sushi/tools/Tool.h"
#include "games/sushi/tools/ToolGUI.h"

#include "app/startup/tests/HeardSounds.h"

#include "engine/audio/AudioTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TrailRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <regex>
#include <vector>

namespace Maroki {
namespace {

using engine::Vector2;
using engine::Vector3;

class FryingPanSceneTest : public sushi_testing::RestaurantSceneTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenFoodKitchen());
        RestAt(StationType::HotPlate);
        tools = sushi_testing::FindMaster<ToolManager>();
        pan = sushi_testing::FindMaster<FryingPan>();
        ASSERT_TRUE(tools && pan && pan->floor);
        frying = dynamic_cast<FryingTool*>(tools->ToolTypeToTool(ToolType::FryingTool));
        ASSERT_TRUE(frying) << "the hot plate's tool is the frying tool";
        ASSERT_EQ(frying->fryingPan, pan);
        ASSERT_TRUE(frying->fireKnob) << "the pan has its fire knob";
        ASSERT_EQ(tools->selectedToolType(), ToolType::FryingTool) << "chosen as the view arrives";
        ASSERT_TRUE(pan->isOn());
    }
    // A tuna lying still in the middle of the pan.
    engine::Ref<Food> InPan() {
        const engine::Bounds floor = pan->floor->bounds();
        auto food = foods->SpawnSceneFood(foods->CreateFoodInstance(foods->Blueprint(FoodType::TUNA)),
                                          {floor.center.x, floor.max().y + 0.6f, kFoodPlaneZ + 0.0f});
        if (!food) return food;
        food->transform()->SetPosition({floor.center.x, floor.max().y + 0.6f, food->transform()->position().z});
        EXPECT_TRUE(FramesUntil(
            [&] { return food->body && glm::length(food->body->velocity()) < 0.01f && pan->Holds(*food); }, 5.0))
            << "it settles in the pan";
        return food;
    }
    Vector2 Screen(const Vector3& world) const { return ScreenOf(*camera, world); }

    ToolManager* tools = nullptr;
    FryingPan* pan = nullptr;
    FryingTool* frying = nullptr;
};

TEST_F(FryingPanSceneTest, ADragMovesAndTiltsThePanAndTakesItsFoodAlong) {
    EXPECT_TRUE(FramesUntil([&] { return pan->audioController->panLoopVolume() > 0.6f; }, 5.0))
        << "the lit pan's loop swells with the full flame";
    auto food = InPan();
    ASSERT_TRUE(food);
    const Vector3 centre = pan->panCenter();
    const float foodStart = food->transform()->position().x;
    // Held by its left side, above the food, and pulled to the right.
    const Vector3 grip = centre + Vector3(-0.9f, 0.7f, 0.0f);
    engine::AudioTrace::Start();
    engine::AudioTrace::ClearRecords();
    FingerDown(Screen(grip));
    EXPECT_TRUE(pan->IsHeld()) << "the press holds the pan";
    EXPECT_TRUE(pipkin_test::Heard(".*liftPan.*")) << "heard: " << pipkin_test::HeardClips();
    float most = 0.0f, tilt = 0.0f;
    for (int i = 1; i <= 20; ++i) {
        FingerMove(Screen(grip + Vector3(1.6f * static_cast<float>(i) / 20.0f, 0.0f, 0.0f)), 1);
        most = std::max(most, pan->panPosition().x - centre.x);
        tilt = std::max(tilt, std::fabs(pan->tilt()));
    }
    Frames(10);
    most = std::max(most, pan->panPosition().x - centre.x);
    EXPECT_GT(most, 0.3f) << "the pan follows the finger";
    EXPECT_LE(most, 0.9f * pan->panMaxMovementRadius + 1.0e-3f) << "but not beyond its reach";
    EXPECT_GT(tilt, 1.0f) << "it tilts as it moves";
    EXPECT_GT(food->transform()->position().x - foodStart, 0.1f) << "the food goes with the pan";
    FingerUp(Screen(grip + Vector3(1.6f, 0.0f, 0.0f)), 2);
    EXPECT_FALSE(pan->IsHeld());
    EXPECT_TRUE(pipkin_test::Heard(".*dropPan.*")) << "heard: " << pipkin_test::HeardClips();
    EXPECT_TRUE(FramesUntil([&] { return glm::length(pan->panPosition() - centre) < 0.02f; }, 3.0))
        << "let go, it comes back to its place";
    EXPECT_TRUE(pan->isOn());
}

TEST_F(FryingPanSceneTest, AFoodOutsideThePanGoesToTheTrayAfterFourChecksNotBefore) {
    struct Case {
        const char* what;
        float x, y; // from the pan's centre
        bool leaves;
    } cases[] = {
        {"lying beyond the rim", 2.9f, 0.0f, true},
        {"lying in the pan", 0.0f, 0.0f, false},
        {"held high over the pan", 0.3f, 5.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto instance = foods->CreateFoodInstance(foods->Blueprint(FoodType::TUNA));
        ASSERT_TRUE(instance);
        const Vector3 at = pan->panCenter() + Vector3(c.x, c.y, 0.0f);
        auto food = foods->SpawnSceneFood(instance, at);
        ASSERT_TRUE(food && food->body);
        // Held where it is, as if it lay on the stove beside the pan.
        food->body->SetBodyType(engine::RigidbodyType2D::Static);
        food->body->SetPosition({at.x, at.y});
        int counted = 0;
        float lastStamp = food->outOfBoundsLastCheckTime;
        bool left = false;
        const bool done = FramesUntil(
            [&] {
                if (!instance->sceneFood.Lock()) {
                    left = true;
                    return true;
                }
                if (food->outOfBoundsLastCheckTime != lastStamp) {
                    lastStamp = food->outOfBoundsLastCheckTime;
                    ++counted;
                }
                EXPECT_LE(food->outOfBoundsCount, 3) << "still here after " << counted << " checks";
                return !c.leaves && counted >= 8;
            },
            5.0);
        ASSERT_TRUE(done);
        EXPECT_EQ(left, c.leaves);
        if (c.leaves) {
            EXPECT_GE(counted, 3) << "three checks seen before the fourth sent it off";
            EXPECT_TRUE(std::find(foods->instances().begin(), foods->instances().end(), instance) !=
                        foods->instances().end())
                << "kept, on the tray";
        } else {
            EXPECT_EQ(food->outOfBoundsCount, 0);
            foods->MoveSceneFoodToTray(*food, false);
            Frames(5);
        }
    }
}

TEST_F(FryingPanSceneTest, TapsOnTheKnobStepTheFireRoundAndEachStepClicks) {
    FryingPanFireKnob* knob = frying->fireKnob;
    auto box = knob->gameObject()->GetComponent<engine::BoxCollider>();
    ASSERT_TRUE(box);
    ASSERT_NEAR(frying->fireLevel(), 1.0f, 1e-5f) << "the fire starts full";
    ASSERT_TRUE(knob->leverPivot);
    auto dial = knob->leverPivot->Find("FryingPanFireKnobDial");
    ASSERT_TRUE(dial && dial->GetComponent<engine::MeshFilter>()) << "the knob's built model";
    engine::AudioTrace::Start();
    engine::AudioTrace::ClearRecords();
    struct Step {
        float level;
        int gasStep;
    } steps[] = {{0.0f, 0}, {1.0f / 3.0f, 1}, {2.0f / 3.0f, 2}, {1.0f, 3}};
    const std::regex click(".*knobIntensityLevelClick.*");
    for (const Step& s : steps) {
        SCOPED_TRACE(s.level);
        const int clicks = pan->audioController->knobClicks();
        const size_t records = engine::AudioTrace::Records().size();
        Tap(Screen(box->bounds().center), {.framesAfter = 3});
        EXPECT_NEAR(frying->fireLevel(), s.level, 1e-4f) << "a tap steps the fire";
        EXPECT_NEAR(knob->GetFryingLevel(), s.level, 1e-4f);
        EXPECT_EQ(pan->audioController->gasStep(), s.gasStep);
        EXPECT_EQ(pan->audioController->knobClicks(), clicks + 1) << "one click a step";
        bool heard = false;
        const auto& all = engine::AudioTrace::Records();
        for (size_t i = records; i < all.size(); ++i)
            if (all[i].event == engine::AudioTraceEvent::Start && all[i].volume > 0.0f &&
                std::regex_match(all[i].clip, click)) {
                heard = true;
                // Two semitones a step, within the set's own small pitch wobble.
                EXPECT_NEAR(all[i].pitch, std::pow(1.05946f, 2.0f * static_cast<float>(s.gasStep)), 0.08f);
            }
        EXPECT_TRUE(heard) << "heard: " << pipkin_test::HeardClips();
        EXPECT_FALSE(pan->IsHeld()) << "the knob's tap does not lift the pan";
        EXPECT_TRUE(pipkin_test::Heard(".*knobTouchStart.*")) << "the knob is heard touched";
        EXPECT_TRUE(FramesUntil([&] { return std::fabs(knob->displayedLevel() - s.level) < 0.02f; }, 2.0))
            << "the dial turns to the level";
    }
}

TEST_F(FryingPanSceneTest, AFoodFriesAtAFifthASecondWhateverTheFlameAndWarmsByTheFlame) {
    struct Case {
        const char* what;
        float fire;
        float warmRate; // per second
        float warmLimit;
    } cases[] = {
        {"fire off", 0.0f, 1.0f, 10.0f},
        {"a third", 1.0f / 3.0f, 7.0f / 3.0f, 40.0f / 3.0f},
        {"full fire", 1.0f, 5.0f, 20.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frying->SetFireLevel(c.fire);
        auto food = InPan();
        ASSERT_TRUE(food && food->foodInstance);
        FoodInstance& instance = *food->foodInstance;
        const float fried = instance.friedFactor;
        const float warm = instance.GetFoodAffectance(FoodEffect::Warm);
        // The frames' own clamped steps, which the pan fries by.
        float stepped = 0.0f;
        ASSERT_TRUE(FramesUntil(
            [&] {
                stepped += FrameTimes::Current().clampedDeltaTime;
                return instance.friedFactor > fried + 0.3f;
            },
            10.0))
            << "it browns as it fries";
        EXPECT_NEAR((instance.friedFactor - fried) / stepped, 0.2f, 0.03f) << "a fifth of its fried look a second";
        const float warmed = instance.GetFoodAffectance(FoodEffect::Warm) - warm;
        if (warm + c.warmRate * stepped < c.warmLimit - 0.5f) {
            EXPECT_NEAR(warmed / stepped, c.warmRate, 0.2f * c.warmRate) << "warmed by the flame";
        }
        // Held long enough, it warms up to the flame's limit and no further.
        instance.AddFoodEffect(FoodEffect::Warm, c.warmLimit - 0.3f - instance.GetFoodAffectance(FoodEffect::Warm),
                               -20.0f, 20.0f);
        ASSERT_TRUE(
            FramesUntil([&] { return instance.GetFoodAffectance(FoodEffect::Warm) >= c.warmLimit - 1e-3f; }, 5.0));
        Frames(10);
        EXPECT_NEAR(instance.GetFoodAffectance(FoodEffect::Warm), c.warmLimit, 1e-3f) << "the flame's limit";
        foods->MoveSceneFoodToTray(*food, false);
        Frames(5);
    }
}

TEST_F(FryingPanSceneTest, TheKnobClicksOncePerGasStepFromTheLeftWithHalvesGoingToTheEvenStep) {
    FryingPanFireKnob* knob = frying->fireKnob;
    ASSERT_NEAR(frying->fireLevel(), 1.0f, 1e-5f);
    ASSERT_EQ(pan->audioController->gasStep(), 3);
    engine::AudioTrace::Start();
    struct Step {
        const char* what;
        float level;
        int gasStep;
        bool clicks;
    } steps[] = {
        {"a triple of 1.5 rounds up to the even 2", 0.5f, 2, true},
        {"a triple of 2.5 rounds down to the even 2", 2.5f / 3.0f, 2, false},
        {"a triple of 0.5 rounds down to 0", 0.5f / 3.0f, 0, true},
        {"a triple of 1.2 is step 1", 0.4f, 1, true},
        {"a third more is step 2", 0.4f + 1.0f / 3.0f, 2, true},
        {"back to full", 1.0f, 3, true},
    };
    const std::regex click(".*knobIntensityLevelClick.*");
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        engine::AudioTrace::ClearRecords();
        const int clicks = pan->audioController->knobClicks();
        knob->SetLevel(s.level);
        Frames(2);
        EXPECT_NEAR(frying->fireLevel(), s.level, 1e-6f) << "the knob sets the fire";
        EXPECT_EQ(pan->audioController->gasStep(), s.gasStep);
        EXPECT_EQ(pan->audioController->knobClicks(), clicks + (s.clicks ? 1 : 0));
        int heard = 0;
        for (const auto& r : engine::AudioTrace::Records())
            if (r.event == engine::AudioTraceEvent::Start && std::regex_match(r.clip, click)) {
                ++heard;
                EXPECT_NEAR(r.pitch, std::pow(1.05946f, 2.0f * static_cast<float>(s.gasStep)), 0.08f)
                    << "two semitones a step";
                EXPECT_NEAR(r.pan, -0.4f, 1e-4f) << "from the stove's left";
            }
        EXPECT_EQ(heard, s.clicks ? 1 : 0) << "heard: " << pipkin_test::HeardClips();
    }
}

TEST_F(FryingPanSceneTest, ALandingTipsThePanTowardTheFoodAndAKnockTipsItAFifthWithoutSinking) {
    auto food = InPan();
    ASSERT_TRUE(food && food->body);
    ASSERT_TRUE(FramesUntil([&] { return !pan->impactRunning(); }, 3.0)) << "the drop's knock dies away";
    const auto& curves = foods->curves->fryingPan;
    // The hot plate hears the food's flight in end: a landing relative to the pan where it is.
    const int before = pan->impacts();
    const engine::Quaternion rest = pan->panGraphics->rotation();
    manager->station()->OnFinnishFoodLerp(*food);
    ASSERT_EQ(pan->impacts(), before + 1);
    ASSERT_TRUE(pan->impactRunning());
    const Vector3 toward = food->transform()->position() - pan->panPosition();
    EXPECT_NEAR(glm::dot(glm::normalize(pan->impactAxis()), glm::normalize(toward)), 1.0f, 1e-3f)
        << "about the line toward the food";
    const float strength = food->body->mass() / 0.4f;
    EXPECT_NEAR(pan->impactRotationStrength(), curves.fryingPanImpactRotationFromStrengthCurve.Evaluate(strength),
                1e-4f)
        << "with the full turn";
    EXPECT_NEAR(pan->impactOffsetStrength(), curves.fryingPanImpactOffsetFromStrengthCurve.Evaluate(strength), 1e-4f);
    EXPECT_GT(pan->impactRotationStrength(), 0.0f);
    // A knock while it plays is ignored.
    pan->Impact(pan->panCenter() + Vector3(1.0f, 0.0f, 0.0f), 1.0f, false);
    EXPECT_EQ(pan->impacts(), before + 1);
    EXPECT_NEAR(glm::dot(glm::normalize(pan->impactAxis()), glm::normalize(toward)), 1.0f, 1e-3f);
    float turned = 0.0f;
    ASSERT_TRUE(FramesUntil(
        [&] {
            turned = std::max(turned, engine::Quat::Angle(rest, pan->panGraphics->rotation()));
            return !pan->impactRunning();
        },
        3.0));
    EXPECT_GT(turned, 0.3f) << "the pan visibly tips";

    // A food dropped onto the floor from above knocks it off its centre: a fifth, no sinking.
    foods->MoveSceneFoodToTray(*food, false);
    ASSERT_TRUE(FramesUntil([&] { return !pan->impactRunning(); }, 3.0)) << "the leaving's knock dies away";
    const int knocks = pan->impacts();
    auto dropped = foods->SpawnSceneFood(foods->CreateFoodInstance(foods->Blueprint(FoodType::TUNA)),
                                         pan->panCenter() + Vector3(0.6f, 1.5f, 0.0f));
    ASSERT_TRUE(dropped);
    ASSERT_TRUE(FramesUntil([&] { return pan->impacts() > knocks; }, 3.0)) << "it hits the pan";
    const Vector3 axis = pan->impactAxis();
    EXPECT_NEAR(axis.z, 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(axis), 1.0f, 1e-4f) << "across the offset, unit length";
    EXPECT_EQ(pan->impactOffsetStrength(), 0.0f) << "no sinking";
    EXPECT_LE(pan->impactRotationStrength(),
              0.2f * curves.fryingPanImpactRotationFromStrengthCurve.Evaluate(1.0e3f) + 1e-4f)
        << "a fifth of the turn";
}

TEST_F(FryingPanSceneTest, APressStillRunningIsNotRestartedByAnotherTouchNorDoesItThrowTheFoodAgain) {
    auto food = InPan();
    ASSERT_TRUE(food);
    const Vector3 grip = pan->panCenter() + Vector3(-0.9f, 0.7f, 0.0f);
    const int jumps = pan->jumps();
    const int starts = pan->touchStarts();
    FingerDown(Screen(grip));
    ASSERT_TRUE(pan->pressRunning());
    EXPECT_EQ(pan->jumps(), jumps + 1) << "lifting it throws the food";
    // Another touch on the pan while the first still holds it.
    pan->OnTouchStart(grip + Vector3(0.3f, 0.0f, 0.0f));
    EXPECT_EQ(pan->touchStarts(), starts + 2);
    Frames(3);
    EXPECT_TRUE(pan->pressRunning());
    EXPECT_EQ(pan->jumps(), jumps + 1) << "not thrown again";
    FingerUp(Screen(grip), 2);
    ASSERT_TRUE(FramesUntil([&] { return !pan->pressRunning(); }, 3.0)) << "the press ends once let go";
    // Thrown up, the food may have left; another lies in the pan for the next press.
    if (food->body) foods->MoveSceneFoodToTray(*food, false);
    auto next = InPan();
    ASSERT_TRUE(next);
    Tap(Screen(grip));
    EXPECT_EQ(pan->jumps(), jumps + 2) << "a fresh press throws it again";
}

// A press throws the food in the pan, and as it flies its look spins along the pan's jump curve,
// by the strength its weight, its distance from the pan's middle and its speed give it, then comes
// back to rest on the food; a second throw while it spins does not restart the spin.
// The food's body moves in the pan's flat area, which stays put; its look is shown on the pan as
// the finger moves it, and is back on the body once a finger takes the food out.
TEST_F(FryingPanSceneTest, AFoodsLookRidesOnThePanWhileItsBodyStaysInTheFlatAreaAndComesBackOnItOut) {
    const engine::Bounds floor = pan->floor->bounds();
    auto food = foods->SpawnSceneFood(foods->CreateFoodInstance(foods->Blueprint(FoodType::TUNA)),
                                      {floor.center.x, floor.max().y + 0.6f, kFoodPlaneZ + 0.0f});
    ASSERT_TRUE(food && food->body && food->GetRenderTransform());
    engine::Transform* look = food->GetRenderTransform();
    const Vector3 own = look->localPosition();
    ASSERT_TRUE(pan->fryingPanWorldPivot && pan->fryingPanGraphicsPivot) << "the hot plate places both pivots";
    ASSERT_TRUE(FramesUntil(
        [&] { return food->HasRemapping() && glm::length(food->body->velocity()) < 0.01f && pan->Holds(*food); }, 5.0))
        << "landed in the pan, its look is shown on the pan";
    // Where the look sits on the body, in the world.
    auto onBody = [&] { return look->parentPtr() ? look->parentPtr()->TransformPoint(own) : own; };
    ASSERT_TRUE(FramesUntil([&] { return std::fabs(look->position().x - onBody().x) < 0.02f; }, 3.0))
        << "the pan at rest shows it on its body";
    const Vector3 rest = pan->fryingPanWorldPivot->position();
    // The finger holds the pan by its left side and pulls it to the right, and stays there.
    const Vector3 grip = pan->panCenter() + Vector3(-0.9f, 0.7f, 0.0f);
    FingerDown(Screen(grip));
    ASSERT_TRUE(pan->IsHeld());
    for (int i = 1; i <= 20; ++i)
        FingerMove(Screen(grip + Vector3(1.6f * static_cast<float>(i) / 20.0f, 0.0f, 0.0f)), 1);
    float moved = 0.0f;
    ASSERT_TRUE(FramesUntil(
        [&] {
            moved = pan->panGraphics->position().x - rest.x;
            return moved > 0.3f && std::fabs((look->position().x - onBody().x) - moved) < 0.1f;
        },
        5.0))
        << "the look rides the moved pan: the pan went " << moved << ", the look " << look->position().x - onBody().x
        << " off the body";
    EXPECT_GT(look->position().x - onBody().x, 0.2f) << "shown apart from its body";
    EXPECT_TRUE(pan->Holds(*food)) << "its body lies in the flat area, over the pan's resting floor";
    EXPECT_LT(std::fabs(food->transform()->position().x - floor.center.x), 1.1f) << "between the resting rims";
    // Inside the rims of the pan as it is shown now.
    EXPECT_LT(std::fabs(look->position().x - (floor.center.x + moved)), 1.1f);
    EXPECT_GT(look->position().y, floor.max().y - 0.3f) << "on the pan's floor, not under it";
    FingerUp(Screen(grip + Vector3(1.6f, 0.0f, 0.0f)), 2);
    ASSERT_TRUE(FramesUntil(
        [&] {
            return glm::length(pan->panPosition() - pan->panCenter()) < 0.02f &&
                   std::fabs(look->position().x - onBody().x) < 0.05f && glm::length(food->body->velocity()) < 0.01f;
        },
        5.0))
        << "let go, the pan comes back and so does the look, onto its body";
    // A finger takes the food up and out of the pan.
    const Vector2 at = Screen(food->transform()->position());
    FingerDown(at);
    ASSERT_TRUE(FramesUntil([&] { return food->dragger != nullptr; }, 1.0)) << "the finger holds the food";
    for (int i = 1; i <= 10; ++i) FingerMove(at + Vector2(0.0f, 20.0f * static_cast<float>(i)), 2);
    EXPECT_FALSE(food->HasRemapping()) << "held, it is not shown on the pan";
    EXPECT_LT(glm::length(look->localPosition() - own), 1.0e-4f) << "its look is back on its body";
    EXPECT_LT(glm::length(look->position() - onBody()), 1.0e-4f);
    FingerUp(at + Vector2(0.0f, 200.0f), 2);
}

TEST_F(FryingPanSceneTest, AThrownFoodsLookSpinsAlongTheJumpCurveAndComesBackToRest) {
    auto food = InPan();
    ASSERT_TRUE(food && food->body);
    // Off the middle, so the distance gives the spin its strength.
    const Vector3 off = pan->panCenter() + Vector3(0.5f, 0.0f, 0.0f);
    food->transform()->SetPosition({off.x, food->transform()->position().y, food->transform()->position().z});
    food->body->SetPosition({off.x, food->transform()->position().y});
    ASSERT_TRUE(FramesUntil([&] { return glm::length(food->body->velocity()) < 0.01f && pan->Holds(*food); }, 5.0));
    engine::Transform* look = food->GetRenderTransform();
    ASSERT_TRUE(look);
    const engine::Quaternion rest = look->localRotation();
    const int jumps = pan->jumps();
    const Vector3 grip = pan->panCenter() + Vector3(-0.9f, 0.7f, 0.0f);
    FingerDown(Screen(grip));
    ASSERT_EQ(pan->jumps(), jumps + 1) << "lifting it throws the food";
    ASSERT_TRUE(food->IsJumping());
    const auto& curves = foods->curves->fryingPan;
    const float m = curves.fryingPanFoodMassToJumpFactorCurve.Evaluate(food->body->mass());
    EXPECT_GT(food->JumpRotationStrength(), 0.0f);
    EXPECT_LE(food->JumpRotationStrength(), m + 1e-4f) << "no more than its weight gives";
    const float strength = food->JumpRotationStrength();
    EXPECT_GT(food->JumpHeightStrength(), 0.0f);
    EXPECT_LE(food->JumpHeightStrength(), m * 1.001f + 1e-4f) << "no higher than its weight gives";
    // The look rises off the pan towards the view and comes back down onto the food.
    const Vector3 towardsView = -camera->transform()->forward();
    // The look's rise off the pan, in the world.
    auto height = [&] {
        const Vector3 lift = food->JumpLift();
        return glm::dot(look->parentPtr() ? look->parentPtr()->TransformVector(lift) : lift, towardsView);
    };
    float spun = 0.0f;
    float rose = 0.0f;
    ASSERT_TRUE(FramesUntil(
        [&] {
            spun = std::max(spun, engine::Quat::Angle(rest, look->localRotation()));
            rose = std::max(rose, height());
            if (food->IsJumping()) food->Jump(pan->panCenter(), 1.0f); // ignored while it spins
            return !food->IsJumping();
        },
        3.0));
    EXPECT_FLOAT_EQ(food->JumpRotationStrength(), strength) << "not restarted";
    EXPECT_GT(spun, 0.0f) << "its look turned";
    EXPECT_LT(engine::Quat::Angle(rest, look->localRotation()), 1e-3f) << "back at rest";
    EXPECT_GT(rose, 0.0f) << "its look rose towards the view";
    EXPECT_EQ(food->JumpLift(), Vector3(0.0f)) << "and came back down onto the food";
    FingerUp(Screen(grip), 2);
}

TEST_F(FryingPanSceneTest, ThePanAndFlameMaterialsFollowTheFlameAtTheirOwnPaces) {
    ASSERT_TRUE(pan->panMaterial()) << "the pan draws with its own copy";
    ASSERT_FALSE(pan->flamesMaterials().empty());
    const auto& curves = foods->curves->fryingPan;
    const engine::Vector4 at = pan->panMaterial()->GetVector("_FirePos");
    EXPECT_NEAR(glm::length(Vector3(at) - pan->panCenter()), 0.0f, 1e-4f) << "the fire under the pan's centre";
    ASSERT_TRUE(FramesUntil([&] { return pan->flameStrength() >= 1.0f; }, 3.0)) << "lit at full";
    const float fullLength = pan->flame->transform()->localScale().y;
    struct Case {
        const char* what;
        float level;
    } cases[] = {{"turned off", 0.0f}, {"turned to two thirds", 2.0f / 3.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const float from = pan->flameStrength();
        const float offsetFrom = pan->panMaterial()->GetFloat("_FireOffset");
        frying->fireKnob->SetLevel(c.level);
        float stepped = 0.0f;
        ASSERT_TRUE(FramesUntil(
            [&] {
                stepped += FrameTimes::Current().clampedDeltaTime;
                // Every part shows the flame's own strength; the flame its length.
                for (const auto& m : pan->fireMaterials())
                    EXPECT_FLOAT_EQ(m->GetFloat("_FireStrength"), pan->flameStrength());
                for (const auto& m : pan->flamesMaterials())
                    EXPECT_FLOAT_EQ(m->GetFloat("_FlameLength"),
                                    curves.fryingPanFireStrengthToFlameLengthCurve.Evaluate(pan->flameStrength()));
                return std::fabs(pan->flameStrength() - c.level) < 1e-5f;
            },
            3.0));
        // Two a second for the flame, a half a second for the glow under the pan.
        EXPECT_GE(stepped + 0.1f, std::fabs(from - c.level) / 2.0f) << "the flame eases, it does not jump";
        const float offset = pan->panMaterial()->GetFloat("_FireOffset");
        EXPECT_LE(std::fabs(offset - offsetFrom), 0.5f * stepped + 0.05f) << "the glow under the pan lags behind";
    }
    EXPECT_LT(pan->flame->transform()->localScale().y, fullLength) << "a lower flame is shorter";
}

TEST_F(FryingPanSceneTest, TheGasOfEachStepTheSlidingPanThePourAndTheFoodEachSoundTheirLoop) {
    engine::AudioTrace::Start();
    engine::AudioTrace::ClearRecords();
    Frames(10);
    for (const char* quiet : {".*panMoveLoop.*", ".*oilInPanLoop.*", ".*foodInPanLoop.*"})
        EXPECT_FALSE(pipkin_test::Heard(quiet)) << quiet << " before anything happens";
    Condiment soy;
    soy.splatColor = {40, 20, 10, 255};
    engine::Ref<Food> food;
    struct Case {
        const char* what;
        std::function<void()> act;
        const char* clip;
    } cases[] = {
        {"the pan slid about",
         [&] {
             const Vector3 grip = pan->panCenter() + Vector3(-0.9f, 0.7f, 0.0f);
             FingerDown(Screen(grip));
             for (int i = 1; i <= 8; ++i)
                 FingerMove(Screen(grip + Vector3(0.8f * static_cast<float>(i) / 8.0f, 0.0f, 0.0f)), 1);
             FingerUp(Screen(grip + Vector3(0.8f, 0.0f, 0.0f)), 1);
         },
         ".*panMoveLoop.*"},
        {"the knob turned to a third: that step's gas", [&] { frying->fireKnob->SetLevel(1.0f / 3.0f); },
         ".*gasLoops.*"},
        {"a sauce poured in", [&] { manager->station()->OnCondimentParticleEnter(soy, pan->panCenter()); },
         ".*oilInPanLoop.*"},
        {"a food come in", [&] { food = InPan(); }, ".*foodInPanLoop.*"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::AudioTrace::ClearRecords();
        c.act();
        EXPECT_TRUE(FramesUntil([&] { return pipkin_test::Heard(c.clip); }, 3.0))
            << "heard: " << pipkin_test::HeardClips();
    }
}

TEST_F(FryingPanSceneTest, ACondimentPouredInBecomesOilThatBoilsAwayAndTheButterMeltsOnlyOnAFlame) {
    ASSERT_TRUE(pan->oilGraphics && pan->butterGraphics);
    EXPECT_FALSE(pan->oilShows()) << "no oil before anything is poured";
    Condiment soy;
    soy.splatColor = {40, 20, 10, 255};
    const engine::Color before = pan->oilColor();
    // Drops entering the pan, as the hot plate hears of them.
    for (int i = 0; i < 3; ++i) manager->station()->OnCondimentParticleEnter(soy, pan->panCenter());
    EXPECT_NEAR(pan->oilAmountTarget(), 0.3f, 1e-4f);
    ASSERT_TRUE(FramesUntil([&] { return pan->oilShows() && pan->oilGraphics->activeSelf(); }, 1.0)) << "the oil shows";
    EXPECT_LT(pan->oilColor().r, before.r) << "tinted toward the sauce";
    ASSERT_TRUE(FramesUntil([&] { return !pan->oilShows() && !pan->oilGraphics->activeSelf(); }, 10.0))
        << "it boils away";

    struct Case {
        const char* what;
        float fire;
        bool melts;
    } cases[] = {{"fire off", 0.0f, false}, {"full fire", 1.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frying->SetFireLevel(c.fire);
        Frames(2);
        const float butter = pan->butter();
        ASSERT_GT(butter, 0.0f) << "a pat lies in the pan";
        if (c.melts) {
            ASSERT_TRUE(FramesUntil([&] { return pan->butter() <= 0.0f; }, 5.0)) << "it melts";
            EXPECT_FALSE(pan->butterGraphics->gameObject()->activeSelf()) << "and is gone";
        } else {
            Frames(60);
            EXPECT_EQ(pan->butter(), butter) << "no flame, no melting";
        }
    }
}

// The pan is the hot plate's tool button: any press there chooses the frying tool and lifts the pan
// at once, and the foods the view finds lying in it as the hot plate starts land in it again.
TEST_F(FryingPanSceneTest, ThePanIsTheHotPlatesButtonAndTheFoodsItHoldsLandAgainAsTheStationStarts) {
    auto* button = dynamic_cast<FryingPanToolGUI*>(ButtonOf(StationType::HotPlate));
    ASSERT_TRUE(button) << "the hot plate's button is the pan's";
    EXPECT_EQ(button->fryingPan, pan);
    EXPECT_EQ(button->fryingTool, frying);
    // With no tool chosen, a press on the pan, far from the button, chooses the frying tool and
    // holds the pan in the same press.
    tools->SelectTool(ToolType::None);
    ASSERT_EQ(tools->selectedToolType(), ToolType::None);
    const Vector3 grip = pan->panCenter() + Vector3(-0.9f, 0.7f, 0.0f);
    ASSERT_GT(glm::length(grip - button->transform()->position()), 1.0f);
    const int touches = pan->touchStarts();
    FingerDown(Screen(grip));
    EXPECT_EQ(tools->selectedToolType(), ToolType::FryingTool) << "the press chose the pan's tool";
    EXPECT_EQ(pan->touchStarts(), touches + 1) << "and lifted the pan";
    FingerUp(Screen(grip), 3);

    // A food lying in the pan goes aside with the view and comes back with it.
    auto food = InPan();
    ASSERT_TRUE(food && food->foodInstance);
    auto instance = food->foodInstance;
    ASSERT_TRUE(FramesUntil([&] { return !pan->impactRunning(); }, 30.0));
    RestAt(StationType::FoodPreparation);
    const int starts = pan->stationStarts();
    const int impacts = pan->impacts();
    ASSERT_TRUE(manager->Select(StationType::HotPlate, false));
    ASSERT_TRUE(FramesUntil([&] { return pan->stationStarts() > starts; }, 30.0)) << "the hot plate started";
    EXPECT_EQ(pan->stationStarts(), starts + 1) << "once";
    auto back = instance->sceneFood.Lock();
    ASSERT_TRUE(back) << "the food came back into the pan";
    ASSERT_EQ(foods->sceneFoods.size(), 1u);
    EXPECT_EQ(pan->impacts(), impacts + 1) << "it landed again as the station started";
    ASSERT_TRUE(pan->impactRunning());
    const Vector3 toward = back->transform()->position() - pan->panPosition();
    EXPECT_NEAR(glm::dot(glm::normalize(pan->impactAxis()), glm::normalize(toward)), 1.0f, 1e-3f)
        << "the pan tips about the line toward it";
    const auto& curves = foods->curves->fryingPan;
    EXPECT_NEAR(pan->impactRotationStrength(),
                curves.fryingPanImpactRotationFromStrengthCurve.Evaluate(back->body->mass() / 0.4f), 1e-4f)
        << "a full landing";
}

// The knob goes in along its press curve and stays in while held; let go, it comes back out along
// its release curve; a press the station makes comes back by itself.
TEST_F(FryingPanSceneTest, TheKnobGoesInAlongItsPressCurveAndComesBackAlongItsReleaseCurve) {
    FryingPanFireKnob* knob = frying->fireKnob;
    ASSERT_TRUE(knob->offsetPivot);
    ASSERT_TRUE(FramesUntil([&] { return knob->pressTime() < 0.0f && knob->releaseTime() < 0.0f; }, 30.0))
        << "the arrival's press came back by itself";
    const float rest = knob->offsetPivot->localPosition().z;
    auto box = knob->gameObject()->GetComponent<engine::BoxCollider>();
    ASSERT_TRUE(box);
    const Vector2 on = Screen(box->bounds().center);
    FingerDown(on);
    ASSERT_GE(knob->pressTime(), 0.0f);
    EXPECT_NEAR(knob->offsetPivot->localPosition().z - rest, knob->pressOffsetCurve.Evaluate(knob->pressTime()), 1e-5f);
    Frames(30);
    const float in = knob->pressOffsetCurve.Evaluate(knob->pressOffsetCurve.length());
    ASSERT_GT(in, 0.0f);
    EXPECT_NEAR(knob->offsetPivot->localPosition().z - rest, in, 1e-5f) << "held in while the finger stays";
    EXPECT_GE(knob->pressTime(), 0.0f);
    FingerUp(on, 0);
    ASSERT_TRUE(FramesUntil([&] { return knob->releaseTime() >= 0.0f; }, 30.0)) << "let go, it comes out";
    EXPECT_LT(knob->pressTime(), 0.0f);
    // Read in the middle of the release, where a straight line and the curve differ.
    const float length = knob->releaseOffsetCurve.length();
    bool middle = false;
    ASSERT_TRUE(FramesUntil(
        [&] {
            const float t = knob->releaseTime();
            if (t < 0.0f) return true;
            const float depth = knob->offsetPivot->localPosition().z - rest;
            EXPECT_NEAR(depth, in * knob->releaseOffsetCurve.Evaluate(t), 1e-5f) << "at " << t;
            if (t > 0.2f * length && t < 0.8f * length) middle = true;
            return false;
        },
        30.0));
    EXPECT_TRUE(middle) << "seen in the middle of its release";
    EXPECT_NEAR(knob->offsetPivot->localPosition().z, rest, 1e-4f) << "back out";
}

// Poured oil swells a moment, spreads with its amount, and slides toward the low side of the tipped
// pan, no farther than 0.6, heaping up by its blend shape the farther it slides.
TEST_F(FryingPanSceneTest, PouredOilSlidesToTheLowSideOfTheTippedPanAndHeapsUp) {
    FryingPanOil* oil = pan->oil.get();
    ASSERT_TRUE(oil && oil->fryingPanOilRenderer);
    auto* skinned = dynamic_cast<engine::SkinnedMeshRenderer*>(oil->fryingPanOilRenderer.get());
    ASSERT_TRUE(skinned && skinned->sharedMesh() && skinned->sharedMesh()->blendShapeCount() == 1)
        << "the oil's strip carries its heap";
    const auto& curves = foods->curves->fryingPan;
    frying->SetFireLevel(0.0f); // slow to boil away
    const engine::Transform* t = oil->fryingPanOilRenderer->transform().get();
    Condiment soy;
    soy.splatColor = {40, 20, 10, 255};
    for (int i = 0; i < 8; ++i) manager->station()->OnCondimentParticleEnter(soy, pan->panCenter());
    ASSERT_TRUE(oil->shows());
    EXPECT_NEAR(oil->liquidAmountTarget(), 0.8f, 1e-4f);
    ASSERT_TRUE(oil->reactingToPour());
    // The strip as placed: 2 along the floor, 0.08 high.
    float swell = 0.0f;
    ASSERT_TRUE(FramesUntil(
        [&] {
            const float plain = 0.08f * curves.fryingPanLiquidToOilAmountCurve.Evaluate(oil->liquidAmount());
            if (oil->reactingToPour()) swell = std::max(swell, t->localScale().y - plain);
            return !oil->reactingToPour();
        },
        30.0));
    EXPECT_GT(swell, 0.01f) << "it swells at the pour";
    EXPECT_NEAR(oil->liquidAmount(), 0.8f, 0.05f);
    EXPECT_NEAR(t->localScale().x / 2.0f, curves.fryingPanLiquidToOilAmountCurve.Evaluate(oil->liquidAmount()), 0.01f)
        << "then its size follows the amount";

    // Tipped by a drag, the pan sends the oil downhill.
    const Vector3 grip = pan->panCenter() + Vector3(-0.9f, 0.7f, 0.0f);
    FingerDown(Screen(grip));
    float most = 0.0f;
    int downhill = 0, uphill = 0;
    const auto watch = [&] {
        const Vector3 off = oil->springOffset();
        const float d = glm::length(off);
        most = std::max(most, d);
        EXPECT_LE(d, FryingPanOil::kMaxSlide + 1e-4f);
        EXPECT_NEAR(skinned->GetBlendShapeWeight(0), oil->blendShapeWeight(), 1e-4f);
        EXPECT_NEAR(oil->blendShapeWeight(),
                    100.0f * curves.fryingPanRotationToOilBlendShapeCurve.Evaluate(d / FryingPanOil::kMaxSlide), 1e-3f);
        // The low side: where the pan's up axis leans from its rest.
        const Vector3 lean = pan->panGraphics->up() - pan->graphicsRestRotation() * engine::Vec3::up;
        if (std::fabs(lean.x) > 0.02f && std::fabs(off.x) > 0.05f) (lean.x * off.x > 0.0f ? downhill : uphill)++;
    };
    for (int i = 1; i <= 12; ++i) {
        FingerMove(Screen(grip + Vector3(1.6f * static_cast<float>(i % 2 == 0 ? 1 : -1) * 0.5f, 0.0f, 0.0f)), 4);
        watch();
    }
    FingerUp(Screen(grip), 1);
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        watch();
    }
    EXPECT_GT(most, 0.1f) << "the oil slid";
    EXPECT_GT(downhill, 3 * std::max(uphill, 1)) << "mostly toward the low side";
    ASSERT_TRUE(FramesUntil([&] { return glm::length(oil->springOffset()) < 0.02f; }, 30.0))
        << "level again, it settles";
    EXPECT_LT(oil->blendShapeWeight(), 100.0f * curves.fryingPanRotationToOilBlendShapeCurve.Evaluate(0.05f) + 1e-3f);
}

// The heat's glow under the pan warms with the flame and cools as it goes down.
TEST_F(FryingPanSceneTest, TheHeatGlowUnderThePanWarmsAndCoolsWithTheFlame) {
    ASSERT_TRUE(pan->panHeatRenderer) << "the glow is placed";
    ASSERT_TRUE(pan->panHeatMaterial());
    EXPECT_TRUE(std::find(pan->fireMaterials().begin(), pan->fireMaterials().end(), pan->panHeatMaterial()) !=
                pan->fireMaterials().end())
        << "it hears of the fire";
    ASSERT_TRUE(FramesUntil([&] { return pan->flameStrength() >= 1.0f; }, 30.0));
    const engine::Color hot = pan->panHeatMaterial()->color();
    EXPECT_NEAR(hot.r, pan->heatHotColor.r, 1e-3f);
    const engine::Vector4 deform = pan->panHeatMaterial()->GetVector("_DeformPos");
    EXPECT_NEAR(
        glm::length(Vector3(deform) - pan->panHeatRenderer->transform()->InverseTransformPoint(pan->panCenter())), 0.0f,
        1e-4f);
    frying->fireKnob->SetLevel(0.0f);
    bool between = false;
    ASSERT_TRUE(FramesUntil(
        [&] {
            const float s = pan->flameStrength();
            const engine::Color c = pan->panHeatMaterial()->color();
            EXPECT_NEAR(c.r, std::lerp(pan->heatColdColor.r, pan->heatHotColor.r, s), 1e-3f);
            if (s > 0.3f && s < 0.7f) between = true;
            return s <= 0.0f;
        },
        30.0));
    EXPECT_TRUE(between) << "it cools gradually";
    EXPECT_FLOAT_EQ(pan->panHeatMaterial()->GetFloat("_FireStrength"), 0.0f);
}

// The pat of butter is a body in the pan: a drag slides it about and its look follows, it slides
// under the foods, it melts along the curves on the flame, and the next visit brings a fresh one.
TEST_F(FryingPanSceneTest, TheButterSlidesWithThePanUnderTheFoodsMeltsAlongItsCurvesAndComesBackFresh) {
    FryingPanButter* butter = pan->panButter.get();
    ASSERT_TRUE(butter && butter->butterPhysics && butter->butterPivot && butter->graphics && butter->trail);
    auto body = butter->butterPhysics;
    const auto own = body->gameObject()->GetComponent<engine::Collider2D>();
    ASSERT_TRUE(own);
    frying->SetFireLevel(0.0f); // no melting while it slides
    ASSERT_TRUE(body->simulated() && butter->butterPivot->gameObject()->activeInHierarchy()) << "a fresh pat";
    const Vector2 start = body->position();
    const float pivotZ = butter->butterPivot->position().z;
    const auto follows = [&] {
        EXPECT_NEAR(butter->butterPivot->position().x, body->position().x, 1e-3f);
        EXPECT_NEAR(butter->butterPivot->position().y, body->position().y, 1e-3f);
        EXPECT_NEAR(butter->butterPivot->position().z, pivotZ, 1e-4f) << "in front of the foods";
    };
    auto food = InPan();
    ASSERT_TRUE(food && food->polygonCollider);
    Frames(2);
    EXPECT_TRUE(engine::Physics2D::GetIgnoreCollision(own, engine::Ref<engine::Collider2D>(food->polygonCollider)))
        << "it slides under the food";
    // Dragged to and fro, the pan slides the pat about.
    const Vector3 grip = pan->panCenter() + Vector3(-0.9f, 0.7f, 0.0f);
    FingerDown(Screen(grip));
    float moved = 0.0f;
    for (int i = 1; i <= 10; ++i) {
        FingerMove(Screen(grip + Vector3(i % 2 == 0 ? 0.8f : -0.8f, 0.0f, 0.0f)), 4);
        moved = std::max(moved, std::fabs(body->position().x - start.x));
        follows();
    }
    FingerUp(Screen(grip), 2);
    EXPECT_GT(moved, 0.05f) << "the pan slides the pat";
    EXPECT_TRUE(pan->Holds(*food)) << "the food stays in the pan";
    const engine::Vector4 panPos = butter->trailMaterial()->GetVector("_PanPos");
    EXPECT_NEAR(glm::length(Vector3(panPos) - pan->panGraphics->position()), 0.0f, 1e-4f)
        << "the smear hears where the pan is";

    // On a full flame it melts at the curve's pace, flattening along its shape curve.
    const auto& curves = foods->curves->fryingPan;
    // The pat's own size: its look now over the shape of the life it has left.
    const Vector2 shapeNow = curves.fryingPanButterLifeTimeToScaleCurve.Evaluate(butter->life() / butter->lifeTime);
    ASSERT_GT(shapeNow.x * shapeNow.y, 0.0f);
    const Vector3 look(butter->graphics->localScale().x / shapeNow.x, butter->graphics->localScale().y / shapeNow.y,
                       1.0f);
    const float width = butter->trail->widthMultiplier();
    frying->SetFireLevel(1.0f);
    bool middle = false;
    float stepped = 0.0f;
    const float life = butter->life();
    ASSERT_TRUE(FramesUntil(
        [&] {
            if (butter->melted()) return true;
            stepped += std::min(FrameTimes::Current().deltaTime, FrameTimes::kMaxDeltaTime);
            const float share = butter->life() / butter->lifeTime;
            if (share > 0.3f && share < 0.7f && !middle) {
                middle = true;
                const Vector2 shape = curves.fryingPanButterLifeTimeToScaleCurve.Evaluate(share);
                EXPECT_NEAR(butter->graphics->localScale().x / look.x, shape.x, 0.02f);
                EXPECT_NEAR(butter->graphics->localScale().y / look.y, shape.y, 0.02f);
                EXPECT_LT(butter->trail->widthMultiplier(), width) << "its smear narrows";
                EXPECT_NEAR(life - butter->life(),
                            stepped * curves.fryingPanFireStrengthToButterLifeTimeCurve.Evaluate(1.0f), 0.05f)
                    << "at the flame's pace";
                follows();
            }
            return false;
        },
        30.0));
    EXPECT_TRUE(middle) << "seen half melted";
    EXPECT_FALSE(body->simulated()) << "melted, the body stops";
    EXPECT_FALSE(butter->butterPivot->gameObject()->activeSelf()) << "and the pat is gone";
    const int impacts = pan->impacts();

    // The next visit brings a fresh pat, back in its place.
    foods->MoveSceneFoodToTray(*food, false);
    RestAt(StationType::FoodPreparation);
    RestAt(StationType::HotPlate);
    EXPECT_TRUE(body->simulated() && butter->butterPivot->gameObject()->activeSelf()) << "a fresh pat";
    EXPECT_GT(butter->life(), 0.5f * butter->lifeTime);
    EXPECT_NEAR(body->position().x, start.x, 0.1f) << "where the first one lay";
    EXPECT_EQ(pan->impacts(), impacts) << "its landing on the floor is no knock on the pan";
}

// The pan's boiling and steam follow the fire along its curves, the boiling in the oil's colour, and
// a condiment drop bubbles up once where it fell, in its colour.
TEST_F(FryingPanSceneTest, ThePansBoilingAndSteamFollowTheFireAndADropBubblesWhereItFell) {
    FryingPanParticles* particles = pan->particles.get();
    ASSERT_TRUE(particles && particles->fryingPanBubbleParticles && particles->fryingPanBoilingParticles &&
                particles->fryingPanSteamParticles && particles->fryingPanOilBubbleParticles);
    const auto& curves = foods->curves->fryingPan;
    auto& boiling = *particles->fryingPanBoilingParticles;
    auto& steam = *particles->fryingPanSteamParticles;
    ASSERT_GT(particles->boilingRateBase(), 0.0f);
    ASSERT_GT(particles->steamRateBase(), 0.0f);
    const float levels[] = {1.0f, 1.0f / 3.0f, 0.0f};
    for (float level : levels) {
        SCOPED_TRACE(level);
        frying->fireKnob->SetLevel(level);
        Frames(2);
        const float rate = curves.fryingPanFireToBubblesEmissionCurve.Evaluate(level);
        EXPECT_NEAR(boiling.emission().rateOverTime.multiplier(), particles->boilingRateBase() * rate, 1e-4f);
        EXPECT_NEAR(steam.emission().rateOverTime.multiplier(), particles->steamRateBase() * rate, 1e-4f);
        EXPECT_NEAR(boiling.main().startLifetime.multiplier(),
                    particles->boilingLifetimeBase() * curves.fryingPanFireToBubblesLifeTimeCurve.Evaluate(level),
                    1e-4f);
        const engine::Color oil = pan->oilColor();
        EXPECT_NEAR(boiling.main().startColor.colorMin.g, oil.g, 1e-4f) << "from the oil's colour";
        EXPECT_NEAR(boiling.main().startColor.colorMax.g, 0.5f * oil.g, 1e-4f) << "to half of it";
    }
    EXPECT_EQ(boiling.emission().rateOverTime.multiplier(), 0.0f) << "no boiling with the fire out";
    Frames(90);
    EXPECT_EQ(boiling.particleCount(), 0) << "the last bubbles gone";

    // A drop bubbles up where it fell along the floor, in its colour.
    auto& bubbles = *particles->fryingPanBubbleParticles;
    const float height = bubbles.transform()->position().y;
    const int before = bubbles.particleCount();
    Condiment soy;
    soy.splatColor = {40, 20, 10, 255};
    const Vector3 fell = pan->panCenter() + Vector3(0.7f, 0.2f, 0.0f);
    manager->station()->OnCondimentParticleEnter(soy, fell);
    EXPECT_EQ(bubbles.particleCount(), before + 1) << "one bubble";
    EXPECT_NEAR(bubbles.transform()->position().x, fell.x, 1e-4f) << "where it fell";
    EXPECT_NEAR(bubbles.transform()->position().y, height, 1e-4f) << "on the floor";
    EXPECT_NEAR(bubbles.main().startColor.colorMin.r, 40.0f / 255.0f, 1e-4f);
    EXPECT_NEAR(bubbles.main().startColor.colorMax.r, 0.8f * 40.0f / 255.0f, 1e-4f);
}

TEST_F(FryingPanSceneTest, TheFlameShowsUnderThePanWithTheKnobUpAndNothingOfItWithTheKnobDown) {
    ASSERT_TRUE(pan->flame);
    std::vector<engine::Ref<engine::Renderer>> tongues;
    for (const auto& r : pan->flame->GetComponentsInChildren<engine::Renderer>(true))
        if (r) tongues.push_back(r);
    ASSERT_EQ(tongues.size(), 3u) << "three tongues";
    // Up each tongue's middle, from its base to its tip, as the view draws it: how many points show
    // a warm flame colour (the stove and the pan round it are greys), and of how many tongues.
    const auto flameSeen = [&](int* tonguesSeen) {
        Frames(2);
        auto shot = engine::ScreenCapture::CaptureScreenshotAsTexture();
        if (!shot) return -1;
        const float scale = static_cast<float>(shot->width()) / static_cast<float>(engine::Screen::width());
        int seen = 0;
        *tonguesSeen = 0;
        for (const auto& r : tongues) {
            int here = 0;
            for (float up = 0.02f; up < 1.0f; up += 0.04f) {
                const Vector2 at = Screen(r->transform()->TransformPoint({0.0f, up, 0.0f}));
                const engine::Color c = shot->GetPixel(static_cast<int>(at.x * scale), static_cast<int>(at.y * scale));
                here += c.r > 0.85f && c.r - c.b > 0.3f ? 1 : 0;
            }
            seen += here;
            *tonguesSeen += here >= 2 ? 1 : 0;
        }
        return seen;
    };
    frying->fireKnob->SetLevel(1.0f);
    ASSERT_TRUE(FramesUntil([&] { return pan->flameStrength() >= 1.0f; }, 5.0)) << "lit at full";
    int tonguesUp = 0;
    EXPECT_GE(flameSeen(&tonguesUp), 6);
    EXPECT_EQ(tonguesUp, 3) << "every tongue shows under the pan";
    frying->fireKnob->SetLevel(0.0f);
    ASSERT_TRUE(FramesUntil([&] { return pan->flameStrength() <= 0.0f; }, 5.0)) << "gone out";
    int tonguesDown = 0;
    EXPECT_EQ(flameSeen(&tonguesDown), 0) << "nothing of the flame";
    EXPECT_EQ(tonguesDown, 0);
}

// The pan's body warms over the fire: seen alone on the stove (its flame, glow, oil, butter and
// particles hidden, so only the pan is read back), the points of it over the fire glow warmer with
// the knob up than with it down, and its rim, well above the fire, keeps its own colour.
TEST_F(FryingPanSceneTest, ThePanWarmsOverTheFireWithTheKnobUpAndCoolsWithItDown) {
    ASSERT_TRUE(pan->panGraphics && pan->panMaterial());
    auto body = pan->panGraphics->gameObject()->GetComponentInChildren<engine::Renderer>();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->sharedMaterial(), pan->panMaterial()) << "the pan draws with its copy";
    for (const auto& r : pan->gameObject()->GetComponentsInChildren<engine::Renderer>(true))
        if (r && r != body) r->SetEnabled(false);
    for (const auto& ps : pan->gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true))
        if (ps) ps->gameObject()->SetActive(false);
    // A grid across the pan's drawn box at its middle height (the pan lies flat on the stove);
    // each point is near the fire, well beyond its reach (the handle, the stove beside it) or
    // between.
    const engine::Bounds box = body->bounds();
    const Vector3 fire = pan->panCenter();
    struct Point {
        Vector3 world;
        float fromFire; // across the stove
    };
    std::vector<Point> points;
    for (float u = 0.02f; u < 1.0f; u += 0.04f)
        for (float v = 0.05f; v < 1.0f; v += 0.05f) {
            const Vector3 p(std::lerp(box.min().x, box.max().x, u), box.center.y,
                            std::lerp(box.min().z, box.max().z, v));
            points.push_back({p, glm::length(Vector2(p.x - fire.x, p.z - fire.z))});
        }
    const auto shoot = [&] {
        Frames(2);
        auto shot = engine::ScreenCapture::CaptureScreenshotAsTexture();
        std::vector<engine::Color> seen;
        if (!shot) return seen;
        const float scale = static_cast<float>(shot->width()) / static_cast<float>(engine::Screen::width());
        for (const Point& p : points) {
            const Vector2 at = Screen(p.world);
            seen.push_back(shot->GetPixel(static_cast<int>(at.x * scale), static_cast<int>(at.y * scale)));
        }
        return seen;
    };
    frying->fireKnob->SetLevel(1.0f);
    ASSERT_TRUE(FramesUntil(
        [&] { return pan->flameStrength() >= 1.0f && pan->panMaterial()->GetFloat("_FireOffset") >= 1.0f; }, 10.0))
        << "lit and soaked through";
    const auto up = shoot();
    frying->fireKnob->SetLevel(0.0f);
    ASSERT_TRUE(FramesUntil([&] { return pan->flameStrength() <= 0.0f; }, 10.0)) << "gone out";
    EXPECT_FLOAT_EQ(pan->panMaterial()->GetFloat("_FireStrength"), 0.0f);
    const auto down = shoot();
    ASSERT_EQ(up.size(), points.size());
    ASSERT_EQ(down.size(), points.size());
    // How much warmer (red over blue) each point shows with the knob up.
    int near = 0, warmer = 0, far = 0, changed = 0;
    float warmth = 0.0f;
    for (size_t i = 0; i < points.size(); ++i) {
        const float w = (up[i].r - up[i].b) - (down[i].r - down[i].b);
        if (points[i].fromFire < 0.6f) {
            ++near;
            warmth += w;
            warmer += w > 0.15f ? 1 : 0;
        } else if (points[i].fromFire > FryingPanWarmth::kReach + 0.2f) {
            ++far;
            const engine::Color a = up[i], b = down[i];
            changed += std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) > 0.02f ? 1 : 0;
        }
    }
    ASSERT_GT(near, 10);
    ASSERT_GT(far, 10);
    EXPECT_GT(warmer, near * 3 / 4) << "the pan over the fire glows warmer with the knob up";
    EXPECT_GT(warmth / static_cast<float>(near), 0.2f);
    EXPECT_EQ(changed, 0) << "beyond the fire's reach the pan (its handle) keeps its colour";
}

} // namespace
} // namespace Maroki

// The plating table's spare plates on the built restaurant, worked by a child's finger through the
// plating tool: a switch gives the incoming plate its shadow and takes the old plate's away, the
// served plate takes its shadow with it until the customer picks it up; the stack's touch, switch,
// landing, throw and fall sound by the plate's kind; the stack hops onto its stands when it moves
// up, the lower plates a moment later, and settles; a held plate lifts off and drops back with a
// bounce; a thrown plate tips over along the out path.
#include "games/sushi/counter/PlateSwitching.h"
#include "games/sushi/food/FoodFeedback.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/PlatingFood.h"
#include "games/sushi/kit/LayerMask.h"
#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"
#include "games/sushi/stations/KitchenStations.h"
#include "games/sushi/stations/StationManager.h"
#include "games/sushi/tools/PlatingTool.h"
#include "games/sushi/tools/SpinningPlate.h"
#include "games/sushi/tools/plating/PrePlacementCollider.h"

#include "app/startup/tests/HeardSounds.h"
#include "engine/audio/AudioTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

namespace Maroki {
namespace {

using engine::Ref;
using engine::Vector2;
using engine::Vector3;

// A clip of that whole name began (was started audibly) since the records were last cleared; a
// sound begun before and only ending now does not count.
// The restaurant's layer of that name, or its own number where the shell gave no names.
int LayerOf(const char* name, int number) {
    const int named = LayerMask::NameToLayer(name);
    return named >= 0 ? named : number;
}

// A loop starts silent and fades in: any start of it counts.
bool LoopBegan(const std::string& clip) {
    for (const engine::AudioTraceRecord& r : engine::AudioTrace::Records())
        if (r.event == engine::AudioTraceEvent::Start && r.clip == clip) return true;
    return false;
}

bool Began(const std::string& clip) {
    const std::regex name(clip);
    for (const engine::AudioTraceRecord& r : engine::AudioTrace::Records())
        if (r.event == engine::AudioTraceEvent::Start && r.volume > 0.0f && std::regex_match(r.clip, name)) return true;
    return false;
}

class PlatingPlateSwitchingSceneTest : public sushi_testing::RestaurantSceneTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenFoodKitchen());
        RestAt(StationType::PlatePresentation);
        switching = engine::Object::FindObjectOfType<PlateSwitching>().get();
        spin = engine::Object::FindObjectOfType<SpinningPlate>().get();
        ASSERT_TRUE(switching && spin) << "the plating table's plates and turntable are placed";
        ASSERT_TRUE(switching->selectedMainPlate());
        ASSERT_EQ(switching->visiblePlateStack().size(), 3u);
    }
    Vector2 Screen() const {
        return {static_cast<float>(camera->pixelWidth()), static_cast<float>(camera->pixelHeight())};
    }
    Vector2 OnStack() const { return ScreenOf(*camera, switching->plateSwitchingCollider->bounds().center); }
    // Nothing switching, removed or flying, and past the gap between two throws.
    void Quiet() {
        ASSERT_TRUE(
            FramesUntil([&] { return !switching->IsSwitchingPlate() && switching->scrappedPlatesCount() == 0; }, 5.0));
        Frames(15);
    }
    // A child's pull on the top spare plate, to the right, through the plating tool.
    void PullIn(sushi_testing::DragTiming timing = {}) {
        Drag(OnStack(), OnStack() + Vector2(0.3f * Screen().x, 0.0f), timing);
    }
    static float Height(const PresentationPlate& plate) {
        return plate.transform()->position().y - plate.standPositionTransform->position().y;
    }
    PlateSwitching* switching = nullptr;
    SpinningPlate* spin = nullptr;
};

TEST_F(PlatingPlateSwitchingSceneTest, TheIncomingPlateCastsItsShadowAndTheOldOneLosesItsOwn) {
    auto* shadows = ShadowManager::Instance();
    ASSERT_TRUE(shadows) << "the kitchen's shadows";
    auto first = switching->selectedMainPlate();
    ASSERT_TRUE(FramesUntil([&] { return first->shadow() != nullptr; }, 2.0)) << "the main plate casts a shadow";
    for (const auto& spare : switching->visiblePlateStack()) EXPECT_FALSE(spare->shadow()) << "a spare plate has none";

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_NO_FATAL_FAILURE(Quiet());
        auto before = switching->selectedMainPlate();
        auto* oldShadow = before->shadow();
        ASSERT_TRUE(oldShadow);
        auto next = switching->visiblePlateStack().front();
        PullIn();
        ASSERT_EQ(switching->selectedMainPlate(), next) << "the pull brought the top plate in";
        auto* shadow = next->shadow();
        ASSERT_TRUE(shadow) << "the incoming plate casts its shadow as it comes";
        EXPECT_FALSE(before->shadow()) << "the old plate lost its shadow";
        EXPECT_TRUE(!shadows->IsActive(oldShadow) || oldShadow->IsFreeing() ||
                    oldShadow->target.Lock() != before->gameObject())
            << "the old shadow flies off";
        // The plate's own outline in the shadows' plain colour, on the shadows' layer.
        auto* filter = shadow->shadow->GetComponent<engine::MeshFilter>().get();
        ASSERT_TRUE(filter && next->instanceMeshFilter);
        EXPECT_EQ(filter->sharedMesh(), next->instanceMeshFilter->sharedMesh());
        auto* look = shadow->shadow->GetComponent<engine::MeshRenderer>().get();
        ASSERT_TRUE(look);
        if (shadows->shadowColorOnlyMaterial) {
            EXPECT_EQ(look->sharedMaterial(), shadows->shadowColorOnlyMaterial);
        }
        EXPECT_EQ(shadow->shadow->layer(), LayerOf("Vumo29", 29));
        EXPECT_EQ(next->instanceRenderer->gameObject()->layer(), LayerOf("Vumo27", 27));
        for (const auto& spare : switching->visiblePlateStack())
            EXPECT_EQ(spare->instanceRenderer->gameObject()->layer(), LayerOf("Vumo20", 20)) << "kept off photos";
        ASSERT_TRUE(FramesUntil([&] { return !switching->IsSwitchingPlate(); }, 5.0));
        EXPECT_EQ(next->shadow(), shadow) << "it keeps it on the turntable";
        EXPECT_TRUE(shadow->shadow->activeInHierarchy());
        const Vector3 plateAt = next->transform()->position(), shadowAt = shadow->transform->position();
        EXPECT_NEAR(shadowAt.x, plateAt.x, 0.02f) << "under the plate";
        EXPECT_NEAR(shadowAt.z, plateAt.z, 0.12f);
        EXPECT_FALSE(before->gameObject()->activeInHierarchy());
    }

    // The served plate takes its shadow along; the customer's hand takes it away.
    auto served = switching->selectedMainPlate();
    auto* servedShadow = served->shadow();
    ASSERT_TRUE(servedShadow);
    auto released = switching->ReleaseCurrentPresentationPlate();
    ASSERT_EQ(released, served);
    EXPECT_EQ(released->shadow(), servedShadow) << "it goes with the plate";
    EXPECT_EQ(released->RemoveShadow(10.0f, 0.1f), servedShadow);
    EXPECT_FALSE(released->shadow());
    EXPECT_TRUE(servedShadow->IsFreeing());
    EXPECT_EQ(released->RemoveShadow(10.0f, 0.1f), nullptr) << "once only";
    engine::Object::Destroy(released->gameObject());
    ASSERT_TRUE(switching->selectedMainPlate());
    EXPECT_TRUE(FramesUntil([&] { return switching->selectedMainPlate()->shadow() != nullptr; }, 2.0))
        << "the next main plate casts its own";
}

TEST_F(PlatingPlateSwitchingSceneTest, TheStackSoundsByThePlatesKindOnTouchSwitchLandingThrowAndFall) {
    engine::AudioTrace::Start();
    const auto kindOf = [](const PresentationPlate& p) {
        return p.plateType == PresentationPlate::PlateType::Wood ? std::string("Wood") : std::string("Porcelain");
    };
    const auto other = [](const std::string& kind) { return kind == "Wood" ? std::string("Porcelain") : "Wood"; };
    enum class Act { Pull, Tap };
    struct Case {
        const char* what;
        Act act;
    };
    // The plates come porcelain, porcelain, wood in turn: six acts meet both kinds at each sound.
    const Case cases[] = {{"a pull", Act::Pull}, {"a tap", Act::Tap},   {"a tap", Act::Tap},
                          {"a pull", Act::Pull}, {"a pull", Act::Pull}, {"a tap", Act::Tap}};
    std::vector<std::string> kindsSeen;
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(Quiet());
        auto top = switching->visiblePlateStack().front();
        const std::string kind = kindOf(*top);
        SCOPED_TRACE(std::string(c.what) + " on a " + kind + " plate");
        kindsSeen.push_back(kind);
        engine::AudioTrace::ClearRecords();
        if (c.act == Act::Pull) {
            PullIn();
            ASSERT_EQ(switching->selectedMainPlate(), top);
            ASSERT_TRUE(FramesUntil([&] { return !switching->IsSwitchingPlate(); }, 5.0));
            ASSERT_TRUE(FramesUntil([&] { return Began("plate" + kind + "Impact"); }, 2.0))
                << "it lands: " << pipkin_test::HeardClips();
            EXPECT_TRUE(Began("plateThrowIn")) << pipkin_test::HeardClips();
            EXPECT_FALSE(Began("plateStackThrowAway")) << pipkin_test::HeardClips();
        } else {
            Tap(OnStack());
            ASSERT_EQ(switching->scrappedPlatesCount(), 1);
            EXPECT_TRUE(Began("plateStackThrowAway")) << pipkin_test::HeardClips();
            ASSERT_TRUE(FramesUntil([&] { return !top->gameObject()->activeInHierarchy(); }, 3.0));
            EXPECT_TRUE(Began("plate" + kind + "StackDropPlate")) << "it falls: " << pipkin_test::HeardClips();
            EXPECT_FALSE(Began("plate" + other(kind) + "StackDropPlate")) << pipkin_test::HeardClips();
            EXPECT_FALSE(Began("plateThrowIn")) << pipkin_test::HeardClips();
        }
        EXPECT_TRUE(Began("plateStackTouchDown" + kind)) << "the finger on the stack: " << pipkin_test::HeardClips();
        EXPECT_FALSE(Began("plateStackTouchDown" + other(kind))) << pipkin_test::HeardClips();
        EXPECT_FALSE(Began("plate" + other(kind) + "Impact")) << pipkin_test::HeardClips();
    }
    EXPECT_NE(std::find(kindsSeen.begin(), kindsSeen.end(), "Wood"), kindsSeen.end()) << "both kinds were met";
    EXPECT_NE(std::find(kindsSeen.begin(), kindsSeen.end(), "Porcelain"), kindsSeen.end());
}

TEST_F(PlatingPlateSwitchingSceneTest, TheStackHopsOntoItsStandsTheLowerPlatesLaterAndSettles) {
    const float length = switching->stackJumpDuration();
    ASSERT_GT(length, 0.0f);
    for (const char* act : {"a tap", "a pull"}) {
        SCOPED_TRACE(act);
        ASSERT_NO_FATAL_FAILURE(Quiet());
        // (lifted at once: the hops have not ended by then)
        if (std::string(act) == "a tap") Tap(OnStack());
        else PullIn({4, 1, 0, 1});
        const auto stack = switching->visiblePlateStack();
        ASSERT_EQ(stack.size(), 3u);
        // Each hop began a moment after the one above it (the fingers' frames since ran all alike).
        EXPECT_NEAR(stack[1]->stackJumpT - stack[0]->stackJumpT, -PlateSwitching::kStackJumpDelay / 2.0f, 1e-4f);
        EXPECT_NEAR(stack[2]->stackJumpT - stack[0]->stackJumpT, -PlateSwitching::kStackJumpDelay, 1e-4f);
        std::vector<float> highest(stack.size(), -1.0f);
        ASSERT_TRUE(FramesUntil(
            [&] {
                for (size_t i = 0; i < stack.size(); ++i) highest[i] = std::max(highest[i], Height(*stack[i]));
                return std::all_of(stack.begin(), stack.end(), [&](const auto& p) { return p->stackJumpT >= length; });
            },
            3.0));
        // The top one is held by nothing, so it hops as the others do; each rises above its stand.
        for (size_t i = 0; i < stack.size(); ++i) EXPECT_GT(highest[i], 0.004f) << "plate " << i << " hops";
        EXPECT_TRUE(FramesUntil(
            [&] {
                return std::all_of(stack.begin(), stack.end(),
                                   [&](const auto& p) { return std::fabs(Height(*p)) < 1e-3f; });
            },
            3.0))
            << "and settles on its stand";
    }
}

TEST_F(PlatingPlateSwitchingSceneTest, AHeldPlateLiftsOffAndHoversThenDropsBackWithABounce) {
    ASSERT_NO_FATAL_FAILURE(Quiet());
    auto top = switching->visiblePlateStack().front();
    ASSERT_LT(std::fabs(Height(*top)), 1e-3f);
    FingerDown(OnStack());
    ASSERT_TRUE(switching->IsHeld()) << "the plating tool hands the stack the finger";
    float lowest = 1e9f, highest = -1e9f, widestTurn = 0.0f;
    ASSERT_TRUE(FramesUntil([&] { return switching->liftPlateT() >= 1.0f; }, 2.0));
    FramesUntil(
        [&] {
            lowest = std::min(lowest, Height(*top));
            highest = std::max(highest, Height(*top));
            widestTurn = std::max(
                widestTurn, glm::degrees(glm::angle(glm::inverse(top->stackRotation) * top->transform()->rotation())));
            return false;
        },
        1.5);
    EXPECT_GT(lowest, 0.5f * switching->liftAmount) << "held, it is lifted off the stand";
    EXPECT_GT(highest - lowest, 0.02f) << "and hovers up and down";
    EXPECT_GT(widestTurn, 1.0f) << "turning a little";
    EXPECT_EQ(switching->selectedMainPlate() == top, false) << "no pull: no switch";
    // Lifted off the stack to its left (a pull the other way is none), so it is no tap.
    const Vector2 off = OnStack() - Vector2(0.25f * Screen().x, 0.0f);
    FingerMove(off, 1);
    ASSERT_FALSE(switching->IsTouchingPlateStack(off));
    FingerUp(off, 1);
    EXPECT_FALSE(switching->IsHeld());
    EXPECT_EQ(switching->scrappedPlatesCount(), 0);
    // Let go it falls back onto the stand, bounces off it once and comes to rest.
    std::vector<float> fall;
    ASSERT_TRUE(FramesUntil(
        [&] {
            fall.push_back(Height(*top));
            return switching->liftPlateT() == 0.0f && fall.size() > 5 && std::fabs(fall.back()) < 1e-3f;
        },
        3.0));
    bool rose = false;
    float low = fall.front();
    for (float h : fall) {
        low = std::min(low, h);
        if (h > low + 0.01f) rose = true;
    }
    EXPECT_TRUE(rose) << "it bounces";
    EXPECT_EQ(switching->visiblePlateStack().front(), top);
}

TEST_F(PlatingPlateSwitchingSceneTest, AThrownPlateTipsOverAsItFliesAlongTheOutPath) {
    ASSERT_NO_FATAL_FAILURE(Quiet());
    auto top = switching->visiblePlateStack().front();
    Tap(OnStack());
    ASSERT_EQ(switching->scrappedPlatesCount(), 1);
    float widest = 0.0f;
    ASSERT_TRUE(FramesUntil(
        [&] {
            if (top->gameObject()->activeInHierarchy())
                widest = std::max(widest, glm::degrees(std::acos(std::clamp(
                                              glm::dot(top->transform()->up(), engine::Vec3::up), -1.0f, 1.0f))));
            return !top->gameObject()->activeInHierarchy();
        },
        3.0));
    EXPECT_GT(widest, 45.0f) << "it tipped over on its way";
}

// The shadow under the turntable turns with the main plate as the turntable spins, and stays at
// its own height under it.
TEST_F(PlatingPlateSwitchingSceneTest, TheTurntablesShadowTurnsWithThePlateAtItsOwnHeight) {
    auto holder = engine::Object::FindObjectOfType<PlateHolderShadow>();
    ASSERT_TRUE(holder && holder->mainPlateTransform) << "the turntable's shadow is placed";
    const float height = holder->transform()->position().y;
    const float yaw0 = engine::Quat::ToEuler(holder->mainPlateTransform->rotation()).y;
    const float shadowYaw0 = engine::Quat::ToEuler(holder->transform()->rotation()).y;
    const auto turned = [](float a, float b) {
        float d = std::fmod(a - b + 540.0f, 360.0f) - 180.0f;
        return d;
    };
    for (int i = 0; i < 5; ++i) spin->TryAddForce(60.0f);
    ASSERT_TRUE(FramesUntil(
        [&] {
            return std::fabs(turned(engine::Quat::ToEuler(holder->mainPlateTransform->rotation()).y, yaw0)) > 20.0f;
        },
        3.0))
        << "the push turned the plate";
    Frames(1);
    const float plateTurn = turned(engine::Quat::ToEuler(holder->mainPlateTransform->rotation()).y, yaw0);
    const float shadowTurn = turned(engine::Quat::ToEuler(holder->transform()->rotation()).y, shadowYaw0);
    EXPECT_NEAR(turned(shadowTurn, plateTurn), 0.0f, 1.0f) << "the shadow turned as far";
    EXPECT_NEAR(holder->transform()->position().y, height, 1e-4f);
    EXPECT_NEAR(holder->transform()->position().x, holder->mainPlateTransform->position().x, 1e-3f);
    EXPECT_NEAR(holder->transform()->position().z, holder->mainPlateTransform->position().z, 1e-3f);
}

// A finger on the turntable lifts it with a sound, a sweep round it spins it with the spin loop,
// and letting go drops it with a sound; once it rests the loop is no longer renewed.
TEST_F(PlatingPlateSwitchingSceneTest, TheTurntableSoundsAsAFingerLiftsSpinsAndDropsIt) {
    engine::AudioTrace::Start();
    const Vector2 centre = ScreenOf(*camera, spin->tiltTransform->position());
    const float r = 0.08f * static_cast<float>(camera->pixelHeight());
    const auto onCircle = [&](float degrees) {
        const float a = glm::radians(degrees);
        return centre + r * Vector2(std::cos(a), std::sin(a));
    };
    ASSERT_TRUE(spin->IsTouchingPlate(onCircle(0.0f))) << "the finger starts on the turntable";
    engine::AudioTrace::ClearRecords();
    FingerDown(onCircle(0.0f));
    ASSERT_TRUE(FramesUntil([&] { return spin->IsHeld(); }, 1.0)) << "the plating tool hands it the finger";
    EXPECT_TRUE(Began("turntableLift")) << pipkin_test::HeardClips();
    EXPECT_FALSE(LoopBegan("turntableSpinLoop")) << "not turned yet: " << pipkin_test::HeardClips();
    for (int step = 1; step <= 12; ++step) FingerMove(onCircle(25.0f * static_cast<float>(step)), 1);
    EXPECT_TRUE(LoopBegan("turntableSpinLoop")) << "turned, it hums: " << pipkin_test::HeardClips();
    EXPECT_FALSE(Began("turntableDrop")) << pipkin_test::HeardClips();
    FingerUp(onCircle(300.0f), 1);
    EXPECT_FALSE(spin->IsHeld());
    EXPECT_TRUE(Began("turntableDrop")) << pipkin_test::HeardClips();
    ASSERT_TRUE(
        FramesUntil([&] { return spin->spinVelocity() == 0.0f && std::fabs(spin->spinSoundAmount()) < 0.01f; }, 10.0))
        << "it comes to rest";
    Frames(5);
    engine::AudioTrace::ClearRecords();
    Frames(30);
    EXPECT_FALSE(LoopBegan("turntableSpinLoop")) << "at rest the loop is not renewed: " << pipkin_test::HeardClips();
}

// The plating station keeps ten pre-placement colliders switched off; the plating tool lends them
// out in turn; one lent out stands as its food's collider where it is set, and switches itself off
// once its food is gone, or a while after its food has arrived.
TEST_F(PlatingPlateSwitchingSceneTest, ThePreplacementCollidersAreLentInTurnAndSwitchOffAfterTheirFood) {
    auto* station = dynamic_cast<PlatingStation*>(manager->GetStation(StationType::PlatePresentation));
    auto tool = engine::Object::FindObjectOfType<PlatingTool>();
    ASSERT_TRUE(station && tool);
    const auto& pool = station->prePlacementColliders;
    ASSERT_EQ(pool.size(), static_cast<size_t>(PlatingStation::kPoolSize)) << "the station's pool is filled";
    for (const auto& go : pool) {
        ASSERT_TRUE(go && go->GetComponent<PrePlacementCollider>());
        EXPECT_FALSE(go->activeSelf()) << "kept switched off";
    }
    for (size_t i = 0; i <= pool.size(); ++i)
        EXPECT_EQ(tool->GetPrePlacementCollider(), pool[i % pool.size()]->GetComponent<PrePlacementCollider>().get())
            << "lent in turn, " << i;

    // A food on the plate, and one whose place is held for it.
    const auto plated = [&] {
        auto instance = foods->CreateFoodInstance(foods->Blueprint(FoodType::TUNA));
        return instance ? foods->CreatePlatingFood(instance, false) : nullptr;
    };
    enum class Then { Arrived, Gone };
    for (Then then : {Then::Arrived, Then::Gone}) {
        SCOPED_TRACE(then == Then::Arrived ? "arrived" : "gone");
        auto food = plated();
        ASSERT_TRUE(food && food->collider);
        ASSERT_FALSE(food->IsLerpingGraphics());
        auto* holder = tool->GetPrePlacementCollider();
        ASSERT_TRUE(holder);
        const Vector3 at = spin->plateTransform->position() + Vector3(0.1f, 0.2f, 0.0f);
        holder->SetPlacementCollider(*food, at);
        ASSERT_TRUE(holder->gameObject()->activeInHierarchy()) << "lent out, it is on";
        ASSERT_TRUE(holder->placementCollider);
        EXPECT_EQ(holder->placementCollider->sharedMesh(), food->collider->sharedMesh()) << "as the food's collider";
        EXPECT_NEAR(glm::distance(holder->transform()->position(), at), 0.0f, 1e-4f) << "where it was set";
        EXPECT_NEAR(glm::distance(holder->transform()->localScale(), food->GetEndScale()), 0.0f, 1e-4f);
        Frames(2);
        EXPECT_TRUE(holder->gameObject()->activeInHierarchy()) << "it holds the place a while";
        if (then == Then::Gone) {
            engine::Object::Destroy(food->gameObject());
            food = nullptr;
            EXPECT_TRUE(FramesUntil([&] { return !holder->gameObject()->activeInHierarchy(); }, 0.5))
                << "its food gone, it goes off";
        } else {
            EXPECT_TRUE(FramesUntil([&] { return !holder->gameObject()->activeInHierarchy(); },
                                    PrePlacementCollider::kHoldTime + 2.0))
                << "its food has arrived: it goes off after a while";
            EXPECT_TRUE(food) << "the food stays";
        }
    }
}

// The plating view comes close enough to the turntable that the plate is more than an eighth of
// the screen's width (from nine units away it was a tenth), with the spare stack beside it in view.
TEST_F(PlatingPlateSwitchingSceneTest, ThePlatingViewShowsThePlateLargeWithTheSpareStackBesideIt) {
    const auto& plate = switching->selectedMainPlate();
    ASSERT_TRUE(plate && plate->instanceRenderer);
    const engine::Bounds look = plate->instanceRenderer->bounds();
    Vector2 lo(1e9f), hi(-1e9f);
    for (int i = 0; i < 32; ++i) {
        const float a = glm::radians(360.0f * static_cast<float>(i) / 32.0f);
        const Vector2 p = ScreenOf(
            *camera, look.center + Vector3(look.extents.x * std::cos(a), look.extents.y, look.extents.z * std::sin(a)));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    EXPECT_GT((hi.x - lo.x) / Screen().x, 0.13f) << "the plate is a good part of the screen";
    for (const auto& spare : switching->visiblePlateStack()) {
        const Vector2 at = ScreenOf(*camera, spare->transform()->position());
        EXPECT_GT(at.x, 0.0f);
        EXPECT_LT(at.x, Screen().x);
        EXPECT_GT(at.y, 0.0f);
        EXPECT_LT(at.y, Screen().y) << "the spare stack is in view";
    }
}

} // namespace
} // namespace Maroki

// What a customer carries on its rig in the real restaurant: the chopsticks in its breast pocket,
// taken into the hand for the bites and put back after the meal; the watch on its wrist; the phone
// whose halo lights up (with its sound) as it photographs the arriving plate; and the ear smoke,
// sweat and phone flash played from the effects' pools on its joints.
#include "games/sushi/counter/Meal.h"
#include "games/sushi/counter/PlateStack.h"
#include "games/sushi/customers/Character.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/kit/ParticleEffects.h"
#include "games/sushi/scenes/GameMaster.h"
#include "games/sushi/scenes/tests/SeatedCustomerFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Maroki {
namespace {

// Checks what hangs on a customer's rig by looking at its renderers, joints and particle systems.
// One test serves a tuna and samples until the plate is on the pile, noting brief sights such as
// the lit halo in flags that are judged afterwards. The other serves nothing, starts the effects
// directly on the animator and looks at the joints they hang on. Both work on the fixture's seated
// customer.
class CustomerRigExtrasTest : public sushi_testing::SeatedCustomerTest {
protected:
    // True only if every renderer is there, enabled and under an active object. An empty list
    // counts as not shown, which has to be tested apart because all_of is true for no elements.
    // False means that at least one is hidden, not that all are.
    static bool Shown(const std::vector<engine::Ref<engine::Renderer>>& renderers) {
        return !renderers.empty() && std::all_of(renderers.begin(), renderers.end(), [](const auto& r) {
            return r && r->enabled() && r->gameObject()->activeInHierarchy();
        });
    }
};

TEST_F(CustomerRigExtrasTest, ItsChopsticksWatchAndPhoneSitOnItsJointsAndTheChopsticksComeOutForTheBites) {
    auto& look = *customer->characterRenderer;
    // With exactly one renderer in each list, a false Shown below means hidden chopsticks and not
    // an empty list.
    ASSERT_EQ(look.chopsticksRenderer.size(), 1u);
    ASSERT_EQ(look.breastpocketChopsticksRenderers.size(), 1u);
    EXPECT_FALSE(Shown(look.chopsticksRenderer)) << "no chopsticks in the hand while it waits";
    EXPECT_TRUE(Shown(look.breastpocketChopsticksRenderers)) << "they wait in its pocket";
    ASSERT_TRUE(look.Watch() && look.watchPivot);
    EXPECT_EQ(look.Watch()->transform()->parent(), look.watchPivot) << "the watch on its wrist";
    EXPECT_TRUE(look.Watch()->activeInHierarchy());
    ASSERT_TRUE(look.phoneHalo && look.phoneHaloLocator);
    EXPECT_FALSE(look.phoneHalo->enabled())
        << "the phone's halo is dark; its locator's x scale " << look.phoneHaloLocator->localScale().x;

    // One food served: the phone lights for the plate's photo, the chopsticks come out for the bite.
    RestAt(StationType::PlatePresentation);
    auto* foods = FoodManager::Instance();
    ASSERT_TRUE(foods);
    auto* plating = manager->GetStation(StationType::PlatePresentation);
    ASSERT_TRUE(foods->SpawnSceneFood(foods->CreateFoodInstance(foods->Blueprint(FoodType::TUNA)),
                                      plating->transform()->position() + engine::Vector3(0.0f, 0.5f, 0.0f)));
    RestAt(StationType::Serving);
    auto* stack = sushi_testing::FindMaster<PlateStack>();
    ASSERT_TRUE(stack);
    // The two chewing flags start at the values that fail, so a meal in which no chewing was seen
    // cannot pass.
    bool haloLit = false, handWhileChewing = false, pocketWhileChewing = true, sprayed = false;
    auto effects = ParticleEffectsManager::Current();
    ParticleFx* eating = effects ? effects->GetParticleFx(EffectType::CharacterEatingFood) : nullptr;
    ASSERT_TRUE(eating) << "the chewed bites' pool";
    ASSERT_TRUE(FramesUntil(
        [&] {
            // The halo counts as lit only when its renderer is enabled and its tint is above zero.
            // The flag then stays set, because the halo may be dark again before the meal ends.
            haloLit = haloLit || (look.phoneHalo->enabled() && look.PhoneHaloTint() > 0.0f);
            // Any system of the pool will do, since which one gets used for a bite is not known
            // here.
            for (const auto& system : eating->Pool()) sprayed = sprayed || (system && system->isPlaying());
            // These are overwritten on each chewing check, so the last one decides.
            if (customer->characterAnimator->IsChewing()) {
                handWhileChewing = Shown(look.chopsticksRenderer);
                pocketWhileChewing = Shown(look.breastpocketChopsticksRenderers);
            }
            return stack->plates().size() == 1u;
        },
        30.0))
        << ToString(customer->characterBehavior->State()) << " " << customer->characterAnimator->CurrentState();
    EXPECT_TRUE(haloLit) << "the halo lit while it photographed the plate";
    EXPECT_TRUE(sprayed) << "the chewed tuna's bits flew from the mouth";
    const auto& phone = customer->characterAudio->phoneSounds;
    // Exactly one, so a sound started again on each lit frame would fail.
    EXPECT_EQ(std::count(phone.begin(), phone.end(), "phoneFX"), 1) << "the phone's sound once per lighting";
    EXPECT_TRUE(handWhileChewing) << "the chopsticks in the hand for the bite";
    EXPECT_FALSE(pocketWhileChewing) << "and out of the pocket";
    // Leaves two frames after the plate is on the pile for the chopsticks to change places.
    Frames(2);
    EXPECT_FALSE(Shown(look.chopsticksRenderer)) << "the meal over, the chopsticks go back";
    EXPECT_TRUE(Shown(look.breastpocketChopsticksRenderers));
}

// Starts each effect by hand, without a meal, and checks that it plays and sits where its joint
// is.
TEST_F(CustomerRigExtrasTest, EarSmokeSweatAndThePhoneFlashPlayFromTheirPoolsOnTheJoints) {
    auto& anim = *customer->characterAnimator;
    ASSERT_EQ(anim.earSmokePivots.size(), 2u);
    ASSERT_EQ(anim.sweatPivots.size(), 1u);
    ASSERT_TRUE(anim.phoneFlashPivot);
    ASSERT_TRUE(anim.PhoneFlashSystem()) << "the flash taken from its pool at late set-up";

    // Each row pairs the method that starts an effect with the list of joints it should appear on.
    // The list is held by pointer, so the loop reads the animator's own joints and not a copy.
    const struct {
        const char* what;
        void (CharacterAnimator::*start)();
        const std::vector<engine::Ref<engine::Transform>>* pivots;
    } cases[] = {{"ear smoke", &CharacterAnimator::StartEarSmoke, &anim.earSmokePivots},
                 {"sweat", &CharacterAnimator::StartSweating, &anim.sweatPivots}};
    for (const auto& c : cases) {
        (anim.*c.start)();
        Frames(1);
        for (const auto& pivot : *c.pivots) {
            // Must hold before the next line, which takes the child at childCount - 1; with no
            // children that index would be -1.
            ASSERT_GT(pivot->childCount(), 0) << c.what;
            // A joint may carry other children too, so the last one is taken as the system just
            // hung there.
            auto system = pivot->GetChild(pivot->childCount() - 1)->GetComponent<engine::ParticleSystem>();
            ASSERT_TRUE(system) << c.what << " hangs a particle system on its joint";
            EXPECT_TRUE(system->isPlaying()) << c.what;
            EXPECT_LT(glm::length(system->transform()->position() - pivot->position()), 1e-4f) << c.what;
        }
    }
    anim.CameraFlash(CharacterCFlashDirection::forward);
    // No frame is run in between: the flash has to be playing as soon as CameraFlash returns.
    EXPECT_TRUE(anim.PhoneFlashSystem()->isPlaying());
    EXPECT_EQ(anim.PhoneFlashSystem()->transform()->parent(), anim.phoneFlashPivot) << "the flash on its pivot";
    // Compared in the pivot's own space, so the small offset along its negative z holds whichever
    // way the customer's hand is turned.
    EXPECT_LT(glm::length(anim.PhoneFlashSystem()->transform()->localPosition() - engine::Vector3(0, 0, -0.065f)),
              1e-5f);
}

} // namespace
} // namespace Maroki

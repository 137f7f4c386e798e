// The lab's toy moments as the app shows them, with what each sets off: real particle puffs when a
// mushroom goes off, a flower lifts onto the plant, the ball is knocked and a toy pops up; a tap
// near a toy walks the plant to the toy; a wet plant walking grows a toy where it splashed; a storm
// makes the walking seedlings that came back with the plant jump; the fly eaten by a mouth bursts
// into crumbs that stay with the face; and the spider toy, set in a scene with the fly's googly
// eyes, watches the plant and stares when startled.
#include "games/plant_lab/character/CharacterAttachmentPoints.h"
#include "games/plant_lab/character/CharacterNurtureEffects.h"
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/character/CharacterReactor.h"
#include "games/plant_lab/character/LabLocomotion.h"
#include "games/plant_lab/character/MouthAccessory.h"
#include "games/plant_lab/chart_and_toys/AttachingFlower.h"
#include "games/plant_lab/chart_and_toys/PotatoBall.h"
#include "games/plant_lab/chart_and_toys/Spider.h"
#include "games/plant_lab/chart_and_toys/Storm.h"
#include "games/plant_lab/chart_and_toys/ToyManager.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/game/PlantManager.h"
#include "games/plant_lab/plants/SeedlingManager.h"
#include "games/plant_lab/scenes/BugEyes.h"
#include "games/plant_lab/scenes/LabController.h"
#include "games/plant_lab/scenes/LabFly.h"
#include "games/plant_lab/scenes/MotionParts.h"
#include "games/plant_lab/scenes/PlaceSpider.h"
#include "games/plant_lab/scenes/tests/PlantHostedFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Gruvio {
namespace {

using engine::Vector3;

class ToyHooksHosted : public PlantHostedFixture {
protected:
    void TearDown() override {
        Fly::treatPlantAsFlytrapForTesting = false;
        SeedlingManager::SetNumberOfSeedlings(0);
        NurtureEffects::Reset();
        PlantHostedFixture::TearDown();
    }
    static engine::Ref<ToyManager> Toys() {
        auto go = engine::GameObject::Find("ToyManager");
        return go ? go->GetComponent<ToyManager>() : nullptr;
    }
    // The live particles of the named puff's systems (none before it first played).
    static int Particles(const std::string& name) {
        auto holder = engine::GameObject::Find(name);
        if (!holder) return 0;
        int count = 0;
        for (const auto& system : holder->GetComponentsInChildren<engine::ParticleSystem>(true))
            count += system->particleCount();
        return count;
    }
    // Every toy moved out of the way, to the floor's far corner.
    static void ToysAway(const engine::Ref<ToyManager>& toys) {
        const Vector3 away{4.4f, 0.0f, 1.9f};
        for (const auto& m : toys->mushrooms()) m->transform()->SetPosition(away);
        for (const auto& f : toys->availableFlowers()) f->transform()->SetPosition(away + Vector3(-0.3f, 0.0f, 0.0f));
        if (toys->ball()) toys->ball()->transform()->SetPosition(away + Vector3(-0.6f, 0.25f, 0.0f));
    }
};

TEST_F(ToyHooksHosted, EachToyMomentPuffsRealParticlesWhereItHappens) {
    Enter();
    auto toys = Toys();
    auto plant = CurrentPlant();
    ASSERT_TRUE(toys && plant && toys->ball());
    Frames(60); // past the first second, when new toys pop up with a poof
    const Vector3 foot = plant->transform()->position();
    auto stepHere = [&] {
        const auto listeners = plant->OnStep;
        for (const auto& step : listeners) step(plant->transform()->position(), 1.0f);
    };
    // (the mushroom last: it throws the plant into the air)
    const struct {
        const char* puff;
        std::function<void()> moment;
    } cases[] = {
        {"flower_pickup",
         [&] {
             ToysAway(toys);
             ASSERT_FALSE(toys->availableFlowers().empty());
             toys->availableFlowers().front()->transform()->SetPosition(foot + Vector3(0.3f, 0.0f, 0.0f));
             stepHere();
         }},
        {"ball_hit",
         [&] {
             const Vector3 at = foot + Vector3(1.0f, 0.25f, 0.5f);
             toys->ball()->transform()->SetPosition(at);
             toys->ball()->GetComponent<PotatoBall>()->Collided(plant->gameObject(), Vector3(6.0f, 0.0f, 0.0f), at);
         }},
        {"toy_appear", [&] { ASSERT_TRUE(toys->AddFlowerAtPosition(foot + Vector3(-1.2f, 0.0f, 0.4f), false)); }},
        {"mushroom explosion",
         [&] {
             ToysAway(toys);
             toys->mushrooms().front()->transform()->SetPosition(plant->transform()->position());
             stepHere();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.puff);
        const int before = Particles(c.puff);
        c.moment();
        Frames(3);
        EXPECT_GT(Particles(c.puff), before) << "the puff is alive in the scene";
        auto holder = engine::GameObject::Find(c.puff);
        ASSERT_TRUE(holder);
        EXPECT_LT(glm::distance(holder->transform()->position(), foot), 3.0f) << "where the moment happened";
    }
    // A mushroom popping up later also puffs, once the flower's poof has gone.
    ASSERT_TRUE(FramesUntil([] { return Particles("toy_appear") == 0; }, 3.0));
    ASSERT_TRUE(toys->AddMushroomAtPosition(foot + Vector3(1.4f, 0.0f, 0.5f), ExplodingMushroom::Size::Small, false));
    Frames(2);
    EXPECT_GT(Particles("toy_appear"), 0);
}

TEST_F(ToyHooksHosted, ATapNearAToyWalksThePlantToTheToyAndOneFartherWalksItToTheTap) {
    Enter();
    auto toys = Toys();
    auto plant = CurrentPlant();
    ASSERT_TRUE(toys && plant);
    auto locomotion = std::dynamic_pointer_cast<LabLocomotion>(plant->locomotion);
    ASSERT_TRUE(locomotion);
    ToysAway(toys);
    Frames(2);
    // Where a tap on the floor to the left lands, with no toy near it.
    const engine::Vector2 tap{engine::Screen::width() * 0.25f, engine::Screen::height() * 0.15f};
    Tap(tap);
    ASSERT_TRUE(locomotion->_followingTarget);
    const Vector3 floor = locomotion->_targetPos;
    const Vector3 start = plant->transform()->position();
    auto mushroom = toys->mushrooms().front()->gameObject();
    auto ball = toys->ball();
    const struct {
        const char* what;
        Vector3 mushroomOffset, ballOffset;
        engine::Ref<engine::GameObject> expected; // null: the tapped point
    } cases[] = {
        {"a mushroom 1.2 away", {1.2f, 0.0f, 0.3f}, {3.0f, 0.25f, 0.3f}, mushroom},
        {"the ball nearer than the mushroom", {1.2f, 0.0f, 0.3f}, {0.7f, 0.25f, 0.2f}, ball},
        {"nothing within 2", {2.3f, 0.0f, 0.3f}, {2.6f, 0.25f, 0.4f}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // (back where it started, so it has not walked onto the toys)
        plant->transform()->SetPosition(start);
        mushroom->transform()->SetPosition(floor + c.mushroomOffset);
        ball->transform()->SetPosition(floor + c.ballOffset);
        Tap(tap);
        ASSERT_TRUE(locomotion->_followingTarget);
        // (the tapped point itself drifts a little as the camera follows the plant)
        const Vector3 want = c.expected ? c.expected->transform()->position() : floor;
        const float near = c.expected ? 0.05f : 0.3f;
        EXPECT_NEAR(locomotion->_targetPos.x, want.x, near);
        EXPECT_NEAR(locomotion->_targetPos.z, want.z, near);
    }
}

TEST_F(ToyHooksHosted, AWetPlantWalkingGrowsAToyWhereItSplashedAStepFromTheLast) {
    // The rule itself: more than 1 across the floor (height aside), and a chance above 0.95.
    const struct {
        Vector3 spot, last;
        float chance;
        bool due;
    } rules[] = {{{1.1f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 0.96f, true},
                 {{0.7f, 0.0f, 0.7f}, {0.0f, 0.0f, 0.0f}, 0.99f, false},
                 {{0.2f, 4.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 0.99f, false},
                 {{3.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 0.95f, false}};
    for (const auto& r : rules)
        EXPECT_EQ(CharacterNurtureEffects::WetToySpawnDue(r.spot, r.last, r.chance), r.due)
            << r.spot.x << " " << r.spot.y << " " << r.spot.z << " " << r.chance;

    Enter();
    auto toys = Toys();
    auto plant = CurrentPlant();
    ASSERT_TRUE(toys && plant && plant->nurtureEffects);
    // The kept toys far off, so the splashes' places are free.
    for (auto& info : ToyManager::mushroomInfos) info.position = {100.0f, 0.0f, 0.0f};
    for (auto& at : ToyManager::flowerPositions) at = {100.0f, 0.0f, 0.0f};
    const std::size_t toysBefore = toys->mushrooms().size() + toys->flowers().size();
    NurtureEffects::factor = 1.0f;
    plant->nurtureEffects->Add(NurtureEffectType::Wet);
    auto locomotion = std::dynamic_pointer_cast<LabLocomotion>(plant->locomotion);
    ASSERT_TRUE(locomotion);
    // It walks to and fro along the front of the floor.
    const Vector3 start = plant->transform()->position();
    bool asked = false;
    for (int leg = 0; leg < 8 && !asked; ++leg) {
        locomotion->SetTarget(start + Vector3(leg % 2 == 0 ? -2.5f : 2.5f, 0.0f, 0.0f));
        asked = FramesUntil([&] { return toys->nextToySpawnDelay() > 0.0f; }, 3.0);
    }
    ASSERT_TRUE(asked) << "a splash asked for a toy";
    EXPECT_TRUE(FramesUntil([&] { return toys->mushrooms().size() + toys->flowers().size() > toysBefore; }, 2.5))
        << "a toy grew a second later";
    plant->nurtureEffects->Add(NurtureEffectType::None);
    NurtureEffects::Reset();
}

TEST_F(ToyHooksHosted, AStormMakesTheWalkingSeedlingsJumpAndLeavesTheSproutsBe) {
    SeedlingManager::SetNumberOfSeedlings(2);
    Enter();
    auto seedlingsObject = engine::GameObject::Find("Seedlings");
    ASSERT_TRUE(seedlingsObject);
    auto seedlings = seedlingsObject->GetComponent<SeedlingManager>();
    ASSERT_TRUE(seedlings);
    ASSERT_EQ(seedlings->GetSeedlings().size(), 2u) << "the sprouts by the plant's spot";
    auto storm = Storm::Instance();
    ASSERT_TRUE(storm && storm->seedlings);
    EXPECT_TRUE(storm->seedlings().empty()) << "sprouts do not walk";

    // Three walking seedlings a station brought along.
    auto game = GameManager::Instance();
    ASSERT_TRUE(game && game->plantManager);
    std::vector<engine::Ref<CharacterPlant>> walking;
    for (int i = 0; i < 3; ++i) {
        auto plant = game->plantManager->InstantiatePlant<CharacterPlant>(
            game->plantManager->GetPlantIdForType(CurrentType()),
            CurrentPlant()->transform()->position() + Vector3(-1.0f - 0.6f * i, 0.0f, 0.3f));
        ASSERT_TRUE(plant);
        // (a walking seedling has the lab's walking, the camera not followed)
        GiveLabLocomotion(plant, true);
        if (auto lab = std::dynamic_pointer_cast<LabLocomotion>(plant->locomotion)) lab->shouldFollowCamera = false;
        walking.push_back(plant);
        seedlings->AddSeedling(plant->gameObject());
    }
    seedlings->AddSeedling(walking.front()->gameObject());
    ASSERT_EQ(seedlings->GetSeedlings().size(), 5u) << "one added twice counts once";
    ASSERT_EQ(storm->seedlings().size(), 3u);
    // (a reaction asked for while another runs waits as the pending one)
    auto jumping = [](const engine::Ref<CharacterPlant>& s) {
        return s->characterReactor->currentReaction.reaction == ReactionEnum::Jump ||
               s->characterReactor->pendingReaction.reaction == ReactionEnum::Jump;
    };
    auto readyToJump = [&] {
        for (const auto& s : walking)
            if (s->state != CharacterPlant::State::Idle || !s->characterReactor || jumping(s)) return false;
        return true;
    };
    ASSERT_TRUE(FramesUntil(readyToJump, 10.0)) << "they stand idle";
    engine::Random::InitState(71);
    int jumps = 0, chances = 0;
    for (int flash = 0; flash < 6; ++flash) {
        ASSERT_TRUE(FramesUntil(readyToJump, 10.0));
        storm->StartLighting();
        for (const auto& s : walking) {
            ++chances;
            if (jumping(s)) ++jumps;
        }
    }
    EXPECT_GT(jumps, 0) << "some jump";
    EXPECT_LT(jumps, chances) << "but only by chance";
}

TEST_F(ToyHooksHosted, TheFlyEatenByAMouthBurstsIntoCrumbsThatStayWithTheFace) {
    // The crumbs' direction is the mouth's up, whichever way it points.
    for (const Vector3 up : {Vector3(0.0f, 1.0f, 0.0f), Vector3(0.0f, 0.0f, 1.0f), Vector3(0.6f, 0.8f, 0.0f)}) {
        const Vector3 forward = Fly::EatenParticlesRotation(up) * Vector3(0.0f, 0.0f, 1.0f);
        EXPECT_NEAR(glm::distance(forward, glm::normalize(up)), 0.0f, 1e-4f) << up.x << " " << up.y << " " << up.z;
    }
    EXPECT_FLOAT_EQ(glm::length(Fly::EatenParticlesRotation(Vector3(0.0f))), 1.0f) << "no axis: no turn";

    Fly::treatPlantAsFlytrapForTesting = true;
    Enter();
    auto go = engine::GameObject::Find("LabFly");
    ASSERT_TRUE(go);
    auto fly = go->GetComponent<Fly>();
    auto plant = CurrentPlant();
    ASSERT_TRUE(fly && plant && plant->attachmentPoints);
    auto mouthAccessory = plant->attachmentPoints->GetMouthAccessory().As<MouthAccessory>();
    ASSERT_TRUE(mouthAccessory) << "the lab's plant has a mouth that chews";
    auto mouth = mouthAccessory->transform();
    fly->StartFlying();
    ASSERT_TRUE(FramesUntil([&] { return fly->state() == Fly::State::Eaten; }, 40.0)) << "the fly is snapped up";
    Frames(2);
    EXPECT_GT(Particles("fly_eaten"), 0);
    auto crumbs = engine::GameObject::Find("fly_eaten");
    ASSERT_TRUE(crumbs);
    EXPECT_EQ(crumbs->transform()->parent(), mouth->parent()) << "with the face";
    const Vector3 want = Fly::EatenParticlesAt(mouth->position(), mouth->up(), fly->mouthOffset);
    EXPECT_LT(glm::distance(crumbs->transform()->position(), want), 0.3f);
}

TEST_F(ToyHooksHosted, TheSpiderWithTheFlysEyesWatchesThePlantAndStaresWhenStartled) {
    Enter();
    auto plant = CurrentPlant();
    ASSERT_TRUE(plant);
    // (in the lab's scene for the test: the lab itself has no spider)
    auto root = Toys()->transform()->parent()->gameObject();
    auto spider = PlaceSpider(root, plant->transform()->position() + Vector3(1.5f, 0.0f, 1.0f));
    ASSERT_TRUE(spider);
    auto mesh = spider->GetComponent<engine::MeshFilter>();
    EXPECT_TRUE(mesh && mesh->sharedMesh()) << "the spider's model";
    auto eyes = spider->GetComponent<BugEyes>();
    ASSERT_TRUE(eyes && eyes->pupil.transform);
    ASSERT_EQ(eyes->eyeLids.size(), 2u);
    const Vector3 rest = eyes->pupil.transform->localPosition();
    Frames(60);
    EXPECT_GT(eyes->lookAtWeight(), 0.3f) << "it watches the plant";
    EXPECT_GT(glm::distance(eyes->pupil.transform->localPosition(), rest), 1e-4f) << "its pupils slide";
    spider->Surprise(1.0f);
    Frames(3);
    EXPECT_TRUE(eyes->IsSurprised());
    for (const auto& lid : eyes->lids()) EXPECT_LT(lid.transform->localScale().y, 0.05f) << "wide open";
    ASSERT_TRUE(FramesUntil([&] { return spider->surpriseTimer() <= 0.0f; }, 4.0));
    ASSERT_TRUE(FramesUntil([&] { return !eyes->IsSurprised(); }, 3.0)) << "and calms down";
}

} // namespace
} // namespace Gruvio

// The cat's treatment scene built from the real content and played in the hosted app by a scripted
// finger: the pad rubbed over every dirt spot, the bottle held over the scratch until its drops have
// healed it, the patch laid on, and the stars on to the feeding with the cat healed; and a visit
// left by the home button half way, which leaves nothing of the scene behind.
#include "games/animal_doctor/scenes/tests/HealSceneHosting.h"
#include "games/animal_doctor/tools/DragDropObject.h"
#include "games/animal_doctor/tools/DropTargets.h"
#include "games/animal_doctor/tools/FlaskNew.h"
#include "games/animal_doctor/treatments/Cotton.h"
#include "games/animal_doctor/treatments/Heal_Cat.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

namespace Pawlo {
namespace {

using engine::Ref;
using engine::TouchPhase;
using engine::Vector3;

class HealCatScene : public testing::HealSceneHosting {
protected:
    static bool Shows(const Ref<SpriteAnimsHelper>& figure) {
        auto sprite = figure ? figure->GetComponent<engine::SpriteRenderer>() : nullptr;
        return sprite && sprite->sprite();
    }
    // Frames until the tool stands still at its resting place.
    bool Resting(const Ref<engine::Transform>& tool, const Ref<engine::Transform>& rest) {
        return FramesUntil([&] { return tool && glm::length(tool->position() - rest->position()) < 1e-3f; }, 8.0);
    }
};

TEST_F(HealCatScene, EveryPieceIsThereAndThePlayedTreatmentEndsInTheFeedingWithTheCatHealed) {
    IntoTreatment("Cat");
    auto cat = engine::Object::FindObjectOfType<Heal_Cat>();
    ASSERT_TRUE(cat);
    ASSERT_TRUE(cat->cottonPiece && cat->flask && cat->wound && cat->patch && cat->patchAnim);
    for (const auto& face : {cat->EyeAnim, cat->WhiskersAnim}) {
        ASSERT_TRUE(Shows(face));
        for (const char* range : {"Blink", "Angry0", "Angry1", "Angry2", "Happy0", "Happy1"})
            EXPECT_TRUE(face->FindAnimation(range)) << range;
    }
    EXPECT_TRUE(cat->patchAnim->FindAnimation(Heal_Cat::kPatchClip));
    EXPECT_FALSE(cat->flask->gameObject()->activeSelf());
    EXPECT_FALSE(cat->patch->gameObject()->activeSelf());
    EXPECT_FALSE(cat->patchAnim->gameObject()->activeSelf());
    ASSERT_TRUE(cat->MyAudio && cat->MyAudio->clip()) << "the angry sound";
    EXPECT_TRUE(cat->CarHorn);
    auto pad = cat->cottonPiece;
    ASSERT_EQ(pad->amountOfDirt, 3);
    for (const auto& spot : pad->Dirts) EXPECT_TRUE(Shows(spot->GetComponent<SpriteAnimsHelper>()));
    EXPECT_TRUE(pad->BrushAudioClip && pad->rend);
    auto wound = cat->wound;
    ASSERT_EQ(wound->Wounds.size(), 3u);
    EXPECT_TRUE(wound->Wounds[0]->activeSelf());
    EXPECT_FALSE(wound->Wounds[1]->activeSelf());
    EXPECT_TRUE(wound->GetComponent<engine::BoxCollider2D>());
    auto flask = cat->flask;
    ASSERT_TRUE(flask->drop && flask->spawnDropsTransform);
    EXPECT_TRUE(flask->drop->GetComponent<Drop>() && flask->drop->GetComponent<engine::Rigidbody2D>());
    EXPECT_TRUE(flask->drop->GetComponentInChildren<SpriteAnimsHelper>()->FindAnimation("Splat"));
    EXPECT_NEAR(glm::length(At(cat->patch->MoveToTransform) - At(wound->transform())), 0.0f, 1e-4f)
        << "the patch goes on the scratch";

    // Cleaning: the pad rubbed over each spot in turn until it is gone, then let go.
    ASSERT_TRUE(Resting(pad->transform(), pad->InTransform));
    Touch(TouchPhase::Began, At(pad->transform()));
    ASSERT_TRUE(pad->isPicked);
    for (const auto& spot : std::vector<Ref<DirtSpots>>(pad->Dirts)) {
        const Vector3 at = At(spot->transform());
        for (int i = 0; i < 400 && spot; ++i) Touch(TouchPhase::Moved, at + Vector3{i % 2 ? 0.3f : -0.3f, 0.0f, 0.0f});
        EXPECT_FALSE(spot) << "rubbed clean";
    }
    EXPECT_EQ(pad->amountOfDirt, 0);
    EXPECT_FALSE(flask->gameObject()->activeSelf()) << "the step ends only at the release";
    Touch(TouchPhase::Ended, At(pad->transform()));

    // Medicine: the bottle comes once the pad has gone; held with its spout over the scratch.
    ASSERT_TRUE(FramesUntil([&] { return flask->gameObject()->activeSelf(); }, 3.0));
    ASSERT_TRUE(Resting(flask->transform(), flask->InTransform));
    const Vector3 spout = At(flask->spawnDropsTransform) - At(flask->transform());
    const Vector3 over = At(wound->transform()) - spout + Vector3{0.0f, 0.6f, 0.0f};
    Touch(TouchPhase::Began, At(flask->transform()));
    for (int i = 1; i <= 20; ++i)
        Touch(TouchPhase::Moved, At(flask->InTransform) + (over - At(flask->InTransform)) * (i / 20.0f));
    bool angry = false;
    for (int i = 0; i < 10 * 60 && !wound->healed(); ++i) {
        Touch(TouchPhase::Stationary, over);
        angry = angry || cat->EyeAnim->currentAnimName.rfind("Angry", 0) == 0;
    }
    ASSERT_TRUE(wound->healed()) << "the drops healed the scratch";
    EXPECT_TRUE(angry) << "the first drop stings";
    Touch(TouchPhase::Ended, over);

    // The patch comes the bottle's flight after; laid on the scratch.
    auto patch = cat->patch;
    ASSERT_TRUE(FramesUntil([&] { return patch->gameObject()->activeSelf(); }, 3.0));
    ASSERT_TRUE(Resting(patch->transform(), patch->InTransform));
    Drag(At(patch->transform()), At(wound->transform()), 16, 10);
    ASSERT_TRUE(FramesUntil([] { return VirtualTouch::inputBusy; }, 2.0)) << "no touch once the patch is on";
    EXPECT_TRUE(cat->patchAnim->gameObject()->activeSelf());
    EXPECT_EQ(cat->patchAnim->currentAnimName, Heal_Cat::kPatchClip);
    EXPECT_EQ(cat->EyeAnim->currentAnimName.rfind("Happy", 0), 0u);
    EXPECT_EQ(cat->MyAudio->clip(), cat->CarHorn);
    EXPECT_FALSE(Game_Controller::HealedAnimal.at("Cat"));
    ASSERT_TRUE(OnToTheFeeding(5.0));
    EXPECT_TRUE(Game_Controller::HealedAnimal.at("Cat"));
}

TEST_F(HealCatScene, HomeHalfWayLeavesNothingOfTheSceneBehind) {
    IntoTreatment("Cat");
    auto cat = engine::Object::FindObjectOfType<Heal_Cat>();
    ASSERT_TRUE(cat);
    const engine::WeakRef<Heal_Cat> controller(cat);
    const engine::WeakRef<Cotton> pad(cat->cottonPiece);
    const engine::WeakRef<FlaskNew> flask(cat->flask);
    const engine::WeakRef<engine::GameObject> drop(cat->flask->drop);
    ASSERT_TRUE(FramesUntil([&] { return !cat->cottonPiece->isPicked && cat->cottonPiece->useBrushAudio; }, 8.0));
    Touch(TouchPhase::Began, At(cat->cottonPiece->transform()));
    Touch(TouchPhase::Moved, At(cat->cottonPiece->transform()) + Vector3{0.5f, 2.0f, 0.0f});
    cat = nullptr;
    Home();
    EXPECT_TRUE(controller.Expired());
    EXPECT_TRUE(pad.Expired());
    EXPECT_TRUE(flask.Expired()) << "the bottle that never came";
    EXPECT_TRUE(drop.Expired()) << "and its drop's template";
}

} // namespace
} // namespace Pawlo

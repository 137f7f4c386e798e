// The spider's eye-drop scene built from the real content and played by a scripted finger: every
// eye tired, tinted and wired, the flask flown in and carried above each eye until a real drop
// heals it, the finish at the release, and on through the feeding; and home in the middle leaves
// nothing of the scene behind.
#include "games/animal_doctor/scenes/tests/HealSceneHosting.h"
#include "games/animal_doctor/tools/FlaskNew.h"
#include "games/animal_doctor/treatments/Heal_Spider.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/MeshFilter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Pawlo {
namespace {

using engine::TouchPhase;

class HealSpiderScene : public testing::HealSceneHosting {
protected:
    // (vertex colours are kept at a byte a channel)
    static bool Near(const engine::Color& a, const engine::Color& b) {
        return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f &&
               std::abs(a.a - b.a) < 0.01f;
    }
    // Carries the flask from where it is to above the eye and holds it there until the eye heals.
    bool DripOnto(const engine::Ref<FlaskNew>& flask, const engine::Ref<Eye>& eye) {
        const engine::Vector3 from = flask->transform()->position();
        const engine::Vector3 e = eye->transform()->position();
        const float drop = flask->transform()->position().y - flask->spawnDropsTransform->position().y;
        const engine::Vector3 above{e.x, e.y + drop + 0.4f, 0.0f};
        Finger(TouchPhase::Began, from);
        Frames(1);
        for (int i = 1; i <= 20; ++i) {
            Finger(TouchPhase::Moved, from + (above - from) * (static_cast<float>(i) / 20.0f));
            Frames(1);
        }
        const bool healed = FramesUntil([&] { return eye->isHealed; }, 4.0);
        Finger(TouchPhase::Ended, above);
        Frames(1);
        return healed;
    }
};

TEST_F(HealSpiderScene, EveryEyeGetsItsDropsFromTheFlaskAndTheSpiderGoesOnToTheFeeding) {
    IntoTreatment("Spider");
    auto spider = engine::Object::FindObjectOfType<Heal_Spider>();
    ASSERT_TRUE(spider);
    ASSERT_TRUE(spider->animal) << "the head, found by its name";
    auto head = spider->animal->GetComponent<engine::Animation>();
    ASSERT_TRUE(head);
    EXPECT_TRUE(head->GetClip("spindelMinigameInteract") && head->GetClip("spindelMinigameIdle"));
    EXPECT_TRUE(spider->GetComponent<engine::AudioSource>()->clip()) << "the closing sound";
    ASSERT_TRUE(spider->MyFlask);
    auto flask = spider->MyFlask;
    ASSERT_TRUE(flask->drop && flask->drop->GetComponent<Drop>() && flask->drop->GetComponent<engine::Rigidbody2D>());
    ASSERT_TRUE(flask->InTransform && flask->OutTransform && flask->spawnDropsTransform);
    EXPECT_TRUE(engine::Object::FindObjectOfType<GUI_Button_Home>());

    ASSERT_EQ(spider->eyes.size(), 6u);
    EXPECT_EQ(spider->eyesAmount, 6);
    for (const auto& eye : spider->eyes) {
        SCOPED_TRACE(eye->gameObject()->name());
        ASSERT_TRUE(eye->IrisTransform && eye->MyMesh && eye->MyAnim);
        EXPECT_EQ(eye->FlaskTransform, flask->transform());
        EXPECT_TRUE(eye->GetComponent<engine::Collider2D>()) << "a drop can land on it";
        for (const char* clip : {"OpenToTired", "TiredBlink", "TiredToOpen", "OpenBlink", "Close", "Open"})
            EXPECT_TRUE(eye->MyAnim->GetClip(clip)) << clip;
        ASSERT_FALSE(eye->MyMesh->colors().empty());
        EXPECT_TRUE(Near(eye->MyMesh->colors().front(), eye->NotHealedColor)) << "tinted while sore";
        EXPECT_NE(eye->IrisTransform->GetComponent<engine::MeshFilter>()->sharedMesh(), nullptr);
    }

    // The flask flies in, then is carried above each eye in turn.
    ASSERT_TRUE(FramesUntil(
        [&] { return glm::distance(flask->transform()->position(), flask->InTransform->position()) < 0.05f; }, 6.0));
    for (size_t i = 0; i < spider->eyes.size(); ++i) {
        auto eye = spider->eyes[i];
        if (eye->isHealed) continue; // (a drop on the way may have found it first)
        SCOPED_TRACE(eye->gameObject()->name());
        ASSERT_TRUE(DripOnto(flask, eye));
        EXPECT_FALSE(eye->GetComponent<engine::Collider2D>()) << "later drops pass a healed eye";
    }
    EXPECT_EQ(spider->eyesAmount, 0);
    ASSERT_TRUE(FramesUntil([&] { return spider->finishing(); }, 2.0)) << "finished at the release";
    EXPECT_TRUE(VirtualTouch::inputBusy);
    for (const auto& eye : spider->eyes) EXPECT_TRUE(eye->busy);
    EXPECT_TRUE(FramesUntil(
        [&] {
            for (const auto& eye : spider->eyes)
                if (!Near(eye->MyMesh->colors().front(), engine::Color::black())) return false;
            return true;
        },
        1.0))
        << "every tint has faded to black";
    OnThroughTheFeeding("Spider");
    Home();
}

TEST_F(HealSpiderScene, HomeWhileTheFlaskIsHeldLeavesNothingOfTheSceneBehind) {
    IntoTreatment("Spider");
    auto spider = engine::Object::FindObjectOfType<Heal_Spider>();
    ASSERT_TRUE(spider && spider->MyFlask);
    const engine::WeakRef<Heal_Spider> controller = spider;
    const engine::WeakRef<FlaskNew> flask = spider->MyFlask;
    const engine::WeakRef<Eye> eye = spider->eyes.front();
    ASSERT_TRUE(FramesUntil(
        [&] {
            return spider->MyFlask->InTransform && glm::distance(spider->MyFlask->transform()->position(),
                                                                 spider->MyFlask->InTransform->position()) < 0.05f;
        },
        6.0));
    Finger(TouchPhase::Began, spider->MyFlask->transform()->position());
    Frames(30);
    ASSERT_TRUE(spider->MyFlask->isPicked) << "held, dripping";
    EXPECT_GT(spider->MyFlask->dropsMade, 0);
    spider = nullptr;
    Home();
    engine::Input::InjectTouch(0, TouchPhase::Ended, {10.0f, 10.0f});
    Frames(5);
    EXPECT_TRUE(controller.Expired());
    EXPECT_TRUE(flask.Expired());
    EXPECT_TRUE(eye.Expired());
}

} // namespace
} // namespace Pawlo

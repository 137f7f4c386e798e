// The creature's drag through the lab's real touch dispatcher, with fingers scripted on a real
// camera: a press beside the rim is claimed (the box is 1.5 larger than the drawn mesh), a press
// further out is not, a second finger is left alone, the finger leads the ring body, and the
// release lets it fly.
#include "games/elements_lab/creature/tests/CreatureFixture.h"

#include "games/elements_lab/creature/AB2DBlob.h"
#include "games/elements_lab/creature/B2DBlob.h"
#include "games/elements_lab/creature/B2DGasBlob.h"
#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/creature/BlobDescription.h"
#include "games/elements_lab/creature/BlobDrag.h"
#include "games/elements_lab/kit/AudioManager.h"
#include "games/elements_lab/kit/DedozaZazad.h"
#include "games/elements_lab/kit/STTouch.h"
#include "games/elements_lab/physics/ToyDrag.h"

#include "games/kit/physics2d/B2DBody.h"
#include "games/kit/physics2d/B2DWorld.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Zintra {
namespace {

using engine::Vector2;
using engine::Vector3;
using GamesKit::Zuduze::STTouchState;

// Fingers the test puts down, moves and lifts (State = Release): a press is reported once as a
// press and then held, a lift once as a release and then gone.
class DragFingers : public GamesKit::Zuduze::TouchProxy {
public:
    bool Update(GamesKit::Zuduze::DedozaZazad& st) override {
        std::erase_if(fingers, [this](const auto& f) {
            if (!liftReported.count(f.get())) return false;
            liftReported.erase(f.get());
            pressReported.erase(f.get());
            return true;
        });
        for (auto& f : fingers) {
            if (pressReported.count(f.get()) && f->State == STTouchState::Press) f->State = STTouchState::Hold;
            st.SubmitTouch(f);
            pressReported.insert(f.get());
            if (f->State == STTouchState::Release) liftReported.insert(f.get());
        }
        return !fingers.empty();
    }
    void ReleaseAllTouches() override {
        for (auto& f : fingers) f->State = STTouchState::Release;
    }
    std::vector<GamesKit::Zuduze::STTouchRef> fingers;

private:
    std::set<const void*> pressReported, liftReported;
};

const std::map<std::string, std::string> kDragElements = {
    {"Dr", R"({"$type":"Zintra.BlobDescription","name":"Dr"})"},
    {"Gs", R"({"$type":"Zintra.BlobDescription","name":"Gs","ShapeType":"GAS","Width":1.0,"Height":1.0})"},
};

class CreatureDrag : public testing::CreatureFixture {
protected:
    CreatureDrag() : CreatureFixture(kDragElements) { gravity = Vector2(0.0f); }

    void SetUp() override {
        CreatureFixture::SetUp();
        auto camObject = engine::GameObject::Create("Camera");
        camObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        camera = camObject->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5.0f);
        dispatcher = AddTouchDispatcher(*engine::GameObject::Create("Touch"), camera);
        auto proxy = std::make_unique<DragFingers>();
        fingers = proxy.get();
        dispatcher->SetProxy(std::move(proxy));

        controller = MakeCreature("Dr");
        renderer = controller->GetComponent<engine::MeshRenderer>();
        ring = controller->RingBody();
        drag = controller->GetBlobDrag();
        Frames(2); // the dispatcher starts two frames after it is first active
    }

    GamesKit::Zuduze::STTouchRef Press(Vector2 world) {
        auto f = std::make_shared<STTouch>();
        f->Index = static_cast<int>(fingers->fingers.size()) + 1;
        f->State = STTouchState::Press;
        MoveTo(*f, world);
        fingers->fingers.push_back(f);
        return f;
    }
    void MoveTo(GamesKit::Zuduze::STTouch& f, Vector2 world) const {
        const Vector3 s = camera->WorldToScreenPoint({world.x, world.y, 0.0f});
        f.Position = Vector2(s.x, s.y);
    }

    engine::Ref<engine::Camera> camera;
    engine::Ref<DedozaZazad> dispatcher;
    DragFingers* fingers = nullptr;
    engine::Ref<engine::MeshRenderer> renderer;
    engine::Ref<B2DBlob> ring;
    engine::Ref<BlobDrag> drag;
    engine::Ref<BlobController> controller;
};

TEST_F(CreatureDrag, APressBesideTheRimIsClaimedAndOneFurtherOutIsNot) {
    struct Case {
        float beside;
        bool claimed;
    };
    for (const Case& c : {Case{0.8f, false}, Case{0.7f, true}}) {
        SCOPED_TRACE(c.beside);
        const engine::Bounds drawn = renderer->bounds();
        auto f = Press(Vector2(drawn.max().x + c.beside, drawn.center.y));
        Frames(1);
        EXPECT_EQ(drag->Draging, c.claimed);
        EXPECT_EQ(f->Used, c.claimed);
        EXPECT_EQ(ring->mouseJoint != nullptr, c.claimed);
        f->State = STTouchState::Release;
        Frames(2);
        EXPECT_FALSE(drag->Draging);
        EXPECT_EQ(ring->mouseJoint, nullptr);
    }
}

TEST_F(CreatureDrag, AGasShowsNoMeshSoItsBoxGrowsByItsRadiusFirst) {
    ASSERT_TRUE(controller->ChangeBlobDescription("Gs", false));
    controller->Supend();
    controller->Resume(Vector3(2.0f, 1.0f, 0.0f), false); // away from the world's origin
    Frames(2);
    ASSERT_EQ(controller->CurrentBody(), engine::Ref<AB2DBlob>(controller->GasBody()));
    const engine::Bounds box = drag->HitBox();
    EXPECT_NEAR(box.center.x, 2.0f, 0.05f) << "the box is on the creature";
    EXPECT_NEAR(box.center.y, 1.0f, 0.05f);
    EXPECT_NEAR(box.size().x, 1.0f + 1.5f, 1e-4f); // no width, then the radius, then 1.5
    EXPECT_NEAR(box.size().y, 1.0f + 1.5f, 1e-4f);
    auto f = Press(Vector2(box.center.x + 1.2f, box.center.y));
    Frames(1);
    EXPECT_TRUE(drag->Draging);
    EXPECT_TRUE(f->Used);
}

TEST_F(CreatureDrag, TheFingerLeadsTheBodyASecondFingerIsLeftAloneAndTheReleaseThrows) {
    auto first = Press(Vector2(0.0f, 0.0f));
    Frames(1);
    ASSERT_TRUE(drag->Draging);
    ASSERT_EQ(drag->HeldTouch(), first);

    auto second = Press(Vector2(0.2f, 0.0f));
    Frames(1);
    EXPECT_FALSE(second->Used);
    EXPECT_EQ(drag->HeldTouch(), first);

    MoveTo(*first, Vector2(3.0f, 1.0f));
    Frames(1);
    EXPECT_NEAR(ring->MouseTarget.x, 3.0f, 0.01f);
    EXPECT_NEAR(ring->MouseTarget.y, 1.0f, 0.01f);
    Frames(20);
    EXPECT_GT(ring->Center.x, 1.0f) << "the body follows the finger";

    first->State = STTouchState::Release;
    Frames(2);
    EXPECT_FALSE(drag->Draging);
    EXPECT_EQ(ring->mouseJoint, nullptr);
    const float x = ring->Center.x;
    Frames(5);
    EXPECT_NE(ring->Center.x, x) << "let go, it flies on with the speed it had";
}

TEST_F(CreatureDrag, ACreaturePutAwayMidDragLetsGoOfTheFinger) {
    Press(Vector2(0.0f, 0.0f));
    Frames(1);
    ASSERT_TRUE(drag->Draging);
    controller->Supend();
    EXPECT_FALSE(drag->HeldTouch());
    controller->Resume(Vector3(1.0f, 0.0f, 0.0f), false);
    Frames(2);
    EXPECT_FALSE(drag->Draging);
    EXPECT_EQ(ring->mouseJoint, nullptr);
}

TEST_F(CreatureDrag, AThrowSoundsOnlyWhenTheBodyFliesFasterThanTwoTenthsAStep) {
    engine::AudioEngine::SetManualRender(true);
    const auto thrown = engine::AudioClip::Create("Audio/elementThrown.wav", 1, 8000, std::vector<float>(8000, 0.1f));
    AudioManager::SetClipLookup([&](std::string_view key) -> engine::Ref<engine::AudioClip> {
        return key == "Audio/elementThrown.wav" ? thrown : nullptr;
    });
    // The sound player made at the drag's start goes, so that the next one looks sounds up here.
    engine::Object::DestroyImmediate(AudioManager::audioManagerObject());
    struct Case {
        float step; // the body's movement over its last physics step
        bool sounds;
    };
    for (const Case& c : {Case{0.1f, false}, Case{0.3f, true}}) {
        SCOPED_TRACE(c.step);
        auto f = Press(Vector2(0.0f, 0.0f));
        Frames(1);
        ASSERT_EQ(drag->HeldTouch(), f);
        // The release as the dispatcher hands it over, right after a step of that speed.
        f->State = STTouchState::Release;
        ring->Velocity = Vector2(c.step, 0.0f);
        drag->OnTouch({f});
        EXPECT_FALSE(drag->HeldTouch());
        bool heard = false;
        for (const auto& source : AudioManager::instance()->sources)
            heard = heard || (source->isPlaying() && source->clip() == thrown);
        EXPECT_EQ(heard, c.sounds);
        Frames(2);
    }
}

// A toy held by a finger while it goes (a mini creature merged away or popped), the whole object
// at once or its drag first: the drag lets go without touching a joint its body took along.
TEST_F(CreatureDrag, AToyThatGoesWhileDraggedLetsGoWithoutAStaleJoint) {
    for (const bool wholeObject : {true, false}) {
        SCOPED_TRACE(wholeObject ? "the whole toy" : "its drag, then its body");
        auto toy = engine::GameObject::Create("Toy");
        toy->SetActive(false);
        toy->transform()->SetPosition({3.0f, 0.0f, 0.0f});
        toy->AddComponent<engine::MeshFilter>()->SetSharedMesh(Square());
        toy->AddComponent<engine::MeshRenderer>();
        auto body = toy->AddComponent<GamesKit::B2DBody>();
        body->type = B2_DYNAMIC_BODY;
        toy->AddComponent<GamesKit::B2DCircleShape>();
        auto toyDrag = toy->AddComponent<ToyDrag>();
        // (a mini creature's drag: a finger may take it at once)
        toyDrag->IsMiniBlob = true;
        toy->SetActive(true);
        Frames(2);
        auto f = Press(Vector2(3.0f, 0.0f));
        Frames(2);
        ASSERT_TRUE(toyDrag->Draging) << "the finger took the toy";
        ASSERT_TRUE(toyDrag->mouseJoint);
        if (wholeObject) {
            engine::Object::Destroy(toy);
        } else {
            engine::Object::Destroy(toyDrag);
            engine::Object::Destroy(body);
        }
        Frames(2);
        f->State = STTouchState::Release;
        Frames(2);
        if (!wholeObject) engine::Object::Destroy(toy);
        Frames(1);
    }
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "refused"), 0);
}

} // namespace
} // namespace Zintra

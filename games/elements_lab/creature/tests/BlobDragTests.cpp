// The creature's drag through the lab's real touch dispatcher, with fingers scripted on a real
// camera: a press beside the rim is claimed (the box is 1.5 larger than the drawn mesh), a press
// further out is not, a second finger is left alone, the finger leads the ring body, and the
// release lets it fly.
#include "games/elements_lab/creature/B2DBlob.h"
#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/creature/BlobDescription.h"
#include "games/elements_lab/creature/BlobDrag.h"
#include "games/elements_lab/kit/DedozaZazad.h"
#include "games/elements_lab/kit/STTouch.h"

#include "games/kit/physics2d/B2DWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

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

class Drag : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Time::SetFixedDeltaTime(1.0f / 60.0f);
        engine::GameObject::Create("World")->AddComponent<GamesKit::B2DWorld>()->Gravity = Vector2(0.0f);

        auto camObject = engine::GameObject::Create("Camera");
        camObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        camera = camObject->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5.0f);
        dispatcher = AddTouchDispatcher(*engine::GameObject::Create("Touch"), camera);
        auto proxy = std::make_unique<DragFingers>();
        fingers = proxy.get();
        dispatcher->SetProxy(std::move(proxy));

        auto go = engine::GameObject::Create("Creature");
        go->SetActive(false);
        go->AddComponent<engine::MeshFilter>();
        renderer = go->AddComponent<engine::MeshRenderer>();
        ring = go->AddComponent<B2DBlob>();
        drag = go->AddComponent<BlobDrag>();
        controller = go->AddComponent<BlobController>();
        std::string error;
        controller->MainDescription =
            BlobDescription::FromJsonText(R"({"$type":"Zintra.BlobDescription","name":"Dr"})", error);
        ASSERT_TRUE(controller->MainDescription) << error;
        go->SetActive(true);
        Frames(3); // the dispatcher starts two frames after it is first active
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

TEST_F(Drag, APressBesideTheRimIsClaimedAndOneFurtherOutIsNot) {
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

TEST_F(Drag, TheFingerLeadsTheBodyASecondFingerIsLeftAloneAndTheReleaseThrows) {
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

} // namespace
} // namespace Zintra

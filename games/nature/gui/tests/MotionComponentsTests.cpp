// The two motion components no scene of the game places yet: the spinner turns about its own axis
// by its speed, and the tab waits its own width beyond its place, peeks in by 0.12 of it, follows a
// drag between 0.35 and 0.75 of its width in (sine-eased) and settles at its peek when let go,
// from either edge.
#include "games/nature/gui/MotionComponents.h"
#include "games/nature/gui/tests/GuiTestScene.h"

#include <cmath>
#include <numbers>

namespace Feldra::Runtime::Gui::Testing {
namespace {

using MotionTest = GuiScene;

TEST_F(MotionTest, TheSpinnerTurnsAboutItsOwnAxisByItsSpeed) {
    auto go = engine::GameObject::Create("Spinner");
    go->transform()->SetRotation(engine::Quat::Euler(90, 0, 0));
    auto spin = go->AddComponent<Rotate>();
    spin->Velocity = 90;
    Frames(60);
    // A quarter turn about its own z: its up now points where its left pointed.
    const engine::Vector3 up = go->transform()->up();
    const engine::Vector3 wasLeft = engine::Quat::Euler(90, 0, 0) * engine::Vector3(-1, 0, 0);
    EXPECT_NEAR(glm::length(up - wasLeft), 0.0f, 0.03f);
    spin->Axis = {0, 0, 0};
    const engine::Quaternion before = go->transform()->rotation();
    Frames(5);
    EXPECT_EQ(go->transform()->rotation(), before) << "no axis: no turn, no NaN";
}

TEST_F(MotionTest, TheTabPeeksInFollowsADragAndSettlesAtItsPeekFromEitherEdge) {
    MakeGui();
    for (bool flip : {true, false}) {
        SCOPED_TRACE(flip ? "from the left" : "from the right");
        auto go = Boxed("Tab", {1, 2, 5}, {2, 1, 1});
        auto tab = go->AddComponent<RotationButton>();
        tab->FlipX = flip;
        tab->SkipZ = true;
        Frames(1);
        ASSERT_TRUE(tab->started);
        const float c = flip ? 1.0f : -1.0f;
        const float x0 = tab->originalPosition.x;
        EXPECT_NEAR(tab->hiddenPos.x, x0 - c * 2, 1e-4f);
        EXPECT_NEAR(go->transform()->position().x, tab->hiddenPos.x, 1e-4f) << "it starts hidden";
        tab->Show();
        Frames(120);
        EXPECT_NEAR(go->transform()->position().x, x0 - c * 2 + c * 0.24f, 1e-3f);
        const struct {
            float p;
            float along; // the drag fraction the tab follows
        } drags[] = {{0.0f, flip ? 0.0f : 1.0f}, {0.5f, 0.5f}, {1.0f, flip ? 1.0f : 0.0f}};
        tab->StartDrag(drags[0].p);
        for (const auto& d : drags) {
            SCOPED_TRACE(d.p);
            tab->UpdateDrag(d.p);
            Frames(120);
            const float dragMin = x0 - c * 2 + c * 0.7f;
            const float want = dragMin + c * 0.8f * std::sin(d.along * std::numbers::pi_v<float> / 2);
            EXPECT_NEAR(go->transform()->position().x, want, 1e-3f);
        }
        tab->EndDrag();
        Frames(120);
        EXPECT_NEAR(go->transform()->position().x, tab->showPos.x, 1e-3f);
        tab->Hide();
        Frames(120);
        EXPECT_NEAR(go->transform()->position().x, tab->hiddenPos.x, 1e-3f);
        engine::GameObject::Destroy(go);
        Frames(1);
    }
}

} // namespace
} // namespace Feldra::Runtime::Gui::Testing

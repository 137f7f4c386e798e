// Touch-following movement: the approach per step, the finger offset, bounds, tilt and easing.
#include "games/ghost_house/kit/MoveSmooth.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace Wispen {
namespace {

// Moves, tilts, scales and sounds one object by calling the step functions directly with chosen
// time spans, so that no engine frames are needed. MoveSmooth turns a touch's pixel into a world
// target through the main camera, keeps it within the view and closes part of the distance per
// step. The fixture fixes the screen at 1280 by 720 and the view at 10 units high, and the
// expected offsets and bounds depend on both. TiltFromMove, ScaleOnTouch, MovementSound and the
// easing functions are checked on their own against hand-worked values.
class GhostMove : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::SetSize(1280, 720);
        auto go = engine::GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition({0, 0, -10});
        auto cam = go->AddComponent<engine::Camera>();
        cam->SetOrthographic(true);
        cam->SetOrthographicSize(5);
        object = engine::GameObject::Create("Ghost");
    }
    VirtualTouch::VTouchPtr TouchAt(float x, float y) {
        auto t = std::make_shared<VirtualTouch::VTouch>();
        // Points beyond the screen are allowed: at 72 pixels a unit, y = 9 becomes pixel 1008 on a
        // screen 720 high.
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint({x, y, 0});
        t->position = {s.x, s.y, 0};
        return t;
    }
    engine::Ref<engine::GameObject> object;
};

TEST_F(GhostMove, EachStepClosesItsShareOfTheWay) {
    MoveSmooth move(object->transform().get(), 5, 0.1f, 0, 0, false);
    move.ForceMovePos({10, 0, 0}, 0); // speed 0 takes the default 5
    EXPECT_EQ(move.moveSpeedDynamic, 5);
    int close = 0;
    move.OnDestinationKindOfReached = [&] { ++close; };
    // The share is rate times time, 5 * 0.02 = 0.1, which takes the object 1 unit of the 10.
    move.MoveLoop(0.02f);
    EXPECT_NEAR(object->transform()->position().x, 1.0f, 1e-5f) << "a tenth of the way";
    move.ForceMovePos({0, 0, 0}, 60);
    // 60 * 0.02 = 1.2 would carry the object past its target, so the share is held at 1.
    move.MoveLoop(0.02f);
    EXPECT_NEAR(object->transform()->position().x, 0.0f, 1e-6f) << "a rate of 50 or more arrives in one step";
    // One call in all: the first step left the object 9 units short, the second one brought it
    // there.
    EXPECT_EQ(close, 1);
}

TEST_F(GhostMove, TheFingerOffsetBoundsAndDirection) {
    engine::Screen::SetDpi(0);
    MoveSmooth move(object->transform().get(), 5, 0.1f, 2, 1, true);
    // The finger offset is based on the dpi as a part of the screen height, 160 / 720, about 0.22.
    EXPECT_NEAR(move.dpiOffSet, 160.0f / 720.0f, 1e-6f) << "no reported dpi counts as 160";
    // At the top of the screen the offset is the maximum, at the bottom the minimum.
    object->transform()->SetPosition({0, 5, 0});
    // About 1.11 with the maximum of 2 at the top edge, and half of that with the minimum of 1 at
    // the bottom edge.
    EXPECT_NEAR(move.GetScreenAndHeightRelativeOffset(), 160.0f / 720.0f * 2 * 5 * 0.5f, 1e-5f);
    object->transform()->SetPosition({0, -5, 0});
    EXPECT_NEAR(move.GetScreenAndHeightRelativeOffset(), 160.0f / 720.0f * 1 * 5 * 0.5f, 1e-5f);
    object->transform()->SetPosition({0, 0, -1.5f});
    std::vector<MoveSmooth::HorizontalDirection> turns;
    move.ChangedHorizontalDirectionDelegate = [&](MoveSmooth::HorizontalDirection d) { turns.push_back(d); };
    ASSERT_TRUE(move.TryMove(TouchAt(0, 9)));
    EXPECT_NEAR(move.target().y, 5.0f, 1e-4f) << "a touch above the screen aims at its top edge";
    // The target keeps the object's own depth; a touch only steers x and y.
    EXPECT_EQ(move.target().z, -1.5f);
    EXPECT_TRUE(turns.empty()) << "a touch at the object's x turns nothing";
    // TryMove sets the target but does not move the object, which stays at x 0, so -3 lies to its
    // left and 3 to its right.
    move.TryMove(TouchAt(-3, 0));
    move.TryMove(TouchAt(3, 0));
    EXPECT_EQ(turns, (std::vector<MoveSmooth::HorizontalDirection>{MoveSmooth::HorizontalDirection::LEFT,
                                                                   MoveSmooth::HorizontalDirection::RIGHT}));
    move.movementAllowed = false;
    EXPECT_FALSE(move.TryMove(TouchAt(1, 1)));
}

// The side bounds go with a camera that pans sideways (the attic's, over its wider room): what the
// panned view shows can be reached, and what it left behind cannot.
TEST_F(GhostMove, TheSideBoundsFollowACameraThatPans) {
    MoveSmooth move(object->transform().get(), 5, 0.1f, 0, 0, true);
    const float halfWidth = 5.0f * 1280.0f / 720.0f;
    auto cam = engine::Camera::main();
    struct Case {
        float pan, touchX, wantX;
    };
    // The half width is about 8.89. Panned by 6.5 the view reaches from about -2.39 to 15.39, so a
    // touch at 12 is met exactly though it would be out of bounds without the pan.
    for (const Case& c : {Case{0, 20, halfWidth}, Case{0, -20, -halfWidth}, Case{6.5f, 20, 6.5f + halfWidth},
                          Case{6.5f, 12, 12}, Case{6.5f, -20, 6.5f - halfWidth}}) {
        // The camera moves before TouchAt turns the point into a pixel, and after the mover was
        // built, so the bounds have to be read afresh for each touch.
        cam->transform()->SetPosition({c.pan, 0, -10});
        ASSERT_TRUE(move.TryMove(TouchAt(c.touchX, 0)));
        EXPECT_NEAR(move.target().x, c.wantX, 1e-3f) << c.pan << " " << c.touchX;
    }
}

TEST_F(GhostMove, TiltScaleAndEasing) {
    TiltFromMove tilt(object->transform().get(), 5, 100, 40);
    // -0.5 * 100 = -50, held to the limit of 40 either way.
    tilt.TiltSmooth(engine::Vector3(-0.5f, 0, 0));
    EXPECT_EQ(tilt.target(), -40.0f);
    // A plain number sets a held pose. Movement, which would ask for 0.1 * 100 = 10, is ignored
    // until StopForceTilt.
    tilt.TiltSmooth(12.0f);
    tilt.TiltSmooth(engine::Vector3(0.1f, 0, 0));
    EXPECT_EQ(tilt.target(), 12.0f) << "a held pose wins until it is let go";
    tilt.StopForceTilt();
    tilt.TiltSmooth(engine::Vector3(0.1f, 0, 0));
    EXPECT_EQ(tilt.target(), 10.0f);
    // A full second at rate 5 is more than the whole way, so the tilt lands on its target in one
    // step.
    tilt.TiltStep(1.0f);
    EXPECT_NEAR(object->transform()->eulerAngles().z, 10.0f, 1e-3f);

    ScaleOnTouch scale(object->transform().get(), 10);
    scale.SetScale({2, 2, 2});
    // 10 * 0.05 = 0.5, half the way from scale 1 to 2.
    scale.ScaleLoop(0.05f);
    EXPECT_NEAR(object->transform()->localScale().x, 1.5f, 1e-5f);

    EXPECT_DOUBLE_EQ(Linear::EaseIn(1, 0, 10, 2), 5);
    // Arguments are time, start, change and duration. Half way through, 0.5 - 1 = -0.5, cubed
    // -0.125, and adding 1 gives 0.875.
    EXPECT_DOUBLE_EQ(Cubic::EaseOut(1, 0, 1, 2), 0.875);
    const engine::Vector3 s{0, 0, 0}, e{4, 2, 0};
    // At 0 and 1 the control points carry no weight, so the curve meets its ends exactly.
    EXPECT_EQ(Bezier::Bezier3D(s, {1, 3, 0}, {3, 3, 0}, e, 0), s);
    EXPECT_EQ(Bezier::Bezier3D(s, {1, 3, 0}, {3, 3, 0}, e, 1), e);
}

TEST_F(GhostMove, TheSwooshFollowsHorizontalSpeedWithinItsRanges) {
    auto source = object->AddComponent<engine::AudioSource>();
    source->SetVolume(0);
    source->SetPitch(1);
    MovementSound sound(object->transform().get(), 1.0f, 1.0f, {0.0f, 0.5f}, {0.8f, 1.3f}, 1.0f, source.get());
    EXPECT_TRUE(source->loop());
    // The speed asks for more, but the volume may change by only 1 * 0.1 in this step.
    sound.MoveSound({0.9f, 5.0f, 0}, 0.1f); // only the horizontal part is heard
    EXPECT_NEAR(source->volume(), 0.1f, 1e-5f) << "at most 1 a second";
    // Two seconds are enough to settle. The speed of 0.9 is above the volume's limit of 0.5 but
    // inside the pitch's range, so the pitch takes it unchanged.
    for (int i = 0; i < 20; ++i) sound.MoveSound({0.9f, 0, 0}, 0.1f);
    EXPECT_NEAR(source->volume(), 0.5f, 1e-5f) << "kept within the range";
    EXPECT_NEAR(source->pitch(), 0.9f, 1e-5f);
    // At rest both sink to the lower ends of their ranges, 0 for the volume and 0.8 for the pitch.
    for (int i = 0; i < 20; ++i) sound.MoveSound({0, 0, 0}, 0.1f);
    EXPECT_NEAR(source->volume(), 0.0f, 1e-5f);
    EXPECT_NEAR(source->pitch(), 0.8f, 1e-5f);
    // Without an audio source, building the sound and moving it must simply do nothing.
    MovementSound silent(object->transform().get(), 1, 1, {0, 1}, {0, 1}, 1, nullptr);
    silent.MoveSound({1, 0, 0}, 0.1f);
}

} // namespace
} // namespace Wispen

// The child's ghost stays in view and in reach, in the real house on a headless screen: dragged as
// far as it goes, sent off by a greeting towards a point past the screen's edge, or left behind
// when the attic's view pans on after the tutorial's visitor, the whole ghost is on the screen;
// and wherever it is drawn, a finger that lands on it takes it, even one that slides on at once.
#include "games/ghost_house/scenes/tests/RealHouseFixture.h"

#include "games/ghost_house/base/CBArea.h"
#include "games/ghost_house/base/Events.h"
#include "games/ghost_house/ghost/Ghost.h"
#include "games/ghost_house/ghost/GhostEvents.h"
#include "games/ghost_house/house/RoomCameras.h"
#include "games/ghost_house/house/RoomsHandler.h"
#include "games/ghost_house/house/SmallHouseObjects.h"
#include "games/ghost_house/house/Spawner.h"
#include "games/ghost_house/kit/VirtualTouch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/testing/ImageCompare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace Wispen {
namespace {

using engine::TouchPhase;
using engine::testing::Image;

class GhostInView : public testing::RealHouseFixture {
protected:
    void SetUp() override {
        RealHouseFixture::SetUp();
        OpenHouse(640, 360, 31);
        engine::Screen::SetDpi(80);
        GhostContainer::listenReady = true;
    }
    GhostContainer* Ghost() const { return GhostContainer::instance; }
    // Straight into the room, the ghost in it and free to be touched.
    void Enter(const std::string& room) {
        // (no visitor walks in and the rooms' things stay off: the rooms are the ghost's alone)
        Spawner::loadVictimTemplate = [](const std::string&) { return engine::Ref<engine::GameObject>(); };
        RoomsHandler::defaultChance = RoomsHandler::chance = 0;
        if (CRoom* current = RoomsHandler::GetCurrentRoom()) engine::Object::Destroy(current->gameObject());
        RoomsHandler::ForceLoadRoom(room);
        ASSERT_TRUE(Until([&] { return RoomsHandler::CurrentRoomName() == room; }));
        // (no lightning: the pictures taken stay alike)
        for (auto& l : engine::Object::FindObjectsOfType<LightningContainer>()) l->SetEnabled(false);
        Seconds(1.5);
        ASSERT_TRUE(Ghost());
    }
    // How far the ghost's drawn figure reaches past the main camera's view, in view widths (0 when
    // all of it is on the screen).
    float OutOfView() const {
        auto renderers = Ghost()->gameObject()->GetComponentsInChildren<engine::Renderer>();
        auto cam = engine::Camera::main();
        if (renderers.empty() || !cam) return 1;
        const engine::Bounds b = renderers.front()->bounds();
        const engine::Vector3 lo = cam->WorldToViewportPoint(b.min()), hi = cam->WorldToViewportPoint(b.max());
        return std::max({0.0f, -lo.x, -lo.y, hi.x - 1, hi.y - 1});
    }
    // A finger from the world point to the window pixel, over a third of a second, then lifted.
    void Drag(engine::Vector2 from, engine::Vector2 toPixel) { Slide(Pixel(from.x, from.y), toPixel, 20); }
    engine::Vector2 Middle() const {
        const engine::Vector3 g = Ghost()->transform()->position();
        return {g.x, g.y + 1.2f};
    }
    // The greeting's end: the ghost spotted where it is, then sent off towards `to`.
    void GreetedOffTowards(engine::Vector3 to) {
        auto spot = engine::GameObject::Create("Spot");
        spot->transform()->SetPosition(Ghost()->transform()->position());
        auto post = engine::GameObject::Create("PostSpot");
        post->transform()->SetPosition(to);
        Ghost()->CheckVisibleWhenSpotted();
        Messenger::Broadcast<engine::Transform*, float>(GhostEvents::SpotPosition, spot->transformPtr(), 0.4f);
        Messenger::Broadcast<engine::Transform*, float>(GhostEvents::PostSpotPosition, post->transformPtr(), 0.4f);
        GameSeconds(3.0);
        engine::Object::Destroy(spot);
        engine::Object::Destroy(post);
    }
};

TEST_F(GhostInView, DraggedToAnyEdgeOrSentPastOneByAGreetingTheWholeGhostStaysOnTheScreen) {
    LoadBase(2.5);
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    struct Edge {
        const char* name;
        engine::Vector2 pixel; // where the finger goes, on the screen's edge
        engine::Vector3 past;  // a point past that edge
    } edges[] = {{"left", {0, h / 2}, {-14, -1, 0}},
                 {"right", {w - 1, h / 2}, {14, -1, 0}},
                 {"top right", {w - 1, h - 1}, {14, 9, 0}},
                 {"bottom left", {0, 0}, {-14, -9, 0}}};
    for (const std::string& room : {RoomsHandler::NURSERY, RoomsHandler::KITCHEN, RoomsHandler::HALLWAY_NORTH}) {
        SCOPED_TRACE(room);
        Enter(room);
        if (HasFatalFailure()) return;
        for (const Edge& e : edges) {
            SCOPED_TRACE(e.name);
            Ghost()->PlaceAt({0, -0.5f, Ghost()->transform()->position().z});
            Seconds(0.3);
            Drag(Middle(), e.pixel);
            GameSeconds(1.5);
            const engine::Vector3 g = Ghost()->transform()->position();
            EXPECT_GT(std::abs(g.x) + std::abs(g.y + 0.5f), 1.5f) << "the drag took it";
            EXPECT_LE(OutOfView(), 0.002f) << "dragged";
            GreetedOffTowards(e.past);
            EXPECT_LE(OutOfView(), 0.002f) << "after the greeting";
        }
    }
}

TEST_F(GhostInView, WhenTheAtticsViewPansOnTheGhostLeftBehindFloatsIntoView) {
    StartFirstGame();
    if (HasFatalFailure()) return;
    auto lamp = engine::GameObject::Find("TutorialLamp");
    ASSERT_TRUE(lamp);
    Tap(lamp->transform()->position().x, lamp->transform()->position().y);
    Seconds(1.0);
    ASSERT_FALSE(Ghost()->IsHidden());
    struct Case {
        const char* name;
        float x; // where the ghost floats as the visitor runs off
    } cases[] = {{"by the boxes, half left behind", -3.4f}, {"far left, left behind", -8.0f}, {"in the middle", 2.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto cam = engine::Camera::main();
        for (auto& pan : engine::Object::FindObjectsOfType<AtticCameraContainer>()) pan->ResetPosition();
        Ghost()->PlaceAt({c.x, -2.0f, Ghost()->transform()->position().z});
        Seconds(0.5);
        int pans = 0;
        auto finished = Messenger::AddListener<>(Events::FinishedPan, [&] { ++pans; });
        Messenger::Broadcast<std::string>(Events::VictimLeftScreen, "oldman");
        ASSERT_TRUE(Until([&] { return pans == 1; }));
        EXPECT_NEAR(cam->transform()->position().x, AtticCameraContainer::moveToX, 1e-3f);
        Seconds(2.0);
        EXPECT_LE(OutOfView(), 0.002f);
        // And the child can take it on from there: to the far left of the view it goes no further
        // than is seen.
        Drag(Middle(), {0, static_cast<float>(engine::Screen::height()) / 2});
        Seconds(1.5);
        EXPECT_LE(OutOfView(), 0.002f) << "dragged to the left edge";
    }
}

TEST_F(GhostInView, AFingerThatLandsOnTheDrawnGhostTakesItEvenWhenItSlidesOnAtOnce) {
    LoadBase(2.5);
    Enter(RoomsHandler::NURSERY);
    if (HasFatalFailure()) return;
    for (float x : {0.0f, 9.6f - Ghost()->insetRight}) {
        SCOPED_TRACE(x);
        Ghost()->PlaceAt({x, -0.5f, Ghost()->transform()->position().z});
        Seconds(1.0);
        // Where the ghost is drawn: the screen with and without its figure.
        std::vector<engine::Renderer*> figure;
        for (auto& r : Ghost()->gameObject()->GetComponentsInChildren<engine::Renderer>())
            if (r->gameObject()->layer() == 0) figure.push_back(r.get());
        const Image with = Picture();
        for (auto* r : figure) r->SetEnabled(false);
        const Image without = Picture();
        for (auto* r : figure) r->SetEnabled(true);
        CBArea* area = Ghost()->GetCBAreaForTransform("TouchArea", Ghost()->transform().get());
        ASSERT_TRUE(area);
        auto cam = engine::Camera::main();
        // (only around the figure: elsewhere nothing of the ghost is drawn)
        const engine::Bounds bounds = figure.front()->bounds();
        const engine::Vector3 lo = cam->WorldToScreenPoint(bounds.min()), hi = cam->WorldToScreenPoint(bounds.max());
        const int x0 = std::max(0, static_cast<int>(lo.x) - 2), x1 = std::min(with.width, static_cast<int>(hi.x) + 3);
        const int y0 = std::max(0, with.height - static_cast<int>(hi.y) - 3),
                  y1 = std::min(with.height, with.height - static_cast<int>(lo.y) + 2);
        struct Drawn {
            int x = 0, y = 0;
        } leftmost{1 << 20, 0}, rightmost{-1, 0}, topmost{0, 1 << 20}, lowest{0, -1};
        int drawn = 0, missed = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const uint8_t *a = with.At(x, y), *b = without.At(x, y);
                if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) < 40) continue;
                ++drawn;
                const engine::Vector3 p = cam->ScreenToWorldPoint({x + 0.5f, with.height - y - 0.5f, 0});
                if (!area->Contains(p.x, p.y)) ++missed;
                if (x < leftmost.x) leftmost = {x, y};
                if (x > rightmost.x) rightmost = {x, y};
                if (y < topmost.y) topmost = {x, y};
                if (y > lowest.y) lowest = {x, y};
            }
        ASSERT_GT(drawn, 500) << "the ghost is drawn";
        EXPECT_EQ(missed, 0) << "of " << drawn << " drawn pixels, outside its touch area";
        // A quick drag from each of its far points and its middle: the finger is already well off
        // the ghost when its first frame comes.
        const engine::Vector2 middle = Pixel(Middle().x, Middle().y);
        for (const Drawn& d : {leftmost, rightmost, topmost, lowest,
                               Drawn{static_cast<int>(middle.x), with.height - 1 - static_cast<int>(middle.y)}}) {
            SCOPED_TRACE(::testing::Message() << "landing at pixel " << d.x << "," << d.y);
            Ghost()->PlaceAt({x, -0.5f, Ghost()->transform()->position().z});
            Seconds(0.5);
            const engine::Vector2 down{d.x + 0.5f, with.height - d.y - 0.5f};
            // 1.6 units a frame to the left (the nursery's door is on its right)
            const float step = 1.6f * static_cast<float>(with.height) / 10.8f;
            const engine::Vector2 dir{-1.0f, 0};
            engine::Input::InjectTouch(1, TouchPhase::Began, down);
            engine::Input::InjectTouch(1, TouchPhase::Moved, down + dir * step);
            Frames(1);
            for (int i = 2; i <= 5; ++i) {
                engine::Input::InjectTouch(1, TouchPhase::Moved, down + dir * (step * static_cast<float>(i)));
                Frames(1);
            }
            Seconds(0.5);
            engine::Input::InjectTouch(1, TouchPhase::Ended, down + dir * (step * 5));
            Frames(2);
            EXPECT_GT(std::abs(Ghost()->transform()->position().x - x), 3.0f) << "the ghost went with the finger";
            Seconds(1.0);
        }
    }
}

} // namespace
} // namespace Wispen

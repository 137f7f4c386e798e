// The effects and bubbles of the game's real "Main", entered from the game's tile: every effect
// kind in place, markers switching with the frames they are marked in, one-shot effects acting
// at their own points or at the last call's, the axe's trail, the trails to a new animal (also
// with no time or no distance to fly), the burst a second after a spawn, the sleep bubbles' cull,
// and the popup pool's hand-out and timing.
#include "games/nature/base/CullableCamera.h"
#include "games/nature/camera/CameraController.h"
#include "games/nature/ecosystem/AnimalController.h"
#include "games/nature/gui/Button.h"
#include "games/nature/gui/GuiController.h"
#include "games/nature/gui/OverViewToolBar.h"
#include "games/nature/kit/NatureLib.h"
#include "games/nature/scenes/tests/NatureHostedFixture.h"
#include "games/nature/world/NatureController.h"
#include "games/nature/world/effects/Effects.h"
#include "games/nature/world/effects/Popup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace Feldra {
namespace {

namespace Cam = Runtime::Camera;
namespace Nat = Runtime::Nature;
using engine::Vector3;

// Particles of the systems born within `r` of p.
int ParticlesNear(const std::vector<engine::Ref<engine::ParticleSystem>>& systems, Vector3 p, float r) {
    // Null entries are skipped, so an effect with an unset system counts as fewer particles and
    // does not crash. The distance is taken from each particle's position at the time of the call,
    // so `r` must leave room for what a particle has drifted since its birth.
    int n = 0;
    for (const auto& system : systems)
        if (system)
            for (const auto& particle : system->particles())
                if (glm::length(particle.position - p) < r) ++n;
    return n;
}

// Counts particles wherever they are, which suits checks that an effect emitted at all or by how
// many; ParticlesNear is for checks of the place.
int Particles(const std::vector<engine::Ref<engine::ParticleSystem>>& systems) {
    int n = 0;
    for (const auto& system : systems)
        if (system) n += system->particleCount();
    return n;
}

// False for NaN as well as for infinities. A distance check could not stand in for it to catch a
// NaN in all cases, since comparisons with NaN are simply false.
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Tests call Enter or EnterZoomView first, since `world` and `cameras` are null until then. They
// wrap the call in ASSERT_NO_FATAL_FAILURE because a failed ASSERT inside a helper returns from
// that helper alone, and the test body would go on with null pointers.
class EffectsOnMain : public NatureHostedFixture {
protected:
    void Enter() {
        EnterIsland();
        // A failed ASSERT in EnterIsland comes back here like a normal return, so it has to be
        // asked for before the world is used.
        if (HasFatalFailure()) return;
        // Ten seconds at the 60 frames a second that the frame counts here are reckoned in.
        Frames(10 * 60);
        world = Nat::NatureController::Instance();
        cameras = Cam::CameraController::Instance();
        ASSERT_TRUE(world && cameras);
    }
    void EnterZoomView() {
        Enter();
        if (HasFatalFailure()) return;
        // The target's height is read from the terrain, so the view aims at the ground of this
        // visit's island and not at a fixed height.
        cameras->SwitchToZoomView({50, NatureLib::GetDepth(50, 50), 50});
        // The mode changes during the camera's move and not at the call, so four seconds pass
        // before it is checked.
        Frames(4 * 60);
        ASSERT_EQ(world->ViewMode, NatureViewMode::ZoomView);
    }
    Nat::NatureController* world = nullptr;
    Cam::CameraController* cameras = nullptr;
};

TEST_F(EffectsOnMain, EveryKindIsPlacedMarkersFollowTheirMarksAndOneShotsActWhereTheyMoved) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Every kind has its one instance, with its particle systems.
    EXPECT_TRUE(Nat::AnimalGlow::Instance() && Nat::AnimalSwimFoam::Instance() && Nat::AnimalSwimRipple::Instance() &&
                Nat::BigDirtEffect::Instance() && Nat::BoomEffect::Instance() && Nat::BubblesEffect::Instance() &&
                Nat::CutEffect::Instance() && Nat::CutTrail::Instance() && Nat::DirtMarker::Instance() &&
                Nat::DropFoodEffect::Instance() && Nat::EatEffect::Instance() && Nat::EatIntenceEffect::Instance() &&
                Nat::FallingLeafs::Instance() && Nat::FoodBoxDust::Instance() && Nat::FoodGlow::Instance() &&
                Nat::ForestParticles::Instance() && Nat::GrowMarker::Instance() && Nat::HabitatBoom::Instance() &&
                Nat::PickFoodEffect::Instance() && Nat::PickWaterFoodEffect::Instance() &&
                Nat::SleepEffect::Instance() && Nat::SnoreEffect::Instance() && Nat::SnoreEndEffect::Instance() &&
                Nat::SnowEffect::Instance() && Nat::SurpriseEffect::Instance() && Nat::WaterBackTrail::Instance() &&
                Nat::WaterDiveSplash::Instance() && Nat::WaterDripleBubbles::Instance() &&
                Nat::WaterMarker::Instance() && Nat::WaterPaddlingEffect::Instance() &&
                Nat::WaterRingEffect::Instance() && Nat::WaterSurcfaceEffect::Instance());
    auto animals = Nat::AnimalController::Instance();
    ASSERT_TRUE(animals && animals->TrailPrefab && animals->TrailPrefab->GetComponent<Nat::AnimalTrail>());
    EXPECT_TRUE(animals->ThoughtModel);

    {
        SCOPED_TRACE("a marker marked once emits that frame and is off after the next");
        auto dirt = Nat::DirtMarker::Instance();
        ASSERT_TRUE(dirt && dirt->p1 && dirt->p2);
        const Vector3 at(50, NatureLib::GetDepth(50, 50), 50);
        dirt->MarkAtPos(at);
        const Vector3 normal = NatureLib::GetNormal(50, 50);
        // The normal is scaled to length one before the two units are taken: on level ground of
        // height h the marker sits at (50, h - 2, 50), and on a slope it also shifts sideways.
        EXPECT_LT(glm::length(dirt->transform()->position() - (at - 2.0f * glm::normalize(normal))), 1e-3f)
            << "two units under the ground along its normal";
        Frames(1);
        EXPECT_TRUE(dirt->p1->emission().enabled && dirt->p2->emission().enabled);
        Frames(1);
        EXPECT_FALSE(dirt->p1->emission().enabled || dirt->p2->emission().enabled);
        auto water = Nat::WaterMarker::Instance();
        // The height of 99 is far from any water on purpose: the marker has to drop it and take
        // the world's water level, keeping just x and z from the caller.
        water->MarkAtPos({40, 99, 40});
        EXPECT_NEAR(water->transform()->position().y, world->WaterLevel, 1e-4f) << "on the water surface";
        // Each round marks before its frame runs, so no frame passes unmarked and the switch-off
        // seen with the dirt above must not happen.
        for (int i = 0; i < 3; ++i) {
            water->MarkAtPos({40, 99, 40});
            Frames(1);
            EXPECT_TRUE(water->parts[0]->emission().enabled) << "marked every frame, it keeps emitting";
        }
        // One frame still belongs to the last mark, the next one turns the emission off.
        Frames(2);
        EXPECT_FALSE(water->parts[0]->emission().enabled);
    }
    {
        SCOPED_TRACE("two bubbles in one frame act at their own points, two picks at the second's");
        auto bubbles = Nat::BubblesEffect::Instance();
        // The points lie about 42 apart, so with radii of 1 and 2 no particle can count for both.
        const Vector3 a(30, 5, 30), b(60, 5, 60);
        bubbles->Fire(a);
        bubbles->Fire(b);
        Frames(1);
        EXPECT_EQ(ParticlesNear(bubbles->parts, a, 1.0f) + ParticlesNear(bubbles->parts, b, 1.0f), 0)
            << "nothing before the second frame end";
        Frames(1);
        EXPECT_GT(ParticlesNear(bubbles->parts, a, 1.0f), 0);
        EXPECT_GT(ParticlesNear(bubbles->parts, b, 1.0f), 0);
        auto pick = Nat::PickFoodEffect::Instance();
        // Both calls fall in the same frame, before the effect has acted. It keeps one position,
        // so the second call moves the first one's burst to b as well, and a stays empty.
        pick->Fire(a);
        pick->Fire(b);
        Frames(4);
        EXPECT_EQ(ParticlesNear(pick->parts, a, 2.0f), 0);
        EXPECT_GT(ParticlesNear(pick->parts, b, 2.0f), 0);
    }
    {
        SCOPED_TRACE("the axe's trail holds still for steps under 0.4 and goes out 0.4 s after its last move");
        auto trail = Nat::CutTrail::Instance();
        ASSERT_TRUE(trail && trail->trail);
        trail->GoTo({20, 3, 20});
        Frames(1);
        EXPECT_TRUE(trail->trail->enabled());
        // The trail runs 2 above the point it is given: 3 becomes 5.
        EXPECT_LT(glm::length(trail->transform()->position() - Vector3(20, 5, 20)), 1e-4f);
        // A step of 0.3 is under the 0.4 threshold, so x stays at 20 and does not become 20.3.
        trail->GoTo({20.3f, 3, 20});
        EXPECT_LT(glm::length(trail->transform()->position() - Vector3(20, 5, 20)), 1e-4f);
        Frames(20); // 0.33 s: still there
        EXPECT_TRUE(trail->trail->enabled());
        // That makes 26 frames, or 0.43 s, since the small step and 27, or 0.45 s, since the first
        // move, so the check holds whichever of the two started the clock.
        Frames(6); // past 0.4 s, one frame's step allowed
        EXPECT_FALSE(trail->trail->enabled());
    }
    {
        SCOPED_TRACE("the chips fly at once at the cut, turned to its direction");
        auto cut = Nat::CutEffect::Instance();
        // Taken as a difference, as the system may already hold particles. No frame runs between
        // the two counts, so the ten chips have to be born inside Fire itself.
        const int before = Particles(cut->parts);
        cut->Fire({25, 4, 25}, {1, 0, 0});
        EXPECT_EQ(Particles(cut->parts) - before, 10);
        EXPECT_LT(glm::length(cut->transform()->up() - Vector3(1, 0, 0)), 1e-3f);
        cut->Fire({25, 4, 25}, {0, 0, 0}); // no direction: no NaN in its turn
        EXPECT_TRUE(Finite(cut->transform()->up()));
    }
}

// The child's own strokes on the overview: the raise tool stirs the ground (or the water) under
// the finger while it moves and stops when it is lifted; the axe's trail follows and goes out.
TEST_F(EffectsOnMain, TheRaiseStrokeMarksTheGroundAndTheAxeLeavesATrail) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    auto gui = Runtime::Gui::GuiController::Instance();
    ASSERT_TRUE(gui && gui->overViewToolBar && gui->overViewToolBar->view);
    // Projects a button through the GUI's own camera to the pixel point that injected touches use;
    // the depth is dropped.
    auto onScreen = [&](Runtime::Gui::Button* button) {
        const auto p = gui->GuiCamera->WorldToScreenPoint(button->transform()->position());
        return engine::Vector2(p.x, p.y);
    };
    // Uses finger 4, apart from the strokes' finger 0. The touch is held for three frames so that
    // the press is seen before the release, and half a second follows for the tool to be chosen.
    auto tap = [&](engine::Vector2 at) {
        engine::Input::InjectTouch(4, engine::TouchPhase::Began, at);
        Frames(3);
        engine::Input::InjectTouch(4, engine::TouchPhase::Ended, at);
        Frames(30);
    };
    // Both ends are fractions of the screen, so the stroke keeps its place at any resolution.
    const engine::Vector2 from(engine::Screen::width() * 0.4f, engine::Screen::height() * 0.45f);
    const engine::Vector2 to(engine::Screen::width() * 0.6f, engine::Screen::height() * 0.5f);
    auto dirt = Nat::DirtMarker::Instance();
    auto water = Nat::WaterMarker::Instance();
    auto trail = Nat::CutTrail::Instance();
    ASSERT_TRUE(dirt && water && trail);
    EXPECT_FALSE(dirt->p1->emission().enabled || water->parts[0]->emission().enabled) << "quiet before any mark";
    // The island differs from visit to visit, so the path may cross land or water; either marker
    // counts as a mark.
    const auto marking = [&] { return dirt->p1->emission().enabled || water->parts[0]->emission().enabled; };
    // Strokes the finger from `from` to `to`; `during` is asked halfway.
    auto stroke = [&](const std::function<void()>& during) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, from);
        Frames(1);
        // Twenty moves of one frame each. At i = 10 the finger is at the middle, (0.5, 0.475) of
        // the screen, still down and moving, which is when `during` has to look.
        for (int i = 1; i <= 20; ++i) {
            engine::Input::InjectTouch(0, engine::TouchPhase::Moved, from + (to - from) * (float(i) / 20.0f));
            Frames(1);
            if (i == 10) during();
        }
        // No frame runs after the lift, so the caller's frame count starts exactly at the release.
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, to);
    };
    tap(onScreen(gui->overViewToolBar->view->RaiseToolButton));
    stroke([&] {
        EXPECT_TRUE(marking()) << "dirt or water stirs under the moving finger";
        EXPECT_GT(Particles({dirt->p1, dirt->p2}) + Particles(water->parts), 0);
    });
    // The limit of 60 ends the loop if the marker keeps emitting, so that case fails the check
    // below and does not hang the test.
    int framesOn = 0;
    while (framesOn < 60 && marking()) {
        Frames(1);
        ++framesOn;
    }
    EXPECT_LE(framesOn, 3) << "it stops once the finger is lifted";

    tap(onScreen(gui->overViewToolBar->view->RemoveTreeToolButton));
    stroke([&] { EXPECT_TRUE(trail->trail->enabled()) << "the axe's trail follows the finger"; });
    // Half a second, past the 0.4 s that the trail outlives its last move.
    Frames(30);
    EXPECT_FALSE(trail->trail->enabled());
}

TEST_F(EffectsOnMain, TrailsFlyToTheNewAnimalAndTheBurstComesASecondLater) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    auto templ = Nat::AnimalController::Instance()->TrailPrefab;
    // Counts the trails alive in the scene. The checks compare with `before`, so trails that were
    // there already do no harm.
    const auto count = [] { return engine::Object::FindObjectsOfType<Nat::AnimalTrail>().size(); };
    const std::size_t before = count();
    struct Case {
        const char* name;
        Vector3 from, to;
        float duration;
        int framesToEnd; // at most
    } cases[] = {
        {"a second's flight", {20, 5, 20}, {40, 6, 30}, 1.0f, 62},
        {"no time: ends at once", {20, 5, 20}, {40, 6, 30}, 0.0f, 1},
        {"no distance: the sides fall back to side 0", {30, 5, 30}, {30, 5, 30}, 1.0f, 62},
    };
    // Each case must end with its trails gone, since the next one again expects exactly three more
    // than `before`.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Nat::AnimalTrail::MakeTrails(templ, c.from, c.to, c.duration);
        ASSERT_EQ(count(), before + 3);
        // Checked before any frame runs, as the middle point is set when the trails are made; a
        // NaN there would spoil the whole flight.
        for (const auto& trail : engine::Object::FindObjectsOfType<Nat::AnimalTrail>()) EXPECT_TRUE(Finite(trail->mid));
        bool finite = true;
        // Leaves early once the trails are gone. If they outlast the limit, which for a one-second
        // flight is 60 frames and two to spare, the count after the loop fails.
        for (int f = 0; f < c.framesToEnd && count() > before; ++f) {
            Frames(1);
            for (const auto& trail : engine::Object::FindObjectsOfType<Nat::AnimalTrail>())
                finite = finite && Finite(trail->transform()->position());
        }
        EXPECT_TRUE(finite);
        EXPECT_EQ(count(), before);
    }
    // With both ends equal there is no direction to roll about, so side 2 gives the plain lift of
    // 40 straight up: 2 + 40 = 42.
    EXPECT_EQ(Nat::AnimalTrail::ControlPoint({1, 2, 3}, {1, 2, 3}, 2), Vector3(1, 42, 3));
    const Vector3 side1 = Nat::AnimalTrail::ControlPoint({0, 0, 0}, {0, 0, 10}, 1);
    const Vector3 side2 = Nat::AnimalTrail::ControlPoint({0, 0, 0}, {0, 0, 10}, 2);
    // The angle is 45 degrees in radians, so the lift of 40 becomes about 28.3 up and 28.3 to the
    // side.
    EXPECT_NEAR(side1.y, 40 * std::cos(0.785398f), 1e-3f);
    EXPECT_NEAR(side1.x, -side2.x, 1e-3f) << "rolled 45 degrees either way";
    // Without this bound two sides that both stayed at x = 0 would pass the mirror check above.
    EXPECT_GT(std::abs(side1.x), 20.0f);

    auto boom = Nat::BoomEffect::Instance();
    const Vector3 at(45, 5, 45);
    boom->Fire(at, 1.0f);
    Frames(54); // 0.9 s
    EXPECT_EQ(ParticlesNear(boom->parts, at, 3.0f), 0);
    // 66 frames in all, or 1.1 s, just past the delay of one second.
    Frames(12);
    EXPECT_GT(ParticlesNear(boom->parts, at, 3.0f), 0);
}

// The blocks share one pool and one view mode, so their order matters: the hand-out check counts
// on a pool nothing has drawn from yet, and any block that goes to the overview has to return to
// the zoom view for the next.
TEST_F(EffectsOnMain, SleepBubblesShowOnlyCloseInTheZoomViewAndBubblesPopInTurn) {
    ASSERT_NO_FATAL_FAILURE(EnterZoomView());
    auto sleep = Nat::SleepEffect::Instance();
    auto* camera = world->hooks.CullingCameraOf(NatureViewMode::ZoomView);
    ASSERT_TRUE(sleep && camera);
    const auto& eye = camera->transform();
    Vector3 ahead = eye->forward();
    // Flattened so that the camera's tilt does not matter: the points lie at eye height and their
    // distances are exact. A camera looking straight down would leave a zero vector to normalise.
    ahead.y = 0;
    ahead = glm::normalize(ahead);
    struct Case {
        const char* name;
        Vector3 at;
        bool shows;
    } cases[] = {
        {"5 ahead", eye->position() + ahead * 5.0f, true},
        {"10 ahead", eye->position() + ahead * 10.0f, false},
        {"behind", eye->position() - ahead * 3.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sleep->Passes(c.at), c.shows);
    }
    // The point asked about is the one that passed a moment ago, so the mode alone makes the
    // difference.
    world->SetViewMode(NatureViewMode::OverView, false);
    EXPECT_FALSE(sleep->Passes(cases[0].at)) << "nothing in the overview";
    world->SetViewMode(NatureViewMode::ZoomView, false);

    auto pool = Nat::PopupPool::Instance();
    ASSERT_TRUE(pool);
    ASSERT_EQ(pool->popups.size(), 10u);
    for (const char* name : {"Surprise", "Mushroom", "Acorn", "BlueBerry", "RedBerry", "Fish"})
        EXPECT_TRUE(pool->Picture(name)) << name;
    {
        SCOPED_TRACE("the pool hands out 1, 2 ... 9, 0");
        std::vector<int> order;
        // Eleven draws from ten popups, to see the wrap: the index moves on before each hand-out,
        // so popup 0 comes tenth and popup 1 comes again. A popup from outside the pool would add
        // no entry and leave the list short.
        for (int i = 0; i < 11; ++i) {
            auto popup = pool->GetPopup();
            for (int j = 0; j < 10; ++j)
                if (pool->popups[static_cast<std::size_t>(j)] == popup) order.push_back(j);
        }
        EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1}));
    }
    auto head = engine::GameObject::Create("Head");
    head->transform()->SetPosition(eye->position() + ahead * 4.0f);
    const auto surprise = pool->Picture("Surprise");
    {
        SCOPED_TRACE("Pop(delay 1, duration 1, speed 0.2): hidden 1 s, in over 0.2 s, out from 2 s");
        pool->Pop(head->transform(), {0, 0, 0}, surprise, 1.0f, 1.0f, 0.2f, 0.8f, nullptr);
        // After a hand-out popupI is the index of the popup just given, which is how the test gets
        // hold of the one Pop used.
        auto popup = pool->popups[static_cast<std::size_t>(pool->popupI)];
        Frames(58);
        EXPECT_EQ(popup->Scale(), 0.0f);
        // A bubble still waiting out its delay already counts as showing its texture, though its
        // scale is 0.
        EXPECT_TRUE(pool->AnyShowsTexture(surprise));
        Frames(16); // 1.23 s
        EXPECT_NEAR(popup->Scale(), 0.8f, 1e-4f);
        EXPECT_EQ(popup->state, Nat::Popup::State::Idle);
        Frames(44); // 1.97 s
        EXPECT_NEAR(popup->Scale(), 0.8f, 1e-4f);
        // 122 frames in all, or 2.03 s: the delay and the duration are over and the scaling out
        // has begun.
        Frames(4);
        EXPECT_EQ(popup->state, Nat::Popup::State::Hiding);
        // 2.3 s, past the end of the 0.2 s scaling out at 2.2 s.
        Frames(16);
        EXPECT_EQ(popup->Scale(), 0.0f);
        EXPECT_FALSE(popup->Showing);
        EXPECT_FALSE(pool->AnyShowsTexture(surprise)) << "its texture is still set, but it is gone";
    }
    {
        SCOPED_TRACE("a bubble still scaling in when its time is up goes once it is in");
        pool->Pop(head->transform(), {0, 0, 0}, surprise, 0.0f, 0.1f, 0.5f, 1.0f, nullptr);
        auto popup = pool->popups[static_cast<std::size_t>(pool->popupI)];
        // At 0.33 s the duration of 0.1 s is long over, but the scaling in runs to 0.5 s and is
        // not cut short.
        Frames(20);
        EXPECT_TRUE(popup->Showing) << "still scaling in";
        Frames(50); // in by 0.5 s, out by 1 s
        EXPECT_EQ(popup->Scale(), 0.0f);
        EXPECT_FALSE(popup->Showing);
    }
    {
        SCOPED_TRACE("a kept bubble goes on RemoveAll, a stranger's transform finds none");
        // Show takes no duration, unlike Pop, so the bubble stays until something removes it.
        // After 20 frames it is past its 0.2 s scaling in and idle.
        auto popup = pool->Show(head->transform(), {0, 0.25f, 0}, pool->Picture("Acorn"), 0, 0.2f, 1, nullptr);
        Frames(20);
        auto stranger = engine::GameObject::Create("Stranger");
        // RemoveAll tells whether it found a bubble of that transform; the state checked next
        // shows that the miss left the head's bubble alone.
        EXPECT_FALSE(pool->RemoveAll(stranger->transform()));
        EXPECT_EQ(popup->state, Nat::Popup::State::Idle);
        EXPECT_TRUE(pool->RemoveAll(head->transform()));
        Frames(20);
        EXPECT_FALSE(popup->Showing);
        engine::Object::Destroy(stranger);
    }
    {
        SCOPED_TRACE("the overview hides a bubble, the zoom view does not bring it back");
        auto popup = pool->Show(head->transform(), {0, 0.25f, 0}, pool->Picture("Fish"), 0, 0.2f, 1, nullptr);
        Frames(20);
        EXPECT_TRUE(popup->rend->enabled());
        world->SetViewMode(NatureViewMode::OverView, false);
        Frames(2);
        EXPECT_FALSE(popup->rend->enabled());
        world->SetViewMode(NatureViewMode::ZoomView, false);
        Frames(2);
        EXPECT_FALSE(popup->rend->enabled());
    }
    {
        SCOPED_TRACE("a pool of no popups hands none out");
        auto empty = engine::GameObject::Create("EmptyPool");
        // Inactive before the component is added, so the engine does not start the pool by itself
        // while its template and size are unset; Start is called by hand once they are.
        empty->SetActive(false);
        auto none = empty->AddComponent<Nat::PopupPool>();
        none->PopupTemplate = pool->PopupTemplate;
        none->MaxPopups = 0;
        none->Start();
        EXPECT_FALSE(none->GetPopup());
        EXPECT_FALSE(none->Show(head->transform(), {0, 0, 0}, surprise, 0, 1, 1, nullptr));
        // Returns nothing to check: the call has to get through without a popup to work on.
        none->Pop(head->transform(), {0, 0, 0}, surprise, 0, 1, 1, 1, nullptr);
        engine::Object::Destroy(empty);
    }
    engine::Object::Destroy(head);
}

} // namespace
} // namespace Feldra

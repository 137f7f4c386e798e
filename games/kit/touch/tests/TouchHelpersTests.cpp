// The dispatcher's count of unclaimed presses and its log of who took a touch, over real fingers;
// and a touch's point on a plane and the dispatcher's screen point on a z plane, through a real
// perspective camera, against the ray's own intersection.
#include "games/kit/touch/DedozaZazad.h"
#include "games/kit/touch/tests/ZuduzeFixture.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace GamesKit::Zuduze {
namespace {

using engine::testing::FingerDown;
using engine::testing::FingerMove;
using testing::ZuduzeFixture;

// Claims the first `claims` fresh presses of each frame.
struct Claimer {
    // The allowance starts afresh with each call of OnTouch; nothing is carried over from one
    // frame to the next.
    int claims = 0;
    // Used is set on the record the handlers share, so a press claimed here is passed over by the
    // handlers called later.
    void OnTouch(const STTouchList& touches) {
        int left = claims;
        for (const auto& t : touches) {
            if (left == 0) break;
            if (t->State == STTouchState::Press && !t->Used) {
                t->Used = true;
                --left;
            }
        }
    }
    // The delegate is bound to this very object, so changes to claims after registration still
    // take effect.
    DedozaZazad::OnTouchDelegate Delegate() { return DedozaZazad::OnTouchDelegate(this, &Claimer::OnTouch); }
};

// Collects just the dispatcher's lines about taken touches. Other engine messages written during a
// frame are dropped, so they cannot upset the comparison.
struct LogLines {
    std::vector<std::string> lines;
    void Note(const std::string& condition, const std::string&, engine::LogType) {
        if (condition.find("took a touch!") != std::string::npos) lines.push_back(condition);
    }
};

using ZuduzeTouchHelpers = ZuduzeFixture;

// Of three fresh presses gui claims one, station none, and tool, allowed five, the remaining two.
// A handler that takes nothing writes no line but keeps its place in the numbering, hence #0 and
// #2 in the expected log.
TEST_F(ZuduzeTouchHelpers, UnclaimedPressesAreCountedAndEachHandlerThatTookOneIsLogged) {
    auto st = MakeDispatcher(DedozaZazad::ProxyKind::Touch);
    Claimer gui{1}, station{0}, tool{5};
    st->AddTouchDelegate(gui.Delegate(), 7);
    st->AddTouchDelegate(station.Delegate(), 0);
    st->AddTouchDelegate(tool.Delegate(), -2);
    LogLines log;
    // Kept in a variable because the same callback has to be given again to remove it.
    const engine::Debug::LogCallback note(&log, &LogLines::Note);
    engine::Debug::AddLogMessageReceived(note);

    struct Case {
        const char* what;
        bool debug;
        std::vector<SDL_Event> events;
        int unusedWithoutHandlers; // what the count reads with nobody claiming
        std::vector<std::string> logged;
    };
    // The cases build on one another: the fingers put down in the first stay down, so the second
    // can move finger 1 and the third adds a press beside three held ones. They cannot be
    // reordered.
    const std::vector<Case> cases = {
        {"three fresh presses, two handlers claim",
         true,
         {FingerDown(1, 100, 100), FingerDown(2, 200, 100), FingerDown(3, 300, 100)},
         3,
         {"touch handler #0 7 took a touch!", "touch handler #2 -2 took a touch!"}},
        {"held fingers are not presses", true, {FingerMove(1, 110, 100)}, 0, {}},
        {"a new press beside held ones, the log off", false, {FingerDown(4, 400, 100)}, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.lines.clear();
        st->debugWhoTakesTouch = c.debug;
        for (const auto& e : c.events) engine::Input::ProcessEvent(e);
        Frames(1);
        EXPECT_EQ(log.lines, c.logged);
        EXPECT_EQ(st->CountUnusedTouches(), 0) << "the handlers took every fresh press";
        // The same records, unclaimed: what the count reads before the handlers.
        STTouchList copies;
        // The records are copied before Used is cleared, so the dispatcher's own touches stay as
        // the handlers left them. Clearing it on presses alone gives counts of 3, 0 and 1 for the
        // three cases.
        for (const auto& t : st->ActiveTouches()) {
            copies.push_back(std::make_shared<STTouch>(*t));
            if (copies.back()->State == STTouchState::Press) copies.back()->Used = false;
        }
        EXPECT_EQ(DedozaZazad::CountUnusedTouches(copies), c.unusedWithoutHandlers);
    }
    // The callback points at the local log, so it has to be removed before that goes out of scope.
    engine::Debug::RemoveLogMessageReceived(note);
}

TEST_F(ZuduzeTouchHelpers, PointsOnPlanesAreWhereTheRayMeetsThemBehindTheCameraToo) {
    auto st = MakeDispatcher(DedozaZazad::ProxyKind::None);
    auto go = engine::GameObject::Create("Camera");
    go->transform()->SetPosition({1.0f, 2.0f, -10.0f});
    auto camera = go->AddComponent<engine::Camera>();
    st->MainCamera = camera;
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());

    struct Case {
        const char* what;
        engine::Vector2 screen;
        engine::Plane plane;
    };
    // The camera stands at z -10, so the plane at z -20 lies behind it and is met at a negative
    // distance along the ray. The plane x = 1 runs through the camera itself, and the centre ray
    // never leaves it.
    const std::vector<Case> cases = {
        {"the centre on z 0", {w * 0.5f, h * 0.5f}, engine::Plane({0, 0, 1}, {0, 0, 0})},
        {"a corner on z 5", {0.0f, 0.0f}, engine::Plane({0, 0, 1}, {0, 0, 5})},
        {"off centre behind the camera", {w * 0.8f, h * 0.3f}, engine::Plane({0, 0, 1}, {0, 0, -20})},
        {"a tilted plane", {w * 0.3f, h * 0.7f}, engine::Plane(glm::normalize(engine::Vector3{0, 1, 1}), {0, 0, 3})},
        {"a plane the ray runs along", {w * 0.5f, h * 0.5f}, engine::Plane({1, 0, 0}, {1, 0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        STTouch t;
        t.Position = c.screen;
        const engine::Ray ray = t.ToRay();
        const float d = glm::dot(ray.direction, c.plane.normal);
        // A point p is on the plane when dot(p, normal) + distance is 0. The plane z = 5 has
        // distance -5, so a ray starting at z -10 with d = 1 gives (10 + 5) / 1 = 15. A ray along
        // the plane has d near 0, and the expected point is then its origin, which avoids the
        // division.
        const float along = std::abs(d) < 1e-6f ? 0.0f : (-glm::dot(ray.origin, c.plane.normal) - c.plane.distance) / d;
        const engine::Vector3 expected = ray.origin + ray.direction * along;
        const engine::Vector3 got = t.IntersectPlane(c.plane);
        EXPECT_NEAR(glm::distance(got, expected), 0.0f, 1e-3f);
        EXPECT_NEAR(c.plane.GetDistanceToPoint(got), 0.0f, 1e-3f) << "on the plane";
        // On a z plane the dispatcher's form gives the same point from the screen position alone.
        if (c.plane.normal == engine::Vector3{0, 0, 1}) {
            // The plane's distance is the negated z, so z = 5 is stored as -5 and has to be turned
            // round again. The tilted plane and the one facing x do not get here.
            const engine::Vector3 z =
                DedozaZazad::ScreenPositionAtZPerspective({c.screen.x, c.screen.y, 0.0f}, -c.plane.distance);
            EXPECT_NEAR(glm::distance(z, got), 0.0f, 1e-3f);
            EXPECT_NEAR(z.z, -c.plane.distance, 1e-3f);
        }
    }
    // Without a camera there is nothing to look through.
    st->MainCamera = nullptr;
    // The result is the zero vector, which a caller cannot tell from a real hit at the origin.
    EXPECT_EQ(DedozaZazad::ScreenPositionAtZPerspective({10, 10, 0}, 0.0f), engine::Vector3(0.0f));
}

TEST_F(ZuduzeTouchHelpers, APointAtZIsOnThatPlaneForACameraLookingDownMinusZ) {
    auto st = MakeDispatcher(DedozaZazad::ProxyKind::None);
    auto go = engine::GameObject::Create("Camera");
    // Turned half way round at z 10, the camera has the planes z 0, 3 and -4 at depths 10, 7 and
    // 14. Code that took z for a depth, or assumed a view along plus z, would land elsewhere.
    go->transform()->SetPositionAndRotation({1.0f, 2.0f, 10.0f}, engine::Quat::Euler(0.0f, 180.0f, 0.0f));
    auto camera = go->AddComponent<engine::Camera>();
    st->MainCamera = camera;
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    struct Case {
        const char* what;
        engine::Vector2 screen;
        float z;
        bool orthographic;
    };
    const std::vector<Case> cases = {
        {"the centre on z 0", {w * 0.5f, h * 0.5f}, 0.0f, false},
        {"a corner on z 3", {0.0f, 0.0f}, 3.0f, false},
        {"off centre on z -4", {w * 0.8f, h * 0.3f}, -4.0f, false},
        {"off centre, orthographic", {w * 0.2f, h * 0.9f}, 1.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set for each case, since one camera serves both projections.
        camera->SetOrthographic(c.orthographic);
        STTouch t;
        t.Position = c.screen;
        const engine::Vector3 got = t.ScreenPositionAtZ(c.z);
        EXPECT_NEAR(got.z, c.z, 1e-3f) << "on the plane z = " << c.z;
        // The same point the finger's ray meets there, and the class-wide form's.
        EXPECT_NEAR(glm::distance(got, t.IntersectPlane(engine::Plane({0, 0, 1}, {0, 0, c.z}))), 0.0f, 1e-3f);
        // The form given a camera and the one that uses MainCamera must agree, as both look
        // through the same camera here.
        EXPECT_NEAR(glm::distance(got, t.ScreenPositionAtZ(c.z, *camera)), 0.0f, 1e-6f);
        EXPECT_NEAR(glm::distance(got, STTouch::PositionAtZ({c.screen.x, c.screen.y, 0.0f}, c.z)), 0.0f, 1e-4f);
    }
    st->MainCamera = nullptr;
    STTouch t;
    EXPECT_EQ(t.ScreenPositionAtZ(0.0f), engine::Vector3(0.0f)) << "nothing to look through";
}

} // namespace
} // namespace GamesKit::Zuduze

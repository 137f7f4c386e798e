// The touch layer's claims: who of several touchables under one finger is told of it (the claim
// cases, in both orders of registration), what a held touch is told until it lifts, slots, busy
// input, the mouse's stand-in finger and the back key, all through the live handler and real
// input frames.
#include "games/animal_doctor/kit/Touchable_Abstract.h"
#include "games/animal_doctor/kit/VirtualTouch.h"
#include "games/animal_doctor/kit/tests/TouchTestSupport.h"

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/testing/SdlEvents.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace Pawlo {
namespace {

using engine::TouchPhase;

// A touchable with a pick radius of 40 pixels that writes what it is told into a shared log:
// its name and b(egin), m(ove), h(old), f(inish), c (a cancelled finish).
class Probe : public Touchable_Abstract {
public:
    // Belongs to the fixture, and Write() uses it unchecked, so it has to be set before any touch
    // arrives; Make() does this.
    std::string* log = nullptr;
    char name = '?';
    bool noTests = false;
    void Start() override {
        Touchable_Abstract::Start();
        // Compared with a squared distance in pixels. At the fixture's 128 pixels a unit, 40
        // pixels are 0.3125 units. It is set after the base Start() so that nothing there can
        // replace it.
        TestDistSqr = 40.0f * 40.0f;
        // Empty tests mean that neither position nor depth is asked about, so the probe accepts a
        // touch anywhere.
        if (noTests) TouchPosTest = TouchDepthTest = nullptr;
    }
    void OnTouchBegin(const VTouchPtr&) override { Write('b'); }
    void OnTouchMove(const VTouchPtr&) override { Write('m'); }
    void OnTouchHold(const VTouchPtr&) override { Write('h'); }
    // A lift and a cancel arrive through the same callback; only the phase tells them apart.
    void OnTouchFinish(const VTouchPtr& t) override { Write(t->phase == TouchPhase::Canceled ? 'c' : 'f'); }

private:
    void Write(char what) {
        *log += name;
        *log += what;
    }
};

class DoctorTouch : public testing::DoctorTouchFixture {
protected:
    engine::Ref<Probe> Make(char name, float x, float y, float z, int allowed = 1, bool noTests = false) {
        auto go = engine::GameObject::Create(std::string("probe ") + name);
        go->transform()->SetPosition({x, y, z});
        // Inactive until its fields are filled, so the number of allowed touches is known when the
        // object registers.
        go->SetActive(false);
        auto p = go->AddComponent<Probe>();
        p->log = &log;
        p->name = name;
        p->AllowedTouches = allowed;
        p->noTests = noTests;
        go->SetActive(true); // registers: objects take part in the order they were enabled
        return p;
    }
    std::string log;
};

TEST_F(DoctorTouch, TheNearestInFrontWinsInAnyOrderANearerOneBehindOnlyWhenFirst) {
    // A sits 0.1 from the finger on screen, B 0.3; smaller z is in front.
    struct Case {
        const char* name;
        bool aFirst;
        float zA, zB;
        float xB;
        const char* begun;
    };
    // 0.1 units are 12.8 pixels and 0.3 are 38.4, so both probes are inside the 40-pixel radius
    // and only distance and depth decide. An x of -0.1 is exactly as near as A on the other side.
    // Depths 0.005 apart count as equal, 0.5 apart do not.
    const Case cases[] = {
        {"A nearer and in front, A registered first", true, -2.0f, -1.0f, 0.3f, "Ab"},
        {"A nearer and in front, B registered first", false, -2.0f, -1.0f, 0.3f, "Ab"},
        {"A nearer but behind, A registered first", true, -1.0f, -2.0f, 0.3f, "Ab"},
        {"A nearer but behind, B registered first: neither", false, -1.0f, -2.0f, 0.3f, ""},
        {"both as near and as deep: both", true, -1.0f, -1.005f, -0.1f, "AbBb"},
        {"B as near but behind: A", false, -1.0f, -0.5f, -0.1f, "Ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts a new scene, so the probes of the last case cannot take part in this one.
        Fresh();
        log.clear();
        if (c.aFirst) {
            Make('A', 0.1f, 0, c.zA);
            Make('B', c.xB, 0, c.zB);
        } else {
            Make('B', c.xB, 0, c.zB);
            Make('A', 0.1f, 0, c.zA);
        }
        Frames(1); // the touchables start
        Touch(1, TouchPhase::Began, 0, 0);
        std::string begun = log;
        // (the order of the log is the order of registration; compare as sets)
        EXPECT_EQ(begun.size(), std::string(c.begun).size()) << begun;
        // Reads the expected text two characters at a time, so "AbBb" looks for "Ab" and "Bb".
        // Together with the size check above, nothing extra can have been logged.
        for (const char* p = c.begun; *p; p += 2) EXPECT_NE(begun.find(std::string(p, 2)), std::string::npos) << begun;
        Touch(1, TouchPhase::Ended, 0, 0);
    }
}

TEST_F(DoctorTouch, AClaimedTouchIsFollowedUntilItLiftsEvenOutsideAndItsSlotIsFreed) {
    auto a = Make('A', 0, 0, -1);
    Frames(1);
    Touch(3, TouchPhase::Began, 0, 0);
    // One unit is 128 pixels, already outside the radius: the position test decides who claims a
    // touch, not who keeps it.
    Touch(3, TouchPhase::Moved, 1.0f, 0);
    Touch(3, TouchPhase::Stationary, 1.0f, 0);
    Touch(3, TouchPhase::Ended, 2.0f, 2.0f); // far outside the pick radius
    EXPECT_EQ(log, "AbAmAhAf");
    // One allowed touch means one slot, and -1 marks it free again.
    EXPECT_EQ(a->MyTouchIndexes, std::vector<int>{-1});
    // Another finger far away is not its touch.
    log.clear();
    Touch(4, TouchPhase::Began, 2.0f, 2.0f);
    EXPECT_EQ(log, "");
}

TEST_F(DoctorTouch, SlotsAndMissingTestsDecideHowOftenAnObjectClaims) {
    struct Case {
        const char* name;
        int allowed;
        bool noTests;
        float fingerX;
        const char* log;
    };
    // One finger fills every slot the object has, so with two slots each callback comes twice for
    // the same touch. Three units are 384 pixels, far outside the radius, so only the probe
    // without tests can claim there.
    const Case cases[] = {
        {"one slot", 1, false, 0, "AbAf"},
        {"two slots: told once per slot", 2, false, 0, "AbAbAfAf"},
        {"no slots: neither pass", 0, false, 0, ""},
        {"without tests it claims every beginning touch", 1, true, 3.0f, "AbAf"},
        {"with tests not a touch outside", 1, false, 3.0f, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        log.clear();
        Make('A', 0, 0, -1, c.allowed, c.noTests);
        Frames(1);
        Touch(1, TouchPhase::Began, c.fingerX, 0);
        Touch(1, TouchPhase::Ended, c.fingerX, 0);
        EXPECT_EQ(log, c.log);
    }
}

TEST_F(DoctorTouch, TheColliderAndHeightTestsAsASubclassSwapsThemIn) {
    // A 2-D box 1 x 1 around the object tested through the main camera; the lowest on screen wins
    // the height test.
    struct Case {
        const char* name;
        bool collider;
        float fingerX, fingerY;
        const char* begun;
    };
    // The box reaches 0.5 units from its centre, so 0.4 is in and 0.6 is out. In the height case B
    // is more than a unit from the finger and still wins, since no position test is left and it is
    // the lower one.
    const Case cases[] = {
        {"collider: inside", true, 0.4f, 0.4f, "Ab"},
        {"collider: outside", true, 0.6f, 0, ""},
        {"height: the lower of two claims", false, 0, 0, "Bb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        log.clear();
        auto a = Make('A', 0, 0, -1);
        // Stays null in the collider cases; the loop below skips it.
        engine::Ref<Probe> b;
        if (c.collider) {
            auto box = a->gameObject()->AddComponent<engine::BoxCollider2D>();
            box->SetSize({1, 1});
            a->TestCollider = box;
        } else {
            b = Make('B', 1.0f, -1.0f, -1);
        }
        // The tests are swapped after this frame because Start() runs in it and sets up the usual
        // ones.
        Frames(1);
        using Ptr = Touchable_Abstract::VTouchPtr;
        for (const engine::Ref<Probe>& p : {a, b}) {
            if (!p) continue;
            // The functions are stored in the probe they point to, so the plain pointer cannot
            // outlive it.
            Probe* raw = p.get();
            if (c.collider) {
                raw->TouchPosTest = [raw](const Ptr& t) { return raw->Collider2DTest(t); };
            } else {
                raw->TouchPosTest = nullptr;
                raw->TouchDepthTest = [raw](const Ptr& t) { return raw->HeightTest(t); };
            }
        }
        Touch(1, TouchPhase::Began, c.fingerX, c.fingerY);
        EXPECT_EQ(log, c.begun);
    }
}

TEST_F(DoctorTouch, PickSizesInWorldUnitsBecomePixelsThroughTheCamera) {
    auto perspective = MakeCamera("Perspective", false);
    perspective->SetOrthographic(false);
    perspective->SetFieldOfView(60.0f);
    struct Case {
        const char* name;
        engine::Camera* camera;
        float size, depth;
        float pixels;
    };
    // 1280 pixels over 10 units are 128 a unit, so 0.5 gives 64 and 0.25 gives 32 at any depth.
    // Where no size can be worked out the answer is 0, which callers must expect.
    const Case cases[] = {
        {"orthographic, 128 pixels a unit", mainCamera.get(), 0.5f, 0, 64},
        {"orthographic, at any depth", mainCamera.get(), 0.25f, 7.5f, 32},
        {"no camera", nullptr, 0.5f, 0, 0},
        {"perspective at its own plane cannot say", perspective.get(), 0.5f, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(Touchable_Abstract::ScreenSizeOf(c.camera, c.size, c.depth), c.pixels, 0.01f);
    }
    // In front of a perspective camera the size shrinks with the distance.
    const float near = Touchable_Abstract::ScreenSizeOf(perspective.get(), 0.5f, 5.0f);
    const float far = Touchable_Abstract::ScreenSizeOf(perspective.get(), 0.5f, 10.0f);
    EXPECT_GT(near, 0.0f);
    // At 60 degrees the view is 2 * 5 * tan 30 = 5.77 units high at distance 5 and twice that at
    // 10, so the same size covers half the pixels.
    EXPECT_NEAR(far, near / 2.0f, 0.01f);
}

TEST_F(DoctorTouch, BusyInputHoldsEverythingAndATouchThatEndedUnseenIsCancelledAtTheNextPress) {
    auto a = Make('A', 0, 0, -1);
    Frames(1);
    Touch(1, TouchPhase::Began, 0, 0);
    // From here touches are not passed on at all, so A is not told that finger 1 lifted and still
    // holds it in its slot.
    VirtualTouch::inputBusy = true;
    Touch(1, TouchPhase::Moved, 0.1f, 0);
    Touch(1, TouchPhase::Ended, 0.1f, 0);
    Touch(2, TouchPhase::Began, 0, 0);
    Touch(2, TouchPhase::Ended, 0, 0);
    EXPECT_EQ(log, "Ab");
    EXPECT_TRUE(VirtualTouch::VTouches.empty());
    VirtualTouch::inputBusy = false;
    // The same finger comes down again: its last touch was never seen to end.
    log.clear();
    Touch(1, TouchPhase::Began, 0, 0);
    // The stale touch is cancelled before the new one begins. With only one slot, A could not
    // claim the new touch if the order were reversed.
    EXPECT_EQ(log, "AcAb");
    Touch(1, TouchPhase::Ended, 0, 0);
    EXPECT_EQ(a->MyTouchIndexes, std::vector<int>{-1});
}

TEST_F(DoctorTouch, TwelveFingersAtOnceAreNoTouches) {
    Make('A', 0, 0, -1);
    Frames(1);
    // All twelve are injected before a single frame runs; Touch() would run a frame after each and
    // never present them together.
    for (int f = 0; f < 12; ++f) engine::Input::InjectTouch(f, TouchPhase::Began, Pixel(0, 0));
    Frames(1);
    EXPECT_EQ(log, "");
    EXPECT_TRUE(VirtualTouch::VTouches.empty());
}

TEST_F(DoctorTouch, AStillMouseClickIsBeganThenStationaryThenEndedAndALetGoWhileBusyIsForgotten) {
    using namespace engine::testing;
    Make('A', 0, 0, -1);
    Frames(1);
    const engine::Vector2 at = Pixel(0, 0);
    // Mouse events count y from the top and screen points from the bottom, so y is turned over.
    const int x = static_cast<int>(at.x), y = static_cast<int>(engine::Screen::height() - at.y);
    auto frame = [&](const SDL_Event& e) {
        engine::Input::ProcessEvent(e);
        Frames(1);
    };
    frame(MouseMove(x, y));
    frame(MouseDown(x, y));
    // A move to the same pixel is no movement, so the probe hears a hold and not a move.
    frame(MouseMove(x, y));
    frame(MouseUp(x, y));
    EXPECT_EQ(log, "AbAhAf");
    EXPECT_FALSE(VirtualTouch::VTHandler->hasMouseTouch());

    log.clear();
    frame(MouseDown(x, y));
    VirtualTouch::inputBusy = true;
    // The button comes up while input is busy, so the probe is told nothing, but the handler must
    // still drop the mouse's touch.
    frame(MouseUp(x, y));
    frame(MouseMove(x, y));
    EXPECT_FALSE(VirtualTouch::VTHandler->hasMouseTouch());
    VirtualTouch::inputBusy = false;
    frame(MouseMove(x, y));
    // Once input is free again the old click neither goes on nor finishes: the log still holds
    // only its beginning.
    EXPECT_EQ(log, "Ab");
    EXPECT_TRUE(VirtualTouch::VTouches.empty());
}

TEST_F(DoctorTouch, TheBackKeyActsLikeTheLiveHomeButtonElseTheBackButtonButNotInTheMenuOrMidSwitch) {
    using namespace engine::testing;
    struct Case {
        const char* scene;
        bool homeLive, backLive, busy;
        const char* heard;
    };
    // Home is asked first and back only when home did not act, so with both live only "home" is
    // heard. The menu and busy input silence both, even when they are live.
    const Case cases[] = {
        {"_CharacterSelect", true, true, false, "home"}, {"_CharacterSelect", false, true, false, "back"},
        {"_Heal_Cat", false, false, false, ""},          {"_Menu", true, true, false, ""},
        {"_CharacterSelect", true, true, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + (c.homeLive ? " home" : "") + (c.backLive ? " back" : "") +
                     (c.busy ? " busy" : ""));
        Fresh();
        engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene(c.scene));
        std::string heard;
        // Each callback returns whether it acted. Both refer to locals of this round, so they must
        // not be called after it ends.
        VirtualTouch::backKeyGoHome = [&] {
            if (c.homeLive) heard += "home";
            return c.homeLive;
        };
        VirtualTouch::backKeyGoBack = [&] {
            if (c.backLive) heard += "back";
            return c.backLive;
        };
        VirtualTouch::inputBusy = c.busy;
        engine::Input::ProcessEvent(Key(SDL_KEYDOWN, SDLK_ESCAPE));
        Frames(1);
        // The release gets a frame of its own; the exact comparison below would show a second call
        // on key up.
        engine::Input::ProcessEvent(Key(SDL_KEYUP, SDLK_ESCAPE));
        Frames(1);
        EXPECT_EQ(heard, c.heard);
    }
}

TEST_F(DoctorTouch, ASecondHandlerDestroysItselfAndTheCleanUpFreesEverything) {
    VirtualTouch* first = VirtualTouch::VTHandler;
    engine::GameObject::Create("another")->AddComponent<VirtualTouch>();
    Frames(1);
    EXPECT_EQ(VirtualTouch::VTHandler, first);
    Make('A', 0, 0, -1);
    VirtualTouch::inputBusy = true;
    // The probe registers as soon as it is enabled; no frame has run since Make().
    EXPECT_EQ(VirtualTouch::delegateCount(), 1);
    VirtualTouch::CleanUp();
    EXPECT_EQ(VirtualTouch::delegateCount(), 0);
    // Clean-up also ends the busy state, so a switch cut short does not leave input blocked.
    EXPECT_FALSE(VirtualTouch::inputBusy);
    // Leaving the game takes the handler with it.
    ResetStatics();
    Frames(1);
    EXPECT_EQ(VirtualTouch::VTHandler, nullptr);
}

} // namespace
} // namespace Pawlo

// The restaurant's screen adaptation on real windows and cameras: the aspect manager on the game
// root, the self-scaling screen buttons at 4:3, 16:9 and 19.5:9, the positioners, the filter and
// the camera's field of view following a resized window, and the table colour published to all
// shaders.
#include "games/sushi/interface/ScreenButtons.h"
#include "games/sushi/kit/ScreenAdaptation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace Maroki {
namespace {

// Checks the screen adaptation by setting real window sizes, waking components and comparing the
// resulting scales, poses, active flags and field of view with worked numbers. The fixture
// supplies a main camera and a ScreenSizeHandler, and the tests add a root with an AspectManager
// where they need one. The size is set before the objects wake, since buttons and filters act on
// it as they wake, while positioners and the field of view are checked after Frames has run. The
// screen size is shared by the whole process, so the fixture puts the old one back after each
// test.
class AdaptationRoot : public RootBehaviour<AdaptationRoot> {};

class ScreenAdaptationTest : public engine::testing::EngineFixture {
protected:
    // The tag is set so that the camera can answer as the main camera when a test has no root. The
    // ScreenSizeHandler is the object whose onAspectRatioChange event the field of view test
    // counts listeners on.
    void SetUp() override {
        EngineFixture::SetUp();
        auto go = engine::GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        camera = go->AddComponent<engine::Camera>();
        engine::GameObject::Create("ScreenSize")->AddComponent<ScreenSizeHandler>();
    }
    void TearDown() override {
        // Restored before the base class tears the engine down; otherwise the last size a test set
        // would leak into whatever runs next in the process.
        engine::Screen::SetResolution(width, height, false);
        EngineFixture::TearDown();
    }
    // The game root with its aspect manager, woken before anything else of the scene.
    engine::Ref<AspectManager> AddRoot() {
        auto go = engine::GameObject::Create("Restaurant");
        go->AddComponent<AdaptationRoot>();
        return go->AddComponent<AspectManager>();
    }
    // A screen button of scale 1 that scales itself as it wakes.
    template <class T>
    engine::Ref<T> AddSelfScalingButton() {
        auto go = engine::GameObject::Create("Button");
        // Kept inactive while it is built, so that useTabletScaling and the child graphic are in
        // place before the button wakes and reads them. Added to an active object, the button
        // would wake with the flag still at its default.
        go->SetActive(false);
        engine::GameObject::Create("Graphic")->transform()->SetParent(go->transform(), false);
        auto b = go->AddComponent<T>();
        b->useTabletScaling = true;
        go->SetActive(true);
        return b;
    }

    engine::Ref<engine::Camera> camera;
    // Read when the fixture is constructed, which is before SetUp and the test body, so these hold
    // the size from before the test changed it.
    const int width = engine::Screen::width(), height = engine::Screen::height();
};

TEST_F(ScreenAdaptationTest, ScreenButtonsShrinkOnSquareScreensThroughTheRootsAspectManager) {
    struct Case {
        const char* shape;
        int w, h;
        float range; // the aspect manager's value
        float scale; // a self-scaling button's local scale (tabletScaleAmount 0.85)
    };
    // The ranges fit a line from 4:3 (0) to 2.1:1 (1), clamped: 16:9 gives (1.7778 - 1.3333) /
    // 0.7667 = 0.5797, and 19.5:9 is 2.1667, past the end, so 1. The scale is 0.85 + 0.15 * range:
    // 0.85 + 0.15 * 0.5797 = 0.937.
    const Case cases[] = {
        {"4:3", 1024, 768, 0.0f, 0.85f},
        {"16:9", 1280, 720, 0.5797f, 0.937f},
        {"19.5:9", 1950, 900, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        engine::Screen::SetResolution(c.w, c.h, false);
        auto manager = AddRoot();
        EXPECT_EQ(AspectManager::OfRoot().get(), manager.get());
        EXPECT_NEAR(AspectManager::RootAspectRangeValue(), c.range, 1e-3f) << "answers before its own Init";
        auto plain = AddSelfScalingButton<UiButton>();
        auto curve = AddSelfScalingButton<UiAnimationCurveButton>();
        EXPECT_NEAR(plain->transform()->localScale().x, c.scale, 1e-3f);
        EXPECT_NEAR(curve->transform()->localScale().y, c.scale, 1e-3f);
        // The curve button scales its graphic from there: the tablet factor stays with its root.
        Frames(1);
        EXPECT_NEAR(curve->transform()->localScale().x, c.scale, 1e-3f);
        // Each pass destroys its root so that OfRoot finds the new manager in the next one, and so
        // that none is left for the checks after the loop.
        engine::Object::DestroyImmediate(manager->gameObject());
        engine::Object::DestroyImmediate(plain->gameObject());
        engine::Object::DestroyImmediate(curve->gameObject());
    }
    // Without a root the main camera answers; a button not asking for it keeps its scale.
    engine::Screen::SetResolution(1024, 768, false);
    EXPECT_FALSE(AspectManager::OfRoot());
    EXPECT_NEAR(AspectManager::RootAspectRangeValue(), 0.0f, 1e-3f);
    auto go = engine::GameObject::Create("Button");
    auto still = go->AddComponent<UiButton>();
    EXPECT_FLOAT_EQ(still->transform()->localScale().x, 1.0f);
}

TEST_F(ScreenAdaptationTest, PositionersFollowTheAspectOnlyWhenItOrTheDebugValueChanges) {
    engine::Screen::SetResolution(1024, 768, false);
    auto manager = AddRoot();
    auto target = engine::GameObject::Create("Wide pose");
    target->transform()->SetPosition({10.0f, 2.0f, 0.0f});
    target->transform()->SetLocalScale(engine::Vector3(3.0f));
    auto go = engine::GameObject::Create("Placed");
    go->SetActive(false);
    auto positioner = go->AddComponent<AspectRatioPositioner>();
    // With just the wide pose given, range 0 leaves the object at its own pose (origin, scale 1)
    // and range 1 puts it at x 10, y 2, scale 3.
    positioner->aspectTransform.maxTransform = target->transform();
    positioner->aspectTransform.useAspectScale = true;
    go->SetActive(true);
    Frames(1);
    EXPECT_EQ(manager->PositionerCount(), 1);
    EXPECT_NEAR(go->transform()->position().x, 0.0f, 1e-2f);
    EXPECT_NEAR(go->transform()->localScale().x, 1.0f, 1e-2f);

    struct Step {
        const char* name;
        int w, h;
        bool debug;
        float debugRange;
        float x;
    };
    // x is 10 * range, so 16:9 gives 5.797. The fourth step is the telling one: 16:9 without debug
    // would be 5.797, yet the object stays at 2.5 because the aspect has not changed since the
    // last step. The steps build on each other, so their order matters.
    const Step steps[] = {
        {"the window widens to 2.1:1", 2100, 1000, false, 0.0f, 10.0f},
        {"16:9", 1280, 720, false, 0.0f, 5.797f},
        {"a debug value", 1280, 720, true, 0.25f, 2.5f},
        {"debug off: nothing changed, nothing moves", 1280, 720, false, 0.25f, 2.5f},
        {"a new aspect moves it again", 1024, 768, false, 0.0f, 0.0f},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        engine::Screen::SetResolution(s.w, s.h, false);
        manager->useDebug = s.debug;
        if (s.debug) manager->debugRange = s.debugRange;
        Frames(1);
        EXPECT_NEAR(go->transform()->position().x, s.x, 1e-2f);
        // Scale and height follow the same range as x: at x 2.5 the scale is 1 + 2 * 0.25 = 1.5
        // and y is 0.5.
        EXPECT_NEAR(go->transform()->localScale().x, 1.0f + 2.0f * s.x / 10.0f, 1e-2f);
        EXPECT_NEAR(go->transform()->position().y, 0.2f * s.x, 1e-2f);
    }
    // The manager does not keep a destroyed positioner alive.
    engine::WeakRef<AspectRatioPositioner> weak(positioner);
    // The test's own strong reference goes first, so the weak one can expire only if the manager
    // holds none either. The new window size then gives the manager a change to act on after the
    // positioner is gone.
    positioner = nullptr;
    engine::Object::DestroyImmediate(go);
    engine::Screen::SetResolution(1280, 720, false);
    Frames(2);
    EXPECT_TRUE(weak.Expired());
}

TEST_F(ScreenAdaptationTest, FiltersKeepTheirScreensAndTheFieldOfViewFollowsAResizedWindow) {
    struct Case {
        int w, h;
        AspectType aspect;
        bool stays;
    };
    const Case cases[] = {
        {1024, 768, AspectType::iPad, true},   {1024, 768, AspectType::iPhone, false},
        {1280, 720, AspectType::iPhone, true}, {1280, 720, AspectType::iPad, false},
        {1100, 750, AspectType::iPhone, true}, // 1.4667 counts as a phone
        {1024, 768, AspectType::None, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        engine::Screen::SetResolution(c.w, c.h, false);
        auto go = engine::GameObject::Create("Filtered");
        go->SetActive(false);
        go->AddComponent<AspectRatioFilter>()->aspect = c.aspect;
        go->SetActive(true);
        // The filter switches its own object off as it wakes, so the result can be read at once,
        // without running a frame.
        EXPECT_EQ(go->activeSelf(), c.stays);
    }

    engine::Screen::SetResolution(1024, 768, false);
    Frames(1);
    auto fov = camera->gameObject()->AddComponent<AspectRatioFOV>();
    // The curve falls from 60 degrees at 4:3 to 40 at 2.1:1, so the two window sizes tested land
    // exactly on its end keys.
    fov->aspectCurve = engine::AnimationCurve::Linear(4.0f / 3.0f, 60.0f, 2.1f, 40.0f);
    Frames(1);
    EXPECT_NEAR(camera->fieldOfView(), 60.0f, 1e-2f);
    engine::Screen::SetResolution(2100, 1000, false);
    Frames(2);
    EXPECT_NEAR(fov->aspect, 2.1f, 1e-3f);
    EXPECT_NEAR(camera->fieldOfView(), 40.0f, 1e-2f);
    // Counted while the component still listens. The event is reached statically and outlives the
    // component, so a destroyed one has to take its listener with it.
    const size_t listening = ScreenSizeHandler::onAspectRatioChange().Count();
    engine::Object::DestroyImmediate(fov);
    EXPECT_EQ(ScreenSizeHandler::onAspectRatioChange().Count(), listening - 1);
}

TEST_F(ScreenAdaptationTest, TheTablesColourTweakIsPublishedToEveryShader) {
    auto material = engine::MakeRef<engine::Material>(engine::Shader::Find("Unlit/Color"));
    material->SetColor("_ColorTweak", {0.9f, 0.8f, 0.7f, 1.0f});
    // The material is assigned before the first frame, after which the colour must be readable as
    // a global under the same property name.
    auto manager = engine::GameObject::Create("Rendering")->AddComponent<RenderingManager>();
    manager->tableMaterial = material;
    Frames(1);
    const engine::Color c = engine::ShaderGlobals::GetColor("_ColorTweak");
    EXPECT_FLOAT_EQ(c.r, 0.9f);
    EXPECT_FLOAT_EQ(c.b, 0.7f);
    EXPECT_EQ(manager->_colorTweakID, engine::Shader::PropertyToID("_ColorTweak"));
}

} // namespace
} // namespace Maroki

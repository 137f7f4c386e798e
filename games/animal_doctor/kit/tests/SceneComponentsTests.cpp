// The small scene components on real objects, frames stepped by hand; the day-and-night sprite
// shader drawn on headless GL.
#include "games/animal_doctor/kit/SceneComponents.h"
#include "games/animal_doctor/kit/SpriteTint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Pawlo {
namespace {

using engine::Color;
using engine::Ref;

// Drives small scene components on live game objects and checks what they leave on transforms,
// materials and the objects themselves. The usual path is to create an object, set the component's
// fields, step frames by hand and read the result back; a Ref to an object that has been destroyed
// tests false. Plain calculations such as HandAngles and InsideViewport are checked on tables
// first, then the components that go with them run. The last test draws real pixels in a headless
// window, and because its light is held in global shader values it has to take that light back at
// the end.
class SceneComponentsTest : public engine::testing::EngineFixture {};

TEST_F(SceneComponentsTest, TheClockHandsFollowTheTimeOfDay) {
    struct Case {
        double seconds;
        float hour, minute;
    };
    // The hour hand turns -30 degrees an hour and the minute hand -360, with seconds counted and
    // no wrap at a full turn. At 12:15:30 that is 12.2583 hours, so -367.75 and -4413.
    const Case cases[] = {
        {6 * 3600 + 30 * 60, -195.0f, -2340.0f}, {0, 0, 0}, {12 * 3600 + 15 * 60 + 30, -367.75f, -4413.0f}};
    auto clock = engine::GameObject::Create("Clock")->AddComponent<ClockBehaviour>();
    clock->hours = engine::GameObject::Create("Hours")->transform();
    clock->minutes = engine::GameObject::Create("Minutes")->transform();
    for (const Case& c : cases) {
        const engine::Vector2 a = ClockBehaviour::HandAngles(c.seconds);
        EXPECT_NEAR(a.x, c.hour, 1e-3f) << c.seconds;
        EXPECT_NEAR(a.y, c.minute, 1e-3f) << c.seconds;
    }
    clock->ShowTimeOfDay(6 * 3600 + 30 * 60);
    // Turning the Z axis leaves the cosine of the angle in z. Cosine is the same for plus and
    // minus, so the direction of turn is held by the table above.
    const engine::Vector3 up = clock->hours->localRotation() * engine::Vector3(0, 0, 1);
    EXPECT_NEAR(up.z, std::cos(195.0f * 3.14159265f / 180.0f), 1e-4f) << "-195 degrees: half past six";
    const engine::Vector3 minute = clock->minutes->localRotation() * engine::Vector3(0, 0, 1);
    EXPECT_NEAR(minute.z, -1.0f, 1e-4f) << "-2340 degrees is -180";
    const double now = ClockBehaviour::LocalTimeOfDay();
    EXPECT_GE(now, 0.0);
    // The bound is 86401 and not 86400, which admits a clock reading of 23:59:60 and its fraction.
    EXPECT_LT(now, 86401.0);
}

TEST_F(SceneComponentsTest, TheColourCyclerStepsOnceAnIntervalAndWraps) {
    auto go = engine::GameObject::Create("Disco");
    auto renderer = go->AddComponent<engine::SpriteRenderer>();
    // A material made for this renderer alone, because the colours are set and read back through
    // sharedMaterial().
    renderer->SetSharedMaterial(engine::MakeRef<engine::Material>(engine::Shader::Find("Sprites/Default")));
    auto disco = go->AddComponent<ChangeColorOfMat>();
    const Color red(1, 0, 0, 1), green(0, 1, 0, 1), blue(0, 0, 1, 1), start(0.5f, 0.5f, 0.5f, 1);
    disco->MyColors = {red, green, blue};
    disco->RendererWithMat = renderer;
    renderer->sharedMaterial()->SetColor(start);
    disco->StartDisco();
    // The first entry is the colour before any interval has passed: starting the cycler must not
    // change it at once. The last entry is the wrap back to the head of the list.
    const Color want[] = {start, red, green, blue, red};
    for (int step = 0; step < 5; ++step) {
        EXPECT_EQ(renderer->sharedMaterial()->color(), want[step]) << "after " << step << " intervals";
        // Two frames of 0.25 s make the half second of one interval. The loop also steps after its
        // last check, so a fifth change, to green, has happened when it ends.
        Frames(2, 0.25);
    }
    disco->StopDisco();
    // A whole second, two intervals, in which a cycler still running would have moved on to blue
    // and then red.
    Frames(4, 0.25);
    EXPECT_EQ(renderer->sharedMaterial()->color(), green) << "stopped after the fifth change";

    // A second cycler on the same renderer with MyColors left empty; any colour it wrote would
    // show as a change from green.
    auto empty = go->AddComponent<ChangeColorOfMat>();
    empty->RendererWithMat = renderer;
    empty->StartDisco();
    Frames(4, 0.25);
    EXPECT_EQ(renderer->sharedMaterial()->color(), green) << "an empty list ends at once";
}

TEST_F(SceneComponentsTest, PlacementScaleAndOffScreenRemoval) {
    struct Case {
        engine::Vector3 viewport;
        bool inside;
    };
    // Both edges count as inside: 0 and 1 pass, while 0.001 beyond either fails. One axis outside
    // is enough to fail.
    const Case cases[] = {{{0, 0, 5}, true},           {{1, 1, 5}, true},          {{0.5f, 0.5f, 5}, true},
                          {{-0.001f, 0.5f, 5}, false}, {{0.5f, 1.001f, 5}, false}, {{1.01f, -2, 5}, false}};
    for (const Case& c : cases) EXPECT_EQ(RemoveIfNotVisible::InsideViewport(c.viewport), c.inside) << c.viewport.x;

    auto cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    // Size 5 is half the height, so the view covers 10 units, from y = -3 to 7 around the camera's
    // y of 2.
    camera->SetOrthographicSize(5);
    cameraObject->transform()->SetPosition({0, 2, -10});

    auto near = engine::GameObject::Create("Near");
    near->transform()->SetPosition({0, 2, 0});
    near->AddComponent<RemoveIfNotVisible>();
    auto far = engine::GameObject::Create("Far");
    // Half the view's width is 5 times the aspect ratio, so x = 400 would be in view only on a
    // screen 80 times as wide as high.
    far->transform()->SetPosition({400, 2, 0});
    far->AddComponent<RemoveIfNotVisible>();
    auto snap = engine::GameObject::Create("Snap");
    snap->transform()->SetPosition({3, 7, 9});
    snap->AddComponent<SetDHPos2Cam>();
    auto pixel = engine::GameObject::Create("Pixel");
    // Kept inactive until customScale is set, so the component wakes with 2 and not with its
    // default.
    pixel->SetActive(false);
    auto pp = pixel->AddComponent<MakePixelPerfectStandalone>();
    pp->customScale = 2.0f;
    pixel->SetActive(true);
    Frames(2);
    EXPECT_TRUE(near);
    EXPECT_FALSE(far) << "off screen: removed";
    // x stays the object's own 3; y and z come from the camera at (0, 2, -10).
    EXPECT_EQ(snap->transform()->position(), engine::Vector3(3, 2, -10));
    EXPECT_FLOAT_EQ(pixel->transform()->localScale().y, 2.0f * 10.0f / 1136.0f);
}

TEST_F(SceneComponentsTest, TheLoaderStartsEveryChildAnimation) {
    auto loader = engine::GameObject::Create("Loader");
    // The children are parented and given their ranges under an inactive loader, so everything is
    // in place when the loader wakes.
    loader->SetActive(false);
    std::vector<Ref<SpriteAnimsHelper>> helpers;
    for (int i = 0; i < 2; ++i) {
        auto child = engine::GameObject::Create("Spinner" + std::to_string(i));
        child->transform()->SetParent(loader->transform());
        auto h = child->AddComponent<SpriteAnimsHelper>();
        SpriteAnimsHelper::AnimationFrameRange r;
        r.AnimationName = "Spin";
        r.AnimStartFrame = 2;
        r.AnimEndFrame = 6;
        r.AnimLoop = true;
        h->AtlasAnimations = {r};
        helpers.push_back(h);
    }
    loader->AddComponent<LoaderAnim>();
    loader->SetActive(true);
    // Nothing here calls Play, so a spinner that is playing was started by the loader. The helpers
    // have no frame component, which is why the playing state is checked and not a drawing.
    Frames(1);
    for (const auto& h : helpers) {
        EXPECT_TRUE(h->isPlaying);
        EXPECT_EQ(h->currentAnimName, "Spin");
    }
    EXPECT_EQ(loader->GetComponent<LoaderAnim>()->LoaderAnims.size(), 2u);
}

// A burst of crumbs or sparkles goes once its particle system's duration is over; an object
// without a particle system stays.
TEST_F(SceneComponentsTest, AKillParticleObjectGoesAfterItsSystemsDuration) {
    // The durations lie on either side of the first check at 0.5 s: 0.2 is over by then, 1.0 is
    // not.
    struct Case {
        bool particles;
        float duration;
        bool goneAfterHalf, goneAfterWhole;
    } cases[] = {{true, 1.0f, false, true}, {true, 0.2f, true, true}, {false, 1.0f, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.particles) + " " + std::to_string(c.duration));
        auto go = engine::GameObject::Create("Crumbs");
        if (c.particles) go->AddComponent<engine::ParticleSystem>()->main().duration = c.duration;
        // Added after the duration is set, so the component cannot meet the system's default
        // duration.
        go->AddComponent<KillParticle>();
        Frames(30, 1.0 / 60.0); // half a second
        EXPECT_EQ(!go, c.goneAfterHalf);
        // Now 70 frames in all, about 1.17 s, which leaves some ten frames after a duration of 1 s
        // for the removal.
        Frames(40, 1.0 / 60.0);
        EXPECT_EQ(!go, c.goneAfterWhole);
        // Only the object without particles gets here; it is removed so the next case would start
        // without it.
        if (go) engine::Object::DestroyImmediate(go);
    }
}

// The day-and-night shader on a white sprite over a black background.
TEST_F(SceneComponentsTest, SpritesTakeTheGlobalLightByLayer) {
    engine::WindowSettings settings;
    settings.width = 96;
    settings.height = 32;
    settings.headless = true;
    auto* window = engine::Window::Create(settings);
    ASSERT_NE(window, nullptr) << "no headless GL context";
    window->SetSize(settings.width, settings.height);
    // With no render texture active, drawing and the screenshot both use the window.
    engine::RenderTexture::SetActive(nullptr);
    RegisterSpriteTintShader();

    auto cameraObject = engine::GameObject::Create("Main Camera");
    auto camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    // The view is 2 units high on 32 pixels, 16 pixels a unit, and 96 pixels make it 6 units wide.
    // Sprites at -1.5, 0 and 1.5 are centred on pixels 24, 48 and 72.
    camera->SetOrthographicSize(1);
    cameraObject->transform()->SetPosition({0, 0, -5});
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0, 0, 0, 1));

    auto texture = engine::MakeRef<engine::Texture2D>(4, 4);
    texture->SetPixels(std::vector<Color>(16, Color::white()));
    texture->Apply();
    // Four pixels at 4 pixels a unit give a sprite 1 unit, or 16 screen pixels, wide, so its
    // centre pixel lies well away from the edges.
    auto sprite = engine::Sprite::Create(texture, engine::Rect(0, 0, 4, 4), {0.5f, 0.5f}, 4.0f);
    // This order is also the order of want[] in the checks below; change both together.
    const TintLayer layers[] = {TintLayer::Figure, TintLayer::Shadow, TintLayer::Sky};
    for (int i = 0; i < 3; ++i) {
        auto go = engine::GameObject::Create("Layer" + std::to_string(i));
        go->transform()->SetPosition({-1.5f + 1.5f * static_cast<float>(i), 0, 0});
        auto r = go->AddComponent<engine::SpriteRenderer>();
        r->SetSprite(sprite);
        r->SetSharedMaterial(MakeTintMaterial(layers[i]));
    }
    // Draws one frame with the light now in force and returns the centre pixel of each sprite, in
    // layer order.
    auto drawn = [&] {
        Frames(1);
        auto shot = engine::ScreenCapture::CaptureScreenshotAsTexture();
        std::vector<Color> out;
        for (int i = 0; i < 3; ++i) {
            const engine::Vector3 s = camera->WorldToScreenPoint({-1.5f + 1.5f * static_cast<float>(i), 0, 0});
            out.push_back(shot->GetPixel(static_cast<int>(s.x), static_cast<int>(s.y)));
        }
        return out;
    };
    struct Case {
        const char* what;
        bool set;
        SpriteLight light;
        Color figure, shadow, sky;
    };
    // The figure takes the colour, the shadow the colour times the second number, and the sky only
    // the third number, without the colour. Half way between these two gives 0.6, 0.7, 0.9 and
    // 0.75, so the shadow's red is 0.6 * 0.75 = 0.45, and the sky is an untinted 0.5 over black.
    const SpriteLight day{Color(1, 1, 1, 1), 1.0f, 1.0f};
    const SpriteLight night{Color(0.2f, 0.4f, 0.8f, 1), 0.5f, 0.0f};
    const Case cases[] = {
        {"nothing set draws as day", false, {}, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}},
        {"night", true, night, {0.2f, 0.4f, 0.8f, 1}, {0.1f, 0.2f, 0.4f, 1}, {0, 0, 0, 1}},
        {"half way",
         true,
         SpriteLight::Blend(day, night, 0.5f),
         {0.6f, 0.7f, 0.9f, 1},
         {0.45f, 0.525f, 0.675f, 1},
         {0.5f, 0.5f, 0.5f, 1}},
    };
    for (const Case& c : cases) {
        if (c.set) c.light.Apply();
        else SpriteLight::Remove();
        const auto got = drawn();
        const Color want[] = {c.figure, c.shadow, c.sky};
        for (int i = 0; i < 3; ++i) {
            // The tolerance is about 5 of 255 levels, room for the rounding of an 8-bit screen.
            EXPECT_NEAR(got[i].r, want[i].r, 0.02f) << c.what << " layer " << i;
            EXPECT_NEAR(got[i].g, want[i].g, 0.02f) << c.what << " layer " << i;
            EXPECT_NEAR(got[i].b, want[i].b, 0.02f) << c.what << " layer " << i;
        }
    }
    SpriteLight::Remove();
    // The last case left 0.5 here, so 0 shows the value was reset. An unset light still draws a
    // full sky, as the first case shows, so this 0 alone does not mean night.
    EXPECT_EQ(engine::ShaderGlobals::GetFloat(kGlobalSkyAlpha), 0.0f) << "taken back";
}

} // namespace
} // namespace Pawlo

// Canvases placed in the world and seen through a perspective camera (headless GL on Mesa): the
// pointer hits the widget its ray meets on a tilted canvas and nothing off it, colliders in front
// block it when the raycaster asks, taps and drags work the canvas's controls, the canvas is hidden
// by geometry in front and drawn over geometry behind, and a still scene is not drawn again.
#include "UIRenderFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderStats.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

using namespace engine;
using Blocking = GraphicRaycaster::BlockingObjects;

namespace {

constexpr int kViewWidth = 320, kViewHeight = 240;
// Canvas units to world units: a 300 x 200 canvas is 3 x 2 in the world.
constexpr float kUnit = 0.01f;

// A cube of six faces in shades of one colour (opaque, vertex colours), centred on its origin.
Ref<Mesh> CubeMesh(Color base) {
    static const Vector3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    static const float shades[6] = {0.8f, 0.7f, 1.0f, 0.5f, 0.6f, 0.9f};
    std::vector<Vector3> v;
    std::vector<Color> c;
    std::vector<int> t;
    for (int f = 0; f < 6; ++f) {
        const Vector3 n = normals[f];
        const Vector3 a = std::fabs(n.y) > 0.5f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
        const Vector3 b = glm::cross(n, a);
        const int first = static_cast<int>(v.size());
        for (Vector2 s : {Vector2(-1, -1), Vector2(1, -1), Vector2(1, 1), Vector2(-1, 1)}) {
            v.push_back(0.5f * (n + a * s.x + b * s.y));
            c.emplace_back(base.r * shades[f], base.g * shades[f], base.b * shades[f], 1.0f);
        }
        t.insert(t.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    auto m = MakeRef<Mesh>();
    m->SetVertices(v);
    m->SetColors(c);
    m->SetTriangles(t);
    return m;
}

class WorldCanvasTest : public engine::testing::UIRenderFixture {
protected:
    void SetUp() override {
        UIRenderFixture::SetUp();
        OpenWindow(kViewWidth, kViewHeight);
        EventSystem::current();
        auto go = GameObject::Create("camera");
        go->transform()->SetPosition(Vector3(0, 0.5f, -5));
        go->transform()->LookAt(Vector3(0, 0, 0));
        camera = go->AddComponent<Camera>();
        camera->SetFieldOfView(60);
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Color(0.55f, 0.78f, 0.95f, 1));
    }

    // A world canvas of `size` canvas units at the origin, turned by `euler` degrees, with a
    // raycaster and the camera as its event camera.
    Ref<GameObject> MakeWorldCanvas(Vector2 size, Vector3 euler) {
        auto go = GameObject::Create("world canvas");
        auto rt = go->AddComponent<RectTransform>();
        auto c = go->AddComponent<Canvas>();
        c->SetRenderMode(RenderMode::WorldSpace);
        c->SetWorldCamera(camera);
        rt->SetSizeDelta(size);
        rt->SetLocalScale(Vector3(kUnit));
        rt->SetPositionAndRotation(Vector3(0), Quat::Euler(euler));
        raycaster = go->AddComponent<GraphicRaycaster>();
        canvas = go;
        return go;
    }

    Ref<Image> Box(const std::string& name, const Ref<GameObject>& parent, Vector2 pos, Vector2 size, Color c) {
        auto img = MakeRect(name, parent, pos, size)->AddComponent<Image>();
        img->SetColor(c);
        return img;
    }

    // The world point of a canvas point given from the canvas's lower-left corner.
    Vector3 WorldOf(Vector2 canvasPoint) const {
        auto rt = RT(canvas);
        const Rect r = rt->rect();
        return rt->TransformPoint(Vector3(canvasPoint.x + r.xMin(), canvasPoint.y + r.yMin(), 0));
    }
    Vector2 ScreenOf(Vector2 canvasPoint) const { return Vector2(camera->WorldToScreenPoint(WorldOf(canvasPoint))); }

    // The name of the topmost object the event system finds under a screen point ("" for none).
    std::string TopHit(Vector2 screen) {
        PointerEventData data(EventSystem::current());
        data.SetPosition(screen);
        std::vector<RaycastResult> hits;
        EventSystem::current()->RaycastAll(data, hits);
        return hits.empty() ? std::string() : hits.front().gameObject->name();
    }

    // The standard slider, its lower-left corner at `pos` on the canvas.
    Ref<Slider> PlaceSlider(Vector2 pos) {
        auto go = DefaultControls::CreateSlider(DefaultControls::GetStandardResources());
        auto rt = RT(go);
        rt->SetParent(canvas->transform(), false);
        rt->SetAnchors(Vector2(0), Vector2(0));
        rt->SetPivot(Vector2(0));
        rt->SetAnchoredPosition(pos);
        return go->GetComponent<Slider>();
    }

    Ref<MeshRenderer> Cube(const std::string& name, Vector3 at, float size, Color color) {
        auto go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->transform()->SetLocalScale(Vector3(size));
        go->AddComponent<MeshFilter>()->SetSharedMesh(CubeMesh(color));
        auto r = go->AddComponent<MeshRenderer>();
        r->SetSharedMaterial(MakeRef<Material>(Shader::Find("Vumo Vumo/Core/Vertex Color Opaque")));
        return r;
    }

    Ref<Camera> camera;
    Ref<GameObject> canvas;
    Ref<GraphicRaycaster> raycaster;
};

struct HitCase {
    const char* name;
    Vector2 canvasPoint; // from the canvas's lower-left corner, in canvas units
    const char* expected;
};

TEST_F(WorldCanvasTest, APointerHitsTheWidgetItsRayMeetsOnATiltedCanvas) {
    MakeWorldCanvas(Vector2(300, 200), Vector3(15, 35, 0));
    // A panel with two buttons side by side, 20 units apart.
    Box("Panel", canvas, Vector2(0), Vector2(300, 200), Color(1, 1, 1, 1));
    Box("Left", canvas, Vector2(20, 50), Vector2(120, 100), Color(1, 0, 0, 1));
    Box("Right", canvas, Vector2(160, 50), Vector2(120, 100), Color(0, 0, 1, 1));
    Frames(1);
    const HitCase cases[] = {
        {"middle of the left button", {80, 100}, "Left"},
        {"middle of the right button", {220, 100}, "Right"},
        {"just inside the left button's right edge", {138, 148}, "Left"},
        {"in the gap between the buttons", {150, 100}, "Panel"},
        {"below the buttons", {220, 30}, "Panel"},
        {"just inside the canvas's far corner", {298, 198}, "Panel"},
        {"left of the canvas", {-30, 100}, ""},
        {"above the canvas", {220, 215}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TopHit(ScreenOf(c.canvasPoint)), c.expected);
    }
    // A second canvas nearer the camera takes the points it covers; the first keeps the rest.
    auto first = canvas;
    MakeWorldCanvas(Vector2(100, 100), Vector3(0));
    RT(canvas)->SetPosition(first->transform()->position() + Vector3(0, 0, -1.5f));
    Box("Sign", canvas, Vector2(0), Vector2(100, 100), Color(0, 1, 0, 1));
    Frames(1);
    EXPECT_EQ(TopHit(Vector2(camera->WorldToScreenPoint(RT(canvas)->position()))), "Sign");
    Object::DestroyImmediate(canvas);
    canvas = first;
    Frames(1);
    EXPECT_EQ(TopHit(ScreenOf(Vector2(150, 100))), "Panel");
    // A camera that does not show the canvas's layer does not reach it either.
    camera->SetCullingMask(~(1 << 9));
    canvas->SetLayer(9);
    EXPECT_EQ(TopHit(ScreenOf(Vector2(80, 100))), "");
    canvas->SetLayer(0);
    EXPECT_EQ(TopHit(ScreenOf(Vector2(80, 100))), "Left");
    // The same screen points miss once the canvas is turned away from the camera.
    RT(canvas)->SetRotation(Quat::Euler(Vector3(15, 180 + 35, 0)));
    EXPECT_EQ(TopHit(ScreenOf(Vector2(80, 100))), "");
}

struct BlockCase {
    const char* name;
    Blocking blocking;
    int mask;
    bool in3D;   // a box collider; else a 2-D one
    float along; // where the blocker stands on the way from the camera to the button (1: on it)
    bool blocked;
};

TEST_F(WorldCanvasTest, CollidersInFrontBlockThePointerWhenTheRaycasterAsks) {
    MakeWorldCanvas(Vector2(300, 200), Vector3(15, 35, 0));
    Box("Panel", canvas, Vector2(0), Vector2(300, 200), Color(1, 1, 1, 1));
    Box("Right", canvas, Vector2(160, 50), Vector2(120, 100), Color(0, 0, 1, 1));
    constexpr int kBlockerLayer = 8;
    const BlockCase cases[] = {
        {"not asked", Blocking::None, ~0, true, 0.5f, false},
        {"a cube in front, 3-D asked", Blocking::ThreeD, ~0, true, 0.5f, true},
        {"a cube in front, all asked", Blocking::All, ~0, true, 0.5f, true},
        {"a cube in front, only 2-D asked", Blocking::TwoD, ~0, true, 0.5f, false},
        {"a cube on a layer the mask leaves out", Blocking::ThreeD, ~(1 << kBlockerLayer), true, 0.5f, false},
        {"a cube behind the canvas", Blocking::ThreeD, ~0, true, 1.4f, false},
        {"a 2-D box in front, 2-D asked", Blocking::TwoD, ~0, false, 0.5f, true},
        {"a 2-D box in front, only 3-D asked", Blocking::ThreeD, ~0, false, 0.5f, false},
        {"a 2-D box behind the canvas, all asked", Blocking::All, ~0, false, 1.4f, false},
    };
    const Vector3 eye = camera->transform()->position();
    const Vector3 target = WorldOf(Vector2(220, 100));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto blocker = GameObject::Create("blocker");
        blocker->SetLayer(kBlockerLayer);
        blocker->transform()->SetPosition(eye + (target - eye) * c.along);
        if (c.in3D) blocker->AddComponent<BoxCollider>()->SetSize(Vector3(0.4f));
        else blocker->AddComponent<BoxCollider2D>()->SetSize(Vector2(0.4f));
        raycaster->SetBlockingObjects(c.blocking);
        raycaster->SetBlockingMask(c.mask);
        Frames(1);
        EXPECT_EQ(TopHit(ScreenOf(Vector2(220, 100))), c.blocked ? "" : "Right");
        // Beside the blocker the canvas is hit as ever.
        EXPECT_EQ(TopHit(ScreenOf(Vector2(220, 30))), "Panel");
        Object::DestroyImmediate(blocker);
    }
}

TEST_F(WorldCanvasTest, TapsClickAndToggleTheControlsOfAWorldCanvas) {
    MakeWorldCanvas(Vector2(300, 200), Vector3(15, 35, 0));
    auto buttonGo = MakeRect("button", canvas, Vector2(20, 50), Vector2(120, 100));
    buttonGo->AddComponent<Image>();
    auto button = buttonGo->AddComponent<Button>();
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });
    auto toggleGo = MakeRect("toggle", canvas, Vector2(160, 50), Vector2(120, 100));
    toggleGo->AddComponent<Image>();
    auto toggle = toggleGo->AddComponent<Toggle>();
    Frames(1);
    Tap(ScreenOf(Vector2(80, 100)));
    EXPECT_EQ(clicks, 1);
    Tap(ScreenOf(Vector2(220, 100)));
    EXPECT_TRUE(toggle->isOn());
    // A tap off the canvas does nothing.
    Tap(ScreenOf(Vector2(-40, 100)));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(toggle->isOn());
    // A cube in front of the button, with blocking asked, takes the taps.
    auto wall = Cube("wall", camera->transform()->position() * 0.5f + WorldOf(Vector2(80, 100)) * 0.5f, 0.5f,
                     Color(0.5f, 0.8f, 0.3f, 1));
    wall->gameObject()->AddComponent<BoxCollider>();
    raycaster->SetBlockingObjects(Blocking::ThreeD);
    Frames(1);
    Tap(ScreenOf(Vector2(80, 100)));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WorldCanvasTest, ASliderOnATiltedCanvasFollowsTheFinger) {
    MakeWorldCanvas(Vector2(400, 200), Vector3(15, 35, 0));
    auto slider = PlaceSlider(Vector2(40, 80));
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    Frames(1);
    // The handle runs from 24 to 296 along the 320-unit slider, which starts 40 units in.
    const auto at = [](float share) { return Vector2(40 + 24 + 272 * share, 100); };
    TouchDown(ScreenOf(at(0.25f)));
    EXPECT_NEAR(slider->value(), 2.5f, 0.05f);
    TouchMove(ScreenOf(at(0.5f)));
    EXPECT_NEAR(slider->value(), 5.0f, 0.05f);
    // Past the end the value stays at the maximum.
    TouchMove(ScreenOf(at(1.3f)));
    EXPECT_NEAR(slider->value(), 10.0f, 1e-4f);
    TouchMove(ScreenOf(at(0.75f)));
    TouchUp(ScreenOf(at(0.75f)));
    EXPECT_NEAR(slider->value(), 7.5f, 0.05f);
}

// The picture: a tilted canvas with a panel, a slider and two tiles; a cube in front hides the
// canvas's right part, a taller one behind it shows only around it, and a half-clear pane in front
// of the left tile tints it.
TEST_F(WorldCanvasTest, GeometryInFrontHidesTheCanvasAndGeometryBehindDoesNot) {
    MakeWorldCanvas(Vector2(300, 200), Vector3(10, 25, 0));
    Box("Panel", canvas, Vector2(0), Vector2(300, 200), Color(1.0f, 0.96f, 0.89f, 1));
    Box("Red", canvas, Vector2(20, 110), Vector2(110, 70), Color(0.95f, 0.42f, 0.36f, 1));
    Box("Teal", canvas, Vector2(170, 110), Vector2(110, 70), Color(0.36f, 0.75f, 0.69f, 1));
    auto slider = PlaceSlider(Vector2(20, 30));
    RT(slider->gameObject())->SetSizeDelta(Vector2(260, 40));
    slider->SetValue(0.6f);
    Cube("front", Vector3(1.1f, -0.2f, -1.2f), 0.8f, Color(0.49f, 0.77f, 0.36f, 1));
    Cube("behind", Vector3(-1.9f, 0.3f, 1.5f), 1.6f, Color(0.56f, 0.49f, 0.85f, 1));
    auto pane = Primitives::CreatePrimitive(PrimitiveType::Quad);
    pane->transform()->SetPosition(WorldOf(Vector2(75, 145)) + Vector3(0, 0, -0.6f));
    pane->transform()->SetLocalScale(Vector3(0.7f, 0.5f, 1));
    auto glass = MakeRef<Material>(Shader::Find("Vumo/Transparent Color"));
    glass->SetColor(Color(1, 1, 1, 0.5f));
    pane->GetComponent<MeshRenderer>()->SetSharedMaterial(glass);
    Frames(1);
    auto img = CaptureFrame();
    EXPECT_TRUE(engine::testing::MatchesReference(img, Reference("world_canvas_behind_cube.png"), {1.5, 48}));
}

// A mask clips in its canvas's plane: on a canvas turned in the world, what lies outside the mask's
// own rectangle is neither drawn nor hit, also where it lies inside the mask's box in the world.
TEST_F(WorldCanvasTest, AMaskOnATurnedCanvasClipsToItsOwnRectangle) {
    MakeWorldCanvas(Vector2(300, 200), Vector3(20, 30, 40));
    Box("Panel", canvas, Vector2(0), Vector2(300, 200), Color(1, 1, 1, 1));
    auto mask = MakeRect("Mask", canvas, Vector2(100, 50), Vector2(100, 100));
    mask->AddComponent<RectMask2D>();
    Box("Inside", mask, Vector2(-100), Vector2(300), Color(1, 0, 0, 1));
    struct Probe {
        const char* name;
        Vector2 canvasPoint;
        const char* hit;
        Color32 colour;
    };
    const Probe probes[] = {
        {"inside the mask", {150, 100}, "Inside", Color32(255, 0, 0)},
        {"above the mask", {150, 165}, "Panel", Color32(255, 255, 255)},
        {"right of the mask", {215, 100}, "Panel", Color32(255, 255, 255)},
        {"below its lower-left corner", {100, 38}, "Panel", Color32(255, 255, 255)},
    };
    // Where it stands, and again after the canvas moved and turned (the clip moves with it).
    for (Vector3 euler : {Vector3(20, 30, 40), Vector3(-10, -35, 70)}) {
        RT(canvas)->SetRotation(Quat::Euler(euler));
        auto img = CaptureFrame();
        for (const auto& p : probes) {
            SCOPED_TRACE(p.name);
            const Vector2 s = ScreenOf(p.canvasPoint);
            EXPECT_EQ(TopHit(s), p.hit);
            const Color32 c = PixelAt(img, static_cast<int>(s.x), static_cast<int>(s.y));
            EXPECT_TRUE(std::abs(c.r - p.colour.r) <= 4 && std::abs(c.g - p.colour.g) <= 4 &&
                        std::abs(c.b - p.colour.b) <= 4)
                << int(c.r) << "," << int(c.g) << "," << int(c.b);
        }
    }
}

TEST_F(WorldCanvasTest, AStillWorldCanvasIsNotDrawnAgain) {
    MakeWorldCanvas(Vector2(300, 200), Vector3(15, 35, 0));
    auto tile = Box("Tile", canvas, Vector2(20, 50), Vector2(120, 100), Color(1, 0, 0, 1));
    Cube("cube", Vector3(0.5f, 0, -1), 0.5f, Color(0.5f, 0.8f, 0.3f, 1));
    Frames(3);
    const uint64_t drawn = RenderStats::Get().framesDrawn;
    Frames(5);
    EXPECT_EQ(RenderStats::Get().framesDrawn, drawn);
    // Moving the pointer over it changes nothing either.
    TouchDown(ScreenOf(Vector2(260, 180)));
    TouchUp(ScreenOf(Vector2(260, 180)));
    Frames(2);
    EXPECT_EQ(RenderStats::Get().framesDrawn, drawn);
    // A change to a widget is drawn once, in its frame.
    tile->SetColor(Color(0, 1, 0, 1));
    Frames(3);
    EXPECT_EQ(RenderStats::Get().framesDrawn, drawn + 1);
    // So is moving the canvas.
    RT(canvas)->SetPosition(Vector3(0.2f, 0, 0));
    Frames(3);
    EXPECT_EQ(RenderStats::Get().framesDrawn, drawn + 2);
}

} // namespace

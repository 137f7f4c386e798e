// The navigation demo's two scenes, built in code: a meadow and a pond in the house style (round,
// layered shapes with base, shade and light, a soft shadow under what stands, a calm backdrop and
// a bright button), drawn as vertex-coloured meshes ordered by depth layers.
//
// [SECTION] Shapes
// [SECTION] Scene parts
// [SECTION] Scenes
#include "app/startup/NavigationDemo.h"

#include "app/startup/GameButtons.h"
#include "app/startup/NavigationDemoController.h"
#include "app/startup/Showcase.h"
#include "app/startup/WelcomeOverlay.h"
#include "app/startup/internal/ArtMaterial.h"
#include "app/startup/internal/ScreenFit.h"
#include "framework/presentation/Depth/Layer.h"
#include "framework/presentation/Navigation/LayerRootHelper.h"
#include "framework/presentation/Touch/LayerRankedTouchPriority.h"
#include "framework/presentation/Touch/TouchAreaObserver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"

#include <cmath>
#include <string>
#include <vector>

namespace PipkinApp {

using engine::Color32;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;
using VumoCore::Depth::Layer;

namespace {

// The house palette.
const Color32 kCream{0xFF, 0xF4, 0xDF};
const Color32 kMint{0x9A, 0xDB, 0xC9};
const Color32 kMintLight{0xB4, 0xE6, 0xD8};
const Color32 kGreen{0x7C, 0xC4, 0x5E};
const Color32 kGreenDark{0x3E, 0x9B, 0x63};
const Color32 kYellow{0xFF, 0xD4, 0x5A};
const Color32 kOrange{0xF5, 0x9E, 0x42};
const Color32 kOrangeDark{0xD9, 0x6F, 0x32};
const Color32 kSky{0x8F, 0xD0, 0xF2};
const Color32 kBlue{0x4F, 0xA8, 0xE0};
const Color32 kBlueDark{0x35, 0x85, 0xBD};
const Color32 kPink{0xF6, 0xA6, 0xB2};
const Color32 kPurple{0x8E, 0x7C, 0xD8};
const Color32 kPurpleDark{0x6F, 0x5F, 0xBF};
const Color32 kShadow{0x3B, 0x2F, 0x4A, 0x2E};

// The transitions draw on this render layer; the scenes' cameras leave it to them.
constexpr int kTransitionLayer = 1;

// [SECTION] Shapes ---------------------------------------------------------------------------------

// Triangles in paint order: what is added later covers what came before.
struct Shapes {
    std::vector<Vector3> vertices;
    std::vector<Color32> colors;
    std::vector<int> triangles;

    void Ellipse(Vector2 c, Vector2 r, Color32 colour, int segments = 48) {
        int base = static_cast<int>(vertices.size());
        vertices.emplace_back(c.x, c.y, 0.0f);
        colors.push_back(colour);
        for (int i = 0; i < segments; ++i) {
            float a = 2.0f * engine::Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
            vertices.emplace_back(c.x + std::cos(a) * r.x, c.y + std::sin(a) * r.y, 0.0f);
            colors.push_back(colour);
        }
        for (int i = 0; i < segments; ++i) {
            triangles.push_back(base);
            triangles.push_back(base + 1 + (i + 1) % segments);
            triangles.push_back(base + 1 + i);
        }
    }
    void Circle(Vector2 c, float r, Color32 colour) { Ellipse(c, {r, r}, colour); }
    void Quad(Vector2 min, Vector2 max, Color32 colour) {
        Polygon({{min.x, min.y}, {min.x, max.y}, {max.x, max.y}, {max.x, min.y}}, colour);
    }
    // A convex polygon as a fan.
    void Polygon(const std::vector<Vector2>& points, Color32 colour) {
        int base = static_cast<int>(vertices.size());
        for (auto& p : points) {
            vertices.emplace_back(p.x, p.y, 0.0f);
            colors.push_back(colour);
        }
        for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
            triangles.push_back(base);
            triangles.push_back(base + i);
            triangles.push_back(base + i + 1);
        }
    }
    // A round thing with its shade below right and a spot of light above left.
    void Blob(Vector2 c, Vector2 r, Color32 base, Color32 shade, Color32 light) {
        Ellipse(c, r, shade);
        Ellipse({c.x - r.x * 0.07f, c.y + r.y * 0.09f}, {r.x * 0.9f, r.y * 0.88f}, base);
        Ellipse({c.x - r.x * 0.42f, c.y + r.y * 0.45f}, {r.x * 0.2f, r.y * 0.13f}, light);
    }
    // The soft shadow under something standing at `c` with half width `w`.
    void Shadow(Vector2 c, float w) { Ellipse(c, {w, w * 0.2f}, kShadow); }

    Ref<engine::Mesh> Build(const std::string& name) const {
        auto mesh = engine::MakeRef<engine::Mesh>();
        mesh->SetName(name);
        mesh->SetVertices(vertices);
        mesh->SetColors32(colors);
        mesh->SetTriangles(triangles);
        return mesh;
    }
};

// [SECTION] Scene parts ----------------------------------------------------------------------------

// A depth layer under `parent` holding one drawn mesh.
Ref<engine::GameObject> AddLayer(const Ref<engine::Transform>& parent, const std::string& name, const Shapes& shapes,
                                 Vector2 position = {0, 0}) {
    auto go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition({position.x, position.y, 0.0f});
    go->AddComponent<Layer>();
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(shapes.Build(name));
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(VertexColorArtMaterial());
    return go;
}

Ref<engine::Camera> AddCamera(const Ref<engine::Transform>& root, Color32 backdrop) {
    auto go = engine::GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform()->SetParent(root, false);
    go->transform()->SetLocalPosition({0, 0, -10});
    auto camera = go->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    camera->SetNearClipPlane(0.1f);
    camera->SetFarClipPlane(50.0f);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(backdrop);
    camera->SetCullingMask(~(1 << kTransitionLayer));
    return camera;
}

struct ButtonLook {
    Color32 base, shade;
    bool pointsRight;
};

// The round button: a layer with the touch area (its priority following the layer's rank) and the
// drawn face as a child, so that pressing scales the face and not the area.
void AddButton(const Ref<engine::Transform>& layers, NavigationDemoController& controller, Vector2 at, float radius,
               const ButtonLook& look) {
    auto button = engine::GameObject::Create("Button");
    button->transform()->SetParent(layers, false);
    button->transform()->SetLocalPosition({at.x, at.y, 0.0f});
    button->AddComponent<Layer>();
    auto area = button->AddComponent<VumoTouch::MeshTouchArea>();
    area->Camera = controller.Camera;
    area->Extents = {radius, radius};
    area->DetectTouchExit = true;
    button->AddComponent<VumoTouch::TouchAreaObserver>();
    button->AddComponent<VumoTouch::LayerRankedTouchPriority>();

    Shapes face;
    face.Blob({0, 0}, {radius, radius}, look.base, look.shade, kCream);
    float s = radius * 0.42f, d = look.pointsRight ? 1.0f : -1.0f;
    face.Polygon({{-d * s * 0.55f + d * 0.06f, -s * 0.66f - 0.06f},
                  {-d * s * 0.55f + d * 0.06f, s * 0.66f - 0.06f},
                  {d * s * 0.85f + d * 0.06f, -0.06f}},
                 look.shade);
    face.Polygon({{-d * s * 0.55f, -s * 0.66f}, {-d * s * 0.55f, s * 0.66f}, {d * s * 0.85f, 0.0f}}, kCream);
    auto visual = engine::GameObject::Create("Face");
    visual->transform()->SetParent(button->transform(), false);
    visual->AddComponent<engine::MeshFilter>()->SetSharedMesh(face.Build("ButtonFace"));
    auto renderer = visual->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(VertexColorArtMaterial());

    controller.Button = area;
    controller.ButtonVisual = visual->transform();
    controller.ButtonRenderer = renderer;
}

// The scene root with its controller, camera, layer tree, the helper that rebuilds the tree
// when the scene comes in during a navigation, and the fit to the window's shape.
struct SceneRoot {
    Ref<engine::GameObject> root;
    Ref<NavigationDemoController> controller;
    Ref<engine::Transform> layers;
    Ref<ScreenFit> fit;
};

// The scenes are drawn for a 16:9 landscape view of 10 units' height (the camera's size 5);
// a taller view shows more of the backdrop and the ground, so both reach well beyond it.
constexpr float kBackdropHalfWidth = 14.0f, kBackdropHalfHeight = 18.0f;

// Ground that goes on down to the bottom of the tallest view below the hill at `top`.
void GroundBelow(Shapes& ground, float top, Color32 colour) {
    ground.Quad({-kBackdropHalfWidth, -kBackdropHalfHeight}, {kBackdropHalfWidth, top}, colour);
}

SceneRoot MakeRoot(const std::string& name, Color32 backdrop, const char* target, const char* back,
                   NavigationDemoController::TransitionKind kind) {
    SceneRoot s;
    s.root = engine::GameObject::Create(name);
    s.controller = s.root->AddComponent<NavigationDemoController>();
    s.controller->TargetScene = target;
    s.controller->BackScene = back;
    s.controller->Transition = kind;
    s.controller->Camera = AddCamera(s.root->transform(), backdrop);
    auto layers = engine::GameObject::Create("Layers");
    layers->transform()->SetParent(s.root->transform(), false);
    auto rootLayer = layers->AddComponent<Layer>();
    s.layers = layers->transform();
    s.root->AddComponent<VumoNavigation::Depth::LayerRootHelper>()->SetRootLayers({rootLayer});
    s.fit = s.root->AddComponent<ScreenFit>();
    s.fit->Camera = s.controller->Camera;
    return s;
}

// [SECTION] Scenes ---------------------------------------------------------------------------------

void BuildMeadow(engine::Scene) {
    // The home scene: the back key sends the app to the background.
    SceneRoot s =
        MakeRoot("Meadow", kMint, kNavigationDemoPondScene, "", NavigationDemoController::TransitionKind::Fade);

    Shapes backdrop;
    backdrop.Quad({-kBackdropHalfWidth, -kBackdropHalfHeight}, {kBackdropHalfWidth, kBackdropHalfHeight}, kMint);
    for (int row = 0; row < 15; ++row)
        for (int col = 0; col < 14; ++col) {
            float x = -11.0f + static_cast<float>(col) * 1.7f + (row % 2 ? 0.85f : 0.0f);
            float y = -6.0f + static_cast<float>(row) * 1.6f;
            backdrop.Ellipse({x, y}, {0.12f, 0.24f}, kMintLight, 16);
        }
    AddLayer(s.layers, "Backdrop", backdrop);

    // The sun keeps to the top left corner of the sky, whatever the window's shape.
    Shapes sun;
    sun.Blob({0, 0}, {1.1f, 1.1f}, kYellow, kOrange, kCream);
    auto sunLayer = AddLayer(s.layers, "Sun", sun, {-6.2f, 3.2f});
    s.fit->Pins.push_back({sunLayer->transform(), ScreenFit::Corner::TopLeft, {2.69f, 1.8f}});

    Shapes ground;
    ground.Ellipse({0, -7.8f}, {15.0f, 5.2f}, kGreenDark);
    ground.Ellipse({-0.5f, -7.4f}, {14.6f, 4.8f}, kGreen);
    GroundBelow(ground, -9.0f, kGreen);
    ground.Ellipse({-4.2f, -3.5f}, {2.8f, 0.14f}, kMintLight, 24);
    AddLayer(s.layers, "Ground", ground);

    Shapes props;
    for (float x : {-6.8f, 6.6f}) {
        props.Shadow({x, -2.75f}, 1.3f);
        props.Blob({x, -1.9f}, {1.25f, 0.95f}, kGreen, kGreenDark, kCream);
    }
    props.Shadow({0.0f, -2.15f}, 1.5f);
    AddLayer(s.layers, "Props", props);

    AddButton(s.layers, *s.controller, {0.0f, -0.4f}, 1.5f, {kOrange, kOrangeDark, true});
    AddWelcomeOverlay(s.root->transform(), {-4.6f, -3.2f, -1.0f}, {3.2f, -3.3f, -1.0f});
    AddBouncingPip(s.layers, {-2.3f, -2.9f, 0.0f}, 0.8f);
    auto photo = AddPhotoButton(s.layers, s.controller->Camera, {6.9f, 3.5f, 0.0f}, 0.8f);
    // Top right, clear of a notch.
    if (photo) s.fit->Pins.push_back({photo->transform(), ScreenFit::Corner::TopRight, {1.99f, 1.5f}});
    AddGameButtons(s.root->transform());
}

void BuildPond(engine::Scene) {
    SceneRoot s = MakeRoot("Pond", kSky, kNavigationDemoMeadowScene, kNavigationDemoMeadowScene,
                           NavigationDemoController::TransitionKind::CircleWipe);

    Shapes backdrop;
    backdrop.Quad({-kBackdropHalfWidth, -kBackdropHalfHeight}, {kBackdropHalfWidth, kBackdropHalfHeight}, kSky);
    for (Vector2 c : {Vector2{-5.5f, 3.4f}, Vector2{4.8f, 2.6f}}) {
        backdrop.Ellipse({c.x, c.y - 0.12f}, {1.5f, 0.55f}, kMintLight);
        backdrop.Ellipse(c, {1.45f, 0.5f}, kCream);
        backdrop.Ellipse({c.x - 0.45f, c.y + 0.35f}, {0.7f, 0.5f}, kCream);
        backdrop.Ellipse({c.x + 0.4f, c.y + 0.25f}, {0.55f, 0.4f}, kCream);
    }
    AddLayer(s.layers, "Backdrop", backdrop);

    Shapes ground;
    ground.Ellipse({0, -7.6f}, {15.0f, 5.0f}, kGreenDark);
    ground.Ellipse({0.3f, -7.2f}, {14.6f, 4.6f}, kGreen);
    GroundBelow(ground, -8.6f, kGreen);
    ground.Ellipse({0, -4.3f}, {8.2f, 1.55f}, kBlueDark);
    ground.Ellipse({-0.2f, -4.15f}, {7.9f, 1.35f}, kBlue);
    ground.Ellipse({-3.0f, -3.7f}, {1.6f, 0.1f}, kSky, 20);
    ground.Ellipse({2.6f, -4.6f}, {1.2f, 0.08f}, kSky, 20);
    AddLayer(s.layers, "Ground", ground);

    Shapes props;
    for (Vector2 c : {Vector2{-5.2f, -4.4f}, Vector2{5.0f, -3.9f}}) {
        props.Ellipse({c.x, c.y - 0.08f}, {0.95f, 0.36f}, kGreenDark);
        props.Ellipse(c, {0.9f, 0.32f}, kGreen);
        props.Circle({c.x + 0.3f, c.y + 0.18f}, 0.18f, kPink);
        props.Circle({c.x + 0.3f, c.y + 0.2f}, 0.07f, kYellow);
    }
    props.Shadow({0.0f, -2.15f}, 1.5f);
    AddLayer(s.layers, "Props", props);

    AddButton(s.layers, *s.controller, {0.0f, -0.4f}, 1.5f, {kPurple, kPurpleDark, false});
}

} // namespace

void RegisterNavigationDemo() {
    engine::SceneManager::RegisterScene(kNavigationDemoMeadowScene, &BuildMeadow);
    engine::SceneManager::RegisterScene(kNavigationDemoPondScene, &BuildPond);
}

} // namespace PipkinApp

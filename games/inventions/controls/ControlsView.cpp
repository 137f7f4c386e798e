// The controls' view: its layout for a screen size, its camera and panels, and the controls' own
// soft light.
#include "games/inventions/controls/ControlsView.h"

#include "games/inventions/base/Statics.h"
#include "games/inventions/controls/ToolController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <cmath>

namespace Tinkra::Scripts::TouchControl {

namespace {

// The view's centre, far above the island and the interface.
constexpr engine::Vector3 kViewCentre{0, 2000, 0};
// The geometric mean of the 1280 x 720 screen on which one view unit is half the screen's height.
constexpr float kReferencePixels = 960.0f;
// How far the panels stand inside the screen's edges, in position-scale units: the right and the
// bottom corners' panels by a little more than half a push button; the bottom-left one higher,
// as the steering wheel hangs below its panel; the bottom-right one as well on an upright screen,
// so that the ball clears the steering wheel there.
constexpr float kSideInset = 0.22f;
constexpr float kBottomLeftLift = 0.34f;
constexpr float kUprightBottomRightLift = 0.35f;

constexpr const char* kControlShader = "Tinkra/Controls/Soft Vertex Color";
constexpr const char* kControlVertex = R"(
out vec3 v_Normal;
out vec4 v_Color;
void main() {
    gl_Position = u_MatrixVP * (u_ObjectToWorld * vec4(a_Position, 1.0));
    v_Normal = transpose(inverse(mat3(u_ObjectToWorld))) * a_Normal;
    v_Color = a_Color;
}
)";
// A face towards the viewer shows its colour as authored (a touch brighter where it turns to the
// light, up and to the left); faces turned away shade to four fifths, in a warm tone.
constexpr const char* kControlFragment = R"(
uniform vec4 _Color;
in vec3 v_Normal;
in vec4 v_Color;
void main() {
    vec4 albedo = v_Color * _Color;
    vec3 n = normalize(v_Normal);
    float key = max(dot(n, normalize(vec3(-0.35, 0.55, -0.76))), 0.0);
    vec3 light = vec3(0.80, 0.78, 0.75) + vec3(0.26, 0.25, 0.22) * key;
    o_Color = vec4(min(albedo.rgb * light, vec3(1.0)), albedo.a);
}
)";

engine::Ref<engine::Material>& SharedControlMaterial() {
    static engine::Ref<engine::Material> material;
    return material;
}
const bool kControlMaterialReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Assets, "controls: the model material",
                                   [] { SharedControlMaterial() = nullptr; });

engine::Ref<engine::GameObject> Panel(const char* name, const engine::Ref<engine::GameObject>& holder) {
    auto go = engine::GameObject::Create(name);
    go->transform()->SetParent(holder->transform(), false);
    return go;
}

} // namespace

ControlsView::Layout ControlsView::LayoutFor(float width, float height) {
    const float w = std::max(1.0f, width), h = std::max(1.0f, height);
    const float size = std::sqrt(w * h) / kReferencePixels;
    const float halfWidth = size * w / h;
    const float p = ToolController::PositionScale(w, h);
    const float side = kSideInset * p;
    const float rightLift = w < h ? kUprightBottomRightLift * p : 0.0f;
    Layout out;
    out.orthographicSize = size;
    out.left = {-halfWidth + side, 0, 0};
    out.right = {halfWidth - side, 0, 0};
    out.bottomLeft = {-halfWidth + side, -size + kBottomLeftLift * p, 0};
    out.bottomRight = {halfWidth - side, -size + rightLift, 0};
    return out;
}

engine::Ref<ControlsView> ControlsView::Build(const engine::Ref<engine::GameObject>& root, ToolController& tools) {
    auto holder = engine::GameObject::Create("Controls View");
    if (root) holder->transform()->SetParent(root->transform(), false);
    holder->transform()->SetPosition(kViewCentre);
    auto cameraObject = engine::GameObject::Create("Controls Camera");
    cameraObject->transform()->SetParent(holder->transform(), false);
    cameraObject->transform()->SetLocalPosition({0, 0, -10});
    auto view = holder->AddComponent<ControlsView>();
    view->camera = cameraObject->AddComponent<engine::Camera>();
    view->camera->SetOrthographic(true);
    view->camera->SetNearClipPlane(0.1f);
    view->camera->SetFarClipPlane(40.0f);
    view->camera->SetClearFlags(engine::CameraClearFlags::Depth);
    view->camera->SetDepth(0.5f);
    view->leftPanel = Panel("Left", holder);
    view->rightPanel = Panel("Right", holder);
    view->bottomLeftPanel = Panel("BottomLeft", holder);
    view->bottomRightPanel = Panel("BottomRight", holder);
    view->Place();
    tools.activeCamera = view->camera;
    tools.leftPanel = view->leftPanel;
    tools.rightPanel = view->rightPanel;
    tools.bottomLeftPanel = view->bottomLeftPanel;
    tools.bottomRightPanel = view->bottomRightPanel;
    return view;
}

const engine::Ref<engine::Material>& ControlsView::ModelMaterial() {
    auto& material = SharedControlMaterial();
    if (material) return material;
    engine::ShaderDesc d;
    d.name = kControlShader;
    d.vertexSource = kControlVertex;
    d.fragmentSource = kControlFragment;
    d.properties = {{"_Color", engine::ShaderPropertyType::Color, engine::Vector4(1), ""}};
    d.renderQueue = engine::RenderQueue::Geometry;
    d.blend = engine::BlendMode::Opaque;
    d.zWrite = true;
    material = engine::MakeRef<engine::Material>(engine::Shader::Register(std::move(d)));
    material->SetColor(engine::Color::white());
    return material;
}

void ControlsView::Place() {
    m_PlacedWidth = engine::Screen::width();
    m_PlacedHeight = engine::Screen::height();
    const Layout layout = LayoutFor(static_cast<float>(m_PlacedWidth), static_cast<float>(m_PlacedHeight));
    if (camera) camera->SetOrthographicSize(layout.orthographicSize);
    const std::pair<engine::GameObject*, engine::Vector3> places[] = {{leftPanel.get(), layout.left},
                                                                      {rightPanel.get(), layout.right},
                                                                      {bottomLeftPanel.get(), layout.bottomLeft},
                                                                      {bottomRightPanel.get(), layout.bottomRight}};
    for (const auto& [panel, at] : places)
        if (panel) panel->transform()->SetLocalPosition(at);
}

void ControlsView::Update() {
    if (engine::Screen::width() != m_PlacedWidth || engine::Screen::height() != m_PlacedHeight) Place();
}

} // namespace Tinkra::Scripts::TouchControl

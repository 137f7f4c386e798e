// The lab's blob shadows.
#include "games/plant_lab/plants/ShadowManager.h"

#include "games/kit/scene/SceneBuilding.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <cmath>

namespace Gruvio {

namespace {

// Draws soft discs under moving objects without giving them renderers. DoShadowFor takes a Shadow
// from the pool or makes one, LateUpdate moves the active ones onto their targets and recycles
// those whose target is gone, and OnPostRender draws what is left with a shared mesh and two
// materials. The softness comes from the mesh's vertex alpha, which the fragment shader bends by
// _Falloff. Awake has to run before drawing, since it supplies the mesh and materials that were
// not set beforehand.
const char* kBlobVertex = R"(
out float v_Alpha;
void main() {
    gl_Position = u_MatrixVP * u_ObjectToWorld * vec4(a_Position, 1.0);
    v_Alpha = a_Color.a;
}
)";

const char* kBlobFragment = R"(
uniform vec4 _Color;
uniform float _Falloff;
in float v_Alpha;
void main() {
    float a = pow(clamp(v_Alpha, 0.0, 1.0), _Falloff);
    o_Color = vec4(_Color.rgb, clamp(_Color.a * a, 0.0, 1.0));
}
)";

constexpr int kBlobSegments = 24;
constexpr float kBlobHalfHeight = 0.01f;

void ShadowManagerRegister(const char* name, engine::Color colour, float falloff, int queue) {
    engine::ShaderDesc blob;
    blob.name = name;
    blob.vertexSource = kBlobVertex;
    blob.fragmentSource = kBlobFragment;
    blob.properties = {
        {"_Color", engine::ShaderPropertyType::Color, engine::Vector4(colour.r, colour.g, colour.b, colour.a), ""},
        {"_Falloff", engine::ShaderPropertyType::Float, engine::Vector4(falloff, 0, 0, 0), ""}};
    blob.renderQueue = queue;
    blob.blend = engine::BlendMode::Alpha;
    // Shadows blend over the floor without writing depth, so the two passes and overlapping blobs
    // do not hide one another; with culling off the disc's winding does not matter.
    blob.zWrite = false;
    blob.cull = engine::CullMode::Off;
    engine::Shader::Register(std::move(blob));
}

} // namespace

// The exponent shapes each pass. Halfway to the rim the vertex alpha is 0.5: the halo keeps
// 0.5^0.6, about 0.66 of its strength, the core 0.5^2.2, about 0.22, so the core gathers in the
// middle.
void RegisterBlobShadowShaders() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // A warm brown, never black: the lab's shadows are soft.
    ShadowManagerRegister(ShadowManager::kHaloShaderName, engine::Color(0.32f, 0.2f, 0.14f, 0.22f), 0.6f,
                          engine::RenderQueue::Transparent);
    ShadowManagerRegister(ShadowManager::kCoreShaderName, engine::Color(0.32f, 0.2f, 0.14f, 0.3f), 2.2f,
                          engine::RenderQueue::Transparent + 1);
}

// A fan of 24 triangles around an opaque centre with a transparent rim, so interpolation makes the
// fade. The one mesh is shared by every caller, and a change to it shows in all shadows.
engine::Ref<engine::Mesh> ShadowManager::BlobMesh() {
    static engine::Ref<engine::Mesh> mesh;
    if (mesh) return mesh;
    mesh = engine::MakeRef<engine::Mesh>();
    std::vector<engine::Vector3> vertices{{0.0f, 0.0f, 0.0f}};
    std::vector<engine::Color> colours{{1.0f, 1.0f, 1.0f, 1.0f}};
    std::vector<int> triangles;
    for (int i = 0; i < kBlobSegments; ++i) {
        const float a = 6.2831853f * float(i) / float(kBlobSegments);
        vertices.push_back({0.5f * std::sin(a), 0.0f, 0.5f * std::cos(a)});
        colours.push_back({1.0f, 1.0f, 1.0f, 0.0f});
        // Wraps the last segment to the first rim vertex: i = 23 gives 1, which closes the disc.
        const int next = 1 + (i + 1) % kBlobSegments;
        triangles.insert(triangles.end(), {0, 1 + i, next});
    }
    mesh->SetVertices(std::move(vertices));
    mesh->SetColors(colours);
    mesh->SetTriangles(triangles);
    // The vertices are flat, so the thickness is stated here; Shadow::Setup divides by it, and a
    // zero height would give a zero y scale.
    mesh->SetBounds(engine::Bounds(engine::Vector3(0.0f), {1.0f, 2.0f * kBlobHalfHeight, 1.0f}));
    return mesh;
}

// [SECTION] Shadow ---------------------------------------------------------------------------------

void Shadow::Setup(const engine::Ref<engine::GameObject>& newTarget, const engine::Vector3& size) {
    if (shadow) shadow->SetActive(true);
    target = newTarget;
    _isFreeing = false;
    const engine::Vector3 e = _mesh ? _mesh->bounds().extents : engine::Vector3(0.5f, kBlobHalfHeight, 0.5f);
    // Guards the division: a near-zero extent or a size that is not finite yields scale 0. A
    // size.x of 2 over an extent of 0.5 gives 2.
    auto ratio = [](float a, float b) { return b > 1e-6f && std::isfinite(a) ? a / b : 0.0f; };
    const engine::Vector3 scale{ratio(size.x, 2.0f * e.x), ratio(size.y, 2.0f * e.y), ratio(size.z, 2.0f * e.z)};
    if (shadow) shadow->transform()->SetLocalScale(scale);
    // Lowering it by its height's scale would bury it under the floor: it lies just above it.
    shadowOffset = engine::Vector3(0.0f, ShadowManager::kLift, 0.0f);
}

// Only marks the shadow and notes its place; Tick does the shrinking, and the shadow stays active
// until its target is gone.
void Shadow::Free() {
    if (shadow) _lastActivePosition = shadow->transform()->position();
    _isFreeing = true;
}

void Shadow::Destroy() {
    if (shadow) shadow->SetActive(false);
    target = {};
}

bool Shadow::Tick() {
    auto t = target.Lock();
    if (!t || !shadow) return false;
    const engine::Vector3 at = t->transform()->position();
    shadow->transform()->SetPosition(at);
    if (_isFreeing) {
        // The shrink compounds, as each frame scales what the last one left. One unit from the
        // freeing point halves the size every frame, two units or more make it zero, and a target
        // that has not moved keeps its shadow.
        const float f = std::min(1.0f, 0.5f * glm::distance(at, _lastActivePosition));
        const engine::Vector3 s = shadow->transform()->localScale();
        shadow->transform()->SetLocalScale(s - s * (std::isfinite(f) ? f : 1.0f));
    }
    return true;
}

// [SECTION] ShadowManager ----------------------------------------------------------------------------

void ShadowManager::Awake() {
    // Registration comes first because the lookups below find the shaders by name. If one is not
    // found, its material stays null and OnPostRender skips that pass.
    RegisterBlobShadowShaders();
    if (!shadowMesh) shadowMesh = BlobMesh();
    if (!haloMaterial)
        if (auto shader = engine::Shader::Find(kHaloShaderName))
            haloMaterial = engine::MakeRef<engine::Material>(shader);
    if (!coreMaterial)
        if (auto shader = engine::Shader::Find(kCoreShaderName))
            coreMaterial = engine::MakeRef<engine::Material>(shader);
}

void ShadowManager::OnDestroy() {
    // Callers may still hold these shadows, so each is cut from its target before the lists let
    // go.
    for (auto& s : _activeShadows) s->target = {};
    _activeShadows.clear();
    _shadowPool.clear();
}

std::shared_ptr<Shadow> ShadowManager::Take() {
    if (!_shadowPool.empty()) {
        auto s = _shadowPool.back();
        _shadowPool.pop_back();
        return s;
    }
    auto s = std::make_shared<Shadow>();
    s->shadow = GamesKit::SceneBuilding::Child(shadowParent ? shadowParent->gameObject() : gameObject(), "BlobShadow");
    s->shadow->SetActive(false);
    s->_mesh = shadowMesh;
    return s;
}

std::shared_ptr<Shadow> ShadowManager::DoShadowFor(const engine::Ref<engine::GameObject>& target,
                                                   const engine::Vector3& size) {
    auto manager = Instance();
    if (!manager || !target) return nullptr;
    // The caller shares the object with the manager. Once the target is gone it returns to the
    // pool and may serve another target, so a kept pointer should not outlive the target.
    auto s = manager->Take();
    s->Setup(target, size);
    manager->_activeShadows.push_back(s);
    return s;
}

void ShadowManager::LateUpdate() {
    // Walking backwards lets an entry be erased without skipping any: the ones that shift down
    // have already been ticked.
    for (std::size_t i = _activeShadows.size(); i-- > 0;) {
        auto s = _activeShadows[i];
        if (s->Tick()) continue;
        s->Destroy();
        _activeShadows.erase(_activeShadows.begin() + static_cast<std::ptrdiff_t>(i));
        _shadowPool.push_back(s);
    }
}

void ShadowManager::OnPostRender() {
    auto main = engine::Camera::main();
    // Other cameras return before the counter is reset, so it keeps the main camera's figure.
    if (!main || engine::Camera::current() != main.get()) return;
    _drawsLastRender = 0;
    if (!shadowMesh) return;
    for (std::size_t i = _activeShadows.size(); i-- > 0;) {
        const auto& s = _activeShadows[i];
        if (!s->shadow || !s->shadow->activeSelf()) continue;
        engine::Matrix4x4 m = s->shadow->transform()->localToWorldMatrix();
        // Column 3 of the matrix is the translation, so the lift is added after scaling and stays
        // 0.012 for any shadow size.
        m[3][1] += s->shadowOffset.y;
        for (const auto& material : {haloMaterial, coreMaterial}) {
            if (!material || !material->SetPass(0)) continue;
            engine::Graphics::DrawMeshNow(shadowMesh, m);
            ++_drawsLastRender;
        }
    }
}

} // namespace Gruvio

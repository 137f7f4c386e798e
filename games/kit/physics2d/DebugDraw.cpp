// Debug drawing of the native physics world through the draw callbacks of the door.
#include "games/kit/physics2d/DebugDraw.h"

#include "games/kit/physics2d/B2DWorld.h"

#include "engine/io/ProcessState.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace GamesKit {

namespace {

B2Handle& DrawnWorld() {
    static B2Handle world = nullptr;
    return world;
}

// The slot is allocated once and never deleted, so no destructor releases the material during
// static teardown at process exit, when what it depends on may already be gone.
engine::Ref<engine::Material>& LineMaterialSlot() {
    static auto* m = new engine::Ref<engine::Material>();
    return *m;
}

const bool kDebugDrawReset = engine::ProcessState::Register(
    engine::ProcessState::Stage::Services, "games kit: physics debug drawing", [] { DrawnWorld() = nullptr; });

} // namespace

B2Handle DebugDraw::world() {
    B2Handle& w = DrawnWorld();
    // A handle that is no longer live is cleared here, so a destroyed world is never passed on to
    // the native draw call.
    if (w && !B2DWorld::IsLive(w)) w = nullptr;
    return w;
}

const engine::Ref<engine::Material>& DebugDraw::LineMaterial() {
    engine::Ref<engine::Material>& m = LineMaterialSlot();
    if (m) return m;
    engine::ShaderDesc d;
    d.name = "Lines/Colored Blended";
    d.vertexSource = R"(
out vec4 v_Color;
void main() {
    gl_Position = u_MatrixVP * (u_ObjectToWorld * vec4(a_Position, 1.0));
    v_Color = a_Color;
}
)";
    d.fragmentSource = R"(
in vec4 v_Color;
void main() { o_Color = v_Color; }
)";
    d.renderQueue = engine::RenderQueue::Overlay;
    d.blend = engine::BlendMode::Alpha;
    d.zWrite = false;
    d.cull = engine::CullMode::Off;
    m = engine::MakeRef<engine::Material>(engine::Shader::Register(d));
    return m;
}

void DebugDraw::OnEnable() {
    // This runs once per component: enabling it again neither repeats the native setup nor
    // switches to a newer world. The stored handle is shared, so the component activated last
    // decides what every instance draws.
    if (activated_) return;
    activated_ = true;
    Box2DApi::InitDebugDraw(kFlags);
    if (B2DWorld* w = B2DWorld::Instance()) DrawnWorld() = w->World();
}

void DebugDraw::OnPostRender() {
    const B2Handle w = world();
    if (!w) return;
    const auto& material = LineMaterial();
    // The pass must be bound before the native call, because the vertices its callbacks emit are
    // drawn with that state.
    if (!material || !material->SetPass(0)) return;
    Box2DApi::DrawDebugData(w);
}

} // namespace GamesKit

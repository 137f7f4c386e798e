// Graphics::DrawMesh and the frame's queue of meshes it fills, gathered per camera in drawing order.
#include "engine/render/internal/FrameMeshQueue.h"

#include "engine/core/Engine.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/internal/Drawing.h"
#include "engine/render/internal/RenderLoop.h"

#include <algorithm>
#include <array>
#include <vector>

namespace engine {

using namespace render_internal;

namespace {

struct QueuedMesh {
    Ref<Mesh> mesh;
    Matrix4x4 matrix;
    Ref<Material> material;
    int layer = 0;
    const Camera* camera = nullptr; // every camera when null
    int subMesh = 0;
    PropertySheet block; // empty: the material's values alone
    bool shown = false;  // a render of the frame has drawn it
};

std::vector<QueuedMesh>& Queue() {
    static auto* queue = new std::vector<QueuedMesh>();
    return *queue;
}

// A frame's render showed what was queued before it; the next frame starts without it (and is
// drawn again, to take it away or to show what its owner queues anew). Until then a picture of
// the screen taken after the frame still shows it.
void OnAfterRender() {
    for (QueuedMesh& q : Queue()) q.shown = true;
}

void OnFrameStart() {
    auto& q = Queue();
    const auto gone = std::remove_if(q.begin(), q.end(), [](const QueuedMesh& m) { return m.shown; });
    if (gone == q.end()) return;
    q.erase(gone, q.end());
    RenderLoop::RequestRedraw();
}

const bool kFrameMeshQueueReset =
    ProcessState::Register(ProcessState::Stage::Objects, "engine: the frame's queued meshes", [] { Queue().clear(); });

} // namespace

void Graphics::DrawMesh(const Ref<Mesh>& mesh, const Matrix4x4& matrix, const Ref<Material>& material, int layer,
                        const Ref<Camera>& camera, int subMeshIndex, const MaterialPropertyBlock* properties) {
    static const bool installed = [] {
        Engine::AddPhaseHook(FramePhase::AfterRender, &OnAfterRender);
        Engine::AddPhaseHook(FramePhase::BeforeUpdate, &OnFrameStart, -(1 << 20));
        return true;
    }();
    (void)installed;
    if (!mesh || !material || layer < 0 || layer > 31) return;
    QueuedMesh q;
    q.mesh = mesh;
    q.matrix = matrix;
    q.material = material;
    q.layer = layer;
    q.camera = camera.get();
    q.subMesh = subMeshIndex;
    if (properties) q.block = properties->sheet();
    Queue().push_back(std::move(q));
    // Queued meshes are not tracked as renderers are: the frame that shows them is drawn whole.
    RenderLoop::RequestRedraw();
}

namespace render_internal {

int GatherFrameMeshes(const Camera& camera, const Matrix4x4& viewProjection, std::vector<FrameMeshDraw>& out) {
    out.clear();
    const auto& queue = Queue();
    if (queue.empty()) return 0;
    const uint32_t mask = static_cast<uint32_t>(camera.cullingMask());
    const std::array<Plane, 6> planes = GeometryUtility::CalculateFrustumPlanes(viewProjection);
    const Matrix4x4 view = camera.worldToCameraMatrix();
    const Vector3 eye(glm::inverse(view)[3]);
    const bool ortho = camera.orthographic();
    int culled = 0;
    for (size_t i = 0; i < queue.size(); ++i) {
        const QueuedMesh& q = queue[i];
        if (q.camera && q.camera != &camera) continue;
        if ((mask & (1u << static_cast<uint32_t>(q.layer))) == 0) continue;
        if (q.mesh->IsDestroyed() || q.material->IsDestroyed()) continue;
        const Bounds world = q.mesh->bounds().Transformed(q.matrix);
        if (!GeometryUtility::TestPlanesAABB(planes, world)) {
            ++culled;
            continue;
        }
        // Distance measured as the camera measures its renderers': along the view for an
        // orthographic camera, squared from the eye for a perspective one.
        const Vector3 d = world.center - eye;
        const float depth = ortho ? -(view * Vector4(world.center, 1.0f)).z : glm::dot(d, d);
        out.push_back({q.material->renderQueue(), depth, static_cast<uint32_t>(i)});
    }
    // Queue order; far to near within a transparent queue; otherwise the order of the calls.
    std::stable_sort(out.begin(), out.end(), [](const FrameMeshDraw& a, const FrameMeshDraw& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        return a.queue >= RenderQueue::TransparentThreshold && a.depth > b.depth;
    });
    return culled;
}

void DrawFrameMesh(const FrameMeshDraw& draw) {
    const QueuedMesh& q = Queue()[draw.index];
    if (!BindMaterial(*q.material, q.block.empty() ? nullptr : &q.block, nullptr)) return;
    SetObjectToWorld(q.matrix);
    DrawMesh(*q.mesh, q.subMesh);
}

} // namespace render_internal
} // namespace engine

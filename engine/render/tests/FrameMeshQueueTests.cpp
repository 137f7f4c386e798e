// Graphics::DrawMesh: meshes queued for one frame, drawn by the cameras that see their layer (or
// the one camera named), coloured by their property block, at their materials' render queues,
// left out outside the view, and gone the frame after.
#include "RenderFixture.h"

#include "engine/render/GeometryUtility.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"

using namespace engine;
using namespace engine::testing;

namespace {

class FrameMeshQueueTest : public RenderFixture {
protected:
    // A unit quad scaled to `size`, centred on (x, 0), in white unless the block says otherwise.
    void Queue(float x, float size, int layer, const Ref<Camera>& only = {}, const MaterialPropertyBlock* block = {}) {
        static Ref<Material> white = [] {
            auto m = MakeRef<Material>(Shader::Find("Unlit/Color"));
            m->SetColor("_Color", Color::white());
            return m;
        }();
        Graphics::DrawMesh(Primitives::GetMesh(PrimitiveType::Quad), TRS({x, 0, 0}, Quat::identity, {size, size, 1}),
                           white, layer, only, 0, block);
    }
};

} // namespace

TEST_F(FrameMeshQueueTest, AQueuedMeshShowsForOneFrameInTheCamerasThatSeeItsLayer) {
    auto left = MakeCamera("Left", 2.0f);
    left->SetRect(Rect(0, 0, 0.5f, 1));
    left->transform()->SetPosition({-3, 0, -10});
    auto right = MakeCamera("Right", 2.0f);
    right->SetRect(Rect(0.5f, 0, 0.5f, 1));
    right->transform()->SetPosition({3, 0, -10});
    right->SetCullingMask(~(1 << 5));
    struct Case {
        int layer;
        bool onlyLeft;
        bool leftShows, rightShows;
    } cases[] = {{0, false, true, true}, {5, false, true, false}, {0, true, true, false}};
    for (const Case& c : cases) {
        Queue(-3, 1, c.layer, c.onlyLeft ? left : Ref<Camera>());
        Queue(3, 1, c.layer, c.onlyLeft ? left : Ref<Camera>());
        Frames(1);
        Image img = ScreenImage();
        EXPECT_EQ(PixelAt(img, 24, 32).r == 255, c.leftShows) << c.layer << c.onlyLeft;
        EXPECT_EQ(PixelAt(img, 72, 32).r == 255, c.rightShows) << c.layer << c.onlyLeft;
        Frames(1);
        img = ScreenImage();
        EXPECT_EQ(PixelAt(img, 24, 32), Color32(0, 0, 0, 255)) << "not queued again: gone";
        EXPECT_EQ(PixelAt(img, 72, 32), Color32(0, 0, 0, 255));
    }
}

TEST_F(FrameMeshQueueTest, ThePropertyBlockIsCopiedWhenQueued) {
    MakeCamera("Camera", 2.0f);
    MaterialPropertyBlock block;
    block.SetColor("_Color", Color(0, 1, 0, 1));
    Queue(-1, 1, 0, {}, &block);
    block.SetColor("_Color", Color(0, 0, 1, 1));
    Queue(1, 1, 0, {}, &block);
    Frames(1);
    Image img = ScreenImage();
    EXPECT_EQ(PixelAt(img, 48 - 16, 32), Color32(0, 255, 0, 255));
    EXPECT_EQ(PixelAt(img, 48 + 16, 32), Color32(0, 0, 255, 255));
}

namespace {

// A quad at (0, 0, z) in the colour, drawn by a material of the queue that neither writes nor
// tests depth: what is drawn last shows.
Ref<Material> QueueMaterial(int queue, const Color& color) {
    auto m = MakeRef<Material>(Shader::Find("Sprites/Default"));
    m->SetColor(color);
    m->SetRenderQueue(queue);
    return m;
}

} // namespace

TEST_F(FrameMeshQueueTest, QueuedMeshesDrawAmongTheRenderersAtTheirMaterialsQueue) {
    MakeCamera("Camera", 2.0f); // orthographic from z = -10
    const Ref<Mesh> quad = Primitives::GetMesh(PrimitiveType::Quad);
    const Color red = Color::red(), green = Color::green(), blue = Color::blue();
    // A renderer in red and two queued quads, green then blue, each with its queue and depth.
    struct Case {
        int rendererQueue;
        float rendererZ;
        int greenQueue, blueQueue;
        float greenZ, blueZ;
        Color shows;
        const char* why;
    } cases[] = {
        {3000, 0, 2000, 2000, 0, 0, red, "the renderer's later queue draws over both"},
        {2000, 0, 3000, 2000, 0, 0, green, "green's later queue draws last"},
        {2000, 0, 2000, 2000, 0, 0, blue, "one opaque queue: the renderer, then the calls in order"},
        {3000, 0, 3000, 3000, 1, 2, red, "one transparent queue: far to near, the renderer nearest"},
        {3000, 3, 3000, 3000, 1, 2, green, "far to near, green nearest though queued first"},
        {3000, 3, 3000, 3000, 2, 1, blue, "far to near, blue nearest"},
        {1000, 0, 4000, 2450, 0, 0, green, "background, alpha test, overlay"},
    };
    for (const Case& c : cases) {
        auto go = GameObject::Create("Renderer");
        go->transform()->SetPosition({0, 0, c.rendererZ});
        go->AddComponent<MeshFilter>()->SetSharedMesh(quad);
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(QueueMaterial(c.rendererQueue, red));
        Graphics::DrawMesh(quad, TRS({0, 0, c.greenZ}, Quat::identity, Vector3(1)), QueueMaterial(c.greenQueue, green),
                           0);
        Graphics::DrawMesh(quad, TRS({0, 0, c.blueZ}, Quat::identity, Vector3(1)), QueueMaterial(c.blueQueue, blue), 0);
        Frames(1);
        EXPECT_EQ(PixelAt(ScreenImage(), 48, 32), Color32(c.shows)) << c.why;
        Object::DestroyImmediate(go);
    }
}

TEST_F(FrameMeshQueueTest, CamerasLeaveOutRenderersAndQueuedMeshesOutsideTheirView) {
    auto camera = MakeCamera("Camera", 2.0f); // sees x in [-3, 3], y in [-2, 2]
    camera->transform()->SetPosition({0, 0, -10});
    const Ref<Mesh> quad = Primitives::GetMesh(PrimitiveType::Quad);
    const Ref<Material> white = QueueMaterial(3000, Color::white());
    // Unit quads at x: inside, straddling the right edge, outside on the right, behind the far plane.
    struct Case {
        Vector3 at;
        bool inView;
    } cases[] = {{{0, 0, 0}, true}, {{3.2f, 0, 0}, true}, {{4, 0, 0}, false}, {{0, 3, 0}, false}, {{0, 0, 95}, false}};
    std::vector<Ref<MeshRenderer>> renderers;
    int outside = 0;
    for (const Case& c : cases) {
        auto go = GameObject::Create("Quad");
        go->transform()->SetPosition(c.at);
        go->AddComponent<MeshFilter>()->SetSharedMesh(quad);
        renderers.push_back(go->AddComponent<MeshRenderer>());
        renderers.back()->SetSharedMaterial(white);
        outside += c.inView ? 0 : 1;
    }
    Frames(1);
    for (size_t i = 0; i < renderers.size(); ++i) EXPECT_EQ(renderers[i]->isVisible(), cases[i].inView) << "case " << i;
    EXPECT_EQ(RenderStats::Get().culled, outside);
    for (const Case& c : cases) Graphics::DrawMesh(quad, TRS(c.at, Quat::identity, Vector3(1)), white, 0);
    Frames(1);
    EXPECT_EQ(RenderStats::Get().culled, 2 * outside) << "the queued meshes are left out alike";
    // The planes game code tests boxes with agree.
    const auto planes = GeometryUtility::CalculateFrustumPlanes(*camera);
    for (const Case& c : cases)
        EXPECT_EQ(GeometryUtility::TestPlanesAABB(planes, Bounds(c.at, Vector3(1, 1, 0))), c.inView) << c.at.x;
}

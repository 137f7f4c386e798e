// Graphics::DrawMesh: meshes queued for one frame, drawn by the cameras that see their layer (or
// the one camera named), coloured by their property block, and gone the frame after.
#include "RenderFixture.h"

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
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

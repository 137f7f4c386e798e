// The frame's drawing: frames are drawn only when something visible changed, batching joins
// renderers of one material and texture, property blocks, visibility and bounds, manual camera
// renders and the post-render step.
#include "RenderFixture.h"

#include "engine/input/Screen.h"
#include "engine/render/Display.h"
#include "engine/render/GL.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;
using namespace engine::testing;

namespace {

// Fixture for the frame tests. With the default test camera the view is six by four units at 16
// pixels a unit, so a world point (x, y) lands on pixel (48 + 16x, 32 + 16y). The pixel positions
// in the tests below follow from that.
class RenderLoopTest : public RenderFixture {
protected:
    // Two texels at 4 pixels a unit make a square of 0.5 x 0.5 units, and the pivot (0.5, 0.5)
    // puts its centre on the object's position. Each call makes a new texture, so sprites from two
    // calls cannot share a batch even when their colours match.
    Ref<Sprite> SolidSprite(Color32 c) {
        auto tex = MakeRef<Texture2D>(2, 2, TextureFormat::RGBA32, false);
        tex->SetPixels32(std::vector<Color32>(4, c));
        tex->Apply(false);
        return Sprite::Create(tex, Rect(0, 0, 2, 2), {0.5f, 0.5f}, 4.0f);
    }
    Ref<SpriteRenderer> MakeSprite(const Ref<Sprite>& s, Vector3 pos) {
        auto go = GameObject::Create("Sprite");
        go->transform()->SetPosition(pos);
        auto r = go->AddComponent<SpriteRenderer>();
        r->SetSprite(s);
        return r;
    }
    // The quads share one mesh, so whether they batch depends on the material passed in. The mesh
    // is one unit wide, which makes size its width and height in world units.
    Ref<MeshRenderer> MakeQuad(const Ref<Material>& m, Vector3 pos, float size = 1.0f) {
        auto go = GameObject::Create("Quad");
        go->transform()->SetPosition(pos);
        go->transform()->SetLocalScale({size, size, 1});
        go->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::GetMesh(PrimitiveType::Quad));
        auto r = go->AddComponent<MeshRenderer>();
        r->SetSharedMaterial(m);
        return r;
    }
    // Draws one frame and answers whether it was drawn.
    bool FrameDrawn() {
        // The counter runs on from frame to frame, so the answer comes from comparing it around
        // one frame. A skipped frame leaves it as it was.
        uint64_t before = RenderStats::Get().framesDrawn;
        Frames(1);
        return RenderStats::Get().framesDrawn == before + 1;
    }
};

// Counts the camera's callbacks and notes which camera is current during the second one. With an
// overlay material set, it also draws a small square over the finished picture.
class PostRenderProbe : public Component, public ICameraRenderListener {
public:
    int pre = 0, post = 0;
    // Kept to be compared with the expected camera after the frame; it does not own the camera.
    Camera* currentDuringPost = nullptr;
    Ref<Material> overlay;
    void OnPreRender() override { ++pre; }
    void OnPostRender() override {
        ++post;
        currentDuringPost = Camera::current();
        if (!overlay) return;
        // A 4 x 4 pixel square in the lower-left corner of the camera's picture.
        GL::PushMatrix();
        // The pass is set before the mesh is drawn because DrawMeshNow takes no material and uses
        // the pass that is bound. The push and pop around it keep the pixel matrix from outlasting
        // the callback.
        overlay->SetPass(0);
        GL::LoadPixelMatrix();
        // The unit quad is centred on its origin, so a scale of 4 and a shift to (2, 2) make it
        // cover 0 to 4 on both axes: pixels 0 to 3 are painted, pixel 4 is not.
        Graphics::DrawMeshNow(Primitives::GetMesh(PrimitiveType::Quad), TRS({2, 2, 0}, Quat::identity, {4, 4, 1}));
        GL::PopMatrix();
    }
};

} // namespace

// Each change must cause one drawn frame and then let the loop go quiet again. A change that goes
// unnoticed fails the first check in the loop, and one that keeps asking for frames fails the
// second.
TEST_F(RenderLoopTest, AFrameIsDrawnOnlyWhenSomethingVisibleChanged) {
    MakeCamera();
    auto sprite = MakeSprite(SolidSprite({255, 0, 0}), {0, 0, 0});
    auto photo = MakeCamera("Photo", 1.0f, Color::green());
    photo->SetTargetTexture(MakeRef<RenderTexture>(8, 8, 0));
    // Disabled, this camera adds nothing to the ordinary frames. It is there for the entry in the
    // table that renders it by hand.
    photo->SetEnabled(false);
    // The first frame has to be drawn, or the skipped frame checked next would prove nothing.
    ASSERT_TRUE(FrameDrawn());
    // The running total is used because a skipped frame must add no draw call to it.
    const uint64_t calls = RenderStats::Get().totalDrawCalls;
    const uint64_t skipped = RenderStats::Get().framesSkipped;
    EXPECT_FALSE(FrameDrawn()) << "nothing changed";
    EXPECT_EQ(RenderStats::Get().totalDrawCalls, calls);
    EXPECT_EQ(RenderStats::Get().framesSkipped, skipped + 1);

    // The entries run in order on the same sprite and build on each other: the material value can
    // only show once the entry before it has given the sprite that material.
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // Made outside the table so that two entries can reach the same material, one to assign it and
    // the next to change its colour.
    auto mat = MakeRef<Material>(Shader::Find("Sprites/Default"));
    const Change changes[] = {
        {"a transform moved",
         [&] {
             sprite->transform()->SetPosition({0.5f, 0, 0});
         }},
        {"a renderer's colour", [&] { sprite->SetColor(Color::green()); }},
        {"a material", [&] { sprite->SetSharedMaterial(mat); }},
        {"a material value", [&] { mat->SetColor(Color::blue()); }},
        {"a texture upload", [&] { sprite->sprite()->texture()->Apply(); }},
        {"a camera setting", [&] { Camera::allCameras()[0]->SetBackgroundColor(Color::white()); }},
        {"an object hidden", [&] { sprite->gameObject()->SetActive(false); }},
        {"a redraw request", [] { Display::RequestRedraw(); }},
        {"a render into a texture on request", [&] { photo->Render(); }},
        {"the window's size", [&] { window->SetSize(kWidth + 2, kHeight); }},
    };
    for (const auto& c : changes) {
        c.apply();
        EXPECT_TRUE(FrameDrawn()) << c.what;
        // This also settles the scene, so the next entry's drawn frame can be put down to that
        // entry alone.
        EXPECT_FALSE(FrameDrawn()) << "after " << c.what;
    }
}

TEST_F(RenderLoopTest, SpritesOfOneTextureDrawInOneCall) {
    MakeCamera();
    auto red = SolidSprite({255, 0, 0});
    // Centres run from -2.5 to 2.4, so every sprite is inside the view and none is culled. The
    // depths differ as well, which shows that depth alone does not break a batch.
    for (int i = 0; i < 50; ++i) MakeSprite(red, {-2.5f + 0.1f * i, 0, 0.01f * i});
    Frames(1);
    const RenderStats& st = RenderStats::Get();
    EXPECT_EQ(st.drawCalls, 1);
    EXPECT_EQ(st.batches, 1);
    EXPECT_EQ(st.batchedRenderers, 50);
    // Four vertices for each of the 50 sprites.
    EXPECT_EQ(st.vertices, 200);
}

// A batch of more quads than any frame before it held, and not at the start of the frame's
// vertices: every quad is drawn.
TEST_F(RenderLoopTest, AFrameOfMoreQuadsThanBeforeDrawsEveryOne) {
    MakeCamera();
    // One sprite a pixel (16 pixels a unit).
    auto tex = MakeRef<Texture2D>(2, 2, TextureFormat::RGBA32, false);
    tex->SetPixels32(std::vector<Color32>(4, Color32{255, 0, 0, 255}));
    tex->Apply(false);
    // Two texels at 32 pixels a unit are 1/16 of a unit, exactly one screen pixel.
    auto pixel = Sprite::Create(tex, Rect(0, 0, 2, 2), {0.5f, 0.5f}, 32.0f);
    // Gives the world position of a pixel's centre: pixel (0, 0) becomes (-2.96875, -1.96875). The
    // half pixel matters, because a sprite centred on a pixel's corner would have its edges run
    // through pixel centres.
    auto at = [](int x, int y) { return Vector3(-3.0f + (x + 0.5f) / 16, -2.0f + (y + 0.5f) / 16, 0); };
    // The first frame holds just three quads, so the next one, with 96 x 64 = 6144 of them, has to
    // outgrow whatever room was made for it.
    for (int x = 0; x < 3; ++x) MakeSprite(pixel, at(x, 0));
    Frames(1);
    // Then the whole screen, behind a sprite of another texture that is drawn first.
    MakeSprite(SolidSprite({0, 255, 0}), {0, 0, 5});
    // The bottom row starts at x = 3 because its first three sprites already exist. Every pixel
    // therefore has exactly one red sprite, and a single lost quad leaves one pixel unpainted.
    for (int y = 0; y < kHeight; ++y)
        for (int x = y == 0 ? 3 : 0; x < kWidth; ++x) MakeSprite(pixel, at(x, y));
    Frames(1);
    // One call for the green sprite and one for all the red ones. The green sprite's vertices come
    // first, so the red batch starts at an offset.
    EXPECT_EQ(RenderStats::Get().drawCalls, 2);
    const Image img = ScreenImage();
    // Unpainted pixels are counted, so a failure reports one number instead of up to 6144
    // messages.
    int unpainted = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (PixelAt(img, x, y) != Color32(255, 0, 0, 255)) ++unpainted;
    EXPECT_EQ(unpainted, 0);
}

// The depths 4, 3, 2, 1 alternate between red and blue, and the farthest is drawn first. No two
// neighbours in that order share a texture, so each sprite costs its own call.
TEST_F(RenderLoopTest, BatchesBreakWhereTheTextureChangesInDrawingOrder) {
    MakeCamera();
    auto red = SolidSprite({255, 0, 0});
    auto blue = SolidSprite({0, 0, 255});
    // Interleaved in depth: red, blue, red, blue from far to near.
    for (int i = 0; i < 4; ++i) MakeSprite(i % 2 ? blue : red, {0, 0, 4.0f - i});
    Frames(1);
    EXPECT_EQ(RenderStats::Get().drawCalls, 4);
    // Sorting order groups them again: reds below, blues above.
    for (auto* r : Renderer::enabledRenderers()) {
        // The test makes no other kind of renderer, so the result of the cast is used without a
        // null check. Adding a mesh to this scene would need one.
        auto* sr = dynamic_cast<SpriteRenderer*>(r);
        // Sorting order ranks above depth: the reds at 4 and 2 now come before the blues at 3 and
        // 1, which leaves one change of texture.
        sr->SetSortingOrder(sr->sprite() == blue ? 1 : 0);
    }
    Frames(1);
    EXPECT_EQ(RenderStats::Get().drawCalls, 2);
    EXPECT_TRUE(ScreenImage().width > 0);
    // All four sprites are stacked on the screen's centre, so pixel (48, 32) shows the one drawn
    // last.
    EXPECT_EQ(PixelAt(ScreenImage(), 48, 32), Color32(0, 0, 255, 255)) << "blue is drawn last";
}

// Ten small quads of one material must join, while a mesh of 400 vertices gets a call to itself.
TEST_F(RenderLoopTest, SmallMeshesBatchAndBigOnesDrawAlone) {
    MakeCamera();
    auto mat = MakeRef<Material>(Shader::Find("Unlit/Color"));
    for (int i = 0; i < 10; ++i) MakeQuad(mat, {-2.0f + 0.4f * i, 0, 0}, 0.3f);
    auto big = MakeRef<Mesh>();
    std::vector<Vector3> v;
    std::vector<int> t;
    // All the points lie on one line, so the triangles have no area and paint nothing. The mesh
    // matters here for its vertex count and its draw call.
    for (int i = 0; i < 400; ++i) v.push_back({0.001f * i, 0, 0});
    // The bound keeps i + 2 inside the 400 vertices: the last triangle is (396, 397, 398), the
    // 133rd, and vertex 399 goes unused.
    for (int i = 0; i + 2 < 400; i += 3) t.insert(t.end(), {i, i + 1, i + 2});
    big->SetVertices(v);
    big->SetTriangles(t);
    auto go = GameObject::Create("Big");
    go->AddComponent<MeshFilter>()->SetSharedMesh(big);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(MakeRef<Material>(Shader::Find("Unlit/Color")));
    Frames(1);
    // One call for the batch of ten and one for the big mesh, which is not counted among the
    // batched renderers.
    EXPECT_EQ(RenderStats::Get().drawCalls, 2);
    EXPECT_EQ(RenderStats::Get().batchedRenderers, 10);
}

// Runs one shader twice, with its objectSpaceVertices flag on and off. The second run shows the
// wrong picture that batching gives such a shader, which proves that the first run tests
// something.
TEST_F(RenderLoopTest, SmallMeshesOfAShaderOnTheirOwnPositionsDrawAloneWhereTheirMatrixPutsThem) {
    // A vertex stage that doubles the mesh's own positions: on world-space copies it would double
    // the quad's distance from the origin too.
    ShaderDesc desc;
    desc.name = "Hidden/Test Doubled Own Positions";
    // Drawn alone, the quad's corners at 0.5 double to 1 and are then scaled by 0.25 and moved,
    // giving x from 0.5 to 1.0. In a batch the positions are already in world space, 0.625 to
    // 0.875, and double to 1.25 to 1.75.
    desc.vertexSource = "void main() { gl_Position = u_MatrixVP * (u_ObjectToWorld * vec4(a_Position * 2.0, 1.0)); }\n";
    desc.fragmentSource = "void main() { o_Color = vec4(1.0); }\n";
    const struct {
        bool objectSpace;
        int batched;
        // True when white is expected at (0.75, 0), false when it is expected at (1.5, 0). Both
        // points are checked, so a quad that is missing altogether fails in either case.
        bool atItsPlace;
    } cases[] = {{true, 0, true}, {false, 3, false}};
    auto cam = MakeCamera();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.objectSpace);
        desc.objectSpaceVertices = c.objectSpace;
        auto mat = MakeRef<Material>(Shader::Register(desc));
        std::vector<Ref<MeshRenderer>> quads;
        // The middle quad stands at y = 0, where doubling changes nothing, so both places to look
        // at are on the same row.
        for (float y : {-1.0f, 0.0f, 1.0f}) quads.push_back(MakeQuad(mat, {0.75f, y, 0}, 0.25f));
        Frames(1);
        EXPECT_EQ(RenderStats::Get().batchedRenderers, c.batched);
        // The quad at (0.75, 0) half a unit across: its middle is white, and nothing where a
        // doubled world position would have put it (1.5, 0).
        const Vector3 at = cam->WorldToScreenPoint({0.75f, 0.0f, 0.0f});
        const Vector3 doubled = cam->WorldToScreenPoint({1.5f, 0.0f, 0.0f});
        const Image image = ScreenImage();
        EXPECT_EQ(PixelAt(image, int(at.x), int(at.y)).r == 255, c.atItsPlace);
        EXPECT_EQ(PixelAt(image, int(doubled.x), int(doubled.y)).r == 255, !c.atItsPlace);
        // The frame after this lets the destruction take effect before the next case counts its
        // own three quads.
        for (auto& q : quads) Object::Destroy(q->gameObject());
        Frames(1);
    }
}

// Two quads share one white material and get their colours from property blocks.
TEST_F(RenderLoopTest, PropertyBlocksGiveOneMaterialPerRendererValues) {
    MakeCamera();
    auto mat = MakeRef<Material>(Shader::Find("Unlit/Color"));
    mat->SetColor(Color::white());
    auto left = MakeQuad(mat, {-1.5f, 0, 0}, 1.5f);
    auto right = MakeQuad(mat, {1.5f, 0, 0}, 1.5f);
    MaterialPropertyBlock block;
    block.SetColor("_Color", Color::red());
    left->SetPropertyBlock(block);
    // The block is changed after the left quad has been given it. Red on the left therefore also
    // shows that the renderer keeps its own values and does not follow the caller's block.
    block.SetColor("_Color", Color::green());
    right->SetPropertyBlock(block);
    Frames(1);
    Image img = ScreenImage();
    // The centres at x = -1.5 and 1.5 are pixels 48 - 24 = 24 and 48 + 24 = 72.
    EXPECT_EQ(PixelAt(img, 24, 32), Color32(255, 0, 0, 255));
    EXPECT_EQ(PixelAt(img, 72, 32), Color32(0, 255, 0, 255));
    // One material and one mesh, yet two calls: differing blocks keep the quads from joining.
    EXPECT_EQ(RenderStats::Get().drawCalls, 2);
    // The blocks must override the colour for their renderer without writing into the shared
    // material.
    EXPECT_EQ(mat->color(), Color::white());
}

TEST_F(RenderLoopTest, MeshesDrawnOneAfterAnotherWithOneMaterialKeepTheirPlacesAndColours) {
    MakeCamera();
    // Meshes without a readable copy draw alone; a run of them shares one material. A property
    // block and a batched quad of another material come between them.
    auto alone = MakeRef<Mesh>(*Primitives::GetMesh(PrimitiveType::Quad));
    // Gives up the readable copy. This is done to a copy of the quad because the primitive itself
    // is shared with every MakeQuad, and those quads could then no longer batch.
    alone->UploadMeshData(true);
    auto material = [](Color c) {
        auto m = MakeRef<Material>(Shader::Find("Vumo Vumo/Core/Vertex Color Transparent"));
        m->SetColor(c);
        return m;
    };
    auto red = material(Color::red()), blue = material(Color::blue());
    struct Case {
        bool batched;
        Color32 expected;
    };
    const Case cases[] = {
        {false, {255, 0, 0, 255}}, {false, {255, 0, 0, 255}}, {false, {0, 255, 0, 255}},
        {false, {255, 0, 0, 255}}, {true, {0, 0, 255, 255}},  {false, {255, 0, 0, 255}},
    };
    // The centres go from -2.5 to 2.5 in steps of one unit, which is pixel 8 + 16i. At 0.8 units
    // wide the quads do not touch, so each pixel checked belongs to one quad.
    for (int i = 0; i < 6; ++i) {
        auto quad = MakeQuad(cases[i].batched ? blue : red, {-2.5f + i, 0, 0}, 0.8f);
        // Fixes the drawing order to the order of the table. What is tested is what one draw
        // leaves behind for the next, so the sequence must not depend on depth.
        quad->SetSortingOrder(i);
        if (!cases[i].batched) quad->GetComponent<MeshFilter>()->SetSharedMesh(alone);
        // The third quad keeps the red material but is drawn green through a block. The fourth
        // must come out red again, so the block's colour may not stay behind in the material's
        // state.
        if (i == 2) {
            MaterialPropertyBlock block;
            block.SetColor("_Color", Color::green());
            quad->SetPropertyBlock(block);
        }
    }
    Frames(1);
    // Five quads drawn alone and a batch holding the one blue quad.
    EXPECT_EQ(RenderStats::Get().drawCalls, 6);
    Image img = ScreenImage();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(PixelAt(img, 8 + 16 * i, 32), cases[i].expected) << "quad " << i;
}

TEST_F(RenderLoopTest, VisibleMeansDrawnBySomeCameraInTheLastDrawnFrame) {
    auto cam = MakeCamera();
    auto s = SolidSprite({255, 255, 255});
    auto inView = MakeSprite(s, {0, 0, 0});
    auto outside = MakeSprite(s, {40, 0, 0});
    // This sprite lies inside the view, so nothing but its layer can keep it from being drawn.
    auto otherLayer = MakeSprite(s, {0.5f, 0, 0});
    otherLayer->gameObject()->SetLayer(5);
    // Every layer except 5, the one the last sprite was moved to.
    cam->SetCullingMask(~(1 << 5));
    EXPECT_FALSE(inView->isVisible()) << "nothing drawn yet";
    Frames(1);
    EXPECT_TRUE(inView->isVisible());
    EXPECT_FALSE(outside->isVisible());
    EXPECT_FALSE(otherLayer->isVisible());
    Frames(1); // skipped: answers stay
    EXPECT_TRUE(inView->isVisible());
    // No frame is run after this: a disabled renderer must answer false at once, although the last
    // drawn frame did show it.
    inView->SetEnabled(false);
    EXPECT_FALSE(inView->isVisible());
}

// Cameras looking straight down an axis cull with a box, others with the frustum's planes: both
// keep a sprite that reaches into the view by a fraction of a pixel and drop one just past it,
// and a turned or perspective camera drops what only its view's bounding box would hold.
TEST_F(RenderLoopTest, CullingKeepsWhatReachesTheViewWhateverTheCamerasTurnOrProjection) {
    struct Case {
        const char* name;
        // The angles are in degrees; 180 about y turns the camera to look back along z.
        Vector3 cameraAt, cameraEuler;
        bool orthographic;
        Vector3 sprite; // a 0.5 x 0.5 square; the straight view is x in [-3, 3], y in [-2, 2]
        bool visible;
    };
    // With a half size of 0.25, a sprite at 3.2 begins at 2.95 and reaches into the view, while
    // one at 3.3 begins at 3.05 and does not. Turned by 45 degrees, the view's bounding box
    // reaches (3 + 2) x 0.707 = 3.54 on each axis, so it would hold the sprite at (3.2, 3.2).
    // Along the camera's own x axis that sprite is 4.53 away, well past 3.
    const Case cases[] = {
        {"straight, right edge inside", {0, 0, -10}, {0, 0, 0}, true, {3.2f, 0, 0}, true},
        {"straight, right edge past", {0, 0, -10}, {0, 0, 0}, true, {3.3f, 0, 0}, false},
        {"straight, bottom edge inside", {0, 0, -10}, {0, 0, 0}, true, {1, -2.2f, 0}, true},
        {"straight, bottom edge past", {0, 0, -10}, {0, 0, 0}, true, {1, -2.3f, 0}, false},
        {"straight, before the far plane", {0, 0, -10}, {0, 0, 0}, true, {0, 0, 89.9f}, true},
        {"straight, past the far plane", {0, 0, -10}, {0, 0, 0}, true, {0, 0, 90.1f}, false},
        {"straight, behind the near plane", {0, 0, -10}, {0, 0, 0}, true, {0, 0, -9.95f}, false},
        {"moved, left edge inside", {50, 20, -10}, {0, 0, 0}, true, {46.8f, 20, 0}, true},
        {"moved, left edge past", {50, 20, -10}, {0, 0, 0}, true, {46.7f, 20, 0}, false},
        {"looking back, edge inside", {0, 0, 10}, {0, 180, 0}, true, {3.2f, 0, 0}, true},
        {"looking back, edge past", {0, 0, 10}, {0, 180, 0}, true, {3.3f, 0, 0}, false},
        {"turned, in its view", {0, 0, -10}, {0, 0, 45}, true, {0, 2.8f, 0}, true},
        {"turned, only in the view's box", {0, 0, -10}, {0, 0, 45}, true, {3.2f, 3.2f, 0}, false},
        {"perspective, edge inside", {0, 0, -10}, {0, 0, 0}, false, {8.8f, 0, 0}, true},
        {"perspective, edge past", {0, 0, -10}, {0, 0, 0}, false, {9.0f, 0, 0}, false},
        {"perspective, nearer and out", {0, 0, -10}, {0, 0, 0}, false, {8.8f, 0, -5}, false},
    };
    auto s = SolidSprite({255, 255, 255}); // 0.5 x 0.5 units
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto cam = MakeCamera();
        cam->transform()->SetPosition(c.cameraAt);
        cam->transform()->SetEulerAngles(c.cameraEuler);
        cam->SetOrthographic(c.orthographic);
        // The same angle at z = -5, half as far away, gives only 4.33 to each side, which is why
        // the nearer sprite at 8.8 is out.
        cam->SetFieldOfView(60); // at z = 0, 10 units away: x in [-8.66, 8.66]
        auto r = MakeSprite(s, c.sprite);
        Frames(1);
        EXPECT_EQ(r->isVisible(), c.visible);
        // Sprite and camera go at once. A camera left over from an earlier case could see the next
        // sprite and make it count as visible.
        Object::DestroyImmediate(r->gameObject());
        Object::DestroyImmediate(cam->gameObject());
    }
}

// A sprite reaching into the straight view by a fraction of a pixel is drawn there.
TEST_F(RenderLoopTest, ASpriteAtTheViewsEdgeDrawsItsPartInside) {
    MakeCamera(); // 16 pixels a unit; x in [-3, 3]
    auto s = SolidSprite({255, 255, 255});
    MakeSprite(s, {3.2f, 0, 0});  // left edge at 2.95: the last column's centre (2.97) is covered
    MakeSprite(s, {-1, 2.2f, 0}); // bottom edge at 1.95: the top row's centre (1.97) is covered
    Frames(1);
    const Image img = ScreenImage();
    EXPECT_EQ(PixelAt(img, kWidth - 1, kHeight / 2), Color32(255, 255, 255, 255));
    // The column next to the edge must stay black: its centre is at 2.91, short of the sprite's
    // edge at 2.95. The same holds for the row below the top one.
    EXPECT_EQ(PixelAt(img, kWidth - 2, kHeight / 2), Color32(0, 0, 0, 255));
    EXPECT_EQ(PixelAt(img, 32, kHeight - 1), Color32(255, 255, 255, 255));
    EXPECT_EQ(PixelAt(img, 32, kHeight - 2), Color32(0, 0, 0, 255));
}

TEST_F(RenderLoopTest, BoundsAreWorldSpaceAndEmptyWithoutSomethingToDraw) {
    auto s = SolidSprite({255, 255, 255}); // 0.5 x 0.5 units
    auto r = MakeSprite(s, {3, 4, 5});
    r->transform()->SetLocalScale({2, 4, 1});
    Bounds b = r->bounds();
    EXPECT_TRUE(ApproximatelyEqual(b.center, Vector3(3, 4, 5)));
    // The sprite's half size of 0.25 times the scale (2, 4) gives 0.5 and 1. A sprite is flat, so
    // the depth is 0.
    EXPECT_TRUE(ApproximatelyEqual(b.extents, Vector3(0.5f, 1, 0)));
    r->SetSprite(nullptr);
    // Without a sprite the bounds collapse to the world's origin, not to the object's position at
    // (3, 4, 5).
    EXPECT_EQ(r->bounds().center, Vector3(0));
    EXPECT_EQ(r->bounds().size(), Vector3(0));
    auto q = MakeQuad(MakeRef<Material>(Shader::Find("Unlit/Color")), {1, 0, 0}, 2.0f);
    q->transform()->SetEulerAngles({0, 0, 45});
    // The quad reaches 1 unit to each side; turned by 45 degrees, its corner points along x at the
    // square root of 1 + 1.
    EXPECT_NEAR(q->bounds().extents.x, std::sqrt(2.0f), 1e-5f);
}

TEST_F(RenderLoopTest, DisabledCameraRendersIntoItsTargetOnlyWhenAsked) {
    auto rt = MakeRef<RenderTexture>(16, 16, 16);
    auto cam = MakeCamera("Photo", 1.0f, Color::green());
    cam->SetTargetTexture(rt);
    cam->SetEnabled(false);
    // A second, enabled camera gives the frame something to draw, so the disabled one is passed
    // over in a frame that really runs.
    MakeCamera("Screen", 2.0f, Color::black());
    Frames(1);
    // ReadPixels copies from the active render texture, so the target is made active first and
    // released again afterwards. Otherwise later drawing and reading would go to it instead of the
    // screen.
    auto read = [&] {
        RenderTexture::SetActive(rt);
        auto tex = MakeRef<Texture2D>(16, 16, TextureFormat::RGBA32, false);
        tex->ReadPixels(Rect(0, 0, 16, 16), 0, 0);
        RenderTexture::SetActive(nullptr);
        return Color32(tex->GetPixel(8, 8));
    };
    // All zero, alpha included: not even the camera's green clear has reached the texture.
    EXPECT_EQ(read(), Color32(0, 0, 0, 0)) << "a disabled camera does not render by itself";
    cam->Render();
    EXPECT_EQ(read(), Color32(0, 255, 0, 255));
}

TEST_F(RenderLoopTest, ACameraRenderedMoreOftenThanFramesFinishDrawsEachPictureFromItsOwnVertices) {
    // Six renders into six squares of one texture before anything is read back: each must show
    // the sprite where it stood for it, though the camera's vertices are written again for every
    // render while the earlier ones may still be drawing.
    auto cam = MakeCamera("Photo", 1.0f, Color::black());
    cam->SetEnabled(false);
    auto picture = MakeRef<RenderTexture>(96, 16, 16);
    cam->SetTargetTexture(picture);
    auto sprite = MakeSprite(SolidSprite({255, 0, 0}), {0, 0, 0});
    for (int i = 0; i < 6; ++i) {
        // Each render gets its own sixth of the 96 pixels, a square of 16. The camera sees two
        // units of height in it, so one unit is 8 pixels here.
        cam->SetRect(Rect(static_cast<float>(i) / 6, 0, 1.0f / 6, 1));
        // Four pixels wide, across the square's middle rows, 2.4 pixels further each time.
        sprite->transform()->SetPosition({-0.6f + 0.3f * static_cast<float>(i), 0, 0});
        cam->Render();
    }
    // Read back once, after all six renders. A read between them would wait for the drawing to
    // finish and take away the overlap that is being tested.
    RenderTexture::SetActive(picture);
    auto tex = MakeRef<Texture2D>(96, 16, TextureFormat::RGBA32, false);
    tex->ReadPixels(Rect(0, 0, 96, 16), 0, 0);
    RenderTexture::SetActive(nullptr);
    for (int i = 0; i < 6; ++i) {
        // Stays -1 when the square has no red at all, which is more than 1 away from every
        // expected value and so fails the check.
        int firstRed = -1;
        for (int x = 0; x < 16 && firstRed < 0; ++x)
            if (Color32(tex->GetPixel(16 * i + x, 8)).r > 128) firstRed = x;
        // The first sprite's centre is at 8 - 0.6 x 8 = 3.2, so its left edge is at 1.2; each step
        // of 0.3 units adds 2.4. The tolerance of 1 covers rounding to whole pixels but not the
        // edge of a neighbouring render.
        EXPECT_NEAR(firstRed, 1.2f + 2.4f * static_cast<float>(i), 1.0f) << "render " << i;
    }
}

TEST_F(RenderLoopTest, PostRenderListenersDrawOnTheCamerasPicture) {
    auto rt = MakeRef<RenderTexture>(16, 16, 0);
    auto cam = MakeCamera("Photo", 1.0f, Color::black());
    cam->SetTargetTexture(rt);
    auto probe = cam->gameObject()->AddComponent<PostRenderProbe>();
    probe->overlay = MakeRef<Material>(Shader::Find("Unlit/Color"));
    probe->overlay->SetColor(Color::white());
    Frames(1);
    EXPECT_EQ(probe->pre, 1);
    EXPECT_EQ(probe->post, 1);
    EXPECT_EQ(probe->currentDuringPost, cam.get());
    // The current camera is set just while a camera renders, and is cleared again by the end of
    // the frame.
    EXPECT_EQ(Camera::current(), nullptr);
    RenderTexture::SetActive(rt);
    auto tex = MakeRef<Texture2D>(16, 16, TextureFormat::RGBA32, false);
    tex->ReadPixels(Rect(0, 0, 16, 16), 0, 0);
    RenderTexture::SetActive(nullptr);
    EXPECT_EQ(Color32(tex->GetPixel(1, 1)), Color32(255, 255, 255, 255));
    EXPECT_EQ(Color32(tex->GetPixel(3, 3)), Color32(255, 255, 255, 255));
    // Pixel (4, 4) is the first one outside the square on the diagonal, so the overlay's size is
    // checked as well as its place in the lower-left corner.
    EXPECT_EQ(Color32(tex->GetPixel(4, 4)), Color32(0, 0, 0, 255));
}

// A fade drawn after a screen camera: one quad in pixels over the whole screen, just past the near
// plane, covers the camera's picture (a sprite in front included) and, with the viewport opened to
// the whole screen, also what lies outside the camera's own rect.
class FullScreenQuad : public Component, public ICameraRenderListener {
public:
    Ref<Material> material;
    void OnPostRender() override {
        // The current camera is set while the callback runs, so it needs no null check here.
        // Calling this from outside a render would break that.
        const Camera* cam = Camera::current();
        const auto w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
        // Closer than the near plane the quad would be clipped, and much farther away a sprite
        // near the camera would hide it by depth.
        const float z = cam->nearClipPlane() + 0.01f;
        GL::PushMatrix();
        material->SetPass(0);
        GL::LoadPixelMatrix();
        // The camera's viewport covers its own rect; without this, the quad would be confined to
        // that part of the screen.
        GL::Viewport(Rect(0, 0, w, h));
        GL::Begin(GL::QUADS);
        GL::Vertex3(0, 0, z);
        GL::Vertex3(0, h, z);
        GL::Vertex3(w, h, z);
        GL::Vertex3(w, 0, z);
        GL::End();
        GL::PopMatrix();
    }
};

TEST_F(RenderLoopTest, APostRenderQuadCoversTheWholeScreenOverTheCamerasPicture) {
    auto cam = MakeCamera("Main", 2.0f, Color::black());
    // The camera fills the left half of the screen, so its picture is centred on x = kWidth / 4
    // and the right half lies outside it.
    cam->SetRect(Rect(0, 0, 0.5f, 1));
    // One unit in front of the camera at z = -10, so it is nearer than ordinary content but still
    // behind the quad.
    MakeSprite(SolidSprite({255, 0, 0}), {0, 0, -9});
    Frames(1);
    const Color32 red(255, 0, 0, 255), green(0, 255, 0, 255);
    ASSERT_EQ(PixelAt(ScreenImage(), kWidth / 4, kHeight / 2), red) << "the sprite without the quad";
    auto quad = cam->gameObject()->AddComponent<FullScreenQuad>();
    quad->material = MakeRef<Material>(Shader::Find("Unlit/Color"));
    quad->material->SetColor(Color::green());
    Frames(1);
    const Image shown = ScreenImage();
    // The points lie on the sprite, in a corner of the camera's picture and in the half of the
    // screen outside its rect.
    for (auto [x, y] : {std::pair{kWidth / 4, kHeight / 2}, {1, 1}, {kWidth - 2, kHeight - 2}})
        EXPECT_EQ(PixelAt(shown, x, y), green) << x << ", " << y;
    // No renderer uses this material, just the callback. Changing it must still count as a visible
    // change, or the next frame would be skipped and stay green.
    quad->material->SetColor(Color::blue());
    Frames(1);
    EXPECT_EQ(PixelAt(ScreenImage(), kWidth - 2, 1), Color32(0, 0, 255, 255)) << "a new colour shows at once";
}

TEST_F(RenderLoopTest, TemporaryTexturesAreReusedAfterRelease) {
    auto a = RenderTexture::GetTemporary(32, 32, 24);
    auto b = RenderTexture::GetTemporary(32, 32, 24);
    // The same settings as the texture just released, so the pool hands that one out again. The
    // other is still held and may not be given away twice.
    EXPECT_NE(a, b);
    RenderTexture::ReleaseTemporary(a);
    auto c = RenderTexture::GetTemporary(32, 32, 24);
    EXPECT_EQ(c, a);
    auto d = RenderTexture::GetTemporary(32, 32, 24, RenderTextureFormat::ARGB32, RenderTextureReadWrite::Default, 8);
    EXPECT_NE(d, a) << "other settings, other texture";
    EXPECT_EQ(d->antiAliasing(), 8);
    RenderTexture::ReleaseTemporary(b);
    // This is the texture first held as a, taken again since its release. It is given back once
    // for each time it was taken.
    RenderTexture::ReleaseTemporary(c);
    RenderTexture::ReleaseTemporary(d);
}

TEST_F(RenderLoopTest, BlitCopiesThroughAMaterial) {
    auto src = MakeRef<Texture2D>(4, 4, TextureFormat::RGBA32, false);
    src->SetPixels32(std::vector<Color32>(16, Color32(200, 100, 50, 255)));
    src->Apply(false);
    auto dst = RenderTexture::GetTemporary(4, 4);
    auto tint = MakeRef<Material>(Shader::Find("Sprites/Default"));
    tint->SetColor({0.5f, 1, 1, 1});
    // Does not choose a texture to read: it relies on Blit leaving its destination active, which
    // is checked below.
    auto read = [&] {
        auto tex = MakeRef<Texture2D>(4, 4, TextureFormat::RGBA32, false);
        tex->ReadPixels(Rect(0, 0, 4, 4), 0, 0);
        return Color32(tex->GetPixel(2, 2));
    };
    Graphics::Blit(src, dst);
    EXPECT_EQ(RenderTexture::active(), dst);
    EXPECT_EQ(read(), Color32(200, 100, 50, 255));
    Graphics::Blit(src, dst, tint);
    // The tint halves red alone: 200 x 0.5 = 100, while green and blue keep their values.
    EXPECT_EQ(read(), Color32(100, 100, 50, 255));
    // Deactivated before it goes back to the pool, so that no later read or draw lands in a
    // texture someone else may then hold.
    RenderTexture::SetActive(nullptr);
    RenderTexture::ReleaseTemporary(dst);
}

TEST_F(RenderLoopTest, RenderQueueOutranksDistance) {
    MakeCamera();
    auto nearMat = MakeRef<Material>(Shader::Find("Vumo/Transparent Color"));
    nearMat->SetColor(Color::red());
    auto farMat = MakeRef<Material>(Shader::Find("Vumo/Transparent Color"));
    farMat->SetColor(Color::green());
    MakeQuad(nearMat, {0, 0, -1}, 2.0f);
    MakeQuad(farMat, {0, 0, 1}, 2.0f);
    Frames(1);
    EXPECT_EQ(PixelAt(ScreenImage(), 48, 32), Color32(255, 0, 0, 255)) << "same queue: the nearer is on top";
    // The green quad is still the farther one but now draws after the red one. It shows on top
    // because the transparent red quad leaves no depth that would reject it.
    farMat->SetRenderQueue(3010);
    Frames(1);
    EXPECT_EQ(PixelAt(ScreenImage(), 48, 32), Color32(0, 255, 0, 255)) << "a later queue draws last";
}

TEST_F(RenderLoopTest, OpaqueGeometryHidesTransparentThingsBehindIt) {
    MakeCamera();
    auto wall = MakeRef<Material>(Shader::Find("Unlit/Color"));
    wall->SetColor(Color::blue());
    // Two units wide around the centre, so the wall covers pixels 32 to 64.
    MakeQuad(wall, {0, 0, 0}, 2.0f);
    auto behind = MakeSprite(SolidSprite({255, 0, 0}), {-1.0f, 0, 1});
    auto before = MakeSprite(SolidSprite({0, 255, 0}), {0.5f, 0, -1});
    // Doubled to one unit wide, the red sprite covers pixels 24 to 40 and sticks out to the left
    // of the wall. One sprite can so be checked both where it is hidden (36) and where it shows
    // (28).
    behind->transform()->SetLocalScale({2, 2, 1});
    before->transform()->SetLocalScale({2, 2, 1});
    Frames(1);
    Image img = ScreenImage();
    EXPECT_EQ(PixelAt(img, 36, 32), Color32(0, 0, 255, 255)) << "the red sprite is behind the wall";
    EXPECT_EQ(PixelAt(img, 56, 32), Color32(0, 255, 0, 255)) << "the green one in front of it";
    EXPECT_EQ(PixelAt(img, 28, 32), Color32(255, 0, 0, 255)) << "red beside the wall";
}

TEST_F(RenderLoopTest, UntintedSpritesLookTheSameThroughTheWhiteColourVariant) {
    MakeCamera();
    auto tex = MakeRef<Texture2D>(4, 4, TextureFormat::RGBA32, false);
    // Sixteen different colours with alpha from 60 to 240, so a difference in blending or in the
    // handling of alpha would show as well as one in colour.
    std::vector<Color32> px(16);
    for (int i = 0; i < 16; ++i)
        px[static_cast<size_t>(i)] = Color32(static_cast<uint8_t>(i * 16), 200, static_cast<uint8_t>(255 - i * 10),
                                             static_cast<uint8_t>(60 + i * 12));
    tex->SetPixels32(px);
    tex->Apply(false);
    auto sprite = MakeSprite(Sprite::Create(tex, Rect(0, 0, 4, 4), {0.5f, 0.5f}, 2.0f), {0, 0, 0});
    Frames(1);
    Image white = ScreenImage();
    // Not quite white as a float, so the plain program draws it; as 8-bit colour it is the same.
    sprite->SetColor(Color(1, 1, 1, 0.9999f));
    Frames(1);
    Image plain = ScreenImage();
    ImageDifference d = Compare(white, plain);
    EXPECT_TRUE(d.sameSize);
    // Exact equality is asked for: 0.9999 x 255 = 254.97 rounds to 255, so the tint itself gives
    // no reason for a difference.
    EXPECT_EQ(d.maxDifference, 0);
}

// A camera's depth clear is left undone while nothing draws with depth, and done before the first
// draw that does: a quad behind where a depth-writing quad stood frames ago still shows.
TEST_F(RenderLoopTest, ADepthClearWaitsForTheFirstDrawThatUsesDepth) {
    for (const bool partial : {false, true}) {
        SCOPED_TRACE(partial ? "partial redraws" : "whole frames");
        // A setting for the whole display, so it outlives the objects of each pass and is put back
        // after the loop.
        Display::SetPartialRedraws(partial);
        auto camera = MakeCamera();
        // Stands clear of the quads, which reach 0.75 from the centre. It keeps a draw in the
        // second frame without touching the pixel being checked.
        auto sprite = MakeSprite(SolidSprite({0, 0, 255}), {1.5f, 1.5f, 0});
        auto red = MakeRef<Material>(Shader::Find("Unlit/Color"));
        red->SetColor(Color::red());
        auto green = MakeRef<Material>(Shader::Find("Unlit/Color"));
        green->SetColor(Color::green());
        auto nearQuad = MakeQuad(red, {0, 0, -5}, 1.5f);
        auto farQuad = MakeQuad(green, {0, 0, 5}, 1.5f);
        farQuad->gameObject()->SetActive(false);

        Frames(1);
        EXPECT_EQ(PixelAt(ScreenImage(), 48, 32), Color32(255, 0, 0, 255));
        // A running total, so the later frames are judged by whether it has grown since this one.
        const uint64_t clears = RenderStats::Get().depthClears;
        EXPECT_GE(clears, 1u) << "the red quad writes depth";

        nearQuad->gameObject()->SetActive(false);
        Frames(1);
        EXPECT_EQ(PixelAt(ScreenImage(), 48, 32), Color32(0, 0, 0, 255));
        if (!partial) {
            EXPECT_EQ(RenderStats::Get().depthClears, clears) << "only a sprite drew: no depth clear";
        }

        // The green quad is ten units farther away than the red one was. It can pass the depth
        // test only if the old depth has been cleared before it draws.
        farQuad->gameObject()->SetActive(true);
        Frames(1);
        EXPECT_EQ(PixelAt(ScreenImage(), 48, 32), Color32(0, 255, 0, 255)) << "not hidden by the red quad's old depth";
        EXPECT_GT(RenderStats::Get().depthClears, clears);

        // Removed at once, so the second pass starts without the first one's camera and quads.
        for (const Ref<Component>& c : std::vector<Ref<Component>>{camera, sprite, nearQuad, farQuad})
            Object::DestroyImmediate(c->gameObject());
    }
    // Leaves partial redraws on for whatever runs next. The loop uses only EXPECT checks, which do
    // not return early, so this line is reached even after a failure.
    Display::SetPartialRedraws(true);
}

TEST_F(RenderLoopTest, ASubMeshWhoseMaterialHasNoShaderIsNotDrawnWhileTheOthersAre) {
    MakeCamera();
    // Two squares side by side, one sub-mesh each: the left one red, the right one green.
    auto mesh = MakeRef<Mesh>();
    mesh->SetVertices({{-1.5f, -0.5f, 0},
                       {-0.5f, -0.5f, 0},
                       {-0.5f, 0.5f, 0},
                       {-1.5f, 0.5f, 0},
                       {0.5f, -0.5f, 0},
                       {1.5f, -0.5f, 0},
                       {1.5f, 0.5f, 0},
                       {0.5f, 0.5f, 0}});
    // The count is set before the triangles, because the second list goes to sub-mesh 1.
    mesh->SetSubMeshCount(2);
    // The corners run clockwise as the camera sees them, and the same pattern shifted by four
    // makes the right square.
    mesh->SetTriangles({0, 2, 1, 0, 3, 2}, 0);
    mesh->SetTriangles({4, 6, 5, 4, 7, 6}, 1);
    auto left = MakeRef<Material>(Shader::Find("Unlit/Color"));
    left->SetColor(Color::red());
    auto right = MakeRef<Material>(Shader::Find("Unlit/Color"));
    right->SetColor(Color::green());
    auto go = GameObject::Create("Box");
    go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    // Materials go with sub-meshes by index: the left one draws sub-mesh 0, the right one sub-mesh
    // 1.
    go->AddComponent<MeshRenderer>()->SetSharedMaterials({left, right});
    // Held here so that the shader can be given back after the material has let go of it.
    const Ref<Shader> shader = left->shader();
    const Color32 red(255, 0, 0, 255), green(0, 255, 0, 255), black(0, 0, 0, 255);
    struct Case {
        const char* what;
        Ref<Shader> leftShader;
        Color32 leftPixel;
    };
    // The last case shows that a material recovers once it has a shader again, and that setting
    // one brings a new frame.
    for (const Case& c : {Case{"both drawn", shader, red}, Case{"the left one's shader taken away", nullptr, black},
                          Case{"given back", shader, red}}) {
        SCOPED_TRACE(c.what);
        left->SetShader(c.leftShader);
        Frames(1);
        const Image img = ScreenImage();
        // Pixels 32 and 64 are x = -1 and x = 1, the centres of the two squares.
        EXPECT_EQ(PixelAt(img, 32, 32), c.leftPixel);
        EXPECT_EQ(PixelAt(img, 64, 32), green) << "the other sub-mesh draws on";
    }
}

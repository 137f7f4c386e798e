// Face parts in the editor against real colliders, a real camera and headless GL: the band on the
// zoomed head, the drop that lists a part on top, the fall away that removes it, the character's
// reaction to a new part only, and the drawing order of the list.
#include "games/character_maker/base/Game.h"
#include "games/character_maker/base/Statics.h"
#include "games/character_maker/character/FaceStampPaint.h"
#include "games/character_maker/editor/FaceStampPlacement.h"
#include "games/character_maker/editor/FaceStamps.h"
#include "games/character_maker/kit/ArtTemplates.h"

#include "framework/core/AssetBundles/AssetBundleLoader.h"
#include "framework/core/AssetBundles/AssetBundleLoaderRequest.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/core/GameObject.h"
#include "engine/core/MessageTable.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Window.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace Dolbo {
namespace {

using Pt3 = engine::Vector3;
using Pt2 = engine::Vector2;

// WithinBand takes the part's centre height, its collider height and whether the zoomed head is in
// view. The part reaches half its height each way, so 0.41 with height 0.1 spans 0.36 to 0.46, and
// both ends must lie inside. The cases pin the upper limit between 0.46 and 0.47, but the lower
// one only somewhere between 0.30 and 0.33.
TEST(FaceStampBand, APartFitsOnTheZoomedHeadOnlyWithinItsBand) {
    struct Case {
        float y, h;
        bool head, fits;
    };
    const Case cases[] = {
        {0.38f, 0.1f, true, true},  // 0.33 .. 0.43
        {0.41f, 0.1f, true, true},  // 0.36 .. 0.46, the top edge
        {0.42f, 0.1f, true, false}, // reaches 0.47
        {0.35f, 0.1f, true, false}, // reaches 0.30
        {0.9f, 0.0f, true, true},   // no collider: no band
        {0.9f, 0.1f, false, true},  // not the head: no band
    };
    for (const Case& c : cases)
        EXPECT_EQ(FaceStampPlacement::WithinBand(c.y, c.h, c.head), c.fits) << c.y << " " << c.h;
}

// Builds the smallest scene in which a part can be dragged: a window, a camera, a head collider
// and the list keeper. The editor's outgoing calls are caught by hooks that write into the fields
// at the bottom, so a test reads what happened from there.
class FaceStampsTests : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::WindowSettings settings;
        settings.width = 400;
        settings.height = 600;
        settings.headless = true;
        // A fatal failure here leaves SetUp at once, and gtest then skips the test body, so no
        // test runs on a half-built scene.
        ASSERT_NE(engine::Window::Create(settings), nullptr) << "no headless GL context";
        auto cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform()->SetPosition({0, 0.4f, -2});
        camera = cameraObject->AddComponent<engine::Camera>();
        // The head: its front face at z = 0, from y = -0.6 to 1.4.
        head = engine::GameObject::Create("Head");
        head->SetLayer(11);
        head->transform()->SetPosition({0, 0.4f, 0.5f});
        head->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 1});
        // The head was moved and resized after its creation; physics must take over the new pose
        // before a drop looks for a surface under the finger.
        engine::Physics::SyncTransforms();
        // The editor's list keeper, as the scene carries it.
        engine::GameObject::Create("FaceStamps")->AddComponent<FaceStamps>();
        // The height band counts only on the zoomed head, so without this state the drop above the
        // band would not be refused.
        Game::gameState = GameState::ZoomedInHead;
        auto& editor = FacePartEditor::Get();
        // The hooks capture this fixture object, and gtest makes a new one for each test. Every
        // hook that captures it therefore has to be set again here, or it would still point at the
        // previous test's fixture.
        editor.present = [] { return true; };
        editor.playFaceReaction = [this](const std::string& tag) { reactions.push_back(tag); };
        editor.refreshLimit = [this](const std::string& kind) { refreshed.push_back(kind); };
        editor.setInputEnabled = [this](bool on) { inputOn = on; };
        editor.playClip = [this](const std::string& clip) { clips.push_back(clip); };
        Frames(1);
    }

    // A face part as the menu makes it: a sprite frame of 64 x 64 texels, a collider 0.1 high.
    engine::Ref<engine::GameObject> MakePart(const std::string& name) {
        auto part = engine::GameObject::Create(name);
        part->SetTag(FaceStampPaint::KindOfName(name));
        part->AddComponent<engine::MeshFilter>();
        part->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
            engine::MakeRef<engine::Material>(engine::Shader::Find("Unlit/Texture")));
        part->AddComponent<engine::BoxCollider>()->SetSize({0.1f, 0.1f, 0.01f});
        auto paint = part->AddComponent<FaceStampPaint>();
        FacePartSpriteFrame f;
        // The frame covers the lower left quarter of the atlas: 0.5 of 128 texels is 64, which
        // agrees with the sizes below. All three sizes are equal, so trimming plays no role in
        // these parts.
        f.bottomLeft = {0, 0}, f.bottomRight = {0.5f, 0}, f.topLeft = {0, 0.5f}, f.topRight = {0.5f, 0.5f};
        f.untrimmedSize = f.largestTrimmedSize = f.trimmedSize = {64, 64};
        f.atlasWidth = f.atlasHeight = 128;
        f.valid = true;
        paint->SetSpriteFrame(f);
        part->AddComponent<FaceStampPlacement>();
        // Setup runs last, when the sprite frame, the collider and the placement are already on
        // the part.
        paint->Setup();
        return part;
    }

    // The screen point whose sticker position (raised by the drag offset) lies over the world point.
    Pt2 FingerFor(const engine::Ref<engine::GameObject>& part, Pt3 world) {
        // Undoes the lift of the dragged part: the part is shown dragOffset pixels above the
        // finger, so the finger has to be that far below the target's screen point.
        const Pt3 screen = camera->WorldToScreenPoint(world);
        return Pt2(screen.x, screen.y - part->GetComponent<FaceStampPaint>()->dragOffset);
    }

    // Plays a whole drag from the menu to the release. Only DragStarted is given the finger's
    // point; the gesture sent afterwards carries just its phase. The frame before the Ended phase
    // lets the part be updated at its place before it is let go.
    void DropAt(const engine::Ref<engine::GameObject>& part, Pt3 world) {
        auto placement = part->GetComponent<FaceStampPlacement>();
        placement->DragStarted(FingerFor(part, world));
        engine::Gesture g;
        g.phase = engine::GesturePhase::Updated;
        placement->Drag(TFDragEvent(g, part));
        Frames(1);
        g.phase = engine::GesturePhase::Ended;
        placement->Drag(TFDragEvent(g, part));
    }

    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::GameObject> head;
    // Filled by the hooks in call order and never cleared by the fixture, so a test that loops
    // over cases must clear what it compares per case.
    std::vector<std::string> reactions, refreshed, clips;
    // Starts as true, so a false value can only come from the setInputEnabled hook.
    bool inputOn = true;
};

TEST_F(FaceStampsTests, APartDroppedWithinTheBandStaysOnTopAndTheCharacterReactsOnce) {
    auto eye = MakePart("Eye_7");
    auto nose = MakePart("Nose_2");
    // With the 0.1 high collider the nose aims at 0.32 to 0.42 and the eye at 0.33 to 0.43, both
    // inside the band. The nose goes first, which makes the eye the last entry of the list.
    DropAt(nose, {0, 0.37f, 0});
    DropAt(eye, {0.05f, 0.38f, 0});
    // Fatal, because back() on an empty list would be undefined.
    ASSERT_EQ(FaceStamps::faceStamps().size(), 2u);
    EXPECT_EQ(FaceStamps::faceStamps().back(), eye);
    EXPECT_EQ(eye->layer(), FaceStampPaint::kOnPartLayer);
    EXPECT_TRUE(eye->GetComponent<FaceStampPaint>()->hasLooseDecal);
    EXPECT_EQ(Game::editedBodyPart, "Head");
    EXPECT_EQ(reactions, std::vector<std::string>{"Eye"}); // noses make no face
    EXPECT_EQ(refreshed, (std::vector<std::string>{"Nose", "Eye"}));

    // The nose moved by a plain drag goes on top, and a moved eye does not make the character react again.
    engine::Gesture g;
    // Here the gesture carries the finger's position itself, since no DragStarted comes before it:
    // this is a part already on the face being moved.
    g.position = FingerFor(nose, {0, 0.37f, 0});
    for (auto phase : {engine::GesturePhase::Started, engine::GesturePhase::Updated, engine::GesturePhase::Ended}) {
        g.phase = phase;
        nose->GetComponent<FaceStampPlacement>()->Drag(TFDragEvent(g, nose));
    }
    // The eye is dragged after the nose, so it returns to the end of the list; the nose's move
    // alone would have left the nose there.
    for (auto phase : {engine::GesturePhase::Started, engine::GesturePhase::Updated, engine::GesturePhase::Ended}) {
        g.phase = phase;
        g.position = FingerFor(eye, {-0.05f, 0.38f, 0});
        eye->GetComponent<FaceStampPlacement>()->Drag(TFDragEvent(g, eye));
    }
    EXPECT_EQ(reactions.size(), 1u);
    ASSERT_EQ(FaceStamps::faceStamps().size(), 2u);
    EXPECT_EQ(FaceStamps::faceStamps().back(), eye);
    // The queues are read only after a frame has passed; the list test below calls
    // ApplyRenderQueues itself instead.
    Frames(1);
    // Queues rise by ten per place in the list: first 3010, second 3020. A part still in the hand
    // gets the next step, 3030 with two parts listed, and so draws over both.
    EXPECT_EQ(nose->GetComponent<FaceStampPaint>()->renderQueue(), 3010);
    EXPECT_EQ(eye->GetComponent<FaceStampPaint>()->renderQueue(), 3020);
    EXPECT_EQ(FaceStamps::QueueForTakenPart(), 3030);
}

TEST_F(FaceStampsTests, APartDroppedTooHighOrOffTheHeadFallsAwayAndIsRemoved) {
    struct Case {
        const char* what;
        Pt3 world;
    };
    // At 0.45 the part would span 0.40 to 0.50, past the band's top, though the head is still
    // behind it. At 2.5 it is above the head's collider, which ends at 1.4.
    const Case cases[] = {{"above the band", {0, 0.45f, 0}}, {"off the head", {0, 2.5f, 0}}};
    for (const Case& c : cases) {
        clips.clear();
        auto mouth = MakePart("Mouth_1");
        DropAt(mouth, c.world);
        EXPECT_TRUE(FaceStamps::faceStamps().empty()) << c.what;
        EXPECT_TRUE(mouth->GetComponent<FaceStampPaint>()->isAnimating) << c.what;
        // Input is switched off for the length of the fall and must come back once the part is
        // gone.
        EXPECT_FALSE(inputOn) << c.what;
        Frames(60);
        // The Ref is still held here but tests as false once its object has been destroyed.
        EXPECT_FALSE(mouth) << c.what << ": still there";
        EXPECT_TRUE(inputOn) << c.what;
        EXPECT_EQ(clips, std::vector<std::string>{"facepartAwayClip"}) << c.what;
    }
    // The reactions are not cleared between the cases, so this covers both drops.
    EXPECT_TRUE(reactions.empty());
}

TEST_F(FaceStampsTests, TheListIsEmptiedWhenTheGameIsLeftAndTheLastDropDrawsOnTop) {
    // An empty list gives 3001 rather than a step of ten.
    EXPECT_EQ(FaceStamps::QueueForTakenPart(), 3001);
    auto a = MakePart("Eye_1"), b = MakePart("Eye_2"), c = MakePart("Eyebrow_1");
    for (const auto& p : {a, b, c}) FaceStamps::MoveToTop(p);
    // Moving a listed part does not add it twice: a, b, c becomes b, c, a, which gives 3010, 3020
    // and 3030 in that order.
    FaceStamps::MoveToTop(a);
    FaceStamps::ApplyRenderQueues();
    EXPECT_EQ(b->GetComponent<FaceStampPaint>()->renderQueue(), 3010);
    EXPECT_EQ(c->GetComponent<FaceStampPaint>()->renderQueue(), 3020);
    EXPECT_EQ(a->GetComponent<FaceStampPaint>()->renderQueue(), 3030);
    engine::Object::DestroyImmediate(c);
    // Checked without a frame in between: a destroyed part must be out of the list at once.
    EXPECT_EQ(FaceStamps::faceStamps().size(), 2u);
    ResetStatics(); // the way out of the game
    EXPECT_TRUE(FaceStamps::faceStamps().empty());
}

// The real face parts of the game's bundle, made as the menu and the load make them.
TEST_F(FaceStampsTests, AFacePartFromItsTemplateShowsItsSpriteThroughTheSurfaceMesh) {
    RegisterArtTemplates();
    auto bundle = VumoCore::AssetBundles::AssetBundleLoader::LoadAsync("dolbo");
    // The load is asynchronous and needs frames to finish; the bundle may be read only after
    // isDone.
    ASSERT_TRUE(FramesUntil([&] { return bundle->isDone(); }));
    ASSERT_TRUE(bundle->assetBundle()) << "the game's bundle";
    VumoScopedAssetMaps::ScopedAssetMap::LoadAssetScope("Dolbo");
    struct Case {
        const char *name, *tag;
    };
    for (const Case& c :
         {Case{"Eye_7", "Eye"}, Case{"Eyebrow_12", "Eyebrow"}, Case{"Nose_11", "Nose"}, Case{"Mouth_1", "Mouth"}}) {
        auto part = FaceStampPlacement::CreateFacePart(c.name);
        ASSERT_TRUE(part) << c.name;
        EXPECT_EQ(part->name(), c.name);
        EXPECT_EQ(part->tag(), c.tag);
        auto paint = part->GetComponent<FaceStampPaint>();
        ASSERT_TRUE(paint && part->GetComponent<FaceStampPlacement>()) << c.name;
        // The sprite renderer stays on the part but switched off, otherwise the flat sprite would
        // be drawn as well as the surface mesh.
        EXPECT_FALSE(part->GetComponent<engine::SpriteRenderer>()->enabled()) << c.name;
        const FacePartSpriteFrame frame = paint->spriteFrame();
        ASSERT_TRUE(frame.valid) << c.name;
        EXPECT_LT(frame.bottomLeft.x, frame.topRight.x);
        EXPECT_GE(frame.largestTrimmedSize.x, frame.trimmedSize.x);
        paint->Setup();
        // An even count in both directions puts a grid line through the middle of the part.
        EXPECT_EQ(paint->quadsWide % 2, 0);
        EXPECT_EQ(paint->quadsHigh % 2, 0);
        // A lower bound on the mesh's fineness: 12 by 14 quads make 168 and pass, 12 by 12 make
        // 144 and do not.
        EXPECT_GE(paint->quadsWide * paint->quadsHigh, 150) << c.name;
        EXPECT_GT(paint->decalScale, 0.0f);
        engine::Object::DestroyImmediate(part);
    }
    // The eye blinks through its own clip.
    auto eye = FaceStampPlacement::CreateFacePart("Eye_7");
    ASSERT_TRUE(eye->GetComponent<engine::SpriteAnimator>()->GetClipByName("Eye_7_Blink_1"));
    // An unknown name gives an empty Ref and one warning, counted below. A name with a path in
    // front is refused too, although Eye_7 itself exists.
    EXPECT_FALSE(FaceStampPlacement::CreateFacePart("Eye_99"));
    EXPECT_FALSE(FaceStampPlacement::CreateFacePart("../Eye_7"));
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "no template Eye_99"), 1);
    bundle->Dispose();
}

} // namespace
} // namespace Dolbo

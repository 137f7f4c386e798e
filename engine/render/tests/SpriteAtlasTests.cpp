// SpriteAtlas and SpriteAnimator: named sprites of one texture, clip frames at times for each
// wrap, the atlas asset and its refusals, and clips played on a sprite renderer.
#include "RenderFixture.h"

#include "engine/core/AssetImporters.h"
#include "engine/core/Type.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;
using namespace engine::testing;

namespace {

// Four 16x16 cells in a row on a 64x16 texture, "F0" to "F3", and clips over them.
constexpr const char* kAtlasJson = R"({
  "texture": "Assets/Art/Faces.png", "pixelsPerUnit": 16,
  "sprites": { "F0": {"rect": [0, 0, 16, 16]}, "F1": {"rect": [16, 0, 16, 16]},
               "F2": {"rect": [32, 0, 16, 16], "pivot": [0, 0]}, "F3": {"rect": [48, 0, 16, 16]} },
  "clips": { "Blink": {"frames": ["F0", "F1", "F2", "F3"], "frameRate": 4, "wrap": "once"},
             "Loop": {"frames": ["F0", "F1", "F2", "F3"], "frameRate": 4, "wrap": "loop"},
             "Bounce": {"frames": ["F0", "F1", "F2", "F3"], "frameRate": 4, "wrap": "pingPong"},
             "Back": {"frames": ["F3", "F2"]} } })";

// Fixture for atlas assets: it runs JSON text through the registered importer with a 64x16 texture
// standing behind the one path that resolves. RenderFixture supplies the camera, the frame
// stepping and the log counts that the animator test needs.
class SpriteAtlasTest : public RenderFixture {
protected:
    // Returns what the importer made, or null when it refused. The caller's error is overwritten
    // with the context's on each call, so one string can serve several imports in a test.
    Ref<Object> Import(const std::string& json, std::string& error) {
        AssetImportContext ctx;
        ctx.kind = "spriteatlas";
        ctx.path = "Assets/Art/Faces.atlas";
        // Just this one path resolves. A null for other paths is what lets the "None.png" case
        // reach its "not found" message, and handing out the fixture's own texture is what lets a
        // test compare atlas->texture() with it by identity.
        ctx.loadDependency = [this](std::string_view p, const Type&) -> Ref<Object> {
            return p == "Assets/Art/Faces.png" ? texture : nullptr;
        };
        auto obj = AssetImporters::Import(std::vector<uint8_t>(json.begin(), json.end()), ctx);
        error = ctx.error;
        return obj;
    }
    // EXPECT_TRUE records a failure but does not stop, so this can return null. Tests therefore
    // assert on the result before they use it.
    Ref<SpriteAtlas> Atlas() {
        std::string error;
        auto atlas = Import(kAtlasJson, error).As<SpriteAtlas>();
        EXPECT_TRUE(atlas) << error;
        return atlas;
    }
    // The expected numbers below come from this size: a rect's x is divided by 64 and its y by 16,
    // so x = 32 becomes u = 0.5.
    Ref<Texture2D> texture = MakeRef<Texture2D>(64, 16);
};

} // namespace

TEST_F(SpriteAtlasTest, SpritesAreFoundByNameWithTheirCornersInTheAtlas) {
    auto atlas = Atlas();
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->texture(), texture);
    EXPECT_EQ(atlas->spriteCount(), 4);
    EXPECT_EQ(atlas->spriteNames(), (std::vector<std::string>{"F0", "F1", "F2", "F3"}));
    auto f2 = atlas->GetSprite("F2");
    ASSERT_TRUE(f2);
    EXPECT_EQ(f2->name(), "F2");
    // F2 covers x from 32 to 48 of 64, so u runs from 0.5 to 0.75, and it takes the full height,
    // so v runs from 0 to 1.
    EXPECT_EQ(f2->uv()[0], Vector2(0.5f, 0));  // lower left
    EXPECT_EQ(f2->uv()[2], Vector2(0.75f, 1)); // upper right
    EXPECT_EQ(f2->vertices()[0], Vector2(0, 0)) << "its own pivot";
    // F1 gives no pivot and gets its centre: 8 of 16 pixels at 16 pixels a unit puts the lower
    // left corner at -0.5.
    EXPECT_EQ(atlas->GetSprite("F1")->vertices()[0], Vector2(-0.5f, -0.5f));
    EXPECT_FALSE(atlas->GetSprite("F9"));
    EXPECT_FALSE(atlas->AddSprite("F0", atlas->GetSprite("F1"))) << "a name is taken once";
    // The name is free here, but the sprite lies on another texture than the atlas's. Both
    // refusals must leave the count at four.
    EXPECT_FALSE(atlas->AddSprite("Other", Sprite::Create(MakeRef<Texture2D>(4, 4), Rect(0, 0, 4, 4), {0, 0})));
    EXPECT_EQ(atlas->spriteCount(), 4);
    ASSERT_TRUE(atlas->GetClip("Back"));
    // "Back" sets neither frameRate nor wrap in the JSON, so this line and the next pin the
    // importer's defaults.
    EXPECT_EQ(atlas->GetClip("Back")->frameRate, 12.0f) << "the default rate";
    EXPECT_EQ(atlas->GetClip("Back")->wrap, SpriteClipWrap::Once);
}

// A tiny atlas of trimmed frames: each sprite's corners in the atlas, its trimmed and untrimmed
// bounds and the atlas size, and a clip's box over all its frames.
TEST_F(SpriteAtlasTest, TrimmedSpritesReportAtlasCornersBoundsAndTheirClipsLargestBounds) {
    std::string error;
    // Frames of a 16x16 cell at 16 pixels a unit, pivot in the frame's centre: "Open" keeps 12x8
    // of it from (2, 4), "Shut" 16x2 from (0, 7); "Plain" is not trimmed.
    auto atlas = Import(R"({ "texture": "Assets/Art/Faces.png", "pixelsPerUnit": 16,
      "sprites": { "Open": {"rect": [0, 0, 12, 8], "untrimmed": [2, 4, 16, 16]},
                   "Shut": {"rect": [16, 0, 16, 2], "untrimmed": [0, 7, 16, 16]},
                   "Plain": {"rect": [32, 0, 16, 16]} },
      "clips": { "Blink": {"frames": ["Open", "Shut"]} } })",
                        error)
                     .As<SpriteAtlas>();
    ASSERT_TRUE(atlas) << error;
    struct Row {
        const char* name;
        // Initialised in the order bottom left, bottom right, top left, top right. That differs
        // from uv() and vertices(), where index 2 is the upper right.
        Sprite::AtlasCorners corners;
        Vector3 boundsMin, boundsMax, untrimmedMin, untrimmedMax;
        bool trimmed;
    };
    // Worked for "Open": 12 of 64 texels gives u = 0.1875 and 8 of 16 gives v = 0.5. The art spans
    // x 2 to 14 of a frame whose pivot is at 8, so its bounds run from (2 - 8) / 16 = -0.375 to
    // 0.375, and y 4 to 12 gives -0.25 to 0.25. The untrimmed bounds stay the whole frame, -0.5 to
    // 0.5.
    const Row rows[] = {
        {"Open",
         {{0, 0}, {0.1875f, 0}, {0, 0.5f}, {0.1875f, 0.5f}},
         {-0.375f, -0.25f, 0},
         {0.375f, 0.25f, 0},
         {-0.5f, -0.5f, 0},
         {0.5f, 0.5f, 0},
         true},
        {"Shut",
         {{0.25f, 0}, {0.5f, 0}, {0.25f, 0.125f}, {0.5f, 0.125f}},
         {-0.5f, -0.0625f, 0},
         {0.5f, 0.0625f, 0},
         {-0.5f, -0.5f, 0},
         {0.5f, 0.5f, 0},
         true},
        {"Plain",
         {{0.5f, 0}, {0.75f, 0}, {0.5f, 1}, {0.75f, 1}},
         {-0.5f, -0.5f, 0},
         {0.5f, 0.5f, 0},
         {-0.5f, -0.5f, 0},
         {0.5f, 0.5f, 0},
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto s = atlas->GetSprite(row.name);
        ASSERT_TRUE(s);
        const Sprite::AtlasCorners c = s->atlasCorners();
        EXPECT_EQ(c.bottomLeft, row.corners.bottomLeft);
        EXPECT_EQ(c.bottomRight, row.corners.bottomRight);
        EXPECT_EQ(c.topLeft, row.corners.topLeft);
        EXPECT_EQ(c.topRight, row.corners.topRight);
        EXPECT_EQ(s->bounds().min(), row.boundsMin);
        EXPECT_EQ(s->bounds().max(), row.boundsMax);
        EXPECT_EQ(s->untrimmedBounds().min(), row.untrimmedMin);
        EXPECT_EQ(s->untrimmedBounds().max(), row.untrimmedMax);
        EXPECT_EQ(s->isTrimmed(), row.trimmed);
        EXPECT_EQ(s->atlasSize(), Vector2Int(64, 16));
        // For "Open" this is (-0.375, -0.25) and not the frame's corner (-0.5, -0.5): trimming
        // shrinks the quad but must not shift the art relative to the pivot.
        EXPECT_EQ(s->vertices()[0], Vector2(row.boundsMin)) << "the quad is the trimmed art";
    }
    const SpriteClip* blink = atlas->GetClip("Blink");
    ASSERT_TRUE(blink);
    // The union of both frames: "Shut" gives the width of 1 and "Open" the height of 0.5. Neither
    // frame alone has this box, so taking just the first or the largest frame would fail.
    const Bounds all = blink->LargestTrimmedBounds();
    EXPECT_EQ(all.min(), Vector3(-0.5f, -0.25f, 0)) << "the wide closed frame and the tall open one";
    EXPECT_EQ(all.max(), Vector3(0.5f, 0.25f, 0));
    EXPECT_EQ(SpriteClip{}.LargestTrimmedBounds().size(), Vector3(0)) << "no frames, empty bounds";

    // A frame that cannot hold its trimmed rect refuses the atlas.
    EXPECT_FALSE(Import(R"({ "texture": "Assets/Art/Faces.png",
      "sprites": { "Bad": {"rect": [0, 0, 12, 8], "untrimmed": [8, 0, 16, 16]} } })",
                        error));
    // The art starts at 8 and is 12 wide, so it would end at 20 in a frame 16 wide.
    EXPECT_NE(error.find("untrimmed"), std::string::npos) << error;
}

// Checks the mapping from time to frame as a pure function of the clip, with no animator or clock
// involved.
TEST_F(SpriteAtlasTest, AClipShowsItsFrameAtEachTimeByItsWrap) {
    auto atlas = Atlas();
    ASSERT_TRUE(atlas);
    // Four frames at 4 per second: a frame lasts a quarter second.
    struct Case {
        const char* clip;
        double time;
        // Index into the clip's frames, from time times rate rounded down: 0.24 * 4 = 0.96 is
        // frame 0, 0.25 * 4 = 1 is frame 1. A loop takes the remainder by 4, so 1.6 gives step 6
        // and frame 2. A ping-pong repeats the six steps 0 1 2 3 2 1 without doubling its ends, so
        // 1.0 (step 4) is frame 2 and 1.5 (step 6) is frame 0 again.
        int frame;
        // True just for the "once" clip from its length onward: at 1.0 it is already done, while
        // still holding its last frame.
        bool done;
    } cases[] = {
        {"Blink", 0.0, 0, false},  {"Blink", 0.24, 0, false},  {"Blink", 0.25, 1, false}, {"Blink", 0.99, 3, false},
        {"Blink", 1.0, 3, true},   {"Blink", 7.0, 3, true},    {"Loop", 0.75, 3, false},  {"Loop", 1.0, 0, false},
        {"Loop", 1.6, 2, false},   {"Bounce", 0.75, 3, false}, {"Bounce", 1.0, 2, false}, {"Bounce", 1.25, 1, false},
        {"Bounce", 1.5, 0, false}, {"Bounce", 1.75, 1, false}, {"Loop", -1.0, 0, false},
    };
    for (const Case& c : cases) {
        const SpriteClip* clip = atlas->GetClip(c.clip);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->FrameAt(c.time), c.frame) << c.clip << " at " << c.time;
        EXPECT_EQ(clip->IsDoneAt(c.time), c.done) << c.clip << " at " << c.time;
    }
    // Four frames at 4 per second.
    EXPECT_FLOAT_EQ(atlas->GetClip("Blink")->length(), 1.0f);
    EXPECT_EQ(SpriteClip{}.FrameAt(1.0), -1) << "no frames";
}

TEST_F(SpriteAtlasTest, BadAtlasesAreRefusedWithTheReason) {
    struct Case {
        const char* json;
        // A fragment to look for in the error, so the wording around it can change. Each row is
        // meant to reach one check: the bad frameRate and wrap rows define sprite "A" so that the
        // frame lookup succeeds first, and the "outside" row ends at 60 + 16 = 76 on a texture 64
        // wide.
        const char* reason;
    } cases[] = {
        {"[1]", "not a JSON object"},
        {R"({"sprites": {}})", "\"texture\" must be a path"},
        {R"({"texture": "Assets/Art/None.png", "sprites": {}})", "not found"},
        {R"({"texture": "Assets/Art/Faces.png"})", "\"sprites\" must be"},
        {R"({"texture": "Assets/Art/Faces.png", "sprites": {"A": {"rect": [0, 0, 16]}}})", "needs \"rect\""},
        {R"({"texture": "Assets/Art/Faces.png", "sprites": {"A": {"rect": [60, 0, 16, 16]}}})", "outside the texture"},
        {R"({"texture": "Assets/Art/Faces.png", "pixelsPerUnit": 0, "sprites": {}})", "\"pixelsPerUnit\""},
        {R"({"texture": "Assets/Art/Faces.png", "sprites": {}, "clips": {"C": {"frames": ["A"]}}})", "lacks"},
        {R"({"texture": "Assets/Art/Faces.png", "sprites": {"A": {"rect": [0, 0, 4, 4]}},
             "clips": {"C": {"frames": ["A"], "frameRate": -2}}})",
         "\"frameRate\""},
        {R"({"texture": "Assets/Art/Faces.png", "sprites": {"A": {"rect": [0, 0, 4, 4]}},
             "clips": {"C": {"frames": ["A"], "wrap": "sideways"}}})",
         "\"wrap\""},
        {R"({"texture": "Assets/Art/Faces.png", "sprites": {}, "clips": {"C": {"frames": []}}})", "needs \"frames\""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Import(c.json, error)) << c.json;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST_F(SpriteAtlasTest, TheAnimatorPlaysClipsOnTheSpriteRendererAndReportsTheEnd) {
    auto atlas = Atlas();
    ASSERT_TRUE(atlas);
    MakeCamera("Camera", 2.0f);
    auto go = GameObject::Create("Face");
    auto renderer = go->AddComponent<SpriteRenderer>();
    // On the same object as the renderer: until SetShowFrame is called near the end, the
    // animator's frames show up there.
    auto animator = go->AddComponent<SpriteAnimator>();
    animator->SetAtlas(atlas);
    int completed = 0;
    // One counter for all clips played in this test, so it must read 1 after "Blink" and still 1
    // after the loop has wrapped.
    animator->SetOnComplete([&](SpriteAnimator&) { ++completed; });
    // The lookup reports a missing clip without a message; playing it is an error.
    EXPECT_EQ(animator->GetClipByName("Wink"), nullptr);
    ASSERT_NE(animator->GetClipByName("Blink"), nullptr);
    EXPECT_EQ(animator->GetClipByName("Blink")->frames.size(), 4u);
    // Must stay ahead of Play("Wink"), whose error also contains the name and would be counted
    // here.
    EXPECT_EQ(CountLogs(LogType::Error, "Wink"), 0);
    EXPECT_FALSE(animator->Play("Wink"));
    EXPECT_EQ(CountLogs(LogType::Error, "no clip named 'Wink'"), 1);
    EXPECT_EQ(animator->currentClipName(), "");

    ASSERT_TRUE(animator->Play("Blink"));
    // No frame has run since Play, so Play itself must set the sprite.
    EXPECT_EQ(renderer->sprite(), atlas->GetSprite("F0")) << "the first frame at once";
    // Frames of an eighth of a second: each sprite shows for two of them, and between those
    // nothing is drawn again.
    const char* shown[] = {"F0", "F1", "F1", "F2", "F2", "F3", "F3", "F3", "F3"};
    uint64_t drawn = RenderStats::Get().framesDrawn;
    // After pass i the clip stands at (i + 1) / 8 seconds: pass 0 is at 0.125 and still F0, pass 1
    // at 0.25 is F1, and pass 7 at 1.0 is the end. The ninth pass goes beyond it.
    for (size_t i = 0; i < std::size(shown); ++i) {
        Frames(1, 0.125);
        EXPECT_EQ(renderer->sprite(), atlas->GetSprite(shown[i])) << "frame " << i;
        const uint64_t now = RenderStats::Get().framesDrawn;
        // The i > 0 test also keeps shown[i - 1] in range. The std::string makes this compare the
        // text and not the pointers.
        const bool changed = i > 0 && std::string(shown[i]) != shown[i - 1];
        // The first pass has no earlier pass to compare with, so it just sets the baseline for the
        // draw count.
        if (i > 0) {
            EXPECT_EQ(now - drawn, changed ? 1u : 0u) << "frame " << i;
        }
        drawn = now;
    }
    // The end is reached in the eighth pass, and the ninth must not report it again.
    EXPECT_EQ(completed, 1) << "once, at the end";
    EXPECT_FALSE(animator->isPlaying());
    EXPECT_EQ(animator->frame(), 3);

    // A frame by number, then on from there.
    ASSERT_TRUE(animator->Play("Loop"));
    // Shows the frame at once, as Play does, and playing goes on from the start of that frame: a
    // quarter second later it is frame 3, then 0.
    animator->SetFrame(2);
    EXPECT_EQ(renderer->sprite(), atlas->GetSprite("F2"));
    Frames(1, 0.25);
    EXPECT_EQ(animator->frame(), 3);
    Frames(1, 0.25);
    EXPECT_EQ(animator->frame(), 0) << "looped";
    EXPECT_EQ(completed, 1) << "a loop never completes";

    // A clip of the animator's own comes before the atlas's of that name; frames can go elsewhere.
    SpriteClip own{"Loop", {atlas->GetSprite("F3")}, 1.0f, SpriteClipWrap::Loop};
    // Its single frame is F3 while the atlas's "Loop" begins with F0, so the sprite shown tells
    // which clip was picked.
    animator->AddClip(own);
    Ref<Sprite> elsewhere;
    // From here the frames go to this callback, and Play hands it the first one before any frame
    // runs.
    animator->SetShowFrame([&](const Ref<Sprite>& s) { elsewhere = s; });
    ASSERT_TRUE(animator->Play("Loop"));
    EXPECT_EQ(elsewhere, atlas->GetSprite("F3"));
}

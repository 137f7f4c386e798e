// The video player on a film made from our art (tools/make_video.sh: 64 x 48, 12 pictures a
// second, one second, a slow push in on Pip over the warm backdrop): the header, preparation,
// the playing clock and the loop, jumps, the fitted draw into a target, and films that are no
// films.
#include "engine/render/tests/RenderFixture.h"

#include "engine/core/AssetImporters.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"

#include <thread>

using namespace engine;
using namespace engine::testing;

namespace {

// Feeds whole, cut and empty copies of one clip's bytes to clips and players. The clip tests read
// what the header gave directly, while the player tests put a component on a game object, start it
// and step frames until a condition holds, because pictures come from another thread. Each such
// wait has a frame limit, so a film that never gets ready ends in a failed check and not in a
// hang. Colours are compared with a tolerance or loose bounds, since video coding does not keep
// them exactly.
std::vector<uint8_t> TestClipBytes() {
    std::string s = ReadFile(PIPKIN_TEST_CLIP);
    return std::vector<uint8_t>(s.begin(), s.end());
}

class VideoClipTest : public EngineFixture {};

class VideoPlayerTest : public RenderFixture {
protected:
    // Play on awake is turned off before the clip is set, so a test can still add listeners, a
    // start frame or another source before it calls Prepare or Play itself.
    Ref<VideoPlayer> MakePlayer(Ref<VideoClip> clip) {
        auto go = GameObject::Create("Film");
        auto player = go->AddComponent<VideoPlayer>();
        player->SetPlayOnAwake(false);
        player->SetClip(std::move(clip));
        return player;
    }
    // Frames of 1/12 s, with time for the decoder thread between them.
    template <class Pred>
    bool StepUntil(Pred pred, int maxFrames = 200) {
        // The condition is tested before each step and once more after the loop, so one that
        // becomes true in the last frame still counts. A condition that succeeds early is
        // therefore evaluated twice in a row and must bear that.
        for (int i = 0; i < maxFrames && !pred(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
            Frames(1, 1.0 / 12.0);
        }
        return pred();
    }
    static Color32 Pixel(const Texture2D& tex, int x, int y) { return Color32(tex.GetPixel(x, y)); }
    static Ref<Texture2D> ReadBack(const Ref<RenderTexture>& rt) {
        // ReadPixels is given no source: it reads the active target. The previous one is put back
        // so that later drawing and reading are not redirected.
        const auto previous = RenderTexture::active();
        RenderTexture::SetActive(rt);
        auto tex = MakeRef<Texture2D>(rt->width(), rt->height(), TextureFormat::RGBA32, false);
        tex->ReadPixels(Rect(0, 0, static_cast<float>(rt->width()), static_cast<float>(rt->height())), 0, 0);
        RenderTexture::SetActive(previous);
        return tex;
    }
    // The tolerance holds per channel and includes its limit: with 24, a red of 231 passes against
    // 255 and 230 does not. Alpha is not compared.
    static bool Near(Color32 a, Color32 b, int tolerance = 24) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }
};

} // namespace

TEST_F(VideoClipTest, HeaderOfAGoodFilmAndOfBytesThatAreNone) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        int width, height;
        long long frames;
    };
    auto good = TestClipBytes();
    // The copy keeps the film's true opening bytes, so a check of the leading signature alone
    // would accept it.
    auto cut = std::vector<uint8_t>(good.begin(), good.begin() + 40);
    const Case cases[] = {
        {"our film", good, 64, 48, 12},
        {"no bytes", {}, 0, 0, 0},
        {"a text file", {'h', 'e', 'l', 'l', 'o', ' ', 'f', 'i', 'l', 'm'}, 0, 0, 0},
        {"the first 40 bytes of the film", cut, 0, 0, 0},
    };
    for (const auto& c : cases) {
        VideoClip clip(c.bytes);
        EXPECT_EQ(clip.width(), c.width) << c.what;
        EXPECT_EQ(clip.height(), c.height) << c.what;
        EXPECT_EQ(clip.frameCount(), c.frames) << c.what;
        // An error must be present exactly when there is no picture size: 64 goes with an empty
        // error, 0 with a text.
        EXPECT_EQ(clip.error().empty(), c.width > 0) << c.what << ": " << clip.error();
    }
    VideoClip clip(good);
    EXPECT_DOUBLE_EQ(clip.frameRate(), 12.0);
    // Twelve pictures at 12 a second make one second; the margin allows a millisecond of rounding
    // in the stored times.
    EXPECT_NEAR(clip.length(), 1.0, 1e-3);
}

TEST_F(VideoClipTest, ImporterKeepsTheBytesAndRefusesAnEmptyFile) {
    AssetImportContext context;
    context.path = "Assets/Films/Pip.webm";
    context.kind = "video";
    auto asset = AssetImporters::Import(TestClipBytes(), context);
    // The cast gives null both when the import failed and when it made another kind of asset, so
    // the assertion below covers both.
    auto clip = std::dynamic_pointer_cast<VideoClip>(asset.shared());
    ASSERT_TRUE(clip) << context.error;
    EXPECT_EQ(clip->name(), "Pip");
    EXPECT_EQ(clip->width(), 64);
    // The context is a named variable because the importer reports through its error field, which
    // is read after the call.
    AssetImportContext empty{"Assets/Films/None.webm", "video", nullptr, "", nullptr};
    EXPECT_FALSE(AssetImporters::Import({}, empty));
    EXPECT_NE(empty.error.find("None.webm"), std::string::npos);
}

TEST_F(VideoPlayerTest, PreparingShowsTheFirstPictureAndReportsOnce) {
    auto player = MakePlayer(MakeRef<VideoClip>(TestClipBytes()));
    int completed = 0;
    player->prepareCompleted.Add([&](VideoPlayer*) { ++completed; });
    player->Prepare();
    ASSERT_TRUE(StepUntil([&] { return player->isPrepared(); }));
    // The extra frames would reveal a second report, or a picture that moves on although nothing
    // is playing.
    Frames(3);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->frame(), 0);
    EXPECT_EQ(player->width(), 64);
    EXPECT_EQ(player->height(), 48);
    ASSERT_TRUE(player->texture());
    // Backdrop in the corner, Pip's orange in the middle (row order: bottom first).
    EXPECT_TRUE(Near(Pixel(*player->texture(), 1, 1), Color32(255, 244, 224, 255)));
    const Color32 middle = Pixel(*player->texture(), 32, 24);
    EXPECT_GT(middle.r, 200);
    EXPECT_LT(middle.b, 120);
}

TEST_F(VideoPlayerTest, PlaysThroughInOrderThenStopsOrLoops) {
    for (bool looping : {false, true}) {
        auto player = MakePlayer(MakeRef<VideoClip>(TestClipBytes()));
        player->SetLooping(looping);
        int ends = 0;
        player->loopPointReached.Add([&](VideoPlayer*) { ++ends; });
        player->Play();
        std::vector<long long> seen;
        ASSERT_TRUE(StepUntil([&] {
            // The frame is noted before each step and only when it changed: 1, 2, 2, 3 is kept as
            // 1, 2, 3, while a step back to 2 would be added and fail the order check below.
            if (seen.empty() || seen.back() != player->frame()) seen.push_back(player->frame());
            return ends > 0;
        })) << "looping "
            << looping;
        // Every picture shown once and in order, up to the last.
        for (size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]);
        // Pictures count from 0, so the last of twelve is 11. It must still be the current one
        // when the end is reported, also when looping.
        EXPECT_EQ(seen.back(), 11);
        Frames(1, 1.0 / 12.0);
        EXPECT_EQ(player->isPlaying(), looping);
        if (looping) {
            // After picture 11, a number from 0 to 3 can only come from a new round; the lower
            // bound keeps out a negative frame number.
            ASSERT_TRUE(StepUntil([&] { return player->frame() >= 0 && player->frame() < 4; }));
        } else {
            EXPECT_EQ(player->frame(), 11);
            EXPECT_EQ(ends, 1);
        }
    }
}

TEST_F(VideoPlayerTest, AJumpBeforePreparingStartsThere) {
    auto player = MakePlayer(MakeRef<VideoClip>(TestClipBytes()));
    player->SetFrame(6);
    player->Prepare();
    ASSERT_TRUE(StepUntil([&] { return player->isPrepared(); }));
    EXPECT_EQ(player->frame(), 6);
}

TEST_F(VideoPlayerTest, TargetIsFilledWithTheOverflowCut) {
    // A tall target: fitting the height cuts the sides, so the target's left edge shows the
    // picture's column a quarter in. A wide one: fitting the width cuts top and bottom.
    struct Case {
        int w, h;
        VideoAspectRatio mode;
        int targetX, targetY, pictureX, pictureY;
    };
    // In the tall target the scale is 36 / 48 = 0.75, so the picture is 48 wide and loses 12 on
    // each side: target column 0 shows picture column 12 / 0.75 = 16. In the wide one the scale is
    // 2 and the height 96, so 24 is cut at each end: row 0 shows 24 / 2 = 12 and row 47 shows (24
    // + 47) / 2, about 36.
    const Case cases[] = {
        {24, 36, VideoAspectRatio::FitVertically, 0, 18, 16, 24},
        {24, 36, VideoAspectRatio::FitVertically, 12, 18, 32, 24},
        {128, 48, VideoAspectRatio::FitHorizontally, 64, 0, 32, 12},
        {128, 48, VideoAspectRatio::FitHorizontally, 64, 47, 32, 36},
    };
    auto player = MakePlayer(MakeRef<VideoClip>(TestClipBytes()));
    player->Prepare();
    ASSERT_TRUE(StepUntil([&] { return player->isPrepared(); }));
    for (const auto& c : cases) {
        auto target = MakeRef<RenderTexture>(c.w, c.h, 0);
        player->SetTargetTexture(target);
        player->SetAspectRatio(c.mode);
        // One frame must be enough to draw into the new target, although the player is only
        // prepared and its picture does not change.
        Frames(1);
        auto shown = ReadBack(target);
        const Color32 want = Pixel(*player->texture(), c.pictureX, c.pictureY);
        const Color32 got = Pixel(*shown, c.targetX, c.targetY);
        EXPECT_TRUE(Near(got, want, 40)) << c.w << "x" << c.h << " at " << c.targetX << "," << c.targetY << ": got "
                                         << int(got.r) << "," << int(got.g) << "," << int(got.b) << " want "
                                         << int(want.r) << "," << int(want.g) << "," << int(want.b);
    }
}

TEST_F(VideoPlayerTest, FilmsThatCannotPlayReportAnErrorAndKeepNothingRunning) {
    struct Case {
        const char* what;
        Ref<VideoClip> clip;
        VideoSource source;
    };
    auto good = TestClipBytes();
    const Case cases[] = {
        {"no clip", nullptr, VideoSource::VideoClip},
        {"no bytes", MakeRef<VideoClip>(std::vector<uint8_t>{}), VideoSource::VideoClip},
        {"half a film header", MakeRef<VideoClip>(std::vector<uint8_t>(good.begin(), good.begin() + 60)),
         VideoSource::VideoClip},
        {"an address", MakeRef<VideoClip>(good), VideoSource::Url},
    };
    for (const auto& c : cases) {
        auto player = MakePlayer(c.clip);
        // In the last case the clip itself is good, so the failure has to come from the chosen
        // source.
        player->SetSource(c.source);
        std::string error;
        player->errorReceived.Add([&](VideoPlayer*, const std::string& e) { error = e; });
        player->Play();
        // The result is left unused because the checks below name the case. An error raised within
        // Play itself ends the wait before the first step.
        StepUntil([&] { return !error.empty(); }, 100);
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_FALSE(player->isPrepared()) << c.what;
        EXPECT_FALSE(player->isPlaying()) << c.what;
        EXPECT_FALSE(player->texture()) << c.what;
    }
}

TEST_F(VideoPlayerTest, DestroyingAPlayingPlayerStopsItsDecoder) {
    auto player = MakePlayer(MakeRef<VideoClip>(TestClipBytes()));
    player->SetLooping(true);
    player->Play();
    ASSERT_TRUE(StepUntil([&] { return player->frame() >= 3; }));
    // Looping rules out that the film's end stopped the player, and the wait for picture 3 shows
    // that decoding was under way. The reference held here keeps the component readable after its
    // object is destroyed.
    Object::Destroy(player->gameObject());
    Frames(2);
    EXPECT_FALSE(player->isPlaying());
}

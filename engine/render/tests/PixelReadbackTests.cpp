// PixelReadback on the headless GL context: the bytes a read without waiting brings back are the
// bytes Texture2D::ReadPixels reads, whatever is drawn into the texture or done to it after the
// request; requests complete in order over the next frames, at once when finished, and before
// the context goes.
#include "RenderFixture.h"

#include "engine/render/Graphics.h"
#include "engine/render/PixelReadback.h"

#include <string>

using namespace engine;
using namespace engine::testing;

namespace {

// Expected bytes come from ReadNow, taken before the request is made, and are compared with what
// the callback stored in a Result.
class PixelReadbackTest : public RenderFixture {
protected:
    // A render texture holding a picture whose every byte differs from its neighbours'.
    static Ref<RenderTexture> Painted(int w, int h, int samples, uint8_t seed) {
        auto rt = MakeRef<RenderTexture>(w, h, 0, RenderTextureFormat::ARGB32);
        // Set before Create, so that the texture is created with this sample count.
        rt->SetAntiAliasing(samples);
        EXPECT_TRUE(rt->Create());
        auto picture = MakeRef<Texture2D>(w, h, TextureFormat::RGBA32, false);
        std::vector<Color32> px(static_cast<size_t>(w) * h);
        // Casts wrap modulo 256. With w = 37 and seed 37, pixel 38 is column 1 of row 1: red 303 -
        // 256 = 47, green 13 + 37 = 50, blue 215, alpha 255 - 27 = 228. Rows, columns and channels
        // differ, so a flipped, shifted or swizzled read shows up.
        for (int i = 0; i < w * h; ++i)
            px[i] = Color32(static_cast<uint8_t>(i * 7 + seed), static_cast<uint8_t>(i / w * 13 + seed),
                            static_cast<uint8_t>(i * 3 + 101), static_cast<uint8_t>(255 - (i * 5 + seed) % 200));
        picture->SetPixels32(px);
        // Uploads the pixels; the blit below draws from the texture on the GPU, not from the array
        // set above.
        picture->Apply(false);
        Graphics::Blit(picture, rt);
        RenderTexture::SetActive(nullptr);
        return rt;
    }

    // The texture's bytes read at once, into an ARGB32 texture.
    static std::vector<uint8_t> ReadNow(const Ref<RenderTexture>& rt) {
        // ReadPixels reads the active render texture, so rt is made active for the read and the
        // screen is put back afterwards.
        RenderTexture::SetActive(rt);
        Texture2D read(rt->width(), rt->height(), TextureFormat::ARGB32, false);
        read.ReadPixels(Rect(0, 0, static_cast<float>(rt->width()), static_cast<float>(rt->height())), 0, 0, false);
        RenderTexture::SetActive(nullptr);
        return read.GetRawTextureData();
    }

    // The flag is kept apart from the bytes, so a callback that brings an empty vector is not
    // mistaken for one that never ran.
    struct Result {
        bool called = false;
        std::vector<uint8_t> rgba;
    };
    // The callback holds a reference to r, so r must stay alive until the request has completed.
    static PixelReadback::Callback Into(Result& r) {
        return [&r](std::vector<uint8_t> rgba) {
            r.called = true;
            r.rgba = std::move(rgba);
        };
    }
};

TEST_F(PixelReadbackTest, BringsBackTheBytesOfAReadAtOnceThoughTheTextureChangesAfterTheRequest) {
    enum class After { Nothing, DrawnOver, Released, Destroyed };
    const struct {
        const char* what;
        int w, h, samples;
        After after;
    } cases[] = {{"one pixel", 1, 1, 1, After::Nothing},
                 {"odd sizes", 37, 19, 1, After::Nothing},
                 {"multisampled", 32, 24, 4, After::Nothing},
                 {"drawn over after the request", 64, 64, 1, After::DrawnOver},
                 {"released after the request", 40, 8, 1, After::Released},
                 {"destroyed after the request", 16, 48, 1, After::Destroyed}};
    uint8_t seed = 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The seed grows before each use (20, 37, 54 and so on), so every case has its own picture
        // and bytes left over from an earlier case would not match.
        auto rt = Painted(c.w, c.h, c.samples, seed += 17);
        // Must come before the request and the change after it: this is the picture the callback
        // has to deliver.
        const auto expected = ReadNow(rt);
        ASSERT_EQ(expected.size(), static_cast<size_t>(c.w) * c.h * 4);
        Result got;
        ASSERT_TRUE(PixelReadback::Request(rt, Into(got)));
        EXPECT_FALSE(got.called) << "the request returns before its pixels";
        EXPECT_EQ(PixelReadback::Pending(), 1);
        // The change comes while the read is pending and before any frame runs, so the result must
        // hold the picture as it was at the request.
        if (c.after == After::DrawnOver) Graphics::Blit(Texture2D::whiteTexture(), rt);
        if (c.after == After::Released) rt->Release();
        if (c.after == After::Destroyed) Object::DestroyImmediate(rt);
        RenderTexture::SetActive(nullptr);
        // The number of frames a read takes is not fixed, so the loop ends as soon as the callback
        // has run; 600 only bounds a read that never completes.
        for (int frame = 0; frame < 600 && !got.called; ++frame) Frames(1);
        ASSERT_TRUE(got.called) << "the frames completed the read";
        EXPECT_EQ(PixelReadback::Pending(), 0);
        EXPECT_TRUE(got.rgba == expected);
    }
}

TEST_F(PixelReadbackTest, RequestsCompleteInOrderAtOnceWhenFinishedAndBeforeTheContextGoes) {
    const struct {
        const char* what;
        bool windowGoes;
    } cases[] = {{"finished at once", false}, {"the window destroyed", true}}; // the window goes last
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Different seeds give different pictures, so results handed to the wrong callback fail
        // the comparison.
        auto a = Painted(8, 8, 1, 1), b = Painted(8, 8, 1, 90);
        const auto expectA = ReadNow(a), expectB = ReadNow(b);
        std::string order;
        Result ra, rb;
        // Each callback adds its letter to the shared string and then stores its bytes through
        // Into, so order records the sequence of calls as well as a missing or repeated one.
        ASSERT_TRUE(PixelReadback::Request(a, [&](std::vector<uint8_t> rgba) {
            order += "a";
            Into(ra)(std::move(rgba));
        }));
        ASSERT_TRUE(PixelReadback::Request(b, [&](std::vector<uint8_t> rgba) {
            order += "b";
            Into(rb)(std::move(rgba));
        }));
        // No frame runs after the requests, so whatever is still pending must be completed inside
        // this call. When the window goes, a and b outlive the context and are let go only at the
        // end of the loop body.
        if (c.windowGoes) Window::Destroy();
        else PixelReadback::FinishAll();
        EXPECT_EQ(order, "ab");
        EXPECT_TRUE(ra.rgba == expectA);
        EXPECT_TRUE(rb.rgba == expectB);
        EXPECT_EQ(PixelReadback::Pending(), 0);
    }
    // Without a context nothing is read, and nothing is promised.
    ASSERT_EQ(Window::main(), nullptr);
    Result none;
    // A refused request returns false, logs one error and never calls back, so a caller must not
    // wait for the callback after false.
    EXPECT_FALSE(PixelReadback::Request(MakeRef<RenderTexture>(4, 4, 0), Into(none)));
    EXPECT_FALSE(none.called);
    EXPECT_EQ(CountLogs(LogType::Error, "needs a graphics context"), 1);
}

} // namespace

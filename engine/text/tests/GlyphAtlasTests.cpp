// Glyph texture packing: no overlaps, dirty rectangles, growth and clearing at the limit.
#include "engine/text/GlyphAtlas.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Packs images into a GlyphAtlas and reads them back to see that none was moved onto another, lost
// or smeared. Each image is filled with one value equal to its key, so ExpectIntact can tell from
// the pixels alone whose cell it is looking at. Add takes a batch and the keys to keep, and
// returns true in the tests where the atlas grew or dropped images, which is when positions read
// earlier no longer hold.
GlyphAtlas::Pending Image(uint64_t key, int w, int h, uint8_t value) {
    return {key, w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h, value)};
}

// Edges are half-open, so rectangles that only share an edge do not overlap: with a at 0 and 10
// wide, b at 10 fails the test 10 < 10.
bool Overlap(const GlyphAtlas::PixelRect& a, const GlyphAtlas::PixelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Every placed image still shows its own fill value, and no two cells touch.
void ExpectIntact(const GlyphAtlas& atlas, uint64_t keys) {
    std::vector<GlyphAtlas::PixelRect> rects;
    for (uint64_t k = 1; k <= keys; ++k) {
        const auto* r = atlas.Find(k);
        // Keys that are not in the atlas are skipped, so a test that needs one present has to
        // check that itself.
        if (!r) continue;
        for (int y = r->y; y < r->y + r->height; ++y)
            for (int x = r->x; x < r->x + r->width; ++x) ASSERT_EQ(atlas.PixelAt(x, y), static_cast<uint8_t>(k)) << k;
        // One pixel is added on each side, which demands a gap between cells: an image over
        // columns 5 to 14 becomes 4 to 15, so a neighbour may start at 16 but not at 15.
        GlyphAtlas::PixelRect padded{r->x - 1, r->y - 1, r->width + 2, r->height + 2};
        for (const auto& other : rects) EXPECT_FALSE(Overlap(padded, other));
        rects.push_back(*r);
    }
}

TEST(GlyphAtlas, PacksImagesWithoutOverlapAndMarksOnlyTheirArea) {
    GlyphAtlas atlas(64, 64);
    // Drops whatever a new atlas has marked, so that the rectangle below covers this batch only.
    atlas.ClearDirty();
    std::vector<GlyphAtlas::Pending> batch{Image(1, 10, 12, 1), Image(2, 7, 20, 2), Image(3, 30, 5, 3)};
    EXPECT_FALSE(atlas.Add(batch, {}));
    ExpectIntact(atlas, 3);
    const auto dirty = atlas.dirtyRect();
    for (uint64_t k = 1; k <= 3; ++k) {
        const auto* r = atlas.Find(k);
        ASSERT_NE(r, nullptr);
        EXPECT_GE(r->x, dirty.x);
        EXPECT_GE(r->y, dirty.y);
        EXPECT_LE(r->x + r->width, dirty.x + dirty.width);
        EXPECT_LE(r->y + r->height, dirty.y + dirty.height);
    }
    EXPECT_LT(dirty.width * dirty.height, 64 * 64);

    atlas.ClearDirty();
    std::vector<GlyphAtlas::Pending> again{Image(1, 10, 12, 1)};
    atlas.Add(again, {});
    EXPECT_FALSE(atlas.isDirty()) << "an image already placed is not drawn again";
}

TEST(GlyphAtlas, GrowsAndRepacksWhenFullKeepingEveryImage) {
    GlyphAtlas atlas(32, 128);
    const uint64_t before = atlas.generation();
    std::vector<GlyphAtlas::Pending> batch;
    // Twelve images of 100 pixels need 1200, more than the 1024 of a 32 by 32 atlas, so it must
    // grow however well it packs.
    for (uint64_t k = 1; k <= 12; ++k) batch.push_back(Image(k, 10, 10, static_cast<uint8_t>(k)));
    EXPECT_TRUE(atlas.Add(batch, {}));
    EXPECT_GT(atlas.generation(), before);
    EXPECT_GT(atlas.width(), 32);
    EXPECT_EQ(atlas.glyphCount(), 12u);
    EXPECT_EQ(atlas.dirtyRect(), (GlyphAtlas::PixelRect{0, 0, atlas.width(), atlas.height()}));
    ExpectIntact(atlas, 12);
}

TEST(GlyphAtlas, AtTheLimitKeepsOnlyTheRequestInHand) {
    // Start size and limit are equal, so growing is ruled out. At most four 12-pixel squares fit
    // in 32 by 32, and the second batch would make five.
    GlyphAtlas atlas(32, 32);
    std::vector<GlyphAtlas::Pending> first{Image(1, 12, 12, 1), Image(2, 12, 12, 2), Image(3, 12, 12, 3)};
    atlas.Add(first, {});
    std::vector<GlyphAtlas::Pending> second{Image(4, 12, 12, 4), Image(5, 12, 12, 5)};
    EXPECT_TRUE(atlas.Add(second, {1}));
    EXPECT_NE(atlas.Find(1), nullptr) << "kept by the caller";
    EXPECT_EQ(atlas.Find(2), nullptr);
    EXPECT_EQ(atlas.Find(3), nullptr);
    EXPECT_NE(atlas.Find(4), nullptr);
    EXPECT_NE(atlas.Find(5), nullptr);
    ExpectIntact(atlas, 5);
}

TEST(GlyphAtlas, ImageLargerThanTheLimitIsLeftOutWithoutHarm) {
    GlyphAtlas atlas(32, 32);
    std::vector<GlyphAtlas::Pending> batch{Image(1, 8, 8, 1), Image(2, 40, 40, 2)};
    atlas.Add(batch, {});
    EXPECT_NE(atlas.Find(1), nullptr);
    EXPECT_EQ(atlas.Find(2), nullptr);
    ExpectIntact(atlas, 2);
}

TEST(GlyphAtlas, EmptyImagesAreRecordedWithoutSpace) {
    GlyphAtlas atlas(32, 32);
    atlas.ClearDirty();
    // A glyph with nothing to draw still gets a record, so Find can tell it from a key that was
    // never added.
    std::vector<GlyphAtlas::Pending> batch{Image(7, 0, 0, 0)};
    EXPECT_FALSE(atlas.Add(batch, {}));
    ASSERT_NE(atlas.Find(7), nullptr);
    EXPECT_TRUE(atlas.Find(7)->empty());
    EXPECT_FALSE(atlas.isDirty());
}

} // namespace

// The line brush: the band one sample fills (rows 100 -> 300 fill 99-299, a tap two rows, the ends
// stretched past the min and max fractions, the top band reaching row 1023 of 1024), and strokes
// driven by the gesture messages over a real part on headless GL: whole-width bands, a stroke that
// keeps to the leg it began on, and nothing painted while zooming, in another menu or in the whole
// character's view.
#include "games/character_maker/editor/LinePaint.h"

#include "games/character_maker/base/Game.h"
#include "games/character_maker/character/tests/SyntheticPart.h"

#include "engine/core/MessageTable.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <functional>

namespace Dolbo {
namespace {

// A sample fills from one row below the lower of its two positions up to the higher one, and at
// least two rows. For 300 and 100 the start is 100 - 1 = 99 and the height 300 - 100 + 1 = 201, in
// either direction. Near an end of the part the band is then stretched to the texture's edge: 51
// and 52 give a start of 50, which becomes 0, and the height grows from 2 to 52.
TEST(LinePaintBand, RowsFilledBySample) {
    // y is the new sample and oldY the one before it, both in texture rows. The last case shows
    // that the two ends are not stretched alike: the start goes from 9 to 0, while the top stays
    // at row 1000, although a sample lying wholly between 923 and 930 is carried up to 1024.
    const struct {
        const char* name;
        float y, oldY;
        int h;
        GameState state;
        int start, height;
    } cases[] = {
        {"rows 100 -> 300", 300.0f, 100.0f, 1024, GameState::ZoomedInBody, 99, 201},
        {"rows 300 -> 100", 100.0f, 300.0f, 1024, GameState::ZoomedInBody, 99, 201},
        {"a tap: two rows", 500.4f, 500.4f, 1024, GameState::ZoomedInHead, 499, 2},
        {"one row of movement: still two", 501.2f, 500.4f, 1024, GameState::ZoomedInHead, 499, 2},
        {"the head's bottom band from row 50", 52.0f, 51.0f, 1024, GameState::ZoomedInHead, 0, 52},
        {"the head's top band from row 922", 930.0f, 923.0f, 1024, GameState::ZoomedInHead, 922, 102},
        {"a top band from the very top", 1023.9f, 1023.9f, 1024, GameState::ZoomedInHead, 1022, 2},
        {"the legs' bottom band, small texture", 5.0f, 40.0f, 128, GameState::ZoomedInLegs, 0, 40},
        {"a stroke over most of the head", 1000.0f, 10.0f, 1024, GameState::ZoomedInHead, 0, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LinePaint::Band band =
            LinePaint::BandFor(c.y, c.oldY, c.h, LinePaint::MinUVForState(c.state), LinePaint::MaxUVForState(c.state));
        EXPECT_EQ(band.start, c.start);
        EXPECT_EQ(band.height, c.height);
        // Start plus height may equal the texture's height but not pass it, or the fill would run
        // beyond the last row.
        EXPECT_LE(band.start + band.height, c.h);
    }
}

// Puts the brush on an object of its own and sends it gesture messages, while the parts being
// painted come from the base fixture. Results are read back from the part's texture, row by row.
class LinePaintStroke : public testing::SyntheticPartFixture {
protected:
    void SetUp() override {
        SyntheticPartFixture::SetUp();
        // The game and menu states are static and outlive a test, so they are reset before each
        // one.
        Game::CleanStaticVariables();
        brushObject = engine::GameObject::Create("HeadCollider");
        brush = brushObject->AddComponent<LinePaint>();
        brush->color = engine::Color32{200, 10, 20, 255};
    }
    static engine::Ref<engine::Texture2D> Paint(const engine::Ref<engine::GameObject>& part) {
        return part->GetComponent<engine::Renderer>()->material()->mainTexture().As<engine::Texture2D>();
    }
    // Rows whose every texel has the brush colour, and rows with any texel of it.
    struct Rows {
        // The two answer different questions: full proves that a band runs across the whole width,
        // any proves that a row was left alone. A row painted in part is in any but not in full.
        std::vector<bool> full, any;
    };
    Rows PaintedRows(const engine::Ref<engine::GameObject>& part) const {
        auto tex = Paint(part);
        const auto px = tex->GetPixels32();
        Rows rows{std::vector<bool>(static_cast<size_t>(tex->height())),
                  std::vector<bool>(static_cast<size_t>(tex->height()))};
        for (int y = 0; y < tex->height(); ++y) {
            bool full = true, any = false;
            for (int x = 0; x < tex->width(); ++x) {
                // Texels are stored row after row: in a texture 1024 wide, x = 3 in row 2 is index
                // 2 x 1024 + 3 = 2051.
                const engine::Color32 t = px[static_cast<size_t>(y) * tex->width() + x];
                // Alpha is left out of the comparison; a texel counts as brushed by its red, green
                // and blue alone.
                const bool brushed = t.r == 200 && t.g == 10 && t.b == 20;
                full = full && brushed;
                any = any || brushed;
            }
            rows.full[static_cast<size_t>(y)] = full;
            rows.any[static_cast<size_t>(y)] = any;
        }
        return rows;
    }
    // The message goes to the brush object whatever the item is. The item only travels inside the
    // event, which lets the leg test name another collider as the one touched.
    void Send(const engine::Ref<engine::GameObject>& item, engine::GesturePhase phase, engine::Vector2 position,
              engine::Vector2 start) {
        engine::Gesture g;
        g.kind = engine::GestureKind::Drag;
        g.phase = phase;
        g.position = position;
        g.startPosition = start;
        engine::SendMessage(*brushObject, "Drag", TFDragEvent(g, item));
    }
    engine::Ref<engine::GameObject> brushObject;
    engine::Ref<LinePaint> brush;
};

TEST_F(LinePaintStroke, AnUpAndDownStrokePaintsWholeWidthBandsBetweenItsSamples) {
    testing::PartSpec spec; // the head, 1024 rows
    auto head = MakePart(spec);
    Game::gameState = GameState::ZoomedInHead;
    Game::menuState = MenuState::Paint;
    Frames(1);
    const engine::Vector2 low = Screen(FrontPoint(head, spec, 0.30f)), high = Screen(FrontPoint(head, spec, 0.50f));
    // A frame follows each phase, so the brush can take its sample before the next position
    // arrives.
    Send(brushObject, engine::GesturePhase::Started, low, low);
    Frames(1);
    Send(brushObject, engine::GesturePhase::Updated, high, low);
    Frames(1);
    Send(brushObject, engine::GesturePhase::Ended, high, low);
    Frames(1);
    EXPECT_EQ(Game::editedBodyPart, "Head");
    const Rows rows = PaintedRows(head);
    // Row 0.3 x 1024 = 307 to 0.5 x 1024 = 512, within a texel of the hits.
    for (int y = 309; y <= 510; ++y) ASSERT_TRUE(rows.full[static_cast<size_t>(y)]) << "row " << y;
    // Rows 303 to 308 and 511 to 514 are checked by none of the loops; they absorb the small error
    // of the screen hits at both ends.
    for (int y = 0; y < 303; ++y) ASSERT_FALSE(rows.any[static_cast<size_t>(y)]) << "row " << y;
    for (int y = 515; y < 1024; ++y) ASSERT_FALSE(rows.any[static_cast<size_t>(y)]) << "row " << y;
    // An oldP.y of -1 means there is no previous sample, so the next stroke does not join up with
    // this one.
    EXPECT_EQ(brush->oldP.y, -1.0f) << "the stroke has ended";
    EXPECT_TRUE(LinePaint::IsNoFinger(brush->fingerPosition));
}

TEST_F(LinePaintStroke, AStrokeThatStartsOnTheLeftLegKeepsToIt) {
    testing::PartSpec left, right;
    left.name = "LegL";
    left.layer = 12;
    left.radius = 0.15f;
    // The sign turns the offset so that this leg is on the left of the screen. With radius 0.15 at
    // 0.2 from the middle, each leg covers 0.05 to 0.35, which leaves a gap between them.
    left.position = {-0.2f * ScreenRightSign(), 0.0f, 0.0f};
    // The right leg starts as a copy, so its name, layer and position must all be replaced or the
    // two could not be told apart.
    right = left;
    right.name = "LegR";
    right.layer = 13;
    right.position = {0.2f * ScreenRightSign(), 0.0f, 0.0f};
    auto legL = MakePart(left), legR = MakePart(right);
    // The menu state stays as the reset in SetUp left it, so this stroke relies on that default
    // allowing paint.
    Game::gameState = GameState::ZoomedInLegs;
    Frames(1);
    const engine::Vector2 onLeft = Screen(FrontPoint(legL, left, 0.5f)),
                          onRight = Screen(FrontPoint(legR, right, 0.7f));
    auto legsCollider = engine::GameObject::Create("LegLCollider");
    Send(legsCollider, engine::GesturePhase::Started, onLeft, onLeft);
    // The first touch narrows the mask to layer 12 alone; the right leg on layer 13 can no longer
    // be hit during this stroke.
    EXPECT_EQ(brush->currentLayerMask, 1 << 12);
    EXPECT_EQ(Game::editedBodyPart, "LegL");
    Frames(1);
    // The finger is now over the right leg, while the start position still names the left one.
    Send(legsCollider, engine::GesturePhase::Updated, onRight, onLeft);
    Frames(3);
    const Rows leftRows = PaintedRows(legL), rightRows = PaintedRows(legR);
    // The stroke began at half the height, and 0.5 x 1024 is row 512.
    EXPECT_TRUE(leftRows.full[512]);
    for (bool any : rightRows.any) ASSERT_FALSE(any) << "the right leg stays unpainted";
}

TEST_F(LinePaintStroke, NothingIsPaintedWhileZoomingInAnotherMenuOrViewingTheWholeCharacter) {
    const struct {
        const char* name;
        GameState view;
        MenuState menu;
        bool zooming;
    } cases[] = {
        {"zooming", GameState::ZoomedInHead, MenuState::Paint, true},
        {"sticker menu", GameState::ZoomedInHead, MenuState::Stamps, false},
        {"face-part menu", GameState::ZoomedInHead, MenuState::Faceparts, false},
        {"whole character", GameState::EditCharacter, MenuState::Paint, false},
        {"another part's view", GameState::ZoomedInBody, MenuState::Paint, false},
    };
    // One head serves all the cases. This works because none of them may leave paint on it, and
    // the first that does ends the test.
    testing::PartSpec spec;
    auto head = MakePart(spec);
    Frames(1);
    const engine::Vector2 low = Screen(FrontPoint(head, spec, 0.3f)), high = Screen(FrontPoint(head, spec, 0.6f));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Game::gameState = c.view;
        Game::menuState = c.menu;
        // The flag is copied into the hook, which stays on the brush after this pass of the loop.
        brush->hooks.isZooming = [z = c.zooming] { return z; };
        Send(brushObject, engine::GesturePhase::Started, low, low);
        Frames(1);
        Send(brushObject, engine::GesturePhase::Updated, high, low);
        Frames(2);
        engine::Gesture tap;
        tap.kind = engine::GestureKind::Tap;
        tap.startPosition = tap.position = high;
        Send(brushObject, engine::GesturePhase::Ended, high, low);
        // A tap is sent after the stroke, as it reaches the brush by a message of its own and must
        // be held back as well.
        engine::SendMessage(*brushObject, "Tap", TFTapEvent(tap, brushObject));
        Frames(1);
        for (bool any : PaintedRows(head).any) ASSERT_FALSE(any);
    }
    // The same tap in the paint menu of the head's view paints two rows.
    Game::gameState = GameState::ZoomedInHead;
    Game::menuState = MenuState::Paint;
    // With no hook set, the brush counts as not zooming.
    brush->hooks.isZooming = nullptr;
    engine::Gesture tap;
    tap.kind = engine::GestureKind::Tap;
    tap.startPosition = tap.position = high;
    // This shows that the cases above were stopped by their state and not by a missed hit, since
    // the same point now takes paint. The texture is read without a frame in between, so the tap
    // paints while its message is handled.
    engine::SendMessage(*brushObject, "Tap", TFTapEvent(tap, brushObject));
    int rows = 0;
    for (bool full : PaintedRows(head).full) rows += full ? 1 : 0;
    // Height 0.6 is about row 614, and a tap there fills that row and the one below it.
    EXPECT_EQ(rows, 2);
}

} // namespace
} // namespace Dolbo

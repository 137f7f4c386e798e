// The sticker over a real part on headless GL: it hugs the surface under the finger (120 pixels
// above it), bakes into the stamp layer on release, bakes in two passes across the seam, is let
// loose near the ends of a leg, falls away when dropped off the part, and a pick-up by drag, pinch
// or twist puts the layer back exactly as it was before the last bake; pinch and twist keep to
// the state's limits.
#include "games/character_maker/editor/StampPaint.h"

#include "games/character_maker/base/Game.h"
#include "games/character_maker/character/SetupCharacterTextures.h"
#include "games/character_maker/character/tests/SyntheticPart.h"

#include "engine/core/MessageTable.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace Dolbo {
namespace {

// Both functions are called on the class, without a sticker or scene. From a start of 0.06 the
// head's sizes stop at 0.072 and 0.027, and the body's largest is 0.066. Between the limits 3000
// pixels of pinch add 1.0 to the scale, so 30 pixels take 0.06 to 0.07.
TEST(StampPaintLimits, PinchKeepsToTheStatesSizesAndTwistWrapsRoundOnce) {
    const struct {
        GameState state;
        float scale, delta, expected;
    } pinches[] = {
        {GameState::ZoomedInHead, 0.06f, 1e6f, 0.072f},    {GameState::ZoomedInHead, 0.06f, -1e6f, 0.027f},
        {GameState::ZoomedInHead, 0.06f, 30.0f, 0.07f},    {GameState::ZoomedInBody, 0.06f, 1e6f, 0.066f},
        {GameState::ZoomedInLegs, 0.015f, -1e6f, 0.0105f}, {GameState::ZoomedInLeftArm, 0.015f, 1e6f, 0.0195f},
    };
    // The deltas of a million pixels overshoot the limits by far, so those rows check the clamp
    // itself; the row with 30 checks the step.
    for (const auto& p : pinches) {
        SCOPED_TRACE(std::string(ToString(p.state)) + " " + std::to_string(p.delta));
        EXPECT_NEAR(StampPaint::PinchedScale(p.state, p.scale, p.delta), p.expected, 1e-6f);
    }
    // A twist is subtracted at 0.85 of its angle and the result brought back into the circle: 355
    // + 8.5 = 363.5 gives 3.5, and 5 - 8.5 = -3.5 gives 356.5. Without a wrap, 100 - 17 = 83.
    const struct {
        float rotation, delta, expected;
    } twists[] = {{355.0f, -10.0f, 3.5f}, {5.0f, 10.0f, 356.5f}, {100.0f, 20.0f, 83.0f}, {0.0f, 0.0f, 0.0f}};
    for (const auto& t : twists) {
        SCOPED_TRACE(std::to_string(t.rotation) + " " + std::to_string(t.delta));
        EXPECT_NEAR(StampPaint::TwistedRotation(t.rotation, t.delta), t.expected, 1e-4f);
    }
}

// Stands in for the editor around a sticker: its hooks hand out a plain image, and save and
// restore the stamp layer through one spare texture while counting the calls. The tests drive the
// sticker by the same messages as real gestures and then read the layer's texels back.
class StickerOnPart : public testing::SyntheticPartFixture {
protected:
    void SetUp() override {
        SyntheticPartFixture::SetUp();
        // The game's state is static and outlives a test, so it is cleaned first and the view and
        // menu are set after that. Tests for another view set the state again before they make a
        // sticker.
        Game::CleanStaticVariables();
        Game::gameState = GameState::ZoomedInHead;
        Game::menuState = MenuState::Stamps;
        image = engine::MakeRef<engine::Texture2D>(64, 64, engine::TextureFormat::RGBA32, false);
        // Opaque white throughout, so a baked texel stands out by its alpha against a clear layer.
        image->SetPixels32(std::vector<engine::Color32>(64 * 64, engine::Color32{255, 255, 255, 255}));
        image->Apply(false);
    }
    // A part with a stamp layer of `side` texels and a paint layer as high.
    engine::Ref<engine::GameObject> MakeLayeredPart(testing::PartSpec spec, int side) {
        // The spec is taken by value, so the caller's copy keeps its own paint height.
        spec.paintHeight = side;
        auto part = MakePart(spec);
        auto layer = engine::MakeRef<engine::RenderTexture>(side, side, 0, engine::RenderTextureFormat::ARGB32);
        // EXPECT rather than ASSERT, since ASSERT returns without a value and does not compile in
        // a function that returns one.
        EXPECT_TRUE(SetupCharacterTextures::CreateRenderTexture(layer));
        part->GetComponent<engine::Renderer>()->material()->SetTexture(SetupCharacterTextures::kStampLayerProperty,
                                                                       layer);
        return part;
    }
    // Goes through the renderer's material at each call, so a test reads the texture bound there
    // now. The part must have come from MakeLayeredPart, or there is no stamp layer to find.
    static engine::Ref<engine::RenderTexture> Layer(const engine::Ref<engine::GameObject>& part) {
        return part->GetComponent<engine::Renderer>()
            ->material()
            ->GetTexture(SetupCharacterTextures::kStampLayerProperty)
            .As<engine::RenderTexture>();
    }
    engine::Ref<StampPaint> MakeSticker() {
        auto go = engine::GameObject::Create("Stamp1");
        auto s = go->AddComponent<StampPaint>();
        // The hook looks at the fixture's image when it is called, so a test can swap the image
        // beforehand, as the leg test does.
        s->editor.loadStampImage = [this](const std::string&) { return engine::Ref<engine::Texture>(image); };
        s->editor.savePreviousStampTexture = [this](const std::string& part) {
            ++saves;
            auto layer = Layer(engine::GameObject::Find(part));
            // A new spare of the layer's own size replaces the last one at each save, so one step
            // back is all there is: after two bakes a restore brings back the layer with the first
            // sticker on it.
            spare = engine::MakeRef<engine::RenderTexture>(layer->width(), layer->height(), 0,
                                                           engine::RenderTextureFormat::ARGB32);
            engine::Graphics::Blit(layer, spare);
        };
        // Needs a save before it, since the spare is empty until then. The part is found by name,
        // so two parts of one name must not be alive together.
        s->editor.restorePreviousStampTexture = [this](const std::string& part) {
            ++restores;
            engine::Graphics::Blit(spare, Layer(engine::GameObject::Find(part)));
        };
        Frames(1); // wakes and starts
        return s;
    }
    // Sends the message at once and lets no frame pass; callers that need one run it themselves. A
    // message other than Drag or Pinch is sent with a twist event.
    void Gesture(const engine::Ref<StampPaint>& s, const char* message, engine::GesturePhase phase,
                 engine::Vector2 position, std::function<void(engine::Gesture&)> more = {}) {
        engine::Gesture g;
        g.phase = phase;
        g.position = g.startPosition = position;
        // Runs last, so a caller can add a delta or override the phase and positions set above.
        if (more) more(g);
        const std::string name = message;
        if (name == "Drag") engine::SendMessage(*s->gameObject(), name, TFDragEvent(g, s->gameObject()));
        else if (name == "Pinch") engine::SendMessage(*s->gameObject(), name, TFPinchEvent(g, s->gameObject()));
        else engine::SendMessage(*s->gameObject(), name, TFTwistEvent(g, s->gameObject()));
    }
    // Takes a sticker out of the menu, carries it so that it shows at `at` and lets go there.
    void Place(const engine::Ref<StampPaint>& s, engine::Vector2 at, bool release = true) {
        // The sticker shows 120 pixels above the finger, so the finger goes that much lower: to
        // show at (500, 800) it is held at (500, 680).
        const engine::Vector2 finger = at - engine::Vector2(0.0f, 120.0f);
        s->DragStarted("Stamp3", finger);
        Gesture(s, "Drag", engine::GesturePhase::Updated, finger);
        Frames(1);
        // Without the release the drag stays open and the sticker in hand, so a test can look at
        // its grid before anything is baked. A test that then starts another drag clears
        // isDragging first.
        if (release) {
            Gesture(s, "Drag", engine::GesturePhase::Ended, finger);
            Frames(1);
        }
    }
    // Both ends of each range count, so 124 to 132 each way is 9 by 9, or 81 texels. The texels
    // lie row by row, `side` to a row, and one counts as covered when its alpha is above 128.
    static int CoveredTexels(const std::vector<engine::Color32>& texels, int side, int x0, int x1, int y0, int y1) {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) n += texels[static_cast<size_t>(y) * side + x].a > 128 ? 1 : 0;
        return n;
    }
    engine::Ref<engine::Texture2D> image;
    engine::Ref<engine::RenderTexture> spare;
    int saves = 0, restores = 0;
};

TEST_F(StickerOnPart, HugsTheSurfaceUnderTheFingerAndBakesWhereItLies) {
    testing::PartSpec spec; // the seam at the back
    auto head = MakeLayeredPart(spec, 256);
    auto sticker = MakeSticker();
    Place(sticker, Screen(FrontPoint(head, spec, 0.5f)), false);
    EXPECT_EQ(sticker->gameObject()->layer(), StampPaintBase::kOnPartLayer);
    EXPECT_TRUE(sticker->Shown());
    // 20 quads each way need 21 points each way, and 21 times 21 is 441.
    ASSERT_EQ(sticker->vertices.size(), 441u);
    const engine::Vector3 axis = head->transform()->position();
    for (const engine::Vector3& v : sticker->vertices) {
        const engine::Vector3 world = sticker->transform()->TransformPoint(v);
        // The part stands upright, so the distance from its axis is taken in x and z and the
        // height is left out.
        const float r = std::hypot(world.x - axis.x, world.z - axis.z);
        ASSERT_NEAR(r, spec.radius + 0.001f, 0.004f) << "every grid point lies on the curved surface";
    }
    // Point 220 is the middle one, row 10 and column 10 of 21: 10 * 21 + 10. Point 0 is the corner
    // with u 0 and v 1.
    EXPECT_NEAR(sticker->grid.uv[220].x, 0.5f, 1e-5f);
    EXPECT_NEAR(sticker->grid.uv[0].x, 0.0f, 0.02f);
    EXPECT_NEAR(sticker->grid.uv[0].y, 1.0f, 0.02f);
    const std::vector<engine::Color32> before = ReadLayer(Layer(head));
    // While the sticker is held the layer stays clear; the bake belongs to the release.
    EXPECT_EQ(CoveredTexels(before, 256, 0, 255, 0, 255), 0);

    Gesture(sticker, "Drag", engine::GesturePhase::Ended,
            Screen(FrontPoint(head, spec, 0.5f)) - engine::Vector2(0, 120));
    Frames(1);
    EXPECT_FALSE(sticker->Shown());
    EXPECT_EQ(Game::editedBodyPart, "Head");
    EXPECT_EQ(sticker->previousBodyPart, "Head");
    EXPECT_EQ(saves, 1);
    const std::vector<engine::Color32> after = ReadLayer(Layer(head));
    // The front lies at u 0.5 (the seam behind), half way up: the sticker's 0.06 units are a
    // twelfth of a 0.3-radius round part, 8 texels of 256 each way from the middle.
    EXPECT_GT(CoveredTexels(after, 256, 124, 132, 124, 132), 70);
    // Clear bands on both sides and below catch a bake that is smeared or lands in the wrong
    // place, which the count in the middle would miss.
    EXPECT_EQ(CoveredTexels(after, 256, 0, 100, 0, 255), 0);
    EXPECT_EQ(CoveredTexels(after, 256, 160, 255, 0, 255), 0);
    EXPECT_EQ(CoveredTexels(after, 256, 0, 255, 0, 100), 0);
}

TEST_F(StickerOnPart, AcrossTheSeamItIsBakedIntoBothEdgesOfTheLayer) {
    testing::PartSpec spec;
    spec.seamAngle = 0.0f; // the seam faces the camera
    auto head = MakeLayeredPart(spec, 256);
    auto sticker = MakeSticker();
    Place(sticker, Screen(FrontPoint(head, spec, 0.5f)));
    EXPECT_FALSE(sticker->Shown());
    // A grid left at another width would give the next sticker a wrong number of points.
    EXPECT_EQ(sticker->grid.quadsWide, 20) << "back to 20 after the two passes";
    const std::vector<engine::Color32> texels = ReadLayer(Layer(head));
    // Each edge window is 6 by 9, 54 texels, and more than half must be covered. A single pass
    // would join u near 1 to u near 0 and stretch the image over the columns between, which the
    // last check wants empty.
    EXPECT_GT(CoveredTexels(texels, 256, 0, 5, 124, 132), 30) << "the part past the seam, from the left edge";
    EXPECT_GT(CoveredTexels(texels, 256, 250, 255, 124, 132), 30) << "the part before it, up to the right edge";
    EXPECT_EQ(CoveredTexels(texels, 256, 20, 235, 0, 255), 0) << "nothing smeared across the layer";
}

TEST_F(StickerOnPart, APickUpPutsTheLayerBackExactlyAsBeforeTheLastBake) {
    const struct {
        const char* name;
        const char* message;
    } cases[] = {{"drag", "Drag"}, {"pinch", "Pinch"}, {"twist", "Twist"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::PartSpec spec;
        auto head = MakeLayeredPart(spec, 256);
        auto sticker = MakeSticker();
        Place(sticker, Screen(FrontPoint(head, spec, 0.35f)));
        const std::vector<engine::Color32> withFirst = ReadLayer(Layer(head));
        sticker->decalRotation = 30.0f;
        Place(sticker, Screen(FrontPoint(head, spec, 0.65f, 0.3f)));
        // Had the second bake changed nothing, the comparison after the pick-up would hold even
        // without a restore.
        ASSERT_NE(ReadLayer(Layer(head)), withFirst) << "the second sticker is baked";
        // Read after the bake, so the pick-up is held to the size and turn the sticker really had.
        const float size = sticker->decalScale, turn = sticker->decalRotation;

        Gesture(sticker, c.message, engine::GesturePhase::Started, Screen(FrontPoint(head, spec, 0.65f, 0.3f)));
        EXPECT_EQ(restores, 1);
        EXPECT_EQ(ReadLayer(Layer(head)), withFirst);
        EXPECT_TRUE(sticker->Shown());
        EXPECT_EQ(sticker->decalScale, size);
        EXPECT_EQ(sticker->decalRotation, turn);
        // Destroyed at once, because the hooks look the part up by name and the next round makes
        // another of the same name.
        engine::Object::DestroyImmediate(head);
        engine::Object::DestroyImmediate(sticker->gameObject());
        // The counters belong to the fixture and run on through the loop, while each round expects
        // exactly one restore.
        restores = saves = 0;
        Frames(1);
    }
}

TEST_F(StickerOnPart, PinchAndTwistMessagesRememberTheSizeAndTurnPerStateAndSticker) {
    testing::PartSpec spec;
    auto head = MakeLayeredPart(spec, 256);
    auto sticker = MakeSticker();
    Place(sticker, Screen(FrontPoint(head, spec, 0.5f)), false);
    EXPECT_FLOAT_EQ(sticker->decalScale, 0.06f);
    const engine::Vector2 at = Screen(FrontPoint(head, spec, 0.5f));
    Gesture(sticker, "Pinch", engine::GesturePhase::Started, at);
    // 100000 pixels would add about 33 to the scale, so the result is the head's upper limit.
    Gesture(sticker, "Pinch", engine::GesturePhase::Updated, at, [](engine::Gesture& g) { g.deltaPixels = 1e5f; });
    EXPECT_FLOAT_EQ(sticker->decalScale, 0.072f);
    Gesture(sticker, "Pinch", engine::GesturePhase::Updated, at, [](engine::Gesture& g) { g.deltaPixels = -1e6f; });
    EXPECT_FLOAT_EQ(sticker->decalScale, 0.027f);
    Gesture(sticker, "Pinch", engine::GesturePhase::Ended, at);
    EXPECT_FALSE(sticker->isScaling);
    sticker->decalRotation = 355.0f;
    Gesture(sticker, "Twist", engine::GesturePhase::Started, at);
    Gesture(sticker, "Twist", engine::GesturePhase::Updated, at, [](engine::Gesture& g) { g.deltaRotation = -10.0f; });
    EXPECT_NEAR(sticker->decalRotation, 3.5f, 1e-4f);
    Gesture(sticker, "Twist", engine::GesturePhase::Ended, at);
    engine::SendMessage(*sticker->gameObject(), "GestureEnded");
    Frames(1);
    // The next drag of the same sticker in the same view starts with the size and turn chosen.
    sticker->DragStarted("Stamp3", at);
    EXPECT_FLOAT_EQ(sticker->decalScale, 0.027f);
    EXPECT_NEAR(sticker->decalRotation, 3.5f, 1e-4f);
    // The drag just started was not ended, so the flag is cleared by hand before the next one. A
    // sticker not yet resized in this view starts from 0.06 and no turn.
    sticker->isDragging = false;
    sticker->DragStarted("Stamp4", at);
    EXPECT_FLOAT_EQ(sticker->decalScale, 0.06f);
    EXPECT_EQ(sticker->decalRotation, 0.0f);
}

TEST_F(StickerOnPart, OnTheLegsAStickerTooNearTheEndsHangsLoose) {
    Game::gameState = GameState::ZoomedInLegs;
    image = engine::MakeRef<engine::Texture2D>(256, 256, engine::TextureFormat::RGBA32, false);
    testing::PartSpec spec;
    spec.name = "LegL";
    spec.layer = 12;
    spec.paintHeight = 256; // as high as the stamp layer
    auto leg = MakeLayeredPart(spec, 256);
    // The two ends differ: 0.8 of the way up still holds while 0.85 does not, and at the lower end
    // the change lies between 0.1 and 0.3.
    const struct {
        float v;
        bool onPart;
    } cases[] = {{0.1f, false}, {0.3f, true}, {0.5f, true}, {0.8f, true}, {0.85f, false}};
    auto sticker = MakeSticker();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        sticker->isDragging = false;
        Place(sticker, Screen(FrontPoint(leg, spec, c.v)), false);
        EXPECT_EQ(static_cast<bool>(sticker->currentCollider), c.onPart);
        EXPECT_EQ(sticker->gameObject()->layer(),
                  c.onPart ? StampPaintBase::kOnPartLayer : StampPaintBase::kLooseLayer);
    }
}

TEST_F(StickerOnPart, DroppedOffThePartItFallsAwayAndNothingIsBaked) {
    testing::PartSpec spec;
    auto head = MakeLayeredPart(spec, 256);
    auto sticker = MakeSticker();
    // The point is far round the side, and 60 pixels further out on the screen lead past the
    // part's outline.
    Place(sticker, Screen(FrontPoint(head, spec, 0.5f, 1.4f)) + engine::Vector2(ScreenRightSign() * 60.0f, 0.0f));
    EXPECT_TRUE(sticker->isAnimating);
    EXPECT_EQ(saves, 0);
    // Taken once the release has been handled, so the drop is measured from there. The fall must
    // be under way after 20 frames and over, with the sticker hidden, after 50.
    const float startY = sticker->transform()->position().y;
    Frames(20);
    EXPECT_LT(sticker->transform()->position().y, startY) << "falling";
    Frames(30);
    EXPECT_FALSE(sticker->isAnimating);
    EXPECT_FALSE(sticker->Shown());
    EXPECT_EQ(CoveredTexels(ReadLayer(Layer(head)), 256, 0, 255, 0, 255), 0);
}

} // namespace
} // namespace Dolbo

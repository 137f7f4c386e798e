// 3D text on real GL: glyph quads per character, what a frame shows and stops showing, missing
// glyphs, a rebuilt glyph texture, the shared label renderer and the overlay's "3D Text" page.
#include "devtools/DevUI.h"
#include "devtools/Label.h"
#include "devtools/TextLabelPage.h"
#include "devtools/TextRenderer.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/tests/RenderFixture.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

using namespace VumoDebug;
using namespace engine;

namespace {

// Draws 3D text through a real camera and judges its place, colour and lifetime from the pixels
// read back; quads, glyph entries and waiting texts are checked directly. A Draw lasts for one
// frame, so the tests alternate Draw with Frames(1). Each test gets its own black-background
// camera, tagged as the main one, and pure red text to count against it.
class TextRendererTest : public engine::testing::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        Debug::SetPrintEnabled(false);
        camera = MakeCamera("Camera", 2.0f, Color::black()); // 4 units high on 64 pixels
        camera->gameObject()->SetTag("MainCamera");
    }
    void TearDown() override {
        // The overlay goes first, while the render fixture it was used with still stands;
        // printing, switched off in SetUp, is global and has to come back on for later tests.
        DevUI::Destroy();
        Debug::SetPrintEnabled(true);
        RenderFixture::TearDown();
    }
    // Pixels of the last drawn frame that are mostly red.
    int RedPixels() {
        engine::testing::Image img = ScreenImage();
        int n = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                const uint8_t* p = img.At(x, y);
                // Soft glyph edges blend towards the black background, so red counts from about 40
                // % up; the limits on green and blue keep white or grey drawing out of the count.
                if (p[0] > 100 && p[1] < 60 && p[2] < 60) ++n;
            }
        return n;
    }
    static constexpr Color kRed{1, 0, 0, 1};
    Ref<Camera> camera;
};

TEST_F(TextRendererTest, EachCharacterGetsOneQuadOneLineHigh) {
    TextRenderer r(36);
    ASSERT_TRUE(r.Font()) << "the Courier stand-in (DejaVu Sans Mono) is installed by the set-up script";
    r.Draw("abba", Vector3(0), kRed, 1.0f);
    ASSERT_EQ(r.CharMeshMap().size(), 2u) << "one entry per distinct character";
    // One line of the font is scaled to one unit, so a glyph's pixel bounds times this factor are
    // its corners in units at size 1.
    const float s = r.GlyphScale();
    EXPECT_FLOAT_EQ(s, 1.0f / static_cast<float>(r.Font()->lineHeight()));
    const TextRenderer::CharMesh& a = r.CharMeshMap().at(U'a');
    ASSERT_TRUE(a.Mesh);
    const auto& v = a.Mesh->vertices();
    ASSERT_EQ(v.size(), 4u);
    const CharacterInfo& g = a.CharInfo;
    EXPECT_EQ(v[0], Vector3(g.minX * s, g.maxY * s, 0));
    EXPECT_EQ(v[2], Vector3(g.maxX * s, g.minY * s, 0));
    EXPECT_EQ(a.Mesh->uv()[0], g.uvTopLeft);
    EXPECT_EQ(a.Mesh->uv()[2], g.uvBottomRight);
    // Both triangles share the diagonal from corner 0, top left, to corner 2, bottom right, so the
    // corners have to run round the quad in order.
    EXPECT_EQ(a.Mesh->GetTriangles(0), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    EXPECT_LT(g.maxY * s, 1.0f);
    EXPECT_EQ(r.FontMaterial()->shader()->name(), "GUI/Text Shader");
}

TEST_F(TextRendererTest, ATextShowsInItsColourForTheFrameItIsDrawnIn) {
    TextRenderer r(36);
    ASSERT_TRUE(r.Font());
    // The camera shows 4 units on 64 pixels, 16 pixels to a unit, so a size of 1.5 gives lines of
    // 24 pixels.
    r.Draw("HHH", Vector3(-1.5f, -0.5f, 0), kRed, 1.5f);
    Frames(1);
    const int shown = RedPixels();
    EXPECT_GT(shown, 40) << "three 24-pixel letters in red";
    Frames(1);
    EXPECT_EQ(RedPixels(), 0) << "not drawn again, gone the next frame";
    r.Draw("HHH", Vector3(-1.5f, -0.5f, 0), kRed, 1.5f);
    Frames(1);
    EXPECT_EQ(RedPixels(), shown) << "drawn again, the same picture";
}

TEST_F(TextRendererTest, ACharacterWithoutGlyphIsSkippedWithoutAdvancing) {
    TextRenderer r(36);
    ASSERT_TRUE(r.Font());
    const char32_t missing = 0x10FFFD; // private use: no installed face has it
    ASSERT_FALSE(r.Font()->HasCharacter(missing));
    std::string withGap = "H";
    AppendUtf8(withGap, missing);
    withGap += "H";
    r.Draw("HH", Vector3(-1, 0, 0), kRed, 1.0f);
    Frames(1);
    // The picture of plain "HH" is the reference: had the missing character advanced the pen, the
    // second H would stand further right and the pictures would differ.
    const engine::testing::Image plain = ScreenImage();
    ASSERT_GT(RedPixels(), 0);
    r.Draw(withGap, Vector3(-1, 0, 0), kRed, 1.0f);
    Frames(1);
    // Asserted before at(), which throws for an absent key. The entry without a mesh tells a
    // character that was tried and has no glyph from one not yet drawn.
    ASSERT_TRUE(r.CharMeshMap().count(missing));
    EXPECT_FALSE(r.CharMeshMap().at(missing).Mesh) << "an entry without quad";
    const auto d = engine::testing::Compare(ScreenImage(), plain);
    EXPECT_TRUE(d.sameSize);
    EXPECT_EQ(d.maxDifference, 0) << "the missing character takes no room";
}

TEST_F(TextRendererTest, ARebuiltGlyphTextureRefreshesTheQuadsAndForgetsTheFramesTexts) {
    TextRenderer r(36);
    ASSERT_TRUE(r.Font());
    int rebuilds = 0;
    // Only rebuilds of this renderer's own font are counted. The handler refers to locals of this
    // test, so it is removed before the next ASSERT could leave the function.
    const int handler = Font::AddTextureRebuiltHandler([&](Font& f) { rebuilds += &f == r.Font().get(); });
    r.Draw("ab", Vector3(0), kRed, 1.0f);
    r.Draw("cd", Vector3(0), kRed, 1.0f);
    EXPECT_EQ(r.WaitingToDraw().size(), 2u);
    // Enough large glyphs to outgrow the first texture.
    std::string many;
    for (char32_t c = 0x4E00; c < 0x4E00 + 400; ++c) AppendUtf8(many, c);
    // The texture is rebuilt within this one call, so the list checked below must be free of this
    // text as well as of the two before it.
    r.Draw(many, Vector3(0), kRed, 1.0f);
    Font::RemoveTextureRebuiltHandler(handler);
    ASSERT_GE(rebuilds, 1);
    EXPECT_TRUE(r.WaitingToDraw().empty()) << "the frame's texts were drawn again, then forgotten";
    for (char32_t c : {U'a', U'b', U'c', U'd'}) {
        ASSERT_TRUE(r.CharMeshMap().count(c));
        const TextRenderer::CharMesh& m = r.CharMeshMap().at(c);
        CharacterInfo now;
        if (!r.Font()->GetCharacterInfo(c, now)) continue; // dropped by the rebuild: drawn again when asked
        ASSERT_TRUE(m.Mesh);
        // A rebuild may move glyphs within the texture; a quad with its old coordinates would show
        // some other part of it.
        EXPECT_EQ(m.Mesh->uv()[0], now.uvTopLeft) << "the quad follows the new texture";
    }
    r.Draw("ab", Vector3(0), kRed, 1.0f);
    EXPECT_EQ(r.WaitingToDraw().size(), 1u);
    // Without the frame in between the second "ab" would join the first and the list would hold
    // two.
    Frames(1);
    r.Draw("ab", Vector3(0), kRed, 1.0f);
    EXPECT_EQ(r.WaitingToDraw().size(), 1u) << "a new frame starts a new list";
}

TEST_F(TextRendererTest, TheLabelSharesOneRendererAndItsOwnCallsDrawNothing) {
    TextRenderer& shared = Label::DebugTextRenderer();
    EXPECT_EQ(&shared, &Label::DebugTextRenderer());
    // With a font known to be there, the empty picture below cannot be put down to a missing one.
    ASSERT_TRUE(shared.Font());
    EXPECT_EQ(shared.Font()->fontSize(), 36);
    Label::Draw("HHH", Vector3(-1, 0, 0));
    Label::Draw("HHH", Vector3(-1, 0, 0), kRed, 1.0f);
    Label::Draw("HHH", TRS(Vector3(-1, 0, 0), Quat::identity, Vector3(1)), kRed);
    Frames(1);
    EXPECT_EQ(RedPixels(), 0);
}

TEST_F(TextRendererTest, TheOverlayPageDrawsItsTextOverTheFollowedObject) {
    DevUI& overlay = DevUI::Create();
    TextLabelPage::Install(overlay);
    TextLabelPage::Install(overlay);
    EXPECT_TRUE(overlay.HasPage(TextLabelPage::kPageName));
    auto owner = GameObject::Find("DevUI3DText");
    ASSERT_TRUE(owner);
    auto page = owner->GetComponent<TextLabelPage>();
    // Set before the first frame, so that RedPixels would see the page's text if it were drawn too
    // early.
    page->Color = kRed;
    Frames(2);
    EXPECT_EQ(RedPixels(), 0) << "hidden until asked for";
    overlay.SelectPage(TextLabelPage::kPageName);
    overlay.Show();
    EXPECT_TRUE(page->Drawing()) << "the open page shows its text";
    overlay.Hide();
    EXPECT_FALSE(page->Drawing());
    // Shown draws the text without the overlay being open; Hide above has just closed it.
    page->Shown = true;
    auto target = GameObject::Create("Ball");
    // The view reaches from -2 to 2 both ways, so a text starting at -1.9 has nearly the whole
    // width to its right.
    target->transform()->SetPosition({-1.9f, -1.5f, 0});
    overlay.DebugCameraTarget = target->transform();
    Vector3 at;
    float size = 0;
    std::string text;
    ASSERT_TRUE(page->Placement(at, size, text));
    EXPECT_EQ(text, "Ball: " + page->Text);
    EXPECT_EQ(at, Vector3(-1.9f, -1.5f, 0));
    // The size is a share of the view's height, 4 units for this camera, so the text keeps its
    // height on screen whatever the camera's size.
    EXPECT_FLOAT_EQ(size, 4.0f * page->RelativeSize);
    Frames(1);
    EXPECT_GT(RedPixels(), 0);
}

} // namespace

// Text drawn headless in three scripts and compared with a reference picture: Latin in the app's
// rounded face, Arabic joined and right to left, Chinese from the fallback face.
#include "RenderFixture.h"

#include "engine/render/TextMesh.h"
#include "engine/text/Font.h"

using namespace engine;
using namespace engine::testing;

namespace {

class TextImageTest : public RenderFixture {
protected:
    Ref<TextMesh> Line(const std::shared_ptr<Font>& font, const std::string& text, float y) {
        auto go = GameObject::Create("Line");
        go->transform()->SetPosition({0, y, 0});
        auto t = go->AddComponent<TextMesh>();
        t->SetFont(font);
        t->SetFontSize(28);
        t->SetCharacterSize(0.8f);
        t->SetAnchor(TextAnchor::MiddleCenter);
        t->SetColor(Color32(0x3B, 0x2F, 0x4A));
        t->SetText(text);
        return t;
    }
};

TEST_F(TextImageTest, LatinArabicAndChineseLinesMatchTheReference) {
    window->SetSize(200, 120);
    auto font = Font::CreateDynamicFontFromOSFont("Comfortaa", 28);
    ASSERT_TRUE(font);
    auto camera = MakeCamera("Camera", 6.0f, Color32(0xFF, 0xF4, 0xDF));
    Line(font, "Hello Pipkin", 3.6f);
    Line(font, "\u0645\u0631\u062d\u0628\u0627 \u0628\u0643", 0.0f); // "welcome", joined and right to left
    Line(font, "\u4f60\u597d\u670b\u53cb", -3.6f);                   // "hello, friend"
    Frames(1);
    Image img = ScreenImage();
    ASSERT_EQ(img.width, 200);
    EXPECT_TRUE(MatchesReference(img, Reference("text_scripts.png")));
}

} // namespace

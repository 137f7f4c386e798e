// A small form screen in the app's look (title, two text fields, a drop-down and two buttons),
// drawn headless and compared with reference pictures, left to right and in Arabic.
#include "UIRenderFixture.h"

#include "engine/core/ChangeTracker.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

using namespace engine;
using Palette = DefaultControls::Palette;

namespace {

// The words for one form and its reading direction. The options need at least two entries, because
// Build selects the second. The flag changes only alignment, the drop-down's arrow and caption,
// and the order of the buttons; it leaves the strings as they are.
struct FormTexts {
    std::string title, namePlaceholder, name, password;
    std::vector<std::string> options;
    std::string ok, cancel;
    bool rightToLeft = false;
};

// Each test fills a FormTexts and hands it to ExpectMatches, which builds the form, runs frames,
// captures the window and compares it with a reference picture. The window is opened in SetUp,
// before anything is built, and its size must match that of the references.
class FormScreenTest : public engine::testing::UIRenderFixture {
protected:
    void SetUp() override {
        UIRenderFixture::SetUp();
        OpenWindow(400, 300);
    }

    // Gives a row its preferred height for the column's layout. It adds a LayoutElement on each
    // call, so call it once per object.
    static void Height(const Ref<GameObject>& go, float h) { go->AddComponent<LayoutElement>()->SetPreferredHeight(h); }

    void Build(const FormTexts& t) {
        const auto& res = DefaultControls::GetStandardResources();
        TextAnchor side = t.rightToLeft ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft;
        // The design size is 800 x 600 and the window 400 x 300, so both directions scale by one
        // half and the 0.5 match between width and height changes nothing.
        auto canvas = DefaultControls::CreateCanvas("Form", Vector2(800, 600), 0.5f);

        auto backdrop = MakeRect("Backdrop", canvas);
        auto brt = RT(backdrop);
        brt->SetAnchors(Vector2(0), Vector2(1));
        brt->SetSizeDelta(Vector2(0));
        backdrop->AddComponent<Image>()->SetColor(Palette::backdrop());

        auto panel = DefaultControls::CreatePanel(res);
        auto prt = RT(panel);
        prt->SetParent(canvas->transform(), false);
        prt->SetAnchors(Vector2(0.5f), Vector2(0.5f));
        // The width is final, but the height of 10 is just a start: the fitter below replaces it
        // with the column's preferred height. That is 72 of padding, 400 of rows and four gaps of
        // 16, 536 in all, which fits the 600-high canvas.
        prt->SetSizeDelta(Vector2(600, 10));
        auto soft = panel->AddComponent<Shadow>();
        soft->SetEffectColor(Color(0.80f, 0.70f, 0.55f, 0.45f));
        soft->SetEffectDistance(Vector2(0, -10));
        auto column = panel->AddComponent<VerticalLayoutGroup>();
        column->SetPadding(RectOffset(36, 36, 32, 40));
        column->SetSpacing(16);
        // Keeps the rows at the heights given through Height instead of stretching them over spare
        // space.
        column->SetChildForceExpandHeight(false);
        panel->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);

        auto title = DefaultControls::CreateText(res, t.title, 48);
        RT(title)->SetParent(panel->transform(), false);
        auto titleText = title->GetComponent<Text>();
        titleText->SetFontStyle(FontStyle::Bold);
        Height(title, 56);

        auto name = DefaultControls::CreateInputField(res, t.namePlaceholder);
        RT(name)->SetParent(panel->transform(), false);
        Height(name, 80);
        auto nameField = name->GetComponent<InputField>();
        nameField->SetText(t.name);
        nameField->textComponent()->SetAlignment(side);
        // The placeholder is held as a more general type, so it is cast to Text to reach the
        // alignment.
        nameField->placeholder().As<Text>()->SetAlignment(side);

        auto password = DefaultControls::CreateInputField(res, "");
        RT(password)->SetParent(panel->transform(), false);
        Height(password, 80);
        auto passwordField = password->GetComponent<InputField>();
        passwordField->SetContentType(InputField::ContentType::Password);
        // The password is drawn as filled circles, so the picture shows its length but not its
        // letters.
        passwordField->SetAsteriskChar(U'\u25CF');
        passwordField->SetText(t.password);
        passwordField->textComponent()->SetAlignment(side);

        auto dd = DefaultControls::CreateDropdown(res);
        RT(dd)->SetParent(panel->transform(), false);
        Height(dd, 80);
        auto dropdown = dd->GetComponent<Dropdown>();
        std::vector<Dropdown::OptionData> options;
        for (auto& o : t.options) options.emplace_back(o);
        dropdown->SetOptions(options);
        // Comes after SetOptions because the value is kept inside the options present.
        dropdown->SetValue(1);
        dropdown->captionText()->SetAlignment(side);
        if (t.rightToLeft) {
            // The arrow moves to the left and the caption makes room on that side.
            auto arrow = RT(dd->transform()->Find("Arrow").As<RectTransform>()->gameObject());
            // Anchored to the middle of the left edge, 44 units in. The caption below starts at
            // 88, clear of the arrow, and ends 32 before the right edge.
            arrow->SetAnchors(Vector2(0, 0.5f), Vector2(0, 0.5f));
            arrow->SetAnchoredPosition(Vector2(44, 0));
            auto label = RT(dropdown->captionText()->gameObject());
            label->SetOffsetMin(Vector2(88, 6));
            label->SetOffsetMax(Vector2(-32, -6));
        }

        auto row = MakeRect("Buttons", panel);
        // Of the 104 units, 8 go to the padding at the bottom, leaving 96 for the buttons.
        Height(row, 104);
        auto h = row->AddComponent<HorizontalLayoutGroup>();
        h->SetSpacing(24);
        h->SetPadding(RectOffset(0, 0, 0, 8)); // room for the buttons' shade
        // The buttons are added in the same order for both directions; reversing the arrangement
        // puts the first one, OK, on the right.
        h->SetReverseArrangement(t.rightToLeft);
        auto ok = DefaultControls::CreateButton(res, t.ok, Palette::green());
        RT(ok)->SetParent(row->transform(), false);
        auto cancel = DefaultControls::CreateButton(res, t.cancel, Palette::coral());
        RT(cancel)->SetParent(row->transform(), false);
    }

    void ExpectMatches(const FormTexts& t, const std::string& reference) {
        Build(t);
        // The layout has to settle before the picture is taken.
        Frames(2);
        auto img = CaptureFrame();
        ASSERT_EQ(img.width, 400);
        engine::testing::ImageTolerance tol;
        // The mean bound keeps the picture as a whole close to the reference, while the much
        // higher maximum lets single pixels, such as those on glyph edges, differ more.
        tol.mean = 1.5;
        tol.max = 96;
        EXPECT_TRUE(engine::testing::MatchesReference(img, Reference(reference), tol));
    }
};

TEST_F(FormScreenTest, FormLeftToRight) {
    FormTexts t;
    t.title = "Hello!";
    t.namePlaceholder = "Your name";
    t.name = "Mia";
    t.password = "secret";
    t.options = {"Red", "Green", "Blue"};
    t.ok = "OK";
    t.cancel = "Cancel";
    ExpectMatches(t, "form_ltr.png");
}

TEST_F(FormScreenTest, FormInArabicRightToLeft) {
    FormTexts t;
    // The strings hold plain Arabic letters in reading order. Joining them and running them from
    // right to left is left to the text drawing, so the picture covers that as well as the
    // mirrored layout.
    t.title = "\u0645\u0631\u062D\u0628\u064B\u0627!"; // marhaban
    t.namePlaceholder = "\u0627\u0633\u0645\u0643";    // ismuka
    t.name = "\u0644\u064A\u0644\u0649";               // Layla
    t.password = "secret";
    t.options = {"\u0623\u062D\u0645\u0631", "\u0623\u062E\u0636\u0631",
                 "\u0623\u0632\u0631\u0642"};    // red, green, blue
    t.ok = "\u0645\u0648\u0627\u0641\u0642";     // muwafiq
    t.cancel = "\u0625\u0644\u063A\u0627\u0621"; // ilgha'
    t.rightToLeft = true;
    ExpectMatches(t, "form_arabic.png");
}

} // namespace

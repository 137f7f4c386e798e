// Interface atlases: lookups through the replacement chain, loops refused, and a panel that draws
// the new art once the reference atlas's replacement is switched.
#include "UIFixture.h"

namespace GamesKit::testing {
namespace {

using engine::Color32;

// Both tests give the reference atlas no cells of its own and change what replaces it, so any art
// it hands out must have come through the replacement chain.
class UIAtlasTest : public UIFixture {};

TEST_F(UIAtlasTest, LookupsFollowTheReplacementChainAndLoopsAreRefused) {
    auto reference = MakeAtlas("Reference", {});
    auto small = MakeAtlas("Small", {{"Icon", Color32(255, 0, 0)}, {"OnlySmall", Color32(0, 255, 0)}});
    auto hd = MakeAtlas("HD", {{"Icon", Color32(0, 0, 255)}});
    struct Step {
        const char* what;
        engine::Ref<UIAtlas> on, replacement;
        bool accepted;
        const UIAtlas* resolved; // the reference's resolved atlas afterwards
        const char* iconFrom;    // the atlas whose "Icon" the reference gives, "" for none
    };
    // The steps run in order on the same three atlases, and each starts from the links the earlier
    // ones left. After the third the chain is reference, small, HD, so linking HD back to the
    // reference would close a ring; the refusal must also leave the existing chain as it was.
    const Step steps[] = {
        {"no replacement: the reference's own (empty) art", reference, nullptr, true, reference.get(), ""},
        {"replaced by the small atlas", reference, small, true, small.get(), "Small"},
        {"the small atlas replaced in turn: the chain's end", small, hd, true, hd.get(), "HD"},
        {"a loop back to the reference is refused", hd, reference, false, hd.get(), "HD"},
        {"an atlas cannot replace itself", hd, hd, false, hd.get(), "HD"},
        {"the reference straight to HD", reference, hd, true, hd.get(), "HD"},
        {"the replacement cleared", reference, nullptr, true, reference.get(), ""},
    };
    const std::pair<std::string, engine::Ref<UIAtlas>> named[] = {{"Small", small}, {"HD", hd}};
    for (const auto& s : steps) {
        EXPECT_EQ(s.on->SetReplacement(s.replacement), s.accepted) << s.what;
        // The address is compared, so this asks for the very atlas at the chain's end, which is
        // the reference itself when it has no replacement.
        EXPECT_EQ(&reference->Resolved(), s.resolved) << s.what;
        auto icon = reference->GetSprite("Icon");
        std::string from;
        // The sprite is matched against each atlas's own sprite atlas, which bypasses the chain. A
        // null icon matches nothing and leaves the name empty, as the first and last steps expect.
        for (const auto& [name, atlas] : named)
            if (icon && icon == atlas->spriteAtlas()->GetSprite("Icon")) from = name;
        EXPECT_EQ(from, s.iconFrom) << s.what;
        EXPECT_EQ(reference->spriteMaterial(), s.resolved->spriteMaterial()) << s.what;
    }
    // The small atlas still points at HD from the third step. Without this reset the reference
    // would resolve past it to HD, which has no "OnlySmall".
    small->SetReplacement(nullptr);
    reference->SetReplacement(small);
    EXPECT_TRUE(reference->GetSprite("OnlySmall"));
    EXPECT_FALSE(reference->GetSprite("Missing"));
}

TEST_F(UIAtlasTest, SwitchingTheReferenceReplacementRedrawsEverySpriteFromTheNewArt) {
    auto reference = MakeAtlas("Reference", {});
    auto red = MakeAtlas("Red art", {{"Icon", Color32(255, 0, 0)}, {"Frame", Color32(255, 255, 0)}});
    auto blue = MakeAtlas("Blue art", {{"Icon", Color32(0, 0, 255)}, {"Frame", Color32(0, 255, 255)}});
    auto panel = MakePanel();
    // Both sprites name art that the reference does not have yet, so they start with nothing to
    // show. They are not touched again: later changes go through the reference alone.
    MakeSprite(panel, reference, "Frame", {-20, 0, 0}, {16, 16});
    MakeSprite(panel, reference, "Icon", {20, 0, 0}, {16, 16});
    Frames(1);
    EXPECT_EQ(panel->drawCalls(), 0) << "an empty reference atlas shows nothing";
    // World x 0 is screen column 48 and world y 0 is row 32, so the sprites' centres are read at
    // columns 28 and 68. Each call captures the screen anew.
    auto at = [&](int x) { return PixelAt(ScreenImage(), 48 + x, 32); };
    struct Step {
        engine::Ref<UIAtlas> replacement;
        Color32 frame, icon;
    };
    const Step steps[] = {{red, {255, 255, 0}, {255, 0, 0}}, {blue, {0, 255, 255}, {0, 0, 255}}};
    for (const auto& s : steps) {
        reference->SetReplacement(s.replacement);
        Frames(1);
        // Both sprites take their art from one atlas and so share its material, which lets the
        // panel draw them in a single run.
        EXPECT_EQ(panel->drawCalls(), 1) << s.replacement->gameObject()->name();
        const Color32 frame = at(-20), icon = at(20);
        EXPECT_EQ(std::tie(frame.r, frame.g, frame.b), std::tie(s.frame.r, s.frame.g, s.frame.b));
        EXPECT_EQ(std::tie(icon.r, icon.g, icon.b), std::tie(s.icon.r, s.icon.g, s.icon.b));
    }
}

} // namespace
} // namespace GamesKit::testing

// Fonts: finding families, the fallback chain, character requests and the texture-rebuilt notice.
#include "engine/text/Font.h"
#include "engine/text/FontRegistry.h"
#include "engine/text/internal/FontData.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

namespace {

// Opens fonts by family name, file or bytes, asks for characters at a size and style, and reads
// back what was recorded for them. RequestCharactersInTexture is the step that puts glyphs into a
// font's texture; GetCharacterInfo only looks records up, so a request has to come first. The
// texture-rebuilt handlers belong to the Font class and not to one font, so a handler that
// captures a test's locals must be removed before that test returns. The tests need Comfortaa and
// the fallback families installed.
std::shared_ptr<Font> Comfortaa(int size = 16) { return Font::CreateDynamicFontFromOSFont("Comfortaa", size); }

TEST(Font, FindsFamiliesByNameWithoutRegardToCase) {
    auto font = Font::CreateDynamicFontFromOSFont("comfortaa", 16);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->name(), "comfortaa");
    EXPECT_EQ(font->fontSize(), 16);
    const auto names = font->fontNames();
    // The list holds the family asked for, spelled as the caller gave it, followed by the fallback
    // families.
    ASSERT_GE(names.size(), 4u);
    EXPECT_EQ(names[0], "comfortaa");
    EXPECT_NE(std::find(names.begin(), names.end(), "Droid Sans Fallback"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "Noto Sans Arabic"), names.end());
}

TEST(Font, UnknownOrUnreadableFamilyGivesNoFont) {
    EXPECT_EQ(Font::CreateDynamicFontFromOSFont("No Such Family", 16), nullptr);
    EXPECT_EQ(Font::CreateFromFile("/nonexistent/font.ttf", 16), nullptr);
    // One hundred bytes of the value 7 do not parse as a font, so the result is null, as for a
    // missing file.
    EXPECT_EQ(Font::CreateFromMemory("garbage", std::vector<uint8_t>(100, 7), 16), nullptr);
    // A list falls through to the first family that exists.
    auto font = Font::CreateDynamicFontFromOSFont(std::vector<std::string>{"No Such Family", "Courier"}, 36);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->name(), "Courier");
}

TEST(Font, RegistryEntriesCanBePointedAtOtherFiles) {
    FontRegistry registry;
    registry.Register("Pipkin Rounded", {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf", {}, {}, {}});
    // Registered in mixed case, found in capitals and removed in lower case: one entry answers to
    // all three spellings.
    ASSERT_NE(registry.Find("PIPKIN ROUNDED"), nullptr);
    registry.Unregister("pipkin rounded");
    EXPECT_EQ(registry.Find("Pipkin Rounded"), nullptr);
    const auto installed = registry.InstalledFamilies();
    EXPECT_NE(std::find(installed.begin(), installed.end(), "Comfortaa"), installed.end());
}

TEST(Font, CoversLatinCyrillicArabicAndChineseThroughTheChain) {
    auto font = Comfortaa();
    for (char32_t ch : {U'A', U'Ж', U'ب', U'你', U'あ', U'ก'}) EXPECT_TRUE(font->HasCharacter(ch)) << uint32_t(ch);
    EXPECT_FALSE(font->HasCharacter(0x10FFFD)); // private use, in no face
}

// Opening a face reads and parses its whole file; the Chinese fallback alone is megabytes.
TEST(Font, FallbackFacesOpenOnlyWhenACharacterNeedsThem) {
    // Noto Sans is named here so that it is in the chain; the helper below reports a failure for a
    // family it cannot find.
    auto font = Font::CreateDynamicFontFromOSFont(std::vector<std::string>{"Comfortaa", "Noto Sans"}, 16);
    ASSERT_NE(font, nullptr);
    // A family counts as opened once its first face is loaded. A name missing from the chain fails
    // the test, because a plain false would let the "not opened" checks pass on a misspelled
    // family.
    auto opened = [&](const std::string& family) {
        for (const auto& f : font->data().chain)
            if (f.name == family) return f.faces[0] != nullptr;
        ADD_FAILURE() << family << " is not in the chain";
        return false;
    };
    EXPECT_TRUE(opened("Comfortaa"));
    // Comfortaa has all of these characters, so no later face in the chain has to be read.
    font->RequestCharactersInTexture("Hello!");
    for (const char* family : {"Noto Sans", "Noto Sans Arabic", "Droid Sans Fallback", "DejaVu Sans"})
        EXPECT_FALSE(opened(family));
    font->RequestCharactersInTexture("你");
    EXPECT_TRUE(opened("Droid Sans Fallback"));
    EXPECT_FALSE(opened("DejaVu Sans")) << "the chain stops at the first face with the character";
    CharacterInfo info;
    EXPECT_TRUE(font->GetCharacterInfo(U'你', info));
}

TEST(Font, LineHeightAndAdvancesScaleWithSize) {
    auto font = Comfortaa(16);
    EXPECT_GT(font->lineHeight(), 16);
    EXPECT_LT(font->lineHeight(), 24);
    // The two heights are rounded separately, so doubling the smaller one may miss by a pixel.
    EXPECT_NEAR(font->LineHeightAtSize(32), 2 * font->lineHeight(), 1);
    EXPECT_LT(font->ascent(), font->lineHeight());

    font->RequestCharactersInTexture("Wi", 16);
    font->RequestCharactersInTexture("Wi", 32);
    CharacterInfo w16, w32, i16;
    ASSERT_TRUE(font->GetCharacterInfo(U'W', w16, 16));
    ASSERT_TRUE(font->GetCharacterInfo(U'W', w32, 32));
    ASSERT_TRUE(font->GetCharacterInfo(U'i', i16, 16));
    EXPECT_GT(w16.advance, i16.advance);
    EXPECT_NEAR(w32.advance, 2 * w16.advance, 1);
    EXPECT_GT(w32.glyphHeight(), w16.glyphHeight());
    EXPECT_EQ(w16.size, 16);
}

TEST(Font, CharacterInfoExistsOnlyAfterARequestAtThatSizeAndStyle) {
    auto font = Comfortaa(20);
    CharacterInfo info;
    EXPECT_FALSE(font->GetCharacterInfo(U'a', info));
    // With no size given, both the request and the lookup use the font's own size, here 20, so the
    // next two lookups find the same record.
    font->RequestCharactersInTexture("abc"); // the font's own size
    EXPECT_TRUE(font->GetCharacterInfo(U'a', info));
    EXPECT_TRUE(font->GetCharacterInfo(U'a', info, 20));
    // Size and style must match exactly: neither the neighbouring size 21 nor the bold style is
    // answered from the record at 20.
    EXPECT_FALSE(font->GetCharacterInfo(U'a', info, 21));
    EXPECT_FALSE(font->GetCharacterInfo(U'a', info, 20, FontStyle::Bold));
    font->RequestCharactersInTexture("a", 20, FontStyle::Bold);
    CharacterInfo bold;
    ASSERT_TRUE(font->GetCharacterInfo(U'a', bold, 20, FontStyle::Bold));
    EXPECT_EQ(bold.style, FontStyle::Bold);
    // The requested record covers the glyph's box inside the texture, upright.
    EXPECT_GT(info.glyphWidth(), 0);
    // info was last filled by the lookup at size 20. Two lookups into it have failed since, so
    // these checks also need a failed lookup to leave its output as it was.
    EXPECT_GT(info.maxY, 0);
    EXPECT_LT(info.uvTopLeft.x, info.uvTopRight.x);
    EXPECT_LT(info.uvTopLeft.y, info.uvBottomLeft.y);
    // Texture coordinates are fractions of the texture, so their difference times the width gives
    // pixels: a glyph 10 pixels wide in a 256-pixel texture spans 10/256.
    EXPECT_NEAR((info.uvTopRight.x - info.uvTopLeft.x) * font->texture().width(), info.glyphWidth(), 1e-3);
    // Four records: a, b and c in the normal style, and the bold a.
    EXPECT_EQ(font->characterInfo().size(), 4u);
}

TEST(Font, MissingCharactersAreSkippedAndSpacesHaveAdvanceOnly) {
    auto font = Comfortaa(16);
    font->RequestCharactersInTexture("a \U0010FFFD");
    CharacterInfo info;
    EXPECT_FALSE(font->GetCharacterInfo(0x10FFFD, info));
    ASSERT_TRUE(font->GetCharacterInfo(U' ', info));
    EXPECT_GT(info.advance, 0);
    EXPECT_EQ(info.glyphWidth(), 0);
}

TEST(Font, ItalicWithoutAnItalicFaceIsSlantedFromTheRegularOne) {
    auto font = Comfortaa(40);
    font->RequestCharactersInTexture("I", 40, FontStyle::Normal);
    font->RequestCharactersInTexture("I", 40, FontStyle::Italic);
    CharacterInfo upright, slanted;
    ASSERT_TRUE(font->GetCharacterInfo(U'I', upright, 40, FontStyle::Normal));
    ASSERT_TRUE(font->GetCharacterInfo(U'I', slanted, 40, FontStyle::Italic));
    // Slanting pushes the top of the letter sideways, which widens its box by more than 3 pixels
    // at size 40, while the advance stays that of the upright letter.
    EXPECT_GT(slanted.glyphWidth(), upright.glyphWidth() + 3);
    EXPECT_EQ(slanted.advance, upright.advance);
}

TEST(Font, DirtyRectangleCoversNewGlyphsUntilCleared) {
    auto font = Comfortaa(24);
    font->RequestCharactersInTexture("x");
    // Clearing after the x means that the rectangle read later comes from the Q alone.
    font->texture().ClearDirty();
    EXPECT_FALSE(font->texture().isDirty());
    font->RequestCharactersInTexture("Q");
    ASSERT_TRUE(font->texture().isDirty());
    CharacterInfo q;
    ASSERT_TRUE(font->GetCharacterInfo(U'Q', q));
    const auto dirty = font->texture().dirtyRect();
    const float w = static_cast<float>(font->texture().width());
    EXPECT_LE(dirty.x, q.uvTopLeft.x * w + 1e-3);
    EXPECT_GE(dirty.x + dirty.width, q.uvTopRight.x * w - 1e-3);
}

TEST(Font, TextureRebuiltNoticeFiresOnGrowthAndDroppedGlyphsMustBeRequestedAgain) {
    // The texture starts 64 pixels wide and may grow to 128. Both numbers matter: the alphabet
    // must overflow the first, and the later request at size 64 must run into the second.
    auto font = Font::CreateDynamicFontFromOSFont({"Comfortaa"}, 16, Font::TextureLimits{64, 128});
    ASSERT_NE(font, nullptr);
    int notices = 0;
    Font* noticed = nullptr;
    // The handler hears of rebuilds in any font, so it notes which one called.
    const int id = Font::AddTextureRebuiltHandler([&](Font& f) {
        ++notices;
        noticed = &f;
    });
    font->RequestCharactersInTexture("abc", 16);
    EXPECT_EQ(notices, 0);
    font->RequestCharactersInTexture("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 16);
    EXPECT_GE(notices, 1) << "64 pixels square cannot hold the alphabet";
    EXPECT_EQ(noticed, font.get());
    EXPECT_GT(font->texture().width(), 64);

    // At the limit, a big request keeps only itself.
    font->RequestCharactersInTexture("WXYZ", 64);
    CharacterInfo info;
    for (char32_t ch : {U'W', U'X', U'Y', U'Z'}) EXPECT_TRUE(font->GetCharacterInfo(ch, info, 64));
    EXPECT_FALSE(font->GetCharacterInfo(U'a', info, 16));
    font->RequestCharactersInTexture("a", 16);
    EXPECT_TRUE(font->GetCharacterInfo(U'a', info, 16));

    Font::RemoveTextureRebuiltHandler(id);
    const int before = notices;
    // Ten digits at 90 pixels are more than a 128-pixel texture can take in beside its contents,
    // yet the removed handler stays silent.
    font->RequestCharactersInTexture("0123456789", 90);
    EXPECT_EQ(notices, before);
}

TEST(Font, RebuiltHandlerMayRequestCharactersAgain) {
    auto font = Font::CreateDynamicFontFromOSFont({"Comfortaa"}, 16, Font::TextureLimits{32, 64});
    bool ok = false;
    const int id = Font::AddTextureRebuiltHandler([&](Font& f) {
        // This calls back into the font that is still sending the notice. The request must work
        // from here, and its glyphs must be there to look up straight away.
        f.RequestCharactersInTexture("hello", 16);
        CharacterInfo info;
        ok = f.GetCharacterInfo(U'h', info, 16);
    });
    font->RequestCharactersInTexture("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 16);
    Font::RemoveTextureRebuiltHandler(id);
    EXPECT_TRUE(ok);
}

TEST(Font, LoadsAFontFileOfItsOwnWithTheRegistryFallbacks) {
    auto font = Font::CreateFromFile("/usr/share/fonts/truetype/comfortaa/Comfortaa-Light.ttf", 30);
    ASSERT_NE(font, nullptr);
    // The name is the file name without its directory and extension.
    EXPECT_EQ(font->name(), "Comfortaa-Light");
    EXPECT_TRUE(font->HasCharacter(U'你'));
}

} // namespace

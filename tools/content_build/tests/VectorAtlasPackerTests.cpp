// Vector atlases: the atlas SVGs of a folder share one generated texture in their bundle, each
// keeps a sprite over its own rectangle of it, the engine loads those sprites with the shared
// texture, and an atlas too large for one texture stops the build.
#include "tools/content_build/ContentBuilder.h"

#include "engine/core/AssetBundle.h"
#include "engine/io/BundleFile.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TempDir.h"
#include "tools/content_build/tests/ReportErrors.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;
using engine::testing::TempDir;
using engine::testing::WriteFile;
using nlohmann::json;
using namespace pipkin::content;
using contenttest::Errors;

namespace {

// One flat colour fills the whole canvas, so the centre pixel is exactly that colour and the
// sprite's size follows from the number passed in.
std::string Square(const char* colour, int size) {
    const std::string s = std::to_string(size);
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + s + R"(" height=")" + s + R"("><rect width=")" + s +
           R"(" height=")" + s + R"(" fill=")" + colour + R"("/></svg>)";
}

// The options come by value because "as" is added to them here. Left out, they are a JSON null,
// which turns into an object at that first assignment.
void WriteAtlasMember(const fs::path& content, const std::string& path, const std::string& svg, json vector = {}) {
    vector["as"] = "atlas";
    WriteFile(content / path, svg);
    WriteFile(content / (path + ".meta"), json{{"vector", vector}}.dump());
}

// The colour is held twice, as the SVG's text and as the pixel expected from the atlas: #7cc45e is
// 0x7c, 0xc4, 0x5e. Change both together.
struct Member {
    const char* path;
    const char* colour;
    int size;
    engine::Color32 rgba;
};

// Sizes and colours all differ, so a sprite that points at another member's rectangle fails on its
// size or its centre pixel.
const Member kMembers[] = {
    {"Assets/Art/Icons/Play.svg", "#7cc45e", 24, {0x7c, 0xc4, 0x5e, 255}},
    {"Assets/Art/Icons/Download.svg", "#4fa3e0", 40, {0x4f, 0xa3, 0xe0, 255}},
    {"Assets/Art/Icons/Photo.svg", "#8e7cd8", 16, {0x8e, 0x7c, 0xd8, 255}},
};

} // namespace

TEST(VectorAtlasPacker, AFoldersAtlasSvgsShareOneTextureTheEngineLoads) {
    TempDir content, out;
    WriteFile(content / "bundles.json",
              R"({"bundles": [{"name": "art", "folders": ["Assets/Art"], "adaptorTypes": ["StreamingAssets"]}]})");
    for (const Member& m : kMembers) WriteAtlasMember(content.path(), m.path, Square(m.colour, m.size));
    // In the same folder as the others, but its "atlas" option moves it out of the folder's shared
    // texture into Extras.atlas.
    WriteAtlasMember(content.path(), "Assets/Art/Icons/Star.svg", Square("#ffd45a", 8), {{"atlas", "Extras"}});
    BuildReport report = BuildContent({content.path(), out.path(), 4});
    ASSERT_TRUE(report.ok()) << Errors(report);

    std::unique_ptr<engine::BundleFile> file;
    ASSERT_TRUE(engine::BundleFile::Open(out / "StreamingAssets/art", file).ok());
    // No source file has this path. It is built from the folder, the folder's name again and
    // ".atlas", which is why the entry carries the generated flag.
    const engine::BundleEntry* atlasEntry = file->Find("Assets/Art/Icons/Icons.atlas", "texture");
    ASSERT_NE(atlasEntry, nullptr) << "named after the folder";
    EXPECT_TRUE(atlasEntry->flags & engine::BundleEntry::kGenerated);
    EXPECT_NE(file->Find("Assets/Art/Icons/Extras.atlas", "texture"), nullptr) << "a named atlas of its own";
    EXPECT_EQ(file->Find("Assets/Art/Icons/Play.svg", "texture"), nullptr) << "members keep only their sprite";

    std::string error;
    auto bundle = engine::AssetBundle::LoadFromFile(out / "StreamingAssets/art", 0, &error);
    ASSERT_TRUE(bundle) << error;
    std::vector<engine::Rect> rects;
    engine::Texture2D* shared = nullptr;
    for (const Member& m : kMembers) {
        auto sprite = bundle->LoadAsset<engine::Sprite>(m.path);
        ASSERT_TRUE(sprite) << m.path;
        ASSERT_TRUE(sprite->texture());
        // The first member sets the texture and the others are compared by pointer, so equal
        // copies of the atlas would not pass.
        if (!shared) shared = sprite->texture().get();
        EXPECT_EQ(sprite->texture().get(), shared) << m.path << ": one texture for the atlas";
        const engine::Rect r = sprite->rect();
        // A 24 pixel picture gives 24 + 2 = 26, one pixel on each side.
        EXPECT_EQ(r.width, m.size + 2) << m.path << ": the picture and a pixel of padding round it";
        EXPECT_EQ(r.height, m.size + 2);
        // The loaded sprite's pivot is in pixels of its rectangle, (13, 13) for a side of 26,
        // where the imported JSON holds fractions such as 0.5.
        EXPECT_EQ(sprite->pivot(), engine::Vector2(r.width / 2, r.height / 2));
        // Row times texture width plus column, with the sprite's offset in the atlas added to
        // both. A wrong offset would land on padding or on a neighbour's colour.
        const engine::Color32 centre =
            sprite->texture()->GetPixels32()[static_cast<size_t>(r.y + r.height / 2) * sprite->texture()->width() +
                                             static_cast<size_t>(r.x + r.width / 2)];
        EXPECT_EQ(centre, m.rgba) << m.path;
        // Two rectangles are apart if one ends at or before the start of the other on either axis,
        // so touching edges are allowed. Comparing with the earlier ones covers each pair once.
        for (const engine::Rect& other : rects)
            EXPECT_TRUE(r.xMax() <= other.x || other.xMax() <= r.x || r.yMax() <= other.y || other.yMax() <= r.y)
                << m.path << " overlaps another sprite";
        rects.push_back(r);
    }
    bundle->Unload(true);
}

TEST(VectorAtlasPacker, AnAtlasBeyondTheLargestTextureIsRefused) {
    TempDir content, out;
    WriteFile(content / "bundles.json",
              R"({"bundles": [{"name": "art", "folders": ["Assets/Art"], "adaptorTypes": ["StreamingAssets"]}]})");
    // A strip 4,200 pixels long beside a small square.
    WriteAtlasMember(
        content.path(), "Assets/Art/Big/A.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="2100" height="2"><rect width="2100" height="2" fill="#7cc45e"/></svg>)",
        {{"scale", 2}});
    // This one would fit with ease. The strip alone breaks the limit: 2100 x 2 = 4200 pixels
    // against 4096.
    WriteAtlasMember(content.path(), "Assets/Art/Big/B.svg", Square("#4fa3e0", 8));
    BuildReport report = BuildContent({content.path(), out.path(), 2});
    EXPECT_FALSE(report.ok());
    const std::string errors = Errors(report);
    // The error is filed under the strip's name, and the atlas takes its name from the folder Big.
    EXPECT_NE(errors.find("A.svg: atlas Assets/Art/Big/Big.atlas would be"), std::string::npos) << errors;
    EXPECT_NE(errors.find("at most 4096"), std::string::npos) << errors;
}

// AssetImporters: which importer a file name picks, the asset path it gives, and the texture
// and sprite objects of PNG and SVG files.
#include "tools/content_build/AssetImporters.h"

#include "engine/testing/TempDir.h"

#include <gtest/gtest.h>

using namespace pipkin::content;
using nlohmann::json;

// Checks how a file name leads to an importer and an asset path, and what SVG files produce under
// different .meta settings. The first test only looks names up; the other two write an SVG into a
// temporary folder and go through ImportFile, which finds the importer by name and calls it with
// the path, the bytes and an optional meta. They then read the returned objects: the PNG's size
// for the texture, the parsed JSON for the sprite.
TEST(AssetImporters, TheFileNamePicksTheImporterAndTheAssetPath) {
    struct Case {
        const char* file;
        const char* suffix; // null: unknown kind
        const char* assetPath;
    };
    // A compound suffix loses only its .json in the asset path, while a plain .json file keeps its
    // name, so the longer suffix has to win over the shorter. PHOTO.PNG is matched without regard
    // to case yet keeps its spelling.
    const Case cases[] = {
        {"Assets/A/Victims.asset.json", ".asset.json", "Assets/A/Victims.asset"},
        {"Assets/A/Ghost.prefab.json", ".prefab.json", "Assets/A/Ghost.prefab"},
        {"Assets/A/Wall.mat.json", ".mat.json", "Assets/A/Wall.mat"},
        {"Assets/A/en.json", ".json", "Assets/A/en.json"},
        {"Assets/A/PHOTO.PNG", ".png", "Assets/A/PHOTO.PNG"},
        {"Assets/A/x.svg", ".svg", "Assets/A/x.svg"},
        {"Assets/A/Main.scene", ".scene", "Assets/A/Main.scene"},
        {"Assets/A/font.otf", ".otf", "Assets/A/font.otf"},
        {"Assets/A/art.psd", nullptr, nullptr},
        {"Assets/A/noextension", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const std::string name = std::string(c.file).substr(std::string(c.file).rfind('/') + 1);
        const Importer* importer = FindImporter(name);
        if (!c.suffix) {
            EXPECT_EQ(importer, nullptr) << c.file;
            continue;
        }
        ASSERT_NE(importer, nullptr) << c.file;
        EXPECT_EQ(importer->suffix, c.suffix) << c.file;
        EXPECT_EQ(AssetPathFor(c.file, *importer), c.assetPath);
    }
    EXPECT_EQ(FindImporter(".png"), nullptr) << "a bare extension is not a file name";
}

namespace {

// A null meta stands for a file without settings.
bool ImportFile(const std::filesystem::path& file, const std::string& bytes, const json* meta,
                std::vector<ImportedObject>& objects, std::string& error) {
    const Importer* importer = FindImporter(file.filename().string());
    EXPECT_NE(importer, nullptr);
    return importer->import({file, "Assets/" + file.filename().string(), bytes, meta}, objects, error);
}

} // namespace

TEST(AssetImporters, SvgIsRasterizedAtTheSizeTheMetaGives) {
    engine::testing::TempDir dir;
    const std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><circle cx="10" cy="10" r="8" fill="#f5a03c"/></svg>)";
    engine::testing::WriteFile(dir / "wide.svg", svg);
    struct Case {
        json meta;
        std::uint32_t width, height;
    };
    // One given side sets the other by the drawing's 40 x 20 proportions: width 80 doubles it, so
    // the height becomes 40. With both given, 16 x 16 is used even though it changes the
    // proportions.
    const Case cases[] = {
        {nullptr, 40, 20},
        {json{{"svg", {{"width", 80}}}}, 80, 40},
        {json{{"svg", {{"height", 10}}}}, 20, 10},
        {json{{"svg", {{"width", 16}, {"height", 16}}}}, 16, 16},
    };
    for (const Case& c : cases) {
        std::vector<ImportedObject> objects;
        std::string error;
        // A json null in the table marks the case without a .meta, which the importer is told by a
        // null pointer.
        ASSERT_TRUE(ImportFile(dir / "wide.svg", svg, c.meta.is_null() ? nullptr : &c.meta, objects, error)) << error;
        ASSERT_EQ(objects.size(), 1u);
        EXPECT_EQ(objects[0].kind, "texture");
        std::uint32_t width = 0, height = 0;
        ASSERT_TRUE(ReadPngSize(objects[0].bytes, width, height));
        EXPECT_EQ(width, c.width) << c.meta.dump();
        EXPECT_EQ(height, c.height) << c.meta.dump();
    }
    json bad = {{"svg", {{"width", -3}}}};
    std::vector<ImportedObject> objects;
    std::string error;
    EXPECT_FALSE(ImportFile(dir / "wide.svg", svg, &bad, objects, error));
    EXPECT_NE(error.find("width"), std::string::npos);
}

TEST(AssetImporters, SvgWithASpriteMetaAlsoGivesASprite) {
    engine::testing::TempDir dir;
    const std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32"><rect width="64" height="32" fill="#7cc55a"/></svg>)";
    engine::testing::WriteFile(dir / "leaf.svg", svg);
    // The rectangle is the left half of the 64 x 32 picture; pivot and pixelsPerUnit are left out
    // so that their defaults show below.
    json meta = {{"sprite", {{"rect", {0, 0, 32, 32}}}}};
    std::vector<ImportedObject> objects;
    std::string error;
    ASSERT_TRUE(ImportFile(dir / "leaf.svg", svg, &meta, objects, error)) << error;
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[1].kind, "sprite");
    json sprite = json::parse(objects[1].bytes);
    EXPECT_EQ(sprite["rect"], json({0, 0, 32, 32}));
    EXPECT_EQ(sprite["pivot"], json({0.5, 0.5}));
    EXPECT_EQ(sprite["pixelsPerUnit"], 100);

    // An unknown key must be refused and named, since ignoring it would quietly leave the default
    // pivot in force.
    json typo = {{"sprite", {{"pivto", {0, 0}}}}};
    objects.clear();
    EXPECT_FALSE(ImportFile(dir / "leaf.svg", svg, &typo, objects, error));
    EXPECT_NE(error.find("pivto"), std::string::npos);
}

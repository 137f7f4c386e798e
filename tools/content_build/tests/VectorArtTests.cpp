// Vector art in the content build: SVGs marked in their .meta become meshes around their pivot,
// cropped sprites and mesh frames with their MeshAsset; bad options and bad art stop the build
// with the file named; frame names run without gaps; the same content gives the same bytes; and
// the project's character builds into the mesh the first scene loads.
#include "tools/content_build/AssetImporters.h"
#include "tools/content_build/ContentBuilder.h"

#include "engine/io/BundleFile.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TempDir.h"
#include "tools/content_build/tests/ReportErrors.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <sstream>

namespace fs = std::filesystem;
using engine::testing::ReadFile;
using engine::testing::SourceDir;
using engine::testing::TempDir;
using engine::testing::WriteFile;
using nlohmann::json;
using namespace pipkin::content;
using contenttest::Errors;

namespace {

// 40 x 20 canvas; a red 20 x 10 rectangle in the middle and a translucent dot.
const char* kArt = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">
  <rect x="10" y="5" width="20" height="10" fill="#ff0000"/>
  <circle cx="20" cy="10" r="2" fill="#ffffff" fill-opacity="0.5"/>
</svg>)svg";

// Runs the one importer picked by file name, without a build around it. The importer gets the
// path, the asset path, the text and a pointer to the meta, so the caller's meta has to live
// through the call. Unlike WriteArt, this takes the whole .meta object, which lets a test put
// other keys beside "vector".
bool ImportArt(const fs::path& dir, const std::string& name, const std::string& svg, const json& meta,
               std::vector<ImportedObject>& objects, std::string& error) {
    WriteFile(dir / name, svg);
    const Importer* importer = FindImporter(name);
    EXPECT_NE(importer, nullptr);
    return importer->import({dir / name, "Assets/Art/" + name, svg, &meta}, objects, error);
}

// A gtest ASSERT_ needs a function that returns void, so a failure here is recorded and the null
// mesh is still returned. Callers assert on the result before they read from it.
engine::Ref<engine::Mesh> MeshOf(const ImportedObject& object) {
    EXPECT_EQ(object.kind, "mesh");
    std::string error;
    auto mesh =
        engine::Mesh::Deserialize(reinterpret_cast<const uint8_t*>(object.bytes.data()), object.bytes.size(), error);
    EXPECT_TRUE(mesh) << error;
    return mesh;
}

// A content folder whose Assets/Art folder is the bundle "art".
void WriteProject(const fs::path& content) {
    // The StreamingAssets adaptor decides where the result lands: tests read this bundle back from
    // StreamingAssets/art in the output folder.
    WriteFile(content / "bundles.json",
              R"({"bundles": [{"name": "art", "folders": ["Assets/Art"], "adaptorTypes": ["StreamingAssets"]}]})");
}

// Takes just the inner options and wraps them in "vector" itself. The .meta name is the full file
// name plus the suffix, as in Leaf.svg.meta.
void WriteArt(const fs::path& content, const std::string& path, const std::string& svg, const json& vector) {
    WriteFile(content / path, svg);
    WriteFile(content / (path + ".meta"), json{{"vector", vector}}.dump());
}

} // namespace

TEST(VectorArt, MeshesSitAroundTheirPivotInWorldUnits) {
    // SVG y runs down and mesh y runs up. The rectangle covers x 10 to 30 and y 5 to 15 of a
    // canvas 20 high, so from the bottom left it spans y 5 to 15 again, and at 10 pixels per unit
    // that is (1, 0.5) to (3, 1.5). SVGOrigin keeps the top left as zero, so y becomes -1.5 to
    // -0.5. With the content frame the pivot is taken on the shapes' own box, so TopRight puts the
    // rectangle's corner at the origin.
    struct Case {
        json vector;
        float xMin, yMin, xMax, yMax; // bounds of the mesh, world units
    };
    // 10 SVG pixels per unit: the rectangle is 2 x 1 units, its centre 1 unit above the canvas bottom.
    const Case cases[] = {
        {{{"as", "mesh"}, {"pixelsPerUnit", 10}, {"pivot", "BottomLeft"}}, 1, 0.5f, 3, 1.5f},
        {{{"as", "mesh"}, {"pixelsPerUnit", 10}}, -1, -0.5f, 1, 0.5f}, // the canvas's centre
        {{{"as", "mesh"}, {"pixelsPerUnit", 10}, {"pivot", {0.5, 0}}}, -1, 0.5f, 1, 1.5f},
        {{{"as", "mesh"}, {"pixelsPerUnit", 10}, {"pivot", "SVGOrigin"}}, 1, -1.5f, 3, -0.5f},
        {{{"as", "mesh"}, {"pixelsPerUnit", 10}, {"pivot", "TopRight"}, {"frame", "content"}}, -2, -1, 0, 0},
        {{{"as", "mesh"}, {"pixelsPerUnit", 20}, {"pivot", "BottomLeft"}, {"flatten", true}}, 0.5f, 0.25f, 1.5f, 0.75f},
    };
    TempDir dir;
    for (const Case& c : cases) {
        std::vector<ImportedObject> objects;
        std::string error;
        json meta = {{"vector", c.vector}};
        ASSERT_TRUE(ImportArt(dir.path(), "Leaf.svg", kArt, meta, objects, error)) << error;
        // A plain mesh yields a single object, where a mesh frame or a sprite yields two.
        ASSERT_EQ(objects.size(), 1u) << c.vector.dump();
        auto mesh = MeshOf(objects[0]);
        ASSERT_TRUE(mesh);
        EXPECT_EQ(mesh->name(), "Leaf");
        const engine::Bounds& b = mesh->bounds();
        // The dot, at 18 to 22 by 8 to 12, lies inside the rectangle, so these bounds are the
        // rectangle's alone.
        EXPECT_NEAR(b.min().x, c.xMin, 1e-4) << c.vector.dump();
        EXPECT_NEAR(b.min().y, c.yMin, 1e-4) << c.vector.dump();
        EXPECT_NEAR(b.max().x, c.xMax, 1e-4) << c.vector.dump();
        EXPECT_NEAR(b.max().y, c.yMax, 1e-4) << c.vector.dump();
        ASSERT_FALSE(mesh->colors32().empty()) << "vertex-coloured";
        // Vertices follow the order of the shapes in the document. If the dot came first, this
        // would be a translucent white.
        EXPECT_EQ(mesh->colors32().front(), engine::Color32(255, 0, 0, 255)) << "the rectangle comes first";
    }
}

TEST(VectorArt, MeshFramesCarryTheMeshAssetTheirAnimationLists) {
    TempDir dir;
    std::vector<ImportedObject> objects;
    std::string error;
    json meta = {{"vector", {{"as", "meshframe"}, {"pixelsPerUnit", 10}, {"pivot", {0.5, 0}}}}};
    ASSERT_TRUE(ImportArt(dir.path(), "Hop_0002.svg", kArt, meta, objects, error)) << error;
    // The order matters to the lines below: the mesh comes first, then the JSON object that refers
    // to it.
    ASSERT_EQ(objects.size(), 2u);
    ASSERT_TRUE(MeshOf(objects[0]));
    EXPECT_EQ(objects[1].kind, "object");
    json frame = json::parse(objects[1].bytes);
    EXPECT_EQ(frame["$type"], "VumoEngine.MeshAsset");
    EXPECT_EQ(frame["m_AnchorPoint"], json({0.5, 0.0}));
    // 40 / 10 by 20 / 10. The size comes from the whole canvas and not from the rectangle, which
    // would give 2 by 1.
    EXPECT_EQ(frame["m_ContentSize"], json({4.0, 2.0})) << "the canvas in world units";
    EXPECT_EQ(frame["m_IsOpaque"], false) << "the dot is translucent";
    // Mesh and MeshAsset share one asset path, so the kind, "mesh" or "object", is what tells the
    // two apart.
    EXPECT_EQ(frame["m_Mesh"], "Assets/Art/Hop_0002.svg") << "the mesh beside it, at the same path";
}

TEST(VectorArt, SpritesAreCroppedToTheirFrameAndScaled) {
    // Without options the picture is cropped to the 20 x 10 rectangle and gets a pixel on each
    // side, hence 22 x 12. Scale 2 without padding doubles the rectangle to 40 x 20, and its 50
    // pixels per unit become 100, so the sprite keeps its size in the world. The document frame
    // gives 40 x 20 too, but as the uncropped canvas at scale 1.
    struct Case {
        json vector;
        int width, height;
        json rect, pivot;
        double pixelsPerUnit;
    };
    const Case cases[] = {
        {{{"as", "sprite"}}, 22, 12, {0, 0, 22, 12}, {0.5, 0.5}, 100}, // the shapes plus a pixel round them
        {{{"as", "sprite"}, {"scale", 2}, {"padding", 0}, {"pixelsPerUnit", 50}},
         40,
         20,
         {0, 0, 40, 20},
         {0.5, 0.5},
         100},
        {{{"as", "sprite"}, {"frame", "document"}, {"pivot", "BottomLeft"}}, 40, 20, {0, 0, 40, 20}, {0.0, 0.0}, 100},
    };
    TempDir dir;
    for (const Case& c : cases) {
        std::vector<ImportedObject> objects;
        std::string error;
        json meta = {{"vector", c.vector}};
        ASSERT_TRUE(ImportArt(dir.path(), "Leaf.svg", kArt, meta, objects, error)) << error;
        ASSERT_EQ(objects.size(), 2u);
        EXPECT_EQ(objects[0].kind, "texture");
        std::uint32_t w = 0, h = 0;
        ASSERT_TRUE(ReadPngSize(objects[0].bytes, w, h));
        EXPECT_EQ(w, static_cast<std::uint32_t>(c.width)) << c.vector.dump();
        EXPECT_EQ(h, static_cast<std::uint32_t>(c.height)) << c.vector.dump();
        json sprite = json::parse(objects[1].bytes);
        EXPECT_EQ(sprite["rect"], c.rect) << c.vector.dump();
        EXPECT_EQ(sprite["pivot"], c.pivot) << c.vector.dump();
        EXPECT_EQ(sprite["pixelsPerUnit"].get<double>(), c.pixelsPerUnit) << c.vector.dump();

        // The 1 x 1 size is a placeholder until LoadImage decodes the PNG. The index below counts
        // rows with c.width, which the size checks above compare with the PNG's own width.
        engine::Texture2D picture(1, 1);
        ASSERT_TRUE(
            picture.LoadImage(reinterpret_cast<const uint8_t*>(objects[0].bytes.data()), objects[0].bytes.size()));
        // A point left of the centre that is red in each case, clear of the dot and of the
        // rectangle's edge. For 22 x 12 it is column 22 / 4 + 1 = 6 in row 5, while the dot starts
        // at column 9. For the uncropped canvas it is column 11, where the rectangle starts at 10
        // and the dot at 18.
        engine::Color32 red = picture.GetPixels32()[static_cast<size_t>(c.height / 2 - 1) * c.width + c.width / 4 + 1];
        EXPECT_EQ(red, engine::Color32(255, 0, 0, 255)) << c.vector.dump();
    }
}

TEST(VectorArt, BadOptionsAndBadArtAreErrorsSayingWhat) {
    // "what" labels the case in a failure message, and "named" is a piece of text the importer's
    // error has to contain. A reworded error therefore needs its piece changed here.
    struct Case {
        const char* what;
        std::string svg;
        json meta;
        const char* named;
    };
    // Good options for the cases where the art itself is at fault, so that the error can't come
    // from the meta.
    const json mesh = {{"vector", {{"as", "mesh"}}}};
    // Cases with kArt have good art and a bad .meta; those with "mesh" are the reverse. Bad art is
    // refused at different stages: broken or empty SVGs can't be read, while hidden or hair-thin
    // shapes are read and then leave no triangles. The far coordinate, 48888888888888888, appears
    // in its error rounded to six digits.
    const Case cases[] = {
        {"unknown kind", kArt, {{"vector", {{"as", "model"}}}}, "\"model\""},
        {"no kind", kArt, {{"vector", json::object()}}, "\"as\""},
        {"unknown field", kArt, {{"vector", {{"as", "mesh"}, {"scael", 2}}}}, "scael"},
        {"sprite field on a mesh", kArt, {{"vector", {{"as", "mesh"}, {"scale", 2}}}}, "scale"},
        {"bad pivot", kArt, {{"vector", {{"as", "mesh"}, {"pivot", "Middle"}}}}, "pivot"},
        {"bad scale", kArt, {{"vector", {{"as", "sprite"}, {"scale", -1}}}}, "scale"},
        {"raster size as well", kArt, {{"vector", {{"as", "mesh"}}}, {"svg", {{"width", 10}}}}, "\"svg\""},
        {"not an SVG", "<svg", mesh, "cannot be read"},
        {"nothing drawable", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"><g/></svg>)svg", mesh,
         "cannot be read"},
        {"only hidden shapes", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9">
            <rect id="frame~hidden" width="9" height="9" fill="#fff"/></svg>)svg",
         mesh, "tessellates to nothing"},
        {"shapes without area", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9">
            <rect width="0.000001" height="9" fill="#fff"/></svg>)svg",
         mesh, "tessellates to nothing"},
        // An extra run of digits once kept the tessellator busy for ever.
        {"a coordinate far off the canvas",
         R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="320"><path d="M 4 -78 C 6 -104 78 -120 58 -118 C 58 -92 38 -74 48888888888888888 -78 Z" fill="#7cc55a"/></svg>)svg",
         mesh, "reaches the coordinate 4.88889e+16"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        std::vector<ImportedObject> objects;
        std::string error;
        // The importer reports failure by its return value and the error text, so a bad source is
        // an ordinary result and not an exception.
        EXPECT_FALSE(ImportArt(dir.path(), "Bad.svg", c.svg, c.meta, objects, error)) << c.what;
        EXPECT_NE(error.find(c.named), std::string::npos) << c.what << ": " << error;
    }

    // Through the whole build, the error names the file.
    TempDir content, out;
    WriteProject(content.path());
    // The path ends in an L without coordinates, and the options are valid.
    WriteArt(content.path(), "Assets/Art/Broken.svg", "<svg><path d='M 0 0 L'/></svg>", {{"as", "mesh"}});
    BuildReport report = BuildContent({content.path(), out.path(), 2});
    EXPECT_FALSE(report.ok());
    EXPECT_NE(Errors(report).find("Broken.svg"), std::string::npos) << Errors(report);
    // A failed build must not leave a Resources.bundle behind that could pass for a finished one.
    EXPECT_FALSE(fs::exists(out / "Resources.bundle"));
}

TEST(VectorArt, WarningsNameFileLineAndElementAndFailOnlyAStrictBuild) {
    // One bad value: the art still builds, with the reader's warning under the file's name.
    const char* sloppy = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">
  <rect width="20" height="10" fill="#ff0000"/>
  <circle cx="20" cy="10" r="2" fill="#notacolour"/>
</svg>)svg";
    TempDir content, out;
    WriteProject(content.path());
    WriteArt(content.path(), "Assets/Art/Sloppy.svg", sloppy, {{"as", "mesh"}});
    BuildReport lenient = BuildContent({content.path(), out.path(), 2});
    ASSERT_TRUE(lenient.ok()) << Errors(lenient);
    // Exactly one: the good rectangle adds none, and the bad fill is reported once.
    ASSERT_EQ(lenient.warnings.size(), 1u);
    EXPECT_NE(lenient.warnings[0].file.find("Sloppy.svg"), std::string::npos);
    EXPECT_NE(lenient.warnings[0].message.find("<circle> at line 3"), std::string::npos) << lenient.warnings[0].message;
    EXPECT_NE(lenient.warnings[0].message.find("malformed colour"), std::string::npos) << lenient.warnings[0].message;

    // A strict build gets its own output folder; in the first one, files from the lenient build
    // could upset the check that no Resources.bundle exists.
    TempDir strictOut;
    // The fourth field turns on strict, which turns the same warning into an error under the same
    // file name.
    BuildReport strict = BuildContent({content.path(), strictOut.path(), 2, true});
    EXPECT_FALSE(strict.ok());
    EXPECT_NE(Errors(strict).find("Sloppy.svg: a warning in a strict build:"), std::string::npos) << Errors(strict);
    EXPECT_FALSE(fs::exists(strictOut / "Resources.bundle"));

    // The command line prints warnings and fails on them only with --strict.
    const std::string contentDir = content.path().string(), outDir = out.path().string();
    // The arrays hold bare pointers into contentDir and outDir, so those strings are named
    // variables that outlive the calls. A c_str() of a temporary would dangle.
    const char* plain[] = {"pipkin_content_build", "--content", contentDir.c_str(), "--out", outDir.c_str()};
    const char* strictArgs[] = {"pipkin_content_build", "--content", contentDir.c_str(), "--out",
                                outDir.c_str(),         "--strict"};
    std::ostringstream o, e;
    // The first argument is the length of the array, the program's name included: 5 here, 6 with
    // --strict and 7 further down. Adding an option means changing the number too.
    EXPECT_EQ(RunCommandLine(5, plain, o, e), 0);
    // Checked before the strict run, because both runs write to the same stream and its text would
    // pile up.
    EXPECT_NE(e.str().find("Sloppy.svg: warning:"), std::string::npos) << e.str();
    EXPECT_EQ(RunCommandLine(6, strictArgs, o, e), 1);

    // Our own art builds strictly: no warning at all.
    TempDir ours;
    const std::string source = (SourceDir() / "content").string(), oursDir = ours.path().string();
    // Builds the real content folder of the source tree, so new art that draws a warning fails
    // this test even if it looks right. Fix the art or its .meta rather than the expectation.
    const char* project[] = {"pipkin_content_build", "--content", source.c_str(), "--out",
                             oursDir.c_str(),        "--strict",  "--quiet"};
    std::ostringstream po, pe;
    EXPECT_EQ(RunCommandLine(7, project, po, pe), 0) << pe.str();
    EXPECT_EQ(pe.str(), "");
}

TEST(VectorArt, MeshFrameNamesRunWithoutGaps) {
    // Frames are compared by number, not by spelling: Hop_1 and Hop_0001 are both frame 1 and
    // clash. A gap is reported on the file after it, so with 0, 1 and 3 present the error sits on
    // Hop_0003.svg and names frame 2. A name without a number is refused outright.
    struct Case {
        std::vector<const char*> files;
        const char* named; // null: the build succeeds
    };
    const Case cases[] = {
        {{"Hop_0000.svg", "Hop_0001.svg", "Hop_0002.svg"}, nullptr},
        {{"Hop_0001.svg", "Hop_0002.svg"}, nullptr}, // numbering may start anywhere
        {{"Hop_0000.svg", "Hop_0001.svg", "Hop_0003.svg"}, "Hop_0003.svg: mesh animation Hop has no frame 2"},
        {{"Hop_1.svg", "Hop_0001.svg"}, "also given by"},
        {{"Hop.svg"}, "Hop.svg: a mesh frame is named"},
    };
    for (const Case& c : cases) {
        // New folders for each case, or frames left from the case before would fill gaps or clash.
        TempDir content, out;
        WriteProject(content.path());
        for (const char* f : c.files)
            WriteArt(content.path(), std::string("Assets/Art/") + f, kArt, {{"as", "meshframe"}});
        BuildReport report = BuildContent({content.path(), out.path(), 2});
        if (!c.named) {
            EXPECT_TRUE(report.ok()) << Errors(report);
            // The good cases end here; the checks below are for builds that must fail.
            continue;
        }
        EXPECT_FALSE(report.ok());
        EXPECT_NE(Errors(report).find(c.named), std::string::npos) << Errors(report);
    }
}

TEST(VectorArt, TheSameArtGivesTheSameBytesWhateverTheThreads) {
    TempDir content, first, second;
    WriteProject(content.path());
    const char* kinds[] = {"mesh", "meshframe", "sprite", "atlas"};
    // Three files of each kind. Those of kind "atlas", numbers 3, 7 and 11, have one folder in
    // common and so end up in one atlas, which puts the packing under test as well.
    for (int i = 0; i < 12; ++i) {
        const std::string kind = kinds[i % 4];
        // Mesh frames need a numbered name. Each gets its own prefix, such as Frame1_0000 and
        // Frame5_0000, and so is an animation of one frame without gaps.
        const std::string name =
            kind == "meshframe" ? "Frame" + std::to_string(i) + "_0000.svg" : "Piece" + std::to_string(i) + ".svg";
        // The scale runs from 10 to 21, so pieces drawn from the same art still differ and results
        // put in the wrong order can show up in the bytes.
        WriteArt(content.path(), "Assets/Art/" + name, kArt, {{"as", kind}, {"pixelsPerUnit", 10 + i}});
    }
    // One thread against eight: work that finishes in a different order must not change the
    // bundle.
    BuildReport a = BuildContent({content.path(), first.path(), 1});
    BuildReport b = BuildContent({content.path(), second.path(), 8});
    ASSERT_TRUE(a.ok()) << Errors(a);
    ASSERT_TRUE(b.ok()) << Errors(b);
    // Two empty reads would be equal and prove nothing, so the first is checked for content.
    EXPECT_FALSE(ReadFile(first / "StreamingAssets/art").empty());
    EXPECT_EQ(ReadFile(first / "StreamingAssets/art"), ReadFile(second / "StreamingAssets/art"));
}

TEST(VectorArt, TheFirstScenesCharacterBuildsAsAMesh) {
    TempDir out;
    BuildReport report = BuildContent({SourceDir() / "content", out.path(), 2});
    ASSERT_TRUE(report.ok()) << Errors(report);
    std::unique_ptr<engine::BundleFile> core;
    ASSERT_TRUE(engine::BundleFile::Open(out / "StreamingAssets/pipkin_core", core).ok());
    // The lookup takes path and kind together, since one path can hold several objects.
    const engine::BundleEntry* entry = core->Find("Assets/Pipkin/Core/Characters/Pumpkin.svg", "mesh");
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->flags & engine::BundleEntry::kMainAsset);
    std::string bytes;
    ASSERT_TRUE(core->ReadEntry(*entry, bytes).ok());
    std::string error;
    auto mesh = engine::Mesh::Deserialize(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), error);
    ASSERT_TRUE(mesh) << error;
    EXPECT_GT(mesh->vertexCount(), 200);
    EXPECT_LT(mesh->vertexCount(), 20000) << "a mesh a phone draws without effort";
    // Pivot at the paws: the cat stands on the origin, about 2.9 units tall at 100 pixels per unit.
    EXPECT_NEAR(mesh->bounds().min().y, -0.17f, 0.02f);
    // 2.72 + 0.17 is the height of 2.89 units. The tolerance of 0.02 is two pixels of the drawing,
    // so a redrawn character needs new numbers here.
    EXPECT_NEAR(mesh->bounds().max().y, 2.72f, 0.02f);
    // The width has just a lower limit, at least 0.8 units to each side of the pivot.
    EXPECT_LT(mesh->bounds().min().x, -0.8f);
    EXPECT_GT(mesh->bounds().max().x, 0.8f);
    bool orange = false;
    // An exact match on one vertex is enough. It holds as long as the fill #f39a3d reaches the
    // mesh unblended and opaque.
    for (auto c : mesh->colors32()) orange |= c == engine::Color32(0xf3, 0x9a, 0x3d, 255);
    EXPECT_TRUE(orange) << "the base colour of the fur";

    std::unique_ptr<engine::BundleFile> resources;
    ASSERT_TRUE(engine::BundleFile::Open(out / "Resources.bundle", resources).ok());
    std::string map;
    ASSERT_TRUE(resources->ReadEntry(*resources->FindResource("ResourceMap"), map).ok());
    bool listed = false;
    const json table = json::parse(map);
    // GUID, path and bundle name must agree within one row; the same values spread over several
    // rows don't count. Moving the file, renaming its bundle or giving it a new GUID breaks this.
    for (const json& row : table["m_Values"])
        listed |= row["Guid"] == "d839258623804c4dbb4f85977c937118" &&
                  row["AssetPath"] == "Assets/Pipkin/Core/Characters/Pumpkin.svg" &&
                  row["AssetBundleName"] == "pipkin_core";
    EXPECT_TRUE(listed) << "the first scene finds the character by this GUID";
}

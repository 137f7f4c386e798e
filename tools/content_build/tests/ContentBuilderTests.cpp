// The content build end to end on a small fixture project (tests/data/fixture): the bundles it
// writes open and match the catalogue, the tables hold the rows the app reads, GUIDs are
// stable, up-to-date outputs are left alone, and bad content stops the build naming the file.
#include "tools/content_build/ContentBuilder.h"

#include "tools/content_build/AssetImporters.h"
#include "tools/content_build/OutputSet.h"

#include "engine/io/BundleFile.h"
#include "engine/io/Crc32.h"
#include "engine/io/Hash128.h"
#include "engine/render/Mesh.h"
#include "engine/testing/TempDir.h"
#include "tools/content_build/tests/ReportErrors.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <sstream>

namespace fs = std::filesystem;
using contenttest::Errors;
using engine::BundleFile;
using engine::testing::ReadFile;
using engine::testing::SourceDir;
using engine::testing::TempDir;
using engine::testing::WriteFile;
using nlohmann::ordered_json;
using pipkin::content::BuildContent;
using pipkin::content::BuildReport;

namespace {

// Serves three ways below: as the name looked up in the bundle, as the file's path under the
// fixture, and as the text whose MD5 must equal the asset's GUID. It must therefore stay spelled
// exactly as the build spells asset paths.
const char* kTexture = "Assets/Games/Brasko/_Resources_/Textures/dot.png";

fs::path Fixture() { return SourceDir() / "tools/content_build/tests/data/fixture"; }

// Holds the third option at 2. SameContentGivesTheSameBytesAndGuids passes 1 in that place and
// expects identical bytes, so the value must not show in the output.
BuildReport Build(const fs::path& content, const fs::path& out) { return BuildContent({content, out, 2}); }

// Uses EXPECT because GoogleTest's fatal assertions need a function returning void. A failed open
// is recorded and the pointer still goes back to the caller, so a test that cannot go on without
// the bundle has to assert on the result itself.
std::unique_ptr<BundleFile> Open(const fs::path& path) {
    std::unique_ptr<BundleFile> file;
    engine::IoResult r = BundleFile::Open(path, file);
    EXPECT_TRUE(r.ok()) << r.error();
    return file;
}

// Takes a pointer so that the result of a Find call can be passed straight in. A null entry fails
// the test and gives an empty string, which ordered_json::parse then refuses by throwing;
// GoogleTest reports that as a failure of the same test.
std::string ReadEntry(const BundleFile& file, const engine::BundleEntry* entry) {
    std::string bytes;
    EXPECT_NE(entry, nullptr);
    if (entry) {
        EXPECT_TRUE(file.ReadEntry(*entry, bytes).ok());
    }
    return bytes;
}

// Looks the map up by resource path, not asset path. When it is absent the result is a null JSON
// value, whose size is 0, so the callers' size checks fail as well.
ordered_json Resource(const BundleFile& resources, const std::string& resourcePath) {
    const engine::BundleEntry* entry = resources.FindResource(resourcePath);
    EXPECT_NE(entry, nullptr) << resourcePath;
    if (!entry) return {};
    return ordered_json::parse(ReadEntry(resources, entry));
}

// ordered_json keeps members in the order they were parsed, so comparing this list checks the
// order in which the build writes the keys, not just which keys exist. Plain json would sort them
// and hide a reordering.
std::vector<std::string> Keys(const ordered_json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

// Returns the first match as a pointer into rows, or null when there is none. The JSON passed in
// must outlive the pointer, and each row looked at must have the field, because operator[] on a
// const object requires the key to exist.
const ordered_json* Row(const ordered_json& rows, const char* field, const std::string& value) {
    for (const ordered_json& row : rows)
        if (row[field] == value) return &row;
    return nullptr;
}

// A fixture project built once into a temporary package folder.
class BuiltFixture : public ::testing::Test {
protected:
    // GoogleTest creates a new fixture object for each test, so each TEST_F gets a package of its
    // own, built here from the unmodified fixture. A fatal failure in SetUp keeps the test body
    // from running, which lets the bodies use m_Resources without checking it for null.
    void SetUp() override {
        BuildReport report = Build(Fixture(), m_Out.path());
        ASSERT_TRUE(report.ok()) << Errors(report);
        m_Resources = Open(m_Out / "Resources.bundle");
        ASSERT_NE(m_Resources, nullptr);
    }
    // Declared before m_Resources and so destroyed after it: the temporary folder outlives the
    // bundle opened from it.
    TempDir m_Out{"pipkin-package"};
    std::unique_ptr<BundleFile> m_Resources;
};

} // namespace

TEST_F(BuiltFixture, BundlesOpenYieldTheirAssetsAndMatchTheCatalogue) {
    // The catalogue is itself an entry of Resources.bundle, of kind text, so it cannot be read
    // before that bundle opens.
    ordered_json catalogue =
        ordered_json::parse(ReadEntry(*m_Resources, m_Resources->FindResource("AssetBundleMap", "text")));
    EXPECT_EQ(Keys(catalogue), (std::vector<std::string>{"remoteAdaptorTypes", "assetBundles"}));
    EXPECT_EQ(catalogue["remoteAdaptorTypes"], ordered_json({"HostedAssetBundle", "CloudContentDelivery"}));
    ASSERT_EQ(catalogue["assetBundles"].size(), 2u);

    // Recomputes each figure from the file on disk instead of comparing with stored constants, so
    // the fixture can change without new numbers here. The CRC, MD5 and size each cover the whole
    // bundle file.
    for (const ordered_json& record : catalogue["assetBundles"]) {
        EXPECT_EQ(Keys(record), (std::vector<std::string>{"name", "hash", "crc", "path", "size", "adaptorTypes",
                                                          "installTimeDelivery"}));
        const std::string bytes = ReadFile(m_Out / "StreamingAssets" / record["name"].get<std::string>());
        // Without this, a pair of empty reads would pass the later comparison with the hosted
        // copy.
        ASSERT_FALSE(bytes.empty()) << record["name"];
        EXPECT_EQ(record["crc"].get<std::uint32_t>(), engine::Crc32::Compute(bytes));
        EXPECT_EQ(record["hash"], engine::Md5Hex(bytes));
        EXPECT_EQ(record["size"].get<std::int64_t>(), static_cast<std::int64_t>(bytes.size()));
        EXPECT_EQ(record["path"], "games");
        EXPECT_EQ(ReadFile(m_Out / "Hosted/games" / record["name"].get<std::string>()), bytes)
            << "a bundle with a remote channel is laid out as its host serves it";
    }
    // The checks by index rely on the order of the catalogue: brasko at 0, brasko_scenes at 1.
    const ordered_json& scenes = catalogue["assetBundles"][1];
    EXPECT_EQ(scenes["name"], "brasko_scenes");
    EXPECT_EQ(scenes["adaptorTypes"], ordered_json({"HostedAssetBundle", "CloudContentDelivery"}))
        << "channels in enumeration order, Unknown left out";
    EXPECT_EQ(scenes["installTimeDelivery"], true);
    EXPECT_EQ(catalogue["assetBundles"][0]["installTimeDelivery"], false);

    auto brasko = Open(m_Out / "StreamingAssets/brasko");
    // The PNG gives two entries under one asset path, a texture and a sprite, so the kind has to
    // be named to pick one.
    const engine::BundleEntry* texture = brasko->Find(kTexture, "texture");
    ASSERT_NE(texture, nullptr);
    const std::string png = ReadEntry(*brasko, texture);
    // The image goes into the bundle byte for byte. The CRC checked next belongs to this entry
    // alone, unlike the catalogue's, which covers the bundle file.
    EXPECT_EQ(png, ReadFile(Fixture() / kTexture));
    EXPECT_EQ(texture->crc, engine::Crc32::Compute(png));
    EXPECT_TRUE(texture->flags & engine::BundleEntry::kMainAsset);

    ordered_json sprite = ordered_json::parse(ReadEntry(*brasko, brasko->Find(kTexture, "sprite")));
    EXPECT_EQ(sprite["rect"], ordered_json({0, 0, 4, 2}));
    // nlohmann compares integers and floats by value, so it makes no difference whether the build
    // writes the second number as 0 or 0.0.
    EXPECT_EQ(sprite["pivot"], ordered_json({0.5, 0}));
    EXPECT_EQ(sprite["pixelsPerUnit"], 50);

    // Asset paths drop the .json of the authored file: Ghost.prefab.json is found as Ghost.prefab
    // and Victims.asset.json as Victims.asset. Each path here is expected to lead to the kind
    // beside it when looked up without naming a kind.
    const std::pair<const char*, const char*> kinds[] = {
        {"Assets/Games/Brasko/_Resources_/Templates/Ghost.prefab", "template"},
        {"Assets/Games/Brasko/_Resources_/Victims.asset", "object"},
        {"Assets/Games/Brasko/_Resources_/Materials/Wall.mat", "material"},
        {"Assets/Games/Brasko/_Resources_/Sounds/boo.wav", "audio"},
        {"Assets/Games/Brasko/notes.txt", "text"},
    };
    for (const auto& [path, kind] : kinds) {
        const engine::BundleEntry* entry = brasko->Find(path);
        ASSERT_NE(entry, nullptr) << path;
        EXPECT_EQ(entry->kind(), kind) << path;
    }
    EXPECT_EQ(brasko->Find("Assets/Games/Brasko/_Scenes_/Room.scene"), nullptr) << "the deeper bundle folder wins";
    auto sceneBundle = Open(m_Out / "StreamingAssets/brasko_scenes");
    EXPECT_EQ(sceneBundle->Find("Assets/Games/Brasko/_Scenes_/Room.scene")->kind(), "scene");
}

TEST_F(BuiltFixture, AFlippedByteOrACutInABuiltBundleIsRefused) {
    const std::string good = ReadFile(m_Out / "StreamingAssets/brasko");
    std::string flipped = good;
    // XOR with 1 is certain to change the byte, while the length stays the same, so the refusal
    // has to come from the contents and already at opening, before any entry is read.
    flipped[flipped.size() / 3] ^= 0x01;
    std::unique_ptr<BundleFile> file;
    EXPECT_FALSE(BundleFile::OpenMemory(flipped, file).ok());
    // A shortened bundle must be told apart from other damage: the error has to say "truncated",
    // where the flipped byte only has to be refused.
    engine::IoResult cut = BundleFile::OpenMemory(good.substr(0, good.size() - 100), file);
    EXPECT_FALSE(cut.ok());
    EXPECT_NE(cut.error().find("truncated"), std::string::npos) << cut.error();
}

TEST_F(BuiltFixture, ResourceAndSceneMapsHoldTheRowsTheAppReads) {
    ordered_json resourceMap = Resource(*m_Resources, "ResourceMap");
    EXPECT_EQ(resourceMap["$type"], "VumoCore.Resources.ResourceMap");
    const ordered_json& rows = resourceMap["m_Values"];
    // Six assets from the brasko bundle (dot.png, Ghost.prefab, Victims.asset, Wall.mat, boo.wav,
    // notes.txt) and three built-in ones (AudioManagerSettings, Strings/en, Shapes/star) make 9.
    // The sprite adds no row, since it shares the path of its texture.
    ASSERT_EQ(rows.size(), 9u) << "every asset but the two scenes";
    for (const ordered_json& row : rows)
        EXPECT_EQ(Keys(row), (std::vector<std::string>{"AssetPath", "Guid", "AssetBundleName", "ResourcePath"}));

    const ordered_json* settings =
        Row(rows, "AssetPath", "Assets/Framework/VumoAudio/Resources/VumoAudio/AudioManagerSettings.asset");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ((*settings)["Guid"], "0123456789abcdef0123456789abcdef") << "taken from the .meta";
    EXPECT_EQ((*settings)["AssetBundleName"], "");
    // The resource path is what follows the Resources folder, without the extension:
    // Assets/Framework/VumoAudio/Resources/VumoAudio/AudioManagerSettings.asset becomes
    // VumoAudio/AudioManagerSettings.
    EXPECT_EQ((*settings)["ResourcePath"], "VumoAudio/AudioManagerSettings");

    const ordered_json* ghost = Row(rows, "AssetPath", "Assets/Games/Brasko/_Resources_/Templates/Ghost.prefab");
    ASSERT_NE(ghost, nullptr);
    // With no GUID given in a .meta, the GUID is the MD5 of the asset path. Moving or renaming
    // such a file therefore changes its GUID and breaks references that hold the old one.
    EXPECT_EQ((*ghost)["Guid"], engine::Md5Hex("Assets/Games/Brasko/_Resources_/Templates/Ghost.prefab"));
    EXPECT_EQ((*ghost)["AssetBundleName"], "brasko");
    EXPECT_EQ((*ghost)["ResourcePath"], "") << "a bundled asset is not a built-in resource";

    ordered_json sceneMap = Resource(*m_Resources, "SceneMap");
    EXPECT_EQ(sceneMap["$type"], "VumoCore.Scenes.SceneMap");
    ASSERT_EQ(sceneMap["m_Values"].size(), 2u);
    const ordered_json& room = sceneMap["m_Values"][0];
    // Scene rows have no ResourcePath key at all, where a bundled asset in the ResourceMap has the
    // key with an empty value.
    EXPECT_EQ(Keys(room), (std::vector<std::string>{"AssetPath", "Guid", "AssetBundleName"}));
    EXPECT_EQ(room["AssetPath"], "Assets/Games/Brasko/_Scenes_/Room.scene");
    EXPECT_EQ(room["AssetBundleName"], "brasko_scenes");
    EXPECT_EQ(sceneMap["m_Values"][1]["AssetBundleName"], "") << "a scene outside every bundle";

    ordered_json submodules = Resource(*m_Resources, "SubmoduleMap");
    EXPECT_EQ(submodules["$type"], "VumoCore.Submodules.SubmoduleMap");
    ASSERT_EQ(submodules["m_Elements"].size(), 2u);
    EXPECT_EQ(Keys(submodules["m_Elements"][0]),
              (std::vector<std::string>{"SubmoduleName", "SubmodulePath", "SubmoduleType"}));
    EXPECT_EQ(submodules["m_Elements"][0]["SubmoduleName"], "VumoAudio") << "file order is kept";
    EXPECT_EQ(submodules["m_Elements"][1]["SubmodulePath"], "Assets/Games/Brasko");
}

TEST_F(BuiltFixture, EachScopeGetsItsScopedMaps) {
    ordered_json resources = Resource(*m_Resources, "Brasko/ScopedResourceMap");
    EXPECT_EQ(resources["$type"], "VumoScopedAssetMaps.ScopedAssetMap");
    std::vector<std::string> scoped;
    for (const ordered_json& row : resources["m_Values"]) {
        EXPECT_EQ(Keys(row), (std::vector<std::string>{"Guid", "ScopedPath"}));
        scoped.push_back(row["ScopedPath"]);
    }
    // Scoped paths start below the scope's _Resources_ folder and keep their extension. There are
    // five rows for the six bundled assets that are not scenes, because notes.txt lies outside
    // _Resources_. The list also pins the order of the rows.
    EXPECT_EQ(scoped, (std::vector<std::string>{"Materials/Wall.mat", "Sounds/boo.wav", "Templates/Ghost.prefab",
                                                "Textures/dot.png", "Victims.asset"}));
    EXPECT_EQ(Row(resources["m_Values"], "ScopedPath", "Textures/dot.png")->at("Guid"), engine::Md5Hex(kTexture));

    ordered_json scenes = Resource(*m_Resources, "Brasko/ScopedSceneMap");
    ASSERT_EQ(scenes["m_Values"].size(), 1u);
    // Scenes are keyed from the _Scenes_ folder in the same way, so
    // Assets/Games/Brasko/_Scenes_/Room.scene is Room.scene.
    EXPECT_EQ(scenes["m_Values"][0]["ScopedPath"], "Room.scene");

    ordered_json audio = Resource(*m_Resources, "VumoAudio/ScopedResourceMap");
    ASSERT_EQ(audio["m_Values"].size(), 1u);
    // VumoAudio appears here as a folder inside Resources, not as the scope's name. The extension
    // stays, unlike in the ResourcePath of the same asset.
    EXPECT_EQ(audio["m_Values"][0]["ScopedPath"], "VumoAudio/AudioManagerSettings.asset");
    EXPECT_EQ(audio["m_Values"][0]["Guid"], "0123456789abcdef0123456789abcdef");
}

TEST_F(BuiltFixture, BuiltInResourcesHoldTheUnbundledResourceFiles) {
    // An object asset is stored as the exact bytes of its .json source, with no reformatting.
    EXPECT_EQ(ReadEntry(*m_Resources, m_Resources->FindResource("VumoAudio/AudioManagerSettings", "object")),
              ReadFile(Fixture() / "Assets/Framework/VumoAudio/Resources/VumoAudio/AudioManagerSettings.asset.json"));
    EXPECT_EQ(m_Resources->FindResource("Strings/en")->kind(), "text");

    std::uint32_t width = 0, height = 0;
    // The source is star.svg, so being able to read a PNG header from the entry shows that the
    // build turned the drawing into an image. The assertion is fatal because width and height mean
    // nothing if the read fails.
    ASSERT_TRUE(pipkin::content::ReadPngSize(
        ReadEntry(*m_Resources, m_Resources->FindResource("Shapes/star", "texture")), width, height));
    EXPECT_EQ(width, 32u) << "the size the .meta asks for";
    EXPECT_EQ(height, 32u);

    // _Resources_ is a scope's folder, not a built-in Resources folder. Victims must be absent
    // under both ways of asking, by resource path and by asset path.
    EXPECT_EQ(m_Resources->FindResource("Victims"), nullptr);
    EXPECT_EQ(m_Resources->Find("Assets/Games/Brasko/_Resources_/Victims.asset"), nullptr);
    EXPECT_EQ(m_Resources->FindResource("Menu/Main"), nullptr) << "scenes are never built-in resources";
}

TEST(ContentBuilder, AScopedPathInTheMetaFilesTheAssetUnderThatKey) {
    TempDir content, out;
    // The test edits its content, so it works on a copy and leaves the fixture in the source tree
    // untouched for the other tests.
    fs::copy(Fixture(), content.path(), fs::copy_options::recursive);
    WriteFile(content / "Assets/Games/Brasko/_Resources_/Textures/dot.png.meta",
              R"({"scopedPath": "Textures/dot.psd"})");
    BuildReport report = Build(content.path(), out.path());
    ASSERT_TRUE(report.ok()) << Errors(report);
    auto resources = Open(out / "Resources.bundle");
    ASSERT_NE(resources, nullptr);
    ordered_json map = Resource(*resources, "Brasko/ScopedResourceMap");
    const ordered_json* row = Row(map["m_Values"], "ScopedPath", "Textures/dot.psd");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->at("Guid"), engine::Md5Hex(kTexture)) << "the same asset, its GUID still from its own path";
    EXPECT_EQ(Row(map["m_Values"], "ScopedPath", "Textures/dot.png"), nullptr) << "the key replaces the file's own";
}

TEST(ContentBuilder, SameContentGivesTheSameBytesAndGuids) {
    TempDir first, second;
    ASSERT_TRUE(Build(Fixture(), first.path()).ok());
    // Both the output folder and the third option differ from the first build, so neither may
    // leave a trace in the bytes.
    ASSERT_TRUE(BuildContent({Fixture(), second.path(), 1}).ok());
    for (const char* output : {"Resources.bundle", "StreamingAssets/brasko", "StreamingAssets/brasko_scenes"}) {
        // Keeps two empty reads from counting as equal bundles.
        EXPECT_FALSE(ReadFile(first / output).empty());
        EXPECT_EQ(ReadFile(first / output), ReadFile(second / output)) << output;
    }
}

TEST(ContentBuilder, UpToDateOutputsAreLeftAloneAndStaleOnesRemoved) {
    TempDir content, out;
    fs::copy(Fixture(), content.path(), fs::copy_options::recursive);
    ASSERT_TRUE(Build(content.path(), out.path()).ok());
    const auto before = fs::last_write_time(out / "StreamingAssets/brasko");

    BuildReport again = Build(content.path(), out.path());
    ASSERT_TRUE(again.ok()) << Errors(again);
    EXPECT_EQ(again.written, 0);
    // Checks the file itself as well as the build's own count, so a rewrite that went uncounted
    // would still show.
    EXPECT_EQ(fs::last_write_time(out / "StreamingAssets/brasko"), before);

    // The change reaches further than its bundle: the catalogue records brasko's hash, CRC and
    // size, so Resources.bundle has to be written again too. The scene bundle does not contain
    // notes.txt and is not counted.
    WriteFile(content / "Assets/Games/Brasko/notes.txt", "Changed notes.");
    BuildReport changed = Build(content.path(), out.path());
    ASSERT_TRUE(changed.ok()) << Errors(changed);
    EXPECT_EQ(changed.written, 3) << "the brasko bundle, its copy for the host and the catalogue in the built-in "
                                     "resources";
    EXPECT_EQ(ReadFile(out / "StreamingAssets/brasko_scenes").empty(), false);

    // The new list drops brasko_scenes altogether and leaves brasko only the StreamingAssets
    // channel, so nothing is hosted any more and no "path" is given. Of the old bundle files only
    // StreamingAssets/brasko still has a place.
    WriteFile(
        content / "bundles.json",
        R"({"bundles": [{"name": "brasko", "folders": ["Assets/Games/Brasko"], "adaptorTypes": ["StreamingAssets"]}]})");
    BuildReport fewer = Build(content.path(), out.path());
    ASSERT_TRUE(fewer.ok()) << Errors(fewer);
    EXPECT_EQ(fewer.removed, 3) << "the scene bundle, its copy for the host, and the copy of the bundle that is "
                                   "no longer hosted";
    EXPECT_FALSE(fs::exists(out / "StreamingAssets/brasko_scenes"));
    EXPECT_FALSE(fs::exists(out / "Hosted/games/brasko_scenes"));
    EXPECT_FALSE(fs::exists(out / "Hosted/games/brasko"));
    EXPECT_TRUE(fs::exists(out / "StreamingAssets/brasko"));
}

namespace {

// One row of the table below: spoil damages a fresh copy of the fixture, then the build must fail
// with each text of named somewhere in its errors. what only labels failure messages. Each row
// should break one thing, or the texts could come from another error.
struct BadContent {
    const char* what;
    std::function<void(const fs::path& content)> spoil;
    std::vector<std::string> named; // texts the errors must contain
};

// Rewrites the file with the text added at its end. A "}" after a complete JSON document is enough
// to make it unparsable while the rest stays as it was.
void Append(const fs::path& file, const std::string& text) { WriteFile(file, ReadFile(file) + text); }

} // namespace

TEST(ContentBuilder, BadContentStopsTheBuildNamingTheFile) {
    const std::string settings = "Assets/Framework/VumoAudio/Resources/VumoAudio/AudioManagerSettings.asset.json";
    const BadContent cases[] = {
        {"bad JSON",
         [](const fs::path& c) { Append(c / "Assets/Games/Brasko/_Resources_/Victims.asset.json", "}"); },
         {"Victims.asset.json", "bad JSON"}},
        {"missing $type",
         [](const fs::path& c) { WriteFile(c / "Assets/Games/Brasko/_Resources_/Victims.asset.json", "{}"); },
         {"Victims.asset.json", "$type"}},
        {"template without builder",
         [](const fs::path& c) {
             // Well-formed JSON on purpose, so that the complaint has to be about the absent
             // "$template" key and not about parsing.
             WriteFile(c / "Assets/Games/Brasko/_Resources_/Templates/Ghost.prefab.json", "{\"a\":1}");
         },
         {"Ghost.prefab.json", "$template"}},
        {"unreadable SVG",
         [](const fs::path& c) { WriteFile(c / "Assets/Pipkin/Core/Resources/Shapes/star.svg", "<svg"); },
         {"star.svg", "rsvg-convert"}},
        {"PNG that is not one",
         [](const fs::path& c) { WriteFile(c / "Assets/Games/Brasko/_Resources_/Textures/dot.png", "GIF89a"); },
         {"dot.png", "PNG"}},
        {"sprite outside the image",
         [](const fs::path& c) {
             // The unspoilt fixture builds this sprite with the rect [0, 0, 4, 2]; 8 by 8 reaches
             // past the edges of the image.
             WriteFile(c / "Assets/Games/Brasko/_Resources_/Textures/dot.png.meta",
                       R"({"sprite": {"rect": [0, 0, 8, 8]}})");
         },
         {"dot.png", "rect"}},
        {"missing bundle folder",
         [](const fs::path& c) {
             WriteFile(
                 c / "bundles.json",
                 R"({"bundles": [{"name": "x", "folders": ["Assets/Nowhere"], "adaptorTypes": ["StreamingAssets"]}]})");
         },
         {"Assets/Nowhere", "does not exist"}},
        {"folder in two bundles",
         [](const fs::path& c) {
             // Nested bundle folders are allowed, the deeper one winning, but the very same folder
             // twice leaves no way to choose. The error comes at the second bundle and has to name
             // the first, a.
             WriteFile(c / "bundles.json",
                       R"({"bundles": [{"name": "a", "folders": ["Assets/Games"], "adaptorTypes": []},
                                                           {"name": "b", "folders": ["Assets/Games"], "adaptorTypes": []}]})");
         },
         {"bundles.json", "already taken by bundle a"}},
        {"host folder leaving the package",
         [](const fs::path& c) {
             // The path becomes a folder under Hosted in the package, so Hosted/../../outside
             // would land beside the package folder instead of in it.
             WriteFile(c / "bundles.json",
                       R"({"bundles": [{"name": "a", "folders": ["Assets/Games"], "adaptorTypes": ["HostedAssetBundle"],
                                        "path": "../../outside"}]})");
         },
         {"bundles.json", "\"path\""}},
        {"unknown channel",
         [](const fs::path& c) {
             // One letter short of StreamingAssets: a misspelt channel has to stop the build, not
             // be dropped from the list without a word.
             WriteFile(
                 c / "bundles.json",
                 R"({"bundles": [{"name": "a", "folders": ["Assets/Games"], "adaptorTypes": ["StreamingAsset"]}]})");
         },
         {"bundles.json", "StreamingAsset"}},
        {"duplicate GUID",
         [](const fs::path& c) {
             // This is the GUID that the .meta of AudioManagerSettings already holds. The errors
             // must name both files, since either one could be the one to change.
             WriteFile(c / "Assets/Games/Brasko/notes.txt.meta", R"({"guid": "0123456789abcdef0123456789abcdef"})");
         },
         {"notes.txt", "AudioManagerSettings.asset.json", "0123456789abcdef0123456789abcdef"}},
        {"asset paths differing in case",
         [](const fs::path& c) { WriteFile(c / "Assets/Games/Brasko/Notes.txt", "x"); },
         {"Notes.txt", "notes.txt"}},
        {"one resource path from two files",
         [](const fs::path& c) { WriteFile(c / "Assets/Pipkin/Menu/Resources/Strings/en.txt", "x"); },
         {"en.txt", "en.json", "Strings/en"}},
        {"unknown file type",
         [](const fs::path& c) { WriteFile(c / "Assets/Games/Brasko/art.psd", "8BPS"); },
         {"art.psd"}},
        {".meta without its file",
         [](const fs::path& c) { WriteFile(c / "Assets/Games/Brasko/gone.png.meta", "{}"); },
         {"gone.png.meta"}},
        {"bad .meta",
         [](const fs::path& c) { WriteFile(c / "Assets/Games/Brasko/notes.txt.meta", R"({"guid": "ABC"})"); },
         {"notes.txt.meta", "guid"}},
        {"scopedPath that is not a plain path",
         [](const fs::path& c) {
             WriteFile(c / "Assets/Games/Brasko/_Resources_/Textures/dot.png.meta", R"({"scopedPath": "../x.psd"})");
         },
         {"dot.png.meta", "scopedPath"}},
        {"scopedPath outside the resources",
         [](const fs::path& c) {
             // notes.txt is bundled but lies outside _Resources_, so it has no scoped key that the
             // setting could replace.
             WriteFile(c / "Assets/Games/Brasko/notes.txt.meta", R"({"scopedPath": "notes.psd"})");
         },
         {"notes.txt.meta", "_Resources_"}},
        {"scopedPath taking another file's key",
         [](const fs::path& c) {
             // Wall.mat already has this key in the same scope, and a key has to lead to one asset
             // only.
             WriteFile(c / "Assets/Games/Brasko/_Resources_/Textures/dot.png.meta",
                       R"({"scopedPath": "Materials/Wall.mat"})");
         },
         {"Materials/Wall.mat", "dot.png"}},
        {"bad submodules.json",
         [](const fs::path& c) { WriteFile(c / "submodules.json", R"([{"SubmoduleName": "A"}])"); },
         {"submodules.json", "SubmodulePath"}},
    };
    for (const BadContent& c : cases) {
        // New folders for each case: damage from one row cannot reach the next, and the check that
        // no Resources.bundle exists starts from an empty output.
        TempDir content, out;
        fs::copy(Fixture(), content.path(), fs::copy_options::recursive);
        c.spoil(content.path());
        BuildReport report = Build(content.path(), out.path());
        const std::string errors = Errors(report);
        // Not fatal, so that one failing row still lets the rest of the table run.
        EXPECT_FALSE(report.ok()) << c.what;
        for (const std::string& text : c.named)
            EXPECT_NE(errors.find(text), std::string::npos) << c.what << ": " << errors;
        EXPECT_FALSE(fs::exists(out / "Resources.bundle")) << c.what << ": nothing is written on failure";
    }
}

TEST(ContentBuilder, CommandLineExitCodesTellSuccessFailureAndMisuse) {
    TempDir content, out;
    fs::copy(Fixture(), content.path(), fs::copy_options::recursive);
    // Named strings, because the argument arrays below keep only the c_str() pointers and these
    // must stay valid for each call.
    const std::string contentDir = content.path().string(), outDir = out.path().string();
    std::ostringstream stdoutText, stderrText;

    const char* good[] = {"pipkin_content_build", "--content", contentDir.c_str(), "--out", outDir.c_str()};
    EXPECT_EQ(pipkin::content::RunCommandLine(5, good, stdoutText, stderrText), 0) << stderrText.str();

    WriteFile(content / "Assets/Games/Brasko/_Resources_/Victims.asset.json", "{");
    // The same arguments as the successful run, so only the spoilt file can account for the change
    // from 0 to 1. Exit code 2 is kept for a wrong command line, such as the lacking --out and the
    // misspelt option below.
    EXPECT_EQ(pipkin::content::RunCommandLine(5, good, stdoutText, stderrText), 1);
    EXPECT_NE(stderrText.str().find("Victims.asset.json: error:"), std::string::npos) << stderrText.str();

    const char* missing[] = {"pipkin_content_build", "--content", contentDir.c_str()};
    EXPECT_EQ(pipkin::content::RunCommandLine(3, missing, stdoutText, stderrText), 2);
    const char* unknown[] = {"pipkin_content_build", "--contnet", contentDir.c_str(), "--out", outDir.c_str()};
    EXPECT_EQ(pipkin::content::RunCommandLine(5, unknown, stdoutText, stderrText), 2);
}

// The build step reruns when the check rewrites its report; an intact package leaves the report
// (here a sentinel) alone, a deleted or damaged file or a lost manifest replaces it, and the
// next build mends the package.
TEST(ContentBuilder, TheCheckFindsADeletedOrDamagedPackageAndOnlyThenRewritesItsReport) {
    struct Case {
        const char* what;
        // Unlike in BadContent, this damages the finished package and not the content it is built
        // from.
        std::function<void(const fs::path& out)> spoil;
        std::string found; // what the report names; empty: intact
    };
    const Case cases[] = {
        {"intact", [](const fs::path&) {}, ""},
        {"deleted", [](const fs::path& out) { fs::remove(out / "Resources.bundle"); }, "Resources.bundle: missing"},
        {"folder deleted", [](const fs::path& out) { fs::remove_all(out / "StreamingAssets"); },
         "StreamingAssets/brasko: missing"},
        {"flipped byte",
         [](const fs::path& out) {
             std::string bytes = ReadFile(out / "StreamingAssets/brasko");
             // Flips a single bit and keeps the file's length, so comparing sizes would not find
             // it; the CRC has to. The case that cuts the file to 100 bytes changes the length as
             // well.
             bytes[bytes.size() / 2] ^= 0x20;
             WriteFile(out / "StreamingAssets/brasko", bytes);
         },
         "StreamingAssets/brasko: damaged"},
        {"cut short", [](const fs::path& out) { fs::resize_file(out / "Resources.bundle", 100); },
         "Resources.bundle: damaged"},
        {"manifest lost", [](const fs::path& out) { fs::remove(out / "content-build.manifest"); },
         "content-build.manifest: missing"},
        {"manifest of paths only",
         [](const fs::path& out) { WriteFile(out / "content-build.manifest", "Resources.bundle\n"); },
         "no size and CRC for Resources.bundle"},
    };
    for (const Case& c : cases) {
        TempDir out, reports;
        ASSERT_TRUE(Build(Fixture(), out.path()).ok());
        const fs::path report = reports / "check.txt";
        // Text that the check itself would not write, so finding it afterwards proves that the
        // report was not touched.
        WriteFile(report, "sentinel");
        c.spoil(out.path());
        const std::string outDir = out.path().string(), reportPath = report.string();
        const char* args[] = {"pipkin_content_build", "--check",  "--out",
                              outDir.c_str(),         "--report", reportPath.c_str()};
        std::ostringstream stdoutText, stderrText;
        // The exit code is 0 for damaged packages too: finding damage is a successful check, and
        // the result is carried by the report and the printed text.
        ASSERT_EQ(pipkin::content::RunCommandLine(6, args, stdoutText, stderrText), 0) << c.what << stderrText.str();
        if (c.found.empty()) {
            EXPECT_EQ(ReadFile(report), "sentinel") << c.what;
            EXPECT_TRUE(pipkin::content::OutputSet::Check(out.path()).empty()) << c.what;
            continue;
        }
        EXPECT_NE(ReadFile(report).find(c.found), std::string::npos) << c.what << ": " << ReadFile(report);
        EXPECT_NE(stdoutText.str().find("needs building again"), std::string::npos) << c.what;
        // Builds into the damaged folder with unchanged content, so the build must notice lost or
        // altered outputs and not skip them because their sources are the same as before.
        ASSERT_TRUE(Build(Fixture(), out.path()).ok()) << c.what;
        EXPECT_TRUE(pipkin::content::OutputSet::Check(out.path()).empty()) << c.what << ": mended by the next build";
    }
}

TEST(ContentBuilder, TheProjectContentBuilds) {
    TempDir out;
    BuildReport report = Build(SourceDir() / "content", out.path());
    ASSERT_TRUE(report.ok()) << Errors(report);
    auto core = Open(out / "StreamingAssets/pipkin_core");
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(core->Find("Assets/Pipkin/Core/PipkinPip.svg")->kind(), "texture");

    auto resources = Open(out / "Resources.bundle");
    ordered_json map = Resource(*resources, "ResourceMap");
    // The GUID is written out and not computed from the path, so anything that changes it fails
    // here even if the tables still agree with one another.
    const ordered_json* pip = Row(map["m_Values"], "Guid", "f27554e0659a2538bd5a452a840f564a");
    ASSERT_NE(pip, nullptr) << "the first scene loads the picture by this GUID";
    EXPECT_EQ((*pip)["AssetBundleName"], "pipkin_core");
    ordered_json catalogue = ordered_json::parse(ReadEntry(*resources, resources->FindResource("AssetBundleMap")));
    const ordered_json* coreRecord = Row(catalogue["assetBundles"], "name", "pipkin_core");
    ASSERT_NE(coreRecord, nullptr);
    // Compares the whole list, so adding a remote channel to the core bundle would fail here.
    EXPECT_EQ((*coreRecord)["adaptorTypes"], ordered_json({"StreamingAssets"}));
}

TEST(ContentBuilder, GeneratedFoldersJoinTheProjectAndTheirMeshFilesMustRead) {
    // What the build's own tools make (animation frames) sits in a folder of its own beside
    // content/, and becomes part of the game's bundle and scope like authored files.
    TempDir generated, out;
    engine::Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh.SetTriangles({0, 1, 2});
    const std::vector<uint8_t> bytes = mesh.Serialize();
    // Built from a pair of iterators because the serialized mesh is binary: a string made from a
    // bare pointer would end at the first zero byte.
    WriteFile(generated / "Assets/Games/Brasko/Generated/Hop_0000.mesh", std::string(bytes.begin(), bytes.end()));
    WriteFile(generated / "Assets/Games/Brasko/_Resources_/MeshAnimations/Hop.asset.json",
              R"({"$type": "Demo.Anything", "m_Meshes": ["Assets/Games/Brasko/Generated/Hop_0000.mesh"]})");
    // The last option lists the generated folders. Their files take asset paths as if they lay in
    // the content folder, so Assets/Games/Brasko/Generated falls into the brasko bundle with no
    // change to bundles.json.
    BuildReport report = BuildContent({Fixture(), out.path(), 2, false, {generated.path()}});
    ASSERT_TRUE(report.ok()) << Errors(report);
    auto bundle = Open(out / "StreamingAssets/brasko");
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->Find("Assets/Games/Brasko/Generated/Hop_0000.mesh")->kind(), "mesh");
    auto resources = Open(out / "Resources.bundle");
    // The JSON here is a temporary that dies at the end of the statement, so the pointer from Row
    // may only be compared with null, not kept or followed.
    EXPECT_NE(
        Row(Resource(*resources, "Brasko/ScopedResourceMap")["m_Values"], "ScopedPath", "MeshAnimations/Hop.asset"),
        nullptr);
    EXPECT_NE(Row(Resource(*resources, "ResourceMap")["m_Values"], "AssetPath",
                  "Assets/Games/Brasko/Generated/Hop_0000.mesh"),
              nullptr);

    // The extension alone would pass this file as a mesh; the build must read its contents to
    // refuse it.
    WriteFile(generated / "Assets/Games/Brasko/Generated/Broken_0000.mesh", "PKMS and then nothing");
    report = BuildContent({Fixture(), out.path(), 2, false, {generated.path()}});
    ASSERT_FALSE(report.ok());
    EXPECT_NE(Errors(report).find("Broken_0000.mesh: not an engine mesh file"), std::string::npos) << Errors(report);
    // Only the absent folder is listed, so the broken mesh written above plays no part in this
    // failure.
    report = BuildContent({Fixture(), out.path(), 2, false, {generated / "nowhere"}});
    EXPECT_FALSE(report.ok()) << "a generated folder that is missing is an error";
}

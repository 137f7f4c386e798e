// The animation tool on a small rigged figure: poses interpolated into frames (checked in the
// middle, not only at the keys), parts following their parents, held frames sharing one mesh,
// low-memory copies thinning frames over the same meshes, outlines and sounds per frame, and
// rig mistakes reported by file.
#include "tools/anim_build/AnimationBuilder.h"

#include "engine/io/AtomicFile.h"
#include "engine/render/Mesh.h"
#include "engine/testing/TempDir.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;
using nlohmann::json;
using namespace pipkin::anim;

namespace {

// Points into the source tree, so the tests read these files but copy them to a temporary folder
// before changing any.
const fs::path kData = engine::testing::SourceDir() / "tools" / "anim_build" / "tests" / "data";
// Asset names are appended directly, so the trailing slash is needed. The folder has to equal the
// figure's "assetFolder", or no built asset is found.
const std::string kAssets = "Assets/Games/Test/_Resources_/MeshAnimations/";

class AnimBuildTest : public ::testing::Test {
protected:
    // GoogleTest makes a new fixture for each test, so a rig rewritten by one test does not reach
    // the next. fs::copy without options fails when the target exists, so the folder must not
    // already hold these two files.
    void SetUp() override {
        fs::create_directories(rigs.path());
        fs::copy(kData / "Figure.svg", rigs.path() / "Figure.svg");
        fs::copy(kData / "Figure.rig.json", rigs.path() / "Figure.rig.json");
    }
    // A missing file is recorded as a failure and gives a null value, while text that is not JSON
    // throws from json::parse and fails the test that way.
    json Asset(const std::string& name) {
        std::string text;
        EXPECT_TRUE(engine::AtomicFile::Read(out.path() / (kAssets + name + ".asset.json"), text).ok()) << name;
        return text.empty() ? json() : json::parse(text);
    }
    // The asset names its mesh by a path relative to the output root. The checks are EXPECT
    // because GoogleTest's ASSERT macros need a function returning void; after a failed read the
    // default bounds go back to the caller.
    engine::Bounds FrameBounds(const json& asset, int frame) {
        std::string bytes;
        const std::string path = asset["m_Meshes"][frame]["m_Mesh"];
        EXPECT_TRUE(engine::AtomicFile::Read(out.path() / path, bytes).ok()) << path;
        std::string error;
        auto mesh = engine::Mesh::Deserialize(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), error);
        EXPECT_TRUE(mesh) << error;
        return mesh ? mesh->bounds() : engine::Bounds();
    }
    // Compares x and y only, to a hundredth of a pixel, which leaves room for float rounding in
    // the interpolation and the turns.
    static void ExpectBox(const engine::Bounds& b, glm::vec2 mn, glm::vec2 mx, const char* what) {
        EXPECT_NEAR(b.min().x, mn.x, 0.01f) << what;
        EXPECT_NEAR(b.min().y, mn.y, 0.01f) << what;
        EXPECT_NEAR(b.max().x, mx.x, 0.01f) << what;
        EXPECT_NEAR(b.max().y, mx.y, 0.01f) << what;
    }
    engine::testing::TempDir rigs{"anim-rigs"}, out{"anim-out"};
};

} // namespace

TEST_F(AnimBuildTest, PosesBecomeFramesAndPartsFollowTheirParents) {
    AnimBuildReport report = BuildAnimations(rigs.path(), out.path());
    ASSERT_TRUE(report.ok()) << report.errors.front().message;
    const json hop = Asset("Hop");
    EXPECT_EQ(hop["$type"], "Wispen.MeshAnimationAsset");
    EXPECT_FLOAT_EQ(hop["m_Duration"].get<float>(), 0.6f);
    ASSERT_EQ(hop["m_Meshes"].size(), 3u);
    // Frames in pixels around the feet, y up: the body stands 20 wide and 40 high.
    ExpectBox(FrameBounds(hop, 0), {-10, 0}, {10, 40}, "the rest pose");
    // Three frames that end on the last key sit at times 0, 0.5 and 1. The body rises 20 pixels in
    // all, so the middle frame must be lifted by 10.
    ExpectBox(FrameBounds(hop, 1), {-10, 10}, {10, 50}, "half way up");
    ExpectBox(FrameBounds(hop, 2), {-10, 20}, {10, 60}, "up");
    // The hat has no lift of its own to account for this: at rest it spans y 50 to 60, and the
    // body's 10 pixels carry it to 60 to 70, although it is built into a separate layer.
    ExpectBox(FrameBounds(Asset("Hop_Face"), 1), {-5, 60}, {5, 70}, "the hat rises with the body");
    // Turned a quarter clockwise about the feet, the body lies to the right and the hat with it.
    ExpectBox(FrameBounds(Asset("Lean"), 0), {0, -10}, {40, 10}, "leaning body");
    // A clockwise quarter turn takes (x, y) to (y, -x). The resting hat, x -5 to 5 and y 50 to 60,
    // lands on x 50 to 60 and y -5 to 5, which holds only if it turns about the body's pivot.
    ExpectBox(FrameBounds(Asset("Lean_Face"), 0), {50, -5}, {60, 5}, "leaning hat");
    // Mirrored, and faded half way.
    ExpectBox(FrameBounds(Asset("Glow_Light"), 0), {-30, 0}, {30, 60}, "the glow");
    // The glow spans x -30 to 30, so x = 0 lies (0 + 30) / 60 = 0.5 of the way across, whichever
    // way it is flipped.
    EXPECT_NEAR(Asset("Glow_Light")["m_AnchorPoint"][0].get<float>(), 0.5f, 1e-4f);
}

TEST_F(AnimBuildTest, HeldFramesShareAMeshAndLowMemoryCopiesThinTheSameMeshes) {
    AnimBuildReport report = BuildAnimations(rigs.path(), out.path());
    ASSERT_TRUE(report.ok());
    const json hold = Asset("Hold");
    ASSERT_EQ(hold["m_Meshes"].size(), 4u);
    // Sharing is checked by path: equal "m_Mesh" strings mean one file on disk serves all four
    // frames.
    for (int i = 1; i < 4; ++i) EXPECT_EQ(hold["m_Meshes"][i]["m_Mesh"], hold["m_Meshes"][0]["m_Mesh"]);
    EXPECT_EQ(hold["m_Meshes"][0]["m_Mesh"], Asset("Hop")["m_Meshes"][0]["m_Mesh"]) << "one rest frame for all";
    const json hop = Asset("Hop"), thin = Asset("Hop_LowMem");
    // Keeping every second of the frames 0, 1 and 2 leaves 0 and 2, so the copy's frame 1 is the
    // full animation's frame 2. The duration stays the same, spread over fewer frames.
    ASSERT_EQ(thin["m_Meshes"].size(), 2u);
    EXPECT_EQ(thin["m_Meshes"][0]["m_Mesh"], hop["m_Meshes"][0]["m_Mesh"]);
    EXPECT_EQ(thin["m_Meshes"][1]["m_Mesh"], hop["m_Meshes"][2]["m_Mesh"]);
    EXPECT_EQ(thin["m_Duration"], hop["m_Duration"]);
    EXPECT_TRUE(fs::exists(out.path() / (kAssets + "Hop_Face_LowMem.asset.json")));
    // Sounds and outlines go with their frames, renumbered in the thinned copy.
    EXPECT_EQ(hop["m_Audio"]["m_BindingList"][0]["m_Frame"], 2);
    EXPECT_EQ(thin["m_Audio"]["m_BindingList"][0]["m_Frame"], 1);
    // The outline is in whole pixels around the feet with y up, counter-clockwise from the lower
    // left corner.
    EXPECT_EQ(hop["m_PolyColliderPointInts"][0], json::parse("[[-10,0],[10,0],[10,40],[-10,40]]"));
    EXPECT_EQ(thin["m_PolyColliderPointInts"][1], hop["m_PolyColliderPointInts"][2]);

    AnimBuildReport again = BuildAnimations(rigs.path(), out.path());
    // The output folder still holds the first build. The check on unchanged shows that the second
    // build did visit its files and did not merely find nothing to do.
    EXPECT_EQ(again.written, 0) << "an unchanged rig rewrites nothing";
    EXPECT_GT(again.unchanged, 0);
}

TEST_F(AnimBuildTest, RigMistakesAreReportedByFile) {
    struct Case {
        const char* what;
        std::string from, to, expected;
    };
    // Each row swaps one piece of the rig's text for a broken one, and expected is a fragment the
    // message must contain. The from texts must match Figure.rig.json character for character,
    // spaces included, so reformatting that file breaks the rows.
    const Case cases[] = {
        {"a pose of a part that does not exist", R"("lean": { "body")", R"("lean": { "tail")", "no such part"},
        {"a group missing from the SVG", R"("glow": {})", R"("glow": {}, "tail": {})", "tail"},
        {"keys out of order", R"([[0, "rest"], [1, "up"]])", R"([[1, "rest"], [0.5, "up"]])", "in order"},
        {"a parent that hangs on its child", R"("body": { "pivot")", R"("body": { "parent": "hat", "pivot")", "itself"},
        {"a pose that is its own base", R"("base": "up")", R"("base": "dim")", "own base"},
    };
    std::string original;
    ASSERT_TRUE(engine::AtomicFile::Read(kData / "Figure.rig.json", original).ok());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts again from the unbroken text, so mistakes do not pile up.
        std::string text = original;
        const size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, c.from.size(), c.to);
        // This case needs a second edit that also lists the new part in a layer. It is picked by
        // the word "missing" in its description, so rewording that changes the test. 18 is the
        // length of the replaced text.
        if (std::string(c.what).find("missing") != std::string::npos)
            text.replace(text.find(R"("_Light": ["glow"])"), 18, R"("_Light": ["glow", "tail"])");
        ASSERT_TRUE(engine::AtomicFile::Write(rigs.path() / "Figure.rig.json", text).ok());
        AnimBuildReport report = BuildAnimations(rigs.path(), out.path());
        ASSERT_FALSE(report.ok());
        EXPECT_NE(report.errors[0].file.find("Figure.rig.json"), std::string::npos);
        EXPECT_NE(report.errors[0].message.find(c.expected), std::string::npos) << report.errors[0].message;
    }
}

TEST_F(AnimBuildTest, FiguresOnASharedBaseTakeItsAnimationsUnderTheirOwnNames) {
    // The figure's file split in two: its skeleton, poses and animations as a base, and a second
    // figure built on it with a prefix, a hat with its own pivot (still on the body) and its own "up" pose.
    std::string text;
    ASSERT_TRUE(engine::AtomicFile::Read(kData / "Figure.rig.json", text).ok());
    json figure = json::parse(text);
    json base = json::object();
    // The figure keeps these fields in its own file too, so Figure and Kid can be built side by
    // side and compared.
    for (const char* field : {"layers", "parts", "poses", "animations"}) base[field] = figure[field];
    ASSERT_TRUE(engine::AtomicFile::Write(rigs.path() / "Shared.base.json", base.dump()).ok());
    // In these nested braces a list of pairs that each start with a string becomes a JSON object,
    // while {50, 30} becomes an array. The hat gives only its pivot, so its parent must come from
    // the base.
    json kid = {{"base", "Shared.base.json"},
                {"prefix", "Kid_"},
                {"svg", "Figure.svg"},
                {"origin", figure["origin"]},
                {"meshFolder", "Assets/Games/Test/Generated/Kid"},
                {"assetFolder", figure["assetFolder"]},
                {"parts", {{"hat", {{"pivot", {50, 30}}}}}},
                {"poses", {{"up", {{"body", {{"y", -10}}}}}}}};
    ASSERT_TRUE(engine::AtomicFile::Write(rigs.path() / "Kid.rig.json", kid.dump()).ok());

    AnimBuildReport report = BuildAnimations(rigs.path(), out.path());
    ASSERT_TRUE(report.ok()) << report.errors.front().message;
    // Figure and Kid count as rigs; Shared.base.json is read through Kid and is not counted as one
    // itself.
    EXPECT_EQ(report.rigs, 2);
    ExpectBox(FrameBounds(Asset("Hop"), 2), {-10, 20}, {10, 60}, "the original keeps its pose");
    // SVG y points down, so -10 lifts the body by 10: 0 to 40 becomes 10 to 50, against 20 to 60
    // with the base's pose.
    ExpectBox(FrameBounds(Asset("Kid_Hop"), 2), {-10, 10}, {10, 50}, "the figure's own pose replaces the base's");
    ExpectBox(FrameBounds(Asset("Kid_Hop_Face"), 2), {-5, 60}, {5, 70}, "the hat keeps hanging on the body");
    EXPECT_TRUE(fs::exists(out.path() / (kAssets + "Kid_Glow_Light.asset.json")));

    // Nothing was written at that path, yet the message must speak of "beside": the base is
    // refused for where it points, not for being absent.
    kid["base"] = "../Shared.base.json";
    ASSERT_TRUE(engine::AtomicFile::Write(rigs.path() / "Kid.rig.json", kid.dump()).ok());
    AnimBuildReport outside = BuildAnimations(rigs.path(), out.path());
    ASSERT_FALSE(outside.ok());
    EXPECT_NE(outside.errors[0].message.find("beside"), std::string::npos) << outside.errors[0].message;
}

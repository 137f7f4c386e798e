// BlenderArt and GltfModel: the sample rig the build made with Blender holds every bone, clip and
// event its script names, and looks along the engine's forward with every triangle facing out;
// the script cache reruns a script only for a new script or Blender; a game's model is packaged
// in its game's bundle and loads as a model; a machine without Blender stops the build naming the
// package.
#include "engine/anim/SkinnedModel.h"
#include "engine/core/AssetBundle.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFile.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/TempDir.h"
#include "tools/content_build/BlenderArt.h"
#include "tools/content_build/ContentBuilder.h"
#include "tools/content_build/GltfModel.h"
#include "tools/content_build/tests/ReportErrors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <unistd.h>

using namespace engine;
using namespace pipkin::content;
using engine::testing::SourceDir;
namespace fs = std::filesystem;

namespace {

// Tests the way from a Blender script to mesh files and on into a packaged game bundle. The rig
// tests read meshes that are already built, while the build tests write small scripts under m_Root
// and run BuildBlenderArt, mostly with a shell script in Blender's place. That shell script copies
// an exported sample rig, so a model script's text matters to the cache but not to the resulting
// mesh. Its runs are counted in a file under m_Root and compared with the report. SetUp gives each
// test an empty m_Root, and TearDown removes it.
class BlenderArtTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The process id keeps test processes running side by side out of each other's folders;
        // the removal below clears what an earlier process with the same id may have left.
        m_Root = fs::temp_directory_path() / ("blender-art-" + std::to_string(::getpid()));
        fs::remove_all(m_Root);
        fs::create_directories(m_Root / "art" / "models");
    }
    void TearDown() override {
        fs::remove_all(m_Root);
        EngineFixture::TearDown();
    }
    // A file that cannot be read fails the test without stopping it, and the caller still gets a
    // MeshFileData, so callers assert on its sizes before indexing into it.
    static MeshFileData LoadMesh(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        MeshFileData m;
        std::string error;
        EXPECT_TRUE(ReadMeshFile(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), m, error))
            << path << ": " << error;
        return m;
    }
    static void WriteText(const fs::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }
    // A stand-in for Blender: answers --version with `version`, and for a script copies the
    // sample rig's glTF to the output and counts the run.
    fs::path FakeBlender(const std::string& version) {
        // Needs an exported .glb in the build's model cache; with several there, the last one
        // listed is taken.
        fs::path glb;
        for (const auto& e : fs::directory_iterator(PIPKIN_MODEL_CACHE_DIR "/engine"))
            if (e.path().extension() == ".glb") glb = e.path();
        EXPECT_FALSE(glb.empty());
        const fs::path program = m_Root / "blender";
        WriteText(program, "#!/bin/sh\nif [ \"$1\" = --version ]; then echo '" + version + "'; exit 0; fi\n" +
                               "for a; do out=\"$a\"; done\necho run >> '" + (m_Root / "runs").string() + "'\n" +
                               "cp '" + glb.string() + "' \"$out\"\n");
        // A freshly written file is not executable, and the build has to start this one as a
        // program.
        fs::permissions(program, fs::perms::owner_all);
        return program;
    }
    // Counts one line per script run since SetUp. Before the first run the file does not exist,
    // the first getline fails and the result is 0.
    int Runs() const {
        std::ifstream in(m_Root / "runs");
        std::string line;
        int n = 0;
        while (std::getline(in, line)) ++n;
        return n;
    }
    fs::path m_Root;
};

} // namespace

TEST_F(BlenderArtTest, TheSampleRigHasItsThirtyBonesThreeClipsAndTwoEvents) {
    const MeshFileData rig = LoadMesh(PIPKIN_ENGINE_ART_DIR "/sample_rig.mesh");
    // Ten bones on the middle line and ten on each side make thirty. Together with the exact
    // count, finding each name shows that there are no bones beyond these.
    const char* bones[] = {"Root",       "Hips",      "Spine1",     "Spine2",     "Spine3",     "Neck",
                           "Head",       "HeadEnd",   "Jaw",        "Tail",       "Clavicle.L", "UpperArm.L",
                           "LowerArm.L", "Hand.L",    "Finger1.L",  "Finger2.L",  "UpperLeg.L", "LowerLeg.L",
                           "Foot.L",     "Toe.L",     "Clavicle.R", "UpperArm.R", "LowerArm.R", "Hand.R",
                           "Finger1.R",  "Finger2.R", "UpperLeg.R", "LowerLeg.R", "Foot.R",     "Toe.R"};
    ASSERT_EQ(rig.bones.size(), 30u);
    for (const char* b : bones) EXPECT_GE(rig.FindBone(b), 0) << b;
    EXPECT_EQ(rig.bones[rig.FindBone("Root")].parent, -1);
    EXPECT_EQ(rig.bones[rig.FindBone("Hand.R")].parent, rig.FindBone("LowerArm.R"));
    EXPECT_EQ(rig.bones[rig.FindBone("Toe.L")].parent, rig.FindBone("Foot.L"));

    // Every vertex is skinned, some on two bones.
    ASSERT_FALSE(rig.positions.empty());
    EXPECT_EQ(rig.boneWeights.size(), rig.positions.size());
    EXPECT_EQ(rig.normals.size(), rig.positions.size());
    EXPECT_EQ(rig.tangents.size(), rig.positions.size());
    EXPECT_EQ(rig.uv1.size(), rig.positions.size());
    // Looks at the second weight slot: a vertex with weights 0.6 and 0.4 counts, one moved wholly
    // by its first bone does not.
    EXPECT_TRUE(std::any_of(rig.boneWeights.begin(), rig.boneWeights.end(), [](const auto& w) { return w[1] > 0.3f; }));
    ASSERT_GE(rig.FindBlendShape("Smile"), 0);
    EXPECT_GT(rig.bounds.extents.y, 0.8f); // Y up: the figure is about 1.9 m tall

    // One eventArgument serves all the events of a clip, which is enough while no clip here has
    // more than one.
    struct ClipCase {
        const char* name;
        float length;
        std::vector<std::pair<const char*, float>> events;
        const char* eventArgument;
    };
    // Times are written as frames over 24, so Idle lasts 2 s, Walk 1 s and Wave 1.5 s, and
    // Footstep falls at 7 / 24, about 0.292 s.
    const ClipCase clips[] = {
        {"Idle", 48.0f / 24, {}, ""},
        {"Walk", 24.0f / 24, {{"Footstep", 7.0f / 24}}, "left"},
        {"Wave", 36.0f / 24, {{"Hello", 13.0f / 24}}, ""},
    };
    ASSERT_EQ(rig.clips.size(), 3u);
    size_t events = 0;
    for (const ClipCase& c : clips) {
        // Clips are looked up by name, so their order in the file is free.
        const int i = rig.FindClip(c.name);
        ASSERT_GE(i, 0) << c.name;
        const MeshFileClip& clip = rig.clips[i];
        EXPECT_NEAR(clip.length, c.length, 1e-3f) << c.name;
        EXPECT_FALSE(clip.channels.empty()) << c.name;
        ASSERT_EQ(clip.events.size(), c.events.size()) << c.name;
        for (size_t e = 0; e < c.events.size(); ++e) {
            EXPECT_EQ(clip.events[e].name, c.events[e].first);
            EXPECT_NEAR(clip.events[e].time, c.events[e].second, 1e-4f);
            EXPECT_EQ(clip.events[e].stringArgument, c.eventArgument);
        }
        events += clip.events.size();
    }
    EXPECT_EQ(events, 2u);

    // The low-memory copy keeps the skeleton and clips with fewer triangles.
    const MeshFileData low = LoadMesh(PIPKIN_ENGINE_ART_DIR "/sample_rig.low.mesh");
    // Only the triangles may shrink: a low copy that lost a bone or a clip could not play the same
    // animations.
    EXPECT_EQ(low.bones.size(), 30u);
    EXPECT_EQ(low.clips.size(), 3u);
    size_t fullIndices = 0, lowIndices = 0;
    for (const auto& sm : rig.subMeshes) fullIndices += sm.indices.size();
    for (const auto& sm : low.subMeshes) lowIndices += sm.indices.size();
    EXPECT_LT(lowIndices, fullIndices);
}

TEST_F(BlenderArtTest, TheSampleRigFacesForwardAndEveryTriangleFacesOutOfItsBox) {
    const MeshFileData rig = LoadMesh(PIPKIN_ENGINE_ART_DIR "/sample_rig.mesh");
    ASSERT_EQ(rig.bones.size(), 30u);
    // In the engine's space the figure looks along +Z with its left hand at -X.
    auto at = [&](const char* bone) { return Vector3(glm::inverse(rig.bones[rig.FindBone(bone)].inverseBindPose)[3]); };
    // Forward is read from pairs of bones: toes lie ahead of the foot, the jaw ahead of the head
    // and the tail behind the hips. The hands then settle left and right, so a mirrored export
    // fails even if it looks forward.
    EXPECT_GT(at("Toe.L").z, at("Foot.L").z + 0.1f);
    EXPECT_GT(at("Jaw").z, at("Head").z);
    EXPECT_LT(at("Tail").z, at("Hips").z);
    EXPECT_LT(at("Hand.L").x, -0.5f);
    EXPECT_GT(at("Hand.R").x, 0.5f);

    // Each box is the vertices its bone moves most; its triangles face away from its middle by
    // the engine's rule ((b - a) x (c - a) outwards), and so do their vertices' normals.
    ASSERT_EQ(rig.boneWeights.size(), rig.positions.size());
    std::vector<int> box(rig.positions.size());
    std::vector<Vector3> sum(rig.bones.size(), Vector3(0));
    std::vector<int> count(rig.bones.size(), 0);
    // A full pass over the vertices comes first, because a box's middle is known only once all its
    // vertices are summed.
    for (size_t v = 0; v < rig.positions.size(); ++v) {
        const auto& w = rig.boneWeights[v];
        // k is a slot among the vertex's weights, not a bone; boneIndices turns it into one. On
        // equal weights max_element picks the earlier slot.
        const size_t k = static_cast<size_t>(std::max_element(w.begin(), w.end()) - w.begin());
        box[v] = rig.boneIndices[v][k];
        sum[static_cast<size_t>(box[v])] += rig.positions[v];
        ++count[static_cast<size_t>(box[v])];
    }
    size_t triangles = 0, inwards = 0, normalsAgainst = 0;
    for (const auto& sm : rig.subMeshes)
        for (size_t i = 0; i + 2 < sm.indices.size(); i += 3, ++triangles) {
            const uint32_t ia = sm.indices[i], ib = sm.indices[i + 1], ic = sm.indices[i + 2];
            // A triangle across two boxes would have no single middle to face away from, so the
            // test stops here instead of counting it.
            ASSERT_TRUE(box[ia] == box[ib] && box[ib] == box[ic]) << "triangle " << i / 3 << " spans two boxes";
            // The count cannot be zero, since the triangle's own corners were counted into this
            // box.
            const Vector3 middle = sum[static_cast<size_t>(box[ia])] / float(count[static_cast<size_t>(box[ia])]);
            const Vector3 a = rig.positions[ia], b = rig.positions[ib], c = rig.positions[ic];
            const Vector3 face = glm::cross(b - a, c - a);
            // With the middle at the origin, a (1,0,0), b (1,1,0) and c (1,0,1) give the face
            // (1,0,0) and a dot product of 1, so it faces out; swapping b and c gives -1. Zero
            // counts as wrong too, which catches triangles without area.
            if (glm::dot(face, (a + b + c) / 3.0f - middle) <= 0) ++inwards;
            if (glm::dot(face, rig.normals[ia] + rig.normals[ib] + rig.normals[ic]) <= 0) ++normalsAgainst;
        }
    // Without a floor on the count, a mesh with no triangles would pass both zero checks below.
    EXPECT_GT(triangles, 5000u);
    EXPECT_EQ(inwards, 0u) << "of " << triangles << " triangles";
    EXPECT_EQ(normalsAgainst, 0u) << "of " << triangles << " triangles";
}

TEST_F(BlenderArtTest, AScriptRunsAgainOnlyWhenItAModuleItImportsOrBlendersVersionChanges) {
    // figure.py imports the art's shapes.py (which imports colours.py) beside the standard modules;
    // sounds.py beside them is not imported.
    const fs::path art = m_Root / "art";
    // The import lines vary on purpose: a list, an alias with a trailing comment, and a
    // from-import in shapes.py, so the search for modules has to cope with each form.
    WriteText(art / "models" / "figure.py", "# one\nimport os, sys\nimport shapes as s  # ours\nimport bpy\n");
    WriteText(art / "shapes.py", "from colours import warm\nimport math\n");
    WriteText(art / "colours.py", "warm = 1\n");
    WriteText(art / "sounds.py", "# not a model's\n");
    BlenderArtOptions options{
        {m_Root / "art"}, m_Root / "out", m_Root / "cache", FakeBlender("Blender 3.4.1").string()};
    // runsAfter is the total since the test began, while ran speaks of this step alone.
    struct Step {
        const char* what;
        std::function<void()> change;
        int runsAfter;
        bool ran;
    };
    const Step steps[] = {
        {"cold", [] {}, 1, true},
        {"warm", [] {}, 1, false},
        {"script changed", [&] { WriteText(art / "models" / "figure.py", "# two\nimport shapes\n"); }, 2, true},
        {"Blender changed", [&] { options.blender = FakeBlender("Blender 3.6.0").string(); }, 3, true},
        {"warm again", [] {}, 3, false},
        {"imported module changed", [&] { WriteText(art / "shapes.py", "from colours import warm\n# more\n"); }, 4,
         true},
        {"module of a module changed", [&] { WriteText(art / "colours.py", "warm = 2\n"); }, 5, true},
        {"a module nobody imports changed", [&] { WriteText(art / "sounds.py", "# changed\n"); }, 5, false},
    };
    for (const Step& s : steps) {
        s.change();
        BlenderArtReport report;
        std::string error;
        ASSERT_TRUE(BuildBlenderArt(options, report, error)) << s.what << ": " << error;
        EXPECT_EQ(Runs(), s.runsAfter) << s.what;
        ASSERT_EQ(report.models.size(), 1u);
        EXPECT_EQ(report.scriptsRun(), s.ran ? 1 : 0) << s.what;
        // The mesh must be there after cached steps as well as after runs.
        EXPECT_EQ(LoadMesh(m_Root / "out" / "figure.mesh").bones.size(), 30u) << s.what;
    }
}

TEST_F(BlenderArtTest, AGameModelIsPackagedInItsGamesBundleAndLoadsAsAModel) {
    // As the build does for a game: the models go into a generated folder at the place its
    // models/folder.txt names, which the content build takes in beside content/.
    WriteText(m_Root / "art" / "models" / "figure.py", "# one\n");
    const fs::path generated = m_Root / "generated", out = m_Root / "package";
    const std::string folder = "Assets/Games/Brasko/_Resources_/Models";
    // The output folder is generated plus the asset folder, so a mesh's path below generated is
    // the asset path that LoadAsset is given later.
    BlenderArtOptions options{
        {m_Root / "art"}, generated / folder, m_Root / "cache", FakeBlender("Blender 3.4.1").string()};
    BlenderArtReport art;
    std::string error;
    ASSERT_TRUE(BuildBlenderArt(options, art, error)) << error;
    const BuildReport report =
        BuildContent({SourceDir() / "tools/content_build/tests/data/fixture", out, 2, false, {generated}});
    ASSERT_TRUE(report.ok()) << contenttest::Errors(report);

    // The game's bundle, opened as the app opens it, gives the model with its skeleton and clips,
    // and the low-memory copy beside it.
    auto bundle = AssetBundle::LoadFromFile(out / "StreamingAssets/brasko", 0, &error);
    ASSERT_TRUE(bundle) << error;
    // Both copies must carry the whole skeleton and all three clips, so that either can stand in
    // for the other.
    for (const char* name : {"figure.mesh", "figure.low.mesh"}) {
        auto model = bundle->LoadAsset<SkinnedModel>(folder + "/" + name);
        ASSERT_TRUE(model) << name;
        EXPECT_EQ(model->skeleton().size(), 30u) << name;
        EXPECT_EQ(model->clips().size(), 3u) << name;
        EXPECT_TRUE(model->GetClip("Walk")) << name;
        auto root = model->Instantiate(nullptr);
        EXPECT_TRUE(root->GetComponent<SkinnedMeshRenderer>()) << name;
    }
    bundle->Unload(true);
}

TEST_F(BlenderArtTest, WithoutBlenderTheBuildStopsNamingThePackage) {
    WriteText(m_Root / "art" / "models" / "figure.py", "# one\n");
    // The program path lies in the emptied m_Root, where nothing creates it, so the test gives the
    // same result on a machine that has Blender installed.
    BlenderArtOptions options{{m_Root / "art"}, m_Root / "out", m_Root / "cache", (m_Root / "no-blender").string()};
    BlenderArtReport report;
    std::string error;
    EXPECT_FALSE(BuildBlenderArt(options, report, error));
    EXPECT_EQ(error, kBlenderMissing);
    // Comparing with the constant alone would still pass if its wording lost the package name, so
    // the name is checked separately.
    EXPECT_NE(error.find("'blender'"), std::string::npos);
    EXPECT_FALSE(fs::exists(m_Root / "out" / "figure.mesh"));
}

TEST_F(BlenderArtTest, AMarkerGivesAnEventNameAndItsArgument) {
    struct Case {
        const char* marker;
        const char* name;
        const char* text;
        float number;
        int integer;
    };
    // The text after the colon is kept as the string argument even when it is also a number. "2"
    // fills both numeric arguments, "0.5" gives the float 0.5 and the integer 0, and "left" leaves
    // both at 0.
    const Case cases[] = {
        {"Hello", "Hello", "", 0, 0},
        {"Footstep:left", "Footstep", "left", 0, 0},
        {"Jump:2", "Jump", "2", 2, 2},
        {"Slow:0.5", "Slow", "0.5", 0.5f, 0},
    };
    for (const Case& c : cases) {
        MeshFileEvent e = EventFromMarker(c.marker);
        EXPECT_EQ(e.name, c.name) << c.marker;
        EXPECT_EQ(e.stringArgument, c.text) << c.marker;
        EXPECT_FLOAT_EQ(e.floatArgument, c.number) << c.marker;
        EXPECT_EQ(e.intArgument, c.integer) << c.marker;
    }
}

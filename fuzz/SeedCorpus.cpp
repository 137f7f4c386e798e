// Writes the binary seeds of the fuzz corpus (bundles, meshes, binary string tables, preference
// files) with the
// project's own writers, so the seeds are what the app really reads. tools/fuzz.sh --seeds runs
// it (with sox for the sound seeds); the text seeds are written by hand.
// Usage: fuzz_seed_corpus <source root> <corpus folder>
#include "engine/testing/LinkedLibraries.h"

#include "engine/io/BundleFile.h"
#include "engine/io/BundleWriter.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFile.h"
#include "tools/content_build/LocaleTableWriter.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Root folder that Write puts every seed under. main sets it from the second argument before the
// first Write; while it is empty, seeds would land relative to the working directory.
fs::path g_Corpus;

void Write(const std::string& target, const std::string& file, const std::string& bytes) {
    fs::create_directories(g_Corpus / target);
    std::ofstream out(g_Corpus / target / file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "cannot write %s/%s\n", target.c_str(), file.c_str());
        std::exit(1);
    }
}

// Returns the file byte for byte. A file that cannot be opened ends the run, so the content files
// named in Bundles and StringTables must exist under the source root.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        std::exit(1);
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Bytes(const std::vector<std::uint8_t>& v) { return {v.begin(), v.end()}; }

// A version 2 triangle on two bones with a blend shape and a clip with one event.
std::string SkinnedTriangleMeshFile() {
    // The vertex lists run in parallel, one entry for each of the three positions; adding a vertex
    // means extending them all, the blend shape's two lists included.
    engine::MeshFileData m;
    m.name = "Skinned";
    m.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    m.normals = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
    m.tangents = {{1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, -1}};
    m.uv0 = m.uv1 = {{0, 0}, {1, 0}, {0, 1}};
    m.colors = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 128}};
    m.boneIndices = {{0, 0, 0, 0}, {0, 1, 0, 0}, {1, 0, 0, 0}};
    // Each vertex's weights add up to 1. The middle vertex is split 0.5 and 0.5 between bones 0
    // and 1, so the seed holds a real blend as well as vertices tied to one bone.
    m.boneWeights = {{1, 0, 0, 0}, {0.5f, 0.5f, 0, 0}, {1, 0, 0, 0}};
    m.subMeshes = {{{0, 1, 2}, "Body"}};
    m.blendShapes = {{"Open", {{0, 0, 0}, {0, 0.1f, 0}, {0, 0, 0}}, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}};
    // Root has parent -1, meaning none, and Arm has parent 0, the index of Root in this list, so
    // the order of the bones matters.
    m.bones = {{"Root", -1, {0, 0, 0}, {1, 0, 0, 0}, {1, 1, 1}, engine::Matrix4x4(1.0f)},
               {"Arm", 0, {0, 1, 0}, {1, 0, 0, 0}, {1, 1, 1}, engine::Matrix4x4(1.0f)}};
    engine::MeshFileClip clip{"Wave", 1, {}, {}};
    // Two key times, 0 and 1, share eight values, four for each key. The second four, 0, 0, 0.2
    // and 0.98, have a length of about 1, as a rotation needs.
    clip.channels.push_back({1,
                             engine::MeshFileChannelProperty::Rotation,
                             engine::MeshFileInterpolation::Linear,
                             {0, 1},
                             {0, 0, 0, 1, 0, 0, 0.2f, 0.98f}});
    clip.events.push_back({0.5f, "Footstep", "left", 0, 0});
    m.clips = {clip};
    return Bytes(engine::WriteMeshFile(m));
}

// Built through engine::Mesh and its Serialize, where SkinnedTriangleMeshFile fills a MeshFileData
// for WriteMeshFile, so the corpus holds output of both writers.
std::string TriangleMesh() {
    auto mesh = engine::MakeRef<engine::Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh->SetUVs({{0, 0}, {1, 0}, {0, 1}});
    mesh->SetColors32({{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 128}});
    mesh->SetTriangles({0, 1, 2});
    // Normals are worked out from the positions and triangles, so this has to follow both setters.
    mesh->RecalculateNormals();
    mesh->SetName("Triangle");
    return Bytes(mesh->Serialize());
}

std::string WideTwoPartMesh() {
    auto mesh = engine::MakeRef<engine::Mesh>();
    // Four vertices would fit 16-bit indices; the wide format is asked for so that a seed carries
    // 32-bit ones.
    mesh->SetIndexFormat(engine::IndexFormat::UInt32);
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    // The count is raised before part 1 is filled. The two triangles share the diagonal from
    // corner 0 to corner 2 and together make a unit square.
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles({0, 1, 2}, 0);
    mesh->SetTriangles({0, 2, 3}, 1);
    return Bytes(mesh->Serialize());
}

std::string EmptyMesh() { return Bytes(engine::MakeRef<engine::Mesh>()->Serialize()); }

// A tenth of a second of a 440 Hz square wave, 16-bit mono PCM at 8 kHz.
std::string TinyWav() {
    const int frames = 800;
    // Both helpers append the lowest byte first, as WAV requires, whatever the host's byte order:
    // 1636 (0x0664) becomes 64 06 00 00.
    auto u32 = [](std::string& s, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) s += static_cast<char>(v >> (8 * i));
    };
    auto u16 = [](std::string& s, std::uint16_t v) {
        s += static_cast<char>(v);
        s += static_cast<char>(v >> 8);
    };
    std::string w = "RIFF";
    // The RIFF size leaves out its own 8-byte header: 36 + 800 * 2 = 1636, for a file of 1644
    // bytes.
    u32(w, 36 + frames * 2);
    w += "WAVEfmt ";
    u32(w, 16);
    u16(w, 1);
    u16(w, 1);
    u32(w, 8000);
    // Bytes per second: 8000 frames of one 2-byte sample. The next two fields, 2 bytes per frame
    // and 16 bits per sample, must agree with it.
    u32(w, 16000);
    u16(w, 2);
    u16(w, 16);
    w += "data";
    u32(w, frames * 2);
    // The level flips every 9 samples, so a period is 18 samples and 8000 / 18 gives about 444 Hz.
    // As signed 16-bit values the levels are 8192 and -8192.
    for (int i = 0; i < frames; ++i) u16(w, (i / 9) % 2 ? 0x2000 : 0xE000);
    return w;
}

// The mesh and sound paths must match the names Bundles adds to assets.bundle, or the animation
// would refer to entries its own bundle lacks.
const char* kAnimation = R"({"$type": "VumoMesh.MeshAnimation", "m_AnchorPoint": [0.5, 0.1], "m_ContentSize": [2, 3],
 "m_FramesPerSecond": 8, "m_PixelsPerMeter": 100,
 "m_Frames": [{"m_Meshes": ["Assets/Seed/Triangle.mesh"], "m_AudioClips": ["Assets/Seed/Beep.wav"]}],
 "m_Layers": [{"m_Meshes": ["Assets/Seed/Triangle.mesh"]}]})";

void Check(const engine::IoResult& r) {
    if (!r) {
        std::fprintf(stderr, "bundle: %s\n", r.error().c_str());
        std::exit(1);
    }
}

// Hands back the bytes only when the writer succeeds; a failure ends the process, so no partial
// bundle reaches the corpus.
std::string Build(const engine::BundleWriter& writer) {
    std::string bytes;
    if (engine::IoResult r = writer.Build(bytes); !r) {
        std::fprintf(stderr, "bundle: %s\n", r.error().c_str());
        std::exit(1);
    }
    return bytes;
}

void Bundles(const fs::path& source) {
    // A writer with nothing added gives the smallest case, a bundle without entries.
    Write("bundle", "empty.bundle", Build(engine::BundleWriter()));

    engine::BundleWriter assets;
    Check(assets.Add("Assets/Seed/Triangle.mesh", "mesh", TriangleMesh(), engine::BundleEntry::kMainAsset));
    Check(assets.Add("Assets/Seed/Readme.txt", "text", "a text asset"));
    Check(assets.Add("Assets/Seed/Walk.asset", "object", kAnimation, engine::BundleEntry::kMainAsset));
    Check(assets.Add("Assets/Seed/Beep.wav", "audio", TinyWav()));
    Write("bundle", "assets.bundle", Build(assets));

    engine::BundleWriter resources;
    Check(resources.Add("Assets/Seed/Resources/Greeting.txt", "text", "hello"));
    Check(
        resources.Add("Assets/Seed/Resources/Parts.mesh", "mesh", WideTwoPartMesh(), engine::BundleEntry::kGenerated));
    // A resource name is a second way to reach an asset: it points at the path of an entry added
    // just above, so the path and kind must be the same in both calls.
    Check(resources.AddResource("Seed/Greeting", "Assets/Seed/Resources/Greeting.txt", "text"));
    Check(resources.AddResource("Seed/Parts", "Assets/Seed/Resources/Parts.mesh", "mesh"));
    Write("bundle", "resources.bundle", Build(resources));

    // These two entries come from the project's real content, stored under Assets/Seed names
    // instead of their source paths.
    const fs::path nav = source / "content/Assets/Framework/VumoNavigation/Resources/VumoNavigation";
    engine::BundleWriter templates;
    Check(templates.Add("Assets/Seed/CircleWipeFill.mat", "material", Read(nav / "CircleWipeFill.mat.json")));
    Check(templates.Add("Assets/Seed/CircleWipeTransition.prefab", "template",
                        Read(nav / "CircleWipeTransition.prefab.json")));
    Write("bundle", "template.bundle", Build(templates));
}

void StringTables(const fs::path& source) {
    std::string table, error;
    // The first table mixes scripts whose UTF-8 lengths differ: "hello" takes 5 bytes, the five
    // Japanese characters 15. The second names "en" twice, first with no entries.
    const std::string sources[] = {
        R"({"en": {"hello": "Hello"}, "ar": {"hello": "مرحبا"}, "ja": {"hello": "こんにちは"}})",
        R"({"en": {}, "en": {"a": ""}})",
        Read(source / "content/Assets/Framework/WexoLocale/_Resources_/WexoLocale/LocaleTable.loctable.json"),
    };
    const char* names[] = {"three-languages.bin", "empty-block.bin", "content.bin"};
    // Source i is saved under names[i], so both arrays and this bound of 3 have to change
    // together.
    for (int i = 0; i < 3; ++i) {
        if (!pipkin::content::WriteLocaleTable(sources[i], table, error)) {
            std::fprintf(stderr, "string table: %s\n", error.c_str());
            std::exit(1);
        }
        Write("binary_string_table", names[i], table);
    }
}

// Preference files as PlayerPrefs writes them, in a data folder of their own: one with values of
// every type the app keeps, and a fresh one without any.
void PreferenceFiles() {
    // mkdtemp replaces the six X characters in place, which is why the path is kept in a
    // modifiable string.
    std::string home = (fs::temp_directory_path() / "pipkin-seeds-XXXXXX").string();
    if (!::mkdtemp(home.data())) {
        std::fprintf(stderr, "cannot make a temporary folder\n");
        std::exit(1);
    }
    ::setenv("PIPKIN_HOME", home.c_str(), 1);
    auto save = [](const char* name) {
        if (!engine::PlayerPrefs::Flush()) std::exit(1);
        engine::PlayerPrefs::ResetForTesting(); // closes the file with its log folded in
        Write("player_prefs", name, Read(engine::Paths::persistentDataPath() / "prefs.sqlite"));
    };
    engine::PlayerPrefs::ResetForTesting();
    // The result is dropped: the call only makes PlayerPrefs use its store, and nothing is set
    // before fresh.sqlite is saved.
    engine::PlayerPrefs::GetInt("numberOfLaunches");
    save("fresh.sqlite");
    // The home folder is still the same, so these values go into the store that fresh.sqlite was
    // copied from.
    engine::PlayerPrefs::SetInt("numberOfLaunches", 3);
    engine::PlayerPrefs::SetFloat("ABTestList/Intro/Roll", 0.42f);
    engine::PlayerPrefs::SetString("ABTestList/CachedConfig", R"({"tests": []})");
    engine::PlayerPrefs::SetString("PipkinBundle.Onboarding.BeganAsNewInstall", "");
    save("values.sqlite");
    // With an error code, a folder that cannot be removed does not throw, and the seeds already
    // written stand.
    std::error_code ec;
    fs::remove_all(home, ec);
}

} // namespace

int main(int argc, char** argv) {
    PipkinRegisterLinkedLibraries();
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_seed_corpus <source root> <corpus folder>\n");
        return 2;
    }
    const fs::path source = argv[1];
    g_Corpus = argv[2];
    Bundles(source);
    Write("mesh", "triangle.mesh", TriangleMesh());
    Write("mesh", "wide-two-parts.mesh", WideTwoPartMesh());
    Write("mesh", "no-vertices.mesh", EmptyMesh());
    Write("mesh", "skinned-v2.mesh", SkinnedTriangleMeshFile());
    // The same bytes go to a second target's folder, since mesh and mesh_file each have a corpus
    // of their own.
    Write("mesh_file", "skinned-v2.mesh", SkinnedTriangleMeshFile());
    Write("mesh_file", "triangle-v1.mesh", TriangleMesh());
    Write("mesh_file", "wide-two-parts-v1.mesh", WideTwoPartMesh());
    StringTables(source);
    PreferenceFiles();
    return 0;
}

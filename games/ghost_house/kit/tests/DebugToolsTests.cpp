// The developer tools: the mesh exporter's numbering, number format and missing colours.
#include "games/ghost_house/kit/ObjExporter.h"

#include "engine/render/Mesh.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/TempDir.h"

#include <gtest/gtest.h>

#include <locale>

namespace Wispen {
namespace {

// Checks the text written for exported meshes and for the log's additional app data. Quad builds
// small meshes with known coordinates, so the expected lines can be worked out by hand.
class GhostDebug : public engine::testing::EngineFixture {};

engine::Ref<engine::Mesh> Quad(int vertexCount, bool coloured) {
    auto m = engine::MakeRef<engine::Mesh>();
    std::vector<engine::Vector3> v;
    for (int i = 0; i < vertexCount; ++i) v.emplace_back(0.5f * i, 1.25f, 0);
    m->SetVertices(v);
    if (coloured) m->SetColors32(std::vector<engine::Color32>(v.size(), engine::Color32(255, 0, 0, 255)));
    m->SetTriangles(vertexCount == 4 ? std::vector<int>{0, 1, 2, 0, 2, 3} : std::vector<int>{0, 1, 2});
    return m;
}

TEST_F(GhostDebug, ExportedMeshesNumberOnAndWriteInvariantNumbers) {
    // A decimal-comma language must not change the file (where the machine has one).
    const std::locale saved = std::locale::global(std::locale::classic());
    try {
        // Constructing a named locale the machine lacks throws; the test then goes on under the
        // classic one.
        std::locale::global(std::locale("de_DE.UTF-8"));
    } catch (const std::exception&) {}
    int offset = 0;
    const std::string first = ObjExporter::NewMeshToString(Quad(4, true).get(), offset);
    const std::string second = ObjExporter::NewMeshToString(Quad(3, false).get(), offset);
    // Restored before the checks, so none of them can leave the changed locale to later tests.
    std::locale::global(saved);
    // The offset carries the vertex count across calls: 4 + 3 = 7.
    EXPECT_EQ(offset, 7);
    // Vertex 1 has x 0.5, written negated. Its z is 0, so the final 1 comes from the full red.
    EXPECT_NE(first.find("v -0.5 1.25 1\n"), std::string::npos) << first;
    EXPECT_NE(first.find("vn -1 0 0\n"), std::string::npos) << first;
    // Indexes 0, 1, 2 become 5, 6, 7: one for counting from 1, four for the first mesh's vertices.
    EXPECT_NE(second.find("f 5/5/5 6/6/6 7/7/7\n"), std::string::npos) << "the second mesh numbers from 5";
    EXPECT_NE(second.find("v -1 1.25 0\n"), std::string::npos) << "no colour counts as black: " << second;
    EXPECT_EQ(second.find("vn "), std::string::npos);
    EXPECT_EQ(ObjExporter::NewMeshToString(nullptr, offset), "");

    engine::testing::TempDir dir("obj");
    ASSERT_TRUE(ObjExporter::MeshesToFile({Quad(4, true), Quad(3, true)}, dir / "frames.obj"));
    EXPECT_NE(engine::testing::ReadFile(dir / "frames.obj").find("f 5/5/5"), std::string::npos);
}

TEST_F(GhostDebug, AdditionalAppDataNamesTheSceneAndTime) {
    engine::SceneManager::CreateScene("Attic");
    const std::string text = LogHandler::GetAdditionalAppData();
    // rfind from position 0 can match only at the start, so this checks the prefix.
    EXPECT_EQ(text.rfind("Current scene: ", 0), 0u) << text;
    EXPECT_NE(text.find("Time spent in app: "), std::string::npos);
}

} // namespace
} // namespace Wispen

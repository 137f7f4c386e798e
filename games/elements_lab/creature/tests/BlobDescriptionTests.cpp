// The element description: the sample content file read field by field, the new asset's values,
// bad data brought to defaults, the symbol rule of the scoped key, the rest outline and the radius.
#include "games/elements_lab/creature/BlobDescription.h"

#include "engine/render/Mesh.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace Zintra {
namespace {

using Description = engine::testing::EngineFixture;

// A file that cannot be opened gives an empty string rather than an error, so the caller checks
// the text before parsing it; otherwise a missing sample would look like a parse failure.
std::string ReadSample(const char* name) {
    std::ifstream in(engine::testing::SourceDir() / "games/elements_lab/creature/tests/data/Elements" / name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Uses EXPECT rather than ASSERT because gtest's fatal assertions only compile in functions
// returning void. After a failed parse the null reference still reaches the caller, so a test that
// goes on to use the fields asserts the result first.
engine::Ref<BlobDescription> Read(const std::string& text) {
    std::string error;
    auto d = BlobDescription::FromJsonText(text, error);
    EXPECT_TRUE(d) << error;
    return d;
}

TEST_F(Description, TheSampleContentFileReadsEveryKindOfField) {
    const std::string text = ReadSample("H.asset");
    ASSERT_FALSE(text.empty());
    auto d = Read(text);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Symbol(), "H");
    EXPECT_EQ(d->ShapeType, BlobShapeType::BLOB);
    EXPECT_EQ(d->AtomicNumber, 1);
    EXPECT_EQ(d->BlobColor, engine::Color(0.55f, 0.8f, 1.0f, 1.0f));
    EXPECT_EQ(d->FaceTemplate, "Blob/Faces/Round");
    EXPECT_EQ(d->Texture, "Textures/Elements/H.png");
    EXPECT_FLOAT_EQ(d->VoicePitch, 1.2f);
    // Fatal on purpose: with an empty list the index below would be out of range.
    ASSERT_EQ(d->OutgrowthInstances.size(), 1u);
    EXPECT_EQ(d->OutgrowthInstances[0].outgrowth, "Blob/Outgrowths/Spike");
    EXPECT_EQ(d->OutgrowthInstances[0].position, engine::Vector3(0.0f, 1.0f, 0.0f));
    ASSERT_EQ(d->evos.size(), 2u);
    EXPECT_EQ(d->evos[0].TargetDescription, "He");
    EXPECT_EQ(d->evos[0].Condition, BlobEvoCondition::HEAT);
    EXPECT_FLOAT_EQ(d->evos[0].Percent, 0.5f);
    EXPECT_TRUE(d->evos[0].ChainEvo);
    EXPECT_EQ(d->evos[1].Condition, BlobEvoCondition::VOLTAGE);
    EXPECT_TRUE(d->evos[1].Secret);
    EXPECT_FLOAT_EQ(d->evos[1].Time, 2.0f);
}

TEST_F(Description, AMissingFieldKeepsTheNewAssetsValue) {
    // Only the type tag is present, so each value checked below comes from the description itself
    // and none from the text.
    auto d = Read(R"({"$type": "Zintra.BlobDescription"})");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->ShapeType, BlobShapeType::BLOB);
    EXPECT_EQ(d->Edges, 8);
    EXPECT_EQ(d->AtomicNumber, -1);
    EXPECT_EQ(d->GasColor, engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(d->BlobColor, engine::Color(1.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_EQ(d->SmokeColor, engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(d->Floats);
    EXPECT_FLOAT_EQ(d->GasTailSpeed, 0.35f);
    EXPECT_FLOAT_EQ(d->Core, 0.8f);
    EXPECT_FLOAT_EQ(d->BlobStrength, 1.5f);
    EXPECT_FLOAT_EQ(d->Friction, 0.1f);
    EXPECT_TRUE(d->evos.empty());
    // The text lists no outgrowths, so the defaults of an instance are read from one constructed
    // directly.
    BlobOutgrowthInstance o;
    EXPECT_EQ(o.color, engine::Color(0.0f, 1.0f, 1.0f, 1.0f));
}

TEST_F(Description, BadValuesGetDefaultsOrTheirRangeAndUnsafeKeysAreDropped) {
    // One document carries all the bad values at once, which also shows that a bad field costs
    // only itself: parsing still succeeds and the other fields are still judged one by one.
    auto d = Read(R"({"$type": "Zintra.BlobDescription", "ShapeType": "CUBE", "Edges": 400, "Width": "wide",
        "BlobColor": [1, 2], "Wet": 1, "GasTailCount": -3, "FaceTemplate": "../../etc/passwd",
        "Texture": "Textures//x.png", "AttachedObjects": ["Blob/Hat", "/abs", 7],
        "OutgrowthInstances": [3, {"position": "up", "color": [0.5, 0.5, 0.5]}],
        "evos": [{"TargetDescription": "../He", "Condition": "BOIL", "Percent": 0, "Time": -1}, "x"]})");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->ShapeType, BlobShapeType::BLOB);
    // A number out of range is brought to the nearest limit, so 400 becomes the maximum and not
    // the default of 8. A value of the wrong type, such as the text given for Width, has no
    // nearest limit and gets the default.
    EXPECT_EQ(d->Edges, BlobDescription::kMaxBlobEdges) << "the creature mesh holds 24 bones";
    EXPECT_FLOAT_EQ(d->Width, 1.0f);
    // Two components are too few for a colour, so the whole default stays instead of a half-filled
    // mix. Three are enough, as the outgrowth below shows: its alpha becomes 1.
    EXPECT_EQ(d->BlobColor, engine::Color(1.0f, 0.0f, 1.0f, 1.0f));
    // The number 1 does not count as true; a flag needs a JSON boolean.
    EXPECT_FALSE(d->Wet);
    EXPECT_EQ(d->GasTailCount, 0);
    EXPECT_EQ(d->FaceTemplate, "");
    EXPECT_EQ(d->Texture, "");
    // Bad list entries are removed, not blanked: the absolute path and the number 7 go, and one of
    // three entries is left.
    EXPECT_EQ(d->AttachedObjects, std::vector<std::string>{"Blob/Hat"});
    // The bare 3 is no object and is skipped, while the object with an unreadable position stays
    // and only that field falls back to zero.
    ASSERT_EQ(d->OutgrowthInstances.size(), 1u);
    EXPECT_EQ(d->OutgrowthInstances[0].position, engine::Vector3(0.0f));
    EXPECT_EQ(d->OutgrowthInstances[0].color, engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    ASSERT_EQ(d->evos.size(), 1u);
    EXPECT_EQ(d->evos[0].TargetDescription, "");
    EXPECT_EQ(d->evos[0].Condition, BlobEvoCondition::OFF);
    // Percent 0 and Time -1 are replaced by 1, not raised to a lower limit as GasTailCount is.
    EXPECT_FLOAT_EQ(d->evos[0].Percent, 1.0f);
    EXPECT_FLOAT_EQ(d->evos[0].Time, 1.0f);

    // Too few edges for any form, and a gas may hold more than a ring.
    EXPECT_EQ(Read(R"({"$type": "Zintra.BlobDescription", "Edges": 0})")->Edges, BlobDescription::kMinEdges);
    EXPECT_EQ(Read(R"({"$type": "Zintra.BlobDescription", "ShapeType": "GAS", "Edges": 30})")->Edges, 30);

    std::string error;
    // Three ways to get no description at all: valid JSON that is not an object, an object of
    // another type, and text cut off in the middle.
    EXPECT_FALSE(BlobDescription::FromJsonText("[1, 2]", error));
    EXPECT_FALSE(BlobDescription::FromJsonText(R"({"$type": "Zintra.Nothing"})", error));
    EXPECT_FALSE(BlobDescription::FromJsonText(R"({"$type": "Zintra.BlobDescription", )", error));
}

TEST_F(Description, OnlyPlainSymbolsMakeAScopedKeyAndTheRestLoadNothing) {
    // An empty key means the symbol is refused. Separators, dots and control characters each rule
    // a symbol out, so it can never name a path outside its folder.
    struct Case {
        const char* symbol;
        const char* key;
    } const cases[] = {
        {"H", "Elements/H.asset"},
        {"Uuo", "Elements/Uuo.asset"},
        {"", ""},
        {"..", ""},
        {"../H", ""},
        {"Elements/H", ""},
        {"a\\b", ""},
        {"H.asset", ""},
        {"/H", ""},
        {"H\n", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BlobDescription::DescriptionKey(c.symbol), c.key) << c.symbol;
        // For a refused symbol, Load must also return null instead of trying the empty key.
        if (!*c.key) {
            EXPECT_FALSE(BlobDescription::Load(c.symbol)) << c.symbol;
        }
    }
    // No game's scope is loaded here: even a plain symbol finds nothing, and nothing breaks.
    EXPECT_FALSE(BlobDescription::Load("H"));
}

TEST_F(Description, TheRestOutlineStartsAtTheTopAndRunsTowardsPlusXSymmetrically) {
    BlobDescription d;
    d.Width = 2.0f;
    d.Height = 1.0f;
    // All three counts divide by four, so top, side and bottom fall on sampled points: indices 0,
    // 2 and 4 for 8 edges, 0, 6 and 12 for 24.
    for (int edges : {8, 12, 24}) {
        d.Edges = edges;
        std::vector<engine::Vector2> path;
        d.CreatePath(path);
        ASSERT_EQ(path.size(), size_t(edges));
        EXPECT_NEAR(path[0].x, 0.0f, 1e-5f);
        EXPECT_NEAR(path[0].y, 1.0f, 1e-5f) << "the top control point";
        EXPECT_GT(path[1].x, 0.0f) << "towards +x first";
        // Centre 0.5 and equal scales: a mirror image about the y axis, the bottom point halfway.
        EXPECT_NEAR(path[size_t(edges / 2)].y, -1.0f, 1e-4f);
        // Point i is paired with point edges - i: with 8 edges, 1 mirrors 7, and 4 mirrors itself,
        // which forces its x to 0. Index 0 is left out because its partner would lie past the end.
        for (int i = 1; i < edges; ++i) {
            EXPECT_NEAR(path[size_t(i)].x, -path[size_t(edges - i)].x, 1e-4f) << edges << " " << i;
            EXPECT_NEAR(path[size_t(i)].y, path[size_t(edges - i)].y, 1e-4f) << edges << " " << i;
        }
        // The widest point is at the side control point (2, 0) when the side is a sampled point.
        if (edges % 4 == 0) {
            EXPECT_NEAR(path[size_t(edges / 4)].x, 2.0f, 1e-4f);
        }
    }
    // A higher centre raises the sides; bigger side handles push the outline out between points.
    d.Edges = 8;
    d.Center = 0.75f;
    std::vector<engine::Vector2> raised;
    d.CreatePath(raised);
    // Index 2 of 8 is the side point, at height 0 while the centre was 0.5.
    EXPECT_GT(raised[2].y, 0.0f);
    d.Edges = 0;
    // The vector still holds the eight points of the previous call, so this also checks that
    // CreatePath clears its output.
    d.CreatePath(raised);
    EXPECT_TRUE(raised.empty());
}

TEST_F(Description, TheRadiusIsTheLargerHalfExtentOrTheShapeMeshsLargerSide) {
    BlobDescription d;
    d.Width = 2.0f;
    d.Height = 1.0f;
    // Width and Height act as half extents, so the radius is the larger of 2 and 1, not half of
    // it.
    EXPECT_FLOAT_EQ(d.Radius(), 2.0f);
    d.ShapeType = BlobShapeType::MESH;
    EXPECT_FLOAT_EQ(d.Radius(), 2.0f) << "a MESH without its mesh falls back";
    auto mesh = engine::MakeRef<engine::Mesh>();
    // The triangle spans 3 in x (-1.5 to 1.5) and 1.25 in y (-0.5 to 0.75), so the larger full
    // side is 3.
    mesh->SetVertices({{-1.5f, -0.5f, 0.0f}, {1.5f, -0.5f, 0.0f}, {0.0f, 0.75f, 0.0f}});
    mesh->SetTriangles({0, 1, 2});
    d.SetShapeMesh(mesh);
    // If the scale counted, the radius would be 12 instead of 3.
    d.MeshScale = 4.0f;
    EXPECT_FLOAT_EQ(d.Radius(), 3.0f) << "twice the extents, unscaled";
}

} // namespace
} // namespace Zintra

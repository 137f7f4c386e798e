// The level document: its written form (member order, indent, vectors with their derived members,
// rotations with Euler angles, Base64), a round trip, and damaged documents whose bad members are
// skipped and logged while the rest still reads.
#include "games/inventions/kit/LevelDocument.h"

#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <random>

namespace {

using namespace Tinkra::Scripts::Map;
using engine::LogType;
using engine::Quaternion;
using engine::Vector3;
using Json = nlohmann::json;

// These tests check a level's text from both ends. One sample level is written out, and the text
// is either searched directly, parsed as JSON to inspect its members, or handed back to the
// reader. Damage is done to the parsed JSON and dumped again, so each case differs from a good
// document in one known place. The reader answers in three ways that must agree: its list of
// problems, its flags for the members present, and the warnings in the log.
class LevelDocumentTests : public engine::testing::EngineFixture {};

// Fills n bytes with values from 0 to 32. The generator's sequence is fixed by the standard, so a
// seed gives the same bytes on every run, and different seeds let a test notice two arrays that
// were swapped.
std::vector<std::uint8_t> LevelBytePattern(size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<std::uint8_t> bytes(n);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(rng() % 33);
    return bytes;
}

// The one good level the tests start from. Ground, shadows and blocks have their full sizes,
// because a ground array of another length is refused on reading. The expected numbers below (17,
// "Ball", 7, 200 degrees) come from here, so a change here must be carried into them.
SaveData SampleLevel() {
    VoxelChunksData chunks;
    chunks.groundColors = LevelBytePattern(VoxelChunksData::kGroundBytes, 1);
    chunks.shadows = LevelBytePattern(VoxelChunksData::kGroundBytes, 2);
    chunks.blockSave = LevelBytePattern(VoxelChunksData::kBlockCount, 3);
    chunks.neighbors = LevelBytePattern(300, 4);
    // The members are type, display, x, y and z in that order; the second entry is the one
    // compared as JSON further down.
    chunks.blocks = {{1, 2, 3, 4, 5}, {0, 0, 59, 7, 59}};
    CharacterPositions characters = {
        {"Ball", {{1.5f, 2.0f, -3.25f}, engine::Quat::Euler(0, 90, 0)}},
        {"Jump Man", {{0, 0, 0}, engine::Quat::Euler(10, 200, 30)}},
    };
    return SaveData(chunks, 17, "Ball", {0, 7, 7}, characters);
}

// The offset (0, 7, 7) has a squared length of 49 + 49 = 98, a length of 9.8995, and a direction
// of 7 / 9.8995 = 0.7071 along y and z.
TEST_F(LevelDocumentTests, ACameraOffsetIsWrittenWithItsDerivedMembers) {
    const std::string text = LevelDocument::Write(SampleLevel());
    const Json doc = Json::parse(text);
    const Json& offset = doc["cameraOffset"];
    EXPECT_EQ(offset["x"].get<double>(), 0.0);
    EXPECT_EQ(offset["y"].get<double>(), 7.0);
    EXPECT_EQ(offset["z"].get<double>(), 7.0);
    EXPECT_NEAR(offset["normalized"]["x"].get<double>(), 0.0, 1e-6);
    EXPECT_NEAR(offset["normalized"]["y"].get<double>(), 0.7071, 1e-4);
    EXPECT_NEAR(offset["normalized"]["z"].get<double>(), 0.7071, 1e-4);
    EXPECT_NEAR(offset["magnitude"].get<double>(), 9.8995, 1e-4);
    EXPECT_EQ(offset["sqrMagnitude"].get<double>(), 98.0);
    // Parsing throws away indent and number format, so this layout can only be checked in the raw
    // text. The members of a top-level object stand four spaces in.
    EXPECT_NE(
        text.find("\"cameraOffset\": {\n    \"x\": 0.0,\n    \"y\": 7.0,\n    \"z\": 7.0,\n    \"normalized\": {"),
        std::string::npos)
        << "two-space indent, one member a line, floats with a fractional part";
}

// A vector of length 1 equals its own normalized form, and zero has no direction, so neither gets
// the member. (3, 0, 4) has length 5 and gets (0.6, 0, 0.8).
TEST_F(LevelDocumentTests, NormalizedIsLeftOutWhereItWouldRepeatAVector) {
    struct Case {
        Vector3 v;
        bool hasNormalized;
    };
    // The last case is tiny but not zero, so a writer that rounds small vectors down to zero
    // before choosing would fail it.
    const Case cases[] = {{{0, 0, 0}, false}, {{0, 1, 0}, false}, {{0, 0, -1}, false},
                          {{3, 0, 4}, true},  {{0, 7, 7}, true},  {{1e-6f, 0, 0}, true}};
    for (const Case& c : cases) {
        SaveData data = SampleLevel();
        data.characterPositions = {{"Ball", {c.v, engine::Quat::identity}}};
        const Json doc = Json::parse(LevelDocument::Write(data));
        const Json& position = doc["characterPositions"][0]["Value"]["position"];
        EXPECT_EQ(position.contains("normalized"), c.hasNormalized) << c.v.x << " " << c.v.y << " " << c.v.z;
        // However deep it nests, no "normalized" repeats a vector it is written inside.
        std::vector<Vector3> chain;
        // Rounding can leave a normalized vector slightly off length 1, and then it carries a
        // normalized vector of its own. The walk follows these down until one has none, keeping
        // every vector passed on the way.
        for (const Json* v = &position; v->contains("normalized"); v = &(*v)["normalized"]) {
            chain.push_back({(*v)["x"].get<float>(), (*v)["y"].get<float>(), (*v)["z"].get<float>()});
            const Json& n = (*v)["normalized"];
            const Vector3 inner{n["x"].get<float>(), n["y"].get<float>(), n["z"].get<float>()};
            // The comparison is exact on purpose: a nested vector may differ from an outer one in
            // its last bits only, but an identical one would mean the nesting repeats itself.
            for (const Vector3& outer : chain) EXPECT_NE(inner, outer);
        }
    }
    // The nested vector carries derived members too, so its magnitude can be read and must be 1.
    const Json doc = Json::parse(LevelDocument::Write(SampleLevel()));
    EXPECT_NEAR(doc["characterPositions"][0]["Value"]["position"]["normalized"]["magnitude"].get<double>(), 1.0, 1e-6);
}

TEST_F(LevelDocumentTests, MembersComeInTheirOrderWithRotationsAndBase64) {
    const std::string text = LevelDocument::Write(SampleLevel());
    // Searching backwards from position 0 can only match at the very start, so this is a test of
    // how the text begins.
    ASSERT_EQ(text.rfind("{\n  \"voxelChunks\": {\n    \"groundColors\": \"", 0), 0u) << text.substr(0, 80);
    size_t at = 0;
    for (const char* key :
         {"\"groundColors\"", "\"blocks\"", "\"neighbors\"", "\"shadows\"", "\"blockSave\"", "\"characterPositions\"",
          "\"selectedColor\"", "\"selectedCharacter\"", "\"cameraOffset\""}) {
        // The order has to be read from the text, since the parsed object sorts its keys. Each
        // search starts where the last key was found, so a key that stands earlier is not found
        // and the test stops.
        const size_t next = text.find(key, at);
        ASSERT_NE(next, std::string::npos) << key << " missing or out of order";
        at = next;
    }
    const Json doc = Json::parse(text);
    const Json& block = doc["voxelChunks"]["blocks"][1];
    EXPECT_EQ(block, Json::parse(R"({"type":0,"display":0,"x":59,"y":7,"z":59})"));
    // Base64 turns every 3 bytes into 4 characters: 3600 / 3 * 4 = 4800, with no padding. Line
    // breaks would make it longer.
    EXPECT_EQ(doc["voxelChunks"]["shadows"].get<std::string>().size(), 4800u) << "3600 bytes, no line breaks";
    const Json& rotation = doc["characterPositions"][1]["Value"]["rotation"];
    // Angles are written from 0 up to but not including 360, so a turn of 200 degrees must not
    // come out as -160.
    for (const char* axis : {"x", "y", "z"}) {
        const double angle = rotation["eulerAngles"][axis].get<double>();
        EXPECT_GE(angle, 0.0);
        EXPECT_LT(angle, 360.0);
    }
    EXPECT_NEAR(rotation["eulerAngles"]["y"].get<double>(), 200.0, 1e-3);
    EXPECT_FALSE(doc["characterPositions"][1]["Value"]["position"].contains("normalized")) << "a place at the origin";
    EXPECT_EQ(doc["selectedCharacter"], "Ball");
    EXPECT_EQ(doc["selectedColor"], 17);
}

TEST_F(LevelDocumentTests, ALevelReadsBackAsItWasWritten) {
    const SaveData sample = SampleLevel();
    const LevelReadResult read = LevelDocument::Read(LevelDocument::Write(sample), "sample");
    ASSERT_TRUE(read.parsed);
    EXPECT_TRUE(read.problems.empty());
    const LevelMembers& p = read.present;
    // Each flag tells that the member was in the document and accepted. Without it, a default
    // value in the data could not be told from one that was read.
    EXPECT_TRUE(p.groundColors && p.shadows && p.blockSave && p.characterPositions && p.selectedColor &&
                p.selectedCharacter && p.cameraOffset);
    EXPECT_EQ(read.data.voxelChunks.groundColors, sample.voxelChunks.groundColors);
    EXPECT_EQ(read.data.voxelChunks.shadows, sample.voxelChunks.shadows);
    EXPECT_EQ(read.data.voxelChunks.blockSave, sample.voxelChunks.blockSave);
    EXPECT_TRUE(read.data.voxelChunks.blocks.empty() && read.data.voxelChunks.neighbors.empty())
        << "the derived arrays are not read back";
    ASSERT_EQ(read.data.characterPositions.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(read.data.characterPositions[i].first, sample.characterPositions[i].first);
        // Positions must come back bit for bit, so the writer has to print enough digits for a
        // float. Rotations are compared by the angle between them, which leaves room for rounding.
        EXPECT_EQ(read.data.characterPositions[i].second.position, sample.characterPositions[i].second.position);
        EXPECT_NEAR(engine::Quat::Angle(read.data.characterPositions[i].second.rotation,
                                        sample.characterPositions[i].second.rotation),
                    0.0f, 0.01f);
    }
    EXPECT_EQ(read.data.selectedColor, 17);
    EXPECT_EQ(read.data.selectedCharacter, "Ball");
    EXPECT_EQ(read.data.cameraOffset, Vector3(0, 7, 7));
}

// Each case states the exact list of problems, including an empty list for input that must be
// accepted. A bad character costs only itself: the list stays present with the other character in
// it.
TEST_F(LevelDocumentTests, ADamagedMemberIsSkippedAndLoggedAndTheRestStillReads) {
    struct Case {
        const char* name;
        std::function<void(Json&)> damage;
        std::vector<std::string> problems;
    };
    // This is well-formed Base64, 4796 / 4 * 3 bytes, so decoding succeeds and only the check of
    // the length can refuse it.
    const std::string tooShort(4796, 'A'); // 3597 bytes
    // The cases at the edge come in pairs: a character at 30.5 is dropped while one at 30.4 stays,
    // and a colour is refused both for its range and for not being a whole number.
    const Case cases[] = {
        {"no voxel chunks", [](Json& d) { d.erase("voxelChunks"); }, {"voxelChunks"}},
        {"bad Base64", [](Json& d) { d["voxelChunks"]["groundColors"] = "@@@@"; }, {"voxelChunks.groundColors"}},
        {"ground 3597 bytes",
         [&](Json& d) { d["voxelChunks"]["groundColors"] = tooShort; },
         {"voxelChunks.groundColors"}},
        {"shadows a number", [](Json& d) { d["voxelChunks"]["shadows"] = 5; }, {"voxelChunks.shadows"}},
        {"no blockSave", [](Json& d) { d["voxelChunks"].erase("blockSave"); }, {"voxelChunks.blockSave"}},
        {"no characters", [](Json& d) { d.erase("characterPositions"); }, {"characterPositions"}},
        {"one character without rotation",
         [](Json& d) { d["characterPositions"][0]["Value"].erase("rotation"); },
         {"characterPositions[0]"}},
        {"a character at a string",
         [](Json& d) { d["characterPositions"][1]["Value"]["position"]["x"] = "far"; },
         {"characterPositions[1]"}},
        {"colour out of range", [](Json& d) { d["selectedColor"] = 99; }, {"selectedColor"}},
        {"colour a float", [](Json& d) { d["selectedColor"] = 2.5; }, {"selectedColor"}},
        {"character a number", [](Json& d) { d["selectedCharacter"] = 3; }, {"selectedCharacter"}},
        {"offset without y", [](Json& d) { d["cameraOffset"].erase("y"); }, {"cameraOffset"}},
        {"a character off the island",
         [](Json& d) { d["characterPositions"][0]["Value"]["position"]["x"] = 30.5; },
         {"characterPositions[0]"}},
        {"a character far below the world",
         [](Json& d) { d["characterPositions"][1]["Value"]["position"]["y"] = -40; },
         {"characterPositions[1]"}},
        {"a character at the world's last cell",
         [](Json& d) { d["characterPositions"][1]["Value"]["position"]["z"] = 30.4; },
         {}},
        {"an offset past the orbit's reach", [](Json& d) { d["cameraOffset"]["z"] = 40; }, {"cameraOffset"}},
        {"an offset nearer than the orbit comes",
         [](Json& d) {
             // This leaves the offset at (0, 1, 1), about 1.41 long. It is well formed and is
             // refused for its length alone.
             d["cameraOffset"]["y"] = 1;
             d["cameraOffset"]["z"] = 1;
         },
         {"cameraOffset"}},
        {"unknown members",
         [](Json& d) {
             // Members the reader does not know are passed over without a warning, at the top
             // level as well as inside the voxel chunks.
             d["extra"] = {1, 2};
             d["voxelChunks"]["more"] = "x";
         },
         {}},
    };
    for (const Case& c : cases) {
        // The log runs on through the whole test, so the counts below hold for one case only if it
        // is emptied first.
        logs.clear();
        Json doc = Json::parse(LevelDocument::Write(SampleLevel()));
        c.damage(doc);
        const LevelReadResult read = LevelDocument::Read(doc.dump(2), "1706951107-2024-2-3-9-5-7VERSION3.json");
        ASSERT_TRUE(read.parsed) << c.name;
        EXPECT_EQ(read.problems, c.problems) << c.name;
        // The total and the count for each name work together: every problem is logged once under
        // the document's name, and no other warning about skipping slips in.
        EXPECT_EQ(CountLogs(LogType::Warning, "skipped"), static_cast<int>(c.problems.size())) << c.name;
        for (const std::string& member : c.problems)
            EXPECT_EQ(CountLogs(LogType::Warning, "1706951107-2024-2-3-9-5-7VERSION3.json: skipped " + member), 1)
                << c.name;
        const LevelMembers& p = read.present;
        // Works out from the expected problems whether a member should be present. It is lost if
        // it is named itself, if something below it is named after a dot, or if all of voxelChunks
        // is gone. "characterPositions[0]" matches none of these, so the list still counts as
        // present.
        auto fine = [&](const char* member) {
            for (const std::string& bad : c.problems)
                if (bad == member || bad.rfind(std::string(member) + ".", 0) == 0 ||
                    (bad == "voxelChunks" && std::string(member).rfind("voxelChunks.", 0) == 0))
                    return false;
            return true;
        };
        EXPECT_EQ(p.groundColors, fine("voxelChunks.groundColors")) << c.name;
        EXPECT_EQ(p.shadows, fine("voxelChunks.shadows")) << c.name;
        EXPECT_EQ(p.blockSave, fine("voxelChunks.blockSave")) << c.name;
        EXPECT_EQ(p.characterPositions, fine("characterPositions")) << c.name;
        EXPECT_EQ(p.selectedColor, fine("selectedColor")) << c.name;
        EXPECT_EQ(p.selectedCharacter, fine("selectedCharacter")) << c.name;
        EXPECT_EQ(p.cameraOffset, fine("cameraOffset")) << c.name;
        const auto lostCharacters = std::count_if(c.problems.begin(), c.problems.end(), [](const std::string& m) {
            return m.rfind("characterPositions[", 0) == 0;
        });
        // When the whole list is missing, no single character is counted as lost and the sum would
        // wrongly expect 2, so the size is checked only for a list that is present.
        if (p.characterPositions) {
            EXPECT_EQ(read.data.characterPositions.size(), 2u - static_cast<size_t>(lostCharacters)) << c.name;
        }
        if (p.selectedColor) {
            EXPECT_EQ(read.data.selectedColor, 17) << c.name;
        }
    }
}

// Zero is shorter than the offset refused above as too near, yet it must give neither a problem
// nor a warning. The reader therefore has to tell zero apart before it checks the length.
TEST_F(LevelDocumentTests, AZeroCameraOffsetIsNoneRecordedNotDamage) {
    SaveData data = SampleLevel();
    data.cameraOffset = engine::Vector3(0.0f);
    const LevelReadResult read = LevelDocument::Read(LevelDocument::Write(data), "level");
    EXPECT_TRUE(read.problems.empty());
    EXPECT_FALSE(read.present.cameraOffset) << "the level opens at the usual offset";
    EXPECT_EQ(CountLogs(LogType::Warning, "skipped"), 0);
}

// Unlike the ground arrays, a short blockSave is no damage, and even an empty one counts as
// present. From 30000 bytes the first 28800 are kept and the last 1200 dropped.
TEST_F(LevelDocumentTests, BlockSaveOfAnyLengthIsKeptUpToTheWorldsSize) {
    struct Case {
        size_t written, read;
    };
    for (const Case c : {Case{0, 0}, Case{100, 100}, Case{28800, 28800}, Case{30000, 28800}}) {
        SaveData data = SampleLevel();
        data.voxelChunks.blockSave = LevelBytePattern(c.written, 9);
        const LevelReadResult read = LevelDocument::Read(LevelDocument::Write(data), "level");
        EXPECT_TRUE(read.present.blockSave) << c.written;
        ASSERT_EQ(read.data.voxelChunks.blockSave.size(), c.read) << c.written;
        // The comparison runs over the length that was read, so the size has to be asserted first;
        // a longer result would run past the end of the written bytes.
        EXPECT_TRUE(std::equal(read.data.voxelChunks.blockSave.begin(), read.data.voxelChunks.blockSave.end(),
                               data.voxelChunks.blockSave.begin()));
    }
}

TEST_F(LevelDocumentTests, TextThatIsNoDocumentGivesNothingToApply) {
    const std::string whole = LevelDocument::Write(SampleLevel());
    // Some of these are valid JSON but no object, others break off midway. The run of 100000
    // brackets would exhaust the stack of a reader that calls itself for each level of nesting.
    for (const std::string& text : {std::string(), std::string("[]"), std::string("\"level\""), whole.substr(0, 5000),
                                    std::string("{\"voxelChunks\": {"), std::string(100000, '[')}) {
        logs.clear();
        const LevelReadResult read = LevelDocument::Read(text, "broken.json");
        EXPECT_FALSE(read.parsed) << text.substr(0, 20);
        EXPECT_EQ(CountLogs(LogType::Error, "broken.json: not a level document"), 1) << text.substr(0, 20);
    }
}

} // namespace

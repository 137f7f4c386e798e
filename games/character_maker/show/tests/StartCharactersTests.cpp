// The start characters' table: what a build leaves in the two lists, rows read back against the
// table, and the game's reset.
#include "games/character_maker/show/StartCharacters.h"

#include "games/character_maker/base/Statics.h"

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace Dolbo {
namespace {

using StartCharactersTable = engine::testing::EngineFixture;

// No frame is stepped here: adding the component is enough to build the table. The lists are
// static, so callers that need no handle can drop the returned reference.
engine::Ref<StartCharacters> MakeTable() {
    return engine::GameObject::Create("Main Camera")->AddComponent<StartCharacters>();
}

TEST_F(StartCharactersTable, EachBuildMakesThirtyAndSixNewRecordsInOrder) {
    auto table = MakeTable();
    // This second reference keeps the first build's records alive through the rebuild. Were they
    // freed, a new record could take an old one's address and the pointer comparison below would
    // wrongly call it the same.
    auto firstRegular = StartCharacters::characters;
    ASSERT_TRUE(firstRegular);
    std::set<const StartCharactersClass*> first;
    for (const auto& c : *firstRegular) first.insert(c.get());

    table->BuildTable();
    ASSERT_TRUE(StartCharacters::characters && StartCharacters::christmasCharacters);
    ASSERT_EQ(StartCharacters::characters->size(), 30u);
    ASSERT_EQ(StartCharacters::christmasCharacters->size(), 6u);
    EXPECT_NE(StartCharacters::characters, firstRegular) << "new lists";
    EXPECT_EQ(firstRegular->size(), 30u) << "a list held from the build before keeps its records";
    for (int i = 0; i < 30; ++i) {
        const auto& c = (*StartCharacters::characters)[i];
        EXPECT_EQ(c->id, i + 1);
        EXPECT_FALSE(first.count(c.get())) << "record " << c->id << " is new";
    }
    // The Christmas ids run from 101 to 106, clear of the regular 1 to 30, so an id alone tells
    // which list a record came from.
    for (int i = 0; i < 6; ++i) EXPECT_EQ((*StartCharacters::christmasCharacters)[i]->id, 101 + i);
    // character is left on the record made last. That it is the end of the Christmas list shows
    // the regular rows are built first.
    EXPECT_EQ(table->character, StartCharacters::christmasCharacters->back()) << "the record made last";
}

TEST_F(StartCharactersTable, RowsReadBackAsTheTableGivesThem) {
    MakeTable();
    struct Row {
        int id, parts;
        const char* firstName;
        engine::Vector3 firstPos;
        bool firstFlip;
        const char* lastName;
        bool lastFlip;
    };
    // A sample from both lists with part counts from 2 to 6 and flips at either end. First and
    // last part are compared, so a row that lost, gained or shifted parts is noticed.
    const Row rows[] = {
        {1, 6, "Eye_7", {0.0372f, 0.0349f, 0.0569f}, false, "Mouth_9", false},
        {6, 4, "Eye_10", {0.0455f, 0.0307f, 0.0536f}, false, "Nose_4", false},
        {17, 2, "Eye_2", {0.0299f, 0.0367f, 0.0590f}, false, "Eye_2", false},
        {25, 4, "Mouth_12", {-0.0037f, 0.0045f, 0.0656f}, false, "Eyebrow_12", true},
        {26, 2, "Eye_2", {-0.0282f, 0.0372f, 0.0593f}, false, "Eye_2", false},
        {30, 4, "Eye_5", {0.0333f, 0.0376f, 0.0583f}, false, "Nose_2", false},
        {104, 4, "Eye_7", {-0.0360f, 0.0191f, 0.0576f}, true, "Mouth_7", false},
        {106, 3, "Eye_7", {-0.0331f, 0.0327f, 0.0583f}, true, "Mouth_5", false},
    };
    // Searches both lists, which works because their ids do not overlap. An unknown id gives null,
    // and the caller asserts on that before it reads the record.
    auto find = [](int id) -> StartCharacterRecord {
        for (const auto& list : {StartCharacters::characters, StartCharacters::christmasCharacters})
            for (const auto& c : *list)
                if (c->id == id) return c;
        return nullptr;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        auto c = find(row.id);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->numParts, row.parts);
        // The three lists run in parallel: index i in each describes the same part. The sizes are
        // asserted, not just expected, because front() and back() on an empty list are undefined.
        ASSERT_EQ(c->partNames.size(), size_t(row.parts));
        ASSERT_EQ(c->partPos.size(), size_t(row.parts));
        ASSERT_EQ(c->partFlipX.size(), size_t(row.parts));
        EXPECT_EQ(c->partNames.front(), row.firstName);
        EXPECT_EQ(c->partPos.front(), row.firstPos);
        EXPECT_EQ(c->partFlipX.front(), row.firstFlip);
        EXPECT_EQ(c->partNames.back(), row.lastName);
        EXPECT_EQ(c->partFlipX.back(), row.lastFlip);
    }
    // Every row within the table's bounds, and two-part rows are two eyes.
    for (const auto& list : {StartCharacters::characters, StartCharacters::christmasCharacters})
        for (const auto& c : *list) {
            SCOPED_TRACE(c->id);
            EXPECT_GE(c->numParts, 2);
            EXPECT_LE(c->numParts, 6);
            // The limits are inclusive and cover every part, not just the ends sampled above. Row
            // 104's first part, at x = -0.0360, y = 0.0191 and z = 0.0576, lies inside all three
            // ranges.
            for (const auto& p : c->partPos) {
                EXPECT_GE(p.x, -0.0444f);
                EXPECT_LE(p.x, 0.0475f);
                EXPECT_GE(p.y, -0.0108f);
                EXPECT_LE(p.y, 0.0689f);
                EXPECT_GE(p.z, 0.0523f);
                EXPECT_LE(p.z, 0.0659f);
            }
            if (c->numParts == 2) {
                // rfind with position 0 can match only at the start, so this is a prefix test. The
                // underscore matters: "Eyebrow_12" begins with "Eye" but is not an eye.
                for (const auto& name : c->partNames) EXPECT_EQ(name.rfind("Eye_", 0), 0u) << name;
            }
        }
}

TEST_F(StartCharactersTable, TheGamesResetLeavesBothListsNone) {
    MakeTable();
    ASSERT_TRUE(StartCharacters::characters);
    // The reset drops the static references themselves and does not just empty the lists, so code
    // that runs after it must check for null before it reads them.
    ResetStatics();
    EXPECT_FALSE(StartCharacters::characters);
    EXPECT_FALSE(StartCharacters::christmasCharacters);
    MakeTable();
    EXPECT_EQ(StartCharacters::characters->size(), 30u) << "until the component is created again";
}

} // namespace
} // namespace Dolbo

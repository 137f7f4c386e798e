// The character model's table as the assembly reads it: the whole table of the model's generator
// reads as it stands; damaged tables are refused with a reason; damaged entries are each skipped
// with a line while the rest of the table reads.
#include "games/character_maker/base/BodyParts.h"
#include "games/character_maker/character/CharacterModelTable.h"

#include <gtest/gtest.h>

#include <string>

namespace Dolbo {
namespace {

// One whole part entry as the generator writes it, with `touch` standing in for its capsule.
std::string Entry(const std::string& name,
                  const std::string& touch = R"({"bone": "spine_JNT", "center": [0, 0.4, 0], )"
                                             R"("direction": [0, 2, 0], "radius": 0.12, "height": 0.3})") {
    // The name goes in twice, as the entry's name and inside the paint path: "Head" gives
    // "Textures/Character/Head_paint.png". Nothing is escaped, so a name holding a quote would
    // break the JSON.
    return R"({"name": ")" + name + R"(", "tag": "BodyPart", "paint": "Textures/Character/)" + name +
           R"(_paint.png", "touchCollider": )" + touch + "}";
}

// `parts` is the inside of the list, entries already joined by commas; `rig` is pasted in as raw
// JSON, so a string must bring its own quotes and a bare 7 makes a number.
std::string Table(const std::string& parts, const std::string& rig = R"("friends_rig")") {
    return R"({"rig": )" + rig + R"(, "parts": [)" + parts + "]}";
}

std::string AllParts() {
    std::string parts;
    // The separator is chosen while `parts` is still as the last round left it, so the first entry
    // gets no comma before it and the last none after it, which strict JSON would refuse.
    for (const BodyPart& part : kBodyParts) parts += (parts.empty() ? "" : ", ") + Entry(part.objectName);
    return parts;
}

TEST(CharacterModelTable, AWholeTableReadsEveryPartWithItsCapsule) {
    std::string problem;
    auto table = CharacterModelTable::Read(Table(AllParts()), &problem);
    ASSERT_TRUE(table) << problem;
    EXPECT_EQ(table->rig, "friends_rig");
    EXPECT_TRUE(table->problems.empty());
    ASSERT_EQ(table->parts.size(), kBodyParts.size());
    const CharacterModelPart* head = table->Find("Head");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->tag, "BodyPart");
    EXPECT_EQ(head->paint, "Textures/Character/Head_paint.png");
    EXPECT_EQ(head->touch.bone, "spine_JNT");
    EXPECT_FLOAT_EQ(head->touch.center.y, 0.4f);
    // Entry() writes the direction as [0, 2, 0], of length 2, so a reader that passed it through
    // unchanged would give 2 here instead of 2 / 2 = 1.
    EXPECT_FLOAT_EQ(head->touch.direction.y, 1.0f) << "made of unit length";
    EXPECT_FLOAT_EQ(head->touch.radius, 0.12f);
    EXPECT_FLOAT_EQ(head->touch.height, 0.3f);
}

TEST(CharacterModelTable, TablesOfAnotherShapeAreRefusedWithAReason) {
    // Three of these don't parse at all: the empty text, the bare words and the list cut off after
    // its bracket. The others are valid JSON, but have no object at the root or no list under
    // "parts".
    const char* cases[] = {"",
                           "not json",
                           "[1, 2]",
                           R"({"rig": "friends_rig"})",
                           R"({"parts": {"Head": {}}})",
                           R"({"parts": "Head"})",
                           "{\"parts\": [",
                           "null"};
    for (const char* text : cases) {
        // Declared afresh for each text, so a reason left by an earlier refusal can't pass for
        // this one's.
        std::string problem;
        EXPECT_FALSE(CharacterModelTable::Read(text, &problem)) << text;
        EXPECT_FALSE(problem.empty()) << text;
    }
}

TEST(CharacterModelTable, EachDamagedEntryIsSkippedWithALineAndTheOthersRead) {
    // Shared by the entries whose damage lies in the name or the tag, so their capsule numbers
    // stay in order.
    const std::string good = R"({"center": [0, 0.4, 0], "direction": [0, 1, 0], "radius": 0.1, "height": 0.2})";
    struct Case {
        const char* what;
        std::string entry;
    };
    // Each entry is still valid JSON, since a syntax error would cost the whole table. The far
    // values, 1e30 and 1e9, both fit in a float, so it takes a range check to refuse them, not an
    // overflow.
    const Case cases[] = {
        {"an entry that is a number", "42"},
        {"a name that is a list", R"({"name": ["Head"], "touchCollider": )" + good + "}"},
        {"a name of no body part", Entry("Tail")},
        {"no capsule", R"({"name": "Head"})"},
        {"a capsule that is a word", R"({"name": "Head", "touchCollider": "capsule"})"},
        {"a tag that is a number", R"({"name": "Head", "tag": 3, "touchCollider": )" + good + "}"},
        {"a centre with a word in it", Entry("Head", R"({"center": [0, "x", 0], "direction": [0, 1, 0]})")},
        {"a centre of two numbers", Entry("Head", R"({"center": [0, 1], "direction": [0, 1, 0]})")},
        {"a centre beyond reach", Entry("Head", R"({"center": [0, 1e30, 0], "direction": [0, 1, 0]})")},
        {"a direction of no length", Entry("Head", R"({"center": [0, 0, 0], "direction": [0, 0, 0]})")},
        {"a negative radius", Entry("Head", R"({"center": [0, 0, 0], "direction": [0, 1, 0], "radius": -1})")},
        {"a radius that is a word",
         Entry("Head", R"({"center": [0, 0, 0], "direction": [0, 1, 0], "radius": "wide"})")},
        {"a height beyond reach", Entry("Head", R"({"center": [0, 0, 0], "direction": [0, 1, 0], "height": 1e9})")},
        {"a bone that is an object", Entry("Head", R"({"bone": {}, "center": [0, 0, 0], "direction": [0, 1, 0]})")},
    };
    for (const Case& c : cases) {
        // The damaged entry comes first, so finding "Body" shows that reading went on past it.
        auto table = CharacterModelTable::Read(Table(c.entry + ", " + Entry("Body")));
        ASSERT_TRUE(table) << c.what;
        // Exactly one line: the damaged entry is reported once, and the whole "Body" entry adds
        // none.
        EXPECT_EQ(table->problems.size(), 1u) << c.what;
        EXPECT_FALSE(table->Find("Head")) << c.what;
        EXPECT_TRUE(table->Find("Body")) << c.what << ": the entry after it still reads";
    }
}

TEST(CharacterModelTable, ASecondEntryForAPartAndABadRigNameAreSkippedAsWell) {
    auto table = CharacterModelTable::Read(Table(Entry("Head") + ", " + Entry("Head"), "7"));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rig, "friends_rig") << "the rig keeps its own name";
    EXPECT_EQ(table->parts.size(), 1u);
    // One line for the rig given as the number 7 and one for the repeated "Head". The two entries
    // are identical, so this doesn't show which of them is kept.
    EXPECT_EQ(table->problems.size(), 2u);
}

} // namespace
} // namespace Dolbo

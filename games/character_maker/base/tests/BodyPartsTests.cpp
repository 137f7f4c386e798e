// The body-part table and its look-ups, as painting, stamping, the face parts and saving read them.
#include "games/character_maker/base/BodyParts.h"

#include <gtest/gtest.h>

#include <string>

namespace Dolbo {
namespace {

// Checks the body-part table row by row, then its look-ups by zoom state, collider name and memory
// size. The expected layers and masks are written as numbers rather than taken from the Layers
// constants, so changing a constant fails here instead of passing unnoticed. Each loop names its
// current case in a trace, which tells a failing row from the others.
TEST(DolboBodyParts, TableInStampLayerOrder) {
    struct Case {
        // Strings rather than char pointers, so that comparing them with the table's pointers
        // compares the text and not the addresses.
        std::string object, collider, pose;
        GameState state;
        int layer, hitMask, tapLayer;
        StampLayerClass size;
    };
    const Case cases[] = {
        {"Head", "HeadCollider", "Head", GameState::ZoomedInHead, 11, 2048, 25, StampLayerClass::Large},
        {"Body", "BodyCollider", "Chest", GameState::ZoomedInBody, 10, 1024, 26, StampLayerClass::Large},
        {"ArmL", "ArmLCollider", "LeftArm", GameState::ZoomedInLeftArm, 8, 256, 27, StampLayerClass::Small},
        {"ArmR", "ArmRCollider", "RightArm", GameState::ZoomedInRightArm, 9, 512, 28, StampLayerClass::Small},
        {"LegL", "LegLCollider", "Legs", GameState::ZoomedInLegs, 12, 12288, 29, StampLayerClass::Small},
        {"LegR", "LegRCollider", "Legs", GameState::ZoomedInLegs, 13, 12288, 29, StampLayerClass::Small},
    };
    // This stops the test on a mismatch, because the loop below takes its bound from the table and
    // would read past the end of a shorter cases array.
    ASSERT_EQ(std::size(cases), kBodyParts.size());
    for (size_t i = 0; i < kBodyParts.size(); ++i) {
        const BodyPart& p = kBodyParts[i];
        const Case& c = cases[i];
        SCOPED_TRACE(c.object);
        EXPECT_EQ(p.objectName, c.object);
        EXPECT_EQ(p.colliderName, c.collider);
        EXPECT_EQ(p.poseWord, c.pose);
        EXPECT_EQ(p.zoomState, c.state);
        EXPECT_EQ(p.colliderLayer, c.layer);
        EXPECT_EQ(p.hitMask, c.hitMask);
        EXPECT_EQ(p.tapLayer, c.tapLayer);
        EXPECT_EQ(p.stampLayer, c.size);
        // Comparing addresses proves that the look-up returns the table's own row, and that no
        // earlier row has the same name.
        EXPECT_EQ(FindBodyPart(c.object), &p);
        EXPECT_EQ(ObjectNameFromColliderName(c.collider), c.object);
    }
    // Names must match whole: "Leg", the collider name for the legs' state, is no part's object
    // name.
    EXPECT_EQ(FindBodyPart("Leg"), nullptr);
    EXPECT_EQ(kTapLayerMask, (1 << 25) | (1 << 26) | (1 << 27) | (1 << 28) | (1 << 29));
}

TEST(DolboBodyParts, MasksAndNamesByZoomState) {
    struct Case {
        GameState state;
        int hitMask, paintMask;
        std::string colliderName;
    };
    // For the legs the two masks differ in kind: the hit mask joins layers 12 and 13, while the
    // paint mask is the single bit 29, the tap layer both legs share.
    const Case cases[] = {
        {GameState::EditCharacter, 0, 0, ""},
        {GameState::ZoomedInHead, 2048, 1 << 25, "Head"},
        {GameState::ZoomedInBody, 1024, 1 << 26, "Body"},
        {GameState::ZoomedInLeftArm, 256, 1 << 27, "ArmL"},
        {GameState::ZoomedInRightArm, 512, 1 << 28, "ArmR"},
        {GameState::ZoomedInLegs, 12288, 1 << 29, "Leg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.state));
        EXPECT_EQ(HitMaskForState(c.state), c.hitMask);
        EXPECT_EQ(PaintMaskForState(c.state), c.paintMask);
        EXPECT_EQ(ColliderNameForState(c.state), c.colliderName);
    }
}

TEST(DolboBodyParts, ColliderNamesWithoutTheEndingGiveNoPart) {
    // "Head" and the empty name have no capital C, "HeadCollide" stops one letter short and
    // "LegLColliderX" runs one over.
    for (const char* name : {"Head", "", "HeadCollide", "Collider", "LegLColliderX"}) {
        SCOPED_TRACE(name);
        const auto got = ObjectNameFromColliderName(name);
        // The bare ending is accepted and leaves an empty name, which is a value and not nullopt.
        if (std::string(name) == "Collider") EXPECT_EQ(got, std::string());
        else EXPECT_EQ(got, std::nullopt);
    }
}

TEST(DolboBodyParts, StampLayerSizesByMemory) {
    struct Case {
        int memoryMb, small, large;
    };
    // 699, 700 and 701 pin both sides of the limit; 0 falls in the low class like any other small
    // amount.
    const Case cases[] = {{699, 512, 1024}, {700, 1024, 2048}, {701, 1024, 2048}, {0, 512, 1024}, {4096, 1024, 2048}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.memoryMb);
        EXPECT_EQ(StampLayerSize(StampLayerClass::Small, c.memoryMb), c.small);
        EXPECT_EQ(StampLayerSize(StampLayerClass::Large, c.memoryMb), c.large);
    }
}

} // namespace
} // namespace Dolbo

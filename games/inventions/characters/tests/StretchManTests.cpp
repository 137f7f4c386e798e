// The stretch man on the real world, with his real model and the scene's pool of free blocks and
// shards: his build, the stretch held under overhangs, the lift of segments (and one too short for
// the stretch, which must stay defined), and his button creating or smashing a block over his head.
#include "games/inventions/characters/StretchMan.h"

#include "games/inventions/items/tests/FreeBlocksFixture.h"
#include "games/inventions/kit/ColorFollowers.h"
#include "games/inventions/kit/ObjectPool.h"
#include "games/inventions/voxels/World.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::LogType;
using engine::Ref;
using engine::Vector3;
using Tinkra::Scripts::Characters::Character;
using Tinkra::Scripts::Characters::StretchMan;
using Tinkra::Scripts::Map::World;
using Tinkra::Scripts::Utilities::ObjectPool;

bool AllFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

class StretchManTests : public Tinkra::testing::FreeBlocksFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenGameBundle());
        BuildFreeBlocksPool();
    }
    // A stretch man standing on the ground at (x, z), selected; `segments` keeps only that many
    // of his lift's slats (the rest are taken off before he starts).
    Ref<StretchMan> Make(int x, int z, std::optional<int> segments = std::nullopt) {
        auto man = StretchMan::Build(nullptr);
        man->transform()->SetPosition({float(x), 0.0f, float(z)});
        if (segments && man->stretchRoot) {
            auto lift = man->stretchRoot->transform();
            while (lift->childCount() > *segments) lift->GetChild(lift->childCount() - 1)->SetParent(nullptr);
        }
        Frames(1);
        man->allCharacters = {man};
        man->willBecomeActive();
        return man;
    }
    void Block(int x, int z, int level) { world->addBlockAtPosition({float(x), 0.0f, float(z)}, 5, level); }
};

TEST_F(StretchManTests, TheSceneBuildsHimWithHisPartsSoundsIndicatorAndALiftOfThirteen) {
    auto man = Make(0, 0);
    EXPECT_EQ(man->gameObject()->name(), "StretchMan") << "the name saved levels place";
    EXPECT_EQ(man->toolSet, 4);
    EXPECT_EQ(man->musicTrack, 7);
    for (const auto& part : {man->ball, man->leanParent, man->rotationY, man->stretchRoot, man->head, man->blockHolder})
        EXPECT_TRUE(part) << "a part of his model";
    ASSERT_TRUE(man->stretchRoot);
    EXPECT_EQ(man->stretchRoot->transform()->childCount(), 13);
    EXPECT_EQ(man->followObject(), man->head) << "the camera follows his head";
    EXPECT_EQ(man->bounds.extents.x, 0.425f);
    for (const auto& source : {man->driveAudio, man->stretchUpAudio, man->stretchDownAudio}) {
        ASSERT_TRUE(source && source->clip()) << "his three looping sounds";
        EXPECT_TRUE(source->loop());
    }
    ASSERT_TRUE(man->blockIndicator && man->indicator) << "Characters/StretchManIndicator with its fade";
    EXPECT_TRUE(man->blockIndicator->name().starts_with("StretchManIndicator")) << man->blockIndicator->name();
    EXPECT_TRUE(man->blockIndicator->GetComponent<engine::MeshRenderer>()) << "the template's frame, not a stand-in";
    EXPECT_TRUE(man->headPosition && !man->headPosition->activeSelf()) << "the trailing point's marker, hidden";
    auto clips = man->characterModel->GetComponent<engine::Animation>();
    ASSERT_TRUE(clips);
    for (const char* name : {"Create", "Destroy"}) EXPECT_TRUE(clips->GetClip(name)) << name;
    // The clips leave the parts he poses himself alone.
    for (const char* name : {"Create", "Destroy"})
        for (const auto& curve : clips->GetClip(name)->curves())
            EXPECT_TRUE(curve.path.ends_with("Face")) << name << " moves " << curve.path;
    man->height = 1.25f;
    EXPECT_FLOAT_EQ(man->HeadHeight(), 2.75f);
    EXPECT_EQ(CountLogs(LogType::Warning, "[StretchMan]"), 0) << "a full lift and every part found";
}

// The stretch asked for (10, far beyond reach) held under the lowest block top over his column.
TEST_F(StretchManTests, TheStretchStaysTwoBelowTheLowestBlockOverHisColumn) {
    struct Case {
        std::optional<int> top;
        float height;
        int maxHeight;
    };
    int x = -20;
    for (const Case& c : {Case{3, 1.0f, 1}, Case{4, 2.0f, 2}, Case{5, 3.0f, 3}, Case{6, 3.99f, 4},
                          Case{std::nullopt, 3.99f, 4}, Case{2, 0.0f, 0}}) {
        if (c.top) Block(x, 0, *c.top - 1);
        auto man = Make(x, 0);
        man->height = 10.0f;
        Frames(60);
        const std::string what = c.top ? "a block top at " + std::to_string(*c.top) : "nothing over him";
        EXPECT_NEAR(man->height, c.height, 1e-4f) << what;
        EXPECT_NEAR(man->actualHeight, c.height, 1e-3f) << what;
        EXPECT_EQ(man->maxHeight, c.maxHeight) << what;
        EXPECT_NEAR(man->head->transform()->localPosition().y, man->actualHeight - 0.25f, 1e-5f) << what;
        man->willDeactivateCharacter();
        x += 5;
    }
}

// The lift's slats zig-zag up to the stretch; a lift of too few slats reaches what it can, says
// so once, and never gives an undefined angle (one slat would divide by zero).
TEST_F(StretchManTests, TheLiftSpreadsItsSegmentsAndTooFewClampAndSayItOnce) {
    struct Case {
        int segments;
        int warnings;
    };
    int x = -12;
    for (const Case& c : {Case{13, 0}, Case{5, 1}, Case{2, 1}, Case{1, 1}}) {
        const int before = CountLogs(LogType::Warning, "[StretchMan]");
        auto man = Make(x, 4, c.segments);
        man->ForceUpdateHeight(3.99f);
        man->height = 3.99f;
        Frames(30);
        auto lift = man->stretchRoot->transform();
        ASSERT_EQ(lift->childCount(), c.segments);
        for (int i = 0; i < c.segments; ++i) {
            auto slat = lift->GetChild(i);
            EXPECT_TRUE(AllFinite(slat->localPosition())) << c.segments << " slat " << i;
            EXPECT_TRUE(AllFinite(slat->localEulerAngles())) << c.segments << " slat " << i;
            EXPECT_LE(slat->localPosition().y, i * StretchMan::kSegmentLength + 1e-4f) << c.segments;
        }
        if (c.segments == 13) {
            const float s = (3.99f + 0.1f) / 12.0f;
            EXPECT_NEAR(lift->GetChild(12)->localPosition().y, 12 * s, 1e-4f) << "the top slat at the stretch + 0.1";
            const float b = std::asin(s / 0.36f) * engine::Mathf::Rad2Deg;
            EXPECT_NEAR(engine::Quat::Angle(lift->GetChild(0)->localRotation(), engine::Quat::Euler(b, 0, 0)), 0.0f,
                        0.05f);
            EXPECT_NEAR(engine::Quat::Angle(lift->GetChild(1)->localRotation(), engine::Quat::Euler(-b, 0, 0)), 0.0f,
                        0.05f)
                << "the next slat tilts the other way";
        }
        EXPECT_EQ(CountLogs(LogType::Warning, "[StretchMan]") - before, c.warnings) << c.segments << " segments";
        EXPECT_EQ(man->liftWarnings(), c.warnings);
        man->willDeactivateCharacter();
        x += 4;
    }
    for (int n : {0, 1, 2, 5, 12, 13})
        for (float stretch : {0.0f, 2.0f, 3.99f}) EXPECT_TRUE(std::isfinite(StretchMan::SegmentAngle(stretch, n))) << n;
}

// With his head stretched to 2 the button smashes a block whose top is at 4, creates one on his
// head (landing on layer 3) when the lowest top is at 5 or more, and does nothing otherwise.
TEST_F(StretchManTests, TheButtonSmashesTheBlockJustOverHisHeadOrCreatesOneWhenThereIsRoom) {
    struct Case {
        const char* name;
        std::optional<int> top;
        bool characterAbove;
        bool smashed;
        bool created;
    };
    auto otherObject = GameObject::Create("Other");
    auto other = otherObject->AddComponent<Character>();
    other->bounds.extents = Vector3(0.5f, 0.5f, 0.5f);
    int x = -15;
    for (const Case& c :
         {Case{"a block top at 4", 4, false, true, false}, Case{"a block top at 5", 5, false, false, true},
          Case{"nothing over him", std::nullopt, false, false, true}, Case{"a block top at 3", 3, false, false, false},
          Case{"a character over his head", 4, true, false, false}}) {
        if (c.top) Block(x, -6, *c.top - 1);
        auto man = Make(x, -6);
        otherObject->transform()->SetPosition({float(x), 3.0f, -6.0f});
        man->allCharacters =
            c.characterAbove ? std::vector<Ref<Character>>{man, other} : std::vector<Ref<Character>>{man};
        man->ForceUpdateHeight(2.0f);
        const int cranes = pool->ParkedCount("CraneBlock");
        const Vector3 column{float(x), 0.0f, -6.0f};
        man->ButtonPressed(true);
        man->ButtonPressed(false);
        EXPECT_EQ(man->isDroppingBlock, c.created) << c.name;
        Frames(60); // the creation takes 0.7 s
        if (c.top) {
            EXPECT_EQ(world->hasBlockAtPosition(column, *c.top), !c.smashed) << c.name;
        }
        EXPECT_EQ(world->hasBlockAtPosition(column, 4), c.created || (c.top == 4 && !c.smashed)) << c.name;
        EXPECT_FALSE(man->isDroppingBlock) << c.name;
        EXPECT_FALSE(man->currentBlock) << c.name;
        EXPECT_EQ(pool->ParkedCount("CraneBlock"), cranes) << c.name << ": the held block goes back to the pool";
        man->willDeactivateCharacter();
        x += 5;
    }
}

// Deselected and selected again halfway through a creation, he does not stay parked with a block
// on his head: the held block goes back and the next press creates again.
TEST_F(StretchManTests, ReselectedDuringACreationHeDrivesAgainAndCanCreateOnceMore) {
    auto man = Make(8, 8);
    man->ForceUpdateHeight(1.0f);
    const int cranes = pool->ParkedCount("CraneBlock");
    man->ButtonPressed(true);
    Frames(10);
    ASSERT_TRUE(man->currentBlock);
    man->willDeactivateCharacter();
    man->didDeactivacteCharacter();
    man->willBecomeActive();
    EXPECT_FALSE(man->isDroppingBlock);
    EXPECT_FALSE(man->currentBlock);
    EXPECT_EQ(pool->ParkedCount("CraneBlock"), cranes);
    man->ButtonPressed(true);
    Frames(60);
    EXPECT_TRUE(world->hasBlockAtPosition({8, 0, 8}, 3)) << "a block on layer 2 over his head at stretch 1";
}

// Rising fast sounds the up loop at full volume; once the stretch settles both loops fade and stop.
// Driven up the screen he rolls away from the camera, leaning a little into the motion.
TEST_F(StretchManTests, HisLoopsFollowTheStretchAndHeRollsAwayFromTheCameraLeaningIn) {
    auto man = Make(-6, 12);
    man->height = 3.0f;
    Frames(3);
    ASSERT_TRUE(man->stretchUpAudio && man->stretchDownAudio);
    EXPECT_TRUE(man->stretchUpAudio->isPlaying()) << "a fast rise";
    EXPECT_FLOAT_EQ(man->stretchUpAudio->volume(), 1.0f);
    EXPECT_FALSE(man->stretchDownAudio->isPlaying());
    Frames(60);
    EXPECT_NEAR(man->actualHeight, 3.0f, 1e-3f);
    EXPECT_LT(man->stretchUpAudio->volume(), 1.0f) << "fading by 4 a second once the rise is slow";
    Frames(30);
    EXPECT_FALSE(man->stretchUpAudio->isPlaying()) << "faded out and stopped";
    man->height = 0.5f;
    Frames(3);
    EXPECT_TRUE(man->stretchDownAudio->isPlaying()) << "a fast fall";

    auto cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    const Vector3 before = man->transform()->position();
    float mostLean = 0.0f;
    for (int i = 0; i < 60; ++i) {
        man->ballRotationSpeed = {0.0f, 10.0f};
        Frames(1);
        mostLean = std::max(mostLean,
                            engine::Quat::Angle(man->leanParent->transform()->localRotation(), engine::Quat::identity));
    }
    const Vector3 moved = man->transform()->position() - before;
    EXPECT_GT(moved.z, 1.0f) << "up the screen is away from a camera looking along +z";
    EXPECT_NEAR(moved.x, 0.0f, 0.05f);
    EXPECT_EQ(man->transform()->position().y, 0.0f) << "he keeps to the ground";
    EXPECT_GT(mostLean, 1.0f) << "he leans into the motion";
    EXPECT_LT(mostLean, 30.0f) << "a lean, not a fall";
    man->willDeactivateCharacter();
}

} // namespace

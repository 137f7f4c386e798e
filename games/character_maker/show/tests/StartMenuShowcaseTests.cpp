// The start menu's showcase on rigs built here: the Christmas rule by date, the hidden button's
// positions clamped into the list, the dressing of the three rigs (a missing rig, part or picture
// skipped), and the idle bag the rigs draw from: thirteen rows in order, the last never drawn while
// others remain, refilled when empty, nothing played without a bag; the first wait and the rest.
#include "games/character_maker/show/StartMenuShowcase.h"

#include "games/character_maker/base/Statics.h"
#include "games/character_maker/character/AnimControl.h"
#include "games/character_maker/character/Animation3D.h"
#include "games/character_maker/show/StartCharacters.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace Dolbo {
namespace {

using engine::GameObject;
using engine::Ref;

// The camera carries the two tables, Rig() builds what is to be dressed or animated, and
// Controller() starts the showcase for a chosen date. Lists and idle bag are static and shared by
// all of them, so the order in which a test calls these matters.
class Showcase : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        camera->AddComponent<StartCharacters>();
        // Added before any rig is built, because Rig() reads the idle rows to name its clips and
        // those rows come from this component.
        camera->AddComponent<Animation3D>();
    }

    // A display rig: the six parts under GEO/LOW with a material each, the head joint, a head
    // collider, a clip player holding every idle's clip, AnimControl and (optionally) the idler.
    Ref<GameObject> Rig(int n, bool idler = false) {
        auto rig = GameObject::Create(LoadCharacter_StartMenu::kRigPrefix + std::to_string(n));
        auto at = rig;
        // Each bone becomes the child of the one before it, giving a single chain from RIG down to
        // head_JNT.
        for (const char* bone : {"RIG", "BIND", "spine1_JNT", "spine2_JNT", "spine3_JNT", "head_JNT"}) {
            auto b = GameObject::Create(bone);
            b->transform()->SetParent(at->transform(), false);
            at = b;
        }
        auto geo = GameObject::Create("GEO");
        geo->transform()->SetParent(rig->transform(), false);
        auto low = GameObject::Create("LOW");
        low->transform()->SetParent(geo->transform(), false);
        for (const char* part : LoadCharacter_StartMenu::kPartNames) {
            auto go = GameObject::Create(std::string(part) + "_LOW");
            go->transform()->SetParent(low->transform(), false);
            // Each part gets its own material, since dressing changes the texture on the shared
            // material; with one for all, a change to one part would show on the others.
            auto material = engine::MakeRef<engine::Material>(engine::Shader::Find("Unlit/Texture"));
            // A small texture fills the slot from the start, so a slot found empty later was
            // cleared by the dressing and not simply never set.
            material->SetTexture("_MainTex", engine::MakeRef<engine::Texture2D>(2, 2));
            go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
            if (std::string(part) == "Head") go->AddComponent<engine::BoxCollider>();
        }
        auto clips = rig->AddComponent<engine::Animation>();
        clips->SetPlayAutomatically(false);
        // The clips are registered under the rows' own names, so whichever idle is drawn finds its
        // clip. All last 2 s, a length the waiting test relies on.
        for (const auto& row : LoadCharacter_StartMenu::IdleRows()) {
            auto clip = engine::MakeRef<engine::AnimationClip>();
            clip->SetLength(2.0f);
            clips->AddClip(clip, row->anim3D);
        }
        rig->AddComponent<AnimControl>();
        if (idler) rig->AddComponent<AnimateCharacterStartMenu>();
        return rig;
    }

    Ref<LoadCharacter_StartMenu> Controller(int month, int day) {
        auto showcase = GameObject::Create("Showcase")->AddComponent<LoadCharacter_StartMenu>();
        // The date is replaced before the first frame is stepped, because the controller's start
        // reads it in that frame.
        showcase->today = [month, day] { return std::pair{month, day}; };
        Frames(1);
        return showcase;
    }

    // A list that is null gives an empty set, so this alone cannot tell an emptied list from one
    // that was reset.
    static std::set<int> Ids(const std::shared_ptr<StartCharacterList>& list) {
        std::set<int> ids;
        if (list)
            for (const auto& c : *list) ids.insert(c->id);
        return ids;
    }

    Ref<GameObject> camera;
};

TEST_F(Showcase, TheChristmasSetStandsInFromTheTwentyFourthToTheThirtyFirstOfDecember) {
    struct Day {
        int month, day;
        bool christmas;
    };
    // Both edges of the range are here, along with a right day in the wrong month, 11/24, and a
    // day too early in the right one, 12/1.
    const Day days[] = {{12, 23, false}, {12, 24, true},  {12, 31, true},
                        {1, 1, false},   {11, 24, false}, {12, 1, false}};
    for (const Day& d : days) {
        SCOPED_TRACE(std::to_string(d.month) + "/" + std::to_string(d.day));
        EXPECT_EQ(LoadCharacter_StartMenu::IsChristmas(d.month, d.day), d.christmas);
        // Rebuilt for every date, because a Christmas case leaves characters pointing at the short
        // list and the next case would otherwise start from it.
        camera->GetComponent<StartCharacters>()->BuildTable();
        auto showcase = Controller(d.month, d.day);
        // 30 regular records less one. The count is taken before the Christmas list is swapped in,
        // so it is 29 on those days too, beyond the end of the six.
        EXPECT_EQ(showcase->showCaseCount, 29) << "from the regular list as the table left it";
        EXPECT_EQ(StartCharacters::characters == StartCharacters::christmasCharacters, d.christmas)
            << "the very list object, so that taking from one takes from the other";
        EXPECT_EQ(showcase->charId, LoadCharacter_StartMenu::NUM_CHARACTERS + 1) << "no rig dressed at start-up";
        engine::Object::DestroyImmediate(showcase->gameObject());
    }
}

TEST_F(Showcase, TheHiddenButtonsPositionsCountDownAndStayInTheList) {
    struct Case {
        int showCaseCount, rig, listSize, position;
    };
    // The position is showCaseCount less (rig - 1), held between 0 and listSize - 1. For 29, rig 3
    // and 28 entries it is 27; for 29, rig 1 and 6 entries it is cut to 5; for 0 and rig 3 it is
    // -2, raised to 0. An empty list gives 0 as well, so a caller must check for emptiness before
    // it uses the result.
    const Case cases[] = {
        {29, 1, 30, 29}, {29, 2, 29, 28}, {29, 3, 28, 27}, // the regular list
        {29, 1, 6, 5},   {29, 2, 5, 4},   {29, 3, 4, 3},   // 29 against the 6 Christmas rows
        {29, 1, 1, 0},   {0, 3, 5, 0},    {29, 1, 0, 0},   // one left; below the list; none
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoadCharacter_StartMenu::ShowcasePosition(c.showCaseCount, c.rig, c.listSize), c.position)
            << c.showCaseCount << " for rig " << c.rig << " of " << c.listSize;
}

TEST_F(Showcase, AtChristmasThreePressesDressFromTheShortListThenFromARebuiltRegularOne) {
    for (int n = 1; n <= 3; ++n) Rig(n);
    auto showcase = Controller(12, 24);
    // Each press takes three; the list runs dry after two and is rebuilt, regular again.
    const std::set<int> left[] = {{101, 102, 103}, {}, {}};
    for (int press = 0; press < 3; ++press) {
        SCOPED_TRACE(press);
        showcase->HiddenButtonClicked();
        EXPECT_FALSE(showcase->secretButtonWasClicked);
        // The third press is left out here because its rebuild fills the Christmas list anew; the
        // regular list is checked after the loop instead.
        if (press < 2) {
            EXPECT_EQ(Ids(StartCharacters::christmasCharacters), left[press]);
        }
    }
    ASSERT_EQ(StartCharacters::characters->size(), 27u);
    for (int id : {28, 29, 30}) EXPECT_FALSE(Ids(StartCharacters::characters).count(id)) << id << " was taken";
    // No pictures in this scene's assets: each slot is left empty, logged.
    auto head = GameObject::Find("friends_rig_low_1/GEO/LOW/Head_LOW");
    ASSERT_TRUE(head);
    EXPECT_FALSE(head->GetComponent<engine::MeshRenderer>()->sharedMaterial()->GetTexture("_MainTex"));
}

TEST_F(Showcase, AMissingRigIsSkippedAndTheOthersAreDressed) {
    Rig(1);
    Rig(3);
    auto showcase = Controller(3, 3);
    showcase->HiddenButtonClicked();
    // Rig 1 takes position 29, id 30. Rig 2 is absent and takes nothing, yet its turn still
    // counts: rig 3 asks for 29 - 2 = 27, which in the 29 records left is id 28. So 29 stays.
    EXPECT_EQ(StartCharacters::characters->size(), 28u) << "two rigs took two characters";
    EXPECT_FALSE(Ids(StartCharacters::characters).count(30));
    EXPECT_TRUE(Ids(StartCharacters::characters).count(29)) << "rig 2's turn passed without taking";
    EXPECT_FALSE(Ids(StartCharacters::characters).count(28));
    // Without a table to refill from, an empty list dresses nothing and says so.
    engine::Object::DestroyImmediate(camera->GetComponent<StartCharacters>());
    StartCharacters::characters->clear();
    showcase->HiddenButtonClicked();
    EXPECT_TRUE(StartCharacters::characters->empty());
}

TEST_F(Showcase, TheIdleBagHoldsTheThirteenIdlesInOrder) {
    // The table's row objects themselves are compared, not their names, so the bag must hold the
    // same records that the rigs play from. Where an idle has several variants, the first is the
    // one expected.
    const Animations3DRow expected[] = {
        Animation3D::CharacterIdle1Looking[0],   Animation3D::CharacterIdle2Scratch[0],
        Animation3D::CharacterIdle4LegScratch,   Animation3D::CharacterIdle5Giggle,
        Animation3D::CharacterIdle6WaveRHand[0], Animation3D::CharacterIdle7Laugh1,
        Animation3D::CharacterIdle9Sneeze1,      Animation3D::CharacterIdle10Singing1,
        Animation3D::CharacterIdle11Dangle1,     Animation3D::CharacterIdle12Looking2[0],
        Animation3D::CharacterIdle13Looking3[0], Animation3D::CharacterIdle14Tiger,
        Animation3D::CharacterIdle15Boxing};
    Controller(1, 1);
    ASSERT_TRUE(LoadCharacter_StartMenu::idleAnimations && LoadCharacter_StartMenu::orgIdleAnimations);
    ASSERT_EQ(LoadCharacter_StartMenu::idleAnimations->size(), 13u);
    for (size_t i = 0; i < 13; ++i) {
        EXPECT_EQ((*LoadCharacter_StartMenu::idleAnimations)[i], expected[i]) << i;
        EXPECT_EQ((*LoadCharacter_StartMenu::orgIdleAnimations)[i], expected[i]) << i;
    }
    // They must be two separate lists: draws remove rows from the bag, and the refill needs the
    // full set untouched.
    EXPECT_NE(LoadCharacter_StartMenu::idleAnimations, LoadCharacter_StartMenu::orgIdleAnimations) << "a copy";
    ResetStatics();
    EXPECT_FALSE(LoadCharacter_StartMenu::idleAnimations);
    EXPECT_FALSE(LoadCharacter_StartMenu::orgIdleAnimations);
}

TEST_F(Showcase, ADrawNeverTakesTheBagsLastRowWhileOthersRemain) {
    struct Case {
        int size, pick, position;
    };
    // The pick is asked for below size - 1, and a result beyond that is cut back: 13 rows and a
    // pick of 12 give 11. With a single row the position is 0, the one case in which the last row
    // is taken. An empty bag also gives 0, which is no valid row there.
    const Case cases[] = {{13, 11, 11}, {13, 0, 0}, {13, 12, 11}, {2, 0, 0}, {2, 1, 0}, {1, 0, 0}, {0, 0, 0}};
    for (const Case& c : cases) {
        int bound = -1;
        const int at = AnimateCharacterStartMenu::DrawPosition(c.size, [&](int b) {
            bound = b;
            return c.pick;
        });
        EXPECT_EQ(at, c.position) << c.size << " with a pick of " << c.pick;
        if (c.size > 1) {
            EXPECT_EQ(bound, c.size - 1) << "drawn from 0 to size - 2";
        }
    }

    // Over whole passes with several seeds: Boxing is each pass's last; the pass after refills
    // the bag with all thirteen.
    auto idler = Rig(1, true)->GetComponent<AnimateCharacterStartMenu>();
    Controller(1, 1);
    for (uint32_t seed : {1u, 7u, 42u}) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(seed);
        *LoadCharacter_StartMenu::idleAnimations = *LoadCharacter_StartMenu::orgIdleAnimations;
        // Rows are told apart by address, so 13 different entries after 13 draws mean that every
        // row was played once.
        std::set<const Animations3DClass*> played;
        for (int draw = 0; draw < 13; ++draw) {
            ASSERT_TRUE(idler->PlayNextIdle());
            played.insert(idler->animControl->currAnim3D.get());
        }
        EXPECT_EQ(played.size(), 13u) << "no idle twice in a pass";
        // Boxing stands last in the bag, and the last row is passed over while others remain, so
        // whatever the seed it is the one left for the thirteenth draw.
        EXPECT_EQ(idler->animControl->currAnim3D, Animation3D::CharacterIdle15Boxing);
        ASSERT_TRUE(idler->PlayNextIdle());
        EXPECT_EQ(LoadCharacter_StartMenu::idleAnimations->size(), 12u) << "refilled, then one drawn";
    }
    // No bag, or nothing to refill it from: nothing plays.
    LoadCharacter_StartMenu::idleAnimations->clear();
    // With the full set emptied as well, a refill brings nothing, and the draw must report false
    // and not read from an empty list.
    LoadCharacter_StartMenu::orgIdleAnimations->clear();
    EXPECT_FALSE(idler->PlayNextIdle());
    // Now the lists themselves are gone, not just empty, so the same call has to cope with null
    // references.
    LoadCharacter_StartMenu::CleanStaticVariables();
    EXPECT_FALSE(idler->PlayNextIdle());
}

TEST_F(Showcase, ARigWaitsAFifthToOneAndAFifthSecondsThenRestsBetweenIdles) {
    for (uint32_t seed : {3u, 11u, 19u}) {
        SCOPED_TRACE(seed);
        // Seeded before the rig exists, so the first wait and the draws after it come from a known
        // sequence.
        engine::Random::InitState(seed);
        auto rig = Rig(1, true);
        auto idler = rig->GetComponent<AnimateCharacterStartMenu>();
        Controller(1, 1);
        // The frame stepped in Controller() may already have taken 1/60 s off the wait, so that
        // much is given back before comparing with the minimum. The maximum needs no such
        // allowance, since the wait only shrinks.
        EXPECT_GE(idler->timeToNextIdle + 1.0f / 60.0f, AnimateCharacterStartMenu::kFirstWaitMin);
        EXPECT_LE(idler->timeToNextIdle, AnimateCharacterStartMenu::kFirstWaitMax);
        auto clips = rig->GetComponent<engine::Animation>();
        ASSERT_TRUE(FramesUntil([&] { return clips->isPlaying(); }, 2.0)) << "an idle within 1.2 s";
        // 13 less the one just drawn. It holds for each seed because every new controller fills
        // the bag again.
        EXPECT_EQ(LoadCharacter_StartMenu::idleAnimations->size(), 12u);
        // The rest is drawn as the idle starts, so it can be read on the very frame the clip is
        // first seen playing.
        const float rest = idler->timeToNextIdle;
        EXPECT_GE(rest, AnimateCharacterStartMenu::kRestMin);
        EXPECT_LE(rest, AnimateCharacterStartMenu::kRestMax);
        // 30 frames are 0.5 s, well inside the 2 s clip, so the countdown has to stand still
        // throughout and the value can be compared exactly.
        Frames(30);
        EXPECT_EQ(idler->timeToNextIdle, rest) << "the wait stands still while the clip plays";
        // The next round makes a rig and a controller with the same names; these go at once so
        // that searches by name cannot find the old ones.
        engine::Object::DestroyImmediate(GameObject::Find("Showcase"));
        engine::Object::DestroyImmediate(rig);
    }
}

} // namespace
} // namespace Dolbo

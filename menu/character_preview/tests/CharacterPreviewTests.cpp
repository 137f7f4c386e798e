// The character preview's parts on their own: the start-character table and its deal, the face
// budgets, the reverse-name rule, the idle bag's order, the camera sway, the stamp layers' sizes,
// the row author's file and the sticker's refusals.
#include "menu/character_preview/Animation3D.h"
#include "menu/character_preview/CameraMovement.h"
#include "menu/character_preview/Directors.h"
#include "menu/character_preview/PreviewParts.h"
#include "menu/character_preview/StartCharacters.h"

#include "framework/presentation/Characters/FacePartDecal.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

namespace {

namespace Preview = PipkinBundle::Menu::MenuHighlights::Dolbo;
using engine::GameObject;
using engine::Vector3;

// Exercises the preview's tables, rules and components apart from the running app. Rules such as
// the row index, the face grid and the reverse names are called directly with small tables of
// cases, while the camera, the spawner, the row author and the sticker sit on objects and are
// driven through frames. The start characters, the idle bag, its full set and the save folder are
// static and outlive a test, so TearDown empties them to keep leftovers out of the next one. Tests
// that read catalogue rows call BuildCatalogue first.
class CharacterPreviewTest : public engine::testing::EngineFixture {
protected:
    void TearDown() override {
        // With an empty folder Save refuses to write, so a folder set by one test can't receive
        // files from a later one.
        Preview::AnimationMaker::saveFolder.clear();
        // The bag and its full set are emptied together: a draw from an empty bag refills it for
        // as long as the full set holds rows.
        Preview::LoadCharacter_StartMenu::idleAnimations.clear();
        Preview::LoadCharacter_StartMenu::orgIdleAnimations.clear();
        Preview::StartCharacters::characters.clear();
        EngineFixture::TearDown();
    }
};

// The table's three rows: the ids, the four parts' names, and only 6's second eye mirrored.
TEST_F(CharacterPreviewTest, TheTableHoldsThreeCharactersOfFourPartsEach) {
    Preview::StartCharacters::Build();
    const auto& rows = Preview::StartCharacters::characters;
    // Stops the test on a wrong count, because the checks below index rows 0 to 2.
    ASSERT_EQ(rows.size(), 3u);
    struct Want {
        int id;
        std::vector<std::string> names;
        std::vector<bool> flips;
    };
    // Names, flips and positions run in parallel: index 1 of row 6 is its second Eye_10, mirrored,
    // and the x checked after the loop belongs to that same part. Row 16 starts with its nose, so
    // a part's kind can't be told from its index.
    const Want want[] = {
        {6, {"Eye_10", "Eye_10", "Mouth_8", "Nose_4"}, {false, true, false, false}},
        {8, {"Eye_1", "Eye_1", "Mouth_5", "Nose_2"}, {false, false, false, false}},
        {16, {"Nose_2", "Mouth_1", "Eye_2", "Eye_2"}, {false, false, false, false}},
    };
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(want[i].id);
        EXPECT_EQ(rows[i].id, want[i].id);
        EXPECT_EQ(rows[i].numParts, 4);
        EXPECT_EQ(rows[i].partNames, want[i].names);
        EXPECT_EQ(rows[i].partFlipX, want[i].flips);
        EXPECT_EQ(rows[i].partPos.size(), 4u);
    }
    EXPECT_FLOAT_EQ(rows[0].partPos[1].x, -0.0420362f);
    EXPECT_TRUE(Preview::StartCharacters::christmasCharacters.empty());
}

// Showcase mode's index lies in the table as it shrinks (2 against 3, 2 and 1 rows); the random
// deal draws from the rows left.
TEST_F(CharacterPreviewTest, TheRowIndexStaysInsideTheRowsLeft) {
    auto loader = GameObject::Create("Loader")->AddComponent<Preview::LoadCharacter_StartMenu>();
    loader->showCaseCount = 2;
    loader->secretButtonWasClicked = true;
    // The expected index is the smaller of showCaseCount and rows - 1: with 2 rows, min(2, 1) = 1.
    // No rows give -1, which is no valid index, so a caller must rule out an empty table before
    // using the result.
    const std::pair<int, int> showcase[] = {{3, 2}, {2, 1}, {1, 0}, {0, -1}};
    for (auto [rows, index] : showcase) EXPECT_EQ(loader->RowIndex(rows), index) << rows << " rows";
    loader->secretButtonWasClicked = false;
    // A random index can't be compared with one value, so fifty draws per table size are held to
    // the range 0 to rows - 1; with one row only 0 passes. Zero rows are left out, as no index
    // would lie in that range.
    for (int rows = 1; rows <= 3; ++rows)
        for (int i = 0; i < 50; ++i) {
            const int index = loader->RowIndex(rows);
            ASSERT_GE(index, 0);
            ASSERT_LT(index, rows);
        }
}

// The face budgets of the tile (36 to 90 quads): a 110 x 120 frame of a square box 10 x 10, a tiny
// one 6 x 6, a box twice as high as wide 6 x 12.
TEST_F(CharacterPreviewTest, FacePartsGridsFollowTheTilesBudgets) {
    // The area is in texels, and the aspect is height over width.
    struct Case {
        float area, aspect;
        int wide, high;
    };
    // The large square gets 10 x 10 = 100 quads, so the budget of 90 steers the grid's size
    // without being a strict cap. The 40-texel box lands on the lower budget, 6 x 6 = 36. Aspect 2
    // doubles the rows against the columns, 6 x 12 = 72.
    const Case cases[] = {{110.0f * 120.0f, 1.0f, 10, 10}, {40.0f, 1.0f, 6, 6}, {110.0f * 120.0f, 2.0f, 6, 12}};
    for (const Case& c : cases) {
        const auto grid = VumoCharacters::FacePartDecal::GridFor(c.area, c.aspect, 90, 36);
        EXPECT_EQ(grid.quadsWide, c.wide) << c.area << " texels, aspect " << c.aspect;
        EXPECT_EQ(grid.quadsHigh, c.high) << c.area << " texels, aspect " << c.aspect;
    }
}

// The name is split at its underscores. A third piece is dropped, so Surprised_1_extra gives
// SurprisedReverse_1, and a name that already says Reverse gets the word again instead of being
// turned back.
TEST_F(CharacterPreviewTest, ReverseNamesJoinTheFirstPartReverseAndTheSecond) {
    const std::pair<const char*, const char*> cases[] = {{"Happy_1", "HappyReverse_1"},
                                                         {"BlinkReverse_1", "BlinkReverseReverse_1"},
                                                         {"Surprised_1_extra", "SurprisedReverse_1"}};
    for (auto [name, reverse] : cases) EXPECT_EQ(Preview::AnimControl::ReverseName(name), reverse) << name;
}

// The catalogue the tile plays from: 114 rows, the arms' reaction on "PoseArmsReaction1", and the
// tiger row's face in its stored order.
TEST_F(CharacterPreviewTest, TheCatalogueHoldsItsRowsSilent) {
    Preview::Animation3D::BuildCatalogue();
    // Collecting addresses counts distinct row objects, so a row reached through more than one
    // entry counts once. That is why the count of rows is checked apart from the count of entries.
    std::set<const VumoCharacters::Animations3DClass*> rows;
    for (const auto& e : Preview::Animation3D::Entries()) {
        // An entry refers either to a set of rows or to a single row; the row pointer is read only
        // when there is no set.
        if (e.set)
            for (const auto& r : *e.set) rows.insert(r.get());
        else rows.insert(e.row->get());
    }
    EXPECT_EQ(Preview::Animation3D::Entries().size(), 83u);
    EXPECT_EQ(rows.size(), 114u);
    for (const auto* r : rows) EXPECT_FALSE(r->sound) << r->anim3D << ": the preview plays no catalogue sounds";
    for (const auto& r : Preview::Animation3D::PoseArmsReaction) EXPECT_EQ(r->anim3D, "PoseArmsReaction1");
    const auto& tiger = *Preview::Animation3D::CharacterIdle14Tiger;
    using E = Preview::Expressions;
    // The times don't ascend: 0.2 follows 1.9. Keys and times are paired by index, so sorting one
    // list alone would move expressions to other times, and sorting both would still fail this
    // check of the stored order.
    EXPECT_EQ(tiger.faceExprEyes, (std::vector<E>{E::HAPPY, E::NEUTRAL, E::BLINK, E::NEUTRAL}));
    EXPECT_EQ(tiger.exprTimeEyes, (std::vector<float>{0.7f, 1.9f, 0.2f, 0.6f}));
    EXPECT_FLOAT_EQ(tiger.fadeTime, 0.2f);
}

// The rows the tile and its directors play, with their faces as the catalogue gives them.
TEST_F(CharacterPreviewTest, ThePlayedRowsCarryTheirFacesOnTime) {
    Preview::Animation3D::BuildCatalogue();
    // The row number picks from an entry's set and is ignored for an entry that holds a single
    // row. Each face is written as text, one "EXPRESSION time" per key in stored order.
    struct Want {
        const char* entry;
        size_t row;
        float fade;
        const char *eyes, *mouth;
    };
    const Want want[] = {
        {"Intro_Pointing1", 0, 0.5f, "BLINK 0.2, NEUTRAL 0.4, BLINK 2, NEUTRAL 2.2", "HAPPY 0.2, NEUTRAL 2.3"},
        {"Intro_Pointing1", 1, 0.5f, "BLINK 0.2, NEUTRAL 0.4", "PLEASED 0.2, NEUTRAL 2.3"},
        {"Intro_Pointing2", 0, 0.5f, "BLINK 0.2, NEUTRAL 0.4, BLINK 2.1, NEUTRAL 2.3", "HAPPY 0.2, NEUTRAL 2"},
        {"Intro_Pointing2", 1, 0.5f, "PLEASED 0.2, NEUTRAL 2.2", "PLEASED 0.2, NEUTRAL 1.9"},
        {"Intro_Pointing3", 0, 0.5f, "BLINK 0.3, NEUTRAL 0.5", "PLEASED 0.3, NEUTRAL 2"},
        {"Intro_Pointing3", 1, 0.5f, "BLINK 0, NEUTRAL 0.25, BLINK 1.3, NEUTRAL 1.9",
         "PROUD 0.1, NEUTRAL 1, PLEASED 1.2, NEUTRAL 2.6"},
        {"Intro_Pointing3", 2, 0.5f, "BLINK 0.8, NEUTRAL 1", "HAPPY 0.5, NEUTRAL 2.2"},
        {"CharacterIdle1Looking", 0, 0.5f,
         "BLINK 1.2, NEUTRAL 1.4, BLINK 3.3, NEUTRAL 3.5, BLINK 3.8, NEUTRAL 4, NEUTRAL 6.3, NEUTRAL 6.6",
         "PLEASED 1.4, NEUTRAL 3, PROUD 3.8, NEUTRAL 6.6"},
        {"CharacterIdle1Looking", 1, 0.5f, "SURPRISED 1.3, NEUTRAL 2.5, BLINK 3.2, NEUTRAL 3.4, BLINK 5.5, NEUTRAL 5.7",
         "PROUD 1.3, NEUTRAL 3, PLEASED 3.2, NEUTRAL 5.5"},
        {"CharacterIdle1Looking", 2, 0.5f, "SURPRISED 1, NEUTRAL 3, HAPPY 4.2, NEUTRAL 5.6, BLINK 6, NEUTRAL 6.2",
         "DISAPPOINTED 1.2, NEUTRAL 3, HAPPY 4, NEUTRAL 5.6"},
        {"CharacterIdle2Scratch", 0, 0.5f, "SURPRISED 0.9, NEUTRAL 3.1", "PLEASED 1.2, NEUTRAL 3"},
        {"CharacterIdle2Scratch", 1, 0.5f, "BLINK 0.1, NEUTRAL 0.3, HAPPY 1.1, NEUTRAL 2.7",
         "DISAPPOINTED 1, NEUTRAL 2.7"},
        {"CharacterIdle2Scratch", 2, 0.5f, "BLINK 0.4, NEUTRAL 0.6, BLINK 1.1, NEUTRAL 2.5", "PROUD 1.2, NEUTRAL 3.1"},
        {"CharacterIdle4LegScratch", 0, 0.5f, "PLEASED 0.4, NEUTRAL 2.5", "PLEASED 0.6, NEUTRAL 2.5"},
        {"CharacterIdle5Giggle", 0, 0.5f, "HAPPY 0, NEUTRAL 2.3", "PROUD 0, NEUTRAL 0.4, PLEASED 0.6, NEUTRAL 1.9"},
        {"CharacterIdle6WaveRHand", 0, 0.5f, "BLINK 0.2, NEUTRAL 0.4, BLINK 2.4, NEUTRAL 2.6",
         "PLEASED 0.4, NEUTRAL 2, PROUD 2.4, NEUTRAL 3.4"},
        {"CharacterIdle6WaveRHand", 1, 0.5f, "BLINK 0.2, NEUTRAL 0.4, BLINK 2.4, NEUTRAL 2.6",
         "PLEASED 0, NEUTRAL 0.4, PROUD 0.8, NEUTRAL 1.1, PLEASED 1.4, NEUTRAL 3.4"},
        {"CharacterIdle7Laugh1", 0, 0.5f, "HAPPY 0.1, NEUTRAL 1.7, BLINK 2, NEUTRAL 2.2",
         "PLEASED 0, NEUTRAL 0.2, HAPPY 0.5, NEUTRAL 1.8"},
        {"CharacterIdle9Sneeze1", 0, 0.5f, "BLINK 0.5, NEUTRAL 1.4",
         "HAPPY 0.1, NEUTRAL 0.5, PLEASED 0.6, NEUTRAL 1.6"},
        {"CharacterIdle10Singing1", 0, 0.5f, "BLINK 0.1, NEUTRAL 0.3, BLINK 2, NEUTRAL 2.3", "PLEASED 0, NEUTRAL 2"},
        {"CharacterIdle11Dangle1", 0, 0.2f, "PLEASED 0.3, NEUTRAL 3", "PLEASED 0.1, NEUTRAL 2.75"},
        {"CharacterIdle12Looking2", 0, 0.2f, "BLINK 0.1, NEUTRAL 0.4, HAPPY 1.4, NEUTRAL 2.3",
         "HAPPY 1.3, NEUTRAL 2.3"},
        {"CharacterIdle12Looking2", 1, 0.2f, "BLINK 0.1, NEUTRAL 0.4, DISAPPOINTED 1.3, NEUTRAL 2.2",
         "DISAPPOINTED 1.3, NEUTRAL 2.3"},
        {"CharacterIdle12Looking2", 2, 0.2f, "BLINK 0.1, NEUTRAL 0.4, BLINK 1.5, NEUTRAL 2",
         "SURPRISED 1.3, NEUTRAL 1.9"},
        {"CharacterIdle13Looking3", 0, 0.2f, "BLINK 0.1, NEUTRAL 0.4, BLINK 1.5, NEUTRAL 2",
         "SURPRISED 1.3, NEUTRAL 1.9"},
        {"CharacterIdle13Looking3", 1, 0.2f, "HAPPY 0.2, NEUTRAL 1.6", "HAPPY 0.3, NEUTRAL 1.4"},
        {"CharacterIdle13Looking3", 2, 0.2f, "BLINK 0.2, NEUTRAL 0.45, BLINK 1.4, NEUTRAL 1.65",
         "PLEASED 0.2, NEUTRAL 1.1"},
        {"CharacterIdle14Tiger", 0, 0.2f, "HAPPY 0.7, NEUTRAL 1.9, BLINK 0.2, NEUTRAL 0.6",
         "PLEASED 0.1, NEUTRAL 0.8, PROUD 1, NEUTRAL 2"},
        {"CharacterIdle15Boxing", 0, 0.2f, "DISAPPOINTED 0.5, NEUTRAL 0.6, DISAPPOINTED 1.4, NEUTRAL 2",
         "DISAPPOINTED 0.2, NEUTRAL 1.6, DISAPPOINTED 1.7, NEUTRAL 2.5"},
    };
    // Joins each key with the time at the same index and stops at the shorter list, so it never
    // reads past either. Default stream formatting drops trailing zeros: BLINK at 0.2 and NEUTRAL
    // at 2.0 become "BLINK 0.2, NEUTRAL 2", the form the table above must use.
    auto text = [](const std::vector<Preview::Expressions>& keys, const std::vector<float>& times) {
        std::ostringstream out;
        for (size_t i = 0; i < keys.size() && i < times.size(); ++i)
            out << (i ? ", " : "") << VumoCharacters::ToString(keys[i]) << " " << times[i];
        return out.str();
    };
    for (const Want& w : want) {
        Preview::Animations3DRow row;
        // A row number beyond the set gives null instead of an out-of-range read, and an unknown
        // name leaves the row null as well. The assertion below then stops with the entry's name
        // before the row is used.
        for (const auto& e : Preview::Animation3D::Entries())
            if (e.name == w.entry) row = e.set ? (w.row < e.set->size() ? (*e.set)[w.row] : nullptr) : *e.row;
        ASSERT_TRUE(row) << w.entry << " " << w.row;
        SCOPED_TRACE(std::string(w.entry) + " " + std::to_string(w.row));
        EXPECT_FLOAT_EQ(row->fadeTime, w.fade);
        EXPECT_EQ(text(row->faceExprEyes, row->exprTimeEyes), w.eyes);
        EXPECT_EQ(text(row->faceExprMouth, row->exprTimeMouth), w.mouth);
    }
}

// One pass through the bag of 13 gives 13 different rows with the full set's last row last; the
// 14th draw refills the bag. A bag of two gives its first first; an empty set gives nothing.
TEST_F(CharacterPreviewTest, TheIdleBagDealsEachRowOncePerPassTheLastOneLast) {
    Preview::Animation3D::BuildCatalogue();
    auto& bag = Preview::LoadCharacter_StartMenu::idleAnimations;
    auto& full = Preview::LoadCharacter_StartMenu::orgIdleAnimations;
    // The bag is refilled from this set, so it has to be filled before the first draw.
    full = Preview::LoadCharacter_StartMenu::IdleSet();
    ASSERT_EQ(full.size(), 13u);
    for (int pass = 0; pass < 3; ++pass) {
        // Discards the 12 rows that the previous pass's 14th draw left behind, so each pass starts
        // with a refill and its 13 draws cover exactly one full bag.
        bag.clear();
        std::set<const void*> seen;
        Preview::Animations3DRow last;
        for (int i = 0; i < 13; ++i) {
            last = Preview::AnimateCharacterStartMenu::DrawFromBag();
            ASSERT_TRUE(last);
            seen.insert(last.get());
        }
        EXPECT_EQ(seen.size(), 13u);
        // Thirteen different rows alone would allow any order. This also fixes the end: the row in
        // the bag's last place is not drawn while others remain.
        EXPECT_EQ(last, full.back()) << "the full set's last row ends the pass";
        EXPECT_TRUE(bag.empty());
        // The refill puts 13 rows in the empty bag and the same draw takes one out, which leaves
        // 12.
        EXPECT_TRUE(Preview::AnimateCharacterStartMenu::DrawFromBag()) << "the 14th draw refills the bag";
        EXPECT_EQ(bag.size(), 12u);
    }
    // If the draw could take either row, a single try might pass by chance; twenty in a row make
    // that very unlikely. The bag is set anew each time because a draw removes its row.
    for (int i = 0; i < 20; ++i) {
        bag = {full[3], full[5]};
        EXPECT_EQ(Preview::AnimateCharacterStartMenu::DrawFromBag(), full[3]);
    }
    // Both lists must be empty to get null, since an empty bag alone would be refilled.
    bag.clear();
    full.clear();
    EXPECT_FALSE(Preview::AnimateCharacterStartMenu::DrawFromBag()) << "an empty set plays nothing";
}

// The sway at game times where cos(0.4 t) is 1, 0 and -1 and at t = 0: pitch and yaw move
// together by 2 x 0.5 cos, the roll never; the position stays on a circle of 0.05.
TEST_F(CharacterPreviewTest, TheCameraSwaysWithinItsCircleAndItsDegree) {
    auto cam = GameObject::Create("Camera");
    // The pose is in place before the sway is added; the position and angles expected below are
    // offsets from it.
    cam->transform()->SetPosition({1, 2, -3});
    cam->transform()->SetEulerAngles({10, 20, 5});
    auto sway = cam->AddComponent<Preview::CameraMovement>();
    Frames(1);
    const float pi = 3.14159265f;
    struct Case {
        double t;
        float turn;
    };
    // At t = pi / 0.8 the angle 0.4 t is pi / 2 and its cosine 0, so pitch and yaw stay at 10 and
    // 20. At pi / 0.4 the cosine is -1, which gives 9 and 19. The last case is one full period
    // later than the first and must match it.
    const Case cases[] = {{0.0, 1.0f}, {pi / 0.8, 0.0f}, {pi / 0.4, -1.0f}, {2 * pi / 0.4, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        const Vector3 p = sway->PositionAt(c.t);
        // The distance is the same at every time, so this holds the radius, not just an upper
        // limit. With z unchanged below, the circle lies in the x-y plane.
        EXPECT_NEAR(glm::distance(p, Vector3(1, 2, -3)), 0.05f, 1e-4f);
        EXPECT_NEAR(p.z, -3.0f, 1e-6f);
        const Vector3 e = sway->EulerAnglesAt(c.t);
        EXPECT_NEAR(e.x, 10.0f + c.turn, 1e-2f);
        EXPECT_NEAR(e.y, 20.0f + c.turn, 1e-2f);
        EXPECT_NEAR(e.z, 5.0f, 1e-2f);
    }
    // Here the component moves the camera itself. An offset added to the last position instead of
    // to the starting one could build up over the frames and leave the circle; the extra 0.0001
    // allows for float rounding.
    Frames(30);
    EXPECT_LE(glm::distance(cam->transform()->position(), Vector3(1, 2, -3)), 0.0501f);
}

// A spawner under a moved and scaled parent leaves its copy where the template stood in the world.
TEST_F(CharacterPreviewTest, TheSpawnerPutsOneCopyWhereItsTemplateStands) {
    auto templ = GameObject::Create("Template");
    templ->transform()->SetPosition({1, 2, 3});
    auto parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({-5, 0, 2});
    parent->transform()->SetLocalScale(Vector3(2));
    auto spawner = GameObject::Create("Spawner");
    // Passing false keeps the spawner's local values, so it takes on the parent's place (-5, 0, 2)
    // and scale 2. To stand at (1, 2, 3) in the world, the copy needs the local position (3, 1,
    // 0.5); using the template's numbers as local ones would put it at (-3, 4, 8).
    spawner->transform()->SetParent(parent->transform(), false);
    auto component = spawner->AddComponent<Preview::PrefabSpawner>();
    component->prefabToSpawn = templ;
    // The second frame gives a spawner that repeats itself the chance to make another copy, which
    // the child count below would show.
    Frames(2);
    ASSERT_TRUE(component->spawned);
    EXPECT_EQ(component->spawned->transform()->parent(), spawner->transform());
    EXPECT_NEAR(glm::distance(component->spawned->transform()->position(), Vector3(1, 2, 3)), 0.0f, 1e-5f);
    EXPECT_EQ(spawner->transform()->childCount(), 1) << "one copy, once";
}

// The two memory sizes are added before they are compared: 300 + 350 = 650 halves the widths,
// while 400 + 300 = 700 sits on the limit and keeps the full ones. A device reporting no graphics
// memory is judged by its system memory alone.
TEST_F(CharacterPreviewTest, StampLayersHalveOnADeviceBelow700Megabytes) {
    struct Case {
        int graphics, system, small, large;
    };
    const Case cases[] = {{300, 350, 512, 1024}, {400, 300, 1024, 2048}, {0, 699, 512, 1024}, {2048, 4096, 1024, 2048}};
    for (const Case& c : cases) {
        const auto [small, large] = Preview::SetupCharacterTextures::WidthsFor(c.graphics, c.system);
        EXPECT_EQ(small, c.small) << c.graphics << " + " << c.system;
        EXPECT_EQ(large, c.large) << c.graphics << " + " << c.system;
    }
}

// A row named Wave with one blink at 0.2 and no mouth keys is 12 lines, appended per save, and
// only into the developer folder.
TEST_F(CharacterPreviewTest, TheRowAuthorAppendsTwelveLinesToTheDeveloperFolderOnly) {
    auto maker = GameObject::Create("Maker")->AddComponent<Preview::AnimationMaker>();
    Frames(1);
    maker->anim3D = "Wave";
    maker->faceExprEyes = {Preview::Expressions::BLINK};
    maker->anim2dTimeEyes = {0.2f};
    maker->soundDelay = 1.5f;
    // The refusal must also leave nothing in the working directory, which an empty folder joined
    // with the file name would point to.
    EXPECT_FALSE(maker->Save()) << "no developer folder: nothing is written";
    EXPECT_FALSE(std::filesystem::exists("AnimSave.txt"));

    engine::testing::TempDir dev("preview-anim-save");
    Preview::AnimationMaker::saveFolder = dev.path();
    // Saving twice tells appending from overwriting: the file must hold both blocks.
    ASSERT_TRUE(maker->Save());
    ASSERT_TRUE(maker->Save());
    std::ifstream in(dev.path() / "AnimSave.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // The mouth has no keys, yet its two arrays are still written, with length 0. The time set
    // through anim2dTimeEyes appears as exprTimeEyes, the fade of 0.2 comes from the maker's
    // default, and the closing empty line separates one block from the next.
    const std::vector<std::string> block = {"Wave = new Animations3DClass();",
                                            "Wave.anim3D = \"Wave\";",
                                            "Wave.fadeTime = 0.2f;",
                                            "Wave.faceExprEyes = new Expressions[1];",
                                            "Wave.exprTimeEyes = new float[Wave.faceExprEyes.Length];",
                                            "Wave.faceExprEyes[0] = Expressions.BLINK;",
                                            "Wave.exprTimeEyes[0] = 0.2f;",
                                            "Wave.faceExprMouth = new Expressions[0];",
                                            "Wave.exprTimeMouth = new float[Wave.faceExprMouth.Length];",
                                            "Wave.sound = null;",
                                            "Wave.soundDelay = 1.5f;",
                                            ""};
    ASSERT_EQ(lines.size(), 24u) << "two blocks of 12 lines";
    for (size_t i = 0; i < 24; ++i) EXPECT_EQ(lines[i], block[i % 12]) << "line " << i;
}

// A sticker of size 0 builds no grid; a bake onto a part whose stamp layer is a plain picture is
// refused with a log line, the picture left as it was.
TEST_F(CharacterPreviewTest, AStickerWithoutSizeOrRenderTargetLeavesThePartAlone) {
    auto sticker = GameObject::Create("Sticker");
    sticker->AddComponent<engine::MeshFilter>();
    sticker->AddComponent<engine::MeshRenderer>();
    auto stamp = sticker->AddComponent<Preview::StampPaint>();
    Frames(1);
    EXPECT_EQ(stamp->decalScale, 0.0f);
    // Marks the sticker as being dragged, so the missing size is what has to stop the mesh, both
    // in the direct call and in the frames that follow.
    stamp->isDragging = true;
    EXPECT_FALSE(stamp->CreateMesh()) << "size 0: nothing to lay down";
    Frames(2);
    EXPECT_EQ(stamp->mesh->vertexCount(), 0);

    auto part = GameObject::Create("Head_LOW");
    auto renderer = part->AddComponent<engine::MeshRenderer>();
    auto material = engine::MakeRef<engine::Material>(engine::Shader::Find("Unlit/Texture"));
    auto picture = engine::MakeRef<engine::Texture2D>(4, 4);
    // The bake needs a render texture in _Current. A plain Texture2D there makes the layer present
    // but of the wrong kind, which is a different case from an empty slot.
    material->SetTexture("_Current", picture);
    renderer->SetSharedMaterial(material);
    // ApplyDecal takes no target argument; the part to bake onto is the one whose collider was hit
    // last, so the test sets that by hand.
    stamp->lastHitCollider = part->AddComponent<engine::BoxCollider>();
    EXPECT_FALSE(stamp->ApplyDecal(VumoCharacters::StampDirection::LeftToRight));
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "no render texture"), 1);
    // Compares the texture reference, so replacing the picture with a new texture would fail here
    // too.
    EXPECT_EQ(renderer->material()->GetTexture("_Current"), picture);
}

} // namespace

// The fridge's pieces on their own: the rows' data (the built file is the kitchen's first rows;
// damaged files are refused with their reason), the vegan filter's choice, and a small drum of
// seven one-box rows that turns the shorter way round to a food, highlights a lone box at once and,
// without rows, does nothing; a full box's spare copy flies in once for two quick put-backs.
#include "games/sushi/food/FoodBoxManager.h"
#include "games/sushi/food/Fridge.h"
#include "games/sushi/food/FridgeRows.h"
#include "games/sushi/food/VeganFilter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Maroki {
namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::Ref;

// Looks for the built data upwards from the working directory and from the program's own folder,
// so the test can be started from either place. At each level it tries the path itself and the
// same path under `build`. The first match is read; an empty string means that none was found.
std::string BuiltFridgeRows() {
    const fs::path rel = "generated-content/sushi_art/Assets/Games/Maroki/Content/_Resources_/Data/FridgeRows.json";
    // The link to the running program is a Linux path, and it is read before the search begins,
    // even if the working directory would have been enough.
    for (fs::path start : {fs::current_path(), fs::read_symlink("/proc/self/exe").parent_path()})
        for (fs::path p = start; !p.empty(); p = p.parent_path()) {
            for (const fs::path& candidate : {p / rel, p / "build" / rel})
                if (fs::exists(candidate)) {
                    // Opened as binary so the reader gets the bytes just as they were built.
                    std::ifstream in(candidate, std::ios::binary);
                    std::stringstream ss;
                    ss << in.rdbuf();
                    return ss.str();
                }
            // The parent of the root folder is the root itself, so the path never becomes empty
            // and the loop would not end without this check.
            if (p == p.parent_path()) break;
        }
    return {};
}

TEST(FridgeRows, TheBuiltRowsAreTheKitchensFirstRowsAndTheVeganOnesHoldNoFish) {
    const std::string text = BuiltFridgeRows();
    ASSERT_FALSE(text.empty()) << "Data/FridgeRows.json is built";
    std::string error;
    auto set = ReadFridgeRows(text, error);
    ASSERT_TRUE(set) << error;
    const FridgeRowSet first = DefaultFridgeRows();
    // The counts are asserted, not just expected, because the loops below index both sets with the
    // same numbers and would read past the end of a shorter one.
    ASSERT_EQ(set->rows.size(), 7u);
    ASSERT_EQ(set->rows.size(), first.rows.size());
    ASSERT_EQ(set->veganRows.size(), first.veganRows.size());
    for (std::size_t r = 0; r < set->rows.size(); ++r) {
        EXPECT_EQ(set->rows[r].height, 2.0f);
        ASSERT_EQ(set->rows[r].boxes.size(), first.rows[r].boxes.size());
        for (std::size_t b = 0; b < set->rows[r].boxes.size(); ++b) {
            EXPECT_EQ(set->rows[r].boxes[b].food, first.rows[r].boxes[b].food) << "row " << r << " box " << b;
            EXPECT_EQ(set->rows[r].boxes[b].models, first.rows[r].boxes[b].models);
        }
    }
    // A row's boxes are checked one by one against the three sea foods named here. A new kind of
    // fish or sea food has to be added to this condition or it would pass unseen.
    for (const auto& row : set->veganRows)
        for (const auto& box : row.boxes)
            EXPECT_TRUE(box.food != FoodType::TUNA && box.food != FoodType::SALMON && box.food != FoodType::SHRIMP)
                << ToString(box.food);
}

TEST(FridgeRows, DamagedRowsAreRefusedWithTheirReason) {
    const std::string box = R"({"food": "TUNA", "models": 3})";
    // A row that reads without error. Each damaged text pairs it with one bad part, so the refusal
    // can only come from that part.
    const std::string fine = R"({"height": 2, "boxes": [)" + box + "]}";
    // The reason is a piece of the error text, mostly the quoted name of the key at fault, so the
    // rest of the wording may change freely.
    struct Case {
        const char* what;
        std::string text;
        const char* reason; // empty: read
    };
    // Values are refused, not mended: a height of "2" in quotes is not turned into a number, 1.5
    // models are not cut down to 1, and seven boxes are not shortened to fit. TRASH is a known
    // food type but still may not fill a box.
    const Case cases[] = {
        {"both kitchens", R"({"rows": [)" + fine + R"(], "veganRows": [)" + fine + "]}", ""},
        {"not JSON", "{rows", "not a JSON object"},
        {"no vegan rows", R"({"rows": [)" + fine + "]}", "'veganRows'"},
        {"no rows at all", R"({"rows": [], "veganRows": [)" + fine + "]}", "one row or more"},
        {"a row too tall", R"({"rows": [{"height": 7, "boxes": []}], "veganRows": [)" + fine + "]}", "'height'"},
        {"a height not a number", R"({"rows": [{"height": "2", "boxes": []}], "veganRows": [)" + fine + "]}",
         "'height'"},
        {"an unknown food", R"({"rows": [{"boxes": [{"food": "PIZZA"}]}], "veganRows": [)" + fine + "]}", "'food'"},
        {"a box of trash", R"({"rows": [{"boxes": [{"food": "TRASH"}]}], "veganRows": [)" + fine + "]}", "'food'"},
        {"no models", R"({"rows": [{"boxes": [{"food": "TUNA", "models": 0}]}], "veganRows": [)" + fine + "]}",
         "'models'"},
        {"half a model", R"({"rows": [{"boxes": [{"food": "TUNA", "models": 1.5}]}], "veganRows": [)" + fine + "]}",
         "'models'"},
        {"seven boxes in a row",
         R"({"rows": [{"boxes": [)" + box + "," + box + "," + box + "," + box + "," + box + "," + box + "," + box +
             R"(]}], "veganRows": [)" + fine + "]}",
         "'boxes'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        auto set = ReadFridgeRows(c.text, error);
        // The good text must also come through with its values, so a reader that accepts
        // everything but fills in nothing fails here.
        if (std::string(c.reason).empty()) {
            ASSERT_TRUE(set) << error;
            EXPECT_EQ(set->rows.at(0).boxes.at(0).food, FoodType::TUNA);
            EXPECT_EQ(set->rows.at(0).boxes.at(0).models, 3);
        } else {
            EXPECT_FALSE(set);
            EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        }
    }
}

TEST(VeganFilter, BothVariantsKeepTheChosenOneAndLoseTheOtherOneVariantStaysWhateverTheSetting) {
    for (bool vegan : {false, true}) {
        SCOPED_TRACE(vegan ? "vegan on" : "vegan off");
        auto root = GameObject::Create("Types");
        auto usual = GameObject::Create("NonVegan");
        auto green = GameObject::Create("Vegan");
        usual->transform()->SetParent(root->transform(), false);
        green->transform()->SetParent(root->transform(), false);
        auto filter = root->AddComponent<VeganModeTransformFilter>();
        filter->nonVeganMode = usual->transform();
        filter->veganMode = green->transform();
        int reads = 0;
        // The filter asks through this hook, which makes the setting easy to change and counts how
        // often it is asked.
        filter->isVeganModeEnabled = [&] {
            ++reads;
            return vegan;
        };
        EXPECT_EQ(filter->selectedTransform(), vegan ? green->transform() : usual->transform());
        // The second call must give the remembered choice. By then the other variant is already
        // switched off, so choosing afresh could only bring trouble.
        EXPECT_EQ(filter->selectedTransform(), vegan ? green->transform() : usual->transform());
        EXPECT_EQ(reads, 1) << "chosen once";
        EXPECT_FALSE((vegan ? usual : green)->activeSelf()) << "the other variant goes";
        // Its work is done after one choice, so the component switches itself off.
        EXPECT_FALSE(filter->enabled());
        // Destroyed at once, not at the end of a frame, since no frames run here and the next
        // round builds objects with the same names.
        engine::Object::DestroyImmediate(root);
    }
    auto root = GameObject::Create("Types");
    auto only = GameObject::Create("NonVegan");
    only->transform()->SetParent(root->transform(), false);
    auto filter = root->AddComponent<VeganModeTransformFilter>();
    filter->nonVeganMode = only->transform();
    // Vegan mode is on, but there is no vegan variant to turn to. The usual one is given and stays
    // active, so a place with a single variant never ends up empty.
    filter->isVeganModeEnabled = [] { return true; };
    EXPECT_EQ(filter->selectedTransform(), only->transform()) << "the one variant, vegan or not";
    EXPECT_TRUE(only->activeSelf());
    engine::Object::DestroyImmediate(root);
}

// The mesh filter swaps only with both parts given and the setting on; its choice is always the
// mesh the target shows (none without a target), and it reads the setting once.
TEST(VeganFilter, TheMeshFilterSwapsOnlyWithBothPartsAndTheSettingOn) {
    // `swapped` is true in just one row, the one where mesh, target and setting all agree.
    struct Case {
        const char* what;
        bool veganMesh, target, vegan, swapped;
    };
    const Case cases[] = {
        {"both parts, vegan on", true, true, true, true},
        {"both parts, vegan off", true, true, false, false},
        {"no vegan mesh", false, true, true, false},
        {"no target", true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto go = GameObject::Create("Counter");
        auto usualMesh = engine::MakeRef<engine::Mesh>();
        auto veganMesh = engine::MakeRef<engine::Mesh>();
        auto target = go->AddComponent<engine::MeshFilter>();
        target->SetSharedMesh(usualMesh);
        auto filter = go->AddComponent<VeganModeMeshFilter>();
        // A part that the case lacks is left null in the filter. The target component itself is
        // always on the object, so its mesh can be checked even when the filter does not know it.
        if (c.veganMesh) filter->veganMesh = veganMesh;
        if (c.target) filter->targetMeshFilter = target;
        int reads = 0;
        filter->isVeganModeEnabled = [&] {
            ++reads;
            return c.vegan;
        };
        // Without a target the filter has no mesh to report and gives null, even if it holds a
        // vegan mesh and the setting is on.
        const auto expected = !c.target ? nullptr : c.swapped ? veganMesh : usualMesh;
        EXPECT_EQ(filter->selectedMesh(), expected);
        EXPECT_EQ(filter->selectedMesh(), expected);
        EXPECT_EQ(target->sharedMesh(), c.swapped ? veganMesh : usualMesh);
        // At most one read, not exactly one: with a part missing there is nothing to decide, so
        // the setting need not be asked.
        EXPECT_LE(reads, 1) << "chosen once";
        EXPECT_FALSE(filter->enabled());
        engine::Object::DestroyImmediate(go);
    }
}

// Seven rows of one box each, each box one model of its food; row 5 alone holds squid.
class SmallDrumTest : public ::testing::Test {
protected:
    // Builds Fridge with Drum and Types below it, then NonVegan, and in that a Row, Compartment,
    // Box and Model for each number. The tree is complete before the fridge is added and set up. A
    // second call replaces `root`, so the earlier tree has to be destroyed first.
    void Build(int rowCount) {
        root = GameObject::Create("Fridge");
        auto drum = GameObject::Create("Drum");
        drum->transform()->SetParent(root->transform(), false);
        auto types = GameObject::Create("Types");
        types->transform()->SetParent(root->transform(), false);
        auto rowsGo = GameObject::Create("NonVegan");
        rowsGo->transform()->SetParent(types->transform(), false);
        auto filter = types->AddComponent<VeganModeTransformFilter>();
        filter->nonVeganMode = rowsGo->transform();
        for (int r = 0; r < rowCount; ++r) {
            auto row = GameObject::Create("Row" + std::to_string(r));
            row->transform()->SetParent(rowsGo->transform(), false);
            row->AddComponent<FridgeRow>();
            auto compartment = GameObject::Create("Compartment");
            compartment->transform()->SetParent(row->transform(), false);
            compartment->transform()->SetLocalPosition({0.0f, 0.0f, 0.5f});
            compartment->AddComponent<FridgeCompartment>();
            auto box = GameObject::Create("Box");
            box->transform()->SetParent(compartment->transform(), false);
            box->AddComponent<FoodBox>();
            auto model = GameObject::Create("Model");
            model->transform()->SetParent(box->transform(), false);
            auto blueprint = std::make_shared<FoodBlueprint>();
            // Only row 5 differs, so a search for squid has exactly one answer, and a search for
            // tuna has none.
            blueprint->Type = r == 5 ? FoodType::SQUID : FoodType::CUCUMBER;
            model->AddComponent<FoodLoader>()->foodBlueprint = blueprint;
        }
        fridge = root->AddComponent<Fridge>();
        // The filter and the pivot are handed over before LateSetup, which is called by hand as no
        // engine loop runs in these tests.
        fridge->fridgeTypeFilter = filter.get();
        fridge->rotationPivot = drum->transform();
        fridge->LateSetup();
    }
    void TearDown() override {
        // Destroying the root takes its children along; the check covers a test that built
        // nothing.
        if (root) engine::Object::DestroyImmediate(root);
    }
    Ref<GameObject> root;
    Ref<Fridge> fridge;
};

// The rows form a ring of seven. From row 0 forwards, row 5 is five steps away; backwards it is
// two, 0 to 6 to 5. The shorter way wins, and at 60 degrees a row the target is 2 * 60 = 120.
TEST_F(SmallDrumTest, AFoodOnlyInRowFiveTurnsTheDrumTwoRowsTheShorterWayRound) {
    Build(7);
    ASSERT_EQ(fridge->rows().size(), 7u);
    EXPECT_EQ(fridge->activeRows().size(), 5u) << "five rows hang on the drum";
    // Five rows hang at a time with the selected one at index 2, so two rows lie on either side of
    // it, taken round the ring.
    EXPECT_EQ(fridge->activeRows()[2], fridge->rows()[0]) << "the selected row in the middle";
    fridge->SelectRowWithFoodType(FoodType::SQUID);
    EXPECT_EQ(fridge->selectedRow(), 5);
    EXPECT_FLOAT_EQ(fridge->targetRotation(), 120.0f) << "via row 6 and row 5: two rows of 60 degrees";
    fridge->SelectRowWithFoodType(FoodType::TUNA);
    EXPECT_EQ(fridge->selectedRow(), 5) << "no row holds it: nothing turns";
    // Touches follow the selection: row 5 takes them now and row 0, selected at first, no longer
    // does.
    EXPECT_TRUE(fridge->rows()[5]->compartments()[0]->foodBox->isInteractable) << "the selected row takes touches";
    EXPECT_FALSE(fridge->rows()[0]->compartments()[0]->foodBox->isInteractable);
}

TEST_F(SmallDrumTest, ALoneBoxHighlightsAtOnceAndADrumWithoutRowsDoesNothing) {
    Build(7);
    fridge->HighlightFoods();
    // The exact comparison with 0 also catches NaN, which is equal to nothing.
    EXPECT_EQ(fridge->rows()[0]->compartments()[0]->highlightDelay, 0.0f) << "one box of one: no delay, no NaN";
    // The first tree goes before the second is built, as TearDown destroys only the one that
    // `root` holds at the end.
    engine::Object::DestroyImmediate(root);
    Build(0);
    EXPECT_TRUE(fridge->rows().empty());
    // Every way of turning, searching or taking is tried on zero rows. Wrapping a row number by a
    // count of 0 would divide by zero, so each has to return before it gets that far.
    fridge->IncreaseRow(1);
    fridge->SelectRowWithFoodType(FoodType::TUNA);
    fridge->HighlightFoods();
    EXPECT_EQ(fridge->TakeOutNext(), nullptr);
    EXPECT_FLOAT_EQ(fridge->targetRotation(), 0.0f) << "inert";
}

// A box of two tuna models on its own (no tray, no food manager).
TEST(FoodBoxAlone, TwoQuickPutBacksIntoAFullBoxFlyTheSpareInOnceAndTheCountStaysAtItsMost) {
    auto boxGo = GameObject::Create("Box");
    auto box = boxGo->AddComponent<FoodBox>();
    auto tuna = std::make_shared<FoodBlueprint>();
    tuna->Type = FoodType::TUNA;
    AddFoodBoxModels(boxGo, tuna, 2, 0.3f, 0.4f);
    box->SetupBox();
    ASSERT_EQ(box->ingredientCount(), 2);
    auto piece = std::make_shared<FoodInstance>(tuna, false);
    EXPECT_FALSE(box->IsInterestedInFood(*piece)) << "a full box wants nothing back";
    // The drop is made although the box has just said it wants nothing: DropFood takes the piece
    // all the same and shows its return with the spare, while the count stays at 2. The quaternion
    // is the identity, written with w first.
    box->DropFood(piece, {0.0f, 1.0f, 0.0f}, engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    ASSERT_TRUE(box->spare());
    EXPECT_TRUE(box->spare()->IsShown()) << "the spare copy flies in";
    EXPECT_TRUE(box->foods().back()->IsMoving()) << "while the last model shrinks away";
    EXPECT_EQ(box->ingredientCount(), 2);
    FoodLoader* spare = box->spare();
    // No step has run since the first drop, so the spare is still on its way. This second drop
    // must neither make another spare nor start the flight over with a higher count.
    box->DropFood(std::make_shared<FoodInstance>(tuna, false), {0.0f, 1.0f, 0.0f},
                  engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(box->spare(), spare) << "made once";
    EXPECT_EQ(box->ingredientCount(), 2) << "the second shows nothing and counts nothing";
    // Forty steps of a sixtieth are about 0.67 seconds, which has to be longer than the flight. A
    // slower flight would need more steps here.
    for (int i = 0; i < 40; ++i) box->Step(1.0f / 60.0f);
    EXPECT_FALSE(spare->IsShown()) << "landed, the spare hides";
    EXPECT_TRUE(box->foods().back()->IsShown()) << "and the last model is back at rest";
    // The model shrank while the spare flew in, so its scale has to be put back exactly, or the
    // box would end with a smaller last piece.
    EXPECT_EQ(box->foods().back()->transform()->localScale(), box->foods().back()->GetOriginalScale());
    engine::Object::DestroyImmediate(boxGo);
}

// A shelf of one tuna box: the right 13 % of a screen less than twice as wide as high is the tray's
// strip and takes no food; a wider screen's is the shelf's.
TEST(FoodBoxShelf, ATouchAtNinetyPercentOfTheWidthTakesFoodOnlyOnAScreenTwiceAsWideAsHigh) {
    // The touch lies at 0.9 of the width, inside the strip that begins at 0.87. The ratios are
    // about 1.33, 1.78 and exactly 2, so the last case also shows that a screen of just twice the
    // height counts as wide.
    struct Case {
        const char* what;
        float width, height;
        bool takes;
    };
    const Case cases[] = {
        {"4:3", 1024.0f, 768.0f, false},
        {"16:9", 1280.0f, 720.0f, false},
        {"2:1", 1440.0f, 720.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto shelfGo = GameObject::Create("Shelf");
        auto shelf = shelfGo->AddComponent<FoodBoxManager>();
        auto boxGo = GameObject::Create("Box");
        boxGo->transform()->SetParent(shelfGo->transform(), false);
        auto box = boxGo->AddComponent<FoodBox>();
        // The bounds are given by hand about the origin, so the ray along z through x = 0 meets
        // the box in every case. Only the place of the touch on the screen then decides.
        box->SetLocalBounds(engine::Bounds({0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}));
        auto tuna = std::make_shared<FoodBlueprint>();
        tuna->Type = FoodType::TUNA;
        AddFoodBoxModels(boxGo, tuna, 2, 0.3f, 0.4f);
        shelf->SetupShelf();
        ASSERT_EQ(shelf->boxes().size(), 1u);
        EXPECT_EQ(shelf->GameObjectToFoodBox(boxGo.get()), box.get());
        GamesKit::Zuduze::STTouch touch;
        touch.Position = {0.9f * c.width, 0.5f * c.height};
        const engine::Ray ray({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 1.0f});
        EXPECT_EQ(shelf->IsTouchingBox(touch, ray, c.width, c.height), c.takes);
        // A touch that took food is marked as used, and one that was refused stays free for
        // others.
        EXPECT_EQ(touch.Used, c.takes);
        const engine::Ray past({5.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 1.0f});
        // The touch is moved to the middle and its mark cleared, so neither the tray's strip nor
        // the earlier take can be the cause of the refusal. The ray at x = 5 is.
        touch.Position = {0.5f * c.width, 0.5f * c.height};
        touch.Used = false;
        EXPECT_FALSE(shelf->IsTouchingBox(touch, past, c.width, c.height)) << "a ray past the box";
        engine::Object::DestroyImmediate(shelfGo);
    }
}

// Coming to the fridge opens a shut tray; at rest on the shelf's station with the tray shut the view
// leaves for the door.
TEST(FoodBoxShelf, TheFridgeStationOpensTheTrayAndAShutTrayLeavesForTheDoor) {
    auto shelfGo = GameObject::Create("Shelf");
    auto shelf = shelfGo->AddComponent<FoodBoxManager>();
    auto boxGo = GameObject::Create("Box");
    boxGo->transform()->SetParent(shelfGo->transform(), false);
    auto box = boxGo->AddComponent<FoodBox>();
    auto tuna = std::make_shared<FoodBlueprint>();
    tuna->Type = FoodType::TUNA;
    AddFoodBoxModels(boxGo, tuna, 2, 0.3f, 0.4f);
    shelf->SetupShelf();
    bool open = false;
    int leaves = 0;
    // The tray is just a flag here, reached through the hooks, so the shelf's rule can be tried
    // without a real tray or camera. The hooks refer to locals and are used only within this test.
    shelf->trayIsOpen = [&] { return open; };
    shelf->openTray = [&] { open = true; };
    shelf->leaveForDoor = [&] { ++leaves; };
    EXPECT_EQ(box->ingredientCount(), 2);
    // The argument tells whether the station chosen is the shelf's own. With false nothing is
    // opened, so the update that follows finds the tray shut and leaves once.
    shelf->OnStationSelect(false);
    EXPECT_FALSE(open) << "another station: the tray stays shut";
    shelf->OnStationUpdate();
    EXPECT_EQ(leaves, 1);
    shelf->OnStationSelect(true);
    EXPECT_TRUE(open);
    // The same update as before, now with the tray open, must not ask to leave again, so the count
    // stays at 1.
    shelf->OnStationUpdate();
    EXPECT_EQ(leaves, 1) << "the tray open: the view stays";
    engine::Object::DestroyImmediate(shelfGo);
}

} // namespace
} // namespace Maroki

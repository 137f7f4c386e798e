// The plating tool on the built restaurant's plating table, with a child's fingers: a finger on a
// plated food lifts it (with the foods standing on it) and holds it over the plate; let go, it lands
// on the food below or in the nearest cell and its stack hops; a second finger turns the held food
// and a third does nothing; a stack holds five (a sixth pushes the bottom one back to the tray at
// the end of the frame) and a plate fifty; the photo frames the plated foods. A held food shows a
// selection ring and the rotation button, a second finger the rotation guide, and crossing empty
// cells plays the plate's notes. The finger carries a held food over the plate (up the screen is
// to the rows behind); a line runs from it to where it would land and a dot lies there, the food
// below glows and one an over full stack would push out glows red.
#include "games/sushi/counter/PlateSwitching.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/FridgeAndTray.h"
#include "games/sushi/food/PlatingFood.h"
#include "games/sushi/interface/AudioHubs.h"
#include "games/sushi/kit/AudioLibrary.h"
#include "games/sushi/kit/CircularMesh.h"
#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"
#include "games/sushi/stations/KitchenStations.h"
#include "games/sushi/stations/StationManager.h"
#include "games/sushi/tools/PlatingGrid.h"
#include "games/sushi/tools/PlatingTool.h"
#include "games/sushi/tools/Tool.h"
#include "games/sushi/tools/plating/LineGUI.h"
#include "games/sushi/tools/plating/RotationGUI.h"
#include "games/sushi/tools/plating/SelectionGUI.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace Maroki {
namespace {

using engine::Ref;
using engine::Vector2;
using engine::Vector3;

// The fixture rests at the plating table and waits until the plating tool is selected. Tests put
// foods on the plate with FromTray, with DropOn, or by stacking them on the grid directly. They
// then move injected fingers and compare two records: the grid's cells, and the tool's own list of
// plated foods. A held food is in neither of them. Frames have to run between steps, because
// taking hold, easing, fading and pushing out surplus foods happen over time.
class PlatingToolSceneTest : public sushi_testing::RestaurantSceneTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenFoodKitchen());
        RestAt(StationType::PlatePresentation);
        switching = engine::Object::FindObjectOfType<PlateSwitching>().get();
        auto* tools = sushi_testing::FindMaster<ToolManager>();
        ASSERT_TRUE(switching && tools);
        // The lookup returns a general tool, so the cast both narrows it and proves its kind; a
        // tool of another type would give null and fail the assertion below.
        tool = dynamic_cast<PlatingTool*>(tools->ToolTypeToTool(ToolType::Plating));
        ASSERT_TRUE(tool) << "the plating table has its plating tool";
        // Being at the station is not enough: the tool becomes selected some frames later, and the
        // tests put fingers on the plate straight after SetUp.
        ASSERT_TRUE(FramesUntil([&] { return tool->IsSelected(); }, 3.0)) << "selected at the plating table";
        // The tests name cells by the fixed indices 0 to 5 and use them without range checks.
        ASSERT_EQ(Grid().cells.size(), 6u);
    }
    // Looks the plate up at each call, because handing the dish to the counter puts another plate
    // in its place.
    FoodGrid& Grid() const { return *switching->selectedMainPlate()->foodGrid; }
    // A food from the tray flown onto the plate the way a tap on the tray sends it.
    Ref<PlatingFood> FromTray(FoodType type = FoodType::TUNA) {
        auto instance = foods->CreateFoodInstance(foods->Blueprint(type));
        // The food has to be on the tray first, as PassTrayFoodToScene takes a tray food.
        // Afterwards the instance's weak link leads to the plating food it became. A step that
        // fails gives null.
        if (!instance || !tray->AddFood(instance, TrayPlateType::Temporal, false)) return nullptr;
        auto onTray = instance->trayFood.Lock();
        if (!onTray) return nullptr;
        foods->PassTrayFoodToScene(*onTray, true, false, false, false);
        return instance->platingFood.Lock();
    }
    // A plating food let go just above cell `cell` (landing there, or on what is there).
    Ref<PlatingFood> DropOn(int cell, FoodType type = FoodType::TUNA) {
        auto instance = foods->CreateFoodInstance(foods->Blueprint(type));
        auto plated = instance ? foods->CreatePlatingFood(instance, false) : nullptr;
        if (!plated) return nullptr;
        // The cells store their world positions, so they are brought up to date before being read;
        // otherwise a plate that has moved could be aimed at where it used to be.
        Grid().RefreshWorldPositions();
        // The cell is chosen from where the food stands, half a unit above the wanted one. The
        // tool may still refuse a stack that is too high and pick another cell, so tests read the
        // cell back with CellOf.
        plated->transform()->SetPosition(Grid().cells[static_cast<size_t>(cell)].worldPosition +
                                         Vector3(0.0f, 0.5f, 0.0f));
        tool->AddFoodToPlate(*plated);
        return plated;
    }
    // A null food gives -1, the same answer as one that is not on the plate, so destroyed and
    // lifted foods need no separate handling.
    int CellOf(const Ref<PlatingFood>& food) const { return food ? Grid().CellOf(food->gameObject().get()) : -1; }
    const FoodGrid::Stack& StackOf(int cell) const { return Grid().cells[static_cast<size_t>(cell)].stack; }
    // Aims at the middle of what is drawn, not at the transform's origin, which need not lie where
    // a finger would see the food.
    Vector2 OnScreen(const PlatingFood& food) const { return ScreenOf(*camera, food.renderer->bounds().center); }
    Vector2 OnScreen(int cell) const {
        Grid().RefreshWorldPositions();
        return ScreenOf(*camera, Grid().cells[static_cast<size_t>(cell)].worldPosition);
    }
    // Another finger than the fixture's (which is finger 0).
    void Finger(int id, engine::TouchPhase phase, Vector2 at, int frames) {
        // Ids 1 and 2 serve as second and third finger. Id 0 belongs to the fixture's own finger
        // helpers, and reusing it would overwrite the holding finger's touch.
        engine::Input::InjectTouch(id, phase, at);
        Frames(frames);
    }
    // Finger 0 puts the food down at `to`, lifting it from where it is.
    void Carry(const PlatingFood& food, Vector2 to) {
        const Vector2 from = OnScreen(food);
        FingerDown(from);
        ASSERT_TRUE(FramesUntil([&] { return tool->HeldFood() == &food; }, 2.0)) << "the finger holds the food";
        FingerSlide(from, to, 8, 2);
        Frames(10);
        FingerUp(to, 2);
    }
    // Where a finger that took a food at `from` (the food then at `taken`) goes to hold it over
    // `place`: the view's upright plane through the food is laid flat over the plate, so a place
    // behind is as far up the screen (sideways the same).
    Vector2 FingerOver(const Vector3& taken, Vector2 from, const Vector3& place) const {
        // Flattening the view's forward direction gives the direction away from the viewer along
        // the plate. The view must not look straight down, for the flattened vector would then
        // have no length to normalise.
        Vector3 back = camera->transform()->forward();
        back.y = 0.0f;
        back = glm::normalize(back);
        const Vector3 offset = place - taken;
        // The offset is split into a part going back and a part going across, and its height is
        // dropped. A place 2 units behind and 1 to the right is thus aimed at as 1 to the right
        // and 2 up.
        const float behind = glm::dot(offset, back);
        const Vector3 across = offset - back * behind - Vector3(0.0f, offset.y, 0.0f);
        // The last term keeps the grip: if the finger took the food 10 pixels beside the projected
        // origin, it stays 10 pixels beside it at the target too.
        return ScreenOf(*camera, taken + across + Vector3(0.0f, behind, 0.0f)) + (from - ScreenOf(*camera, taken));
    }
    Vector3 CellAt(int cell) const {
        Grid().RefreshWorldPositions();
        return Grid().cells[static_cast<size_t>(cell)].worldPosition;
    }
    // Asks the tool's own list, which is kept apart from the grid's cells. Comparing raw pointers
    // also lets a test ask about a food it merely observes.
    bool Listed(const PlatingFood* food) const {
        const auto& all = tool->GetPlatingFoods();
        return std::any_of(all.begin(), all.end(), [food](const Ref<PlatingFood>& f) { return f.get() == food; });
    }
    PlateSwitching* switching = nullptr;
    PlatingTool* tool = nullptr;
};

TEST_F(PlatingToolSceneTest, AFoodFromTheTrayLandsInACellOfThePlate) {
    auto food = FromTray();
    ASSERT_TRUE(food);
    EXPECT_GE(CellOf(food), 0) << "in a cell of the main plate";
    EXPECT_TRUE(Listed(food.get()));
    EXPECT_EQ(tool->GetPlatingFoodsCount(), 1);
    // The next waits: not in the frame it came nor the three after, from the fourth on.
    for (int frame = 0; frame <= 5; ++frame) {
        SCOPED_TRACE(frame);
        // The check comes before the frame is run, so at 0 no time has passed since the food came.
        // The answer is false for 0 to 3 and true for 4 and 5.
        EXPECT_EQ(tool->CanAddFoodToPlate(), frame >= 4);
        Frames(1);
    }
    // A lift counts the same (the food landed, the tray out of the way).
    ASSERT_TRUE(FramesUntil([&] { return !food->IsLerpingGraphics(); }, 3.0));
    tray->Close(false, false);
    Frames(5);
    const Vector2 on = OnScreen(*food);
    FingerDown(on);
    ASSERT_TRUE(FramesUntil([&] { return tool->HeldFood() == food.get(); }, 2.0));
    // Taking a food up starts the same wait as adding one, and so does landing it, which is
    // checked again after the release.
    EXPECT_FALSE(tool->CanAddFoodToPlate()) << "just lifted";
    FingerSlide(on, on + Vector2(40.0f, 0.0f), 4, 2);
    FingerUp(on + Vector2(40.0f, 0.0f), 1);
    EXPECT_FALSE(tool->CanAddFoodToPlate()) << "just landed";
}

// A finger that takes a food off the open tray up onto the plating table holds it there as a
// plating food, in the same finger, with the held food's guides; let go over the plate it lands in
// a cell, let go back over the tray it goes back onto the tray.
TEST_F(PlatingToolSceneTest, AFoodSlidUpOffTheTrayIsHeldOverThePlateInTheSameFinger) {
    struct Case {
        const char* what;
        bool backOverTray;
    };
    const Case cases[] = {{"let go over the plate: in a cell", false}, {"let go over the tray: back on it", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tray->Open(true, false);
        // The tray has to be fully open before positions on it are projected, or the press would
        // be aimed at a tray still in motion.
        ASSERT_TRUE(FramesUntil([&] { return tray->_trayOpenAmount >= 1.0f; }, 3.0));
        auto instance = foods->CreateFoodInstance(foods->Blueprint(FoodType::SALMON));
        ASSERT_TRUE(tray->AddFood(instance, TrayPlateType::Normal, false));
        Frames(30);
        ASSERT_TRUE(instance->trayFood.Lock());
        // Foods on the tray are seen by the tray's own camera, so the press is projected through
        // that one. The spot over the plate below goes through the scene's camera.
        const Vector2 from = ScreenOf(*tray->trayCamera, instance->trayFood.Lock()->transform()->position());
        ASSERT_TRUE(tray->IsScreenPositionOverTray(from));
        FingerDown(from);
        ASSERT_EQ(foods->draggers->trayDraggers().size(), 1u) << "the press holds it on the tray";
        const Vector2 over = OnScreen(1);
        // The start lies over the tray and the end does not, so the slide is sure to cross its
        // edge, which is where the food changes its form.
        ASSERT_FALSE(tray->IsScreenPositionOverTray(over));
        FingerSlide(from, over, 8, 2);
        // The instance stays the same while its form changes. Just one of the three weak links may
        // be filled: the plating food's, with those of the table food and the tray food empty.
        auto plated = instance->platingFood.Lock();
        ASSERT_TRUE(plated) << "off the tray it is a plating food";
        EXPECT_FALSE(instance->sceneFood.Lock()) << "not a table food";
        EXPECT_FALSE(instance->trayFood.Lock());
        EXPECT_TRUE(foods->draggers->trayDraggers().empty());
        EXPECT_TRUE(foods->draggers->draggers().empty()) << "no table food's dragger";
        EXPECT_EQ(tool->HeldFood(), plated.get()) << "the plate's tool holds it";
        // The tool marks a hold that began on the tray, so that letting go over the tray can take
        // the food back there.
        EXPECT_TRUE(tool->IsTrayDrag());
        EXPECT_FALSE(Listed(plated.get())) << "in the finger, not yet on the plate";
        // It follows the finger over the plate with its guides.
        Frames(30);
        ASSERT_TRUE(tool->HeldSelectionGui()) << "its ring stands at it";
        ASSERT_TRUE(tool->LandingLine());
        EXPECT_TRUE(tool->LandingLine()->IsEnabled()) << "the line to where it would land";
        const Vector3 held = plated->transform()->position();
        const Vector2 aside = over + Vector2(60.0f, 0.0f);
        FingerSlide(over, aside, 6, 2);
        Frames(20);
        EXPECT_GT(glm::distance(plated->transform()->position(), held), 0.05f) << "it went with the finger";
        // The release point depends on the case. For the way back the finger is slid to the spot
        // it came from, which was shown above to lie over the tray.
        Vector2 end = aside;
        if (c.backOverTray) {
            end = from;
            FingerSlide(aside, end, 8, 2);
        }
        FingerUp(end, 3);
        EXPECT_EQ(tool->HeldFood(), nullptr) << "let go";
        if (c.backOverTray) {
            EXPECT_TRUE(instance->trayFood.Lock()) << "back on the tray";
            EXPECT_FALSE(instance->platingFood.Lock());
        } else {
            ASSERT_TRUE(instance->platingFood.Lock());
            EXPECT_GE(CellOf(plated), 0) << "landed in a cell of the plate";
            EXPECT_TRUE(Listed(plated.get()));
        }
        // Removes the food in whichever form it ended, so the next case starts with neither a
        // plated food nor a tray food from this one.
        foods->DestroyFoodInstance(instance, true);
        Frames(10);
    }
}

TEST_F(PlatingToolSceneTest, AFingerLiftsAPlatedFoodAndLetsItLandInACellOrOnTheFoodBelow) {
    struct Case {
        const char* what;
        int from, to;    // cells
        bool occupiedTo; // a food already stands in the target cell
    };
    const Case cases[] = {
        {"let go over an empty cell: it lands there, alone", 0, 2, false},
        {"let go over a food: it lands on it", 3, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto food = DropOn(c.from);
        // Stays null when the target cell is to be empty; the cleanup at the end of the loop skips
        // it for that reason.
        Ref<PlatingFood> there = c.occupiedTo ? DropOn(c.to, FoodType::SALMON) : nullptr;
        ASSERT_TRUE(food);
        ASSERT_EQ(CellOf(food), c.from);
        Frames(5);
        const Vector2 from = OnScreen(*food);
        // Worked out before the press, since the mapping is anchored at the food's resting
        // position and at the finger's first point. Once the food is held, its position no longer
        // gives that anchor.
        const Vector2 to = FingerOver(food->transform()->position(), from, CellAt(c.to));
        FingerDown(from);
        ASSERT_TRUE(FramesUntil([&] { return tool->HeldFood() == food.get(); }, 2.0)) << "the finger holds it";
        EXPECT_EQ(CellOf(food), -1) << "off the plate";
        EXPECT_FALSE(food->transform()->parent()) << "in the finger, hanging from nothing";
        EXPECT_FALSE(Listed(food.get()));
        FingerSlide(from, to, 8, 2);
        Frames(10);
        const float plateY = Grid().gridTransform->position().y;
        // Measures the underside of the drawn food, its centre less half its height. A tall food
        // whose origin is above the plate could still reach into it.
        EXPECT_GT(food->renderer->bounds().center.y - food->renderer->bounds().extents.y, plateY + 0.1f)
            << "held above the plate";
        FingerUp(to, 2);
        EXPECT_FALSE(tool->HeldFood());
        ASSERT_EQ(CellOf(food), c.to) << "landed where it was let go";
        EXPECT_TRUE(Listed(food.get()));
        const auto& stack = StackOf(c.to);
        ASSERT_EQ(stack.size(), c.occupiedTo ? 2u : 1u);
        EXPECT_EQ(stack.back(), food->gameObject()) << "on top";
        if (c.occupiedTo) {
            EXPECT_EQ(food->transform()->parent(), there->transform()) << "standing on the food below";
            EXPECT_GT(food->transform()->position().y, there->transform()->position().y);
        }
        EXPECT_TRUE(food->IsJumping()) << "it hops as it lands";
        // The hop starts from height zero, so the rise is awaited first. Looking for a height of
        // zero straight away could succeed before the food had moved.
        ASSERT_TRUE(FramesUntil([&] { return food->JumpHeight() > 0.01f; }, 1.0)) << "up";
        ASSERT_TRUE(FramesUntil([&] { return !food->IsJumping(); }, 3.0)) << "and down";
        EXPECT_EQ(food->JumpHeight(), 0.0f);
        for (const auto& f : std::vector<Ref<PlatingFood>>{food, there})
            if (f) foods->DestroyFoodInstance(f->foodInstance, true);
        Frames(2);
    }
}

TEST_F(PlatingToolSceneTest, AFoodSlidUpOrDownTheScreenIsCarriedOverThePlateToAnotherRow) {
    ASSERT_GE(Grid().rows, 2);
    // The first cell of the highest-numbered row. With three columns and two rows this is 3 * (2 -
    // 1) = 3, and the cells of that row are 3, 4 and 5.
    const int back = Grid().columns * (Grid().rows - 1);
    struct Case {
        const char* what;
        int from, to; // cells
    };
    const Case cases[] = {
        {"up the screen: to the row behind", 0, back},
        {"down the screen: to the row in front", back + 1, 1},
        {"up and across", 2, back},
    };
    tray->Close(false, false);
    Frames(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(Grid().GetRow(c.from), Grid().GetRow(c.to));
        auto food = DropOn(c.from);
        ASSERT_TRUE(food);
        ASSERT_EQ(CellOf(food), c.from);
        ASSERT_TRUE(FramesUntil([&] { return !food->IsJumping(); }, 3.0));
        const Vector2 from = OnScreen(*food);
        const Vector3 taken = food->transform()->position();
        const Vector2 to = FingerOver(taken, from, CellAt(c.to));
        // Compares two truths, so one line covers both directions: a lower row number is farther
        // back on the plate and must lie farther up the screen, and a higher one must not.
        EXPECT_EQ(to.y > from.y, Grid().GetRow(c.to) < Grid().GetRow(c.from)) << "the rows behind are up the screen";
        FingerDown(from);
        ASSERT_TRUE(FramesUntil([&] { return tool->HeldFood() == food.get(); }, 2.0)) << "the finger holds it";
        FingerSlide(from, to, 10, 2);
        Frames(20);
        // Held over the cell under the finger, above the plate, not raised up the view.
        Grid().RefreshWorldPositions();
        const Vector3 cell = Grid().cells[static_cast<size_t>(c.to)].worldPosition;
        const Vector3 held = food->transform()->position();
        // Height is left out and the distance is taken across the plate. Within half the spacing,
        // this cell is nearer than a neighbour one whole spacing away.
        EXPECT_LT(glm::length(Vector2(held.x - cell.x, held.z - cell.z)), Grid().spacing * 0.5f)
            << "over the cell under the finger";
        const float plateY = Grid().gridTransform->position().y;
        EXPECT_GT(held.y, plateY + 0.1f) << "above the plate";
        // The finger's way up the screen must become depth, not height. The food stays between 0.1
        // and 1 unit above the plate even when it is carried to another row.
        EXPECT_LE(held.y, plateY + 1.0f + 1e-3f) << "no higher than the table lets it";
        FingerUp(to, 2);
        EXPECT_FALSE(tool->HeldFood());
        EXPECT_EQ(CellOf(food), c.to) << "landed in the other row";
        foods->DestroyFoodInstance(food->foodInstance, true);
        Frames(2);
    }
}

TEST_F(PlatingToolSceneTest, AHeldFoodShowsALineAndADotWhereItWouldLandAndTheFoodBelowGlows) {
    tray->Close(false, false);
    auto food = DropOn(0);
    auto there = DropOn(5, FoodType::SALMON);
    ASSERT_TRUE(food && there);
    ASSERT_TRUE(tool->platingDotGui && tool->lineGuiMaterial) << "the scene gives the landing guides";
    auto dot = tool->platingDotGui->transform();
    auto dotRenderer = tool->platingDotGui->GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(dotRenderer);
    // The tool writes the dot's transparency into the shared material, so the test reads _Alpha
    // from that same object and not from a copy.
    const auto dotMaterial = dotRenderer->sharedMaterial();
    // Taken before a food is held, because the dot's size swings a little while it is shown and
    // would give no steady value to compare with.
    const Vector3 dotScale = dot->localScale();
    EXPECT_FALSE(dotRenderer->enabled()) << "no dot before a food is held";
    ASSERT_TRUE(FramesUntil([&] { return !food->IsJumping() && !there->IsJumping(); }, 3.0));
    const float plateY = Grid().gridTransform->position().y;

    const Vector2 from = OnScreen(*food);
    const Vector3 taken = food->transform()->position();
    FingerDown(from);
    ASSERT_TRUE(FramesUntil([&] { return tool->HeldFood() == food.get(); }, 2.0));
    ASSERT_TRUE(tool->LandingLine());
    EXPECT_TRUE(dotRenderer->enabled());
    // The guides already exist at the press, but fully clear, so a quick tap does not make the dot
    // flash up.
    EXPECT_FLOAT_EQ(dotMaterial->GetFloat("_Alpha"), 0.0f) << "clear while the finger may be a tap";

    struct Case {
        const char* what;
        int cell;    // over this cell
        bool onFood; // a plated food stands there
    };
    const Case cases[] = {{"over an empty cell: down to the cell", 2, false},
                          {"over a plated food: down to its top", 5, true}};
    Vector2 at = from;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The target is always reckoned from the lift, from the first finger point and the food's
        // place at that time, even in the second case. Only the slide's start moves on, by way of
        // the variable at.
        const Vector2 to = FingerOver(taken, from, CellAt(c.cell));
        FingerSlide(at, to, 8, 2);
        at = to;
        Frames(25);
        Grid().RefreshWorldPositions();
        const Vector3 cell = Grid().cells[static_cast<size_t>(c.cell)].worldPosition;
        const Vector3 landing = tool->LandingPoint();
        EXPECT_LT(glm::length(Vector2(landing.x - cell.x, landing.z - cell.z)), Grid().spacing * 0.5f);
        if (c.onFood) {
            const engine::Bounds look = there->renderer->bounds();
            // The top is the centre of the drawn box plus half its height. The landing point must
            // follow the look of the food below, not its origin.
            EXPECT_NEAR(landing.y, look.center.y + look.extents.y, 0.02f) << "on the top of the food below";
            EXPECT_TRUE(there->IsHighlighting()) << "the food below glows";
            EXPECT_TRUE(FramesUntil([&] { return there->HighlightAmount() > 0.1f; }, 1.0));
            // One food stands there and one would join it, which makes two and is well within
            // five, so nothing would be pushed out.
            EXPECT_FALSE(there->IsRemovalHighlighting()) << "a stack of one takes another";
        } else {
            EXPECT_NEAR(landing.y, plateY, 1e-3f) << "on the plate";
            EXPECT_FALSE(there->IsHighlighting());
        }
        // The line runs from the food down to the landing point; the dot lies there, breathing.
        const LineGUI* line = tool->LandingLine();
        EXPECT_TRUE(line->IsEnabled());
        const auto& v = line->vertices();
        const Vector3 held = food->transform()->position();
        // The line is a strip of four corners. The first two lie at the food and the last two at
        // the landing point, so the midpoint of a pair is the line's end and the distance within a
        // pair its width.
        EXPECT_LT(glm::distance((v[0] + v[1]) * 0.5f, held), 0.05f) << "from the food";
        EXPECT_LT(glm::distance((v[2] + v[3]) * 0.5f, landing), 0.02f) << "to where it would land";
        EXPECT_NEAR(glm::distance(v[0], v[1]), PlatingTool::kLineGuiWidth, 1e-4f);
        EXPECT_LT(glm::distance(dot->position(), landing), 0.02f);
        EXPECT_NEAR(dot->localScale().x, dotScale.x, 0.05f);
        const float alpha = dotMaterial->GetFloat("_Alpha");
        // The material has to carry the very value the tool reports, and that value stays between
        // the hidden and the seen level, with a small margin for the fade.
        EXPECT_FLOAT_EQ(alpha, tool->PlatingDotAlpha());
        EXPECT_GE(alpha, PlatingTool::kDotAlphaHidden - 0.02f);
        EXPECT_LE(alpha, PlatingTool::kDotAlphaSeen + 1e-4f);
    }
    FingerUp(at, 2);
    EXPECT_FALSE(tool->HeldFood());
    EXPECT_FALSE(tool->LandingLine()->IsEnabled()) << "the line goes with the finger";
    // Switching the line off also collapses its corners to the origin, so no old shape is left to
    // appear for a frame at the next hold.
    for (const auto& p : tool->LandingLine()->vertices()) EXPECT_EQ(p, Vector3(0.0f));
    EXPECT_FALSE(dotRenderer->enabled()) << "and the dot";
    // The glow outlasts the hover by a tenth of a second, then fades at one unit a second.
    ASSERT_TRUE(FramesUntil([&] { return !there->IsHighlighting(); }, 1.0));
    EXPECT_TRUE(FramesUntil([&] { return there->HighlightAmount() == 0.0f; }, 1.5));
}

TEST_F(PlatingToolSceneTest, TheLandingDotFadesWhereAPlatedFoodStandsBetweenTheViewAndIt) {
    tray->Close(false, false);
    // A stack in the front row, the held food taken from the other side of that row.
    for (int i = 0; i < 3; ++i) {
        // Three foods are meant to make the stack high enough to cover the cell behind. The cell
        // is checked each time because the tool may send a food elsewhere when a stack is too
        // high.
        auto plated = DropOn(3);
        ASSERT_EQ(CellOf(plated), 3);
    }
    auto food = DropOn(5, FoodType::SALMON);
    ASSERT_TRUE(food);
    ASSERT_TRUE(FramesUntil([&] { return !food->IsJumping(); }, 3.0));
    // The row with the higher number is nearer to the view. This makes sure the stack in cell 3
    // stands in front of cell 0 and not behind it.
    ASSERT_GT(Grid().GetRow(3), Grid().GetRow(0));
    const Vector2 from = OnScreen(*food);
    const Vector3 taken = food->transform()->position();
    FingerDown(from);
    ASSERT_TRUE(FramesUntil([&] { return tool->HeldFood() == food.get(); }, 2.0));
    struct Case {
        const char* what;
        int cell;
        float alpha;
    };
    const Case cases[] = {{"behind the stack: faint", 0, PlatingTool::kDotAlphaHidden},
                          {"in plain view", 2, PlatingTool::kDotAlphaSeen}};
    Vector2 at = from;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vector2 to = FingerOver(taken, from, CellAt(c.cell));
        FingerSlide(at, to, 8, 2);
        at = to;
        // The dot fades over time, so it gets forty frames to arrive at its level before being
        // compared to within a hundredth.
        Frames(40);
        EXPECT_NEAR(tool->PlatingDotAlpha(), c.alpha, 0.01f);
    }
    FingerUp(at, 2);
}

TEST_F(PlatingToolSceneTest, HoveringOverAStackThatWouldOverflowMakesItsBottomFoodGlowRed) {
    tray->Close(false, false);
    struct Case {
        const char* what;
        int stacked;
        bool pushed; // landing there would push the bottom one out
    };
    // The held food counts as one more: four and one make five, which fits, while five and one
    // make six, which would push out the bottom one.
    const Case cases[] = {{"four: room for one more", 4, false}, {"five: the bottom one would go", 5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Ref<PlatingFood>> stack;
        for (int i = 0; i < c.stacked; ++i) {
            auto instance = foods->CreateFoodInstance(foods->Blueprint(FoodType::TUNA));
            auto plated = foods->CreatePlatingFood(instance, false);
            ASSERT_TRUE(plated);
            // Stacks through the grid instead of DropOn, since the tool turns foods away from a
            // stack that is too high. PutOnStack does not put the food on the tool's list, so
            // AddToPlate has to follow.
            ASSERT_TRUE(Grid().PutOnStack(3, plated->gameObject()));
            tool->AddToPlate(*plated);
            stack.push_back(plated);
        }
        auto food = DropOn(2, FoodType::SALMON);
        ASSERT_TRUE(food);
        ASSERT_TRUE(FramesUntil([&] { return !food->IsJumping(); }, 3.0));
        // Where each stacked food's look stands across from the food at rest.
        std::map<const PlatingFood*, float> rest;
        for (const auto& f : stack) {
            ASSERT_TRUE(f->GetRenderTransform());
            // The look may stand off the food's origin even at rest. This offset is subtracted
            // later, so that the swing measures the shake alone.
            rest[f.get()] = f->GetRenderTransform()->position().x - f->transform()->position().x;
        }
        const Vector2 from = OnScreen(*food);
        const Vector2 to = FingerOver(food->transform()->position(), from, CellAt(3));
        FingerDown(from);
        ASSERT_TRUE(FramesUntil([&] { return tool->HeldFood() == food.get(); }, 2.0));
        FingerSlide(from, to, 8, 2);
        Frames(20);
        EXPECT_TRUE(stack.back()->IsHighlighting()) << "the top food below glows";
        EXPECT_EQ(stack.front()->IsRemovalHighlighting(), c.pushed);
        for (size_t i = 1; i < stack.size(); ++i) EXPECT_FALSE(stack[i]->IsRemovalHighlighting()) << i;
        if (c.pushed) {
            EXPECT_TRUE(FramesUntil([&] { return stack.front()->RemovalHighlightAmount() > 0.1f; }, 1.0));
        }
        // The red one's look shakes sideways, a hundredth at most; the others' looks stand still.
        float widest = 0.0f, others = 0.0f;
        const auto swing = [&](const Ref<PlatingFood>& f) {
            // Taking the food's own position away cancels whatever movement the food itself makes;
            // what remains is how far the look has swung from its resting offset.
            return std::fabs(f->GetRenderTransform()->position().x - f->transform()->position().x - rest[f.get()]);
        };
        // In the warning case this ends as soon as the swing passes 0.6 of the amplitude. In the
        // other it runs the full two seconds and gives false, so the recorded maxima cover the
        // whole time.
        const bool shook = FramesUntil(
            [&] {
                widest = std::max(widest, swing(stack.front()));
                for (size_t i = 1; i < stack.size(); ++i) others = std::max(others, swing(stack[i]));
                return widest > 0.6f * PlatingFood::kRemovalShakeAmplitude;
            },
            2.0);
        EXPECT_EQ(shook, c.pushed) << "widest swing " << widest;
        EXPECT_LE(widest, PlatingFood::kRemovalShakeAmplitude + 1e-4f);
        EXPECT_LT(others, 1e-4f);
        // Taken back off the stack: the warning passes and the shake dies away.
        FingerSlide(to, from, 8, 2);
        EXPECT_TRUE(FramesUntil([&] { return !stack.front()->IsRemovalHighlighting(); }, 1.0));
        // Leaving the stack ends the warning at once, but the shake fades by its weight. The look
        // is measured only after that weight has reached zero.
        EXPECT_TRUE(FramesUntil([&] { return stack.front()->RemovalShakeWeight() == 0.0f; }, 3.0));
        EXPECT_LT(swing(stack.front()), 1e-4f) << "back at rest";
        FingerUp(from, 2);
        // Goes over a copy of the list, because destroying an instance takes it out of the
        // manager's own list and would upset a loop running on that.
        for (const auto& i : std::vector(foods->instances())) foods->DestroyFoodInstance(i, true);
        Frames(2);
    }
}

TEST_F(PlatingToolSceneTest, AStackHopsInAWaveOfShrinkingHopsThatRiseQuicklyAndFallSoftly) {
    std::vector<Ref<PlatingFood>> stack;
    for (int i = 0; i < 3; ++i) stack.push_back(DropOn(1));
    ASSERT_EQ(StackOf(1).size(), 3u);
    // Landing makes foods hop too. Those hops have to end before the wave is started, or their
    // heights would be recorded as part of it.
    ASSERT_TRUE(FramesUntil(
        [&] { return std::none_of(stack.begin(), stack.end(), [](const auto& f) { return f->IsJumping(); }); }, 3.0));
    tool->JumpUpCellStack(1);
    // Each food's hop, frame by frame: its height, the frame it started, peaked and ended.
    struct Hop {
        float peak = 0.0f;
        int start = -1, peakAt = -1, end = -1;
    };
    std::vector<Hop> hops(stack.size());
    // Ends when the last food has come to rest, or after 240 frames, so that a hop that never
    // ended would fail the checks below instead of hanging the test.
    for (int frame = 0;
         frame < 240 && std::any_of(stack.begin(), stack.end(), [](const auto& f) { return f->IsJumping(); });
         ++frame) {
        Frames(1);
        for (size_t i = 0; i < stack.size(); ++i) {
            const float h = stack[i]->JumpHeight();
            Hop& hop = hops[i];
            if (h > 0.0f && hop.start < 0) hop.start = frame;
            if (h > hop.peak) hop.peak = h, hop.peakAt = frame;
            // The end counts only once a start has been seen. A food still waiting for its turn in
            // the wave is at height zero and must not be taken for one that has finished.
            if (hop.start >= 0 && hop.end < 0 && !stack[i]->IsJumping()) hop.end = frame;
        }
    }
    for (size_t i = 0; i < stack.size(); ++i) {
        SCOPED_TRACE(i);
        const Hop& hop = hops[i];
        ASSERT_GE(hop.start, 0);
        // The peak is never before the start, so an end after the peak also means that the length
        // used as divisor below is above zero.
        ASSERT_GT(hop.end, hop.peakAt);
        // Down to half at the top of the stack.
        const float share = static_cast<float>(i) / static_cast<float>(stack.size());
        EXPECT_NEAR(hop.peak, PlatingTool::kStackHop * (1.0f - 0.5f * share), 0.01f);
        // Up in about a third of the hop, down over the rest (a half sine would peak half way).
        const float rise = static_cast<float>(hop.peakAt - hop.start + 1) / static_cast<float>(hop.end - hop.start);
        EXPECT_GT(rise, 0.25f);
        EXPECT_LT(rise, 0.45f);
        if (i > 0) {
            EXPECT_GT(hop.start, hops[i - 1].start) << "higher foods hop later";
        }
    }
}

TEST_F(PlatingToolSceneTest, LiftingAMiddleFoodLiftsThoseOnItAndTheyLandTogether) {
    std::vector<Ref<PlatingFood>> stack;
    for (int i = 0; i < 3; ++i) stack.push_back(DropOn(1));
    ASSERT_EQ(StackOf(1).size(), 3u);
    Frames(5);
    // A lone food lifts alone.
    auto lone = DropOn(4);
    Frames(5);
    const Vector2 onLone = OnScreen(*lone);
    FingerDown(onLone);
    ASSERT_TRUE(FramesUntil([&] { return tool->HeldFood() == lone.get(); }, 2.0));
    // A food lifted alone leaves this list empty. When others ride on it, the list holds the held
    // food as well, so the middle one of three gives 2 and not 1.
    EXPECT_TRUE(tool->DraggedChildStack().empty());
    // Moved a little: a tap with the tray open would send it to the tray.
    FingerSlide(onLone, onLone + Vector2(40.0f, 0.0f), 4, 2);
    FingerUp(onLone + Vector2(40.0f, 0.0f), 2);
    ASSERT_FALSE(tool->HeldFood());
    // Lifting the middle one takes the top one along, riding on it; the bottom one stays.
    const Vector2 middle = ScreenOf(*camera, stack[1]->renderer->bounds().center);
    FingerDown(middle);
    ASSERT_TRUE(FramesUntil([&] { return tool->HeldFood() != nullptr; }, 2.0));
    ASSERT_EQ(tool->HeldFood(), stack[1].get()) << "the finger took the middle food";
    ASSERT_EQ(tool->DraggedChildStack().size(), 2u);
    EXPECT_EQ(tool->DraggedChildStack()[0], stack[1]);
    // The order is bottom first. The landing relies on it to build the same stack again in the new
    // cell.
    EXPECT_EQ(tool->DraggedChildStack()[1], stack[2]);
    ASSERT_EQ(StackOf(1).size(), 1u);
    EXPECT_EQ(StackOf(1).front(), stack[0]->gameObject());
    EXPECT_EQ(stack[2]->transform()->parent(), stack[1]->transform()) << "the top one rides on it";
    // The finger goes straight to the cell's point on the screen, without the mapping for depth.
    // Where the foods land is therefore read back, and it need only be another cell than the one
    // they left.
    const Vector2 to = OnScreen(3);
    FingerSlide(middle, to, 8, 2);
    Frames(10);
    FingerUp(to, 2);
    const int landed = CellOf(stack[1]);
    ASSERT_GE(landed, 0);
    EXPECT_NE(landed, 1);
    ASSERT_EQ(CellOf(stack[2]), landed) << "the top one landed with it";
    const auto& now = StackOf(landed);
    // The landing cell may already hold the lone food, so the two are looked for from the top end
    // of the stack instead of at fixed places.
    ASSERT_GE(now.size(), 2u);
    EXPECT_EQ(now[now.size() - 2], stack[1]->gameObject());
    EXPECT_EQ(now.back(), stack[2]->gameObject()) << "still on it";
    EXPECT_TRUE(tool->DraggedChildStack().empty());
    EXPECT_EQ(tool->GetPlatingFoodsCount(), 4);
}

TEST_F(PlatingToolSceneTest, ATooHighStackTakesNoMoreAndASixthFoodPushesTheBottomOneToTheTray) {
    // Let go over a stack whose top stands 1.1 above the plate or higher, a food goes to the
    // closest free cell instead.
    std::vector<Ref<PlatingFood>> dropped;
    float top = 0.0f;
    const float plateY = Grid().gridTransform->position().y;
    // Foods are dropped until one is turned away, six at most. Leaving before the height is
    // updated keeps in top the height of the last food that did stay in cell 2.
    while (dropped.size() < 6) {
        dropped.push_back(DropOn(2));
        ASSERT_TRUE(dropped.back());
        if (CellOf(dropped.back()) != 2) break;
        // Position less bottom offset is the food's base, adding the mesh height gives its top,
        // and taking off the plate's height makes it relative to the plate.
        top = dropped.back()->transform()->position().y - dropped.back()->BottomOffset() +
              dropped.back()->MeshHeight() - plateY;
    }
    ASSERT_GE(dropped.size(), 2u);
    ASSERT_LE(dropped.size(), 6u);
    const auto& last = dropped.back();
    ASSERT_NE(CellOf(last), 2) << "the stack grew too high for another";
    // Shows why the last food was refused: the stack had reached the height limit, whatever the
    // number of foods in it.
    EXPECT_GE(top, PlatingTool::MaxStackHeight);
    EXPECT_EQ(StackOf(2).size(), dropped.size() - 1);
    EXPECT_EQ(StackOf(CellOf(last)).size(), 1u) << "an empty cell took it";
    for (const auto& f : dropped) foods->DestroyFoodInstance(f->foodInstance, true);
    Frames(2);

    // Five foods stand in a cell, and a sixth comes onto them (stacked there by the grid, as a
    // lifted stack landing on a stack does): at the end of the frame the bottom one leaves.
    std::vector<Ref<PlatingFood>> stack;
    for (int i = 0; i < 6; ++i) {
        auto instance = foods->CreateFoodInstance(foods->Blueprint(FoodType::TUNA));
        auto plated = foods->CreatePlatingFood(instance, false);
        ASSERT_TRUE(plated);
        ASSERT_TRUE(Grid().PutOnStack(2, plated->gameObject()));
        tool->AddToPlate(*plated);
        stack.push_back(plated);
        // Asked after each addition. With five standing the answer is still yes, as a sixth is let
        // in and pushes the bottom one out; with six it is no.
        EXPECT_EQ(tool->CanBePlacedInCell(2), i < 5) << i + 1 << " foods";
    }
    // PutOnStack itself enforces no limit, so six stand here until the frame below lets the tool
    // remove the surplus.
    ASSERT_EQ(StackOf(2).size(), 6u);
    const auto bottom = stack.front()->foodInstance;
    Frames(1);
    ASSERT_EQ(StackOf(2).size(), 5u) << "a stack holds five";
    EXPECT_EQ(StackOf(2).front(), stack[1]->gameObject()) << "the second is the bottom now";
    EXPECT_EQ(stack[1]->transform()->parent(), Grid().gridTransform) << "resting on the cell";
    EXPECT_EQ(StackOf(2).back(), stack[5]->gameObject());
    EXPECT_FALSE(bottom->platingFood.Lock()) << "the bottom food left the plate";
    EXPECT_TRUE(bottom->trayFood.Lock()) << "for the tray";
    EXPECT_EQ(tool->GetPlatingFoodsCount(), 5);
    Frames(3);
    // The removal has to stop at five. Running on shows that it does not go on taking one food
    // from the stack in every frame.
    EXPECT_EQ(StackOf(2).size(), 5u) << "five stay";
}

TEST_F(PlatingToolSceneTest, ATapOnAHeldFoodSendsItToTheOpenTrayAndThoseOnItLandAgain) {
    struct Case {
        const char* what;
        bool trayOpen;
    };
    const Case cases[] = {{"the tray open: the tapped food goes to the tray", true},
                          {"the tray closed: the tap only puts it back", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto bottom = DropOn(1);
        auto top = DropOn(1, FoodType::SALMON);
        ASSERT_EQ(StackOf(1).size(), 2u);
        if (c.trayOpen) tray->Open(false, false);
        else tray->Close(false, false);
        Frames(5);
        ASSERT_EQ(tray->isOpen, c.trayOpen);
        // Kept apart because the plating food vanishes when it goes to the tray, and its instance
        // is then the way to find the tray food.
        const auto instance = bottom->foodInstance;
        // The bottom food's lower half, below the food standing on it.
        const engine::Bounds look = bottom->renderer->bounds();
        // Aims 0.3 of the half height below the centre. At the centre the food on top might cover
        // this one and be taken in its place.
        const Vector2 at = ScreenOf(*camera, look.center - Vector3(0.0f, 0.3f * look.extents.y, 0.0f));
        FingerDown(at);
        ASSERT_TRUE(FramesUntil([&] { return tool->HeldFood() == bottom.get(); }, 2.0));
        ASSERT_EQ(tool->DraggedChildStack().size(), 2u);
        // The finger goes up at the very point where it came down, which makes this a tap rather
        // than a carry.
        FingerUp(at, 2);
        EXPECT_FALSE(tool->HeldFood());
        if (c.trayOpen) {
            EXPECT_TRUE(instance->trayFood.Lock()) << "on the tray";
            EXPECT_FALSE(instance->platingFood.Lock());
            ASSERT_TRUE(top);
            // The rider must not follow the tapped food to the tray. It comes down in the same
            // cell as a stack of one, and the tool's list goes from two to one.
            EXPECT_EQ(CellOf(top), 1) << "the food on it landed on the plate again";
            EXPECT_EQ(StackOf(1).size(), 1u);
            EXPECT_EQ(tool->GetPlatingFoodsCount(), 1);
        } else {
            ASSERT_TRUE(bottom);
            EXPECT_EQ(CellOf(bottom), 1);
            EXPECT_EQ(CellOf(top), 1);
            EXPECT_EQ(StackOf(1).back(), top->gameObject()) << "still on it";
            EXPECT_EQ(tool->GetPlatingFoodsCount(), 2);
        }
        EXPECT_TRUE(tool->DraggedChildStack().empty());
        for (const auto& i : std::vector(foods->instances())) foods->DestroyFoodInstance(i, true);
        Frames(2);
    }
}

TEST_F(PlatingToolSceneTest, TheDishHandedToTheCounterLeavesThePlatesList) {
    // Two cells apart: neither food reaches over the other's cell.
    for (int cell : {0, 2}) ASSERT_TRUE(DropOn(cell));
    ASSERT_EQ(tool->GetPlatingFoodsCount(), 2);
    // The plate is handed over with its foods and another becomes the main plate, so from here on
    // Grid() and DropOn work on the new one.
    auto dish = switching->ReleaseCurrentPresentationPlate();
    ASSERT_TRUE(dish);
    Frames(2);
    // The tool's list and the dish's grid part ways: the foods leave the list, as they are no
    // longer on the tool's plate, but stay in the cells of the dish.
    EXPECT_EQ(tool->GetPlatingFoodsCount(), 0) << "the foods left with their plate";
    EXPECT_EQ(dish->foodGrid->GridCellsWithFoodCount(), 2) << "on the dish";
    auto next = DropOn(4);
    ASSERT_TRUE(next);
    EXPECT_EQ(tool->GetPlatingFoodsCount(), 1) << "the new plate's first food";
}

TEST_F(PlatingToolSceneTest, APlateOfMoreThanFiftyFoodsPassesOneFoodAFrame) {
    // Stand 52 foods on the plate's cells directly (more than its stacks would keep).
    std::vector<Ref<PlatingFood>> all;
    for (int i = 0; i < 52; ++i) {
        auto instance = foods->CreateFoodInstance(foods->Blueprint(FoodType::TUNA));
        auto plated = foods->CreatePlatingFood(instance, false);
        ASSERT_TRUE(plated);
        // Going round the six cells, 52 foods give nine in each of the first four and eight in
        // each of the last two, so every stack is far over its five.
        ASSERT_TRUE(Grid().PutOnStack(i % 6, plated->gameObject()));
        tool->AddToPlate(*plated);
        all.push_back(plated);
    }
    ASSERT_EQ(tool->GetPlatingFoodsCount(), 52);
    // While the plate holds more than fifty, one food leaves in a frame, whatever the stacks hold:
    // 52 becomes 51, then 50.
    const int counts[] = {51, 50};
    for (int expected : counts) {
        Frames(1);
        EXPECT_EQ(tool->GetPlatingFoodsCount(), expected) << "one a frame while over fifty";
    }
    // At fifty the stacks' own limit takes over: every over-full stack gives one a frame.
    Frames(1);
    // At 50 all six stacks still hold more than five, so each gives one and 44 remain. This goes
    // on until six stacks of five are left, 30 in all.
    EXPECT_EQ(tool->GetPlatingFoodsCount(), 44) << "one from each of the six stacks";
    ASSERT_TRUE(FramesUntil([&] { return tool->GetPlatingFoodsCount() == 30; }, 3.0));
    for (const auto& cell : Grid().cells) EXPECT_EQ(cell.stack.size(), 5u);
}

TEST_F(PlatingToolSceneTest, ASecondFingerTurnsTheHeldFoodAndAThirdDoesNothing) {
    auto food = DropOn(0);
    auto other = DropOn(5, FoodType::SALMON);
    Frames(5);
    const Vector2 hold = OnScreen(*food);
    FingerDown(hold);
    ASSERT_TRUE(FramesUntil([&] { return tool->HeldFood() == food.get(); }, 2.0));
    // A small move and twenty frames let the food settle in the finger, so that the rotation and
    // position noted next are not those of a food still easing into place.
    FingerMove(hold + Vector2(5.0f, 0.0f), 20);
    const auto before = food->transform()->rotation();
    const Vector3 heldAt = food->transform()->position();
    // The second finger comes down on the other food: it turns the held one, lifting nothing.
    const Vector2 second = OnScreen(*other);
    Finger(1, engine::TouchPhase::Began, second, 2);
    ASSERT_TRUE(FramesUntil([&] { return tool->IsRotatingFood(); }, 2.0)) << "the second finger turns the food";
    EXPECT_TRUE(food->IsRotating());
    EXPECT_EQ(CellOf(other), 5) << "the other food stays on the plate";
    // A third finger changes nothing.
    Finger(2, engine::TouchPhase::Began, OnScreen(3), 2);
    for (int s = 1; s <= 10; ++s) {
        Finger(1, engine::TouchPhase::Moved, second + Vector2(15.0f * static_cast<float>(s), 0.0f), 1);
        // The holding finger drifts: the food stays while it turns.
        engine::Input::InjectTouch(0, engine::TouchPhase::Moved, hold + Vector2(5.0f + 3.0f * s, 0.0f));
        Frames(1);
    }
    EXPECT_EQ(tool->HeldFood(), food.get());
    // The dot product of two unit quaternions is the cosine of half the angle between them. The
    // absolute value is taken since q and -q are the same rotation. Below 0.999 means a turn of
    // more than about 5 degrees.
    EXPECT_LT(std::abs(glm::dot(food->transform()->rotation(), before)), 0.999f) << "turned";
    EXPECT_LT(glm::distance(food->transform()->position(), heldAt), 0.05f) << "in place while it turns";
    EXPECT_EQ(CellOf(other), 5);
    Finger(2, engine::TouchPhase::Ended, OnScreen(3), 2);
    EXPECT_TRUE(tool->IsRotatingFood()) << "the third finger's lift ends nothing";
    Finger(1, engine::TouchPhase::Ended, second + Vector2(150.0f, 0.0f), 2);
    EXPECT_FALSE(tool->IsRotatingFood());
    EXPECT_FALSE(food->IsRotating());
    EXPECT_EQ(tool->HeldFood(), food.get()) << "still held by the first finger";
    // Lifted where its drift ended, 35 pixels from the first touch, so the finger does not jump at
    // the release.
    FingerUp(hold + Vector2(35.0f, 0.0f), 2);
    EXPECT_FALSE(tool->HeldFood());
    EXPECT_GE(CellOf(food), 0) << "let go, it lands";
}

TEST_F(PlatingToolSceneTest, ThePhotoFramesThePlatedFoodsAndARayFindsThem) {
    engine::Camera& view = *camera;
    const auto ray = [&](const PlatingFood& f) {
        // The ray is cast through the point where the middle of the food is drawn, so nothing but
        // the food's absence or another food in front should make it miss.
        const Vector2 at = OnScreen(f);
        return view.ScreenPointToRay({at.x, at.y, 0.0f});
    };
    EXPECT_FALSE(tool->Raycast({Vector3(0.0f, 10.0f, 0.0f), Vector3(0.0f, -1.0f, 0.0f)})) << "an empty plate";
    // With no foods the bounds have no size, which gives a caller a way to tell that there is
    // nothing to frame.
    EXPECT_EQ(tool->GetFoodBoundsForCamera().size(), Vector3(0.0f));
    auto first = FromTray();
    ASSERT_TRUE(first);
    ASSERT_TRUE(first->IsLerpingGraphics()) << "still flying in";
    // A food in flight counts as long as it is the only one. As soon as a settled food is there,
    // the flying one is left out, as the next checks show.
    EXPECT_GT(glm::length(tool->GetFoodBoundsForCamera().size()), 0.0f) << "a lone food is framed even so";
    auto second = DropOn(5, FoodType::SALMON);
    ASSERT_TRUE(second && !second->IsLerpingGraphics());
    const engine::Bounds framed = tool->GetFoodBoundsForCamera();
    // The centre would lie between the two foods if the flying one were included. That it matches
    // the second food's centre shows that it is not.
    EXPECT_NEAR(glm::distance(framed.center, second->renderer->bounds().center), 0.0f, 1e-4f)
        << "only the food that is on the plate";
    ASSERT_TRUE(FramesUntil([&] { return !first->IsLerpingGraphics(); }, 3.0));
    engine::Bounds both = first->renderer->bounds();
    both.Encapsulate(second->renderer->bounds());
    EXPECT_NEAR(glm::distance(tool->GetFoodBoundsForCamera().size(), both.size()), 0.0f, 1e-4f);
    PlatingFood* hit = nullptr;
    ASSERT_TRUE(tool->Raycast(ray(*second), &hit));
    EXPECT_EQ(hit, second.get());
    // Empties the tool's list without destroying anything. The ray below goes through a food that
    // is still there to be seen, and yet it misses.
    tool->ClearPlatingFoodsOnPlate();
    EXPECT_EQ(tool->GetPlatingFoodsCount(), 0);
    EXPECT_FALSE(tool->Raycast(ray(*second))) << "the list is empty: nothing is on the plate for the tool";
    EXPECT_TRUE(second) << "the foods themselves stay";
}

// A pooled effect source sounds one of the effect's clips now.
bool SoundingEffect(const engine::Ref<SAEffect>& effect) {
    // Looks through the player's pooled sources for one that has a clip, is not done and is not
    // silent, and whose clip is the same object as one of the effect's. With no player or a null
    // effect the answer is false.
    auto player = VovadiDudov::Instance();
    if (!player || !effect) return false;
    for (const auto& s : player->EffectSources()) {
        if (!s || !s->Source || !s->Source->clip() || s->IsDone() || s->Source->volume() <= 0.0f) continue;
        for (const auto& clip : effect->Clips)
            if (clip && clip.get() == s->Source->clip().get()) return true;
    }
    return false;
}

TEST_F(PlatingToolSceneTest, AHeldFoodShowsItsRingAndRotationGuideAndTheyGoWithTheFingers) {
    auto* stations = sushi_testing::FindMaster<StationManager>();
    auto* station =
        stations ? dynamic_cast<PlatingStation*>(stations->GetStation(StationType::PlatePresentation)) : nullptr;
    ASSERT_TRUE(station);
    RotationGUI* guide = tool->rotationGui.get();
    ASSERT_TRUE(guide) << "the scene hands the tool the station's rotation guide";
    auto food = DropOn(0);
    auto other = DropOn(5, FoodType::SALMON);
    Frames(5);
    EXPECT_FALSE(tool->HeldSelectionGui());
    EXPECT_FALSE(guide->IsRotationButtonEnabled()) << "no button before a food is lifted";

    const Vector2 hold = OnScreen(*food);
    FingerDown(hold);
    ASSERT_TRUE(FramesUntil([&] { return tool->HeldFood() == food.get(); }, 2.0));
    EXPECT_TRUE(guide->IsRotationButtonEnabled()) << "the button invites a second finger";
    EXPECT_EQ(guide->buttonState(), RotationGUI::RotationGuiState::Appear);
    SelectionGUI* ring = tool->HeldSelectionGui();
    ASSERT_TRUE(ring) << "a ring from the pool for the held food";
    // Compares game objects, since the pool holds those and not the ring components on them. This
    // proves the ring was borrowed and not newly made.
    EXPECT_TRUE(std::any_of(station->selectionGuiPool.begin(), station->selectionGuiPool.end(),
                            [ring](const Ref<engine::GameObject>& go) { return go.get() == ring->gameObject().get(); }))
        << "the station's pool's";
    // Slid past a tap, the ring pops up under the food and keeps with it.
    FingerSlide(hold, hold + Vector2(60.0f, -20.0f), 6, 2);
    ASSERT_TRUE(
        FramesUntil([&] { return ring->IsEnabled() && ring->state() == SelectionGUI::SelectionGuiState::Appear; }, 2.0))
        << "the ring shows once the finger is no tap";
    ASSERT_TRUE(FramesUntil([&] { return ring->transform()->localScale().x > 0.5f; }, 2.0)) << "it grows";
    for (int s = 1; s <= 4; ++s) {
        FingerMove(hold + Vector2(60.0f + 20.0f * static_cast<float>(s), -20.0f), 2);
        // Checked after every step, for a ring that trailed behind and caught up later would pass
        // a single check at the end.
        EXPECT_LT(glm::distance(ring->transform()->position(), food->transform()->position()), 1e-3f)
            << "the ring stands at the food";
    }
    // The finger's last place: 60 plus four steps of 20 gives 140 across. The release further down
    // happens here, so the lift adds no movement.
    const Vector2 holdAt = hold + Vector2(140.0f, -20.0f);

    // A second finger: the guide comes, its disc under that finger, and the ring and button make way.
    const Vector2 second = OnScreen(*other);
    Finger(1, engine::TouchPhase::Began, second, 2);
    ASSERT_TRUE(FramesUntil([&] { return tool->IsRotatingFood(); }, 2.0));
    EXPECT_EQ(guide->state(), RotationGUI::RotationGuiState::Appear) << "the rotation guide shows";
    EXPECT_TRUE(guide->IsEnabled());
    EXPECT_EQ(guide->buttonState(), RotationGUI::RotationGuiState::Disappear) << "the button makes way";
    // The ring is allowed some frames to react, while the guide and the button have to change as
    // soon as the turn has begun.
    EXPECT_TRUE(FramesUntil([&] { return ring->state() == SelectionGUI::SelectionGuiState::Disappear; }, 1.0))
        << "no ring while it turns";
    for (int s = 1; s <= 6; ++s) {
        const Vector2 at = second + Vector2(12.0f * static_cast<float>(s), 8.0f * static_cast<float>(s));
        Finger(1, engine::TouchPhase::Moved, at, 2);
        // The disc lives in the world, so it is projected back to the screen to be compared with
        // the finger, to within 1.5 pixels.
        const Vector3 disc = camera->WorldToScreenPoint(guide->touchPositionDiscMesh->transform()->position());
        EXPECT_LT(glm::distance(Vector2(disc.x, disc.y), at), 1.5f) << "the disc under the turning finger";
        EXPECT_LT(glm::distance(guide->transform()->position(), food->transform()->position()), 1e-3f)
            << "the guide's ring at the food";
    }
    // The turning finger lifted: the guide goes and the button and ring come back.
    Finger(1, engine::TouchPhase::Ended, second + Vector2(72.0f, 48.0f), 2);
    // Ending the turn does not end the hold: the food stays in the first finger, and so the ring
    // and the button come back instead of going away.
    EXPECT_FALSE(tool->IsRotatingFood());
    EXPECT_EQ(guide->state(), RotationGUI::RotationGuiState::Disappear) << "the guide goes";
    EXPECT_EQ(guide->buttonState(), RotationGUI::RotationGuiState::Appear) << "the button comes back";
    EXPECT_EQ(ring->state(), SelectionGUI::SelectionGuiState::Appear) << "the ring comes back";
    ASSERT_TRUE(FramesUntil([&] { return !guide->IsEnabled(); }, 2.0)) << "the guide is gone";

    // The holding finger lifted: ring and button go, and the ring goes back to the pool.
    FingerUp(holdAt, 2);
    EXPECT_FALSE(tool->HeldFood());
    EXPECT_FALSE(tool->HeldSelectionGui());
    // The ring starts to go at the release but remains enabled until its animation ends, which is
    // why the test waits before asking for a free ring.
    EXPECT_EQ(ring->state(), SelectionGUI::SelectionGuiState::Disappear);
    EXPECT_NE(guide->buttonState(), RotationGUI::RotationGuiState::Appear);
    ASSERT_TRUE(FramesUntil([&] { return !ring->IsEnabled() && !guide->IsRotationButtonEnabled(); }, 2.0))
        << "both gone";
    // The pool gives out this very ring again, which shows that it was returned. Had it stayed
    // taken, another one would have come back.
    EXPECT_EQ(tool->GetSelectionGui(), ring) << "the free ring is handed out again";

    // Both fingers lifted at once, the holding one first: nothing is left standing.
    const Vector2 again = OnScreen(*food);
    FingerDown(again);
    ASSERT_TRUE(FramesUntil([&] { return tool->HeldFood() == food.get(); }, 2.0));
    Finger(1, engine::TouchPhase::Began, OnScreen(*other), 2);
    ASSERT_TRUE(FramesUntil([&] { return tool->IsRotatingFood(); }, 2.0));
    // The holding finger goes first, while the turn is still on. The guide must then close without
    // the turning finger's lift as its cue, and that lift must not bring the button back.
    FingerUp(again, 1);
    Finger(1, engine::TouchPhase::Ended, OnScreen(*other), 1);
    ASSERT_TRUE(FramesUntil([&] { return !guide->IsEnabled() && !guide->IsRotationButtonEnabled(); }, 2.0))
        << "the guide and its button go with the fingers";
}

TEST_F(PlatingToolSceneTest, AHeldFoodCrossingEmptyCellsPlaysTheirNotes) {
    ASSERT_TRUE(tool->playGridNote) << "the scene gives the plate its notes";
    std::vector<std::pair<PlatingTool::GridNote, Vector3>> notes;
    auto sceneNotes = tool->playGridNote;
    // The scene's own function is wrapped, not replaced: each note is written down and then passed
    // on, so the real sound still plays and can be looked for at the end.
    tool->playGridNote = [&notes, sceneNotes](PlatingTool::GridNote note, const Vector3& at) {
        notes.emplace_back(note, at);
        sceneNotes(note, at);
    };
    const auto restaurant = AudioHub::restaurant();
    ASSERT_TRUE(restaurant);
    const auto effectOf = [&](PlatingTool::GridNote note) {
        const auto& p = restaurant->presentation;
        return note == PlatingTool::GridNote::Flat   ? p.gridCellIndicationFlat
               : note == PlatingTool::GridNote::Desc ? p.gridCellIndicationDesc
                                                     : p.gridCellIndicationAsc;
    };
    // The choice follows the change in depth between two cells. A change smaller than
    // kLevelCellDepth, as between neighbours in a row, is level; a growing z gives Desc and a
    // shrinking one Asc.
    const auto expectedNote = [](const Vector3& before, const Vector3& now) {
        const float dz = now.z - before.z;
        return std::fabs(dz) < PlatingTool::kLevelCellDepth ? PlatingTool::GridNote::Flat
               : dz > 0.0f                                  ? PlatingTool::GridNote::Desc
                                                            : PlatingTool::GridNote::Asc;
    };
    struct Case {
        const char* what;
        int from;
        std::vector<int> path; // cells the finger goes over, in order
    };
    const Case cases[] = {
        {"across the row from its first cell and back", 0, {1, 2, 1, 0}},
        {"across the other row", 5, {4, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        notes.clear();
        auto food = DropOn(c.from);
        ASSERT_TRUE(food);
        ASSERT_TRUE(FramesUntil([&] { return !food->IsLerpingGraphics(); }, 3.0));
        Frames(5);
        const Vector2 from = OnScreen(*food);
        FingerDown(from);
        ASSERT_TRUE(FramesUntil([&] { return tool->HeldFood() == food.get(); }, 2.0));
        // The cell it was lifted from counts as already visited, so leaving it still makes no
        // sound. Coming back to it later does, as the last step of the first path shows.
        EXPECT_EQ(tool->LastGridCellIndex(), c.from) << "its notes start from the cell it came from";
        Frames(3);
        EXPECT_TRUE(notes.empty()) << "a finger that may be a tap plays nothing";
        Vector2 at = from;
        for (int cell : c.path) {
            // Adds the way between the two cells on the screen to the first touch, so the distance
            // between finger and food stays as it was when the food was taken.
            const Vector2 to = from + (OnScreen(cell) - OnScreen(c.from));
            FingerSlide(at, to, 6, 2);
            // Waits until the cell has registered before going on. A finger that moved on sooner
            // could skip a cell, and the count of notes would be short.
            ASSERT_TRUE(FramesUntil([&] { return tool->LastGridCellIndex() == cell; }, 2.0)) << cell;
            at = to;
        }
        // The first path, 1, 2, 1 and 0, gives four notes: entering a cell again counts anew, but
        // the frames spent within one do not.
        ASSERT_EQ(notes.size(), c.path.size()) << "a note for each new cell, one only";
        Grid().RefreshWorldPositions();
        // Starts at the cell the food came from and moves on with each note, so a note is judged
        // against the cell before it and not against the start.
        Vector3 before = Grid().cells[static_cast<size_t>(c.from)].worldPosition;
        for (size_t i = 0; i < notes.size(); ++i) {
            SCOPED_TRACE(i);
            const Vector3 cellAt = Grid().cells[static_cast<size_t>(c.path[i])].worldPosition;
            EXPECT_LT(glm::distance(notes[i].second, cellAt), 1e-3f) << "played at the cell";
            EXPECT_EQ(notes[i].first, expectedNote(before, cellAt))
                << "level across, falling going back, rising coming forward";
            before = cellAt;
        }
        EXPECT_TRUE(SoundingEffect(effectOf(notes.back().first))) << "the last note sounds";
        // Held still in a cell: no more notes.
        FingerMove(at, 20);
        EXPECT_EQ(notes.size(), c.path.size()) << "staying in a cell plays nothing";
        FingerUp(at, 2);
        EXPECT_FALSE(tool->HeldFood());
        // After the release there is no last cell, so the next hold cannot take its first cell for
        // a change from this one.
        EXPECT_EQ(tool->LastGridCellIndex(), -1);
        ASSERT_TRUE(FramesUntil([&] { return CellOf(food) >= 0 && !food->IsLerpingGraphics(); }, 3.0));
    }
}

TEST_F(PlatingToolSceneTest, AHeldFoodOverAStackRingsItsPlaceAndWarnsWhenItWouldPushFoodsOut) {
    ASSERT_TRUE(tool->playStackSound) << "the scene gives the stacks their sounds";
    std::vector<std::pair<PlatingTool::StackSound, int>> sounds;
    auto sceneSounds = tool->playStackSound;
    // Records the kind and the number of each sound and then passes all three arguments on to the
    // scene's function, so the effects can still be heard by the check on the pooled sources.
    tool->playStackSound = [&sounds, sceneSounds](PlatingTool::StackSound sound, const Vector3& at, int note) {
        sounds.emplace_back(sound, note);
        sceneSounds(sound, at, note);
    };
    const auto restaurant = AudioHub::restaurant();
    ASSERT_TRUE(restaurant);
    // The warning depends on the sum: three standing and one lifted make four, within five, while
    // three and three make six, one too many.
    struct Case {
        const char* what;
        int stackOf;  // foods standing in cell 2
        int lifted;   // foods lifted together from cell 0
        int warnings; // removal warnings while hovering over cell 2
    };
    const Case cases[] = {
        {"one food over a stack of three: its top rings, nothing would be pushed out", 3, 1, 0},
        {"three foods over a stack of three: six would be too many, a warning, once", 3, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty plate to start from.
        for (int cell = 0; cell < static_cast<int>(Grid().cells.size()); ++cell)
            while (!StackOf(cell).empty()) tool->TryPassBottomInStackToTray(cell, true);
        Frames(5);
        // Emptying the plate and earlier cases may have left sounds in the record. It is cleared
        // so that the counts below belong to this case alone.
        sounds.clear();
        for (int i = 0; i < c.stackOf; ++i) ASSERT_TRUE(DropOn(2, FoodType::SALMON));
        ASSERT_EQ(static_cast<int>(StackOf(2).size()), c.stackOf);
        std::vector<Ref<PlatingFood>> carried;
        for (int i = 0; i < c.lifted; ++i) carried.push_back(DropOn(0));
        ASSERT_EQ(static_cast<int>(StackOf(0).size()), c.lifted);
        // The first food dropped is the bottom one, so lifting it takes along all those standing
        // on it.
        const auto food = carried.front();
        ASSERT_TRUE(FramesUntil([&] { return !food->IsLerpingGraphics(); }, 3.0));
        Frames(5);
        const Vector2 from = ScreenOf(*camera, food->renderer->bounds().center);
        FingerDown(from);
        ASSERT_TRUE(FramesUntil([&] { return tool->HeldFood() == food.get(); }, 2.0));
        // The list is empty for a food lifted alone, so the maximum with 1 turns that into a count
        // of one; for three foods it already says three.
        EXPECT_EQ(static_cast<int>(std::max<size_t>(tool->DraggedChildStack().size(), 1)), c.lifted);
        const Vector2 to = from + (OnScreen(2) - OnScreen(0));
        FingerSlide(from, to, 8, 2);
        const auto rang = [&](PlatingTool::StackSound kind, int note) {
            // Counts the entries that match in both kind and number, so a ring for another height
            // in the stack is not mistaken for the one wanted.
            return std::count(sounds.begin(), sounds.end(), std::make_pair(kind, note));
        };
        // The number is the top food's place counted from zero, so a stack of three rings with 2.
        ASSERT_TRUE(FramesUntil([&] { return rang(PlatingTool::StackSound::Indication, c.stackOf - 1) > 0; }, 2.0))
            << "the top food of the stack rings its place";
        EXPECT_TRUE(SoundingEffect(restaurant->presentation.stackingIndication));
        FingerMove(to, 20);
        // Still exact after twenty more frames over the stack: the warning comes once on arrival
        // and is not repeated while the finger stays.
        EXPECT_EQ(rang(PlatingTool::StackSound::Removal, 0), c.warnings);
        if (c.warnings > 0) {
            EXPECT_TRUE(SoundingEffect(restaurant->presentation.stackingRemovalStart));
        }
        const size_t heard = sounds.size();
        FingerMove(to, 10);
        EXPECT_EQ(sounds.size(), heard) << "hovering still over the same food rings nothing more";
        FingerUp(to, 2);
        // The foods have to be down and at rest before the next case, which begins by emptying the
        // cells; one still held would be in none of them.
        ASSERT_TRUE(FramesUntil([&] { return CellOf(food) >= 0 && !food->IsLerpingGraphics(); }, 3.0));
        Frames(5);
    }
}

} // namespace
} // namespace Maroki

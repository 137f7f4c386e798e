// The plating table's stickers on the built restaurant, with fingers on the screen: the boxes stay
// shut until the plate first holds food and open a moment later; a short press on an open box throws
// its sticker and shows the next, a longer pull takes a copy out; a copy let go over a plated food
// sticks on it, one let go over nothing flies off and the box shows a design again; a second finger
// turns and scales the held sticker within its limits; a tap on a placed sticker makes it fly off;
// a food carries ten stickers at most, dropping its bottom one for an eleventh (which, let go on a
// sticker, moves onto the food's own surface so as not to leave with it), its bottom one glowing
// red while an eleventh is held over it; and the plate keeps no more than fifty stickers. A food
// leaving the plate takes its stickers off with it (they fly off), a served one takes them along
// to the customer.
#include "games/sushi/counter/Meal.h"
#include "games/sushi/counter/PlateSwitching.h"
#include "games/sushi/counter/PresentationPlate.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/FridgeAndTray.h"
#include "games/sushi/food/PlatingFood.h"
#include "games/sushi/photo/PhotoCapture.h"
#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"
#include "games/sushi/stations/KitchenStations.h"
#include "games/sushi/stations/StationManager.h"
#include "games/sushi/tools/PlatingGrid.h"
#include "games/sushi/tools/PlatingTool.h"
#include "games/sushi/tools/Tool.h"
#include "games/sushi/tools/plating/PlatingFoodAccessory.h"
#include "games/sushi/tools/plating/PlatingFoodAccessoryBox.h"
#include "games/sushi/tools/plating/PlatingFoodAccessoryManager.h"
#include "games/sushi/tools/plating/RotationGUI.h"
#include "games/sushi/tools/plating/StickerMaterial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace Maroki {
namespace {

using engine::Ref;
using engine::Vector2;
using engine::Vector3;
using Life = PlatingFoodAccessory::LifeState;

class PlatingStickersSceneTest : public sushi_testing::RestaurantSceneTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenFoodKitchen());
        RestAt(StationType::PlatePresentation);
        stickers = engine::Object::FindObjectOfType<PlatingFoodAccessoryManager>().get();
        ASSERT_TRUE(stickers) << "the sticker manager is placed";
        ASSERT_EQ(stickers->accessoryBoxes.size(), 3u);
    }
    Vector2 Screen() const {
        return {static_cast<float>(camera->pixelWidth()), static_cast<float>(camera->pixelHeight())};
    }
    // A plated food over the plate's middle, as the food manager makes it.
    Ref<PlatingFood> PlateAFood() {
        auto instance = foods->CreateFoodInstance(foods->Blueprint(FoodType::TUNA));
        auto plated = instance ? foods->CreatePlatingFood(instance, false) : nullptr;
        if (plated && stickers->gridTransform && stickers->gridTransform())
            plated->transform()->SetPosition(stickers->gridTransform()->position() + Vector3(0.0f, 0.1f, 0.0f));
        return plated;
    }
    // The plate's food, and its boxes open with a sticker resting in each.
    Ref<PlatingFood> OpenWithAFood() {
        auto food = PlateAFood();
        EXPECT_TRUE(food);
        EXPECT_TRUE(FramesUntil([&] {
            for (const auto& box : stickers->accessoryBoxes)
                if (!box->currentAccessory() || !box->currentAccessory()->IsIdlingInBox()) return false;
            return true;
        }));
        return food;
    }
    Vector2 BoxPoint(const PlatingFoodAccessoryBox& box) const {
        return ScreenOf(*camera, box.colliderRef->bounds().center);
    }
    static void Finger(int index, engine::TouchPhase phase, Vector2 at) {
        engine::Input::InjectTouch(index, phase, at);
    }
    // Where a finger goes for a held sticker to land on `target`: its ray starts kRayLift up the view.
    static constexpr float kRayLift = 0.22f;
    Vector2 Aim(const Vector3& target) const {
        return ScreenOf(*camera, target - camera->transform()->up() * kRayLift);
    }
    // A sticker pulled out of the box and let go at `onto`, as a finger does; the copy it made.
    Ref<PlatingFoodAccessory> StickOn(PlatingFoodAccessoryBox& box, Vector2 onto,
                                      const std::function<void()>& whileOver = {}) {
        EXPECT_TRUE(FramesUntil([&] { return box.currentAccessory() && box.currentAccessory()->IsIdlingInBox(); }));
        const Vector2 at = BoxPoint(box);
        const Vector2 out = at + Vector2(0.0f, Screen().y * 0.08f);
        FingerDown(at);
        FingerSlide(at, out, 2, 1);
        Ref<PlatingFoodAccessory> held;
        for (const auto& s : engine::Object::FindObjectsOfType<PlatingFoodAccessory>())
            if (s->isInstance && s->lifeState() == Life::Dragged) held = s;
        EXPECT_TRUE(held) << "a copy follows the finger";
        FingerSlide(out, onto, 6, 2);
        if (whileOver) whileOver();
        Frames(20);
        FingerUp(onto, 2);
        return held;
    }
    PlatingTool* Tool() const {
        auto* tools = sushi_testing::FindMaster<ToolManager>();
        return tools ? dynamic_cast<PlatingTool*>(tools->ToolTypeToTool(ToolType::Plating)) : nullptr;
    }
    // A food let go just above a cell of the plate, seated there by the plating tool.
    Ref<PlatingFood> SeatOn(int cell) {
        auto* switching = engine::Object::FindObjectOfType<PlateSwitching>().get();
        auto* tool = Tool();
        if (!switching || !tool || !switching->selectedMainPlate()) return nullptr;
        FoodGrid& grid = *switching->selectedMainPlate()->foodGrid;
        auto instance = foods->CreateFoodInstance(foods->Blueprint(FoodType::TUNA));
        auto plated = instance ? foods->CreatePlatingFood(instance, false) : nullptr;
        if (!plated) return nullptr;
        grid.RefreshWorldPositions();
        plated->transform()->SetPosition(grid.cells[static_cast<size_t>(cell)].worldPosition +
                                         Vector3(0.0f, 0.5f, 0.0f));
        tool->AddFoodToPlate(*plated);
        return plated;
    }
    // Where a finger goes for a held sticker to land on the middle of the food's face to the view.
    Vector2 OnFace(const PlatingFood& food, float across = 0.0f) const {
        const engine::Bounds look = food.renderer->bounds();
        return Aim(look.center + Vector3(look.extents.x * across, 0.0f, look.extents.z));
    }
    PlatingFoodAccessoryManager* stickers = nullptr;
};

TEST_F(PlatingStickersSceneTest, BoxesStayShutUntilTheFirstFoodAndOpenAMomentAfter) {
    for (const auto& box : stickers->accessoryBoxes) {
        const Vector3 v = camera->WorldToViewportPoint(box->colliderRef->bounds().center);
        EXPECT_TRUE(v.x > 0.0f && v.x < 1.0f && v.y > 0.0f && v.y < 1.0f && v.z > 0.0f) << "on the screen";
        EXPECT_FALSE(box->IsOpen());
        EXPECT_EQ(box->accessories().size(), 4u);
        for (const auto& s : box->accessories()) EXPECT_FALSE(s->gameObject()->activeSelf()) << "none shows yet";
    }
    // A tap on a shut box does nothing.
    auto& first = *stickers->accessoryBoxes.front();
    Tap(BoxPoint(first));
    EXPECT_FALSE(first.IsOpen());
    for (const auto& s : first.accessories()) EXPECT_FALSE(s->gameObject()->activeSelf());

    // The first food on the plate: the boxes are asked to open, and open 0.1 s later.
    ASSERT_TRUE(PlateAFood());
    ASSERT_TRUE(FramesUntil([&] { return stickers->HasOpenedBoxes(); }));
    EXPECT_FALSE(first.IsOpen());
    int frames = 0;
    ASSERT_TRUE(FramesUntil([&] { return ++frames, first.IsOpen(); }));
    EXPECT_GE(frames, 5);
    EXPECT_LE(frames, 8);
    for (const auto& box : stickers->accessoryBoxes) EXPECT_TRUE(box->IsOpen());
    // Each shows one of its designs, rising into place.
    ASSERT_TRUE(FramesUntil([&] { return first.currentAccessory() && first.currentAccessory()->IsIdlingInBox(); }));
    int shown = 0;
    for (const auto& s : first.accessories()) shown += s->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_GT(first.currentAccessory()->transform()->position().y, first.stickerRootTransform->position().y);
}

TEST_F(PlatingStickersSceneTest, ABoxOpensOnItsPickedFirstDesign) {
    // Boxes of four designs, told which design comes first.
    struct Case {
        std::vector<int> starts;
        int first;
    };
    const Case opening[] = {{{3}, 3}, {{4}, 0}, {{99}, 1}};
    for (size_t i = 0; i < 3; ++i) {
        stickers->accessoryBoxes[i]->accessoryList.randomStartingIndexes = opening[i].starts;
        stickers->accessoryBoxes[i]->ChooseFirstDesign();
    }
    ASSERT_TRUE(OpenWithAFood());
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(opening[i].starts.front());
        const auto& box = *stickers->accessoryBoxes[i];
        EXPECT_EQ(box.currentAccessoryIndex(), opening[i].first);
        EXPECT_EQ(box.currentAccessory()->design, opening[i].first);
        EXPECT_TRUE(box.currentAccessory()->IsIdlingInBox());
    }
    // Without a list, or with one out of range, the first design comes first.
    auto& box = *stickers->accessoryBoxes.front();
    for (const Case& c : {Case{{}, 0}, Case{{-7}, 0}, Case{{1, 1}, 1}}) {
        box.accessoryList.randomStartingIndexes = c.starts;
        box.ChooseFirstDesign();
        box.AppearNextAccessory();
        EXPECT_EQ(box.currentAccessoryIndex(), c.first);
    }
}

TEST_F(PlatingStickersSceneTest, AShortPressThrowsTheStickerAndALongerPullTakesACopyOut) {
    ASSERT_TRUE(OpenWithAFood());
    auto& box = *stickers->accessoryBoxes[1];
    const Vector2 at = BoxPoint(box);
    struct Case {
        const char* what;
        float move; // of the screen's height, upwards
        bool pulled;
    };
    const Case cases[] = {{"0.04 of the screen: thrown, the next shown", 0.04f, false},
                          {"0.06 of the screen: pulled out", 0.06f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(FramesUntil([&] { return box.currentAccessory() && box.currentAccessory()->IsIdlingInBox(); }));
        const int before = box.currentAccessoryIndex();
        PlatingFoodAccessory* shown = box.currentAccessory();
        const Vector2 to = at + Vector2(0.0f, Screen().y * c.move);
        GamesKit::Zuduze::STTouch over;
        over.Position = to;
        if (!c.pulled) {
            ASSERT_TRUE(box.IsTouchingBox(over)) << "still over the box";
        }
        FingerDown(at);
        FingerMove(to, 2);
        if (c.pulled) {
            ASSERT_TRUE(stickers->IsDraggingSticker());
            EXPECT_FALSE(shown->gameObject()->activeSelf()) << "the box's own sticker goes at once";
            EXPECT_EQ(box.currentAccessoryIndex(), before);
            FingerUp(to, 1);
        } else {
            EXPECT_FALSE(stickers->IsDraggingSticker());
            FingerUp(to, 1);
            EXPECT_EQ(shown->lifeState(), Life::Disappearing) << "thrown";
            EXPECT_EQ(box.currentAccessoryIndex(), (before + 1) % 4);
            EXPECT_EQ(box.currentAccessory()->lifeState(), Life::Appearing);
        }
        Frames(40);
    }
}

TEST_F(PlatingStickersSceneTest, APulledStickerSticksOnTheFoodTurnsAndGrowsAndFliesOffOnATap) {
    auto food = OpenWithAFood();
    ASSERT_TRUE(food && food->renderer);
    auto& box = *stickers->accessoryBoxes[0];
    const Vector2 at = BoxPoint(box);
    const engine::Bounds look = food->renderer->bounds();
    // Over the food's left edge, so the sticker pokes out beyond it.
    const Vector2 onFood = ScreenOf(*camera, look.center + Vector3(look.extents.x * 0.8f, 0.0f, look.extents.z));
    FingerDown(at);
    FingerSlide(at, at + Vector2(0.0f, Screen().y * 0.08f), 2, 1);
    ASSERT_TRUE(stickers->IsDraggingSticker());
    Ref<PlatingFoodAccessory> held;
    for (const auto& s : engine::Object::FindObjectsOfType<PlatingFoodAccessory>())
        if (s->isInstance && s->lifeState() == Life::Dragged) held = s;
    ASSERT_TRUE(held) << "a copy follows the finger";
    FingerSlide(at + Vector2(0.0f, Screen().y * 0.08f), onFood, 6, 2);
    Frames(20);

    // A second finger: pinched wide the sticker grows to 1.5 times at most, pinched in it shrinks to
    // half at least; turned round the sticker, it turns the sticker as far.
    const Vector2 s0 = held->ScreenPoint();
    Vector2 corner(0.0f);
    for (Vector2 c : {Vector2(0.05f, 0.05f), Vector2(0.95f, 0.05f), Vector2(0.05f, 0.95f), Vector2(0.95f, 0.95f)})
        if (glm::length(c - s0 / Screen()) > glm::length(corner - s0 / Screen())) corner = c;
    const Vector2 far = corner * Screen();
    const Vector2 dir = glm::normalize(far - s0);
    const Vector2 near = s0 + dir * 10.0f;
    // Put down beside the sticker (the screen's corners hold the interface's buttons).
    Vector2 second = s0 + dir * 40.0f;
    const auto moveSecond = [&](Vector2 to) {
        for (int i = 1; i <= 4; ++i) {
            Finger(1, engine::TouchPhase::Moved, second + (to - second) * (float(i) / 4.0f));
            Frames(2);
        }
        second = to;
    };
    Finger(1, engine::TouchPhase::Began, second);
    ASSERT_TRUE(FramesUntil([&] { return held->IsRotating(); }, 2.0)) << "the second finger turns it";
    RotationGUI* guide = stickers->rotationGui.get();
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->state(), RotationGUI::RotationGuiState::Appear) << "the rotation guide shows";
    const Vector3 restingAt = held->transform()->position();
    moveSecond(far);
    EXPECT_NEAR(held->scaleMultiplier(), 1.5f, 1e-4f) << "grown to its largest";
    EXPECT_NEAR(glm::distance(held->transform()->lossyScale(), Vector3(1.5f)), 0.0f, 1e-3f) << "its world size";
    moveSecond(near);
    EXPECT_NEAR(held->scaleMultiplier(), 0.5f, 1e-4f) << "shrunk to its smallest";
    EXPECT_NEAR(glm::distance(held->transform()->lossyScale(), Vector3(0.5f)), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(held->transform()->position(), restingAt), 0.0f, 1e-3f) << "held still while turned";
    const float turnBefore = held->turnDegrees();
    moveSecond(s0 + Vector2(-dir.y, dir.x) * 80.0f);
    EXPECT_NEAR(std::abs(held->turnDegrees() - turnBefore), 90.0f, 1.0f);
    Finger(1, engine::TouchPhase::Ended, second);
    Frames(2);
    ASSERT_TRUE(FramesUntil([&] { return !held->IsRotating(); }, 2.0));
    EXPECT_EQ(guide->state(), RotationGUI::RotationGuiState::Disappear) << "the guide goes";
    // The second finger comes back: it turns the sticker again.
    Finger(1, engine::TouchPhase::Began, s0 + dir * 40.0f);
    ASSERT_TRUE(FramesUntil([&] { return held->IsRotating(); }, 2.0)) << "a second finger again";
    Finger(1, engine::TouchPhase::Ended, s0 + dir * 40.0f);
    Frames(2);
    ASSERT_TRUE(FramesUntil([&] { return !held->IsRotating(); }, 2.0));

    FingerUp(onFood, 30);
    ASSERT_EQ(held->lifeState(), Life::Placed) << "it sticks on the food";
    EXPECT_EQ(held->attachedToFood.Lock(), food);
    EXPECT_TRUE(held->transform()->IsChildOf(food->transform().get()));
    EXPECT_EQ(stickers->GetAccessoriesInSceneCount(), 1);
    EXPECT_FALSE(stickers->IsDraggingSticker());
    // Resting just off the food's face that looks at the view.
    EXPECT_NEAR(held->transform()->position().z, look.center.z + look.extents.z, 0.03f);
    // It rides with the food.
    const Vector3 offset = held->transform()->position() - food->transform()->position();
    food->transform()->SetPosition(food->transform()->position() + Vector3(0.1f, 0.0f, 0.0f));
    Frames(2);
    EXPECT_NEAR(glm::distance(held->transform()->position() - food->transform()->position(), offset), 0.0f, 1e-3f);

    // A tap on its part beyond the food's edge: it flies up and off and is gone.
    const float radius =
        glm::distance(held->ScreenPoint(), ScreenOf(*camera, held->transform()->position() +
                                                                 camera->transform()->right() * held->touchRadius));
    // The food's outline on the screen lies inside its bounds' outline; of the ways out from the
    // sticker's middle, the tap goes where the sticker reaches furthest past that outline (the view
    // looks down on the table, so that may be past the food's top edge rather than its side).
    Vector2 lo(1e9f), hi(-1e9f);
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner =
            look.center + look.extents * Vector3(i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f);
        lo = glm::min(lo, ScreenOf(*camera, corner));
        hi = glm::max(hi, ScreenOf(*camera, corner));
    }
    const auto pastOutline = [&](Vector2 p) { return std::max({lo.x - p.x, p.x - hi.x, lo.y - p.y, p.y - hi.y}); };
    Vector2 beyond = held->ScreenPoint();
    for (Vector2 way : {Vector2(-1, 0), Vector2(1, 0), Vector2(0, 1), Vector2(0, -1), Vector2(-1, 1), Vector2(1, 1),
                        Vector2(-1, -1), Vector2(1, -1)}) {
        const Vector2 p = held->ScreenPoint() + glm::normalize(way) * radius * 0.7f;
        if (pastOutline(p) > pastOutline(beyond)) beyond = p;
    }
    ASSERT_GT(pastOutline(beyond), 1.0f) << "the sticker pokes out past the food";
    ASSERT_TRUE(stickers->WantsTouch([&] {
        GamesKit::Zuduze::STTouch t;
        t.Position = t.StartPosition = beyond;
        return t;
    }()))
        << "the sticker is under the finger and the food is not";
    Tap(beyond, {.framesAfter = 1});
    ASSERT_EQ(held->lifeState(), Life::Disappearing);
    EXPECT_GT(held->velocity().y, 0.0f);
    const float startY = held->transform()->position().y;
    Frames(10);
    EXPECT_GT(held->transform()->position().y, startY) << "up first";
    EXPECT_TRUE(FramesUntil([&] { return !held; })) << "then destroyed";
    EXPECT_EQ(stickers->GetAccessoriesInSceneCount(), 0);
}

TEST_F(PlatingStickersSceneTest, AStickerLetGoOverNothingFliesOffAndTheBoxShowsADesignAgain) {
    ASSERT_TRUE(OpenWithAFood());
    auto& box = *stickers->accessoryBoxes[2];
    const Vector2 at = BoxPoint(box);
    const int before = box.currentAccessoryIndex();
    // Quickly (under 0.3 s) up into the empty air above the boxes.
    const Vector2 air = at + Vector2(0.0f, Screen().y * 0.3f);
    FingerDown(at);
    FingerSlide(at, air, 3, 1);
    ASSERT_TRUE(stickers->IsDraggingSticker());
    FingerUp(air, 1);
    EXPECT_FALSE(stickers->IsDraggingSticker());
    EXPECT_EQ(stickers->GetAccessoriesInSceneCount(), 0);
    EXPECT_EQ(box.currentAccessoryIndex(), (before + 1) % 4) << "a short drag: the next design";
    ASSERT_TRUE(FramesUntil([&] { return box.currentAccessory()->IsIdlingInBox(); }));
    // A held sticker keeps to its space above the plate: within 1 across of the grid and 0.2..2 up.
    const Vector3 g = stickers->gridTransform()->position();
    const Vector3 far = stickers->ClampPos(g + Vector3(5.0f, 10.0f, -3.0f));
    EXPECT_NEAR(glm::length(Vector2(far.x - g.x, far.z - g.z)), 1.0f, 1e-4f);
    EXPECT_NEAR(far.y - g.y, 2.0f, 1e-4f);
    EXPECT_NEAR(stickers->ClampPos(g - Vector3(0.0f, 3.0f, 0.0f)).y - g.y, 0.2f, 1e-4f);
}

TEST_F(PlatingStickersSceneTest, AFoodKeepsTenStickersAndAnEleventhOnAStickerMovesOntoTheFood) {
    auto food = OpenWithAFood();
    ASSERT_TRUE(food && food->renderer);
    const engine::Bounds look = food->renderer->bounds();
    // Ten spread over the food's face that looks at the view, two rows of five.
    std::vector<Ref<PlatingFoodAccessory>> placed;
    for (int i = 0; i < PlatingFoodAccessoryManager::kMaxAccessoriesOnFood; ++i) {
        SCOPED_TRACE(i);
        const float across = -0.8f + 0.4f * static_cast<float>(i % 5), up = i < 5 ? -0.5f : 0.5f;
        const Vector2 onto = Aim(look.center + Vector3(look.extents.x * across, look.extents.y * up, look.extents.z));
        auto sticker = StickOn(*stickers->accessoryBoxes[static_cast<size_t>(i % 3)], onto);
        ASSERT_TRUE(sticker);
        ASSERT_EQ(sticker->lifeState(), Life::Placed);
        EXPECT_EQ(sticker->attachedToFood.Lock(), food) << "on the food, or on a sticker of it";
        EXPECT_EQ(sticker->stackIndex, i + 1) << "numbered as they come";
        EXPECT_EQ(sticker->graphicTransform->Find("Picture")->gameObject()->layer(), stickers->AccessoryLayer())
            << "placed, on the stickers' layer (on the photo)";
        placed.push_back(sticker);
    }
    EXPECT_EQ(stickers->GetAccessoriesCount(*food), 10);
    EXPECT_EQ(stickers->GetBottomAccessory(*food), placed.front());
    Frames(3);
    for (const auto& s : placed) EXPECT_EQ(s->lifeState(), Life::Placed) << "ten stay";

    // The eleventh, let go right over the bottom sticker: the finger's ray meets that sticker.
    const Vector2 onBottom = Aim(placed.front()->transform()->position());
    engine::Ray ray = camera->ScreenPointToRay({onBottom.x, onBottom.y, 0.0f});
    ray.origin += camera->transform()->up() * kRayLift;
    PlatingFoodAccessoryManager::Hit hit;
    ASSERT_TRUE(stickers->CastPlacing(ray, hit, nullptr));
    ASSERT_TRUE(hit.accessory) << "a sticker is what it would land on";
    // Held there, the sticker under it bounces, the food glows and its bottom sticker warns that it
    // would be pushed off.
    auto eleventh = StickOn(*stickers->accessoryBoxes[1], onBottom, [&] {
        auto under = hit.accessory;
        const Vector3 rest = under->graphicTransform->localScale();
        EXPECT_TRUE(FramesUntil([&] { return under->graphicTransform->localScale().x > rest.x + 0.05f; }))
            << "it swells";
        EXPECT_TRUE(FramesUntil([&] { return !under->IsBounceHinting(); })) << "and settles";
        EXPECT_NEAR(under->graphicTransform->localScale().x, rest.x, 1e-4f);
        EXPECT_TRUE(food->IsHighlighting());
        EXPECT_TRUE(placed.front()->IsRemovalHighlighting());
        for (size_t i = 1; i < placed.size(); ++i) EXPECT_FALSE(placed[i]->IsRemovalHighlighting());
    });
    ASSERT_TRUE(eleventh);
    // Landed, it left the sticker for the food's own surface...
    ASSERT_EQ(eleventh->lifeState(), Life::Placed);
    EXPECT_FALSE(eleventh->attachedToAccessory.Lock());
    EXPECT_EQ(eleventh->attachedToFood.Lock(), food);
    EXPECT_EQ(eleventh->transform()->parent(), food->parentingTransform);
    EXPECT_EQ(eleventh->stackIndex, 1);
    for (const auto& s : placed) EXPECT_FALSE(s->HasAttachedAccessory(*eleventh));
    // ...and the food let its bottom sticker fly off, keeping ten at most.
    EXPECT_EQ(placed.front()->lifeState(), Life::Disappearing);
    EXPECT_LE(stickers->GetAccessoriesCount(*food), 10);
    EXPECT_NE(stickers->GetBottomAccessory(*food), placed.front());
    Frames(5);
    EXPECT_EQ(eleventh->lifeState(), Life::Placed) << "it stays";
    EXPECT_TRUE(FramesUntil([&] { return !placed.front(); })) << "the bottom one is gone";
    EXPECT_LE(stickers->GetAccessoriesCount(*food), 10);

    // Picked up again by its part beyond the food's edge (the food under a finger wins it), a
    // sticker leaves its food's list; let go over nothing it flies off.
    const int before = stickers->GetAccessoriesCount(*food);
    Ref<PlatingFoodAccessory> picked;
    Vector2 from(0.0f);
    for (const auto& s : placed) {
        if (!s || s->lifeState() != Life::Placed || picked) continue;
        const float radius =
            glm::distance(s->ScreenPoint(), ScreenOf(*camera, s->transform()->position() +
                                                                  camera->transform()->right() * s->touchRadius));
        for (int k = 0; k < 16 && !picked; ++k) {
            const float a = static_cast<float>(k) * 0.3927f;
            GamesKit::Zuduze::STTouch t;
            t.Position = t.StartPosition = s->ScreenPoint() + Vector2(std::cos(a), std::sin(a)) * radius * 0.7f;
            if (stickers->WantsTouch(t) && stickers->TouchToAccessory(t.ToRay()) == s) {
                picked = s;
                from = t.Position;
            }
        }
    }
    ASSERT_TRUE(picked) << "some sticker reaches beyond the food's edge";
    const Vector2 air = from + Vector2(0.0f, Screen().y * 0.35f);
    FingerDown(from);
    FingerSlide(from, air, 6, 2);
    EXPECT_EQ(picked->lifeState(), Life::Dragged);
    EXPECT_EQ(stickers->GetAccessoriesCount(*food), before - 1);
    FingerUp(air, 2);
    EXPECT_EQ(picked->lifeState(), Life::Disappearing);
}

TEST_F(PlatingStickersSceneTest, EachBoxShowsItsStickersPictureOnScreen) {
    ASSERT_TRUE(OpenWithAFood());
    auto photoCamera = engine::Object::FindObjectOfType<DynamicPhotoCamera>();
    ASSERT_TRUE(photoCamera && photoCamera->GetCamera());
    const auto photo = photoCamera->GetCamera();
    ASSERT_GE(stickers->DoNotShowOnPhotoLayer(), 0);
    const engine::Color cream(1.0f, 246.0f / 255.0f, 230.0f / 255.0f);
    const engine::Color creamShade(235.0f / 255.0f, 217.0f / 255.0f, 192.0f / 255.0f);
    const auto near = [](const engine::Color& a, const engine::Color& b) {
        return std::fabs(a.r - b.r) < 0.06f && std::fabs(a.g - b.g) < 0.06f && std::fabs(a.b - b.b) < 0.06f;
    };
    // The plating view shows the boxes small: an eye drawn over it, close in front of each sticker
    // on its way to the view, reads the real sticker's pixels.
    auto eyeObject = engine::GameObject::Create("CloseEye");
    auto eye = eyeObject->AddComponent<engine::Camera>();
    eye->SetDepth(camera->depth() + 50.0f);
    eye->SetClearFlags(engine::CameraClearFlags::SolidColor);
    eye->SetBackgroundColor(engine::Color(0.2f, 0.2f, 0.2f, 1.0f));
    eye->SetCoversScreenOverlays(true);
    for (const auto& box : stickers->accessoryBoxes) {
        PlatingFoodAccessory* shown = box->currentAccessory();
        ASSERT_TRUE(shown);
        SCOPED_TRACE(shown->gameObject()->name());
        auto picture = shown->graphicTransform->Find("Picture");
        ASSERT_TRUE(picture) << "its picture comes from the content";
        ASSERT_TRUE(picture->GetComponent<engine::MeshFilter>()->sharedMesh());
        // Shown in the view, left off the plate's photo.
        const int layer = picture->gameObject()->layer();
        EXPECT_EQ(layer, stickers->DoNotShowOnPhotoLayer());
        EXPECT_NE(camera->cullingMask() & (1 << layer), 0);
        EXPECT_EQ(photo->cullingMask() & (1 << layer), 0) << "not on the photo";
        const Vector3 centre = shown->graphicTransform->position();
        const Vector3 toView = glm::normalize(camera->transform()->position() - centre);
        eyeObject->transform()->SetPosition(centre + toView * 0.6f);
        eyeObject->transform()->SetRotation(engine::Quat::LookRotation(-toView, camera->transform()->up()));
        Frames(2);
        auto shot = engine::ScreenCapture::CaptureScreenshotAsTexture();
        ASSERT_TRUE(shot);
        {}
        const float scale = static_cast<float>(shot->width()) / static_cast<float>(engine::Screen::width());
        const auto pixel = [&](Vector2 at) {
            return shot->GetPixel(static_cast<int>(at.x * scale), static_cast<int>(at.y * scale));
        };
        // A cream rim round a bright motif.
        const Vector2 c(eye->WorldToScreenPoint(centre));
        const float radius =
            glm::distance(c, Vector2(eye->WorldToScreenPoint(centre + eyeObject->transform()->right() * 0.1f *
                                                                          shown->graphicTransform->lossyScale().x)));
        ASSERT_GT(radius, 20.0f);
        for (Vector2 side : {Vector2(-0.86f, 0.0f), Vector2(0.86f, 0.0f), Vector2(0.0f, 0.86f)}) {
            const engine::Color rim = pixel(c + side * radius);
            EXPECT_TRUE(near(rim, cream) || near(rim, creamShade))
                << "the rim shows " << rim.r << " " << rim.g << " " << rim.b;
        }
        int bright = 0;
        for (float x = -0.4f; x <= 0.41f; x += 0.1f)
            for (float y = -0.4f; y <= 0.41f; y += 0.1f) {
                const engine::Color seen = pixel(c + Vector2(x, y) * radius);
                const float spread = std::max({seen.r, seen.g, seen.b}) - std::min({seen.r, seen.g, seen.b});
                bright += spread > 0.3f ? 1 : 0;
            }
        EXPECT_GE(bright, 20) << "the motif's bright colours, of 81 points";
    }
    engine::Object::Destroy(eyeObject);
}

TEST_F(PlatingStickersSceneTest, AnOpenBoxGivesUnderAPressAndComesBackUp) {
    ASSERT_TRUE(OpenWithAFood());
    auto& box = *stickers->accessoryBoxes[1];
    ASSERT_TRUE(box.bodyTransform);
    const Vector3 rest = box.bodyTransform->localScale();
    const Vector3 stickerAt = box.currentAccessory()->transform()->position();
    FingerDown(BoxPoint(box));
    ASSERT_TRUE(FramesUntil([&] { return box.pressAmount() >= 1.0f; }));
    EXPECT_NEAR(box.bodyTransform->localScale().y, rest.y * (1.0f - PlatingFoodAccessoryBox::kPressSquash), 1e-4f);
    EXPECT_GT(box.bodyTransform->localScale().x, rest.x) << "squashed, it widens";
    EXPECT_NEAR(glm::distance(box.currentAccessory()->transform()->position(), stickerAt), 0.0f, 1e-4f)
        << "the sticker stays where it is";
    FingerUp(BoxPoint(box), 1);
    ASSERT_TRUE(FramesUntil([&] { return box.pressAmount() <= 0.0f; }));
    EXPECT_NEAR(glm::distance(box.bodyTransform->localScale(), rest), 0.0f, 1e-4f);
}

TEST_F(PlatingStickersSceneTest, ThePlateKeepsFiftyStickersTheOldestFlyingOff) {
    ASSERT_TRUE(OpenWithAFood());
    auto& box = *stickers->accessoryBoxes[0];
    std::vector<Ref<PlatingFoodAccessory>> made;
    for (int i = 0; i < PlatingFoodAccessoryManager::kMaxAccessoriesOnPlate + 1; ++i) {
        auto copy = box.GetCurrentAccessoryInstance();
        ASSERT_TRUE(copy);
        stickers->AddAccessoryToScene(*copy);
        made.push_back(copy);
    }
    EXPECT_EQ(stickers->GetAccessoriesInSceneCount(), 51);
    Frames(1);
    EXPECT_EQ(stickers->GetAccessoriesInSceneCount(), 50);
    EXPECT_EQ(made.front()->lifeState(), Life::Disappearing) << "the oldest flies off";
    EXPECT_NE(made[1]->lifeState(), Life::Disappearing);
    Frames(2);
    EXPECT_EQ(stickers->GetAccessoriesInSceneCount(), 50) << "and only it";
}

TEST_F(PlatingStickersSceneTest, AFoodLeavingThePlateLetsTheStickersItCarriesFlyOff) {
    struct Case {
        const char* what;
        std::function<void(const Ref<PlatingFood>&)> takeAway;
    };
    const Case cases[] = {
        {"tapped with the tray open: onto the tray",
         [this](const Ref<PlatingFood>& food) {
             tray->Open(false, false);
             Frames(5);
             // Its lower half, under the stickers on its face (a food under a finger wins it anyway).
             const engine::Bounds look = food->renderer->bounds();
             const Vector2 at = ScreenOf(*camera, look.center - Vector3(0.0f, 0.6f * look.extents.y, 0.0f));
             const auto instance = food->foodInstance;
             FingerDown(at);
             ASSERT_TRUE(FramesUntil([&] { return Tool()->HeldFood() == food.get(); }, 2.0));
             FingerUp(at, 1);
             EXPECT_TRUE(instance->trayFood.Lock()) << "on the tray";
         }},
        {"gone with its instance",
         [this](const Ref<PlatingFood>& food) {
             foods->DestroyFoodInstance(food->foodInstance, false);
             Frames(1);
         }},
    };
    ASSERT_TRUE(Tool());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto leaving = SeatOn(0);
        auto staying = SeatOn(2);
        ASSERT_TRUE(leaving && staying && leaving->renderer && staying->renderer);
        ASSERT_TRUE(FramesUntil([&] { return !leaving->IsJumping() && !staying->IsJumping(); }, 3.0));
        ASSERT_TRUE(FramesUntil([&] {
            for (const auto& box : stickers->accessoryBoxes)
                if (!box->currentAccessory() || !box->currentAccessory()->IsIdlingInBox()) return false;
            return true;
        }));
        // One on the leaving food, one on that sticker, one on the other food.
        auto onFood = StickOn(*stickers->accessoryBoxes[0], OnFace(*leaving, -0.3f));
        ASSERT_TRUE(onFood && onFood->lifeState() == Life::Placed);
        ASSERT_EQ(onFood->attachedToFood.Lock(), leaving);
        auto onSticker = StickOn(*stickers->accessoryBoxes[1], Aim(onFood->transform()->position()));
        ASSERT_TRUE(onSticker && onSticker->lifeState() == Life::Placed);
        ASSERT_EQ(onSticker->attachedToAccessory.Lock(), onFood) << "stuck on the first sticker";
        auto other = StickOn(*stickers->accessoryBoxes[2], OnFace(*staying));
        ASSERT_TRUE(other && other->lifeState() == Life::Placed);
        ASSERT_EQ(other->attachedToFood.Lock(), staying);
        Frames(10);
        const std::vector<Ref<PlatingFoodAccessory>> carried{onFood, onSticker};
        std::vector<float> heights;
        for (const auto& s : carried) heights.push_back(s->transform()->position().y);

        ASSERT_NO_FATAL_FAILURE(c.takeAway(leaving));
        EXPECT_FALSE(leaving) << "the plating food went";
        for (size_t i = 0; i < carried.size(); ++i) {
            SCOPED_TRACE(i);
            ASSERT_TRUE(carried[i]) << "not gone at once with the food";
            EXPECT_EQ(carried[i]->lifeState(), Life::Disappearing) << "it flies off";
            EXPECT_FALSE(carried[i]->transform()->parent()) << "off the food, in the scene";
        }
        Frames(4);
        for (size_t i = 0; i < carried.size(); ++i)
            if (carried[i]) {
                EXPECT_GT(carried[i]->transform()->position().y, heights[i]) << "rising, " << i;
            }
        EXPECT_TRUE(FramesUntil([&] { return !carried[0] && !carried[1]; }, 2.0)) << "and then they are gone";
        EXPECT_EQ(other->lifeState(), Life::Placed) << "the other food keeps its sticker";
        EXPECT_EQ(stickers->GetAccessoriesCount(*staying), 1);
        EXPECT_EQ(stickers->GetAccessoriesInSceneCount(), 1);
        for (const auto& i : std::vector(foods->instances())) foods->DestroyFoodInstance(i, true);
        Frames(2);
        ASSERT_TRUE(other);
        EXPECT_EQ(other->lifeState(), Life::Disappearing) << "its food gone too, it flies off as well";
        ASSERT_TRUE(FramesUntil([&] { return !other && stickers->GetAccessoriesInSceneCount() == 0; }, 2.0));
    }
}

TEST_F(PlatingStickersSceneTest, AServedFoodTakesItsStickersToTheCustomer) {
    auto food = SeatOn(1);
    ASSERT_TRUE(food && food->renderer);
    ASSERT_TRUE(FramesUntil([&] { return !food->IsJumping(); }, 3.0));
    ASSERT_TRUE(FramesUntil([&] {
        return stickers->accessoryBoxes[0]->currentAccessory() &&
               stickers->accessoryBoxes[0]->currentAccessory()->IsIdlingInBox();
    }));
    auto sticker = StickOn(*stickers->accessoryBoxes[0], OnFace(*food));
    ASSERT_TRUE(sticker && sticker->lifeState() == Life::Placed);
    Frames(20);
    // Where it sits on the food's look, in the look's own measure.
    const auto offsetOn = [](const PlatingFoodAccessory& s, const engine::Transform& food) {
        return food.InverseTransformPoint(s.transform()->position());
    };
    const Vector3 before = offsetOn(*sticker, *food->transform());

    auto* meal = sushi_testing::FindMaster<Meal>();
    ASSERT_TRUE(meal);
    RestAt(StationType::Serving);
    ASSERT_TRUE(FramesUntil(
        [&] { return meal->GetAllDeliveredFoodStacks() && !meal->GetAllDeliveredFoodStacks()->empty(); }, 20.0))
        << "the plate was handed over";
    EXPECT_FALSE(food) << "the plating food went; a served copy took its place";
    ASSERT_TRUE(sticker) << "the sticker went with it";
    EXPECT_EQ(sticker->lifeState(), Life::Placed);
    Ref<engine::GameObject> served;
    for (const auto& stack : *meal->GetAllDeliveredFoodStacks())
        for (const auto& f : stack->platingFoodStack)
            if (f && sticker->transform()->IsChildOf(f->transform().get())) served = f;
    ASSERT_TRUE(served) << "it rides on the served food";
    EXPECT_LT(glm::distance(offsetOn(*sticker, *served->transform()), before), 0.05f) << "where it sat on it";
    Frames(10);
    EXPECT_EQ(sticker->lifeState(), Life::Placed) << "it stays on";
}

TEST_F(PlatingStickersSceneTest, TheBottomStickerOfAFullFoodGlowsRedWhileAnotherIsHeldOverIt) {
    auto food = OpenWithAFood();
    ASSERT_TRUE(food && food->renderer);
    const engine::Bounds look = food->renderer->bounds();
    std::vector<Ref<PlatingFoodAccessory>> placed;
    for (int i = 0; i < PlatingFoodAccessoryManager::kMaxAccessoriesOnFood; ++i) {
        SCOPED_TRACE(i);
        // The upper row first: the bottom sticker high on the food, clear of the plate's rim.
        const float across = -0.8f + 0.4f * static_cast<float>(i % 5), up = i < 5 ? 0.5f : -0.5f;
        auto sticker =
            StickOn(*stickers->accessoryBoxes[static_cast<size_t>(i % 3)],
                    Aim(look.center + Vector3(look.extents.x * across, look.extents.y * up, look.extents.z)));
        ASSERT_TRUE(sticker && sticker->lifeState() == Life::Placed);
        placed.push_back(sticker);
    }
    ASSERT_EQ(stickers->GetAccessoriesCount(*food), 10);
    auto bottom = placed.front();
    auto picture = bottom->graphicTransform->Find("Picture");
    ASSERT_TRUE(picture);
    auto pictureRenderer = picture->GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(pictureRenderer && pictureRenderer->sharedMaterial());
    EXPECT_EQ(pictureRenderer->sharedMaterial()->shader()->desc().name, StickerMaterial::kShaderName);

    // An eye close in front of the bottom sticker reads its pixels.
    auto eyeObject = engine::GameObject::Create("CloseEye");
    auto eye = eyeObject->AddComponent<engine::Camera>();
    eye->SetDepth(camera->depth() + 50.0f);
    eye->SetClearFlags(engine::CameraClearFlags::SolidColor);
    eye->SetBackgroundColor(engine::Color(0.2f, 0.2f, 0.2f, 1.0f));
    eye->SetCoversScreenOverlays(true);
    // Round its rim (cream on every design), how red each point is: red over the other two.
    const auto rimRedness = [&] {
        const Vector3 centre = bottom->graphicTransform->position();
        const Vector3 out = bottom->surfaceNormal();
        eyeObject->transform()->SetPosition(centre + out * 0.5f);
        eyeObject->transform()->SetRotation(engine::Quat::LookRotation(-out, engine::Vec3::up));
        Frames(2);
        std::vector<float> red;
        auto shot = engine::ScreenCapture::CaptureScreenshotAsTexture();
        if (!shot) return red;
        const float scale = static_cast<float>(shot->width()) / static_cast<float>(engine::Screen::width());
        const Vector2 c(eye->WorldToScreenPoint(centre));
        const float radius =
            glm::distance(c, Vector2(eye->WorldToScreenPoint(centre + eyeObject->transform()->right() * 0.1f *
                                                                          bottom->graphicTransform->lossyScale().x)));
        for (int k = 0; k < 12; ++k) {
            const float a = 6.2831853f * static_cast<float>(k) / 12.0f;
            const Vector2 at = c + Vector2(std::cos(a), std::sin(a)) * radius * 0.86f;
            const engine::Color seen = shot->GetPixel(static_cast<int>(at.x * scale), static_cast<int>(at.y * scale));
            red.push_back(seen.r - 0.5f * (seen.g + seen.b));
        }
        return red;
    };
    const std::vector<float> calm = rimRedness();
    ASSERT_EQ(calm.size(), 12u);
    EXPECT_FLOAT_EQ(bottom->RemovalHighlightAmount(), 0.0f);

    // An eleventh held over the food (not let go): the bottom one pulses red, the others do not.
    auto& box = *stickers->accessoryBoxes[1];
    ASSERT_TRUE(FramesUntil([&] { return box.currentAccessory() && box.currentAccessory()->IsIdlingInBox(); }));
    const Vector2 at = BoxPoint(box);
    const Vector2 out = at + Vector2(0.0f, Screen().y * 0.08f);
    // Over the food's far corner from the bottom sticker (on the last sticker there), well clear
    // of it.
    const Vector2 over = Aim(placed.back()->transform()->position());
    FingerDown(at);
    FingerSlide(at, out, 2, 1);
    FingerSlide(out, over, 6, 2);
    ASSERT_TRUE(FramesUntil([&] { return bottom->RemovalHighlightAmount() > 0.8f; }, 2.0)) << "it glows up";
    const std::vector<float> warned = rimRedness();
    ASSERT_EQ(warned.size(), 12u);
    int reddened = 0;
    for (size_t k = 0; k < calm.size(); ++k) reddened += warned[k] > calm[k] + 0.25f ? 1 : 0;
    EXPECT_GE(reddened, 8) << "its cream rim turns red, of 12 points";
    for (size_t i = 1; i < placed.size(); ++i) EXPECT_FLOAT_EQ(placed[i]->RemovalHighlightAmount(), 0.0f) << i;

    // Carried away from the food, the red fades out.
    const Vector2 away = over + Vector2(0.0f, Screen().y * 0.35f);
    FingerSlide(over, away, 6, 2);
    ASSERT_TRUE(FramesUntil([&] { return bottom->RemovalHighlightAmount() <= 0.0f; }, 3.0)) << "the red fades";
    const std::vector<float> after = rimRedness();
    ASSERT_EQ(after.size(), 12u);
    for (size_t k = 0; k < calm.size(); ++k) EXPECT_NEAR(after[k], calm[k], 0.05f) << "as it was, " << k;
    FingerUp(away, 2);
    engine::Object::Destroy(eyeObject);
}

} // namespace
} // namespace Maroki

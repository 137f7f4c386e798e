// The two-state item drag of the tray's items and the fridge's: a hold of 0.2 s goes FULL, a move
// along one axis during the long press goes FULL and along the other only stops the long press, a
// move that reads as a scroll hands the touch to the container, and the state outlives the
// release (the item's put-down sound reads it).
#include "games/cooking/kit/ItemDrag.h"

#include <gtest/gtest.h>

#include <vector>

namespace Brasko {
namespace {

struct Move {
    float t;
    engine::Vector2 at;
};

TEST(CookingItemDrag, PressesBecomeFullDragsOrScrolls) {
    using Step = ItemDrag::Step;
    const struct {
        const char* name;
        bool fridge;
        std::vector<Move> moves;
        Step last;
        DragState state;
        bool longPressing;
    } cases[] = {
        {"tray: held still for 0.2 s", false, {{0.1f, {0, 0}}, {0.2f, {0, 0}}}, Step::WentFull, DragState::FULL, false},
        {"tray: held still for 0.19 s", false, {{0.19f, {0, 0}}}, Step::None, DragState::LIMITED, true},
        {"tray: up by more than 1 at once", false, {{0.05f, {0, 1.2f}}}, Step::WentFull, DragState::FULL, false},
        {"tray: sideways 0.6 only stops the long press",
         false,
         {{0.05f, {0.6f, 0}}, {0.3f, {0.6f, 0}}},
         Step::None,
         DragState::LIMITED,
         false},
        {"tray: sideways 2.5 scrolls the tray",
         false,
         {{0.05f, {2.5f, 0}}},
         Step::HandedOver,
         DragState::LIMITED,
         false},
        {"tray: down 0.4 waits", false, {{0.05f, {0, -0.4f}}}, Step::None, DragState::LIMITED, true},
        {"fridge: held still for 0.2 s", true, {{0.2f, {0, 0}}}, Step::WentFull, DragState::FULL, false},
        {"fridge: sideways by more than 1", true, {{0.05f, {1.1f, 0}}}, Step::WentFull, DragState::FULL, false},
        {"fridge: up 0.6 stops the long press and scrolls",
         true,
         {{0.05f, {0.1f, 0.6f}}},
         Step::HandedOver,
         DragState::LIMITED,
         false},
        {"fridge: up 0.6 with some sideways only stops the long press",
         true,
         {{0.05f, {0.4f, 0.6f}}, {0.3f, {0.4f, 0.6f}}},
         Step::None,
         DragState::LIMITED,
         false},
        {"fridge: a diagonal neither scrolls nor goes full early",
         true,
         {{0.05f, {0.4f, 0.4f}}},
         Step::None,
         DragState::LIMITED,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ItemDrag drag(c.fridge ? ItemDragRules::FridgeItem() : ItemDragRules::TrayItem());
        int fulls = 0, handed = 0;
        drag.onFull = [&] { ++fulls; };
        drag.takeDrag = [&] { ++handed; };
        drag.Press({0, 0}, 0.0f);
        Step last = Step::None;
        for (const auto& m : c.moves) last = drag.Hold(m.at, m.t);
        EXPECT_EQ(last, c.last);
        EXPECT_EQ(drag.state, c.state);
        EXPECT_EQ(drag.longPressing, c.longPressing);
        EXPECT_EQ(fulls, c.state == DragState::FULL ? 1 : 0);
        EXPECT_EQ(handed, c.last == Step::HandedOver ? 1 : 0);
        EXPECT_EQ(drag.Held(), c.last != Step::HandedOver) << "a scroll takes the touch away";
    }
}

TEST(CookingItemDrag, FullHappensOnceAPressAndOutlivesTheRelease) {
    ItemDrag drag(ItemDragRules::TrayItem());
    int fulls = 0;
    drag.onFull = [&] { ++fulls; };
    drag.Press({0, 0}, 0.0f);
    drag.GoFull(); // the finger left the tray
    drag.GoFull();
    EXPECT_EQ(drag.Hold({5, 5}, 1.0f), ItemDrag::Step::None) << "a full drag is not handed over";
    EXPECT_TRUE(drag.Dragging());
    drag.Release();
    EXPECT_FALSE(drag.Dragging());
    EXPECT_EQ(drag.state, DragState::FULL) << "read by the put-down sound after the release";
    EXPECT_EQ(fulls, 1);
    // Not held: nothing moves the state, and the next press starts limited.
    EXPECT_EQ(drag.Hold({0, 0}, 2.0f), ItemDrag::Step::None);
    drag.GoFull();
    EXPECT_EQ(fulls, 1);
    drag.Press({1, 1}, 3.0f);
    EXPECT_EQ(drag.state, DragState::LIMITED);
}

} // namespace
} // namespace Brasko

// The wrapped scroller on a headless window 96 x 64 seen by an orthographic camera of half height
// 2 (the screen spans x -3 to 3): centred rows, the strict fit test, wrap copies, families of
// copies, flings that never open a gap, and the tether of a row pulled past its end.
#include "engine/render/tests/RenderFixture.h"

#include "menu/view/WrappedScroller.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

using namespace engine;
using namespace PipkinBundle::Menu::View::Controls;
using Wrapping = WrappedScroller::WrappingState;

namespace {

class WrappedScrollerTest : public engine::testing::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        camera = MakeCamera();
        // No scroll root is set, so the scroller works with the one it creates itself. The camera
        // must be assigned before SetItems, or no row would ever wrap.
        scroller = GameObject::Create("Scroller")->AddComponent<WrappedScroller>();
        scroller->m_Camera = camera;
    }
    // Icons of the given widths: a unit quad scaled on a child, so the icon root keeps scale 1.
    std::vector<Ref<GameObject>> Icons(std::vector<float> widths) {
        std::vector<Ref<GameObject>> out;
        for (size_t i = 0; i < widths.size(); ++i) {
            auto root = GameObject::Create("Icon" + std::to_string(i));
            auto quad = Primitives::CreatePrimitive(PrimitiveType::Quad);
            quad->transform()->SetParent(root->transform(), false);
            quad->transform()->SetLocalScale({widths[i], 1, 1});
            out.push_back(root);
        }
        return out;
    }
    // Edges are taken from the live world position and the layout size, so they include both the
    // scroll and the items' own movement.
    float LeftEdge(const ScrollerItem& i) { return i.transform()->position().x - scroller->GetSize(i) / 2; }
    float RightEdge(const ScrollerItem& i) { return i.transform()->position().x + scroller->GetSize(i) / 2; }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            // The frame passes first, so the update that follows works with that frame's delta
            // time.
            Frames(1);
            scroller->UpdateWrappedScroller();
        }
    }

    Ref<Camera> camera;
    Ref<WrappedScroller> scroller;
};

} // namespace

TEST_F(WrappedScrollerTest, RowThatFitsIsCentredAndStays) {
    struct Case {
        std::vector<float> widths;
        float spacing;
        Wrapping state;
        size_t items;
    };
    // With the screen 6 wide, the rows measure 3.2, 6 and 7.7. The last one repeats every 7.8 and
    // gets ceil(6 / 7.8) + 2 = 3 copy runs, hence 3 + 9 = 12 items.
    const Case cases[] = {
        {{1, 1, 1}, 0.1f, Wrapping::Disabled, 3},
        {{3, 3}, 0.0f, Wrapping::Disabled, 2}, // exactly the screen's width: no wrapping
        {{2.5f, 2.5f, 2.5f}, 0.1f, Wrapping::Looping, 12},
    };
    for (const auto& c : cases) {
        scroller->m_ItemSpacing = c.spacing;
        scroller->SetItems(Icons(c.widths));
        EXPECT_EQ(scroller->CurrentWrappingState, c.state) << c.widths.size() << " of " << c.widths[0];
        EXPECT_EQ(scroller->ScrollerItems().size(), c.items);
        if (c.state != Wrapping::Disabled) continue;
        // A fling that must have no effect, since a centred row ignores its velocity.
        scroller->ScrollVelocity = 30;
        Step(10);
        const auto& items = scroller->ScrollerItems();
        // The screen's centre is x 0, so a centred row has outer edges of equal size and opposite
        // sign.
        EXPECT_NEAR(LeftEdge(*items.front()), -RightEdge(*items.back()), 1e-3) << "centred";
        for (size_t i = 1; i < items.size(); ++i)
            EXPECT_NEAR(LeftEdge(*items[i]) - RightEdge(*items[i - 1]), c.spacing, 1e-3);
    }
    scroller->Clear();
    EXPECT_TRUE(scroller->ScrollerItems().empty());
    EXPECT_EQ(scroller->CurrentWrappingState, Wrapping::Disabled);
}

TEST_F(WrappedScrollerTest, TapOnACopySelectsTheWholeFamilyAndReportsTheOriginal) {
    scroller->m_SelectedItemScale = 1.3f;
    auto icons = Icons({2.5f, 2.5f, 2.5f});
    scroller->SetItems(icons);
    ASSERT_EQ(scroller->ScrollerItems().size(), 12u);
    Ref<GameObject> reported;
    scroller->WasTapped.Add([&](Ref<GameObject> g) { reported = g; });
    auto copy = scroller->ScrollerItems()[3 + 1]; // the second icon of the first copy run
    // Raises the item's event directly, so the test covers the scroller's answer to a tap and not
    // the touch handling.
    copy->WasTapped.Invoke(copy.get());
    EXPECT_EQ(reported, icons[1]);
    // The second icon sits at 1, 4, 7 and 10: the original and its three copies share the selected
    // scale.
    for (size_t i = 0; i < 12; ++i)
        EXPECT_FLOAT_EQ(scroller->ScrollerItems()[i]->TargetLocalScale().x, i % 3 == 1 ? 1.3f : 1.0f) << i;
    // The bounce starts by shrinking, visible as a negative scale velocity before a frame has
    // passed.
    EXPECT_LT(dynamic_cast<IScaleable*>(copy->m_Scaleable.get())->ScaleVelocity().x, 0) << "the tapped one bounces";
    // Selecting by content finds the original's item.
    scroller->Select(icons[2], false);
    EXPECT_EQ(scroller->SelectedScrollerItem, scroller->OriginalScrollerItems()[2]);
}

TEST_F(WrappedScrollerTest, LoopingFlingsNeverShowAGap) {
    // The widths add up to 6, and two gaps of 0.1 make it 6.2, just over the screen. This is a
    // tight case: one run barely covers the view.
    scroller->SetItems(Icons({2.5f, 1.5f, 2.0f}));
    ASSERT_EQ(scroller->CurrentWrappingState, Wrapping::Looping);
    for (float fling : {60.0f, -60.0f}) {
        scroller->ScrollVelocity = fling;
        // At 5 percent loss per call, a speed of 60 falls below 0.01 after about 170 calls and is
        // then set to 0, so 240 frames leave some room.
        for (int frame = 0; frame < 240; ++frame) {
            Step();
            float left = 1e9f, right = -1e9f;
            for (auto& item : scroller->ScrollerItems()) {
                left = std::min(left, LeftEdge(*item));
                right = std::max(right, RightEdge(*item));
            }
            // Checked on each frame, not just at rest, because a late wrap jump would show a gap
            // for a single frame only.
            ASSERT_LE(left, scroller->ScreenLeft()) << "fling " << fling << " frame " << frame;
            ASSERT_GE(right, scroller->ScreenRight()) << "fling " << fling << " frame " << frame;
        }
        EXPECT_EQ(scroller->ScrollVelocity, 0) << "friction stops it";
    }
}

TEST_F(WrappedScrollerTest, NonLoopingRowPulledPastItsEndSpringsBack) {
    scroller->m_PreferredWrappingState = Wrapping::NonLooping;
    // Both tether values default to 0, which would give no pull, so the spring has to be set up
    // here.
    scroller->m_TetherStrength = 40;
    scroller->m_TetherDamping = 0.15f;
    scroller->SetItems(Icons({2.5f, 2.5f, 2.5f}));
    ASSERT_EQ(scroller->CurrentWrappingState, Wrapping::NonLooping);
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 3) << "the left end at the screen's left edge";
    // Dragging past the end meets resistance: none left one buffer beyond.
    scroller->SetScrollPosition(3 - 0.5f);
    // Half a buffer past the end halves the default response of 0.3, giving 0.15.
    EXPECT_NEAR(scroller->CalculateDragResponse(-1), 0.5f * 0.3f, 1e-4);
    scroller->SetScrollPosition(3 - 1.5f);
    EXPECT_EQ(scroller->CalculateDragResponse(-1), 0);
    // The position is still 1.5 past the left end, but a positive distance leads back into the row
    // and meets no resistance.
    EXPECT_NEAR(scroller->CalculateDragResponse(1), 0.3f, 1e-6) << "pulling back is free";
    // 0.8 past the end with no finger down: the first step sets the tether, the following ones
    // pull the row back.
    scroller->SetScrollPosition(2.2f);
    Step();
    EXPECT_TRUE(scroller->IsTethered);
    bool released = false;
    // The bound keeps a tether that fails to settle from hanging the test.
    for (int i = 0; i < 600 && !released; ++i) {
        Step();
        released = !scroller->IsTethered;
    }
    EXPECT_TRUE(released);
    // The tolerance equals the distance within which the scroller releases its tether.
    EXPECT_NEAR(scroller->ScrollPosition(), 3, 0.01f);
}

// Guards the interface lookups an item keeps: replacing or removing a component must take effect
// on the next call, without any notice to the item.
TEST_F(WrappedScrollerTest, AnItemFollowsTheMoverAndScalerItIsGivenLater) {
    scroller->SetItems(Icons({1}));
    auto item = scroller->ScrollerItems().front();
    ASSERT_TRUE(item->m_Positionable && item->m_Scaleable);
    const float width = item->DefaultSize.x;
    // These calls fill the kept lookups with the item's own parts; without them the swap below
    // would not show a stale one.
    item->SetTargetLocalPosition({1, 0}); // the item's own parts, used before they are swapped
    EXPECT_FLOAT_EQ(item->CurrentSize().x, width);

    auto other = GameObject::Create("Other");
    auto mover = other->AddComponent<Positionable>();
    auto scaler = other->AddComponent<Scaleable>();
    scaler->SetLocalScale({2, 2});
    item->m_Positionable = mover;
    item->m_Scaleable = scaler;
    // The scroller is not updated in this test, since its layout would overwrite the targets set
    // by hand.
    item->SetTargetLocalPosition({5, 0});
    item->SetTargetLocalScale({3, 3});
    EXPECT_FLOAT_EQ(mover->TargetLocalPosition().x, 5) << "the new mover takes the target";
    EXPECT_FLOAT_EQ(scaler->TargetLocalScale().x, 3);
    // The size follows the current scale of 2, not the target of 3 set just before.
    EXPECT_FLOAT_EQ(item->CurrentSize().x, 2 * width) << "sized by the new scaler";

    // Null is a change like any other: the item drops the old mover and scaler and falls back to a
    // zero target and its default size.
    item->m_Positionable = nullptr;
    item->m_Scaleable = nullptr;
    EXPECT_EQ(item->TargetLocalPosition(), Vector2(0, 0)) << "without a mover";
    EXPECT_FLOAT_EQ(item->CurrentSize().x, width) << "without a scaler";
}

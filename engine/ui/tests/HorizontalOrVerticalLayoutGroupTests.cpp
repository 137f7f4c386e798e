// Rows and columns: minimum, then preferred, then flexible distribution, padding, spacing,
// alignment, reversing, and children that ignore layout.
#include "UITestSupport.h"

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// Builds small rows and columns under a canvas, runs a layout pass and compares the children's
// rects and world corners with sums worked out by hand. MakeRow turns a list of specs into a row
// whose children each carry a LayoutElement, and hands their rects back through its last
// parameter. Five tests force the rebuild on the group's own rect, while two step a frame so that
// the canvas update has to do it. Settings must therefore be made before the rebuild or the frame,
// and sizes read after it.
struct ChildSpec {
    float min, preferred, flexible;
};

class LayoutGroupTest : public engine::testing::UIFixture {
protected:
    Ref<GameObject> canvas;
    void SetUp() override {
        UIFixture::SetUp();
        canvas = MakeCanvas();
    }

    // Force expand is switched off on both axes, so the specs alone decide who takes spare room.
    // Rects are appended to children without clearing it, so a caller that indexes by spec must
    // pass an empty vector.
    Ref<HorizontalLayoutGroup> MakeRow(float width, float spacing, const std::vector<ChildSpec>& specs,
                                       std::vector<Ref<RectTransform>>& children) {
        auto row = MakeRect("row", canvas, Vector2(0), Vector2(width, 100));
        auto group = row->AddComponent<HorizontalLayoutGroup>();
        group->SetSpacing(spacing);
        group->SetChildForceExpandWidth(false);
        group->SetChildForceExpandHeight(false);
        for (size_t i = 0; i < specs.size(); ++i) {
            auto c = MakeRect("c" + std::to_string(i), row);
            auto le = c->AddComponent<LayoutElement>();
            le->SetMinWidth(specs[i].min);
            le->SetPreferredWidth(specs[i].preferred);
            le->SetFlexibleWidth(specs[i].flexible);
            children.push_back(RT(c));
        }
        return group;
    }

    // Corner 0 is the lower left. The row's left edge lies at world x 0, so this value is also the
    // child's offset inside the row.
    static float Left(const Ref<RectTransform>& rt) { return rt->GetWorldCorners()[0].x; }
};

// The widths are listed in spec order, one per child, because the test indexes them with the
// child's index.
struct RowCase {
    const char* name;
    float width;
    std::vector<float> widths;
};

TEST_F(LayoutGroupTest, RowDistributesMinimumThenPreferredThenFlexible) {
    // At 400 the spare 130 is split 1:2:0, adding 43.3 and 86.7 to the first two. At 200 there are
    // 60 units above the minimum total, out of the 130 between minimum and preferred, so each
    // child gains 60/130 of its own range: 73.1, 73.1 and 33.8, which with 20 of spacing fill the
    // row.
    const std::vector<ChildSpec> specs = {{50, 100, 1}, {50, 100, 2}, {20, 50, 0}};
    // Preferred total 250 + 2 x 10 spacing = 270; minimum total 120 + 20 = 140.
    const RowCase cases[] = {
        {"room to spare goes by flexible share", 400, {100 + 130.0f / 3, 100 + 260.0f / 3, 50}},
        {"exactly preferred", 270, {100, 100, 50}},
        {"between minimum and preferred, the same fraction each",
         200,
         {50 + 50 * 60.0f / 130, 50 + 50 * 60.0f / 130, 20 + 30 * 60.0f / 130}},
        {"below minimum, minimums overflow", 100, {50, 50, 20}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        std::vector<Ref<RectTransform>> children;
        auto group = MakeRow(tc.width, 10, specs, children);
        LayoutRebuilder::ForceRebuildLayoutImmediate(group->rectTransform());
        // Tracks the expected left edge: each child starts where the one before ended, plus the
        // spacing. In the narrowest case the edges are 0, 60 and 120, so the last child ends at
        // 140, outside the 100 wide row.
        float x = 0;
        for (size_t i = 0; i < children.size(); ++i) {
            EXPECT_NEAR(children[i]->rect().width, tc.widths[i], 1e-3f) << "child " << i;
            EXPECT_NEAR(Left(children[i]), x, 1e-3f) << "child " << i;
            x += tc.widths[i] + 10;
        }
        // Every case adds a row to the same canvas, so the finished one is removed before the next
        // is built.
        Object::DestroyImmediate(group->gameObject());
    }
}

TEST_F(LayoutGroupTest, LayoutRunsInTheCanvasUpdateWithoutBeingForced) {
    std::vector<Ref<RectTransform>> children;
    MakeRow(400, 0, {{0, 100, 1}, {0, 100, 1}}, children);
    Frames(1);
    EXPECT_NEAR(children[0]->rect().width, 200, 1e-3f);
    EXPECT_NEAR(Left(children[1]), 200, 1e-3f);
    // Changing an answer queues the layout again.
    children[1]->GetComponent<LayoutElement>()->SetFlexibleWidth(3);
    // The spare 200 is now split 1:3, giving 100 + 50 and 100 + 150.
    Frames(1);
    EXPECT_NEAR(children[0]->rect().width, 150, 1e-3f);
    EXPECT_NEAR(children[1]->rect().width, 250, 1e-3f);
}

TEST_F(LayoutGroupTest, PaddingAndAlignmentPlaceAnInflexibleRow) {
    std::vector<Ref<RectTransform>> children;
    // With no flexible share the children stay 100 wide, which leaves free room for the alignment
    // to distribute.
    auto group = MakeRow(400, 20, {{0, 100, 0}, {0, 100, 0}}, children);
    group->SetPadding(RectOffset(10, 30, 5, 5));
    group->SetChildAlignment(TextAnchor::MiddleCenter);
    LayoutRebuilder::ForceRebuildLayoutImmediate(group->rectTransform());
    // Content 220 wide; the padded row leaves (400 - 40 - 220) = 140, half of it on the left.
    EXPECT_NEAR(Left(children[0]), 10 + 70, 1e-3f);
    EXPECT_NEAR(Left(children[1]), 10 + 70 + 120, 1e-3f);
    group->SetChildAlignment(TextAnchor::UpperRight);
    LayoutRebuilder::ForceRebuildLayoutImmediate(group->rectTransform());
    // Right alignment stops at the right padding: the second child starts at 270 and ends at 370.
    EXPECT_NEAR(Left(children[1]) + 100, 400 - 30, 1e-3f);
}

TEST_F(LayoutGroupTest, ForceExpandAndReverseArrangement) {
    std::vector<Ref<RectTransform>> children;
    auto group = MakeRow(300, 0, {{0, 50, 0}, {0, 100, 0}}, children);
    group->SetChildForceExpandWidth(true); // each child at least flexible 1
    // Reversing changes the order of placement but not the sizes, which still belong to the same
    // children.
    group->SetReverseArrangement(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(group->rectTransform());
    // 150 preferred, 150 to share equally: 125 and 175; reversed, the second comes first.
    EXPECT_NEAR(children[0]->rect().width, 125, 1e-3f);
    EXPECT_NEAR(children[1]->rect().width, 175, 1e-3f);
    EXPECT_NEAR(Left(children[1]), 0, 1e-3f);
    EXPECT_NEAR(Left(children[0]), 175, 1e-3f);
}

TEST_F(LayoutGroupTest, IgnoredAndInactiveChildrenTakeNoRoom) {
    std::vector<Ref<RectTransform>> children;
    auto group = MakeRow(300, 0, {{0, 100, 1}, {0, 100, 1}, {0, 100, 1}}, children);
    children[1]->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    children[2]->gameObject()->SetActive(false);
    LayoutRebuilder::ForceRebuildLayoutImmediate(group->rectTransform());
    // Child 0 is the only one taking part, so it gets its preferred 100 and all of the spare 200.
    EXPECT_NEAR(children[0]->rect().width, 300, 1e-3f);
    EXPECT_NEAR(children[1]->rect().width, 100, 1e-3f); // untouched
}

TEST_F(LayoutGroupTest, ColumnAcrossAxisFillsOrKeepsPreferred) {
    auto col = MakeRect("col", canvas, Vector2(0), Vector2(200, 400));
    auto group = col->AddComponent<VerticalLayoutGroup>();
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    group->SetSpacing(5);
    group->SetPadding(RectOffset(10, 10, 20, 0));
    auto a = MakeRect("a", col);
    auto le = a->AddComponent<LayoutElement>();
    le->SetPreferredHeight(60);
    le->SetPreferredWidth(80);
    auto b = MakeRect("b", col);
    auto leb = b->AddComponent<LayoutElement>();
    leb->SetPreferredHeight(40);
    leb->SetFlexibleWidth(1);
    LayoutRebuilder::ForceRebuildLayoutImmediate(RT(col));
    // Across: a keeps its preferred 80; b is flexible and fills the padded 180.
    EXPECT_NEAR(RT(a)->rect().width, 80, 1e-3f);
    EXPECT_NEAR(RT(b)->rect().width, 180, 1e-3f);
    // Down from the top: a under the 20 padding, b 5 below it.
    EXPECT_NEAR(RT(a)->GetWorldCorners()[1].y, 400 - 20, 1e-3f);
    EXPECT_NEAR(RT(b)->GetWorldCorners()[1].y, 400 - 20 - 60 - 5, 1e-3f);
    // The group's own answers: preferred height 20 + 60 + 5 + 40.
    EXPECT_NEAR(group->preferredHeight(), 125, 1e-3f);
    // Across the column the widest preferred child counts, not the sum: 80 plus 10 of padding on
    // each side.
    EXPECT_NEAR(group->preferredWidth(), 100, 1e-3f);
}

// Sizes depend on each other in both directions here: the row gets its width of 300 from the
// column and halves it between the leaves, while its height of 50 comes up from the taller leaf.
// One frame has to settle both levels.
TEST_F(LayoutGroupTest, NestedGroupsLayOutInOnePass) {
    auto col = MakeRect("col", canvas, Vector2(0), Vector2(300, 200));
    auto vg = col->AddComponent<VerticalLayoutGroup>();
    vg->SetChildForceExpandHeight(false);
    auto row = MakeRect("row", col);
    auto hg = row->AddComponent<HorizontalLayoutGroup>();
    hg->SetChildForceExpandWidth(true);
    // Expanding heights would make the row itself flexible, and the column would give it all.
    hg->SetChildForceExpandHeight(false);
    auto leaf1 = MakeRect("leaf1", row);
    leaf1->AddComponent<LayoutElement>()->SetPreferredHeight(30);
    auto leaf2 = MakeRect("leaf2", row);
    leaf2->AddComponent<LayoutElement>()->SetPreferredHeight(50);
    Frames(1);
    EXPECT_NEAR(RT(row)->rect().width, 300, 1e-3f);
    EXPECT_NEAR(RT(row)->rect().height, 50, 1e-3f);
    EXPECT_NEAR(RT(leaf1)->rect().width, 150, 1e-3f);
    EXPECT_NEAR(RT(leaf1)->rect().height, 30, 1e-3f);
    EXPECT_NEAR(RT(leaf2)->rect().height, 50, 1e-3f);
}

} // namespace

// Drop-downs: the caption, opening the list from the template, choosing an item, closing by a
// press elsewhere, and flipping the list above when it would leave the canvas.
#include "UITestSupport.h"

#include "engine/ui/DefaultControls.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Each test starts from one standard drop-down with three options on a fresh canvas, after one
// frame has run. Taps go through the real event path, while Show and Hide act directly. The open
// list is looked up anew through Items() each time it is needed.
class DropdownTest : public engine::testing::UIFixture {
protected:
    Ref<GameObject> canvas;
    Ref<Dropdown> dropdown;
    void SetUp() override {
        UIFixture::SetUp();
        // The return value is dropped; the call is here so that an event system exists before the
        // first tap.
        EventSystem::current();
        canvas = MakeCanvas();
        auto go = DefaultControls::CreateDropdown(DefaultControls::GetStandardResources());
        auto rt = RT(go);
        rt->SetParent(canvas->transform(), false);
        // With anchors and pivot at the lower-left corner, the anchored position is that corner in
        // canvas units. The tap at (200, 440) then lands 100 in from the left edge and 40 up.
        rt->SetAnchors(Vector2(0), Vector2(0));
        rt->SetPivot(Vector2(0));
        rt->SetAnchoredPosition(Vector2(100, 400)); // 88 tall: 400 to 488
        dropdown = go->GetComponent<Dropdown>();
        dropdown->SetOptions({{"Red"}, {"Green"}, {"Blue"}});
        Frames(1);
    }
    // Gives an empty vector while no list exists, so callers check the size before indexing. The
    // tests take the index of an item as the index of its option.
    std::vector<Ref<Toggle>> Items() {
        std::vector<Ref<Toggle>> out;
        if (!dropdown->dropdownList()) return out;
        for (auto& t : dropdown->dropdownList()->GetComponentsInChildren<Toggle>()) out.push_back(t);
        return out;
    }
};

TEST_F(DropdownTest, CaptionShowsTheValue) {
    EXPECT_EQ(dropdown->captionText()->text(), "Red");
    dropdown->SetValue(2);
    EXPECT_EQ(dropdown->captionText()->text(), "Blue");
    dropdown->SetValue(7); // kept inside the options
    EXPECT_EQ(dropdown->value(), 2);
}

TEST_F(DropdownTest, TapOpensTheListAndChoosingAnItemSetsTheValue) {
    std::vector<int> seen;
    dropdown->onValueChanged().AddListener([&](int v) { seen.push_back(v); });
    EXPECT_FALSE(dropdown->IsExpanded());
    Tap(Vector2(200, 440));
    ASSERT_TRUE(dropdown->IsExpanded());
    auto items = Items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(items[0]->isOn());
    EXPECT_EQ(items[1]->GetComponentInChildren<Text>()->text(), "Green");
    // The list opens below the drop-down, one 80-unit item after another.
    auto c = RT(items[1]->gameObject())->GetWorldCorners();
    // The tap height comes from the laid-out item, halfway between its lower and upper left
    // corners, so the test doesn't depend on the list's exact padding.
    float y = (c[0].y + c[1].y) / 2;
    EXPECT_LT(c[1].y, 400);
    Tap(Vector2(200, y));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 1);
    // The whole vector is compared: one notification with the new index, and none for opening the
    // list.
    EXPECT_EQ(seen, (std::vector<int>{1}));
    EXPECT_EQ(dropdown->captionText()->text(), "Green");
    // IsExpanded turns false at once, but the list object is only expected to be gone after
    // another frame.
    Frames(1);
    EXPECT_FALSE(dropdown->dropdownList());
}

TEST_F(DropdownTest, PressOutsideClosesWithoutChanging) {
    int changes = 0;
    dropdown->onValueChanged().AddListener([&](int) { ++changes; });
    dropdown->Show();
    ASSERT_TRUE(dropdown->IsExpanded());
    Frames(1);
    Tap(Vector2(1000, 600));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(changes, 0);
    // Hide and Show by code.
    dropdown->Show();
    EXPECT_TRUE(dropdown->IsExpanded());
    dropdown->Hide();
    EXPECT_FALSE(dropdown->IsExpanded());
}

TEST_F(DropdownTest, ListNearTheBottomOpensAbove) {
    RT(dropdown->gameObject())->SetAnchoredPosition(Vector2(100, 20));
    Frames(1);
    dropdown->Show();
    auto items = Items();
    ASSERT_FALSE(items.empty());
    // The drop-down's upper edge is at 20 + 88 = 108, and the first item's lower edge must be
    // above it. Below there are just 20 units, too few for a single 80-unit item.
    EXPECT_GT(RT(items[0]->gameObject())->GetWorldCorners()[0].y, 20 + 88);
}

TEST_F(DropdownTest, TemplateWithoutAnItemIsReported) {
    auto bare = MakeRect("bare", canvas);
    auto d = bare->AddComponent<Dropdown>();
    // This template is a bare rectangle with no toggle in it. Show must log the error once and
    // leave the drop-down closed.
    auto templ = MakeRect("template", bare);
    d->SetTemplate(RT(templ));
    d->Show();
    EXPECT_FALSE(d->IsExpanded());
    EXPECT_EQ(CountLogs(LogType::Error, "The dropdown template is not valid"), 1);
}

} // namespace

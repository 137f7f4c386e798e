// Toggles: flipping by click, value events with and without notification, the check's fade,
// and groups that keep one toggle on.
#include "UITestSupport.h"

#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Taps toggles at known places and checks their state, their events and the opacity of the check
// graphic. MakeToggle builds a 100 x 100 square whose image takes the touches and whose separate
// inner image is the graphic that fades, so the two never share a colour. Events arrive at once,
// but the fade needs frames to run before its alpha can be read.
class ToggleTest : public engine::testing::UIFixture {
protected:
    Ref<GameObject> canvas;
    void SetUp() override {
        UIFixture::SetUp();
        EventSystem::current();
        canvas = MakeCanvas();
    }
    Ref<Toggle> MakeToggle(Vector2 pos) {
        auto go = MakeRect("toggle", canvas, pos, Vector2(100, 100));
        go->AddComponent<Image>();
        auto check = MakeRect("check", go, Vector2(25), Vector2(50));
        auto checkImg = check->AddComponent<Image>();
        auto t = go->AddComponent<Toggle>();
        t->SetGraphic(checkImg);
        return t;
    }
};

TEST_F(ToggleTest, ClickFlipsAndReportsTheValue) {
    auto t = MakeToggle(Vector2(0));
    std::vector<bool> seen;
    t->onValueChanged().AddListener([&](bool v) { seen.push_back(v); });
    Frames(1);
    Tap(Vector2(50, 50));
    EXPECT_TRUE(t->isOn());
    Tap(Vector2(50, 50));
    EXPECT_FALSE(t->isOn());
    t->SetIsOnWithoutNotify(true);
    // Two entries for the two taps: the silent change just above adds none. SetIsOn(false) comes
    // later and so is not part of the comparison.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    Frames(10); // the check fades in over 0.1 s
    EXPECT_EQ(t->graphic()->rendererColor().a, 1.0f);
    t->SetIsOn(false);
    Frames(10);
    EXPECT_EQ(t->graphic()->rendererColor().a, 0.0f);
}

TEST_F(ToggleTest, GroupKeepsExactlyOneOn) {
    auto groupGo = MakeRect("group", canvas);
    auto group = groupGo->AddComponent<ToggleGroup>();
    auto a = MakeToggle(Vector2(0));
    auto b = MakeToggle(Vector2(200, 0));
    auto c = MakeToggle(Vector2(400, 0));
    // Joining the group turns nothing on by itself here; EnsureValidState below picks the first
    // toggle, since none is on.
    for (auto& t : {a, b, c}) t->SetGroup(group);
    Frames(1);
    group->EnsureValidState();
    EXPECT_TRUE(a->isOn());
    // Lands on b, which covers x from 200 to 300; the group then turns a off.
    Tap(Vector2(250, 50));
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(b->isOn());
    // The one that is on stays on when tapped again.
    Tap(Vector2(250, 50));
    EXPECT_TRUE(b->isOn());
    EXPECT_EQ(group->ActiveToggles().size(), 1u);

    group->SetAllowSwitchOff(true);
    // The same tap that had no effect before now turns b off, leaving the group with none on.
    Tap(Vector2(250, 50));
    EXPECT_FALSE(b->isOn());
    EXPECT_FALSE(group->AnyTogglesOn());
    c->SetIsOn(true);
    EXPECT_EQ(group->GetFirstActiveToggle(), c.get());
}

} // namespace

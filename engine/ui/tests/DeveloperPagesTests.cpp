// The slot for the lower layers' developer pages: without a host each page is a window of its
// own (and takes the pointer over it); with a host the windows stay away and the host lists them.
#include "UIRenderFixture.h"

#include "engine/ui/DeveloperGui.h"
#include "engine/ui/DeveloperPages.h"

#include <gtest/gtest.h>
#include <imgui.h>

using namespace engine;

namespace {

class DeveloperPagesTest : public engine::testing::UIRenderFixture {};

TEST_F(DeveloperPagesTest, PagesAreWindowsUntilAHostTakesThemOver) {
    OpenWindow(320, 240);
    DeveloperGui::SetEnabled(true);
    int drawn = 0;
    int revision = DeveloperPages::revision();
    int id = DeveloperPages::Add("Probe", [&] {
        ++drawn;
        ImGui::Text("probe");
    });
    EXPECT_NE(DeveloperPages::revision(), revision);
    Frames(2);
    EXPECT_GT(drawn, 0) << "no host: the page draws in its own window";

    DeveloperPages::SetHosted(true);
    int before = drawn;
    Frames(2);
    EXPECT_EQ(drawn, before) << "a host draws the pages itself";
    ASSERT_EQ(DeveloperPages::pages().size(), 1u);
    EXPECT_EQ(DeveloperPages::pages()[0].name, "Probe");
    EXPECT_TRUE(DeveloperPages::pages()[0].body) << "the host gets the body to draw in its window";

    DeveloperPages::Remove(id);
    EXPECT_TRUE(DeveloperPages::pages().empty());
    DeveloperPages::SetHosted(false);
    Frames(2);
    EXPECT_EQ(drawn, before) << "a removed page draws nowhere";
}

} // namespace

// Pages, clients and popups of the overlay, its docking and scale geometry and the hit test
// that decides which touches the app gets; and the slots through which the layers below the
// overlay hand it their pages and console groups.
#include "DevToolsFixture.h"

#include "devtools/DevToolsSetup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/DeveloperPages.h"
#include "screens/core/ConsoleGroupSlot.h"

#include <gtest/gtest.h>

using namespace VumoDebug;
using namespace engine;

namespace {

// Selection starts at 0, hence the first pair {0, 5}. Shrinking the list to three entries pulls
// index 5 back to the last one, 2, and that counts as a change, so listeners hear {5, 2}.
TEST(DevUIPopup, SelectionStaysInsideTheEntriesAndNotifiesOnlyOnChange) {
    Popup popup(Rect(10, 10, 100, 32), {"a", "b", "c", "d", "e", "f"});
    std::vector<std::pair<int, int>> changes;
    popup.AddSelectionListener([&](int from, int to) { changes.emplace_back(from, to); });
    popup.SetSelectedIndex(5);
    popup.SetSelectedIndex(5);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{0, 5}})) << "the same index again tells nobody";
    popup.SetListContent({"x", "y", "z"});
    EXPECT_EQ(popup.SelectedIndex(), 2);
    EXPECT_EQ(changes.back(), std::make_pair(5, 2));
    EXPECT_EQ(popup.ButtonContent(), "z");

    Popup four(Rect(10, 10, 100, 32), {"1", "2", "3", "4"});
    // The button is 32 high and each of the four rows 20, so the open rectangle is 32 + 4 * 20 =
    // 112 high and spans y 10 to 122. The point (50, 100) is therefore on the rows, below the
    // button's own edge at 42.
    four.Layout(Rect(10, 10, 100, 32), 20, true);
    EXPECT_TRUE(four.IsOpen);
    EXPECT_EQ(four.LastRect, Rect(10, 10, 100, 112)) << "an open list extends the rectangle downwards";
    EXPECT_TRUE(four.HitTest(Vector2(50, 100)));
    four.Layout(Rect(10, 10, 100, 32), 20, false, 3);
    EXPECT_FALSE(four.IsOpen) << "a choice closes the list";
    EXPECT_EQ(four.SelectedIndex(), 3);
    // The point is inside the button's rectangle, so it is the closed state that turns it down,
    // not the position.
    EXPECT_FALSE(four.HitTest(Vector2(50, 20))) << "a closed popup takes no touches";
}

TEST(DevUIGeometry, WindowAndCameraFollowTheDock) {
    using L = DevUI::WindowLocation;
    // Windows are in scaled units with y down: the 1000 x 800 screen at scale 2 is 500 x 400, so
    // the bottom dock starts at y 200 and is 200 high. Full screen overrides the dock, as the last
    // row shows with Right.
    struct Case {
        L dock;
        float scale;
        bool full;
        Rect window;
    } cases[] = {
        {L::Bottom, 2, false, {0, 200, 500, 200}}, {L::Top, 1, false, {0, 0, 1000, 400}},
        {L::Left, 1, false, {0, 0, 500, 800}},     {L::Right, 2, false, {250, 0, 250, 400}},
        {L::Right, 1, true, {0, 0, 1000, 800}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DevUI::GetBaseWindowRect(c.dock, c.scale, c.full, Vector2(1000, 800)), c.window)
            << static_cast<int>(c.dock) << " at " << c.scale;
    // Camera rectangles are fractions of the screen with y up, unlike the window's. A bottom dock
    // therefore puts the view at the top right, and a top dock at the bottom left, clear of the
    // window both times.
    EXPECT_EQ(DevUI::GetDebugCameraRect(L::Bottom), Rect(0.75f, 0.75f, 0.25f, 0.25f));
    EXPECT_EQ(DevUI::GetDebugCameraRect(L::Top), Rect(0, 0, 0.25f, 0.25f));
}

class PagesTest : public devtools_testing::DevToolsFixture {
protected:
    // Needs a living overlay and sees only what its console list holds, so call HandOver first to
    // bring in lines just logged. The order of the list is kept, which lets a test compare the
    // sequence of warnings.
    std::vector<std::string> Warnings() {
        std::vector<std::string> out;
        for (const auto& m : DevUI::Instance()->ConsoleMessagesCopy())
            if (m.LogType == LogType::Warning) out.push_back(m.Message);
        return out;
    }
};

TEST_F(PagesTest, BuiltInPagesComeFirstAndANameIsAddedOnce) {
    DevUI& ui = Overlay();
    EXPECT_EQ(ui.pageNames(), (std::vector<std::string>{"Settings", "External", "Console"}));
    EXPECT_GE(ui.AddPage("Crash Test", [] {}), 0);
    EXPECT_EQ(ui.AddPage("Crash Test", [] {}), -1) << "a second page of the same name is not added";
    EXPECT_EQ(ui.pagesPopup().ListContent(), ui.pageNames());
    // One named vector supplies both begin and end, so the iterators belong to the same container.
    auto names = ui.pageNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "Crash Test"), 1);
}

// The three built-in pages take indices 0 to 2, so Four, Five and Six are 3, 4 and 5. With Six
// shown, removing Five slides Six down to 4 and the index must follow. With Four shown, removing
// Five changes nothing. When the shown page itself goes, index 4 stays and now means Six.
TEST_F(PagesTest, RemovingAPageKeepsTheChooserOnTheShownPage) {
    struct Case {
        int shown, removed, expected;
    } cases[] = {{5, 4, 4}, {3, 4, 3}, {4, 4, 4}};
    for (const Case& c : cases) {
        DevUI& ui = Overlay();
        for (const char* name : {"Four", "Five", "Six"}) ui.AddPage(name, [] {});
        ui.SetCurrentPageIndex(c.shown);
        // Taken before the removal, because afterwards the same index may name another page.
        std::string shownName = ui.pageNames()[c.shown];
        ui.RemovePageAt(c.removed);
        EXPECT_EQ(ui.CurrentPageIndex(), c.expected) << c.shown << " shown, " << c.removed << " removed";
        if (c.shown != c.removed) {
            EXPECT_EQ(ui.pageNames()[ui.CurrentPageIndex()], shownName);
        }
        // Index 0 is a built-in page, so the call is refused and five of the six pages remain
        // after the one real removal.
        ui.RemovePageAt(0);
        EXPECT_EQ(ui.pageNames().size(), 5u) << "the built-in pages stay";
        // The next round's indices count on a fresh overlay with only the built-in pages in front.
        DevUI::Destroy();
    }
}

// Page and client are both tied to one owner through ContextRef. Destroying the owner does not
// have to notify the overlay: the RemoveInvalid calls find the dead entries, drop them and log a
// warning for each.
TEST_F(PagesTest, APageAndAClientGoWithTheirOwnerWithAWarning) {
    DevUI& ui = Overlay();
    auto owner = GameObject::Create("Store Server Config owner");
    ui.AddPage("Store Server Config", ContextRef::Of(owner.get()), [] {});
    int client = ui.AddDebugGUI(
        "Probe", ContextRef::Of(owner.get()), [] {}, nullptr);
    ui.SelectPage("Store Server Config");
    ui.HandOver();
    auto lines = ConsoleTexts();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "DevUI: Added Page: Store Server Config"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "DevUI: Added Client: Probe"), lines.end());
    EXPECT_FALSE(ui.IsClientEnabled(client)) << "a client starts switched off";

    Object::DestroyImmediate(owner);
    // Clients are swept before pages, and the expected warnings below stand in that same order.
    ui.RemoveInvalidClients();
    ui.RemoveInvalidPages();
    ui.HandOver();
    EXPECT_FALSE(ui.HasPage("Store Server Config"));
    // The removed page was shown at index 3, the end of the list, so no later page can slide into
    // its place and the choice falls back to Console at 2.
    EXPECT_EQ(ui.CurrentPageIndex(), static_cast<int>(ui.pageNames().size()) - 1) << "the last page is shown";
    EXPECT_EQ(ui.clientNames().size(), 3u);
    EXPECT_EQ(Warnings(),
              (std::vector<std::string>{"DevUI: Removed Client: Probe", "DevUI: Removed Page: Store Server Config"}));
}

TEST_F(PagesTest, HitTestKeepsTouchesByStateAndClientWindows) {
    DevUI& ui = Overlay();
    ui.SetScale(1.0f);
    ui.IsFullScreen = false;
    // Scale and full screen are set first, so the rectangles worked out here for 1000 x 800
    // already reflect them when HitTest is asked.
    ui.UpdateGeometry(Vector2(1000, 800));
    const float h = 800;
    // Points are y up. The window docked at the top covers y 400 to 800, so middle at 500 is on it
    // while bottom at 10 is not; corner at 790 is within the square.
    Vector2 corner(10, h - 10), middle(500, h - 300), bottom(500, 10);
    struct Case {
        DevUI::State state;
        bool corner, middle, bottom;
    } cases[] = {
        {DevUI::State::Hidden, false, false, false},
        {DevUI::State::Button, true, false, false},
        {DevUI::State::Visible, true, true, false}, // docked at the top half
        {DevUI::State::Minimized, true, false, false},
    };
    for (const Case& c : cases) {
        ui.SetState(c.state);
        EXPECT_EQ(ui.HitTest(corner, h), c.corner) << static_cast<int>(c.state);
        EXPECT_EQ(ui.HitTest(middle, h), c.middle) << static_cast<int>(c.state);
        EXPECT_EQ(ui.HitTest(bottom, h), c.bottom) << static_cast<int>(c.state);
    }
    // An enabled client that claims the point keeps it, hidden included.
    int client = ui.AddDebugGUI(
        "Probe", ContextRef(), [] {}, [](Vector2 p) { return p.y > 700; }, true);
    // Hidden, the overlay claims nothing itself, so a hit from here on can come only from the
    // client.
    ui.SetState(DevUI::State::Hidden);
    EXPECT_FALSE(ui.HitTest(bottom, h)) << "a switched-off client claims nothing";
    ui.SetClientEnabled(client, true);
    // HitTest flips the point before asking the client: y 10 from the bottom becomes 800 - 10 =
    // 790 from the top, which passes the client's test for more than 700.
    EXPECT_TRUE(ui.HitTest(bottom, h));
}

TEST_F(PagesTest, ScaleChoicesShrinkTheGuiAndTheCornerSquare) {
    DevUI& ui = Overlay();
    EXPECT_EQ(ui.scalePopup().ListContent(),
              (std::vector<std::string>{"Default", "0.5x", "0.8x", "1.0x", "1.5x", "2.0x", "3.0x", "4.0x"}));
    ui.SetScale(4.0f);
    // At scale 4 the 1080 x 1920 screen measures 270 x 480 units, and an eighth of 480 gives the
    // square's side of 60.
    ui.UpdateGeometry(Vector2(1080, 1920));
    EXPECT_FLOAT_EQ(ui.ButtonRect.width, 60);
    ui.SetWindowDockLocation(DevUI::WindowLocation::Bottom);
    ui.IsFullScreen = false;
    // Geometry is worked out again after the dock and full screen change. The bottom half of 480
    // units starts at 240 and is 240 high, at the full width of 270.
    ui.UpdateGeometry(Vector2(1080, 1920));
    EXPECT_EQ(ui.WindowRect, Rect(0, 240, 270, 240));
    EXPECT_EQ(ui.WindowRectMinimized.y, 0) << "the bar sits at the top";
}

TEST_F(PagesTest, LowerLayersPagesAndGroupsComeUnderTheOverlay) {
    // Registered before the overlay exists, as the downloader and the screen layer do at start.
    int downloads = DeveloperPages::Add("Downloads", [] {});
    auto early = ConsoleGroupSlot::Instance()->AddConsoleMessageGroup("VumoStore", 0);
    DevUI& ui = Overlay();
    EXPECT_TRUE(DeveloperPages::hosted());
    EXPECT_TRUE(ui.HasPage("Downloads"));
    int accounts = DeveloperPages::Add("Accounts", [] {});
    // Despite its name this pass also takes in pages registered since the last one; further down
    // it drops those that were unregistered.
    ui.RemoveInvalidPages();
    EXPECT_TRUE(ui.HasPage("Accounts")) << "a page added later joins at the next pass";
    DeveloperPages::Remove(downloads);
    ui.RemoveInvalidPages();
    EXPECT_FALSE(ui.HasPage("Downloads"));

    auto late = ConsoleGroupSlot::Instance()->AddConsoleMessageGroup("Downloader", 0);
    // Only VumoStore has its level set here, so of the two warnings below just one may become a
    // toast.
    ui.SetToastLevel("VumoStore", ConsoleMessageLevel::Warnings);
    // The group object passed as context is what ties the message to its group and so to that
    // group's toast level.
    Debug::LogWarning("[Store] warned", early.get());
    Debug::LogWarning("[Downloader] warned", late.get());
    ui.HandOver();
    // ASSERT, because the next check reads element 0.
    ASSERT_EQ(ui.toastMessages().size(), 1u) << "only the group at Warnings toasts";
    EXPECT_EQ(ui.toastMessages()[0].Message, "[Store] warned");
    auto groups = ui.GroupsJson();
    EXPECT_NE(groups.find("\"m_Name\":\"Downloader\""), std::string::npos);

    DevUI::Destroy();
    EXPECT_FALSE(DeveloperPages::hosted()) << "without the overlay the pages are windows again";
    // Registered pages outlive the overlay, so this one is taken out by hand to keep it from later
    // tests; Downloads was removed above.
    DeveloperPages::Remove(accounts);
}

} // namespace

namespace {

TEST_F(PagesTest, AGroupPageListsItsObjectsGreyWhileInactive) {
    DevUI& ui = Overlay();
    std::vector<Ref<GameObject>> group;
    for (const char* name : {"Lamp", "Chair"}) {
        auto go = GameObject::Create(name);
        go->transform()->SetPosition(Vector3(1.5f, -2, 0.126f));
        // Switched off before the page is made, so the first rows must report inactive objects
        // rather than leave them out.
        go->SetActive(false);
        group.push_back(go);
    }
    ui.AddGroupPage("Furniture", group);
    ui.HandOver();
    auto lines = ConsoleTexts();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "DevUI: Added Group Page: Furniture (2 items)"), lines.end());
    auto rows = DevUI::GroupPageRows(group);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FALSE(rows[0].activeInHierarchy);
    // Positions are printed with two decimals, rounded: 0.126 becomes 0.13 and 1.5 becomes 1.50.
    EXPECT_EQ(rows[0].position, "(1.50, -2.00, 0.13)");
    group[1]->SetActive(true);
    // Rows are a snapshot of the objects, so they must be fetched again to see the switch.
    rows = DevUI::GroupPageRows(group);
    EXPECT_TRUE(rows[1].activeInHierarchy) << "switched on, the row is white in the next pass";
    EXPECT_EQ(rows[1].name, "Chair");
}

TEST(DevUIToast, TheLineIsCutToWhatFitsOrMarkedWhenItHasMore) {
    // Stands in for a real font: at 10 units a character, a width of 100 holds exactly ten, dots
    // included. The long message keeps seven characters and three dots, while the last row goes
    // past the width because its first line is kept whole and still marked.
    auto tenPerChar = [](const std::string& text) { return 10.0f * static_cast<float>(text.size()); };
    struct Case {
        const char* message;
        float maxWidth;
        const char* line;
    } cases[] = {
        {"fits", 100, "fits"},
        {"first\nsecond", 100, "first..."},
        {"a line far too long for the toast", 100, "a line ..."},
        {"abcdefgh", 20, "a..."},                   // never fewer than four characters
        {"abcdefghij\nmore", 100, "abcdefghij..."}, // exactly fits, more lines
    };
    for (const Case& c : cases) EXPECT_EQ(DevUI::ToastLineText(c.message, c.maxWidth, tenPerChar), c.line) << c.message;
}

} // namespace

namespace {

TEST_F(PagesTest, TheFollowCameraSitsAwayFromTheWindowAndClosesOnItsTarget) {
    DevUI& ui = Overlay();
    Frames(3);
    auto target = GameObject::Create("Ghost");
    target->transform()->SetPosition(Vector3(10, 2, 0));
    DevUI::LookAt(target->transform());
    auto camera = ui.DebugCamera();
    // Everything below uses the camera, so the test stops here if LookAt did not make one.
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->gameObject()->name(), "DevUI Debug Camera");
    EXPECT_EQ(camera->rect(), Rect(0, 0, 0.25f, 0.25f)) << "docked at the top, the view sits bottom-left";
    ui.SetWindowDockLocation(DevUI::WindowLocation::Bottom);
    // No frame runs in between: changing the dock moves the view of a camera that already exists
    // at once.
    EXPECT_EQ(camera->rect(), Rect(0.75f, 0.75f, 0.25f, 0.25f));
    Frames(3);
    Vector3 early = camera->transform()->position();
    EXPECT_FLOAT_EQ(early.x, 10.0f) << "it starts just in front of the target";
    EXPECT_LT(early.z, -1.0f);
    EXPECT_GT(early.z, -4.0f) << "and backs off smoothly, not at once";
    // Long enough for the smoothed approach to settle five units in front of the target; the
    // checks allow 0.01 because it closes in gradually.
    Frames(120);
    Vector3 p = camera->transform()->position();
    EXPECT_NEAR(p.x, 10, 0.01f);
    EXPECT_NEAR(p.z, -5, 0.01f);
    EXPECT_TRUE(camera->enabled());
    DevUI::LookAt(nullptr);
    // The view is switched off in the next frame, not inside LookAt. The camera is disabled but
    // still there, so its transform can be asked for below.
    Frames(1);
    EXPECT_FALSE(camera->enabled()) << "with nothing to follow the view goes";
    EXPECT_EQ(DevUI::GetObjectTransform(camera.get()), camera->transform());
    EXPECT_FALSE(DevUI::GetObjectTransform(nullptr));
}

} // namespace

namespace {

TEST_F(PagesTest, TheAppsOverlayCarriesItsDeveloperPagesOnce) {
    DevUI& ui = Overlay();
    DevToolsSetup::Install(ui);
    // The second call must add nothing, so that installing again on the same overlay is harmless
    // to the page list.
    DevToolsSetup::Install(ui);
    auto names = ui.pageNames();
    for (const char* page : {"Crash Test", "Store Server Config", "Localization Capture"})
        EXPECT_EQ(std::count(names.begin(), names.end(), page), 1) << page;
    ui.Show();
    // Pages are only selected here, with no frame run by the test; what is checked is that each
    // name leads to its own index.
    for (const std::string& page : ui.pageNames()) {
        ui.SelectPage(page);
        EXPECT_EQ(ui.pageNames()[ui.CurrentPageIndex()], page);
    }
}

TEST(DevUIJson, EmptyObjectsAreSpacedAndTheRestStaysAsItIs) {
    // Empty braces gain a space even inside an array, while the braces in the string "{x}" have
    // content and stay unchanged.
    EXPECT_EQ(DevUI::JsonForLog(R"({"a":{},"b":[{}],"c":"{x}"})"), R"({"a":{ },"b":[{ }],"c":"{x}"})");
}

} // namespace

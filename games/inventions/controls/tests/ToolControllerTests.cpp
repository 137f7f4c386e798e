// The tool controller: each tool set's controls in order, tool set 6 built into its panels at its
// places and scale on screens of several shapes, a new screen size rebuilding the set, the
// selection hooks' order, the change event for the same character, and a template that fails.
#include "games/inventions/controls/ToolController.h"
#include "games/inventions/controls/tests/ControlsTestScene.h"

#include "engine/core/Templates.h"

#include <map>

namespace Tinkra::Scripts::ControlsTesting {
namespace {

using Tinkra::Scripts::TouchControl::ToolController;
using Panel = ToolController::Panel;
using Placement = ToolController::ToolPlacement;

// Runs the tool controller with four bare panels and a template loader that builds a push button
// for whatever path it is asked for. Selecting a character is what sets it going: the character's
// tool set gives a list of placements, each template is loaded and copied into its panel, and the
// copies appear in toolHolders with their modules at the same index in tools. The tests read those
// two lists, the character's journal and the list of paths requested. Rebuilding for a new screen
// size waits for a frame, whereas selection works at once, which decides where Frames is called.
class ToolControls : public ControlsScene {
protected:
    void SetUp() override {
        ControlsScene::SetUp();
        auto holder = engine::GameObject::Create("ToolController");
        tools = holder->AddComponent<ToolController>();
        tools->activeCamera = camera;
        // The panels are plain objects with nothing on them; the map keeps each one under its key
        // so that a test can compare a control's parent with it.
        for (auto [panel, name] :
             {std::pair{Panel::left, "Left"}, std::pair{Panel::right, "Right"},
              std::pair{Panel::bottomLeft, "BottomLeft"}, std::pair{Panel::bottomRight, "BottomRight"}}) {
            auto object = engine::GameObject::Create(name);
            panels[panel] = object;
        }
        tools->leftPanel = panels[Panel::left];
        tools->rightPanel = panels[Panel::right];
        tools->bottomLeftPanel = panels[Panel::bottomLeft];
        tools->bottomRightPanel = panels[Panel::bottomRight];
        // Every template a push button named after its path; "missing" ones do not load.
        tools->loadTemplate = [this](const std::string& path) -> engine::Ref<engine::GameObject> {
            // Recorded before the check for a missing template, so failed requests are in the list
            // too.
            loaded.push_back(path);
            if (missing == path) return {};
            nlohmann::json params = nlohmann::json::object();
            params["control"] = "HUDButton";
            // The part after the last slash: "HUD/Controls/Ball" becomes "Ball". A path without a
            // slash is used whole, since npos + 1 wraps to 0.
            params["name"] = path.substr(path.rfind('/') + 1);
            engine::AssetImportContext context;
            auto control =
                engine::TemplateRegistry::Build(Tinkra::Scripts::HUDModules::kHUDControlTemplate, params, context);
            EXPECT_TRUE(control) << context.error;
            templates.push_back(control);
            return control;
        };
    }
    // The names of the controls in the order they were built, without the "(Clone)" that copying a
    // template adds. A name without that ending comes back unchanged.
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& holder : tools->toolHolders) {
            std::string name = holder->name();
            out.push_back(name.substr(0, name.find("(Clone)")));
        }
        return out;
    }

    engine::Ref<ToolController> tools;
    std::map<Panel, engine::Ref<engine::GameObject>> panels;
    std::vector<std::string> loaded;
    std::vector<engine::Ref<engine::GameObject>> templates;
    // Full path of the one template that should fail to load. Set it before selecting a character,
    // because that is when the templates are requested.
    std::string missing;
};

TEST_F(ToolControls, EachToolSetOffersItsControlsInOrder) {
    // The notch offset moves controls inwards: it is added to x in the left panels and taken away
    // in the right ones. The lever alone has a fixed place without it.
    const float n = 0.25f;
    const Placement ball{"HUD/Controls/Ball", Panel::bottomRight, {-0.35f - n, 0.35f, 2}};
    const Placement lever{"HUD/Controls/Lever", Panel::bottomLeft, {0.6f, -0.1f, 0}};
    const Placement crane{"HUD/Controls/CraneButton", Panel::right, {-n, 0, 0}};
    // A tool set without a layout of its own falls back to the ball, crane button and lever, as 42
    // shows; 3 is a real set with nothing in it.
    const struct {
        int toolSet;
        std::vector<Placement> controls;
    } cases[] = {
        {0,
         {{"HUD/Controls/ToggleButton", Panel::right, {-n, 0, 0}},
          {"HUD/Controls/BlockWalkButton", Panel::bottomRight, {-n, 0.5f, 0}},
          lever}},
        {1, {{"HUD/Controls/PaintButton", Panel::bottomLeft, {n, 0.5f, 0}}, ball}},
        {2, {ball, crane, lever}},
        {3, {}},
        {4,
         {ball,
          {"HUD/Controls/CubeButton", Panel::right, {-n, 0, 0}},
          {"HUD/Controls/StretchWheel", Panel::bottomLeft, {n, 0.65f, 0}}}},
        {5, {ball, {"HUD/Controls/PaintBallToggleButton", Panel::bottomLeft, {n, 0.5f, 0}}}},
        {6,
         {{"HUD/Controls/WalkButton", Panel::bottomRight, {-n, 0.5f, 0}},
          {"HUD/Controls/JumpButton", Panel::right, {-n, 0, 0}},
          lever}},
        {7, {ball, crane, lever}},
        {42, {ball, crane, lever}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toolSet);
        auto got = ToolController::ToolSetLayout(c.toolSet, n);
        // Stops the test when the lengths differ, since the loop below indexes both lists.
        ASSERT_EQ(got.size(), c.controls.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].templatePath, c.controls[i].templatePath);
            EXPECT_EQ(got[i].panel, c.controls[i].panel) << got[i].templatePath;
            EXPECT_NEAR(glm::distance(got[i].position, c.controls[i].position), 0.0f, 1e-6f) << got[i].templatePath;
        }
    }
}

TEST_F(ToolControls, ToolSetSixIsBuiltIntoItsPanelsAtItsPlacesAndScale) {
    const struct {
        int width, height;
        // Expected control scale and position scale. Each is the smaller of two limits: width /
        // 4000 or 1.25 x height / width for s, width / 1200 or 4.15 x height / width for p. At
        // 2000 x 802, s is 0.5 against 0.50125, and p is about 1.664 against 1.667, so this screen
        // takes one from each side.
        float s, p;
    } screens[] = {
        {2048, 1536, 0.512f, 2048 / 1200.0f},                   // a tablet: both by width
        {2688, 1242, 1.25f * 1242 / 2688, 4.15f * 1242 / 2688}, // a wide phone: both by height
        {2000, 802, 0.5f, 4.15f * 802 / 2000},                  // the size by width, the place by height
        {640, 1136, 0.16f, 640 / 1200.0f},                      // upright
    };
    const float n = 0.25f;
    for (const auto& screen : screens) {
        SCOPED_TRACE(std::to_string(screen.width) + " x " + std::to_string(screen.height));
        engine::Screen::SetSize(screen.width, screen.height);
        EXPECT_NEAR(ToolController::ControlScale(screen.width, screen.height), screen.s, 1e-5f);
        EXPECT_NEAR(ToolController::PositionScale(screen.width, screen.height), screen.p, 1e-5f);
        // Set after the screen size and before the selection, which is the step that places the
        // controls. No frame runs in this loop, so the rebuild for a new size plays no part.
        tools->notchOffset = n;
        auto jumper = MakeCharacter("Jumper", {0, 0, 0}, 6);
        tools->SetActiveCharacter(jumper);
        ASSERT_EQ(Names(), (std::vector<std::string>{"WalkButton", "JumpButton", "Lever"}));
        const struct {
            Panel panel;
            // Places before scaling. The position scale multiplies the whole offset, the notch
            // part included: on the tablet, -0.25 x 1.7067 puts the jump button at about -0.427.
            engine::Vector3 at;
        } want[] = {
            {Panel::bottomRight, {-n, 0.5f, 0}}, {Panel::right, {-n, 0, 0}}, {Panel::bottomLeft, {0.6f, -0.1f, 0}}};
        auto modules = tools->GetTools();
        ASSERT_EQ(modules.size(), 3u);
        ASSERT_EQ(tools->tools.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            const auto& t = *tools->toolHolders[i]->transform();
            EXPECT_EQ(t.parentPtr(), panels[want[i].panel]->transform().get()) << i;
            EXPECT_NEAR(glm::distance(t.localPosition(), want[i].at * screen.p), 0.0f, 1e-5f) << i;
            // The control's size follows s alone, so its size and its distance from the panel can
            // change at different rates.
            EXPECT_NEAR(glm::distance(t.localScale(), engine::Vector3(screen.s)), 0.0f, 1e-6f) << i;
            EXPECT_EQ(modules[i], tools->tools[i]);
            EXPECT_EQ(modules[i]->targetCharacter(), jumper);
            EXPECT_EQ(modules[i]->activeCamera, camera);
        }
        // Besides checking an empty set, this clears the controls away before the next screen is
        // tried.
        tools->SetActiveCharacter(MakeCharacter("Nobody", {0, 0, 0}, 3));
        EXPECT_TRUE(tools->toolHolders.empty()) << "tool set 3 shows no controls";
    }
}

TEST_F(ToolControls, ANewScreenSizeRebuildsTheControlsOnTheNextFrame) {
    auto ball = MakeCharacter("Ball", {0, 0, 0}, 5);
    tools->SetActiveCharacter(ball);
    Frames(1); // the first frame with a character rebuilds once more
    // A copy of the list taken after the extra rebuild. Taken any earlier, it would hold controls
    // that the first frame replaces.
    auto before = tools->toolHolders;
    ASSERT_EQ(before.size(), 2u);
    Frames(1);
    EXPECT_EQ(tools->toolHolders, before) << "the same size keeps the controls";
    // Width and height change places, which alters the size without making up new numbers. The old
    // holders must then read as destroyed and not merely be dropped from the list.
    engine::Screen::SetSize(kHeight, kWidth); // turned upright
    Frames(1);
    ASSERT_EQ(tools->toolHolders.size(), 2u);
    EXPECT_FALSE(before[0]) << "the old controls are gone";
    EXPECT_FALSE(before[1]);
    EXPECT_NEAR(tools->toolHolders[0]->transform()->localScale().x, ToolController::ControlScale(kHeight, kWidth),
                1e-6f);
}

TEST_F(ToolControls, SelectionCallsTheHooksInOrderAndAlwaysRaisesTheChange) {
    auto first = MakeCharacter("First");
    auto second = MakeCharacter("Second");
    std::vector<std::string> order, changes;
    first->journal.clear();
    // The handler notes the name each time the event is raised, so repeated selections can be
    // counted at the end.
    tools->changedActiveCharacter.Add([&](const engine::Ref<Characters::Character>& c) {
        changes.push_back(c->gameObject()->name());
        order.push_back("changed");
    });
    tools->SetActiveCharacter(first);
    EXPECT_EQ(first->journal, std::vector<std::string>{"willBecomeActive"});
    EXPECT_TRUE(first->isActive);
    auto firstControls = tools->toolHolders;

    // Selecting the same character again raises the event but runs no hooks and keeps the
    // controls. The final list of changes therefore names "First" twice.
    tools->SetActiveCharacter(first);
    EXPECT_EQ(first->journal, std::vector<std::string>{"willBecomeActive"}) << "no hook for the same character";
    EXPECT_EQ(tools->toolHolders, firstControls) << "nothing rebuilt";

    first->journal.clear();
    // A drive still on the character when it is left must be set to zero, or it would go on moving
    // with nobody steering it. The newly chosen one starts out idling to show that selection wakes
    // it.
    first->ballRotationSpeed = {3, 4};
    second->isIdling = true;
    tools->SetActiveCharacter(second);
    EXPECT_EQ(first->journal, (std::vector<std::string>{"willDeactivate", "didDeactivate"}));
    EXPECT_EQ(second->journal, std::vector<std::string>{"willBecomeActive"});
    EXPECT_EQ(first->ballRotationSpeed, engine::Vector2(0.0f));
    EXPECT_FALSE(second->isIdling);
    EXPECT_EQ(changes, (std::vector<std::string>{"First", "First", "Second"}));
    // Whether the controls were kept or built again, each must now drive the second character and
    // not the first.
    for (const auto& module : tools->tools) EXPECT_EQ(module->targetCharacter(), second);
}

TEST_F(ToolControls, AControlWhoseTemplateFailsIsLeftOut) {
    missing = "HUD/Controls/Ball";
    tools->SetActiveCharacter(MakeCharacter("Ball", {0, 0, 0}, 5));
    // The second path is still requested after the first has failed, and each is requested once.
    EXPECT_EQ(loaded, (std::vector<std::string>{"HUD/Controls/Ball", "HUD/Controls/PaintBallToggleButton"}));
    EXPECT_EQ(Names(), std::vector<std::string>{"PaintBallToggleButton"});
    // One warning that names the path, so a missing control can be traced to its template.
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "HUD/Controls/Ball"), 1);
}

} // namespace
} // namespace Tinkra::Scripts::ControlsTesting

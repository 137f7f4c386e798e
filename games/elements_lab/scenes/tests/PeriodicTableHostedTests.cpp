// The periodic table as a child meets it, in from the tile with a progress file of made elements:
// 118 cells, the made ones tiled from the two atlases (64 and 65 across the seam), their borders
// joined with made neighbours, the plain squares elsewhere; the current cell is the creature's
// element and icons fly from it to the elements it turns into, leading to their tools while fewer
// than five elements are made; a tap on a made cell turns the creature into it (one the game has
// no creature for keeps the current cell); one finger pans, two zoom within 10..40 at most 60 a
// second; the back button returns to the lab without a veil.
#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/kit/ScopedAssets.h"
#include "games/elements_lab/lab/BackButton.h"
#include "games/elements_lab/lab/PulldownChart.h"
#include "games/elements_lab/progress/ElementDescription.h"
#include "games/elements_lab/progress/EvolutionTracker.h"
#include "games/elements_lab/progress/SceneSwitch.h"
#include "games/elements_lab/scenes/SceneNames.h"
#include "games/elements_lab/scenes/tests/ElementsHostedFixture.h"
#include "games/elements_lab/table/ElementDisplay.h"
#include "games/elements_lab/table/EvolutionIcon.h"
#include "games/elements_lab/table/GridComponent.h"
#include "games/elements_lab/table/GridComponentBorder.h"
#include "games/elements_lab/table/GridComponentElement.h"
#include "games/elements_lab/table/GridComponentsHandler.h"
#include "games/elements_lab/table/PeriodicTableCamera.h"
#include "games/elements_lab/table/VisualAtomicNumber.h"
#include "games/elements_lab/table/VisualSymbol.h"

#include "app/startup/tests/HeardSounds.h"

#include "engine/audio/AudioTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace Zintra {
namespace {

using testing::ElementsHosted;

// A returning child's progress: the creature last was `last`, these elements made.
std::string TableProgress(const std::string& last, const std::vector<int>& made) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<PersistentData LastUsedElement=\"" + last +
                      "\" FirstStart=\"true\" ResetCount=\"1\">\n  <EvolvedElements>\n";
    for (int n : made) xml += "    <AtomicNumber>" + std::to_string(n) + "</AtomicNumber>\n";
    return xml + "  </EvolvedElements>\n</PersistentData>\n";
}

class PeriodicTableHosted : public ElementsHosted {
protected:
    void IconsFlyAndLead(const std::vector<int>& made, bool clickable);
    void EnterTable(const std::string& last, const std::vector<int>& made) {
        WriteProgress(TableProgress(last, made));
        engine::AudioTrace::Start();
        Enter();
        // (the record as the file gives it, whichever reads first; the creature's first element was
        // counted as made when the child met it)
        for (int n : made) EvolutionTracker::EvolveElement(n);
        EvolutionTracker::EvolveElement(3);
        LoadScene(SceneNames::kPeriodicTable);
        ASSERT_TRUE(GridComponentsHandler::Instance());
        Frames(60); // the delayed pick (0.8 s) shows the icons
        if (const char* shot = std::getenv("PIPKIN_TABLE_SHOT")) engine::ScreenCapture::CaptureScreenshot(shot);
    }
    static engine::Ref<GridComponent> Cell(int n) { return GridComponentsHandler::Instance()->CellOf(n); }
    static engine::Vector2 CellOnScreen(int n) {
        return OnScreen(*engine::Camera::main(), Cell(n)->transform()->position());
    }
    static std::string Creature() {
        auto c = BlobController::Instance();
        return c && c->MainDescription ? c->MainDescription->name() : std::string();
    }
};

TEST_F(PeriodicTableHosted, MadeCellsAreTiledAcrossBothAtlasesAndJoinedWithMadeNeighbours) {
    // H (0,0) over Li (0,1); C; Fe; Gd (64) and Tb (65) side by side in the f-block.
    EnterTable("Li", {1, 6, 26, 64, 65});
    auto table = GridComponentsHandler::Instance();
    ASSERT_EQ(table->gridComponents.size(), 118u);
    // Li counts as made (the creature starts as it).
    EXPECT_EQ(table->evolvedElementCount, 6);
    for (int n = 1; n <= 118; ++n) {
        auto cell = Cell(n);
        ASSERT_TRUE(cell) << n;
        EXPECT_EQ(cell->gameObject()->name(), "GridComponent" + std::to_string(n));
        ASSERT_TRUE(cell->elementDescription) << n;
        EXPECT_EQ(cell->AtomicNumber(), n);
        const bool made = n == 1 || n == 3 || n == 6 || n == 26 || n == 64 || n == 65;
        EXPECT_EQ(cell->HasBeenEvolved(), made) << n;
        EXPECT_EQ(cell->gridSquare->activeSelf(), !made) << n << ": the plain square shows on cells not made";
        EXPECT_EQ(cell->gridComponentElement->renderer->enabled(), made) << n;
        EXPECT_EQ(static_cast<bool>(cell->visualSymbol), made) << n;
    }
    const struct {
        int n;
        const char* atlas;
    } tiles[] = {
        {64, GridComponentElement::kAtlas0}, {65, GridComponentElement::kAtlas1}, {1, GridComponentElement::kAtlas0}};
    for (const auto& t : tiles) {
        auto tile = Cell(t.n)->gridComponentElement;
        auto texture = tile->GetMaterial()->mainTexture();
        ASSERT_TRUE(texture) << t.n << " has its atlas";
        EXPECT_EQ(texture, ScopedAssets::Load<engine::Texture>(t.atlas)) << t.n;
        // Its picture's coordinates lie in the element's cell.
        const auto cell = GridComponentElement::AtlasCell(t.n, 8);
        for (const auto& uv : tile->renderer->GetComponent<engine::MeshFilter>()->sharedMesh()->uv()) {
            EXPECT_GE(uv.x, cell.x / 8.0f);
            EXPECT_LE(uv.x, (cell.x + 1) / 8.0f);
            EXPECT_GE(uv.y, cell.y / 8.0f);
            EXPECT_LE(uv.y, (cell.y + 1) / 8.0f);
        }
    }
    // H and Li share an edge: H's lower corners and Li's upper ones are square; 64 and 65 share
    // theirs; C stands alone, round all round.
    auto squareCorners = [](int n) {
        auto b = Cell(n)->gridComponentBorder;
        return std::vector<bool>{b->EvolvedCorners()[0] == b->EvolvedUL, b->EvolvedCorners()[1] == b->EvolvedUR,
                                 b->EvolvedCorners()[2] == b->EvolvedLL, b->EvolvedCorners()[3] == b->EvolvedLR};
    };
    EXPECT_EQ(squareCorners(1), (std::vector<bool>{false, false, true, true}));
    EXPECT_EQ(squareCorners(3), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(squareCorners(6), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(squareCorners(64), (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(squareCorners(65), (std::vector<bool>{true, false, true, false}));
}

// Li turns into Na by motion and into C by heat: with C made, Na's cell gets the motion icon to
// stay and C's the heat icon to fade; a tap on Na's cell leads to the spinner while fewer than
// five are made.
TEST_F(PeriodicTableHosted, BelowFiveMadeTheIconsLeadToTheirTools) { IconsFlyAndLead({1, 6}, true); }

TEST_F(PeriodicTableHosted, AtFiveMadeTheIconsOnlyShakeAndSound) { IconsFlyAndLead({1, 6, 26, 29}, false); }

void PeriodicTableHosted::IconsFlyAndLead(const std::vector<int>& made, bool clickable) {
    EnterTable("Li", made);
    auto table = GridComponentsHandler::Instance();
    ASSERT_EQ(table->CurrentGridComponent(), Cell(3));
    EXPECT_EQ(Creature(), "Li");
    EXPECT_EQ(table->evolvedElementCount, static_cast<int>(made.size()) + 1);
    for (auto& icon : table->EvolutionIcons) EXPECT_EQ(icon->isClickable, clickable);
    auto toNa = Cell(11)->evolutionIcon, toC = Cell(6)->evolutionIcon;
    ASSERT_TRUE(toNa);
    ASSERT_TRUE(toC);
    EXPECT_EQ(toNa->BlobEvoCondition, BlobEvoCondition::MOTION);
    EXPECT_EQ(toC->BlobEvoCondition, BlobEvoCondition::HEAT);
    EXPECT_FALSE(toNa->willFadeOut) << "an icon on a cell not made stays";
    EXPECT_TRUE(toC->willFadeOut) << "an icon on a made cell fades";
    EXPECT_TRUE(Cell(11)->gridComponentBorder->Evolvable->enabled());
    EXPECT_FALSE(Cell(12)->evolutionIcon);
    Tap(CellOnScreen(11));
    Frames(5);
    if (clickable) {
        EXPECT_TRUE(toNa->clickableHasBeenClicked);
        EXPECT_TRUE(FramesUntil([] { return SceneIsUp(SceneNames::kSpinner); }, 30.0)) << "to the spinner";
    } else {
        Frames(60);
        EXPECT_TRUE(SceneIsUp(SceneNames::kPeriodicTable)) << "the table stays";
        EXPECT_TRUE(pipkin_test::Heard("evoIconSpinner")) << "heard: " << pipkin_test::HeardClips();
        EXPECT_FALSE(pipkin_test::Heard("selectTool"));
    }
}

TEST_F(PeriodicTableHosted, ATapOnAMadeCellTurnsTheCreatureIntoItUnlessTheGameHasNoCreatureForIt) {
    // Be (4) is made but the game has no creature of it.
    EnterTable("Li", {1, 4, 6, 26});
    auto display = engine::Object::FindObjectOfType<ElementDisplay>();
    ASSERT_TRUE(display);
    ASSERT_TRUE(display->visualSymbol);
    EXPECT_EQ(display->visualSymbol->SymbolName(), "Li");
    Tap(CellOnScreen(6));
    Frames(10);
    EXPECT_EQ(Creature(), "C");
    EXPECT_EQ(GridComponentsHandler::Instance()->CurrentGridComponent(), Cell(6));
    // The creature says its new name.
    EXPECT_TRUE(pipkin_test::Heard("(.*/)?C")) << "heard: " << pipkin_test::HeardClips();
    // The large display follows the current cell: C, 6, no badges.
    ASSERT_TRUE(display->visualSymbol);
    EXPECT_EQ(display->visualSymbol->SymbolName(), "C");
    ASSERT_TRUE(display->visualAtomicNumber);
    EXPECT_EQ(display->visualAtomicNumber->AtomicNumber(), 6);
    EXPECT_EQ(display->visualAtomicNumber->Digits().size(), 1u);
    // C's own targets now carry the icons: N by heat.
    ASSERT_TRUE(Cell(7)->evolutionIcon);
    EXPECT_EQ(Cell(7)->evolutionIcon->BlobEvoCondition, BlobEvoCondition::HEAT);
    Tap(CellOnScreen(4));
    Frames(10);
    EXPECT_EQ(Creature(), "C");
    EXPECT_EQ(GridComponentsHandler::Instance()->CurrentGridComponent(), Cell(6)) << "the current cell stays";
    // A cell not made and without an icon does nothing.
    Tap(CellOnScreen(50));
    Frames(10);
    EXPECT_EQ(Creature(), "C");
}

TEST_F(PeriodicTableHosted, OneFingerPansTwoZoomWithinTenToFortyAtMostSixtyASecond) {
    EnterTable("Li", {1});
    auto camera = PeriodicTableCamera::Instance();
    ASSERT_TRUE(camera);
    Frames(60);
    // One finger drags the table along with it.
    const engine::Vector3 before = camera->targetPosition;
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, {600.0f, 300.0f});
    Frames(2);
    engine::Input::InjectTouch(0, engine::TouchPhase::Moved, {500.0f, 300.0f});
    Frames(2);
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, {500.0f, 300.0f});
    Frames(2);
    EXPECT_GT(camera->targetPosition.x, before.x) << "dragging left moves the view right";
    // Two fingers spreading wide bring the view in to size 10, closing bring it out to 40; the
    // size changes by at most 1 a frame (60 a second) however fast they go.
    const struct { float from, to, limit; } pinches[] = {{50.0f, 600.0f, 10.0f}, {600.0f, 50.0f, 40.0f}};
    for (const auto& p : pinches) {
        SCOPED_TRACE(p.limit);
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, {640.0f - p.from, 360.0f});
        Frames(1);
        engine::Input::InjectTouch(1, engine::TouchPhase::Began, {640.0f + p.from, 360.0f});
        Frames(2);
        float last = engine::Camera::main()->orthographicSize();
        for (int i = 1; i <= 60; ++i) {
            const float half = p.from + (p.to - p.from) * std::min(1.0f, i / 55.0f);
            engine::Input::InjectTouch(0, engine::TouchPhase::Moved, {640.0f - half, 360.0f});
            engine::Input::InjectTouch(1, engine::TouchPhase::Moved, {640.0f + half, 360.0f});
            Frames(1);
            const float size = engine::Camera::main()->orthographicSize();
            EXPECT_LE(std::abs(size - last), 1.0f + 1e-3f) << i;
            EXPECT_GE(size, 10.0f - 1e-3f);
            EXPECT_LE(size, 40.0f + 1e-3f);
            last = size;
        }
        EXPECT_NEAR(last, p.limit, 1e-3f);
        engine::Input::InjectTouch(1, engine::TouchPhase::Ended, {640.0f + p.to, 360.0f});
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, {640.0f - p.to, 360.0f});
        Frames(3);
    }
}

TEST_F(PeriodicTableHosted, TheBackButtonSendsTheCamerasAwayAndReturnsToTheLabWithoutAVeil) {
    EnterTable("Li", {1});
    auto back = engine::GameObject::Find("BackButton");
    ASSERT_TRUE(back && back->GetComponent<BackButton>());
    ASSERT_TRUE(FramesUntil([&] { return back->GetComponent<BackButton>()->idle; }, 5.0)) << "the back button is in";
    auto gui = engine::GameObject::Find("GuiCamera")->GetComponent<engine::Camera>();
    PulldownChart::StartPulledDown() = false;
    Tap(OnScreen(*gui, back->transform()->position()));
    EXPECT_TRUE(PeriodicTableCamera::Instance()->leaveScene);
    EXPECT_TRUE(PulldownChart::StartPulledDown()) << "the lab's chart comes back pulled down, to roll up";
    ASSERT_TRUE(FramesUntil([] { return InLab(); }, 60.0)) << "back in the lab";
}

// A second visit in the same run builds its sheet afresh: back to the lab by the back button, to a
// tool and its congratulations, then by the chart's way the table again shows its 118 cells, drawn and in the camera's
// view around the current cell.
TEST_F(PeriodicTableHosted, ASecondVisitInTheSameRunShowsTheWholeSheetAgain) {
    EnterTable("Li", {1, 6});
    const auto first = GridComponentsHandler::Instance();
    // The first visit's own play: a tap on the current cell, a finger pan upwards.
    Tap(CellOnScreen(3));
    Frames(10);
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, {320.0f, 720.0f});
    for (int i = 1; i <= 30; ++i) {
        Frames(1);
        engine::Input::InjectTouch(0, engine::TouchPhase::Moved, {320.0f, 720.0f - 10.0f * i});
    }
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, {320.0f, 420.0f});
    Frames(30);
    auto back = engine::GameObject::Find("BackButton");
    ASSERT_TRUE(back && back->GetComponent<BackButton>());
    ASSERT_TRUE(FramesUntil([&] { return back->GetComponent<BackButton>()->idle; }, 5.0));
    auto gui = engine::GameObject::Find("GuiCamera")->GetComponent<engine::Camera>();
    Tap(OnScreen(*gui, back->transform()->position()));
    ASSERT_TRUE(FramesUntil([] { return InLab(); }, 60.0)) << "back in the lab";
    Frames(10);
    // On to a tool and its congratulations, then by the chart's way (through its buffer) to the table.
    LoadScene(SceneNames::kBurner);
    Frames(10);
    LoadScene(SceneNames::kCongratulations);
    Frames(30);
    ASSERT_TRUE(SceneSwitch::NavigateThroughBuffer(SceneSwitch::kBufferScene1, SceneNames::kPeriodicTable));
    ASSERT_TRUE(FramesUntil([] { return SceneIsUp(SceneNames::kPeriodicTable); }, 60.0)) << "the table again";
    Frames(90);
    if (const char* shot = std::getenv("PIPKIN_TABLE_SHOT"))
        engine::ScreenCapture::CaptureScreenshot(std::string(shot) + ".again.png");
    auto table = GridComponentsHandler::Instance();
    ASSERT_TRUE(table);
    EXPECT_NE(table, first) << "the table of this visit";
    ASSERT_EQ(table->gridComponents.size(), 118u);
    EXPECT_EQ(table->evolvedElementCount, 3);
    auto camera = engine::Camera::main();
    ASSERT_TRUE(camera);
    int inView = 0;
    for (int n = 1; n <= 118; ++n) {
        auto cell = Cell(n);
        ASSERT_TRUE(cell) << n;
        EXPECT_TRUE(cell->gameObject()->activeInHierarchy()) << n;
        auto face = cell->HasBeenEvolved() ? cell->gridComponentElement->renderer
                                           : cell->gridSquare->GetComponent<engine::Renderer>();
        ASSERT_TRUE(face) << n;
        EXPECT_TRUE(face->enabled() && face->gameObject()->activeInHierarchy()) << n << " draws";
        EXPECT_TRUE(face->sharedMaterial() && face->sharedMaterial()->shader()) << n << " has a live material";
        const auto at = CellOnScreen(n);
        if (at.x >= 0 && at.y >= 0 && at.x <= camera->pixelWidth() && at.y <= camera->pixelHeight()) ++inView;
    }
    EXPECT_GT(inView, 10) << "the camera looks at the sheet";
    EXPECT_EQ(table->CurrentGridComponent(), Cell(3));
}

} // namespace
} // namespace Zintra

namespace Zintra {
namespace {

TEST_F(PeriodicTableHosted, SecretEvolutionsShowTheSecretIconsInTurnOrTheToolsOwnWhenThereAreNone) {
    EnterTable("Li", {1, 6});
    auto table = GridComponentsHandler::Instance();
    table->allEvolutionsAreSecret = true;
    // Na is not made: its icon is a secret one; C is made: it keeps its tool's icon.
    table->PickGridComponent(Cell(3), true, false);
    ASSERT_TRUE(Cell(11)->evolutionIcon);
    const auto first = Cell(11)->evolutionIcon;
    EXPECT_NE(std::find(table->SecretIcons.begin(), table->SecretIcons.end(), first), table->SecretIcons.end());
    EXPECT_EQ(Cell(6)->evolutionIcon->BlobEvoCondition, BlobEvoCondition::HEAT);
    table->PickGridComponent(Cell(3), true, false);
    EXPECT_NE(Cell(11)->evolutionIcon, first) << "the secret icons are handed out in turn";
    // A table authored without secret icons shows the tool's own.
    table->SecretIcons.clear();
    table->PickGridComponent(Cell(3), true, false);
    ASSERT_TRUE(Cell(11)->evolutionIcon);
    EXPECT_EQ(Cell(11)->evolutionIcon->BlobEvoCondition, BlobEvoCondition::MOTION);
}

} // namespace
} // namespace Zintra

namespace Zintra {
namespace {

TEST_F(PeriodicTableHosted, WithEveryElementMadeConfettiFallsAndTilesKeepJumping) {
    EvolutionTracker::EvolveAll();
    EnterTable("Li", {});
    auto table = GridComponentsHandler::Instance();
    EXPECT_EQ(table->evolvedElementCount, 118);
    EXPECT_TRUE(table->GetEvolvedAll());
    ASSERT_TRUE(table->celebrationConfetti);
    EXPECT_TRUE(table->celebrationConfetti->gameObject()->activeInHierarchy());
    // Every 0.05 s a tile somewhere jumps: within a second some tile stands above its rest.
    bool jumped = false;
    for (int i = 0; i < 60 && !jumped; ++i) {
        Frames(1);
        for (const auto& cell : table->gridComponents) {
            auto tile = cell->gridComponentElement;
            if (tile && tile->transform()->localPosition().y > tile->orgYPos + 0.05f) jumped = true;
        }
    }
    EXPECT_TRUE(jumped);
    // Leaving sends the confetti up and away.
    table->LeaveScene();
    EXPECT_LT(table->celebrationConfetti->main().gravityModifier.constantMax, 0.0f);
}

} // namespace
} // namespace Zintra

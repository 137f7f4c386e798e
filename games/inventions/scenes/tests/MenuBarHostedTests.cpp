// The main scene's bar as the hosted workshop opens a new level from the menu's tile: the row of
// machines opened from its toggle and each machine chosen from it with its own track, the ball
// heard painting, the colour wheel tapped by ring and angle, photos taken, framed and closed into
// the album, the interface kept clear of a notch, and a new level whose back save fails kept open.
#include "games/inventions/characters/BallCharacter.h"
#include "games/inventions/characters/Character.h"
#include "games/inventions/controls/ToolController.h"
#include "games/inventions/interface/CharacterPanel.h"
#include "games/inventions/interface/ColorWheel.h"
#include "games/inventions/interface/MainSceneMenu2.h"
#include "games/inventions/interface/PhotoButton.h"
#include "games/inventions/kit/MusicSync.h"
#include "games/inventions/kit/NotchFixers.h"
#include "games/inventions/kit/Screenshot.h"
#include "games/inventions/scenes/BackButton.h"
#include "games/inventions/scenes/GridButtons.h"
#include "games/inventions/scenes/LevelStart.h"
#include "games/inventions/scenes/tests/HostedWorkshopFixture.h"
#include "games/inventions/voxels/World.h"

#include "games/kit/sprite_ui/TweenPosition.h"
#include "games/kit/sprite_ui/UICamera.h"
#include "games/kit/sprite_ui/UISprite.h"
#include "games/kit/sprite_ui/UIWidget.h"

#include "app/startup/tests/HeardSounds.h"

#include "engine/audio/AudioTrace.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

namespace Tinkra {
namespace {

namespace fs = std::filesystem;
namespace Bar = Scripts::GUI::MainScene;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;

// A case calls OpenNewLevel first and then works through start, menu and tools, which that helper
// fills. An ASSERT inside a helper returns from that helper only, so a case must look at
// HasFatalFailure before it uses those pointers, which are still null if the opening stopped
// early.
class MenuBarHosted : public testing::HostedWorkshopFixture {
protected:
    void SetUp() override {
        HostedWorkshopFixture::SetUp();
        // Added after the base set-up, so logs holds only what is logged from here on. The hook
        // captures this and must not outlive the fixture object.
        m_LogHook = engine::Debug::AddHook([this](engine::LogType type, const std::string& msg, const std::string&) {
            logs.push_back({type, msg});
        });
    }
    void TearDown() override {
        // The hook goes first, so nothing logged while the base fixture tears down is added to
        // logs.
        engine::Debug::RemoveHook(m_LogHook);
        // The safe area is set on the Screen itself, not on the fixture, so the notch case's inset
        // would carry over into the next case unless the full screen is put back.
        engine::Screen::SetSafeArea(
            {0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())});
        HostedWorkshopFixture::TearDown();
    }
    // A new level from the menu's first tile, up to the bar at rest after the opening.
    void OpenNewLevel() {
        Enter();
        // A fatal failure inside Enter ends Enter but not this method, so it is checked here
        // before the grid is used.
        if (HasFatalFailure()) return;
        auto* grid = GridAtRest();
        ASSERT_TRUE(grid);
        auto tile = grid->currentPageObject->items.at(0)->GetComponent<Scripts::GUI::MenuScene::LevelButton>();
        ASSERT_TRUE(tile);
        engine::PlayerPrefs::SetInt("tinkra_hasPlayedTutorial", 1); // the bar at once, not after the tutorial
        tile->OnClick();
        ASSERT_TRUE(SettledOn<Scripts::MainSceneController>());
        start = Scripts::LevelStart::Find();
        ASSERT_TRUE(start);
        // The pan has to finish before the bar is looked up, and the toggle has to stop moving
        // after that, because taps are aimed at where an object stands at that moment.
        ASSERT_TRUE(FramesUntil([&] { return start->CameraPanDone; }, 30.0));
        menu = Current<Bar::MainSceneMenu2>();
        ASSERT_TRUE(menu && menu->charactersToggleButton && menu->characterPanel);
        ASSERT_TRUE(FramesUntil([&] { return !menu->charactersToggleButton->animating; }, 10.0));
        tools = Current<Scripts::TouchControl::ToolController>();
        ASSERT_TRUE(tools);
    }
    // A finger down and up at a screen point.
    void TapAt(Vector2 p) {
        engine::Input::InjectTouch(1, engine::TouchPhase::Began, p);
        // Frames run between the two phases so that the press is handled before the release
        // arrives.
        Frames(2);
        engine::Input::InjectTouch(1, engine::TouchPhase::Ended, p);
        Frames(2);
    }
    Vector2 OnScreen(const Ref<engine::GameObject>& target) {
        // The path starts with the main scene's name, which picks that scene's own UI Camera
        // rather than another object of the same name.
        auto camera = engine::GameObject::Find(std::string(SceneNames::Main) + "/UI Camera");
        const Vector3 p = camera->GetComponent<engine::Camera>()->WorldToScreenPoint(target->transform()->position());
        return {p.x, p.y};
    }
    void TapOn(const Ref<engine::GameObject>& target) {
        // An inactive target fails here with its name, instead of as a tap on an empty spot. The
        // failure returns from TapOn only, and the calling case goes on.
        ASSERT_TRUE(target && target->activeInHierarchy()) << (target ? target->name() : "nothing");
        TapAt(OnScreen(target));
    }
    int CountLogs(const std::string& contains) const {
        int n = 0;
        // Plain substring search, not a pattern. A message counts once however often the text
        // occurs in it.
        for (const auto& l : logs) n += l.second.find(contains) != std::string::npos;
        return n;
    }

    // Plain pointers to components of the open level, set by OpenNewLevel. They are of use only
    // while that level is open, so a case must not touch them after going back to the menu.
    Scripts::LevelStart* start = nullptr;
    Bar::MainSceneMenu2* menu = nullptr;
    Scripts::TouchControl::ToolController* tools = nullptr;
    std::vector<std::pair<engine::LogType, std::string>> logs;

private:
    int m_LogHook = 0;
};

TEST_F(MenuBarHosted, EachMachineOfTheRowBecomesActiveWithItsTrackAndTheBallIsHeardPainting) {
    // Started before the level opens, so sounds from the opening are in the trace as well.
    engine::AudioTrace::Start();
    OpenNewLevel();
    if (HasFatalFailure()) return;
    auto& panel = *menu->characterPanel;
    ASSERT_FALSE(panel.characterButtons.empty());
    // The order matters further down, where the front button is tapped to get the ball back.
    EXPECT_EQ(panel.characterButtons.front()->GetComponent<Bar::SelectCharacterButton>()->targetCharacter->name(),
              "Ball");
    for (const auto& button : panel.characterButtons) {
        auto select = button->GetComponent<Bar::SelectCharacterButton>();
        auto character = select->targetCharacter->GetComponent<Scripts::Characters::Character>();
        ASSERT_TRUE(character);
        // Choosing a machine closes the row, so each round has to open it again from the toggle.
        TapOn(menu->charactersToggleButton->gameObject());
        EXPECT_FALSE(menu->charactersToggleButton->goingUp) << "the toggle goes as the row comes";
        // The button must be at rest before it is tapped, since TapOn reads its position once and
        // keeps the finger there.
        ASSERT_TRUE(FramesUntil([&] { return !select->animating; }, 10.0));
        EXPECT_FLOAT_EQ(button->transform()->localPosition().y, Bar::SelectCharacterButton::kShownHeight);
        TapOn(button);
        EXPECT_EQ(tools->activeCharacter().get(), character.get()) << select->targetCharacter->name();
        ASSERT_TRUE(panel.indicator && panel.indicator->activeSelf());
        EXPECT_EQ(panel.indicator->transform()->parent().get(), button->transform().get()) << "the marker moves";
        ASSERT_TRUE(Scripts::MusicSync::_instance);
        const int track = character->musicTrack;
        // The track may change some time after the tap, so this waits for it, up to the limit. The
        // sound check below builds its pattern from the same number: track 3 is looked for as
        // ".*Track3.*".
        ASSERT_TRUE(FramesUntil([&] { return Scripts::MusicSync::_instance->currentTrack() == track; }, 10.0))
            << select->targetCharacter->name();
        EXPECT_TRUE(pipkin_test::Heard(".*Track" + std::to_string(track) + ".*"))
            << "heard: " << pipkin_test::HeardClips();
        // Both movements must end before the next round, which taps the toggle straight away.
        ASSERT_TRUE(FramesUntil([&] { return !select->animating && !menu->charactersToggleButton->animating; }, 10.0));
        EXPECT_FLOAT_EQ(button->transform()->localPosition().y, Bar::SelectCharacterButton::kHiddenHeight)
            << "the row closes";
    }

    // The ball rolls across the meadow, painting it cell by cell with a splash.
    auto ball = Current<Scripts::Characters::BallCharacter>();
    ASSERT_TRUE(ball);
    TapOn(menu->charactersToggleButton->gameObject());
    ASSERT_TRUE(FramesUntil(
        [&] { return !panel.characterButtons.front()->GetComponent<Bar::SelectCharacterButton>()->animating; }, 10.0));
    TapOn(panel.characterButtons.front());
    ball->ToggleSwitch(true);
    // Idling and speed are written again before each of the 120 frames, so the roll lasts the
    // whole stretch even if the ball's own update changes them.
    for (int i = 0; i < 120; ++i) {
        ball->isIdling = false;
        ball->ballRotationSpeed = {6.0f, 0.0f};
        Frames(1);
    }
    EXPECT_TRUE(pipkin_test::Heard(".*ballSplash.*")) << "heard: " << pipkin_test::HeardClips();
}

TEST_F(MenuBarHosted, TheWheelPicksByRingAndAngleDeadBandsDoNothingAndATapOutsideClosesIt) {
    OpenNewLevel();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(menu->colorWheelButton && menu->colorWheelButton->activeInHierarchy());
    TapOn(menu->colorWheelButton);
    Frames(2);
    ASSERT_TRUE(menu->colorWheel && menu->colorWheel->gameObject()->activeInHierarchy());
    // Photos are held off while the wheel is open. The end of the case checks that closing it
    // gives them back.
    EXPECT_FALSE(menu->canTakePhoto);
    EXPECT_FALSE(menu->photoButton->activeSelf());
    EXPECT_EQ(menu->colorWheel->swatches.size(), 32u) << "two rings of 16 from the templates";
    for (const auto& swatch : menu->colorWheel->swatches) {
        auto sprite = swatch->GetComponent<GamesKit::UISprite>();
        ASSERT_TRUE(sprite && sprite->atlas());
        EXPECT_TRUE(sprite->panel()) << "the wheel's panel draws its swatches";
    }
    ASSERT_TRUE(menu->colorWheel->block) << "the preview block";
    auto* world = Scripts::Map::World::Current();
    ASSERT_TRUE(world);
    // The wheel's distances are in its own units, and its grandparent's scale turns them into
    // screen pixels.
    const float scale = menu->colorWheel->transform()->parent()->parent()->localScale().x;
    const Vector2 centre{engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f};
    // Gives the screen point at a distance and angle from the middle, with 0 degrees to the right
    // and angles growing upwards. For example, 120 units at 10 degrees is about (118.2, 20.8) from
    // the centre, times the scale.
    auto at = [&](float units, float degrees) {
        const float a = degrees * engine::Mathf::Deg2Rad;
        return centre + Vector2(std::cos(a), std::sin(a)) * units * scale;
    };
    // With 16 swatches a ring, each spans 22.5 degrees. At 120 units, 350 / 22.5 gives 15. At 100
    // units the inner ring adds 16, so 190 degrees gives 8 + 16 = 24. The tap at 150 units falls
    // in a dead band, so the 24 of the case before it stays; the order of the cases therefore
    // matters.
    struct Case {
        float units, degrees;
        int colour; // the current colour after the tap
    } cases[] = {{120, 10, 0}, {100, 10, 16}, {120, 350, 15}, {100, 190, 24}, {150, 10, 24}};
    for (const auto& c : cases) {
        TapAt(at(c.units, c.degrees));
        EXPECT_EQ(world->currentColor(), c.colour) << c.units << " units at " << c.degrees;
        EXPECT_TRUE(menu->colorWheel->gameObject()->activeInHierarchy()) << "still open";
    }
    EXPECT_NE(menu->colorWheel->blockTargetRotation, engine::Quat::identity) << "the preview block tilts";
    // A drag out to 200 units picks on the way and leaves the wheel open.
    engine::Input::InjectTouch(1, engine::TouchPhase::Began, at(120, 40));
    Frames(2);
    // Moves through 125, 150, 175 and 200 units at one angle, so the finger crosses the dead band
    // and ends beyond the rings.
    for (float r = 125; r <= 200; r += 25) {
        engine::Input::InjectTouch(1, engine::TouchPhase::Moved, at(r, 40));
        Frames(1);
    }
    engine::Input::InjectTouch(1, engine::TouchPhase::Ended, at(200, 40));
    Frames(2);
    // 40 / 22.5 gives swatch 1. The colour was 24 before, so the drag did pick, and its outer part
    // did not undo that.
    EXPECT_EQ(world->currentColor(), 1);
    EXPECT_TRUE(menu->colorWheel->gameObject()->activeInHierarchy()) << "a drag never closes";
    // The same point where the drag ended, but this time the finger also goes down there.
    TapAt(at(200, 40));
    EXPECT_FALSE(menu->colorWheel->gameObject()->activeInHierarchy()) << "a tap at 200 closes";
    EXPECT_TRUE(menu->canTakePhoto);
    EXPECT_TRUE(menu->photoButton->activeSelf());
    EXPECT_FALSE(menu->colorWheel->block->activeSelf());
    // The paint button's face wears the colour, lightened.
    auto face = menu->colorWheelButton->transform()->Find("Picture")->gameObject()->GetComponent<GamesKit::UISprite>();
    // Colour 1 is what the drag left. The blend moves each channel 35 percent of the way to white,
    // so 0.2 becomes 0.48.
    const auto expected = engine::Color::Lerp(world->colorForBlockType(1), engine::Color::white(), 0.35f);
    EXPECT_NEAR(face->color().r, expected.r, 1e-3f);
    EXPECT_NEAR(face->color().g, expected.g, 1e-3f);
    EXPECT_NEAR(face->color().b, expected.b, 1e-3f);
}

TEST_F(MenuBarHosted, APhotoIs1024SquareWithTheLogoInTheCornerGoesToTheAlbumAndOnlyOneTextureLives) {
    const fs::path album = engine::Paths::picturesPath() / "Pipkin";
    // Pictures already in the album are noted first, so the count at the end covers only those
    // this case adds. The folder may not exist yet, and iterating over an absent one would throw.
    std::set<fs::path> before;
    if (fs::exists(album))
        for (const auto& entry : fs::directory_iterator(album)) before.insert(entry.path());
    OpenNewLevel();
    if (HasFatalFailure()) return;
    auto photo = menu->photoButton->GetComponent<Bar::PhotoButton>();
    ASSERT_TRUE(photo);
    ASSERT_GT(photo->logoWidth, 0) << "the logotype loads";
    // Weak references, so that watching the textures does not keep them alive and spoil the count.
    std::vector<engine::WeakRef<engine::Texture2D>> shown;
    int lastWidth = 0, lastHeight = 0;
    int albumFails = 0;
    for (int round = 0; round < 3; ++round) {
        // The third album refuses the picture: logged, and the frame shows it all the same.
        photo->saveToAlbum = [&, round](const Ref<engine::Texture2D>& picture) {
            // The size is noted before the refusal, so the third picture is measured too.
            lastWidth = picture->width();
            lastHeight = picture->height();
            if (round == 2) return ++albumFails, false;
            return Scripts::Utilities::Screenshot::SaveScreenshot(picture);
        };
        TapOn(menu->photoButton);
        ASSERT_TRUE(photo->frame) << "round " << round;
        EXPECT_TRUE(menu->isTakingPhoto);
        EXPECT_FALSE(menu->backButton->activeSelf()) << "the bar goes";
        EXPECT_FALSE(menu->charactersToggleButton->goingUp);
        auto frame = photo->frame;
        // The frame can appear before its photo does, so the texture is waited for before it is
        // recorded.
        ASSERT_TRUE(FramesUntil([&] { return static_cast<bool>(frame->photo()); }, 10.0));
        shown.emplace_back(frame->photo());
        for (const auto& widget : frame->GetComponentsInChildren<GamesKit::UIWidget>())
            EXPECT_TRUE(widget->panel()) << widget->gameObject()->name() << ": the centre panel draws the frame";
        // Taps before the frame has settled are ignored.
        TapOn(frame->gameObject());
        EXPECT_FALSE(frame->isDone);
        // Both conditions are needed: presses accepted again, and the move into place over.
        ASSERT_TRUE(FramesUntil([&] { return !frame->disablePress && !frame->moveIn->enabled(); }, 10.0));
        int alive = 0;
        // A texture can be destroyed while something still holds a reference, so a successful Lock
        // alone does not count as alive. In the second round shown has two entries and one may
        // remain.
        for (const auto& t : shown) alive += t.Lock() && !t.Lock()->IsDestroyed();
        EXPECT_EQ(alive, 1) << "round " << round << ": only the photo shown has a texture";
        TapOn(frame->gameObject());
        ASSERT_TRUE(FramesUntil([&] { return !photo->frame; }, 10.0));
        EXPECT_FALSE(menu->isTakingPhoto);
        EXPECT_TRUE(menu->backButton->activeSelf()) << "the bar is back";
        EXPECT_TRUE(menu->photoButton->activeSelf());
    }
    for (const auto& t : shown) EXPECT_TRUE(!t.Lock() || t.Lock()->IsDestroyed()) << "no photo texture once closed";
    EXPECT_EQ(albumFails, 1);
    EXPECT_GE(CountLogs("not saved to the album"), 1);

    // The album has the first two, whole, 1024 square, the logotype 20 pixels from the right and
    // the bottom (its opaque pixels show as they are).
    int inAlbum = 0;
    for (const auto& entry : fs::directory_iterator(album)) {
        if (entry.path().extension() != ".png" || before.count(entry.path())) continue;
        ++inAlbum;
        engine::Texture2D picture(2, 2);
        ASSERT_TRUE(picture.LoadImageFromFile(entry.path()));
        EXPECT_EQ(picture.width(), 1024);
        EXPECT_EQ(picture.height(), 1024);
        int opaque = 0;
        // Every third pixel in both directions is compared, about a ninth of the logotype.
        for (int j = 0; j < photo->logoHeight; j += 3)
            for (int i = 0; i < photo->logoWidth; i += 3) {
                const auto& l = photo->logoColors[static_cast<size_t>(j * photo->logoWidth + i)];
                // A translucent pixel is mixed with the picture behind it, so its final colour
                // cannot be told from the logotype alone.
                if (l.a < 0.999f) continue;
                ++opaque;
                // Rows count from the bottom. A logotype 200 wide would start at column 804 and
                // end at 1003, leaving 20 columns to its right.
                const auto p = picture.GetPixel(1024 - photo->logoWidth - 20 + i, 20 + j);
                EXPECT_NEAR(p.r, l.r, 0.02f) << i << "," << j;
                EXPECT_NEAR(p.g, l.g, 0.02f) << i << "," << j;
                EXPECT_NEAR(p.b, l.b, 0.02f) << i << "," << j;
            }
        // Without this, a logotype with no opaque pixel would pass with nothing compared.
        EXPECT_GT(opaque, 0);
    }
    EXPECT_EQ(inAlbum, 2);
    EXPECT_EQ(lastWidth, 1024) << "whatever the screen's size";
    EXPECT_EQ(lastHeight, 1024);
}

TEST_F(MenuBarHosted, ANotchOf132PixelsMovesTheControlsAndButtonsAndABottomBarLiftsTheRow) {
    const float w = 1024, h = 640;
    // Set before the level opens, so the inset is already there when its interface is built. It
    // takes 132 pixels off the left and 40 off the bottom.
    engine::Screen::SetSafeArea({132, 40, w - 132, h - 40});
    OpenNewLevel();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(tools->GetComponent<Scripts::GUI::GuiNotchPositioner>()) << "on the tool controller";
    // 0.6 * 132 is 79.2 pixels.
    EXPECT_NEAR(tools->notchOffset, 0.6f * 132, 0.5f) << "the controls keep 0.6 of the inset clear";
    // The back button and the photo button move right by 0.6 of the inset, from where they stand
    // without one.
    const float uiScale = h / 768.0f, barScale = w / 1050.0f;
    // World x is 0 at the middle of the screen. Here uiScale is about 0.833, so the expected place
    // is -512 + 58.3 + 79.2, about -374.5.
    EXPECT_NEAR(start->backButton->transform()->position().x, -w / 2 + 70 * uiScale + 0.6f * 132, 0.5f);
    EXPECT_NEAR(menu->photoButton->transform()->position().x, barScale * (-525 + 300) + 0.6f * 132, 0.5f);
    // The row and its toggle rest higher by the 40-pixel bottom bar, in the bar's units.
    auto& panel = *menu->characterPanel;
    TapOn(menu->charactersToggleButton->gameObject());
    auto first = panel.characterButtons.front()->GetComponent<Bar::SelectCharacterButton>();
    ASSERT_TRUE(FramesUntil([&] { return !first->animating; }, 10.0));
    // The heights are local to the bar, so the 40 pixels are divided by its scale of about 0.975,
    // giving 41.02. The row rests at 71.02, and the toggle below at 101.02.
    EXPECT_NEAR(first->transform()->localPosition().y, 30 + 40 / barScale, 0.01f);
    // Choosing a machine closes the row and brings the toggle back, which is what the next wait is
    // for.
    TapOn(panel.characterButtons.front());
    ASSERT_TRUE(FramesUntil([&] { return !menu->charactersToggleButton->animating; }, 10.0));
    EXPECT_NEAR(menu->charactersToggleButton->transform()->localPosition().y, 60 + 40 / barScale, 0.01f);
}

TEST_F(MenuBarHosted, ANewLevelWhoseBackSaveFailsStaysOpenAndBackWorksOnceItSaves) {
    OpenNewLevel();
    if (HasFatalFailure()) return;
    auto back = start->backButton->GetComponent<Scripts::MainScene::BackButton>();
    ASSERT_TRUE(back);
    // The working hook is kept so that the second attempt can save as usual.
    auto write = back->hooks.writeThumbnail;
    back->hooks.writeThumbnail = [](const fs::path&) { return false; };
    BackKey();
    // Nothing is expected to happen, so there is no condition to wait for; a fixed run of frames
    // gives a wrong return to the menu time to show.
    Frames(60);
    EXPECT_TRUE(Current<Scripts::MainSceneController>()) << "the level stays";
    // The click must be forgotten after the failure, so that the second back key below counts as a
    // new one.
    EXPECT_FALSE(back->didClickBack);
    EXPECT_TRUE(menu->canTakePhoto);
    auto input =
        engine::GameObject::Find(std::string(SceneNames::Main) + "/UI Camera")->GetComponent<GamesKit::UICamera>();
    EXPECT_TRUE(input->enabled()) << "the child can tap again";
    EXPECT_EQ(CountLogs("could not be saved; it stays open"), 1);
    back->hooks.writeThumbnail = write;
    BackKey();
    ASSERT_TRUE(SettledOn<Scripts::MenuSceneController>());
}

} // namespace
} // namespace Tinkra

// The older menu pieces on a stand-in: the three level boxes from the game's own "Menu/LevelBox"
// under a finger (lid clips, the choice, the menu told half a second after the lift) and the
// four-a-page pager sliding its empty pages in.
#include "games/inventions/scenes/LevelBoxes.h"
#include "games/inventions/scenes/MenuSceneMenu.h"

#include "framework/core/AssetBundles/AssetBundleLoader.h"
#include "framework/core/AssetBundles/AssetBundleLoaderRequest.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace Tinkra::Scripts::GUI::MenuScene {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// The tests build the menu pieces by hand on top of the game's loaded bundle and asset scope. The
// first passes finger positions straight to the boxes' handlers and reads back the choice, the
// lid's clip and the play button, which shows whether the menu has been told. The second turns the
// pager's pages and reads their positions and entries. Both depend on exact frame counts at 60
// frames a second, so a frame added or dropped shifts what they measure.
class LevelBoxesTests : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterLevelBoxes();
        bundle = VumoCore::AssetBundles::AssetBundleLoader::LoadAsync("tinkra");
        // The load is asynchronous, so frames must run until it is done before the bundle can be
        // checked and the asset scope loaded.
        ASSERT_TRUE(FramesUntil([&] { return bundle->isDone(); }));
        ASSERT_TRUE(bundle->assetBundle()) << "the game's bundle";
        VumoScopedAssetMaps::ScopedAssetMap::LoadAssetScope("Tinkra");
    }
    void TearDown() override {
        // TearDown also runs when SetUp stopped early, so the request may still be null. It is
        // disposed before the engine fixture comes down.
        if (bundle) bundle->Dispose();
        EngineFixture::TearDown();
    }
    std::shared_ptr<VumoCore::AssetBundles::AssetBundleLoaderRequest> bundle;
};

TEST_F(LevelBoxesTests, AFingerPressesALidChoosesItsBoxAndTheLiftTellsTheMenuHalfASecondLater) {
    engine::Screen::SetSize(1200, 800);
    auto eye = GameObject::Create("Eye");
    // The camera stands at height 0.45, the same height over() aims at, so the middle box projects
    // to the centre of the screen.
    eye->transform()->SetPosition({0.0f, 0.45f, -4.0f});
    auto camera = eye->AddComponent<engine::Camera>();
    // The menu only hears of the choice here: it stays asleep.
    auto menuObject = GameObject::Create("Menu");
    // The object is switched off before the component goes on, so the menu does not wake with most
    // of its parts unset. Its play button starts active and serves as the sign that the menu was
    // told.
    menuObject->SetActive(false);
    auto menu = menuObject->AddComponent<MenuSceneMenu>();
    menu->playButton = GameObject::Create("PlayButton");
    auto boxes = GameObject::Create("LevelBoxes")->AddComponent<LevelBoxes>();
    boxes->menu = menu;
    boxes->camera = camera;
    Frames(1);

    ASSERT_EQ(boxes->boxes.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const auto& box = boxes->boxes[static_cast<size_t>(i)];
        // Box i stands at x = i - 1, so the three are at -1, 0 and 1, and over() uses the same
        // rule.
        EXPECT_TRUE(engine::ApproximatelyEqual(box->transform()->localPosition(), Vector3(float(i - 1), 0, 0))) << i;
        ASSERT_TRUE(box->lid) << i << ": the template's model with its clips";
        for (const char* clip : {kLidFingerDown, kLidFingerOut, kLidFingerUp})
            EXPECT_TRUE(box->lid->GetClip(clip)) << i << " " << clip;
    }
    auto over = [&](int box) {
        const Vector3 p = camera->WorldToScreenPoint({float(box - 1), 0.45f, 0.0f});
        return Vector2(p.x, p.y);
    };
    // 0.45 of the 800 pixel height is 360, so the point lies at 400 + 360 = 760, still on the
    // screen but clear of the boxes.
    const Vector2 nowhere = over(1) + Vector2(0.0f, 0.45f * static_cast<float>(engine::Screen::height()));

    enum class Finger { Down, Move, Up };
    // The lid being watched need not belong to the box under the finger: when the finger slides
    // from box 0 to box 1, it is lid 0 that plays its clip.
    struct Step {
        Finger finger;
        int over; // a box, or -1 for empty space
        int chosen;
        int lidBox;
        const char* lidClip; // the clip that box's lid plays after the step, or null for none
    };
    // Still over the chosen box (the third step) the pressed lid stays down.
    const Step steps[] = {
        {Finger::Down, -1, -1, 1, nullptr},   {Finger::Down, 0, 0, 0, kLidFingerDown},
        {Finger::Move, 0, 0, 0, nullptr},     {Finger::Move, 1, -1, 0, kLidFingerOut},
        {Finger::Up, 1, -1, 1, nullptr},      {Finger::Down, 2, 2, 2, kLidFingerDown},
        {Finger::Up, 2, -1, 2, kLidFingerUp},
    };
    int n = 0;
    // The steps cover three touches. A press on empty space chooses nothing. A press on box 0
    // chooses it until the finger slides to box 1, which drops the choice without taking box 1, so
    // lifting there does nothing. A press and lift on box 2 is the one that reaches the menu.
    for (const Step& s : steps) {
        const Vector2 at = s.over < 0 ? nowhere : over(s.over);
        if (s.finger == Finger::Down) boxes->HandleFingerDown(at);
        else if (s.finger == Finger::Move) boxes->HandleFingerMove(at);
        else boxes->HandleFingerUp(at);
        const auto& lid = boxes->boxes[static_cast<size_t>(s.lidBox)]->lid;
        // The last lift also expects an empty selection, so selected is already cleared while the
        // word to the menu is still to come.
        if (s.chosen < 0) EXPECT_FALSE(boxes->selected) << "step " << n;
        else EXPECT_EQ(boxes->selected, boxes->boxes[static_cast<size_t>(s.chosen)]) << "step " << n;
        if (s.lidClip) EXPECT_TRUE(lid->IsPlaying(s.lidClip)) << "step " << n << " " << s.lidClip;
        else EXPECT_FALSE(lid->isPlaying()) << "step " << n;
        // Forty frames are about 0.67 seconds, longer than the half second delay, so a wrongly
        // told menu would show. They also let a lid's clip end before the next step expects
        // silence. The last lift runs no frames here because its delay is measured after the loop.
        if (s.finger != Finger::Up || s.over != 2) {
            Frames(40);
            EXPECT_TRUE(menu->playButton->activeSelf()) << "step " << n << ": the menu is not told";
        }
        ++n;
    }
    Frames(24); // 0.4 s after the lift
    EXPECT_TRUE(menu->playButton->activeSelf()) << "not before half a second";
    // With the 24 before, this makes 36 frames or 0.6 seconds, past the half second that falls at
    // frame 30.
    Frames(12);
    EXPECT_FALSE(menu->playButton->activeSelf()) << "the menu chose the box and hid its play button";
}

TEST_F(LevelBoxesTests, ThePagerShowsFourFilesAPageEachPageSlidingInFromAScreenWidthAtTwoWidthsASecond) {
    engine::Screen::SetSize(1200, 800);
    const float width = 1200.0f;
    auto sprite = GameObject::Create("LevelSprite")->AddComponent<LevelSprite>();
    // A frame of zero length lets the page be made without sliding, so its exact starting place
    // can be read.
    Frames(1, 0.0);
    ASSERT_TRUE(sprite->currentPage);
    EXPECT_TRUE(sprite->files.empty());
    // An empty list still counts as one page, not none.
    EXPECT_EQ(sprite->pageCount(), 1);
    EXPECT_TRUE(sprite->currentPage->entries.empty()) << "nothing fills the list";
    EXPECT_FLOAT_EQ(sprite->currentPage->transform()->localPosition().x, width) << "from the right";
    Frames(15); // a quarter second: half way
    EXPECT_NEAR(sprite->currentPage->transform()->localPosition().x, width / 2, 1.0f);
    // The whole slide takes 30 frames, at 1200 / 2400 = 0.5 seconds. This brings the count to 31,
    // one to spare.
    Frames(16);
    EXPECT_FALSE(sprite->currentPage->sliding());
    EXPECT_FLOAT_EQ(sprite->currentPage->transform()->localPosition().x, 0.0f);

    // The handle is kept from before the page turn, so that it can be seen to test false once the
    // old page is destroyed.
    auto first = sprite->currentPage->gameObject();
    // There is only one page, yet going back still makes a new one and slides it in from the other
    // side.
    sprite->PreviousPage();
    Frames(1, 0.0);
    EXPECT_FALSE(first) << "the old page goes";
    EXPECT_EQ(sprite->transform()->childCount(), 1);
    EXPECT_FLOAT_EQ(sprite->currentPage->transform()->localPosition().x, -width) << "from the left";
    Frames(31);
    EXPECT_FLOAT_EQ(sprite->currentPage->transform()->localPosition().x, 0.0f);

    // Were it given files, its pages would hold four each, the last the rest.
    sprite->files = {"a", "b", "c", "d", "e", "f"};
    struct Case {
        int index;
        size_t entries;
        const char* first;
    };
    // Six files make two pages: page 0 holds a to d, and page 1 starts at the fifth file with e
    // and f. Index 2 is past the end and wraps round to page 0.
    for (const Case& c : {Case{0, 4, "a"}, Case{1, 2, "e"}, Case{2, 4, "a"}}) {
        sprite->ShowPage(c.index, 1);
        EXPECT_EQ(sprite->pageCount(), 2);
        // The entries are read without running a frame, so ShowPage must fill the page itself. The
        // size is asserted first because front() on an empty list is undefined.
        ASSERT_EQ(sprite->currentPage->entries.size(), c.entries) << c.index;
        EXPECT_EQ(sprite->currentPage->entries.front(), c.first) << c.index;
    }
}

} // namespace
} // namespace Tinkra::Scripts::GUI::MenuScene

// Two more of the menu's older listing pieces, kept for any scene that places them. LevelBoxes
// lays out three boxes from "Menu/LevelBox" side by side and answers fingers on them: a finger
// coming down on a box presses its lid and chooses it, sliding off lets the lid back up and drops
// the choice, lifting over the chosen box springs the lid open and, half a second later, tells the
// menu the box was chosen. LevelSprite pages through its level files four to a page, each page
// sliding in from a screen width away; its file list starts empty and nothing fills it, so every
// page it shows is empty.
#pragma once

#include "games/inventions/Export.h"

#include "games/kit/touch/TouchPasses.h"
#include "games/kit/touch/TouchReader.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace engine {
class Animation;
class Camera;
struct Gesture;
} // namespace engine

namespace Tinkra::Scripts::GUI::MenuScene {

class MenuSceneMenu;

// The template the boxes are made from and the lid's clips.
inline constexpr const char* kLevelBoxTemplate = "Menu/LevelBox";
inline constexpr const char* kLevelBoxBuilder = "Tinkra.LevelBox";
inline constexpr const char* kLidFingerDown = "FingerDown";
inline constexpr const char* kLidFingerOut = "FingerOut";
inline constexpr const char* kLidFingerUp = "FingerUp";

class GAMES_INVENTIONS_API LevelBox : public engine::Component {
public:
    static constexpr float kSelectDelay = 0.5f;

    // The lid's clips; found among the box's children when not set.
    engine::Ref<engine::Animation> lid;
    engine::WeakRef<MenuSceneMenu> menu;

    // The finger came down on the box.
    void FingerDown();
    // The finger slid off the box.
    void FingerOut();
    // The finger lifted over the box: the lid opens and the menu hears of it after the delay.
    void FingerUp();

    void Awake() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

private:
    void PlayLid(const char* clip);
    engine::Routine SelectAfterDelay();
};

class GAMES_INVENTIONS_API LevelBoxes : public engine::Component {
public:
    static constexpr int kBoxes = 3;

    engine::WeakRef<MenuSceneMenu> menu;
    // The camera the fingers are seen through; the main camera when not set.
    engine::Ref<engine::Camera> camera;
    std::vector<engine::Ref<LevelBox>> boxes;
    engine::Ref<LevelBox> selected;

    // Finger positions in screen pixels.
    void HandleFingerDown(const engine::Vector2& position);
    void HandleFingerMove(const engine::Vector2& position);
    void HandleFingerUp(const engine::Vector2& position);
    // The box under a screen point, or null.
    engine::Ref<LevelBox> BoxAt(const engine::Vector2& position) const;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Gesture(const engine::Gesture& gesture);

    GamesKit::TouchPasses m_Passes{GamesKit::TouchPolicy{}};
    GamesKit::TouchReader m_Reader;
    std::vector<GamesKit::VTouchPtr> m_Touches;
};

// One page of the pager: its entries and its slide into place along local x.
class GAMES_INVENTIONS_API LevelGridPage : public engine::Component {
public:
    // Screen widths a second.
    static constexpr float kSlideSpeed = 2.0f;

    std::vector<std::string> entries;
    // Pixels along x still to go; the page stands at its place when 0.
    float offset = 0.0f;

    // Puts the page one screen width away, on the right for `from` > 0, else on the left, to
    // slide into place.
    void SlideIn(int from);
    bool sliding() const { return offset != 0.0f; }

    void Update() override;
};

class GAMES_INVENTIONS_API LevelSprite : public engine::Component {
public:
    static constexpr int kPerPage = 4;

    // The level files the pages list: empty, and nothing fills it.
    std::vector<std::string> files;
    int page = 0;
    engine::Ref<LevelGridPage> currentPage;

    // At least one page, the empty one.
    int pageCount() const;
    // Shows page `index` in place of the current one, sliding in from the side `from` names.
    void ShowPage(int index, int from);
    void NextPage();
    void PreviousPage();

    void Start() override;
};

// The builder of "Menu/LevelBox" and the types above by name.
GAMES_INVENTIONS_API void RegisterLevelBoxes();

} // namespace Tinkra::Scripts::GUI::MenuScene

// LabController: the lab scene's controller. It keeps the app at 60 frames a second. When it
// starts it listens to every tool button's release and to the ways home (the round home button,
// the back button when the scene has one, the back key), and starts the room's ambience at the
// lab's level. A tool button released opens the tool's scene through the lab's scene switch (the
// camera flies to the tool as the veil comes down, "selectTool" sounds), unless a fade is already
// running, or the finger slid onto the button without the creature in the button's trigger: so a
// tap on a tool opens it, and so does dropping the creature onto it.
//
// Its two static calls are the game's clean-up on the way home: DestroyDDOLObjects lets go of the
// objects that live across the game's scenes (the sound manager's, the room ambience's), and
// CleanStaticObjects saves the progress while it is still there and then puts back every static of
// the game, so that the next visit starts anew.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"

#include <functional>

namespace Zintra {

class BackButton;
class SceneSwitch;
class STColliderButton;

class GAMES_ELEMENTS_LAB_API LabController : public engine::Component {
public:
    // Within this distance the creature counts as near a tool button.
    static constexpr float DELTA_LIMIT = 6.0f;
    static constexpr int kTargetFrameRate = 60;

    // The lab's back button, the way home (IsHomeButton).
    engine::Ref<BackButton> homeButton;
    // The lab's scene switch, set in the scene.
    engine::Ref<SceneSwitch> sceneSwitch;
    // Switches the scene's back button off as a tool opens (the scene hands it in; empty without
    // one).
    std::function<void()> switchOffBackButton;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The back button's handler: leaves the game.
    void OnBackButton();
    // The release handler of every tool button.
    void OnSTColliderButton(STColliderButton& button);
    // Leaves the game (ShellBridge::LeaveGame); false when this visit was left already.
    bool LeaveGame();
    bool HasLeft() const { return m_Left; }
    // How many tools this controller opened (tests read it).
    int ToolsOpened() const { return m_ToolsOpened; }

    // The controller of the lab on show, or null.
    static engine::Ref<LabController> Current();

    // The objects kept across the game's scenes go (the sound manager's and the room ambience's).
    static void DestroyDDOLObjects();
    // The progress saved, then every static of the game put back (ResetStatics), the creature's
    // kept element and status with them.
    static void CleanStaticObjects();
    // How many times CleanStaticObjects has run in this process (tests read it).
    static int TimesCleaned();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool m_Left = false;
    int m_ToolsOpened = 0;
};

} // namespace Zintra

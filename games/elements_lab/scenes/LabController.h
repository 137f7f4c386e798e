// LabController: the lab scene's controller. Each frame it listens for the ways home: the round
// home button (HomeButton, top left) and the back key (a desktop's Escape, a phone's back), both
// through ShellBridge::LeaveGame, once a visit. On its start it starts the room's ambience at the
// lab's level. Its two static calls are the game's clean-up on the way home: DestroyDDOLObjects
// lets go of the objects that live across the game's scenes (the sound manager's, the room
// ambience's), and CleanStaticObjects puts back every static of the game (the creature's kept
// element and status among them), so that the next visit starts anew.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"

namespace Zintra {

class HomeButton;

class GAMES_ELEMENTS_LAB_API LabController : public engine::Component {
public:
    engine::Ref<HomeButton> homeButton;

    void Start() override;
    void Update() override;

    // Leaves the game (ShellBridge::LeaveGame); false when this visit was left already.
    bool LeaveGame();
    bool HasLeft() const { return m_Left; }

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
};

} // namespace Zintra

// The game's interface buttons over GUI_Button_Abstract: back (to the scene named on it), home
// (out of the game), Play (a new game in the waiting room) and the night panel's reset; and the
// screen-aligned piece that claims touches without acting on them. The back key reaches the live
// home button first, else the live back button (the touch handler asks them).
#pragma once

#include "games/animal_doctor/Export.h"

#include "games/animal_doctor/kit/GUI_Button_Abstract.h"
#include "games/animal_doctor/systems/GUI_Controller.h"

#include <functional>
#include <string>

namespace Pawlo {

class GAMES_ANIMAL_DOCTOR_API GUI_Button_Back : public GUI_Button_Abstract {
public:
    std::string LoadLevelName;
    GUI_Controller::TransitionType TransitionType = GUI_Controller::TransitionType::Curtain;
    static inline GUI_Button_Back* Instance = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void NotifyTouchFinish() override { GoBack(); }
    // Nothing during a switch, while an animal is being picked, or without a scene to go to.
    bool GoBack();
};

class GAMES_ANIMAL_DOCTOR_API GUI_Button_Home : public GUI_Button_Abstract {
public:
    static constexpr const char* kAway = "ResetButtonAway";

    engine::Ref<engine::Animation> ResetFlerp;
    static inline GUI_Button_Home* Instance = nullptr;
    // The way out of the game, handed in by the shell's side (scenes/ShellBridge); answers whether
    // the game is being left now.
    static inline std::function<bool()> leaveGame;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void NotifyTouchFinish() override { GoHome(); }
    // With a night panel it always leaves, after the panel went away; without one, not while a
    // navigation is under way. Answers whether it acted.
    bool GoHome();
    // A release on the button, as a finger would give it.
    void MochTouchFinish();

private:
    engine::Routine LeaveAfterPanel();
};

class GAMES_ANIMAL_DOCTOR_API GUI_Button_Play : public GUI_Button_Abstract {
public:
    static constexpr const char* kWaitingRoom = "_CharacterSelect";
    bool cross_promotion_enabled = true;

    void Start() override;
    void NotifyTouchFinish() override;
};

class GAMES_ANIMAL_DOCTOR_API GUI_Button_Reset : public GUI_Button_Abstract {
public:
    engine::Ref<engine::Animation> ResetFlerp;
    void NotifyTouchFinish() override;

private:
    engine::Routine ResetAfterPanel();
};

class GAMES_ANIMAL_DOCTOR_API GUI_BasicObject : public GUI_Element {
public:
    void Start() override;
};

// Refreshes the night panel's two buttons from where they stand now.
GAMES_ANIMAL_DOCTOR_API void RefreshFlerpButtons();

} // namespace Pawlo

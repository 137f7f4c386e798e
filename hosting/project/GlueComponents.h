// Small components that adapt single hosted games to the shell or to the devices; each is placed
// in a game's scene or made by a game's code, and no shell code calls them:
//   AotTypeEnforcer                  a marker the inventions game's scenes carry (no behaviour here)
//   AutoScalePanel                   scales a panel with the screen width (width / 500)
//   AndroidPanelStretch              scales a panel with the screen height
//   NotDisablePreviousSceneTransition keeps the previous scene visible until the new one comes in
//   SceneDirector, LabSceneDirector  move to a named scene of the current game once navigation is free
//   UIDisabler                       hides a home button while the animal doctor's game is done
//   IntroSceneActivator              resets the character maker before it hands back to the menu
// What a game supplies to them (its done flag, its resets) it installs through their hooks.
#pragma once

#include "hosting/Export.h"

#include "framework/presentation/Navigation/SceneTransition.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string>
#include <vector>

class AotTypeEnforcer : public engine::Component {};

namespace PipkinApp::Project {
// Forgets what the games installed into the glue components (their hooks, flags and target scene).
void ResetGlueComponentsForTesting();
} // namespace PipkinApp::Project

class HOSTING_API AutoScalePanel : public engine::Component {
public:
    void Start() override;
    void Update() override;

private:
    void Apply();
    int m_Width = -1, m_Height = -1;
};

class HOSTING_API AndroidPanelStretch : public engine::Component {
public:
    float relativeSize = 1.0f;
    bool applyToiOS = false; // not read
    void Start() override;
    void Update() override;

private:
    void Apply();
    int m_Width = -1, m_Height = -1;
};

class HOSTING_API NotDisablePreviousSceneTransition : public VumoNavigation::SceneTransition {
public:
    engine::Ref<VumoNavigation::SceneController> PreviousSceneController;

    // A new transition on the object "NotDisablePreviousSceneTransition" under the current scene root.
    static engine::Ref<NotDisablePreviousSceneTransition> Create();

    void OnSceneDidTransitionOut(const engine::Ref<VumoNavigation::SceneController>& sceneController,
                                 const engine::Ref<VumoNavigation::SceneTransition>& transition) override;
    void OnSceneWillTransitionIn(const engine::Ref<VumoNavigation::SceneController>& sceneController,
                                 const engine::Ref<VumoNavigation::SceneTransition>& transition) override;
};

// Navigates to TargetScene (a scene of the loaded game scopes, by file name without extension)
// once no other navigation runs.
class HOSTING_API SceneDirector : public engine::Component {
public:
    static std::string& TargetScene(); // "Lab" until a game sets another
    static constexpr const char* SceneExtension = ".scene";
    void Start() override;

    static engine::Routine NavigateWhenFree(std::string target);
};

class LabSceneDirector : public engine::Component {
public:
    std::string TargetScene = "Lab";
    void Start() override;
};

class HOSTING_API UIDisabler : public engine::Component {
public:
    engine::Ref<engine::GameObject> homeButton;
    // The animal doctor game's done flag; installed by that game (false until then).
    static std::function<bool()>& GameIsDone();
    void Update() override;
};

class HOSTING_API IntroSceneActivator : public engine::Component {
public:
    // What the character maker installs: its movie player's flag and its static resets, in the
    // order they must run before and after asking the navigator for the home scene.
    struct CharacterMakerHooks {
        std::function<void(bool)> SetIsGoingToProjectNav;
        std::vector<std::function<void()>> ResetBeforeLeaving;
        std::vector<std::function<void()>> ResetAfterLeaving;
        std::vector<std::function<void()>> DestroyPersistentObjects;
    };
    static CharacterMakerHooks& Hooks();
    // Set by the character maker before it loads its intro scene on the way back to the menu.
    static bool& ManuelActivate();

    engine::Ref<engine::GameObject> IntroSceneController;

    void Awake() override;
};

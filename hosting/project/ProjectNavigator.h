// ProjectNavigator: the one component that enters and leaves the hosted games. Entering goes
// through the loading scene: touch off, a spinner following the load's progress, the previous
// game left (or unused assets released), the screen rotation saved, the game's engine settings
// applied, its content loaded, its asset scope loaded, touch on, its main scene shown. Leaving
// goes through the transit scene: the game unloaded, the shell's engine settings back, its asset
// scope and scenes unloaded, the home scene shown. A load error goes to the error scene with the
// error kind, keeping the failed game current so that a retry or a return first unloads it.
//
// Navigations are routines under the keys "NavigateToContent", "NavigateToProject" and
// "NavigateToError", stepped once per frame; every wait polls at most once per frame. Requests in
// the wrong state throw InvalidOperationException; the Can and Try forms answer false instead.
//
// Events of one entry: WillNavigateToContent, (for a previous game) WillExitFromContent and
// DidExitFromContent, the game's activation hooks, then DidNavigateToContent or
// WillNavigateToError and DidNavigateToError. Of one exit: WillNavigateToProject,
// WillExitFromContent, DidExitFromContent, DidNavigateToProject (the last with the game that was
// left). A component of the persistent object "ProjectNavigator".
#pragma once

#include "hosting/Export.h"

#include "hosting/project/ContentInfo.h"
#include "hosting/project/LoadingSpinner.h"

#include "framework/core/Utils/Objects/CoroutineHelper.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/input/Screen.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace PipkinApp::Project {

enum class ProjectNavigatorState {
    Unknown = 0,
    Project = 1,
    NavigateToContent = 2,
    Content = 3,
    NavigateToProject = 4,
    NavigateToError = 5,
    Error = 6
};

HOSTING_API const char* ToString(ProjectNavigatorState state);
// A failed test's message names the value (GoogleTest's printer looks for PrintTo).
inline void PrintTo(ProjectNavigatorState state, std::ostream* os) { *os << ToString(state); }

class HOSTING_API ProjectNavigator : public engine::Component {
public:
    using ContentInfo = PipkinApp::Content::ContentInfo;
    using ContentLoaderError = PipkinApp::Content::ContentLoaderError;
    using ContentEvent = engine::Event<engine::Ref<ContentInfo>>;
    // The game, the error kind's name ("NoWifi") and the error message.
    using ErrorEvent = engine::Event<engine::Ref<ContentInfo>, const std::string&, const std::string&>;

    ContentEvent DidNavigateToContent, WillNavigateToContent, WillExitFromContent, DidExitFromContent,
        DidNavigateToProject, WillNavigateToProject;
    ErrorEvent DidNavigateToError, WillNavigateToError;

    // Made on first use (null once the app quits).
    static engine::Ref<ProjectNavigator> Instance();
    static engine::Ref<ProjectNavigator> ExistingInstance();
    // Runs once after the first scene has loaded: the shell's default engine settings are taken,
    // then the navigator is made, with no game, in Project.
    static void Init();

    ProjectNavigatorState State() const { return m_State; }
    void SetState(ProjectNavigatorState state) { m_State = state; }
    const engine::Ref<ContentInfo>& GetContentInfo() const { return m_ContentInfo; }
    void SetContentInfo(engine::Ref<ContentInfo> contentInfo) { m_ContentInfo = std::move(contentInfo); }
    ContentLoaderError GetContentLoaderError() const { return m_ContentLoaderError; }
    void SetContentLoaderError(ContentLoaderError error) { m_ContentLoaderError = error; }

    // Busy in Unknown and the three navigating states; otherwise the scene navigator's busy.
    bool IsBusy() const;
    bool IsReady() const { return !IsBusy(); }

    bool CanNavigateToContent(const engine::Ref<ContentInfo>& contentInfo,
                              bool isNavigationFromContentAuthorized) const;
    void NavigateToContent(const engine::Ref<ContentInfo>& contentInfo, bool isNavigationFromContentAuthorized);
    bool TryNavigateToContent(const engine::Ref<ContentInfo>& contentInfo, bool isNavigationFromContentAuthorized);
    bool CanNavigateToProject() const;
    // Every game's one exit, after it has cleared its own static state.
    void NavigateToProject();
    bool TryNavigateToProject();
    // Leaves the held game (its exit: unload routine, default settings, its scenes, the saved
    // rotation) without going to the menu; afterwards Project with no game. Without a game it only
    // sets Project. For callers that have already moved to a shell scene of their own.
    engine::Routine ExitContent();
    // Part of entering: no guard.
    void NavigateToError(ContentLoaderError errorType, std::string errorMessage);

    // The game's 3D physics, 2D physics, time settings and layer names, each when it has them.
    static void ApplyContentSettings(const ContentInfo& contentInfo);
    // The shell's own, as they stood before any game was entered.
    static void ApplyDefaultSettings();

    void SaveScreenAutoRotationAndOrientation();
    // Only when exactly four flags are saved; they are then gone.
    void ApplyScreenAutoRotationAndOrientation();
    void ClearScreenAutoRotationAndOrientation();
    bool HasSavedScreenRotation() const { return m_ScreenAutoRotationQueue.has_value(); }

    // A spinner from the template (or the default one) under the navigator, shown once the next
    // out-transition has covered the screen and removed when the following in-transition begins.
    engine::Ref<LoadingSpinner> CreateLoadingSpinner(const engine::Ref<engine::GameObject>& spinnerTemplate,
                                                     std::function<int()> progress);

    void OnApplicationQuit() override;
    void OnDestroy() override;

    static void ResetForTesting();

private:
    engine::Routine NavigateToContentImpl(engine::Ref<ContentInfo> contentInfo);
    engine::Routine NavigateToProjectImpl();
    engine::Routine NavigateToErrorImpl(ContentLoaderError errorType, std::string errorMessage);
    engine::Routine ExitFromContentImpl(engine::Ref<ContentInfo> contentInfo);
    engine::Routine DeactivateContent();
    engine::Routine UnloadContentScenes(engine::Ref<ContentInfo> contentInfo);
    engine::Routine WaitUntilSceneNavigatorIsReady();
    VumoUtils::CoroutineHelper& Helper();

    engine::Ref<ContentInfo> m_ContentInfo;
    std::unique_ptr<VumoUtils::CoroutineHelper> m_CoroutineHelper;
    ProjectNavigatorState m_State = ProjectNavigatorState::Unknown;
    ContentLoaderError m_ContentLoaderError = ContentLoaderError::None;
    std::optional<std::array<bool, 4>> m_ScreenAutoRotationQueue;
    engine::ScreenOrientation m_ScreenOrientation = engine::ScreenOrientation::Unknown;
};

} // namespace PipkinApp::Project

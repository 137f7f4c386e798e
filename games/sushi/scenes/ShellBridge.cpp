// The restaurant's way back to the shell (hosting/project/GameExit.h), with the navigator's
// consent asked first.
#include "games/sushi/scenes/ShellBridge.h"

#include "games/sushi/base/Statics.h"
#include "games/sushi/kit/LayerMask.h"

#include "hosting/project/ContentInfo.h"

#include "hosting/project/GameExit.h"
#include "hosting/project/LayerMask.h"
#include "hosting/project/ProjectNavigator.h"
#include "hosting/project/UIButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/io/ProcessState.h"

namespace Maroki {

namespace {

// Carries a visit from its beginning to the way home, and connects the shell's corner button and
// layer names to the game. BeginVisit and LeaveGame share one GameExit, created on first use and
// never deleted, with s_left kept beside it as the answer for HasLeft. BeginVisit also serves as
// the registered process-state reset, so both are put back together.
PipkinApp::Project::GameExit& Exit() {
    static auto* exit = new PipkinApp::Project::GameExit("sushi restaurant");
    return *exit;
}

const bool kLeaveReset = engine::ProcessState::Register(
    engine::ProcessState::Stage::Services, "sushi shell bridge: left this visit", [] { ShellBridge::BeginVisit(); });

} // namespace

void ShellBridge::BeginVisit() {
    s_left = false;
    Exit().BeginVisit();
}

bool ShellBridge::CanLeave() {
    auto navigator = PipkinApp::Project::ProjectNavigator::ExistingInstance();
    return !navigator || navigator->CanNavigateToProject();
}

bool ShellBridge::LeaveGame(const std::function<void()>& onAccepted) {
    if (!CanLeave()) return false;
    // The callback borrows onAccepted by reference, so it may only run while this call is still on
    // the stack.
    return Exit().Leave([&onAccepted] {
        if (onAccepted) onAccepted();
        ++ShellBridge::timesLeft;
        s_left = true;
        // Comes last, so the exit handlers above still see the statics as the visit left them.
        ResetStatics();
    });
}

void ShellBridge::AddCornerHomeButton(const engine::Ref<engine::GameObject>& button, std::function<void()> onPress) {
    if (!button) return;
    // A manager is added only where the canvas has none, so several buttons on one canvas share
    // it.
    if (auto canvas = button->GetComponentInParent<engine::Canvas>(true))
        if (!canvas->GetComponent<PipkinApp::UI::UIManager>())
            canvas->gameObject()->AddComponent<PipkinApp::UI::UIManager>();
    auto corner = button->AddComponent<PipkinApp::UI::UIButton>();
    corner->m_Corner = PipkinApp::UI::UIButton::Corner::TopLeft;
    corner->m_RelativeSize = kHomeButtonSize;
    corner->m_RelativePadding = kHomeButtonPadding;
    // The handler is moved into the closure, so the button keeps it after this call returns; an
    // empty handler makes the press do nothing.
    corner->m_OnClick.Add([onPress = std::move(onPress)] {
        if (onPress) onPress();
    });
}

bool ShellBridge::PressCornerButton(const engine::Ref<engine::GameObject>& button) {
    // A null button and an object without a UIButton both end as a null corner, and so as false.
    auto corner = button ? button->GetComponent<PipkinApp::UI::UIButton>() : nullptr;
    if (!corner) return false;
    corner->Press();
    return true;
}

void ShellBridge::InstallLayerMap() {
    using Shell = PipkinApp::Content::LayerMask;
    LayerMask::InstallShell({
        [] {
            auto info = engine::Resources::Load<PipkinApp::Content::ContentInfo>("Maroki/ContentInfo");
            // Without the description or its tag manager the map is empty, and the lookups below
            // work on an empty list of names.
            if (!info || !info->m_TagManager) return LayerMask::Names{};
            return info->m_TagManager->layers;
        },
        [](const LayerMask::Names& map, const std::string& name) { return Shell::NameToLayer(map, name); },
        [](const LayerMask::Names& map, int layer) { return Shell::LayerToName(map, layer); },
        [](const LayerMask::Names& map, const LayerMask::Names& names) { return Shell::GetMask(map, names); },
    });
}

} // namespace Maroki

// Entry and exit of the ghost-house game: Main -> Intro -> Start -> Base, and the home button's
// way back through "Main" to the shell.
#include "games/ghost_house/scenes/GameFlow.h"

#include "games/ghost_house/base/Events.h"
#include "games/ghost_house/base/Statics.h"
#include "games/ghost_house/ghost/Ghost.h"
#include "games/ghost_house/house/Doors.h"
#include "games/ghost_house/house/RoomsHandler.h"
#include "games/ghost_house/house/VictimRoster.h"
#include "games/ghost_house/kit/DepthHandler.h"
#include "games/ghost_house/kit/MeshAssetLoader.h"
#include "games/ghost_house/kit/ObjExporter.h"
#include "games/ghost_house/kit/VirtualTouch.h"
#include "games/ghost_house/scenes/GameScenes.h"
#include "games/ghost_house/scenes/ShellBridge.h"

#include "games/kit/scene/EngineAnalyticsOff.h"

#include "framework/presentation/Navigation/SceneNavigator.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace Wispen {

// Main scene -----------------------------------------------------------------------------------

engine::Routine DelayedActivator::Run() {
    co_await engine::WaitForSeconds(delay);
    // BuildMain leaves the starter object switched off, so this call is what sets MainSceneStarter
    // going. After a repeated wait the object may already be active, and then nothing happens.
    if (starterObject && !starterObject->activeSelf()) starterObject->SetActive(true);
}

engine::Routine MainSceneStarter::Run() {
    const bool open = shouldOpenTheGame;
    // The flag is static, so it outlives the scene: the first load of Main reads true, opens the
    // game and leaves false; the load made by FadeOutAndLeave reads false, closes the game and
    // leaves true for the next visit.
    shouldOpenTheGame = !shouldOpenTheGame;
    if (open) {
        auto busy = [] {
            auto nav = VumoNavigation::SceneNavigator::ExistingInstance();
            return nav && nav->IsBusy();
        };
        while (busy()) co_await engine::NextFrame();
        MeshAssetLoader::EnsureScope();
        engine::SceneManager::LoadSceneAsync(m_SceneName, engine::LoadSceneMode::Additive);
        co_return;
    }
    // The game's statics, each put back by the reset registered beside it; what a visit leaves for
    // the next (the victims per room, the tutorial, the start room, the clock) stays.
    ResetStatics();
    if (m_DelayableSceneController) m_DelayableSceneController->SetActive(true);
    ShellBridge::NavigateToProject();
}

// A new game inside the visit -------------------------------------------------------------------

void StartAgain(const std::string& startRoom) {
    RoomsHandler::Reset();
    // Set after Reset(), so the caller's room stands whatever Reset() does to the field.
    RoomsHandler::startRoom = startRoom;
    VictimMetaData::currentVictim.clear();
    DepthHandler::ClearAllDepthHandlers();
    GhostContainer::ResetStatics();
}

// Intro ------------------------------------------------------------------------------------------

void Intro::DisableEngineAnalytics() { GamesKit::EngineAnalyticsOff::SwitchOff(); }

void Intro::Start() {
    LogHandler::Init();
    VictimMetaData::Load();
    // Single mode also unloads Main, which the starter kept by loading Intro additively.
    engine::SceneManager::LoadSceneAsync(SceneNames::Start, engine::LoadSceneMode::Single);
}

// Home button and fader ---------------------------------------------------------------------------

void WispenUIManager::OnEnable() {
    m_ShowListener = Messenger::AddListener<>(Events::ShowUIButton, std::function<void()>([this] { ShowUIButton(); }));
}

void WispenUIManager::OnDisable() { m_ShowListener.Reset(); }

void WispenUIManager::SetButtonAlpha(float a) {
    m_ButtonAlpha = a;
    for (auto* r : m_ButtonGroup) {
        if (!r) continue;
        auto m = r->material();
        engine::Color c = m->color();
        c.a = a;
        m->SetColor(c);
        r->SetEnabled(a > 0.0f);
    }
}

void WispenUIManager::SetFaderAlpha(float a) {
    m_FaderAlpha = a;
    if (!m_Fader) return;
    auto m = m_Fader->material();
    m->SetColor(engine::Color(0, 0, 0, a));
    m_Fader->SetEnabled(a > 0.0f);
}

void WispenUIManager::ShowUIButton() {
    if (m_HomeButton) m_HomeButton->SetEnabled(true);
    StartCoroutine("FadeInButton", FadeInButton());
}

engine::Routine WispenUIManager::FadeInButton() {
    co_await engine::WaitForSeconds(1.5f);
    float elapsed = 0.0f;
    while (elapsed < 1.0f) {
        co_await engine::WaitForEndOfFrame();
        elapsed += engine::Time::deltaTime();
        SetButtonAlpha(std::clamp(elapsed / 1.0f, 0.0f, 1.0f));
    }
    SetButtonAlpha(1.0f);
}

void WispenUIManager::OnHomeButtonClick() {
    if (m_Leaving) return; // one way out
    m_Leaving = true;
    // Otherwise both routines would write the button's alpha in the same frames. The name given to
    // StartCoroutine in ShowUIButton is what lets the fade be stopped here.
    StopCoroutine("FadeInButton");
    if (m_HomeButton) m_HomeButton->SetEnabled(false);
    StartCoroutine(FadeOutAndLeave());
}

engine::Routine WispenUIManager::FadeOutAndLeave() {
    float elapsed = 0.0f;
    const float start = m_ButtonAlpha;
    while (elapsed < 1.0f) {
        co_await engine::WaitForEndOfFrame();
        const float t = elapsed / 1.0f;
        SetFaderAlpha(std::clamp(t, 0.0f, 1.0f));
        // The ceiling is the alpha at the press, so a half-shown button doesn't jump brighter:
        // pressed at 0.4 it holds 0.4 until t reaches 0.6, then falls with 1 - t. The start value
        // is never below 0, as std::clamp needs of its upper bound here.
        SetButtonAlpha(std::clamp(1.0f - t, 0.0f, start));
        elapsed += engine::Time::deltaTime();
    }
    // Time is added after drawing, so the loop ends without drawing t = 1; these two calls reach
    // the end values before the scene changes.
    SetButtonAlpha(0.0f);
    SetFaderAlpha(1.0f);
    engine::SceneManager::LoadSceneAsync(SceneNames::Main, engine::LoadSceneMode::Single);
}

// Pause handler -----------------------------------------------------------------------------------

namespace {
struct PauseCallbacks {
    uint64_t nextId = 1;
    std::vector<std::pair<uint64_t, PauseHandler::PauseEvent>> list;
};
// Built at first use, so a callback can be registered even during another source file's static
// initialisation.
PauseCallbacks& pauseCallbacks() {
    static PauseCallbacks p;
    return p;
}
} // namespace

// Ids start at 1 and aren't reused, so an old id can't remove a newer callback. The function must
// hold a target: calling an empty std::function throws when the app resumes.
uint64_t PauseHandler::AddPauseEventCallback(PauseEvent fn) {
    auto& p = pauseCallbacks();
    p.list.emplace_back(p.nextId, std::move(fn));
    return p.nextId++;
}

void PauseHandler::RemovePauseEventCallback(uint64_t id) {
    auto& l = pauseCallbacks().list;
    l.erase(std::remove_if(l.begin(), l.end(), [id](auto& e) { return e.first == id; }), l.end());
}

int PauseHandler::callbackCount() { return static_cast<int>(pauseCallbacks().list.size()); }

void PauseHandler::Awake() { gameObject()->SetName("PauseHandler"); }

void PauseHandler::OnApplicationPause(bool paused) {
    if (paused) return;
    // Callbacks run from a copy, so one may add or remove entries without upsetting the loop. One
    // removed by an earlier callback is still called this time, so what it captures must last
    // until the loop ends; one added waits for the next resume.
    auto snapshot = pauseCallbacks().list;
    for (auto& [id, fn] : snapshot) fn();
}

void PauseHandler::ShowWhiteScreen() { engine::Debug::Log("No Andrdoid implementation"); }

void PauseHandler::DidShowWhiteScreen(const std::string&) {
    StartAgain(RoomsHandler::ATTIC);
    RoomsHandler::wasReset = true;
    // The flag is static, so a true left by the old scene would carry over into the new one.
    VirtualTouch::inputBusy = false;
    engine::SceneManager::LoadSceneAsync(SceneNames::Intro, engine::LoadSceneMode::Single);
}

} // namespace Wispen

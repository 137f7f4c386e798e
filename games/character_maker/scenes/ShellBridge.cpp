// The character maker's way back to the shell and its layer names, through the hosting layer.
#include "games/character_maker/scenes/ShellBridge.h"

#include "games/character_maker/base/SceneFlow.h"
#include "games/character_maker/base/Statics.h"
#include "games/character_maker/flow/SceneFlow.h"

#include "games/kit/sprite_ui/InterfaceStatics.h"
#include "games/kit/tween/Tween.h"

#include "hosting/project/ContentInfo.h"
#include "hosting/project/GlueComponents.h"
#include "hosting/project/LayerMask.h"
#include "hosting/project/TagManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/io/ProcessState.h"

namespace Dolbo {

namespace {

// The persistent objects the game's toolkits keep across scenes, destroyed on the way out: the
// tween engine's last.
constexpr const char* kPersistentObjects[] = {GamesKit::Tweens::kObjectName};

// Compares names only among the roots of the engine's persistent scene, so a name in the list has
// to belong to a root object; every root with that name goes, and a name with no match is passed
// over.
void DestroyPersistentObjects() {
    for (const char* name : kPersistentObjects) {
        for (const auto& go : engine::SceneManager::DontDestroyOnLoadScene().GetRootGameObjects())
            if (go && go->name() == name) engine::Object::Destroy(go);
    }
}

} // namespace

void ShellBridge::InstallIntroHooks() {
    auto& hooks = IntroSceneActivator::Hooks();
    hooks.SetIsGoingToProjectNav = [](bool going) { MoviePlayer::IsGoingToProjectNav = going; };
    // Assigned rather than appended, so installing the hooks again does not count one exit twice.
    hooks.ResetBeforeLeaving = {[] { ++timesLeft; }};
    // The game's statics, then the interface toolkits' (checkbox, touch, tweens) it leaves behind.
    hooks.ResetAfterLeaving = {[] {
        ResetStatics();
        engine::ProcessState::ResetScope(GamesKit::kInterfaceStaticsScope);
    }};
    hooks.DestroyPersistentObjects = {[] { DestroyPersistentObjects(); }};
    // The editor's exit gets its target here too, so this must have run before that hook can reach
    // LeaveEditor.
    LeaveEditorHook() = [] { LeaveEditor(); };
}

void ShellBridge::AddIntroSceneActivator(const engine::Ref<engine::GameObject>& go,
                                         const engine::Ref<engine::GameObject>& introSceneController) {
    // The hooks are static and need no component, so they are already filled while the activator
    // is being added; its IntroSceneController is set only once AddComponent has returned.
    InstallIntroHooks();
    go->AddComponent<IntroSceneActivator>()->IntroSceneController = introSceneController;
}

void ShellBridge::LeaveEditor() {
    // Set before the load, so that the flag already stands whenever the intro's objects come to
    // read it.
    IntroSceneActivator::ManuelActivate() = true;
    engine::SceneManager::LoadScene(SceneNames::IntroScene, engine::LoadSceneMode::Single);
}

std::vector<std::string> LayerMask::Map() {
    auto info = engine::Resources::Load<PipkinApp::Content::ContentInfo>("Dolbo/ContentInfo");
    // A description without its tag manager counts as a missing one: lookups then run on an empty
    // list.
    if (!info || !info->m_TagManager) return {};
    return info->m_TagManager->layers;
}

int LayerMask::GetMask(const std::vector<std::string>& names) {
    return PipkinApp::Content::LayerMask::GetMask(Map(), names);
}

// With the layers {"Default", "", "UI"}, "UI" gives 2.
int LayerMask::NameToLayer(const std::string& name) { return PipkinApp::Content::LayerMask::NameToLayer(Map(), name); }

std::string LayerMask::LayerToName(int layer) { return PipkinApp::Content::LayerMask::LayerToName(Map(), layer); }

} // namespace Dolbo

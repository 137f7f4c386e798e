// The game's scene paths and the editor's exit hook.
#include "games/character_maker/base/SceneFlow.h"

#include "engine/core/Debug.h"

namespace Dolbo {

std::string ScenePath(std::string_view name) {
    return std::string(SceneNames::kSceneFolder) + std::string(name) + SceneNames::kSceneExtension;
}

std::function<void()>& LeaveEditorHook() {
    static auto* hook = new std::function<void()>();
    return *hook;
}

void LeaveEditor() {
    if (auto& hook = LeaveEditorHook()) {
        hook();
        return;
    }
    engine::Debug::LogWarning("The editor has no way out to the shell here");
}

} // namespace Dolbo

// The two buffer scenes, "BufferScene" (the scene switch's) and "BufferScene1" (the way into the
// periodic table): a plain dark camera and the hosting's scene director, which loads the scene the
// switch asked for once the navigator is free, so that the old scene is gone before the new loads.
#include "games/elements_lab/scenes/SceneBuilders.h"
#include "games/elements_lab/scenes/ShellBridge.h"

#include "games/kit/scene/SceneBuilding.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace Zintra {

namespace {

void AssembleBufferSceneOn(const engine::Ref<engine::GameObject>& root) {
    auto go = GamesKit::SceneBuilding::Child(root, "Main Camera", {0.0f, 0.0f, -10.0f});
    auto camera = go->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0.0f, 0.0f, 0.0f, 1.0f});
    camera->SetCullingMask(0);
    ShellBridge::AddSceneDirector(GamesKit::SceneBuilding::Child(root, "SceneDirector"));
}

} // namespace

void AssembleBufferScene(const engine::Ref<engine::GameObject>& root) { AssembleBufferSceneOn(root); }
void AssembleBufferScene1(const engine::Ref<engine::GameObject>& root) { AssembleBufferSceneOn(root); }

} // namespace Zintra

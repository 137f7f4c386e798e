// The scene "Intro": the game's first scene, the one the shell opens. Its root carries the intro's
// controller from the moment the scene is made (the navigator asks the scene's controller as the
// scene comes in, which may be before the game's content is open), and moves on to the title; its
// picture, the lab's flask on a warm backdrop, needs no content.
#include "games/elements_lab/scenes/IntroController.h"
#include "games/elements_lab/scenes/SceneBuilders.h"
#include "games/elements_lab/scenes/SceneKit.h"
#include "games/elements_lab/scenes/SceneNames.h"
#include "games/elements_lab/scenes/ShellBridge.h"

#include "games/kit/scene/SceneBuilding.h"

#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <string>

namespace Zintra {

using engine::GameObject;
using engine::Ref;
using GamesKit::SceneBuilding::Box;

namespace {

VumoCore::Scenes::SceneReference IntroNextScene() {
    return VumoScopedAssetMaps::ScopedAssetMap::GetSceneReference(std::string(SceneNames::kTitle) + ".scene");
}

} // namespace

void AssembleIntroScene(const Ref<GameObject>& root) {
    SceneKit::PlaceMainCamera(root, {0.0f, 0.6f, -10.0f}, 40.0f, {0.99f, 0.90f, 0.74f, 1.0f});
    // The picture: a round-shouldered flask of bubbling green on a bench.
    auto picture = GamesKit::SceneBuilding::Child(root, "IntroPicture");
    Box(picture, "Bench", {0.0f, -2.2f, 0.5f}, {7.0f, 0.5f, 2.0f}, {0.72f, 0.50f, 0.33f, 1.0f});
    Box(picture, "FlaskBody", {0.0f, -0.6f, 0.0f}, {2.4f, 2.6f, 2.4f}, {0.55f, 0.88f, 0.62f, 1.0f});
    Box(picture, "FlaskNeck", {0.0f, 1.3f, 0.0f}, {0.9f, 1.3f, 0.9f}, {0.80f, 0.93f, 0.97f, 1.0f});
    for (int i = 0; i < 3; ++i)
        Box(picture, "Bubble" + std::to_string(i), {-0.6f + 0.6f * i, 2.3f + 0.45f * (i % 2), -0.2f},
            {0.35f, 0.35f, 0.35f}, {0.70f, 0.95f, 0.75f, 1.0f});
}

void BuildIntroScene() {
    ShellBridge::BeginVisit();
    auto root = GameObject::Create(SceneNames::kIntro);
    auto controller = root->AddComponent<IntroController>();
    controller->SetNextScene(IntroNextScene());
    // The shell may make the intro before it has opened the game's scope: the title is looked up
    // again as the intro leaves.
    auto* intro = controller.get();
    controller->DidTransitionIn +=
        [intro](const Ref<VumoNavigation::SceneController>&, const Ref<VumoNavigation::SceneTransition>&) {
            if (intro->NextScene().IsEmpty()) intro->SetNextScene(IntroNextScene());
        };
    AssembleIntroScene(root);
}

} // namespace Zintra

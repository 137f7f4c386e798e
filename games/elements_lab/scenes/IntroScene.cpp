// The scene "Intro": the game's first scene, the one the shell opens. Its root carries the intro's
// controller from the moment the scene is made (the navigator asks the scene's controller as the
// scene comes in, which may be before the game's content is open), and moves on to the title; its
// picture is the lab's flask on a warm backdrop.
#include "games/elements_lab/base/Statics.h"
#include "games/elements_lab/kit/ScopedAssets.h"
#include "games/elements_lab/scenes/HeatParts.h"
#include "games/elements_lab/scenes/IntroController.h"
#include "games/elements_lab/scenes/SceneBuilders.h"
#include "games/elements_lab/scenes/SceneKit.h"
#include "games/elements_lab/scenes/SceneNames.h"
#include "games/elements_lab/scenes/ShellBridge.h"

#include "games/kit/scene/SceneBuilding.h"
#include "games/kit/scene/ScopedSceneRoot.h"

#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"

#include <string>

namespace Zintra {

using engine::GameObject;
using engine::Ref;

namespace {

VumoCore::Scenes::SceneReference IntroNextScene() {
    return VumoScopedAssetMaps::ScopedAssetMap::GetSceneReference(std::string(SceneNames::kTitle) + ".scene");
}

constexpr const char* kIntroFlaskKey = "Models/LabFlask.mesh";

// The picture: a round flask of bubbling green on a wooden bench, from the game's models (a
// missing one leaves its piece empty, logged). Placed once.
void PlaceIntroPicture(const Ref<GameObject>& root) {
    if (!root || root->transform()->Find("IntroPicture")) return;
    auto picture = GamesKit::SceneBuilding::Child(root, "IntroPicture");
    HeatParts::Prop(picture, "Bench", "LabBench", {0.0f, -2.2f, 0.5f});
    HeatParts::Prop(picture, "FlaskBody", "LabFlask", {0.0f, -0.55f, 0.0f}, 2.6f);
    for (int i = 0; i < 3; ++i)
        HeatParts::Prop(picture, "Bubble" + std::to_string(i), "LabBubble",
                        {-0.6f + 0.6f * i, 2.3f + 0.45f * (i % 2), -0.2f}, 0.3f + 0.08f * (i % 2));
}

void PlaceIntroCamera(const Ref<GameObject>& root) {
    SceneKit::PlaceMainCamera(root, {0.0f, 0.6f, -10.0f}, 40.0f, {0.99f, 0.90f, 0.74f, 1.0f});
}

} // namespace

void AssembleIntroScene(const Ref<GameObject>& root) {
    PlaceIntroCamera(root);
    PlaceIntroPicture(root);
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
    // The picture is the game's content: at once when its scope is open already, else as the
    // navigator brings the intro in (the scope is open by then).
    PlaceIntroCamera(root);
    if (GamesKit::ScopedSceneRoot::ScopeLoaded(kStaticsScope) && ScopedAssets::Load<engine::Mesh>(kIntroFlaskKey))
        PlaceIntroPicture(root);
    const engine::WeakRef<GameObject> weakRoot = root;
    controller->WillTransitionIn +=
        [weakRoot](const Ref<VumoNavigation::SceneController>&, const Ref<VumoNavigation::SceneTransition>&) {
            PlaceIntroPicture(weakRoot.Lock());
        };
}

} // namespace Zintra

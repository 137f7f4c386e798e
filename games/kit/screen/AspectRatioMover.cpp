// The object fitted to the screen's shape (see the header). Values relative to the scene root go
// through a stand-in object parented there, so the engine's own transform arithmetic carries them
// into the object's parent.
#include "games/kit/screen/AspectRatioMover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "framework/presentation/Navigation/SceneObjectUtil.h"

namespace GamesKit {

void AspectRatioMover::Update() {
    const bool resized = policy.followScreenSize && (engine::Screen::width() != _currentScreenWidth ||
                                                     engine::Screen::height() != _currentScreenHeight);
    if (!isInitialized || debug || resized) Setup();
}

void AspectRatioMover::Setup() {
    debug = false;
    _currentScreenWidth = engine::Screen::width();
    _currentScreenHeight = engine::Screen::height();
    // Upright reading: the screen as width / height, the references as height / width.
    const float t =
        policy.readByMode ? ReadScreen(mode, mode) : ReadScreen(AspectMode::PORTRAIT, AspectMode::LANDSCAPE);
    if (policy.relativeToSceneRoot) {
        ApplyThroughSceneRoot(t);
    } else {
        auto own = transform();
        if (fix != Fix::SCALE) own->SetLocalPosition(referencePosition + t * (maxOffsetPosition - referencePosition));
        if (fix != Fix::POSITION) own->SetLocalScale(referenceScale + t * (maxOffsetScale - referenceScale));
    }
    isInitialized = true;
}

void AspectRatioMover::ApplyThroughSceneRoot(float t) {
    auto own = transform();
    const engine::Ref<engine::Transform> parent = own->parent();
    auto standIn = engine::GameObject::Create("AspectRatioMover stand-in");
    auto temp = standIn->transform();
    temp->SetParent(parent, false);
    temp->SetLocalScale(own->localScale());
    temp->SetLocalPosition(own->localPosition());
    temp->SetParent(VumoNavigation::SceneObjectUtil::RootTransform(), true);
    if (fix != Fix::POSITION) temp->SetLocalScale(referenceScale + t * (maxOffsetScale - referenceScale));
    if (fix != Fix::SCALE) temp->SetLocalPosition(referencePosition + t * (maxOffsetPosition - referencePosition));
    temp->SetParent(parent, true);
    if (fix != Fix::SCALE) own->SetLocalPosition(temp->localPosition());
    if (fix != Fix::POSITION) own->SetLocalScale({temp->localScale().x, temp->localScale().y, 1.0f});
    engine::Object::DestroyImmediate(standIn);
}

} // namespace GamesKit

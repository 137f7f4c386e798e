// The spider toy and its googly eyes (see the header).
#include "games/plant_lab/scenes/PlaceSpider.h"

#include "games/plant_lab/chart_and_toys/Spider.h"
#include "games/plant_lab/scenes/BugEyes.h"
#include "games/plant_lab/scenes/SceneController.h"
#include "games/plant_lab/scenes/SceneParts.h"

#include "games/kit/scene/SceneBuilding.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Gruvio {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// The model's eyes: their middles (the whites' fronts face +z) and their radius; the fly's lid and
// pupil models are made for an eye of kFlyEyeRadius.
constexpr float kEyeX = 0.065f, kEyeY = 0.27f, kEyeZ = 0.13f, kEyeRadius = 0.06f, kEyeDepth = 0.03f;
constexpr float kFlyEyeRadius = 0.045f;

void PlaceSpiderEye(const Ref<GameObject>& body, const char* name, float side, const Ref<BugEyes>& eyes, bool first) {
    auto eye = GamesKit::SceneBuilding::Child(body, name, {side * kEyeX, kEyeY, kEyeZ});
    eye->transform()->SetLocalScale(Vector3(kEyeRadius / kFlyEyeRadius));
    // (in the eye's own frame, sized as the fly's)
    eyes->eyeLids.push_back(PlaceLabProp(eye, "LabFlyLid", {0.0f, kFlyEyeRadius * 1.1f, 0.0f})->transform());
    const float front = kEyeDepth / (kEyeRadius / kFlyEyeRadius) + 0.004f;
    auto pupil = PlaceLabProp(eye, "LabFlyPupil", {0.0f, 0.0f, front});
    if (first) {
        eyes->pupil.transform = pupil->transform();
        eyes->pupil.radius = kFlyEyeRadius * 0.38f;
        eyes->pupil.clampAngle = 45.0f;
    } else {
        eyes->pupilTwins.push_back(pupil->transform());
    }
}

} // namespace

Ref<Spider> PlaceSpider(const Ref<GameObject>& parent, Vector3 at) {
    if (!parent) return nullptr;
    auto body = PlaceLabProp(parent, "LabSpider", at);
    body->SetName("Spider");
    auto eyes = body->AddComponent<BugEyes>();
    // Its lids open wide or half shut, at random.
    eyes->eyeLidConfigurations = {{{1.0f, 1.0f}}, {{0.75f, 0.75f}}};
    PlaceSpiderEye(body, "EyeLeft", 1.0f, eyes, true);
    PlaceSpiderEye(body, "EyeRight", -1.0f, eyes, false);
    auto spider = body->AddComponent<Spider>();
    engine::WeakRef<BugEyes> weakEyes = eyes;
    spider->eyes = [weakEyes](Vector3 lookAt, bool surprised) {
        auto e = weakEyes.Lock();
        if (!e) return;
        // (a surprise holds the lids open until its slow blink has run out; it is renewed then)
        if (surprised && !e->IsSurprised()) e->Surprise();
        e->LookAt(lookAt);
    };
    spider->strenghtToSurpriseDuration = engine::AnimationCurve{{{0.0f, 0.6f}, {4.0f, 2.5f}}};
    spider->strenghtToAnimationSpeed = engine::AnimationCurve{{{0.0f, 1.5f}, {4.0f, 4.0f}}};
    spider->currentPlant = [] {
        auto controller = SceneController::Current();
        return controller ? controller->currentPlant : nullptr;
    };
    return spider;
}

} // namespace Gruvio

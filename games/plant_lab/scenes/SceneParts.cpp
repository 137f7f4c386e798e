// The pieces the lab's places share (see the header).
#include "games/plant_lab/scenes/SceneParts.h"

#include "games/plant_lab/base/LayerMask.h"
#include "games/plant_lab/base/UpdateManager.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/kit/AudioLibrary.h"
#include "games/plant_lab/kit/AudioManager.h"
#include "games/plant_lab/kit/ScopedAssets.h"
#include "games/plant_lab/kit/TouchSystem.h"
#include "games/plant_lab/kit/ViewportAnchor.h"
#include "games/plant_lab/scenes/BackButton.h"
#include "games/plant_lab/scenes/BreedParts.h"
#include "games/plant_lab/scenes/LooksParts.h"

#include "games/kit/scene/SceneBuilding.h"

#include "engine/anim/Animation.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

#include <string_view>

namespace Gruvio {

using engine::GameObject;
using engine::Ref;

// The child is made, placed and given its layer before the mesh is looked for, so the caller gets
// an object even when the model is missing; a non-null result does not tell that the model was
// found.
Ref<GameObject> PlaceLabProp(const Ref<GameObject>& parent, const std::string& model, engine::Vector3 at, int layer,
                             const Ref<engine::Material>& material) {
    auto go = GamesKit::SceneBuilding::Child(parent, model, at);
    // Layer 0 is a real layer, so just a negative number inherits: under a parent on layer 5, -1
    // gives 5 and 0 gives 0.
    go->SetLayer(layer >= 0 ? layer : parent->layer());
    auto mesh = ScopedAssets::Load<engine::Mesh>("Models/" + model + ".mesh");
    if (!mesh) {
        engine::Debug::LogWarning("[Lab] No model Models/" + model + ".mesh in the game's content");
        return go;
    }
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        material ? material : ScopedAssets::Load<engine::Material>("Materials/LabPropsMaterial.mat"));
    return go;
}

// The returned function holds its own reference to the hub and looks the name up at the moment of
// playing, so sounds loaded after this call are found too. With a null hub, or a matching field
// that is still empty, the general hub is asked. The name must not be null, as it is compared as
// text.
std::function<void(const char*, engine::Vector3)> LabSoundAt(const Ref<LabAudioHub>& hub) {
    return [hub](const char* name, engine::Vector3 at) {
        if (auto effect = FindLabSound<SAEffect>(hub, name)) AudioManager::PlayEffect(effect, at, 1.0f, 1.0f);
    };
}

int SceneLayer(const char* name, int fallback) {
    const int layer = LayerMask::NameToLayer(name);
    return layer >= 0 ? layer : fallback;
}

void AddSceneSun(const Ref<GameObject>& root, engine::Color ambient) {
    auto sun = GamesKit::SceneBuilding::Child(root, "Sun");
    sun->transform()->SetRotation(engine::Quat::Euler(40.0f, 30.0f, 0.0f));
    auto light = sun->AddComponent<engine::Light>();
    light->SetType(engine::LightType::Directional);
    light->SetColor(engine::Color(1.0f, 0.93f, 0.82f, 1.0f));
    light->SetIntensity(0.8f);
    // The ambient colour goes into the shared render settings, not onto the sun, so a later call
    // replaces it and removing the sun does not take it back.
    engine::RenderSettings::SetAmbientLight(ambient);
}

Ref<UiAnimationCurveButton> BuildSceneBackButton(const Ref<engine::Camera>& uiCamera, int uiLayer, bool breathes,
                                                 const char* scene) {
    // The disc 1.3 units across (the interface is 10 units across the screen's short side), a
    // finger's width from the corner.
    constexpr float kSize = 1.3f, kMargin = 0.35f;
    const float half = kSize * 0.5f;
    auto button = GamesKit::SceneBuilding::Child(uiCamera->gameObject(), "BackButton", {0.0f, 0.0f, 5.0f});
    // The interface camera draws by layer, so the button, its graphics and its picture are each
    // put on uiLayer; one left out would drop out of that camera's mask.
    button->SetLayer(uiLayer);
    auto anchor = button->AddComponent<ViewportAnchor>();
    anchor->ViewportCamera = uiCamera;
    anchor->XAnchor = ViewportAnchor::Left;
    anchor->YAnchor = ViewportAnchor::Top;
    // The offset is to the button's centre, hence the half size on top of the margin: 0.35 + 0.65
    // puts it 1.0 in from the left and, with y negative, 1.0 down from the top.
    anchor->Anchor = {kMargin + half, -(kMargin + half)};
    anchor->CorrectPosition();
    auto graphics = GamesKit::SceneBuilding::Child(button, "Graphics");
    graphics->SetLayer(uiLayer);
    // The picture under the button's graphics (which the button scales as it appears and is
    // pressed) turns on its own clip.
    auto pictureObject = GamesKit::SceneBuilding::Child(graphics, "Picture");
    pictureObject->SetLayer(uiLayer);
    auto picture = pictureObject->AddComponent<engine::SpriteRenderer>();
    auto flip = pictureObject->AddComponent<engine::Animation>();
    flip->SetPlayAutomatically(false);
    flip->AddClip(BackButton::MakeFlipClip(), BackButton::kFlipClip);
    auto pictures = graphics->AddComponent<BackButton>();
    // One renderer serves as both the home and the go-back picture, so a change made through
    // either field shows on the same disc.
    pictures->homeButton = pictures->goBackButton = picture;
    pictures->inLab = std::string_view(scene) == "Lab";
    if (auto sprite = ScopedAssets::Load<engine::Sprite>("Gui/BackButton.svg")) {
        picture->SetSprite(sprite);
        const engine::Vector3 extent = sprite->bounds().extents * 2.0f;
        // Extents are half sizes, so they were doubled; the larger side sets the scale and the
        // picture keeps its shape. A sprite 2.6 by 2 units is scaled by 0.5 and shows 1.3 by 1. A
        // picture of no size leaves the scale alone.
        const float across = std::max(extent.x, extent.y);
        if (across > 0.0f) button->transform()->SetLocalScale(engine::Vector3(kSize / across));
    } else {
        engine::Debug::LogWarning(std::string("[") + scene +
                                  "] No back button picture Gui/BackButton.svg in the game's content");
    }
    auto box = button->AddComponent<engine::BoxCollider>();
    // The box is sized in the button's own units, so the scale set above is divided out and this
    // must come after it: at scale 0.5 the side is 2.6, which is 1.3 on the interface. With no
    // picture the scale stays 1 and the box is still 1.3 across. The floor keeps the division away
    // from zero.
    const float across = kSize / std::max(1e-4f, button->transform()->localScale().x);
    box->SetSize({across, across, 1.0f});
    auto curve = button->AddComponent<UiAnimationCurveButton>();
    curve->_collider = box;
    const auto ease = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    for (auto* c : {&curve->appearCurve, &curve->scaleInCurve, &curve->scaleOutCurve, &curve->removeCurve,
                    &curve->removeByPressCurve})
        *c = ease;
    if (breathes) {
        engine::AnimationCurve idle;
        // The breath starts and ends on 0, so repeating it makes no jump.
        idle.AddKey(0.0f, 0.0f);
        idle.AddKey(0.5f, 0.03f);
        idle.AddKey(1.0f, 0.0f);
        curve->idlingCurve = idle;
    }
    return curve;
}

bool FollowBackButtonFinger(UiAnimationCurveButton& button, const engine::Camera* guiCamera) {
    if (!button.touch) return false;
    const STTouchRef touch = std::dynamic_pointer_cast<STTouch>(button.touch);
    // Worked out before the touch is given up below; the local reference keeps the touch readable
    // after ReleaseTouch, when its state is still needed.
    const bool over = button.InterestedInTouch(touch, false, guiCamera);
    if (!touch->Ended()) {
        button.UpdateOnButton(over);
        return false;
    }
    button.ReleaseTouch();
    // Ending over the button is not enough: a touch that ended in a state other than Release is
    // treated like one let go outside, and the caller stays.
    if (over && touch->State == STTouchState::Release) {
        button.Release(true);
        return true;
    }
    button.ReleaseOutside(true);
    return false;
}

SceneStart BuildSceneStart(const Ref<GameObject>& root) {
    using GamesKit::SceneBuilding::Child;
    // Made outside the scene's root, so that it does not go when the root does.
    GameObject::Create("GameManager")->AddComponent<GameManager>();
    SceneStart start;
    start.services = Child(root, "FrameServices");
    // Switched off before its components are added, so they do not start on a half-built scene. It
    // is handed back still off: the caller switches it on when assembly is done.
    start.services->SetActive(false);
    start.services->AddComponent<UpdateManager>();
    start.services->AddComponent<TouchSystem>();
    AddSoundPlayer(*start.services);

    start.managers = Child(root, "SceneManagers");
    start.cameras = start.managers->AddComponent<CameraManager>();
    start.curves = start.managers->AddComponent<AnimationCurveManager>();
    PlaceBreedParts(*start.managers);
    PlaceLooks(start.managers);

    start.hubs = Child(root, "AudioHubs");
    start.general = start.hubs->AddComponent<AudioHub>();
    // This field belongs to the class, though it is written through the instance: FindLabSound
    // reads it as AudioHub::general, so the newest scene's hub takes over from an earlier one.
    start.general->general = start.general;
    start.general->LoadSounds();
    return start;
}

Ref<engine::LineRenderer> AddColourLine(const Ref<engine::GameObject>& object, engine::Color start, engine::Color end,
                                        float width, float endWidth) {
    if (!object) return nullptr;
    auto line = object->AddComponent<engine::LineRenderer>();
    line->SetUseWorldSpace(true);
    line->SetWidthCurve({{0.0f, width}, {1.0f, endWidth}});
    line->SetStartColor(start);
    line->SetEndColor(end);
    if (auto look = ScopedAssets::Load<engine::Material>("Materials/ColorOnlyMaterial.mat")) {
        // Coloured on a copy, as setting the colour on the loaded material would tint whatever
        // else draws with it.
        auto own = engine::Object::Instantiate(look);
        // The start colour's alpha stays on the line alone: a start of (1, 0, 0, 0.5) gives the
        // material (1, 0, 0, 1). If the material is not found, the line is still returned without
        // one from here.
        own->SetColor(engine::Color(start.r, start.g, start.b, 1.0f));
        line->SetSharedMaterial(own);
    }
    return line;
}

} // namespace Gruvio

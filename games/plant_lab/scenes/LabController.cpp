// The lab's controller, its panning camera and its seed packet.
#include "games/plant_lab/scenes/LabController.h"

#include "games/plant_lab/character/PoseManager.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/game/PlantManager.h"
#include "games/plant_lab/kit/AmbienceSnippetsContent.h"
#include "games/plant_lab/kit/AudioHub.h"
#include "games/plant_lab/kit/AudioManager.h"
#include "games/plant_lab/kit/TouchSystem.h"
#include "games/plant_lab/scenes/MotionParts.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Gruvio {

// [SECTION] LabController ---------------------------------------------------------------------------

engine::Ref<LabController> LabController::Current() { return SceneController::Current().As<LabController>(); }

void LabController::Setup() {
    SceneController::Setup();
    // The back button's click sounds as it is let go over it.
    if (backButton && AudioHub::general) backButton->pressSound = AudioHub::general->backButton;
    if (musicSnippets)
        if (auto snippets = musicSnippets->content<AmbienceSnippetsContent>()) snippets->LoadSnippets();
    ShowCurrentPlant();
}

void LabController::ShowCurrentPlant() {
    auto manager = GameManager::Instance();
    if (!manager || !manager->plantManager || !manager->applicationDataManager) return;
    auto& plants = *manager->plantManager;
    auto& data = *manager->applicationDataManager;
    int id = data.GetCurrentPlantId();
    if (!data.GetDataForPlantId(id)) {
        // A save whose current plant is gone opens on the first unlocked plant (and says so).
        const auto unlocked = plants.GetBlueprintsOfUnlockedPlants();
        const PlantTypeID type = unlocked.empty() ? PlantManager::DEFAULT_PLANT_TYPE() : unlocked.front()->type;
        id = data.GetOrCreatePlantIDForType(type);
        engine::Debug::LogWarning("[LabController] The saved current plant is missing; showing the first plant");
        data.SetCurrentPlantId(id);
    }
    if (currentPlant) engine::Object::Destroy(currentPlant->gameObject());
    currentPlant = plants.InstantiatePlant<CharacterPlant>(id, plantSpot);
    if (!currentPlant) return;
    // Tagged for the scripted fingers of headless runs, which follow it round the room.
    currentPlant->gameObject()->SetTag("Plant");
    GiveLabLocomotion(currentPlant);
    currentPlant->transform()->SetLocalScale(engine::Vector3(plantScale));
}

bool LabController::SwapPlant() {
    auto manager = GameManager::Instance();
    if (!manager || !manager->plantManager || !manager->applicationDataManager || IsLoadingScene()) return false;
    const auto unlocked = manager->plantManager->GetBlueprintsOfUnlockedPlants();
    if (unlocked.size() < 2) return false;
    const PlantTypeID now = currentPlant && currentPlant->blueprint ? currentPlant->blueprint->type : PlantTypeID::None;
    size_t at = 0;
    for (size_t i = 0; i < unlocked.size(); ++i)
        if (unlocked[i]->type == now) at = i;
    const PlantTypeID next = unlocked[(at + 1) % unlocked.size()]->type;
    auto& data = *manager->applicationDataManager;
    data.SetCurrentPlantId(data.GetOrCreatePlantIDForType(next));
    // The child's choice is on the disk before the new plant shows.
    Save();
    ShowCurrentPlant();
    ++_swaps;
    return true;
}

engine::Ref<ILabCamera> LabController::LabCamera() const { return labCameraController; }

bool LabController::ShouldReceiveTouch(const STTouchRef& touch) {
    if (!backButton || !touch || touch->Used || IsLoadingScene()) return false;
    return backButton->InterestedInTouch(touch, true, guiCamera.get());
}

void LabController::ReceiveTouch(const STTouchRef& touch) {
    backButton->TakeTouch(touch);
    backButton->Press(true);
}

void LabController::TickBackButton() {
    if (!backButton || !backButton->touch) return;
    const STTouchRef touch = std::dynamic_pointer_cast<STTouch>(backButton->touch);
    const bool over = backButton->InterestedInTouch(touch, false, guiCamera.get());
    if (!touch->Ended()) {
        backButton->UpdateOnButton(over);
        return;
    }
    backButton->ReleaseTouch();
    if (over && touch->State == STTouchState::Release) {
        backButton->Release(true);
        LeaveGame();
        return;
    }
    backButton->ReleaseOutside(true);
}

void LabController::Tick() {
    SceneController::Tick();
    if (IsLoadingScene()) return;
    PoseManager::CachePoseForCrossBreed();
    // The back button hides as it sets up (after this controller) and grows in on the first tick.
    if (backButton && !_backButtonShown) {
        _backButtonShown = true;
        backButton->Appear();
    }
    TickBackButton();
    if (IsLoadingScene()) return;
    // The back key (a desktop's Escape, a phone's back) leaves as the button does.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        LeaveGame();
        return;
    }
    if (musicSnippets)
        if (auto snippets = musicSnippets->content<AmbienceSnippetsContent>()) snippets->PlayWhenQuiet();
}

void LabController::Destroy() {
    if (backButton) backButton->ReleaseTouch();
    backButton = nullptr;
    labCameraController = nullptr;
    SceneController::Destroy();
}

// [SECTION] LabCameraPan ------------------------------------------------------------------------------

void LabCameraPan::Setup() {
    if (!labCamera) labCamera = gameObject()->GetComponent<engine::Camera>();
    _startX = transform()->position().x;
}

float LabCameraPan::WorldPerPixel() const {
    if (!labCamera) return 0.0f;
    const float distance = std::max(0.1f, dragPlaneZ - labCamera->transform()->position().z);
    const float height = static_cast<float>(std::max(1, engine::Screen::height()));
    return 2.0f * distance * std::tan(engine::Mathf::Deg2Rad * labCamera->fieldOfView() * 0.5f) / height;
}

float LabCameraPan::MaxOffset() const {
    if (!labCamera) return 0.0f;
    const float distance = std::max(0.1f, backWallZ - labCamera->transform()->position().z);
    const float halfWidth = distance * std::tan(engine::Mathf::Deg2Rad * labCamera->fieldOfView() * 0.5f) *
                            std::max(0.1f, labCamera->aspect());
    return std::max(0.0f, roomHalfWidth - halfWidth);
}

bool LabCameraPan::ShouldReceiveTouch(const STTouchRef& touch) {
    return touch && !touch->Used && touch->State == STTouchState::Press && !_pan;
}

void LabCameraPan::ReceiveTouch(const STTouchRef& touch) {
    auto touches = TouchSystem::Instance();
    if (!touches) return;
    _pan = touches->AcquireRetainedTouchState<PanState>();
    _pan->Setup(touch, &PanState::RawPosition);
    _velocity = 0.0f;
}

void LabCameraPan::StartCameraShake(float amount, engine::Vector2 direction) {
    if (!std::isfinite(amount) || amount <= 0.0f) return;
    if (amount > 1.0f)
        if (auto hub = AudioHub::lab) {
            const auto& sound = amount > 5.0f ? hub->labCameraShake_heavy : hub->labCameraShake_light;
            AudioManager::PlayEffect(sound, transform()->position(), -1.0f, -1.0f);
        }
    if (!(glm::length(direction) >= 0.03f)) direction = engine::Vector2(1.0f, 1.0f);
    _shakeDirection = glm::normalize(direction);
    _shake = std::min(amount, MAX_SHAKE_DURATION);
}

void LabCameraPan::ForceFollow(float delay) {
    if (IsPanning()) return;
    _followIn = std::max(0.0f, std::isfinite(delay) ? delay : 0.0f);
    _velocity = 0.0f;
}

void LabCameraPan::Tick() {
    const float dt = engine::Time::deltaTime();
    // The shake's offset of the last frame comes off before the camera moves.
    if (_shakeOffset != engine::Vector3(0.0f)) {
        transform()->SetPosition(transform()->position() - _shakeOffset);
        _shakeOffset = engine::Vector3(0.0f);
    }
    float step = 0.0f;
    if (_pan) _followIn = -1.0f;
    if (_followIn >= 0.0f) {
        _followIn = std::max(0.0f, _followIn - dt);
        auto lab = LabController::Current();
        if (_followIn <= 0.0f && lab && lab->currentPlant) {
            // A glide toward the plant, a little more each frame.
            const float target = lab->currentPlant->transform()->position().x;
            step = (target - transform()->position().x) * std::min(1.0f, dt * 4.0f);
        }
    }
    if (_pan) {
        if (_pan->IsEnded()) {
            _pan->Unretain();
            _pan = nullptr;
        } else {
            // The room follows the finger: the camera moves the other way.
            step = -_pan->GetTranslation().x * WorldPerPixel();
            if (dt > 0.0f) _velocity = step / dt;
        }
    } else if (_velocity != 0.0f) {
        step = _velocity * dt;
        _velocity *= std::exp(-glideDamping * dt);
        if (std::abs(_velocity) < 0.01f) _velocity = 0.0f;
    }
    const float limit = MaxOffset();
    engine::Vector3 at = transform()->position();
    const float x = std::clamp(at.x + step, _startX - limit, _startX + limit);
    if (x != at.x + step) _velocity = 0.0f;
    at.x = x;
    if (_shake > 0.0f) {
        // A shake swings along its direction, dying away as its amount runs out.
        const float swing = std::sin(engine::Time::time() * 55.0f) * _shake * shakeReach;
        _shakeOffset = engine::Vector3(_shakeDirection.x * swing, _shakeDirection.y * swing, 0.0f);
        _shake = std::max(0.0f, _shake - shakeDecay * dt);
    }
    transform()->SetPosition(at + _shakeOffset);
}

void LabCameraPan::Destroy() {
    if (_pan) _pan->Unretain();
    _pan = nullptr;
    labCamera = nullptr;
}

// [SECTION] SeedPacketButton --------------------------------------------------------------------------

namespace {
constexpr float kBounceDuration = 0.45f;
}

void SeedPacketButton::Setup() {
    BasicButton::Setup();
    _restScale = transform()->localScale();
}

void SeedPacketButton::Tick() {
    BasicButton::Tick();
    if (_bounceStart < 0.0f) return;
    const float t = (engine::Time::time() - _bounceStart) / kBounceDuration;
    if (t >= 1.0f) {
        _bounceStart = -1.0f;
        transform()->SetLocalScale(_restScale);
        return;
    }
    // A squash and a springy rise, dying away.
    const float s = 1.0f + 0.18f * std::sin(t * 3.0f * engine::Mathf::PI) * (1.0f - t);
    transform()->SetLocalScale({_restScale.x * (2.0f - s), _restScale.y * s, _restScale.z});
}

void SeedPacketButton::OnTap() {
    ++_taps;
    _bounceStart = engine::Time::time();
    if (auto lab = LabController::Current()) lab->SwapPlant();
}

} // namespace Gruvio

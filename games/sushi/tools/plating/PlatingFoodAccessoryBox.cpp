// A sticker box (see the header).
#include "games/sushi/tools/plating/PlatingFoodAccessoryBox.h"

#include "games/sushi/tools/plating/PlatingFoodAccessory.h"
#include "games/sushi/tools/plating/PlatingFoodAccessoryManager.h"

#include "games/kit/touch/STTouch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

using engine::Vector2;
using engine::Vector3;

namespace {
constexpr float kLidOpenDegrees = -110.0f;
} // namespace

// The stickers are made here, before anything can open the box, since OpenBox only picks one of
// them and raises it.
void PlatingFoodAccessoryBox::Setup() {
    MasterBehaviour::Setup();
    MakeAccessories();
}

// Fills _accessories once; a second call finds the list filled and returns. Missing prefabs and
// ones without a sticker component take no number, so design matches the sticker's index in
// _accessories, not its place in the prefab list.
void PlatingFoodAccessoryBox::MakeAccessories() {
    if (!_accessories.empty()) return;
    const Vector3 at = stickerRootTransform ? stickerRootTransform->position() : transform()->position();
    int design = 0;
    for (const auto& prefab : accessoryList.accessoryPrefabs) {
        if (!prefab) continue;
        auto copy = engine::Object::Instantiate(prefab, at, prefab->transform()->rotation());
        auto sticker = copy ? copy->GetComponent<PlatingFoodAccessory>() : nullptr;
        if (!sticker) {
            // Instantiate has already put the copy in the scene, so a copy that can't serve as a
            // sticker has to be destroyed here.
            if (copy) engine::Object::Destroy(copy);
            continue;
        }
        copy->transform()->SetParent(transform(), true);
        sticker->design = design++;
        sticker->InitSticker(*this, false);
        _accessories.push_back(sticker);
    }
    ChooseFirstDesign();
}

// Leaves the index one short of the design to show, because OpenBox cycles before it shows
// anything. With five designs, a pick of 3 stores 2 and the first cycle gives 3; a pick of 0
// stores -1 and gives 0. With no starting indexes it stays -1, so the first design comes up.
void PlatingFoodAccessoryBox::ChooseFirstDesign() {
    _currentAccessoryIndex = -1;
    const auto& starts = accessoryList.randomStartingIndexes;
    if (starts.empty()) return;
    const int picked = starts[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(starts.size())))];
    // The first cycle lands on the picked design (one equal to the count lands on the first).
    _currentAccessoryIndex = std::clamp(picked - 1, -1, static_cast<int>(_accessories.size()));
}

void PlatingFoodAccessoryBox::OpenBoxWithDelay() {
    // Zero means nobody has asked yet, so a request at time 0 is stored as a tiny positive time.
    // Further calls keep the first time and don't restart the delay; Tick does the opening.
    if (_timeCalledToOpen <= 0.0f) _timeCalledToOpen = std::max(FrameTimes::Current().time, 1e-4f);
}

void PlatingFoodAccessoryBox::OpenBox() {
    if (_isBoxOpen) return;
    _isBoxOpen = true;
    // The closed rotation must be read before Tick starts to turn the lid, as each later angle is
    // built on it.
    if (lidTransform) _lidClosed = lidTransform->localRotation();
    _lidT = 0.0f;
    if (accessoryManager)
        accessoryManager->Play(PlatingFoodAccessoryManager::Sound::BoxLidOpen, transform()->position());
    CycleToNextAccessory();
    // The sticker rises as the lid is half open.
    AppearCurrentAccessoryStart(kLidOpenTime * 0.5f);
}

// Tests the collider's bounds, not its exact shape. A missing or inactive collider counts as not
// touched.
bool PlatingFoodAccessoryBox::IsTouchingBox(const GamesKit::Zuduze::STTouch& touch) const {
    if (!colliderRef || !colliderRef->gameObject()->activeInHierarchy()) return false;
    float distance = 0.0f;
    return colliderRef->bounds().IntersectRay(touch.ToRay(), &distance) &&
           distance <= PlatingFoodAccessoryManager::kRayLength;
}

// Claims the finger without testing where it is; the caller has to have checked that it meets the
// box.
void PlatingFoodAccessoryBox::OnTouchBoxStart(GamesKit::Zuduze::STTouch& touch) {
    if (!_isBoxOpen) return;
    _pressed = true;
    _currentTouch = touch.Index;
    touch.Used = true;
    if (accessoryManager)
        accessoryManager->Play(PlatingFoodAccessoryManager::Sound::BoxTouchDown, transform()->position());
}

void PlatingFoodAccessoryBox::OnTouchBoxUpdate(GamesKit::Zuduze::STTouch& touch) {
    if (!_isBoxOpen || !IsPressedBy(touch.Index)) return;
    PlatingFoodAccessory* current = currentAccessory();
    if (!current || !current->IsIdlingInBox()) return;
    const auto camera = engine::Camera::main();
    // Each axis is divided by its own screen size, so the pull is a fraction of the screen: 100
    // pixels across a 1000 pixel width counts as 0.1. The floor of 1 avoids a division by zero.
    const Vector2 screen = camera ? Vector2(static_cast<float>(std::max(camera->pixelWidth(), 1)),
                                            static_cast<float>(std::max(camera->pixelHeight(), 1)))
                                  : Vector2(1.0f);
    if (glm::length((touch.Position - touch.StartPosition) / screen) <= kPullOut) return;
    if (accessoryManager) accessoryManager->StartDragAccessoryFromBox(touch, GetCurrentAccessoryInstance());
    _pressed = false;
}

// Hands out a copy in place of the sticker on show and switches that one off. The index doesn't
// move, so afterwards either the same design or the next can be made to appear.
engine::Ref<PlatingFoodAccessory> PlatingFoodAccessoryBox::GetCurrentAccessoryInstance() {
    PlatingFoodAccessory* current = currentAccessory();
    if (!current) return nullptr;
    auto copyObject = engine::Object::Instantiate(current->gameObject(), current->transform()->position(),
                                                  current->transform()->rotation());
    auto copy = copyObject ? copyObject->GetComponent<PlatingFoodAccessory>() : nullptr;
    if (!copy) return nullptr;
    copy->design = current->design;
    // The sticker's copy constructor carries over only a few settings, not its state or box, so
    // the copy needs its own InitSticker.
    copy->InitSticker(*this, true);
    copy->isInstance = true;
    // Out of the box, the copy keeps the size it showed there.
    copy->transform()->SetPosition(current->transform()->position());
    // Comes after the copy is made and placed, as both read the shown sticker's transform.
    current->DisappearEnd();
    if (_pressed) {
        _pressed = false;
        if (accessoryManager)
            accessoryManager->Play(PlatingFoodAccessoryManager::Sound::BoxTouchRelease, transform()->position());
    }
    return copy;
}

// A release on the box throws the shown sticker and brings up the next; a release elsewhere, or
// with cycleStickers off, only lets the box up.
void PlatingFoodAccessoryBox::OnTouchBoxEnd(const GamesKit::Zuduze::STTouch& touch, bool cycleStickers) {
    if (!_isBoxOpen || !IsPressedBy(touch.Index)) return;
    if (accessoryManager)
        accessoryManager->Play(PlatingFoodAccessoryManager::Sound::BoxTouchRelease, transform()->position());
    if (cycleStickers && IsTouchingBox(touch)) {
        // The throw must precede the cycle, since both work on the current index. In a box with
        // one design the cycle returns to the sticker just thrown.
        ThrowCurrentAccessory();
        CycleToNextAccessory();
        AppearCurrentAccessoryStart(0.0f);
        if (accessoryManager && accessoryManager->stickerThrown) accessoryManager->stickerThrown();
    }
    _pressed = false;
}

// Null while the index is -1 or equal to the count, the two out-of-range values ChooseFirstDesign
// can leave.
PlatingFoodAccessory* PlatingFoodAccessoryBox::currentAccessory() const {
    if (_currentAccessoryIndex < 0 || _currentAccessoryIndex >= static_cast<int>(_accessories.size())) return nullptr;
    return _accessories[static_cast<size_t>(_currentAccessoryIndex)].get();
}

void PlatingFoodAccessoryBox::ThrowCurrentAccessory() {
    if (PlatingFoodAccessory* current = currentAccessory()) current->Disappear(false);
}

void PlatingFoodAccessoryBox::CycleToNextAccessory() {
    const int count = static_cast<int>(_accessories.size());
    if (count == 0) return;
    // Wraps round: with five designs, 4 goes to 0, and the starting -1 also goes to 0.
    _currentAccessoryIndex = ((_currentAccessoryIndex + 1) % count + count) % count;
}

void PlatingFoodAccessoryBox::AppearCurrentAccessoryStart(float waitTime) {
    if (PlatingFoodAccessory* current = currentAccessory()) current->Appear(waitTime);
}

void PlatingFoodAccessoryBox::AppearNextAccessory() {
    CycleToNextAccessory();
    AppearCurrentAccessoryStart(0.2f);
}

void PlatingFoodAccessoryBox::AppearCurrentAccessoryAgain() { AppearCurrentAccessoryStart(0.2f); }

void PlatingFoodAccessoryBox::Tick() {
    MasterBehaviour::Tick();
    const FrameTimes& times = FrameTimes::Current();
    if (!_isBoxOpen && _timeCalledToOpen > 0.0f && times.time >= _timeCalledToOpen + openDelayTime) OpenBox();
    if (bodyTransform) {
        // The resting scale is read once, before the first squash is written. Every frame scales
        // from it, so the squash never builds up.
        if (!_bodyRestTaken) {
            _bodyRestScale = bodyTransform->localScale();
            _bodyRestTaken = true;
        }
        // Down while a finger presses the box, up again once it lets go.
        const float step = times.deltaTime / kPressTime;
        // Moves from wherever it stands, so a finger let go halfway down reverses without a jump.
        _pressT = _pressed ? std::min(1.0f, _pressT + step) : std::max(0.0f, _pressT - step);
        const float t = _pressT * _pressT * (3.0f - 2.0f * _pressT);
        // The sides widen by half of what the height loses: a squash of 0.1 gives 1.05, 0.9, 1.05.
        const float squash = kPressSquash * t;
        bodyTransform->SetLocalScale(_bodyRestScale *
                                     Vector3(1.0f + squash * 0.5f, 1.0f - squash, 1.0f + squash * 0.5f));
    }
    if (_isBoxOpen && lidTransform && _lidT < 1.0f) {
        _lidT = std::min(1.0f, _lidT + times.deltaTime / kLidOpenTime);
        // Smoothstep, slow at both ends: a quarter of the time gives about 0.16, or some 17
        // degrees of the 110; half the time gives 55.
        const float eased = _lidT * _lidT * (3.0f - 2.0f * _lidT);
        lidTransform->SetLocalRotation(_lidClosed * engine::Quat::Euler(kLidOpenDegrees * eased, 0.0f, 0.0f));
    }
}

} // namespace Maroki

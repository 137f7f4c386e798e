// The plating table's plates (PlateSwitching.h).
#include "games/sushi/counter/PlateSwitching.h"

#include "games/sushi/counter/Tracking.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/kit/Lifecycle.h"
#include "games/sushi/paths/Spline.h"
#include "games/sushi/tools/PlatingGrid.h"
#include "games/sushi/tools/SpinningPlate.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

namespace {

float SwitchClamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }
engine::Vector3 SwitchLerp(const engine::Vector3& a, const engine::Vector3& b, float t) { return a + (b - a) * t; }

// A pull of half the screen's size brings the plate all the way.
engine::AnimationCurve DefaultDragCurve() { return engine::AnimationCurve::Linear(0.0f, 0.0f, 0.5f, 1.0f); }

} // namespace

PlateSwitching::PlateSwitching() : plateSwitchLiftDragCurve(DefaultDragCurve()) {}

PlateSwitching::PlateSwitching(const PlateSwitching& o)
    : engine::Component(o), spinningPlateTransform(o.spinningPlateTransform), spinningPlate(o.spinningPlate),
      plateStandTransforms(o.plateStandTransforms), plateSwitchingCollider(o.plateSwitchingCollider),
      plateInPath(o.plateInPath), plateOutPath(o.plateOutPath), viewCamera(o.viewCamera), liftTime(o.liftTime),
      dropTime(o.dropTime), pathTime(o.pathTime), removePreviousPlateTime(o.removePreviousPlateTime),
      appearNextPlateTime(o.appearNextPlateTime), scrapNextPlateTime(o.scrapNextPlateTime), liftAmount(o.liftAmount),
      plateSwitchLiftDragCurve(o.plateSwitchLiftDragCurve) {}

engine::Ref<engine::Camera> PlateSwitching::Cam() const {
    if (viewCamera) return viewCamera;
    // The kitchen's main camera, the one the child's fingers see through.
    if (auto* foods = FoodManager::Instance(); foods && foods->mainCamera) return foods->mainCamera;
    return engine::Camera::main();
}

void PlateSwitching::Awake() {
    if (!spinningPlateTransform) spinningPlateTransform = transform();
}

engine::Ref<PresentationPlate> PlateSwitching::Make(int index) {
    auto plate = makePlate ? makePlate(index, transform()) : nullptr;
    if (!plate || !plate->IsComplete()) {
        engine::Debug::LogWarning("[PlateSwitching] Plate " + std::to_string(index) + " could not be made");
        return nullptr;
    }
    plate->index = index;
    if (auto t = plate->transform()) {
        plate->presentationScale = t->localScale();
        plate->stackScale = plate->presentationScale * 0.5f;
    }
    if (plate->foodGrid) plate->turntableOffset = {0.0f, 0.02f, 0.0f};
    plate->gameObject()->SetActive(false);
    return plate;
}

void PlateSwitching::Init() {
    if (!spinningPlateTransform) spinningPlateTransform = transform();
    _plates.assign(kPlateCount, nullptr);
    for (int i = 0; i < kPlateCount; ++i) _plates[static_cast<size_t>(i)] = Make(i);
    Tracking::nrOfPresentationPlates = kPlateCount;
    SelectMainPlate(0);
    // The next ones in turn on the stands, top first.
    _visibleStack.clear();
    int from = _selectedIndex;
    for (size_t s = 0; s < plateStandTransforms.size(); ++s) {
        from = GetNextIndex(from);
        auto plate = from >= 0 ? _plates[static_cast<size_t>(from)] : nullptr;
        if (!plate) continue;
        _visibleStack.push_back(plate);
        plate->appearPlateT = 1.0f;
    }
    RestackStands();
    for (auto& plate : _visibleStack) {
        auto t = plate->transform();
        t->SetParent(transform(), false);
        t->SetPositionAndRotation(StandPosition(*plate), plate->stackRotation);
        t->SetLocalScale(plate->stackScale);
        plate->gameObject()->SetActive(true);
    }
}

int PlateSwitching::GetNextIndex(int fromIndex) const {
    const int count = static_cast<int>(_plates.size());
    const int previous = _previous ? _previous->index : -2;
    for (int step = 0; step < count; ++step) {
        fromIndex = ((fromIndex + 1) % count + count) % count;
        const bool inStack = std::any_of(_visibleStack.begin(), _visibleStack.end(),
                                         [fromIndex](const auto& p) { return p && p->index == fromIndex; });
        const bool flying = std::any_of(_scrapped.begin(), _scrapped.end(),
                                        [fromIndex](const auto& p) { return p && p->index == fromIndex; });
        if (fromIndex != previous && fromIndex != _selectedIndex && !inStack && !flying &&
            _plates[static_cast<size_t>(fromIndex)])
            return fromIndex;
    }
    return -1;
}

void PlateSwitching::SeatSelectedPlate() {
    auto t = _selected->transform();
    t->SetParent(spinningPlateTransform, false);
    t->SetLocalPosition(_selected->turntableOffset);
    t->SetLocalRotation(engine::Quat::identity);
    t->SetLocalScale(_selected->presentationScale);
    _selected->lift = 0.0f;
}

bool PlateSwitching::SelectMainPlate(int index) {
    if (index < 0 || index >= static_cast<int>(_plates.size()) || !_plates[static_cast<size_t>(index)]) return false;
    if (_selected && _selected->gameObject()) _selected->gameObject()->SetActive(false);
    _selected = _plates[static_cast<size_t>(index)];
    _selectedIndex = index;
    _visibleStack.erase(std::remove(_visibleStack.begin(), _visibleStack.end(), _selected), _visibleStack.end());
    SeatSelectedPlate();
    _selected->gameObject()->SetActive(true);
    return true;
}

engine::Ref<PresentationPlate> PlateSwitching::ReleaseCurrentPresentationPlate() {
    if (!_selected) return nullptr;
    if (_isSwitchingIn) SwitchPlateEnd();
    auto plate = _selected;
    const int index = _selectedIndex;
    plate->transform()->SetParent(nullptr, true);
    _plates[static_cast<size_t>(index)] = Make(index);
    _selected = nullptr;
    _selectedIndex = -1;
    if (selectNextAfterRelease) {
        // The top spare plate comes onto the turntable at once, and the stack moves up.
        auto top = _visibleStack.empty() ? nullptr : _visibleStack.front();
        if (top && SelectMainPlate(top->index)) {
            AppearBottomPlate();
        } else {
            for (int step = 1; step <= kPlateCount; ++step)
                if (SelectMainPlate((index + step) % kPlateCount)) break;
        }
    }
    return plate;
}

engine::Vector3 PlateSwitching::InPoint(float t) const {
    if (plateInPath) return plateInPath->GetPoint(SwitchClamp01(t));
    const auto from = _visibleStack.empty() ? transform()->position() : StandPosition(*_visibleStack.front());
    const auto to = spinningPlateTransform ? spinningPlateTransform->position() : from;
    return SwitchLerp(from, to, SwitchClamp01(t));
}

engine::Vector3 PlateSwitching::OutPoint(float t) const {
    if (plateOutPath) return plateOutPath->GetPoint(SwitchClamp01(t));
    return transform()->position() + engine::Vector3(1.5f * SwitchClamp01(t), -1.0f * SwitchClamp01(t), 0.0f);
}

engine::Vector3 PlateSwitching::StandPosition(const PresentationPlate& plate) const {
    return plate.standPositionTransform ? plate.standPositionTransform->position() : transform()->position();
}

void PlateSwitching::RestackStands() {
    for (size_t i = 0; i < _visibleStack.size(); ++i) {
        auto& plate = _visibleStack[i];
        if (!plate) continue;
        plate->standPositionTransform = i < plateStandTransforms.size() ? plateStandTransforms[i] : nullptr;
        plate->stackRotation =
            plate->standPositionTransform ? plate->standPositionTransform->rotation() : engine::Quat::identity;
    }
}

void PlateSwitching::AppearBottomPlate() {
    if (plateStandTransforms.empty()) return;
    const int from = _visibleStack.empty() ? _selectedIndex : _visibleStack.back()->index;
    if (!_visibleStack.empty() && _visibleStack.front() == _selected) _visibleStack.erase(_visibleStack.begin());
    const int index = GetNextIndex(from);
    if (index < 0 || _visibleStack.size() >= plateStandTransforms.size()) {
        RestackStands();
        return;
    }
    auto plate = _plates[static_cast<size_t>(index)];
    _visibleStack.push_back(plate);
    RestackStands();
    plate->appearPlateT = 0.0f;
    plate->lift = 0.0f;
    auto t = plate->transform();
    t->SetParent(transform(), false);
    t->SetPositionAndRotation(StandPosition(*plate), plate->stackRotation);
    t->SetLocalScale(engine::Vector3(0.0f));
    plate->gameObject()->SetActive(true);
}

bool PlateSwitching::SwitchPlate() {
    if (IsSwitchingPlate() || _visibleStack.empty() || !_visibleStack.front()) return false;
    _previous = _selected;
    _selected = _visibleStack.front();
    _selectedIndex = _selected->index;
    _visibleStack.erase(_visibleStack.begin());
    // The new plate goes on from where the drag left it.
    _pathT = _nextPlateDragT;
    _nextPlateDragT = 0.0f;
    _isSwitchingIn = true;
    _touchReposition = {0.0f, 0.0f};
    _selected->scaleOnSelect = _selected->transform()->localScale();
    _selected->transform()->SetParent(transform(), true);
    // The foods stay on the turntable, now the new plate's: they wait on the food parent until
    // it has come in, then settle onto its cells.
    if (_previous && _previous->foodGrid && _selected->foodGrid) {
        _selected->foodGrid->TransferFoodFromGrid(*_previous->foodGrid);
        auto parent = spinningPlate ? spinningPlate->foodParent : spinningPlateTransform;
        for (auto& cell : _selected->foodGrid->cells)
            if (!cell.stack.empty() && cell.stack.front() && parent)
                cell.stack.front()->transform()->SetParent(parent, true);
    }
    if (_previous) {
        _previousRemoveT = 0.0f;
        _isRemovingPrevious = true;
    }
    AppearBottomPlate();
    if (onSwitchPlateStart) onSwitchPlateStart();
    return true;
}

void PlateSwitching::SwitchPlateEnd() {
    _isSwitchingIn = false;
    if (!_selected) return;
    SeatSelectedPlate();
    _pathT = 0.0f;
    if (auto grid = _selected->foodGrid) {
        auto gridTransform = grid->gridTransform ? grid->gridTransform : grid->transform();
        for (auto& cell : grid->cells)
            if (!cell.stack.empty() && cell.stack.front())
                cell.stack.front()->transform()->SetParent(gridTransform, true);
        grid->SeatStacks();
    }
}

bool PlateSwitching::ScrapPlate() {
    const float now = FrameTimes::Current().time;
    if (static_cast<int>(_scrapped.size()) >= kMaxScrappedPlates || _isSwitchingIn ||
        now - _lastScrapTime < kScrapInterval || _visibleStack.empty() || !_visibleStack.front())
        return false;
    _lastScrapTime = now;
    auto plate = _visibleStack.front();
    _visibleStack.erase(_visibleStack.begin());
    plate->scrapPlateT = 0.0f;
    _scrapped.push_back(plate);
    _nextPlateDragT = 0.0f;
    AppearBottomPlate();
    return true;
}

bool PlateSwitching::PlaceFood(const engine::Ref<engine::GameObject>& food) {
    if (!food || !_selected || !_selected->foodGrid) return false;
    auto& grid = *_selected->foodGrid;
    const int cell = grid.EvaluateClosestFreeCell(food->transform()->position());
    return grid.AddFood(cell, food);
}

bool PlateSwitching::IsTouchingPlateStack(const engine::Vector2& screen) const {
    if (!Cam() || !plateSwitchingCollider || !plateSwitchingCollider->enabled()) return false;
    engine::RaycastHit hit;
    return plateSwitchingCollider->Raycast(Cam()->ScreenPointToRay({screen.x, screen.y, 0.0f}), hit, 100.0f);
}

void PlateSwitching::OnTouchStart(const engine::Vector2& screen) {
    if (_isTouching) return;
    _isTouching = true;
    _prevTouch = screen;
    _touchReposition = {0.0f, 0.0f};
    _touchViewportDelta = {0.0f, 0.0f};
}

void PlateSwitching::OnTouchUpdate(const engine::Vector2& screen) {
    if (!_isTouching || IsSwitchingPlate()) return;
    const engine::Vector2 size =
        Cam() ? engine::Vector2(std::max(Cam()->pixelWidth(), 1), std::max(Cam()->pixelHeight(), 1))
              : engine::Vector2(1.0f);
    const engine::Vector2 delta = screen - _prevTouch;
    _prevTouch = screen;
    _touchViewportDelta = delta / size;
    // Screen y grows upwards: right and down both pull the plate toward the turntable.
    _touchReposition += engine::Vector2(delta.x, -delta.y);
    const engine::Vector2 viewport = _touchReposition / size;
    _nextPlateDragT = SwitchClamp01(plateSwitchLiftDragCurve.Evaluate(viewport.x + viewport.y));
    _hintPlateSwitch = _nextPlateDragT > 0.05f || _touchViewportDelta.x > 0.05f;
    if (_hintPlateSwitch && _nextPlateDragT > 0.25f && SwitchPlate() && _isTouching) EndTouch(screen, false);
}

void PlateSwitching::OnTouchEnd(const engine::Vector2& screen) {
    if (_isTouching) EndTouch(screen, true);
}

void PlateSwitching::ForceTouchRelease() {
    if (_isTouching) EndTouch(_prevTouch, false);
}

void PlateSwitching::EndTouch(const engine::Vector2& screen, bool canSwitchOrScrap) {
    bool switched = false;
    if (canSwitchOrScrap && (_nextPlateDragT > 0.05f || _touchViewportDelta.x > 0.05f)) switched = SwitchPlate();
    const bool dragged = _nextPlateDragT > 0.05f;
    _touchReposition = {0.0f, 0.0f};
    _touchViewportDelta = {0.0f, 0.0f};
    // A tap (no pull) on the stack throws its top plate away.
    if (canSwitchOrScrap && !switched && !dragged && IsTouchingPlateStack(screen)) ScrapPlate();
    _isTouching = false;
    _hintPlateSwitch = false;
}

void PlateSwitching::Update() {
    const float dt = FrameTimes::Current().deltaTime;
    // The spare stack: each plate settles onto its stand and grows in.
    for (size_t i = 0; i < _visibleStack.size(); ++i) {
        auto& plate = _visibleStack[i];
        if (!plate || !plate->transform()) continue;
        auto t = plate->transform();
        if (plate->appearPlateT < 1.0f)
            plate->appearPlateT = std::min(plate->appearPlateT + dt / std::max(appearNextPlateTime, 1.0e-3f), 1.0f);
        engine::Vector3 target = StandPosition(*plate);
        float grow = plate->appearPlateT;
        // The top plate follows the finger pulling it.
        if (i == 0) {
            plate->lift = liftAmount * 0.2f * _liftPlateT;
            target = SwitchLerp(target, InPoint(_nextPlateDragT), SwitchClamp01(_nextPlateDragT)) +
                     engine::Vector3(0.0f, plate->lift, 0.0f);
            t->SetLocalScale(plate->stackScale + (plate->presentationScale - plate->stackScale) * _nextPlateDragT);
        } else {
            t->SetLocalScale(plate->stackScale * grow);
        }
        t->SetPosition(SwitchLerp(t->position(), target, SwitchClamp01(12.0f * dt)));
        t->SetRotation(engine::Quat::Slerp(t->rotation(), plate->stackRotation, SwitchClamp01(12.0f * dt)));
    }
    // Scrapped plates fly off along the out path, shrinking.
    for (size_t i = _scrapped.size(); i-- > 0;) {
        auto plate = _scrapped[i];
        if (!plate || !plate->transform()) {
            _scrapped.erase(_scrapped.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        plate->scrapPlateT += dt / std::max(scrapNextPlateTime, 1.0e-3f);
        if (plate->scrapPlateT >= 1.0f) {
            plate->scrapPlateT = 0.0f;
            plate->lift = 0.0f;
            plate->gameObject()->SetActive(false);
            _scrapped.erase(_scrapped.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        plate->transform()->SetPosition(OutPoint(plate->scrapPlateT));
        plate->transform()->SetLocalScale(plate->stackScale * (1.0f - plate->scrapPlateT));
    }
    // The plate that was on the turntable shrinks away.
    if (_isRemovingPrevious) {
        _previousRemoveT += dt / std::max(removePreviousPlateTime, 1.0e-3f);
        if (!_previous || _previousRemoveT >= 1.0f) {
            if (_previous && _previous->gameObject()) {
                _previous->gameObject()->SetActive(false);
                _previous->transform()->SetParent(transform(), false);
                _previous->transform()->SetPosition(InPoint(0.0f));
            }
            _previous = nullptr;
            _isRemovingPrevious = false;
        } else if (_previous->transform()) {
            _previous->transform()->SetLocalScale(_previous->presentationScale * (1.0f - _previousRemoveT));
        }
    }
    // The new plate flies in along the in path onto the turntable.
    if (_isSwitchingIn && _selected && _selected->transform()) {
        _pathT = std::min(_pathT + dt / std::max(pathTime, 1.0e-3f), 1.0f);
        if (_pathT >= 1.0f) {
            SwitchPlateEnd();
        } else {
            auto t = _selected->transform();
            const auto on = spinningPlateTransform ? spinningPlateTransform->TransformPoint(_selected->turntableOffset)
                                                   : InPoint(1.0f);
            t->SetPosition(SwitchLerp(InPoint(_pathT), on, _pathT * _pathT));
            t->SetLocalScale(_selected->scaleOnSelect +
                             (_selected->presentationScale - _selected->scaleOnSelect) * _pathT);
            if (spinningPlateTransform)
                t->SetRotation(
                    engine::Quat::Slerp(_selected->stackRotation, spinningPlateTransform->rotation(), _pathT));
        }
    }
    // The main plate at rest on the turntable: hinting, it rises a little and wobbles; else it
    // settles back onto its place.
    if (_selected && !_isSwitchingIn && _selected->transform() && spinningPlateTransform &&
        _selected->transform()->parent() == spinningPlateTransform) {
        auto t = _selected->transform();
        const float now = FrameTimes::Current().time;
        engine::Vector3 place = _selected->turntableOffset;
        engine::Quaternion turn = engine::Quat::identity;
        if (_hintPlateSwitch) {
            place.y += kHintLift;
            turn = engine::Quat::Euler(0.0f, kHintWobbleDegrees * std::sin(8.0f * now),
                                       kHintWobbleDegrees * std::sin(6.0f * now));
        }
        t->SetLocalPosition(SwitchLerp(t->localPosition(), place, SwitchClamp01(6.0f * dt)));
        t->SetLocalRotation(engine::Quat::Slerp(t->localRotation(), turn, SwitchClamp01(12.0f * dt)));
    }
    // Held, the top plate lifts off the stack; let go, it drops back.
    if (_isTouching) {
        _liftPlateT = std::min(_liftPlateT + dt / std::max(liftTime, 1.0e-3f), 1.0f);
    } else {
        _nextPlateDragT = std::max(_nextPlateDragT - dt, 0.0f);
        _liftPlateT = std::max(_liftPlateT - dt / std::max(dropTime, 1.0e-3f), 0.0f);
    }
}

void PlateHolderShadow::Start() {
    if (!transform()) return;
    _initRotation = transform()->rotation();
    _initPosition = transform()->position();
    _started = true;
}

void PlateHolderShadow::LateUpdate() {
    if (!_started) Start();
    if (!mainPlateTransform || !_started) return;
    const float yaw = engine::Quat::ToEuler(mainPlateTransform->rotation()).y;
    transform()->SetRotation(_initRotation * engine::Quat::Euler(0.0f, yaw, 0.0f));
    const auto p = mainPlateTransform->position();
    transform()->SetPosition({p.x, _initPosition.y, p.z});
}

} // namespace Maroki

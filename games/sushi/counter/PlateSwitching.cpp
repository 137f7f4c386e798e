// The plating table's plates (PlateSwitching.h).
#include "games/sushi/counter/PlateSwitching.h"

#include "games/sushi/counter/Tracking.h"
#include "games/sushi/food/FoodFeedback.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/interface/AudioHubs.h"
#include "games/sushi/interface/AudioManager.h"
#include "games/sushi/kit/LayerMask.h"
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

// The restaurant's layer of that name, or its own number where the shell gave no names.
int LayerOf(const char* name, int number) {
    const int named = LayerMask::NameToLayer(name);
    return named >= 0 ? named : number;
}

// The plate's look goes onto the layer (kept where the layer is unknown).
void SetRendererLayer(const PresentationPlate& plate, int layer) {
    // Engine layers run from 0 to 31, so a negative value, which stands for a layer not yet set,
    // leaves the plate on the layer it has.
    if (layer >= 0 && layer < 32 && plate.instanceRenderer && plate.instanceRenderer->gameObject())
        plate.instanceRenderer->gameObject()->SetLayer(layer);
}

bool FiniteVector(const engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The keys are taken by value and moved on, so the brace lists in the constructor build the vector
// straight into the curve.
engine::AnimationCurve SwitchSmoothCurve(std::vector<engine::Keyframe> keys) {
    return engine::AnimationCurve(std::move(keys), engine::CurveInterpolation::Smooth);
}

// A curve's value, or `fallback` where the curve has no keys or gives no number.
float SwitchCurveAt(const engine::AnimationCurve& curve, float t, float fallback) {
    if (curve.keyCount() == 0) return fallback;
    const float v = curve.Evaluate(t);
    return std::isfinite(v) ? v : fallback;
}

} // namespace

// The curves don't share one time axis. The drag curve is read at a fraction of the screen, and
// plateSwitchStackJump in seconds, its last key setting how long the hop lasts. The others are
// read at timers or progress values between 0 and 1. A replacement curve must keep the axis of the
// one it replaces.
PlateSwitching::PlateSwitching()
    : plateSwitchLiftDragCurve(DefaultDragCurve()),
      // Up at once, eased.
      plateSwitchLiftFromStackCurve(engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f)),
      // Read at 1 - lift: down from the top, a small bounce off the stand, and at rest.
      plateSwitchDropFromStackCurve(SwitchSmoothCurve({{0.0f, 1.0f}, {0.6f, 0.0f}, {0.8f, 0.12f}, {1.0f, 0.0f}})),
      plateSwitchPreviousPlateRemoveCurve(SwitchSmoothCurve({{0.0f, 1.0f}, {0.25f, 1.08f}, {1.0f, 0.0f}})),
      plateSwitchNextPlateAppearCurve(SwitchSmoothCurve({{0.0f, 0.0f}, {0.6f, 1.12f}, {0.82f, 0.97f}, {1.0f, 1.0f}})),
      plateSwitchCurrentPlateMoveCurve(engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f)),
      // Down onto the turntable, then a hop and down again.
      plateSwitchBounceIn(SwitchSmoothCurve({{0.0f, 0.0f}, {0.55f, 0.0f}, {0.75f, 0.06f}, {1.0f, 0.0f}})),
      plateSwitchSplineInToTurnTableWeightCurve(engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f)),
      plateSwitchSplineInToTurnTableRotationWeightCurve(engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f)),
      // A quarter-second hop of four hundredths.
      plateSwitchStackJump(SwitchSmoothCurve({{0.0f, 0.0f}, {0.1f, 0.04f}, {0.25f, 0.0f}})),
      plateScrapScaleCurve(SwitchSmoothCurve({{0.0f, 1.0f}, {0.2f, 1.1f}, {1.0f, 0.0f}})) {}

// Settings and curves are copied, but no running state: the plates, the stack, the timers and the
// touch are not taken over. Neither are makePlate, onSwitchPlateStart and selectNextAfterRelease,
// so they have to be set on the copy itself, makePlate before Init. A new tunable field must be
// added to this list or copies lose it.
PlateSwitching::PlateSwitching(const PlateSwitching& o)
    : engine::Component(o), spinningPlateTransform(o.spinningPlateTransform), spinningPlate(o.spinningPlate),
      plateStandTransforms(o.plateStandTransforms), plateSwitchingCollider(o.plateSwitchingCollider),
      plateInPath(o.plateInPath), plateOutPath(o.plateOutPath), viewCamera(o.viewCamera), liftTime(o.liftTime),
      dropTime(o.dropTime), liftDropWeightTime(o.liftDropWeightTime), pathTime(o.pathTime),
      bouncePlateInTime(o.bouncePlateInTime), removePreviousPlateTime(o.removePreviousPlateTime),
      appearNextPlateTime(o.appearNextPlateTime), scrapNextPlateTime(o.scrapNextPlateTime), liftAmount(o.liftAmount),
      plateInPathUps(o.plateInPathUps), plateOutPathUps(o.plateOutPathUps), plateLayer(o.plateLayer),
      doNotShowOnPhotoLayer(o.doNotShowOnPhotoLayer), plateShadowLayer(o.plateShadowLayer),
      plateSwitchLiftDragCurve(o.plateSwitchLiftDragCurve),
      plateSwitchLiftFromStackCurve(o.plateSwitchLiftFromStackCurve),
      plateSwitchDropFromStackCurve(o.plateSwitchDropFromStackCurve),
      plateSwitchPreviousPlateRemoveCurve(o.plateSwitchPreviousPlateRemoveCurve),
      plateSwitchNextPlateAppearCurve(o.plateSwitchNextPlateAppearCurve),
      plateSwitchCurrentPlateMoveCurve(o.plateSwitchCurrentPlateMoveCurve), plateSwitchBounceIn(o.plateSwitchBounceIn),
      plateSwitchSplineInToTurnTableWeightCurve(o.plateSwitchSplineInToTurnTableWeightCurve),
      plateSwitchSplineInToTurnTableRotationWeightCurve(o.plateSwitchSplineInToTurnTableRotationWeightCurve),
      plateSwitchStackJump(o.plateSwitchStackJump), plateScrapScaleCurve(o.plateScrapScaleCurve) {}

// The last key's time is the length of the hop, 0.25 with the default curve. Without keys it is 0,
// and then no value of stackJumpT counts as hopping in Update.
float PlateSwitching::stackJumpDuration() const {
    return plateSwitchStackJump.keyCount() ? plateSwitchStackJump.keys().back().time : 0.0f;
}

// Spreads the vectors evenly over t from 0 to 1 and blends the two neighbours. With three vectors,
// t = 0.75 gives 1.5, halfway between the second and the third.
engine::Vector3 PlateSwitching::UpAlong(const std::vector<engine::Vector3>& ups, float t) {
    if (ups.empty()) return engine::Vec3::up;
    if (ups.size() == 1) return ups.front();
    const float at = SwitchClamp01(t) * static_cast<float>(ups.size() - 1);
    // Stops at the last pair, so that t = 1 doesn't read past the end. With three vectors it gives
    // 2, held to 1, and the blend of 1 then yields the last vector.
    const size_t i = std::min(static_cast<size_t>(at), ups.size() - 2);
    const engine::Vector3 up = SwitchLerp(ups[i], ups[i + 1], at - static_cast<float>(i));
    // Two opposite vectors can cancel out halfway. A zero length can't be normalized, so world up
    // takes its place.
    return glm::length(up) > 1.0e-5f && FiniteVector(up) ? glm::normalize(up) : engine::Vec3::up;
}

// The camera set on this object wins, then the food manager's, then the engine's. It is looked up
// anew on each call and may still be null, so callers test it.
engine::Ref<engine::Camera> PlateSwitching::Cam() const {
    if (viewCamera) return viewCamera;
    // The kitchen's main camera, the one the child's fingers see through.
    if (auto* foods = FoodManager::Instance(); foods && foods->mainCamera) return foods->mainCamera;
    return engine::Camera::main();
}

void PlateSwitching::Awake() {
    if (!spinningPlateTransform) spinningPlateTransform = transform();
}

// Builds the plate for one slot and returns it hidden, or null where there is no factory or the
// plate is incomplete. A null may stay in _plates, which is why the code that picks from the slots
// tests them first.
engine::Ref<PresentationPlate> PlateSwitching::Make(int index) {
    auto plate = makePlate ? makePlate(index, transform()) : nullptr;
    if (!plate || !plate->IsComplete()) {
        engine::Debug::LogWarning("[PlateSwitching] Plate " + std::to_string(index) + " could not be made");
        return nullptr;
    }
    plate->index = index;
    if (auto t = plate->transform()) {
        // The scale the plate was made with is its size on the turntable; on the stands it has
        // half of that. Update blends between the two, so both have to be read here before
        // anything rescales the plate.
        plate->presentationScale = t->localScale();
        plate->stackScale = plate->presentationScale * 0.5f;
    }
    // Only plates with a food grid are raised, by 0.02, over the turntable's origin. Others keep
    // the offset they came with.
    if (plate->foodGrid) plate->turntableOffset = {0.0f, 0.02f, 0.0f};
    plate->gameObject()->SetActive(false);
    return plate;
}

// The order matters: the plates must exist and the layers be known before SelectMainPlate, and the
// main plate must be chosen before the stands are filled, because GetNextIndex leaves out the
// selected plate.
void PlateSwitching::Init() {
    if (!spinningPlateTransform) spinningPlateTransform = transform();
    _plates.assign(kPlateCount, nullptr);
    for (int i = 0; i < kPlateCount; ++i) _plates[static_cast<size_t>(i)] = Make(i);
    Tracking::nrOfPresentationPlates = kPlateCount;
    // A negative layer means it was not set, so a layer given beforehand is kept.
    if (plateLayer < 0) plateLayer = LayerOf("Vumo27", 27);
    if (doNotShowOnPhotoLayer < 0) doNotShowOnPhotoLayer = LayerOf("Vumo20", 20);
    if (plateShadowLayer < 0) plateShadowLayer = LayerOf("Vumo29", 29);
    SelectMainPlate(0);
    // The next ones in turn on the stands, top first.
    _visibleStack.clear();
    // Each search goes on from the plate found last. With plate 0 selected, three stands and all
    // plates made, the stands get 1, 2 and 3.
    int from = _selectedIndex;
    for (size_t s = 0; s < plateStandTransforms.size(); ++s) {
        from = GetNextIndex(from);
        auto plate = from >= 0 ? _plates[static_cast<size_t>(from)] : nullptr;
        if (!plate) continue;
        _visibleStack.push_back(plate);
        // Marks the plate as fully grown, so Update doesn't play the grow-in for the first stack.
        plate->appearPlateT = 1.0f;
    }
    // StandPosition and stackRotation, read in the loop below, are only assigned here.
    RestackStands();
    for (auto& plate : _visibleStack) {
        auto t = plate->transform();
        t->SetParent(transform(), false);
        t->SetPositionAndRotation(StandPosition(*plate), plate->stackRotation);
        t->SetLocalScale(plate->stackScale);
        // A jump time equal to the curve's length means the hop is over, so the stack starts at
        // rest.
        plate->stackJumpT = stackJumpDuration();
        SetRendererLayer(*plate, doNotShowOnPhotoLayer);
        plate->gameObject()->SetActive(true);
    }
}

// Walks the ring of plates once, beginning after fromIndex, for a plate that is not in use: not
// selected, not shrinking away, not on a stand and not flying off. The start index is tested last.
// Gives -1 when all are taken or were not made.
int PlateSwitching::GetNextIndex(int fromIndex) const {
    const int count = static_cast<int>(_plates.size());
    // No slot has the index -2, so without a previous plate nothing is ruled out by it.
    const int previous = _previous ? _previous->index : -2;
    for (int step = 0; step < count; ++step) {
        // The second modulo keeps a negative start in range: -1, from an empty search, goes to 0.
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

// Puts the selected plate at its resting pose on the turntable at once. _selected must not be
// null. The local pose is set after the new parent, since it is relative to it.
void PlateSwitching::SeatSelectedPlate() {
    auto t = _selected->transform();
    t->SetParent(spinningPlateTransform, false);
    t->SetLocalPosition(_selected->turntableOffset);
    t->SetLocalRotation(engine::Quat::identity);
    t->SetLocalScale(_selected->presentationScale);
    _selected->lift = 0.0f;
}

// Changes the main plate without any flight. The former one is hidden but keeps its slot, so it
// can turn up on the stands again. A bad index or an empty slot returns false and leaves the
// selection alone.
bool PlateSwitching::SelectMainPlate(int index) {
    if (index < 0 || index >= static_cast<int>(_plates.size()) || !_plates[static_cast<size_t>(index)]) return false;
    if (_selected && _selected->gameObject()) _selected->gameObject()->SetActive(false);
    _selected = _plates[static_cast<size_t>(index)];
    _selectedIndex = index;
    // A plate must not be on the turntable and on a stand at once. The remaining plates keep their
    // stands until RestackStands runs.
    _visibleStack.erase(std::remove(_visibleStack.begin(), _visibleStack.end(), _selected), _visibleStack.end());
    SeatSelectedPlate();
    SetRendererLayer(*_selected, plateLayer);
    _selected->gameObject()->SetActive(true);
    return true;
}

// Hands the main plate over to the caller. Its slot gets a newly made plate of the same index, so
// the set stays at the same size and the released plate is no longer held by _plates or _selected.
engine::Ref<PresentationPlate> PlateSwitching::ReleaseCurrentPresentationPlate() {
    if (!_selected) return nullptr;
    // A plate still flying in is seated first. That also brings its foods from the turntable's
    // food parent back under its own grid, so they leave with it.
    if (_isSwitchingIn) SwitchPlateEnd();
    auto plate = _selected;
    const int index = _selectedIndex;
    // Detached with its world pose kept, so it doesn't jump.
    plate->transform()->SetParent(nullptr, true);
    _plates[static_cast<size_t>(index)] = Make(index);
    // Cleared before the next selection, because SelectMainPlate hides whatever is still selected,
    // and that would be the plate just handed over.
    _selected = nullptr;
    _selectedIndex = -1;
    if (selectNextAfterRelease) {
        // The top spare plate comes onto the turntable at once, and the stack moves up.
        auto top = _visibleStack.empty() ? nullptr : _visibleStack.front();
        if (top && SelectMainPlate(top->index)) {
            AppearBottomPlate();
        } else {
            // With no usable spare plate, the slots are tried in turn after the released one. With
            // index 2 the search begins at 3 and ends at 2 again, the freshly made plate.
            for (int step = 1; step <= kPlateCount; ++step)
                if (SelectMainPlate((index + step) % kPlateCount)) break;
        }
    }
    return plate;
}

// Without a path the plate goes in a straight line from the top spare plate's stand to the
// turntable. Update also uses this for the pull, so the held plate and the flying one follow the
// same line.
engine::Vector3 PlateSwitching::InPoint(float t) const {
    if (plateInPath) return plateInPath->GetPoint(SwitchClamp01(t));
    const auto from = _visibleStack.empty() ? transform()->position() : StandPosition(*_visibleStack.front());
    const auto to = spinningPlateTransform ? spinningPlateTransform->position() : from;
    return SwitchLerp(from, to, SwitchClamp01(t));
}

engine::Vector3 PlateSwitching::OutPoint(float t) const {
    // Without a path the plate goes 1.5 to the right and 1 down in world space, measured from this
    // object.
    if (plateOutPath) return plateOutPath->GetPoint(SwitchClamp01(t));
    return transform()->position() + engine::Vector3(1.5f * SwitchClamp01(t), -1.0f * SwitchClamp01(t), 0.0f);
}

// A plate without a stand is placed at this object's own position.
engine::Vector3 PlateSwitching::StandPosition(const PresentationPlate& plate) const {
    return plate.standPositionTransform ? plate.standPositionTransform->position() : transform()->position();
}

// Ties the plate at place i to stand i. Only the targets change here; Update then moves the plates
// toward them. Plates beyond the last stand get none, and no rotation.
void PlateSwitching::RestackStands() {
    for (size_t i = 0; i < _visibleStack.size(); ++i) {
        auto& plate = _visibleStack[i];
        if (!plate) continue;
        plate->standPositionTransform = i < plateStandTransforms.size() ? plateStandTransforms[i] : nullptr;
        plate->stackRotation =
            plate->standPositionTransform ? plate->standPositionTransform->rotation() : engine::Quat::identity;
    }
}

// Refills the stack after its top plate has gone: the others move up one stand and an unused plate
// grows in at the bottom. Callers must already have updated _selected, _previous and _scrapped,
// since GetNextIndex reads them to tell which plates are in use.
void PlateSwitching::AppearBottomPlate() {
    if (plateStandTransforms.empty()) return;
    // The search goes on after the bottom plate, so the plates keep coming in the same cycle. With
    // an empty stack it goes on after the main plate.
    const int from = _visibleStack.empty() ? _selectedIndex : _visibleStack.back()->index;
    if (!_visibleStack.empty() && _visibleStack.front() == _selected) _visibleStack.erase(_visibleStack.begin());
    const int index = GetNextIndex(from);
    // With no unused plate or no empty stand, the rest still moves up to its new stands, but
    // without the hop.
    if (index < 0 || _visibleStack.size() >= plateStandTransforms.size()) {
        RestackStands();
        return;
    }
    auto plate = _plates[static_cast<size_t>(index)];
    _visibleStack.push_back(plate);
    RestackStands();
    // The stack hops onto its new stands, each plate a moment after the one above it.
    const size_t n = _visibleStack.size();
    // A negative time is a wait that Update counts up to 0 before the hop starts. With three
    // plates they begin at 0, half of -kStackJumpDelay and the whole of it. A single plate gets 0,
    // which also avoids dividing by n - 1 = 0.
    for (size_t i = 0; i < n; ++i)
        if (_visibleStack[i])
            _visibleStack[i]->stackJumpT =
                n > 1 ? -kStackJumpDelay * static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
    SetRendererLayer(*plate, doNotShowOnPhotoLayer);
    plate->appearPlateT = 0.0f;
    plate->lift = 0.0f;
    auto t = plate->transform();
    t->SetParent(transform(), false);
    t->SetPositionAndRotation(StandPosition(*plate), plate->stackRotation);
    // Starts at nothing; Update lets it grow to stackScale while appearPlateT runs to 1.
    t->SetLocalScale(engine::Vector3(0.0f));
    plate->gameObject()->SetActive(true);
}

// Sends the top spare plate toward the turntable and starts shrinking the old one. This sets only
// the starting state; Update moves both plates and ends the switch. Returns false, with nothing
// changed, during a switch or without a spare plate.
bool PlateSwitching::SwitchPlate() {
    if (IsSwitchingPlate() || _visibleStack.empty() || !_visibleStack.front()) return false;
    _previous = _selected;
    _selected = _visibleStack.front();
    _selectedIndex = _selected->index;
    _visibleStack.erase(_visibleStack.begin());
    // The new plate goes on from where the drag left it.
    _pathT = _nextPlateDragT;
    // The pull now lives on in _pathT. Were it kept here as well, the next plate on the stack
    // would start out as if it were being pulled.
    _nextPlateDragT = 0.0f;
    _isSwitchingIn = true;
    _bouncePlateInT = 0.0f;
    _touchReposition = {0.0f, 0.0f};
    // The plate may already have grown during the pull, so its present size is kept as the start
    // of the blend to presentationScale.
    _selected->scaleOnSelect = _selected->transform()->localScale();
    _selected->transform()->SetParent(transform(), true);
    PlaySwitchSound(_selected);
    // The foods stay on the turntable, now the new plate's: they wait on the food parent until
    // it has come in, then settle onto its cells.
    if (_previous && _previous->foodGrid && _selected->foodGrid) {
        _selected->foodGrid->TransferFoodFromGrid(*_previous->foodGrid);
        auto parent = spinningPlate ? spinningPlate->foodParent : spinningPlateTransform;
        // The front food of each filled cell hangs on the turntable meanwhile. Under the plate it
        // would take part in the flight and the scaling.
        for (auto& cell : _selected->foodGrid->cells)
            if (!cell.stack.empty() && cell.stack.front() && parent)
                cell.stack.front()->transform()->SetParent(parent, true);
    }
    if (_previous) {
        _previous->RemoveShadow(5.0f, 2.0f);
        _previousRemoveT = 0.0f;
        _isRemovingPrevious = true;
    }
    // Comes after _selectedIndex and _previous are set, so neither the new main plate nor the one
    // still shrinking is picked for the bottom stand.
    AppearBottomPlate();
    SetRendererLayer(*_selected, plateLayer);
    _selected->DoShadow(plateShadowLayer);
    if (onSwitchPlateStart) onSwitchPlateStart();
    return true;
}

void PlateSwitching::PlaySwitchSound(const engine::Ref<PresentationPlate>& plate) const {
    auto hub = AudioHub::restaurant();
    if (!hub || !plate) return;
    const auto& p = hub->presentation;
    AudioManager::PlayEffect(p.plateThrowIn, 0.0f);
    // It lands a moment later, heard where it is.
    const bool porcelain = plate->plateType == PresentationPlate::PlateType::Porcelain;
    AudioManager::PlayEffectDelayed(porcelain ? p.platePorcelainImpact : p.plateWoodImpact, plate->transform(), -1.0f,
                                    -1.0f, kImpactSoundDelay);
}

// Ends the flight, from Update when the bounce is over or early from
// ReleaseCurrentPresentationPlate. The flag is cleared first, even if no plate is selected.
void PlateSwitching::SwitchPlateEnd() {
    _isSwitchingIn = false;
    if (!_selected) return;
    SeatSelectedPlate();
    _pathT = 0.0f;
    _bouncePlateInT = 0.0f;
    // The foods go back under the grid before SeatStacks sets them onto its cells. The world pose
    // is kept while the parent changes.
    if (auto grid = _selected->foodGrid) {
        auto gridTransform = grid->gridTransform ? grid->gridTransform : grid->transform();
        for (auto& cell : grid->cells)
            if (!cell.stack.empty() && cell.stack.front())
                cell.stack.front()->transform()->SetParent(gridTransform, true);
        grid->SeatStacks();
    }
}

// Throws the top spare plate away. Refused while too many plates are flying off, while a new one
// is coming in, within kScrapInterval of the last throw, or without a spare plate. A refusal
// doesn't restart the interval.
bool PlateSwitching::ScrapPlate() {
    const float now = FrameTimes::Current().time;
    if (static_cast<int>(_scrapped.size()) >= kMaxScrappedPlates || _isSwitchingIn ||
        now - _lastScrapTime < kScrapInterval || _visibleStack.empty() || !_visibleStack.front())
        return false;
    _lastScrapTime = now;
    auto plate = _visibleStack.front();
    _visibleStack.erase(_visibleStack.begin());
    plate->scrapPlateT = 0.0f;
    // Listed as flying before AppearBottomPlate runs, so the same plate isn't brought back at the
    // bottom while it is still in the air.
    _scrapped.push_back(plate);
    if (auto hub = AudioHub::restaurant()) {
        // The sound comes from the plate that is now on top, or from the thrown one if the stack
        // is empty.
        const auto& next = _visibleStack.empty() ? plate : _visibleStack.front();
        AudioManager::PlayEffect(hub->presentation.plateStackThrowAway, next->transform()->position(), -1.0f, -1.0f);
    }
    _nextPlateDragT = 0.0f;
    AppearBottomPlate();
    return true;
}

// Takes the plate out of the flying list and hides it. It stays in its slot, so GetNextIndex may
// choose it again from now on.
void PlateSwitching::ScrapPlateEnd(const engine::Ref<PresentationPlate>& plate) {
    _scrapped.erase(std::remove(_scrapped.begin(), _scrapped.end(), plate), _scrapped.end());
    plate->lift = 0.0f;
    plate->scrapPlateT = 0.0f;
    if (auto hub = AudioHub::restaurant()) {
        const auto& p = hub->presentation;
        const auto& drop = plate->plateType == PresentationPlate::PlateType::Porcelain ? p.platePorcelainStackDropPlate
                                                                                       : p.plateWoodStackDropPlate;
        // The volume is scaled from the effect's own, so a missing effect has to be ruled out
        // before it is read.
        if (drop)
            AudioManager::PlayEffect(drop, plate->transform()->position(), kScrapDropVolume * drop->BaseVolume, -1.0f);
    }
    plate->gameObject()->SetActive(false);
}

// Hides the shrunken plate and parks it at the start of the in path. Clearing _previous frees its
// index for the stack again. Without a plate it just ends the removal.
void PlateSwitching::RemovePreviousPlateEnd() {
    if (_previous && _previous->gameObject()) {
        _previous->gameObject()->SetActive(false);
        _previous->transform()->SetParent(transform(), false);
        _previous->transform()->SetPosition(InPoint(0.0f));
    }
    _previous = nullptr;
    _isRemovingPrevious = false;
}

// The food goes to the free cell nearest to where it is now, and AddFood decides the result.
// Without a food, a main plate or a grid the answer is false.
bool PlateSwitching::PlaceFood(const engine::Ref<engine::GameObject>& food) {
    if (!food || !_selected || !_selected->foodGrid) return false;
    auto& grid = *_selected->foodGrid;
    const int cell = grid.EvaluateClosestFreeCell(food->transform()->position());
    return grid.AddFood(cell, food);
}

// The touch counts when a ray through that screen point meets the stack's collider within 100
// units. A disabled collider is never hit.
bool PlateSwitching::IsTouchingPlateStack(const engine::Vector2& screen) const {
    if (!Cam() || !plateSwitchingCollider || !plateSwitchingCollider->enabled()) return false;
    engine::RaycastHit hit;
    return plateSwitchingCollider->Raycast(Cam()->ScreenPointToRay({screen.x, screen.y, 0.0f}), hit, 100.0f);
}

// While one touch is held, another start is ignored, so the pull is measured from a single point.
void PlateSwitching::OnTouchStart(const engine::Vector2& screen) {
    if (_isTouching) return;
    _isTouching = true;
    if (auto hub = AudioHub::restaurant()) {
        const auto& p = hub->presentation;
        const auto& next = _visibleStack.empty() ? nullptr : _visibleStack.front();
        const bool wood = next && next->plateType == PresentationPlate::PlateType::Wood;
        AudioManager::PlayEffect(wood ? p.plateStackTouchDownWood : p.plateStackTouchDownPorcelain,
                                 AudioManager::GetPan(screen.x));
    }
    _prevTouch = screen;
    _touchReposition = {0.0f, 0.0f};
    _touchViewportDelta = {0.0f, 0.0f};
}

// Turns the movement since the touch began into the drag value that Update uses to pull the top
// plate along the path. Ignored while a switch is running.
void PlateSwitching::OnTouchUpdate(const engine::Vector2& screen) {
    if (!_isTouching || IsSwitchingPlate()) return;
    // At least one pixel each way, so the divisions below can't be by zero.
    const engine::Vector2 size =
        Cam() ? engine::Vector2(std::max(Cam()->pixelWidth(), 1), std::max(Cam()->pixelHeight(), 1))
              : engine::Vector2(1.0f);
    const engine::Vector2 delta = screen - _prevTouch;
    _prevTouch = screen;
    _touchViewportDelta = delta / size;
    // Screen y grows upwards: right and down both pull the plate toward the turntable.
    _touchReposition += engine::Vector2(delta.x, -delta.y);
    // Both directions add up as fractions of the screen. On 1000 by 800 pixels, 100 to the right
    // and 80 down give 0.1 + 0.1 = 0.2, which the default curve turns into 0.4. Moving left or up
    // takes away from it.
    const engine::Vector2 viewport = _touchReposition / size;
    _nextPlateDragT = SwitchClamp01(plateSwitchLiftDragCurve.Evaluate(viewport.x + viewport.y));
    _hintPlateSwitch = _nextPlateDragT > 0.05f || _touchViewportDelta.x > 0.05f;
    // Past a quarter of the way the switch starts without waiting for the release. The touch ends
    // with false, so lifting the finger can't cause another switch or a scrap. _isTouching is
    // tested again because onSwitchPlateStart may already have released the touch.
    if (_hintPlateSwitch && _nextPlateDragT > 0.25f && SwitchPlate() && _isTouching) EndTouch(screen, false);
}

void PlateSwitching::OnTouchEnd(const engine::Vector2& screen) {
    if (_isTouching) EndTouch(screen, true);
}

void PlateSwitching::ForceTouchRelease() {
    if (_isTouching) EndTouch(_prevTouch, false);
}

// Decides what a release means: a pull or a quick move to the right switches plates, a tap on the
// stack scraps its top plate. With canSwitchOrScrap false the touch is just dropped.
void PlateSwitching::EndTouch(const engine::Vector2& screen, bool canSwitchOrScrap) {
    bool switched = false;
    // The second test catches a flick: 60 pixels to the right in the last update on a screen 1000
    // wide is 0.06, enough even if the whole pull is small.
    if (canSwitchOrScrap && (_nextPlateDragT > 0.05f || _touchViewportDelta.x > 0.05f)) switched = SwitchPlate();
    // SwitchPlate sets the drag back to 0, so after a switch this reads false. That is why the tap
    // test below also asks for switched.
    const bool dragged = _nextPlateDragT > 0.05f;
    _touchReposition = {0.0f, 0.0f};
    _touchViewportDelta = {0.0f, 0.0f};
    // A tap (no pull) on the stack throws its top plate away.
    if (canSwitchOrScrap && !switched && !dragged && IsTouchingPlateStack(screen)) ScrapPlate();
    _isTouching = false;
    _hintPlateSwitch = false;
}

// Moves everything that the other methods only start, from timers they set. When a scrapped plate,
// the old plate or the incoming plate finishes, the function returns, and the steps after it wait
// for the next frame.
void PlateSwitching::Update() {
    const float dt = FrameTimes::Current().deltaTime;
    const float now = FrameTimes::Current().time;
    // The share of the remaining way covered in this frame: 0.2 at 60 frames a second. The clamp
    // keeps a long frame from overshooting the stand.
    const float settle = SwitchClamp01(12.0f * dt);
    // The spare stack: each plate settles onto its stand, hopping when the stack has moved up.
    const float jumpLength = stackJumpDuration();
    // No height while the time is negative, which is the wait set by AppearBottomPlate, nor once
    // the curve has run out.
    const auto hop = [&](const PresentationPlate& plate) {
        return plate.stackJumpT >= 0.0f && plate.stackJumpT < jumpLength
                   ? SwitchCurveAt(plateSwitchStackJump, plate.stackJumpT, 0.0f)
                   : 0.0f;
    };
    for (auto& plate : _visibleStack) {
        if (!plate || !plate->transform()) continue;
        if (plate->stackJumpT < 1.0f) plate->stackJumpT = std::min(plate->stackJumpT + dt, jumpLength);
        const float jump = hop(*plate);
        auto t = plate->transform();
        // This includes the top plate, whose position is then set anew further down when the frame
        // gets that far.
        t->SetPosition(SwitchLerp(t->position(), StandPosition(*plate) + engine::Vector3(0.0f, jump, 0.0f), settle));
    }
    // Scrapped plates fly off along the out path, shrinking, turned by the path's up vectors.
    for (size_t i = _scrapped.size(); i-- > 0;) {
        // A copy of the reference, not an alias into the vector: ScrapPlateEnd erases the entry
        // and goes on using the plate afterwards. Going backwards through the list keeps the
        // remaining indices valid after an erase.
        auto plate = _scrapped[i];
        if (!plate || !plate->transform() || plate->scrapPlateT >= 1.0f) {
            _scrapped.erase(_scrapped.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // The lower bound avoids dividing by zero; a time of 0 then ends the flight within a frame
        // of ordinary length. The other timers below do the same.
        plate->scrapPlateT += dt / std::max(scrapNextPlateTime, 1.0e-3f);
        plate->lift = plate->lift + (0.0f - plate->lift) * SwitchClamp01(6.0f * dt);
        if (plate->scrapPlateT >= 1.0f) {
            ScrapPlateEnd(plate);
            return;
        }
        auto t = plate->transform();
        t->SetPosition(OutPoint(plate->scrapPlateT) + engine::Vector3(0.0f, plate->lift, 0.0f));
        t->SetRotation(plate->stackRotation *
                       engine::Quat::LookRotation(engine::Vec3::forward, UpAlong(plateOutPathUps, plate->scrapPlateT)));
        t->SetLocalScale(plate->stackScale *
                         SwitchCurveAt(plateScrapScaleCurve, plate->scrapPlateT, 1.0f - plate->scrapPlateT));
    }
    // The plate that was on the turntable shrinks away.
    if (_isRemovingPrevious) {
        if (!_previous) {
            RemovePreviousPlateEnd();
        } else if (_previousRemoveT < 1.0f) {
            _previousRemoveT += dt / std::max(removePreviousPlateTime, 1.0e-3f);
            if (_previousRemoveT >= 1.0f) {
                // This sets _previous to null, so the return is needed before the scaling below
                // reads it.
                RemovePreviousPlateEnd();
                _previousRemoveT = 1.0f;
                return;
            }
            if (_previous->transform())
                _previous->transform()->SetLocalScale(
                    _previous->presentationScale *
                    SwitchCurveAt(plateSwitchPreviousPlateRemoveCurve, _previousRemoveT, 1.0f - _previousRemoveT));
        }
    }
    // The new plate flies in along the in path onto the turntable and bounces as it lands.
    if (_isSwitchingIn && _selected && _selected->transform()) {
        _pathT = std::min(_pathT + dt / std::max(pathTime, 1.0e-3f), 1.0f);
        // The bounce timer, not the path, ends the switch: SwitchPlateEnd seats the plate wherever
        // _pathT has got to.
        if (_bouncePlateInT < 1.0f) {
            _bouncePlateInT += dt / std::max(bouncePlateInTime, 1.0e-3f);
            if (_bouncePlateInT >= 1.0f) {
                SwitchPlateEnd();
                return;
            }
        }
        auto t = _selected->transform();
        // What is left of the lift from being held sinks by 2 units a second, so a height of 0.1
        // is gone after 0.05 seconds.
        _selected->lift = std::max(_selected->lift - 2.0f * dt, 0.0f);
        const float m = SwitchCurveAt(plateSwitchCurrentPlateMoveCurve, _pathT, _pathT);
        const engine::Vector3 p = InPoint(m);
        // The landing point follows the turntable, and the plate's offset comes in gradually with
        // the path.
        const engine::Vector3 on = spinningPlateTransform
                                       ? spinningPlateTransform->position() + _selected->turntableOffset * _pathT
                                       : InPoint(1.0f);
        // The path point gives way to the landing point as the plate comes in. At a weight of 1 it
        // is exactly over its place, even if the path ends somewhere else.
        const float w = SwitchClamp01(SwitchCurveAt(plateSwitchSplineInToTurnTableWeightCurve, _pathT, _pathT));
        const float bounce = SwitchCurveAt(plateSwitchBounceIn, _bouncePlateInT, 0.0f);
        t->SetPosition(SwitchLerp(p, on, w) + engine::Vector3(0.0f, bounce + _selected->lift, 0.0f));
        t->SetLocalScale(SwitchLerp(_selected->scaleOnSelect, _selected->presentationScale, SwitchClamp01(_pathT)));
        if (spinningPlateTransform)
            t->SetRotation(engine::Quat::Slerp(_selected->stackRotation, spinningPlateTransform->rotation(),
                                               SwitchCurveAt(plateSwitchSplineInToTurnTableRotationWeightCurve, m, m)));
    }
    // A new plate grows in at the bottom of the stack.
    for (auto& plate : _visibleStack) {
        if (!plate || !plate->transform() || plate->appearPlateT >= 1.0f) continue;
        plate->appearPlateT = std::min(plate->appearPlateT + dt / std::max(appearNextPlateTime, 1.0e-3f), 1.0f);
        plate->transform()->SetLocalScale(plate->stackScale * SwitchCurveAt(plateSwitchNextPlateAppearCurve,
                                                                            plate->appearPlateT, plate->appearPlateT));
    }
    // Held, the top plate lifts off the stack; let go, it drops back.
    if (_isTouching) {
        _liftPlateT = std::min(_liftPlateT + dt / std::max(liftTime, 1.0e-3f), 1.0f);
        _liftDropWeight = std::min(_liftDropWeight + dt / std::max(liftDropWeightTime, 1.0e-3f), 1.0f);
    } else {
        // Let go, the pull runs back by 1 a second, so a plate drawn 0.2 along the path is back
        // after 0.2 seconds.
        _nextPlateDragT = std::max(_nextPlateDragT - dt, 0.0f);
        _liftPlateT = std::max(_liftPlateT - dt / std::max(dropTime, 1.0e-3f), 0.0f);
        _liftDropWeight = std::max(_liftDropWeight - dt / std::max(liftDropWeightTime, 1.0e-3f), 0.0f);
    }
    // The top plate: lifted and hovering while held, following the pull along the in path, turned
    // toward the turntable as it goes.
    if (auto next = _visibleStack.empty() ? nullptr : _visibleStack.front(); next && next->transform()) {
        auto t = next->transform();
        const float weight = SwitchClamp01(_liftDropWeight);
        const float up = SwitchCurveAt(plateSwitchLiftFromStackCurve, _liftPlateT, _liftPlateT);
        // Letting go runs _liftPlateT from 1 to 0, so the drop curve is read from its start to its
        // end.
        const float down = SwitchCurveAt(plateSwitchDropFromStackCurve, 1.0f - _liftPlateT, _liftPlateT);
        // The weight blends from the drop to the lift. Fully held, the default curve gives 1 and
        // the sine moves the height between 0.8 and 1.2 times liftAmount. Fully released, only the
        // drop curve counts, which ends at 0.
        next->lift = (down + (up + _liftDropWeight * 0.2f * std::sin(5.0f * now) - down) * weight) * liftAmount;
        // It hops with the stack too.
        t->SetPosition(SwitchLerp(StandPosition(*next), InPoint(_nextPlateDragT), weight) +
                       engine::Vector3(0.0f, next->lift + hop(*next), 0.0f));
        // Waits until the plate has grown in, or this would overwrite the scale set by the grow-in
        // above.
        if (next->appearPlateT >= 1.0f)
            t->SetLocalScale(SwitchLerp(next->stackScale, next->presentationScale, SwitchClamp01(_nextPlateDragT)));
        // Three turns combined: the stand's, the tilt of the path's up vector at this pull, and a
        // slow sway that fades in and out with the hold.
        const engine::Quaternion held =
            next->stackRotation *
            engine::Quat::LookRotation(engine::Vec3::forward, UpAlong(plateInPathUps, _nextPlateDragT)) *
            engine::Quat::AngleAxis(_liftDropWeight * 5.0f * std::sin(5.0f * now), engine::Vec3::up);
        const engine::Quaternion target =
            spinningPlateTransform
                ? engine::Quat::Slerp(held, spinningPlateTransform->rotation(),
                                      SwitchCurveAt(plateSwitchSplineInToTurnTableRotationWeightCurve, _nextPlateDragT,
                                                    _nextPlateDragT))
                : held;
        // Eased from the present rotation, so a plate that has just become the top one turns into
        // this pose without a snap.
        t->SetRotation(engine::Quat::Slerp(t->rotation(), target, SwitchClamp01(14.0f * dt)));
    }
    // The main plate at rest on the turntable: hinting, it rises a little and wobbles; else it
    // settles back onto its place. It casts its shadow there.
    if (_selected && !_isSwitchingIn && _selected->transform() && spinningPlateTransform &&
        _selected->transform()->parent() == spinningPlateTransform) {
        auto t = _selected->transform();
        engine::Vector3 place = _selected->turntableOffset;
        engine::Quaternion turn = engine::Quat::identity;
        // The hint is set by OnTouchUpdate when a pull is strong enough to switch on release, and
        // cleared when the touch ends. The two sines have different speeds, so the wobble doesn't
        // look like one plain swing.
        if (_hintPlateSwitch) {
            place.y += kHintLift;
            turn = engine::Quat::Euler(0.0f, kHintWobbleDegrees * std::sin(8.0f * now),
                                       kHintWobbleDegrees * std::sin(6.0f * now));
        }
        t->SetLocalPosition(SwitchLerp(t->localPosition(), place, SwitchClamp01(6.0f * dt)));
        t->SetLocalRotation(engine::Quat::Slerp(t->localRotation(), turn, SwitchClamp01(12.0f * dt)));
        // DoShadow is only called where the plate has none and is visible, so this isn't repeated
        // each frame once a shadow exists.
        if (!_selected->shadow() && _selected->gameObject()->activeInHierarchy()) _selected->DoShadow(plateShadowLayer);
    }
}

// Keeps the shadow's starting pose as the base for LateUpdate. Without a transform _started stays
// false, and LateUpdate tries again.
void PlateHolderShadow::Start() {
    if (!transform()) return;
    _initRotation = transform()->rotation();
    _initPosition = transform()->position();
    _started = true;
}

void PlateHolderShadow::LateUpdate() {
    if (!_started) Start();
    if (!mainPlateTransform || !_started) return;
    // Only the turn about the vertical axis is taken over. When the plate tilts in its hint
    // wobble, the shadow stays flat.
    const float yaw = engine::Quat::ToEuler(mainPlateTransform->rotation()).y;
    transform()->SetRotation(_initRotation * engine::Quat::Euler(0.0f, yaw, 0.0f));
    const auto p = mainPlateTransform->position();
    // Follows the plate sideways but keeps its own first height, so it doesn't rise when the plate
    // is lifted.
    transform()->SetPosition({p.x, _initPosition.y, p.z});
}

} // namespace Maroki

// The fridge's drum, rows and compartments (see the header).
#include "games/sushi/food/Fridge.h"

#include "games/sushi/food/FoodBoxManager.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/kit/TouchLibrary.h"
#include "games/sushi/kit/Utils.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

using engine::Vector2;
using engine::Vector3;
using GamesKit::Zuduze::STTouch;

namespace {

// Eases with no speed at either end: 0.25 gives 0.0625 * 2.5 = 0.156, and 0.5 gives 0.5. Times
// outside 0 to 1 are held at the ends.
float EaseDrum(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// A curve of the game's over the time, or the built-in ease over its own length when it has no
// keys; the length used is written to `duration`.
float CurveOr(const engine::AnimationCurve* curve, float time, float fallbackDuration, float& duration) {
    // One key or a zero length describes no movement, so such a curve counts as missing.
    if (curve && curve->keys().size() >= 2 && curve->length() > 0.0f) {
        duration = curve->length();
        // Past its end the curve holds its last value. A value that is not finite counts as
        // arrived (1), so a bad curve cannot put NaN into a rotation.
        const float v = curve->Evaluate(std::min(time, duration));
        return std::isfinite(v) ? v : 1.0f;
    }
    duration = fallbackDuration;
    return EaseDrum(time / fallbackDuration);
}

// The angle wrapped into (-180, 180].
float Wrap180(float a) {
    // fmod keeps the sign, so one correction is enough: 190 becomes -170, -190 becomes 170, and
    // -180 becomes 180. A value that is not finite gives 0.
    if (!std::isfinite(a)) return 0.0f;
    a = std::fmod(a, 360.0f);
    if (a > 180.0f) a -= 360.0f;
    if (a <= -180.0f) a += 360.0f;
    return a;
}

// The result is used as a divisor for finger movement, so with no camera or a height of 0 it falls
// back to 720 and is never zero.
float ScreenHeight() {
    auto touch = DedozaZazad::Instance();
    const engine::Camera* camera = touch && touch->MainCamera ? touch->MainCamera.get() : nullptr;
    const int h = camera ? camera->pixelHeight() : 0;
    return h > 0 ? static_cast<float>(h) : 720.0f;
}

} // namespace

// [SECTION] Compartments and rows -------------------------------------------------------------------------

void FridgeCompartment::OnRowSetup(FoodBox* emptyFoodBox) {
    // The first child that carries a FoodBox becomes this compartment's box. A compartment without
    // one borrows the row's shared empty box, so several compartments may point at the same box
    // and each of them sets it up.
    foodBox = nullptr;
    auto t = transform();
    for (int i = 0; i < t->childCount() && !foodBox; ++i)
        if (auto box = t->GetChild(i)->gameObject()->GetComponent<FoodBox>()) foodBox = box.get();
    if (!foodBox) foodBox = emptyFoodBox;
    if (foodBox) foodBox->SetupBox();
    _particles = gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true);
    // The glitter starts switched off. The Disable stop action lets OnRowUnselect merely stop the
    // emission: the object goes inactive once its last particles are gone.
    for (const auto& p : _particles) {
        p->main().stopAction = engine::ParticleSystemStopAction::Disable;
        p->gameObject()->SetActive(false);
    }
}

void FridgeCompartment::OnRowSelect() {
    if (foodBox) foodBox->SetIsInteractable(true);
    for (const auto& p : _particles) {
        if (!p) continue;
        // The object has to be active before Play, since it was switched off at set-up or by its
        // own stop action.
        p->gameObject()->SetActive(true);
        p->Play(false);
    }
}

void FridgeCompartment::OnRowUnselect() {
    if (foodBox) foodBox->SetIsInteractable(false);
    // Those already glittering fade out and switch themselves off.
    for (const auto& p : _particles)
        if (p && p->gameObject()->activeSelf()) p->Stop(false, engine::ParticleSystemStopBehavior::StopEmitting);
}

void FridgeCompartment::Step(float dt) {
    // A negative delay means nothing is waiting. A delay of 0 still counts as waiting and fires on
    // the next step that has time in it; the delay is then negative, so the box reacts once per
    // highlight.
    if (highlightDelay >= 0.0f) {
        highlightDelay -= dt;
        if (highlightDelay < 0.0f && foodBox) foodBox->ReactToRotation(1.0f);
    }
    if (foodBox) foodBox->Step(dt);
}

// Gathers the row's compartments from its direct children, in child order. The id must be the
// row's place in the fridge's list, because ShiftActiveRows finds the neighbouring row from it.
void FridgeRow::SetupRow(int id, FoodBox* emptyFoodBox) {
    rowID = id;
    // One unit of height takes 30 degrees of the drum, so a row of height 2 takes 60.
    angularHeight = height * 30.0f;
    // Emptied first, so setting up again does not list a compartment twice.
    _compartments.clear();
    auto t = transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (auto c = t->GetChild(i)->gameObject()->GetComponent<FridgeCompartment>()) {
            c->OnRowSetup(emptyFoodBox);
            _compartments.push_back(c.get());
        }
}

void FridgeRow::OnRowSelect() {
    for (auto* c : _compartments) c->OnRowSelect();
}

void FridgeRow::OnRowUnselect() {
    for (auto* c : _compartments) c->OnRowUnselect();
}

// A hidden row only notes that it owes a refill; PlaceRow pays it when the row next comes onto the
// ring.
void FridgeRow::Refill() {
    if (!gameObject()->activeSelf()) {
        isPendingToRefill = true;
        return;
    }
    isPendingToRefill = false;
    for (auto* c : _compartments)
        if (c->foodBox) c->foodBox->Refill();
}

// The boxes react one after another along the row, spread over half a second: three boxes start at
// 0, 0.25 and 0.5 seconds.
void FridgeRow::HighlightFood() {
    const int n = static_cast<int>(_compartments.size());
    for (int i = 0; i < n; ++i) {
        // One box alone goes at once (its place along the row counts as its start).
        const float along = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
        _compartments[static_cast<size_t>(i)]->HighlightFood(0.5f * std::clamp(along, 0.0f, 1.0f));
    }
}

// The first match in child order wins, and null means the row does not carry this food.
FoodBox* FridgeRow::FoodTypeToFoodBox(FoodType type) const {
    for (auto* c : _compartments)
        if (c->foodBox && c->foodBox->HasFood(type)) return c->foodBox;
    return nullptr;
}

// Takes the first box hit in child order, not the nearest along the ray.
FoodBox* FridgeRow::RayToFoodBox(const engine::Ray& ray) const {
    for (auto* c : _compartments)
        if (c->foodBox && c->foodBox->IntersectsRay(ray)) return c->foodBox;
    return nullptr;
}

void FridgeRow::ReactToRotation(float direction) {
    for (auto* c : _compartments)
        if (c->foodBox) c->foodBox->ReactToRotation(direction);
}

void FridgeRow::Step(float dt) {
    for (auto* c : _compartments) c->Step(dt);
}

// [SECTION] Fridge: set-up --------------------------------------------------------------------------------

void Fridge::Setup() {
    MasterBehaviour::Setup();
    // The poses at rest are kept because Tick sets each pivot from its rest pose plus the current
    // angles every frame. Nothing is added onto the last frame's pose, so no error builds up.
    if (rotationPivot) {
        _startRotation = rotationPivot->localRotation();
        _startPosition = rotationPivot->localPosition();
    }
    if (extraAnimationPivot) _extraStartRotation = extraAnimationPivot->localRotation();
    if (doorGlassPivot) _doorStartRotation = doorGlassPivot->localRotation();
    // The flag records that the delegate really was added, so Unsetup removes it only then.
    if (auto touch = DedozaZazad::Instance()) {
        touch->AddTouchDelegate(DedozaZazad::OnTouchDelegate(this, &Fridge::OnTouch), STTouchPriority::FOOD);
        _subscribed = true;
    }
}

void Fridge::SetupRows() {
    _rows.clear();
    _activeRows.clear();
    // Runs before the scan below, so rows it creates under the selected transform are found. It is
    // dropped afterwards and so runs once.
    if (buildRows) buildRows();
    buildRows = nullptr;
    engine::Ref<engine::Transform> from = fridgeTypeFilter ? fridgeTypeFilter->selectedTransform() : nullptr;
    if (from)
        for (int i = 0; i < from->childCount(); ++i)
            if (auto row = from->GetChild(i)->gameObject()->GetComponent<FridgeRow>()) _rows.push_back(row.get());
    // From here on, a fridge that is not inert has at least one row and a pivot. The methods that
    // index the selected row or turn the pivot rely on this and test only the flag.
    _inert = _rows.empty() || !rotationPivot;
    if (_inert) {
        engine::Debug::LogWarning("[Fridge] The fridge has no rows to show; it stays still and gives no food");
        return;
    }
    const int n = static_cast<int>(_rows.size());
    for (int i = 0; i < n; ++i) {
        // Every row is set up, then hidden; PlaceRow shows the ones that get a place on the ring.
        _rows[static_cast<size_t>(i)]->SetupRow(i, emptyFoodBox);
        _rows[static_cast<size_t>(i)]->gameObject()->SetActive(false);
    }
    // The ring: the selected row in the middle, up to two rows either side (fewer rows, fewer
    // places, so no row hangs in two).
    const int side = std::min(kRingSize / 2, (n - 1) / 2);
    // Goes from the highest offset to the lowest, so the front of the active rows has the largest
    // angle and the back the smallest. ShiftActiveRows depends on that order. Four rows give one
    // row either side: offsets 1, 0 and -1.
    for (int k = 0; k <= 2 * side; ++k) {
        const int offset = side - k;
        float angle = 0.0f;
        // Adds up the heights of the rows between the selected one and this place, counting the
        // selected one but not the row being placed. With rows of 60 degrees, offset 2 lands at
        // 120 and offset -1 at -60.
        for (int j = 0; j < std::abs(offset); ++j) {
            const int r = Utils::Mod(_selectedRow + (offset > 0 ? j : -j), n);
            angle += _rows[static_cast<size_t>(r)]->angularHeight * (offset > 0 ? 1.0f : -1.0f);
        }
        FridgeRow* row = _rows[static_cast<size_t>(Utils::Mod(_selectedRow + offset, n))];
        PlaceRow(row, angle);
        _activeRows.push_back(row);
    }
}

// Hangs the row on the drum's axis and turns it to its angle, so that it moves with the pivot from
// then on.
void Fridge::PlaceRow(FridgeRow* row, float angle) {
    auto t = row->transform();
    t->SetParent(rotationPivot, false);
    t->SetLocalPosition({0.0f, 0.0f, 0.0f});
    t->SetLocalRotation(engine::Quat::Euler(angle, 0.0f, 0.0f));
    // Kept unwrapped, because ShiftActiveRows works out the next row's angle from it.
    row->ringAngle = angle;
    row->gameObject()->SetActive(true);
    // Must follow the activation above: Refill on a row that is still hidden would only postpone
    // itself again.
    if (row->isPendingToRefill) row->Refill();
}

void Fridge::LateSetup() {
    MasterBehaviour::LateSetup();
    // After every master's set-up, so the food manager knows its foods.
    SetupRows();
    if (_inert) return;
    // All rows start unselected, then a move of 0 selects the starting row without changing the
    // index or the target angle.
    for (auto* row : _rows) row->OnRowUnselect();
    IncreaseRow(0);
}

void Fridge::Unsetup() {
    // The delegate is removed by an equal one, built from the same object and method as in Setup.
    if (_subscribed)
        if (auto touch = DedozaZazad::Instance())
            touch->RemoveTouchDelegate(DedozaZazad::OnTouchDelegate(this, &Fridge::OnTouch));
    _subscribed = false;
    // The touch, rows, pivots and callbacks are all let go before the base class is unset, so
    // nothing here keeps pointing at the restaurant's objects.
    _touch.reset();
    _rows.clear();
    _activeRows.clear();
    fridgeTypeFilter = nullptr;
    emptyFoodBox = nullptr;
    rotationPivot = extraAnimationPivot = doorGlassPivot = nullptr;
    foodManager = nullptr;
    tray = nullptr;
    isFridgeStation = isInView = canRefill = nullptr;
    playSound = nullptr;
    stopSound = nullptr;
    tumblerLoop = nullptr;
    onTakeOutSound = nullptr;
    buildRows = nullptr;
    MasterBehaviour::Unsetup();
}

// [SECTION] Fridge: turning -------------------------------------------------------------------------------

void Fridge::IncreaseRow(int delta) {
    // Moves the selection and the target angle; the drum itself catches up in Tick. A positive
    // delta goes to the lower index: from row 0 of five, a delta of 1 selects row 4 and adds that
    // row's height to the target.
    if (_inert) return;
    const int n = static_cast<int>(_rows.size());
    FridgeRow* old = _rows[static_cast<size_t>(_selectedRow)];
    _selectedRow = Utils::Mod(_selectedRow - delta, n);
    FridgeRow* now = _rows[static_cast<size_t>(_selectedRow)];
    // Unselect comes first because both may be the same row (a delta of 0, or a fridge with one
    // row), which must end up selected.
    old->OnRowUnselect();
    now->OnRowSelect();
    // Only the newly selected row's height is counted, so a move over several rows has to be made
    // one step at a time, as SelectRowWithFoodType does.
    _targetRot += now->angularHeight * static_cast<float>(delta);
    const float d = static_cast<float>(delta);
    now->ReactToRotation(d);
    // The rows on either side sway along at half strength.
    _rows[static_cast<size_t>(Utils::Mod(_selectedRow + 1, n))]->ReactToRotation(d * 0.5f);
    _rows[static_cast<size_t>(Utils::Mod(_selectedRow - 1, n))]->ReactToRotation(d * 0.5f);
    // Asks Tick to start a fresh settle from wherever the drum is now.
    _settleTime = -1.0f;
}

// Searches outwards from the selected row, so the drum takes the shorter way round. On a tie the
// higher index wins, and if the selected row has the food nothing moves. When no row has it, the
// selection stays as it was.
void Fridge::SelectRowWithFoodType(FoodType type) {
    if (_inert) return;
    const int n = static_cast<int>(_rows.size());
    for (int i = 0; i <= n / 2; ++i) {
        if (_rows[static_cast<size_t>(Utils::Mod(_selectedRow + i, n))]->HasFood(type)) {
            // A step of -1 raises the selected index by one, which is why the signs look reversed
            // here and below.
            for (int k = 0; k < i; ++k) IncreaseRow(-1);
            return;
        }
        if (_rows[static_cast<size_t>(Utils::Mod(_selectedRow - i, n))]->HasFood(type)) {
            for (int k = 0; k < i; ++k) IncreaseRow(1);
            return;
        }
    }
}

// Takes one row off an end of the ring and hangs the next one at the other end, following the
// drum. A positive direction adds at the back, where angles are smallest.
void Fridge::ShiftActiveRows(int dir) {
    if (_activeRows.empty()) return;
    const int n = static_cast<int>(_rows.size());
    if (dir > 0) {
        // Switched off before PlaceRow switches the new row on, because the two can be the same:
        // with five rows on five places, the row leaving the front is the one that goes to the
        // back.
        _activeRows.front()->gameObject()->SetActive(false);
        _activeRows.erase(_activeRows.begin());
        FridgeRow* neighbour = _activeRows.empty() ? _rows[static_cast<size_t>(_selectedRow)] : _activeRows.back();
        FridgeRow* next = _rows[static_cast<size_t>(Utils::Mod(neighbour->rowID - 1, n))];
        const float angle =
            _activeRows.empty() ? neighbour->ringAngle : neighbour->ringAngle - neighbour->angularHeight;
        _activeRows.push_back(next);
        PlaceRow(next, angle);
        // The ring's own angle moves by the same height that separated the new row from its
        // neighbour. With rows of 60 degrees, a back row at -120 is followed by one at -180, and
        // the ring's angle goes from 0 to 60.
        _activeRowRot += neighbour->angularHeight;
    } else {
        // The mirror of the case above: off the back, onto the front, with the angles growing.
        _activeRows.back()->gameObject()->SetActive(false);
        _activeRows.pop_back();
        FridgeRow* neighbour = _activeRows.empty() ? _rows[static_cast<size_t>(_selectedRow)] : _activeRows.front();
        FridgeRow* next = _rows[static_cast<size_t>(Utils::Mod(neighbour->rowID + 1, n))];
        const float angle =
            _activeRows.empty() ? neighbour->ringAngle : neighbour->ringAngle + neighbour->angularHeight;
        _activeRows.insert(_activeRows.begin(), next);
        PlaceRow(next, angle);
        _activeRowRot -= neighbour->angularHeight;
    }
    _activeRowIndex -= dir;
}

void Fridge::HighlightFoods() {
    // Counted down to 0 in Tick, over one second.
    _highlight = 1.0f;
    if (!_inert) _rows[static_cast<size_t>(_selectedRow)]->HighlightFood();
}

void Fridge::ReactToImpact(float delay, float strength) {
    // A knock that is waiting or under way is not interrupted; the new one is dropped.
    if (_impactTime >= 0.0f || _impactDelay >= 0.0f) return;
    _impactDelay = delay;
    // A negative delay starts the knock at once. Otherwise the time stays at -1, which means not
    // running, until Tick has used up the delay.
    _impactTime = delay < 0.0f ? 0.0f : -1.0f;
    _impactStrength = strength;
}

// Only the selected row gives food, and only through an open door, even if the ray also crosses a
// neighbouring row.
FoodBox* Fridge::RayToFoodBox(const engine::Ray& ray) const {
    if (_inert || !_isDoorOpen) return nullptr;
    return _rows[static_cast<size_t>(_selectedRow)]->RayToFoodBox(ray);
}

// [SECTION] Fridge: door ----------------------------------------------------------------------------------

void Fridge::StopDoorSounds() {
    // The id is forgotten even when there is no callback to stop the sound, so a stale one is
    // never used later.
    if (_doorSoundID >= 0 && stopSound) stopSound(_doorSoundID);
    _doorSoundID = -1;
}

void Fridge::OpenDoor() {
    if (_isDoorOpen) return;
    _isDoorOpen = true;
    // Starts from the door's present angle, not from shut, so a door caught half way at -30 goes
    // on from there to -75 without a jump.
    _doorFrom = _doorAngle;
    _doorTo = -75.0f;
    _doorSpeed = 1.0f;
    _doorTime = 0.0f;
    _tumblerFrom = _tumbler;
    _tumblerTo = 0.0f;
    StopDoorSounds();
    if (playSound) _doorSoundID = playSound(FridgeSound::Open, 1.0f);
}

void Fridge::CloseDoor(float speed) {
    if (!_isDoorOpen) return;
    _isDoorOpen = false;
    _doorFrom = _doorAngle;
    _doorTo = 0.0f;
    // The speed multiplies the door's clock in Tick; zero, a negative or a value that is not
    // finite would leave the door never finishing, so it becomes 1.
    _doorSpeed = std::isfinite(speed) && speed > 0.0f ? speed : 1.0f;
    _doorTime = 0.0f;
    _tumblerFrom = _tumbler;
    // Closing at normal speed also tilts the drum to -37.5 degrees. A fast close, as for cooked
    // food held over the fridge, leaves the drum as it is.
    _tumblerTo = _doorSpeed == 1.0f ? -37.5f : _tumbler;
    StopDoorSounds();
    // Any faster close passes 2 for its sound, so the speed of 5 used in Tick does not carry over
    // to it.
    if (playSound) _doorSoundID = playSound(FridgeSound::Close, _doorSpeed > 1.0f ? 2.0f : 1.0f);
}

void Fridge::SetFridgeSelected(bool selected) {
    if (!selected) {
        // A refill is owed only after a real departure from the fridge; Tick carries it out when
        // allowed. This reads the old state, so the flag is updated at the end.
        if (_isFridgeSelected) _isRefillFridgePending = true;
        CloseDoor(1.0f);
    } else {
        OpenDoor();
        if (trayIsOpen && !trayIsOpen() && openTray) openTray();
    }
    _isFridgeSelected = selected;
}

// [SECTION] Fridge: frames --------------------------------------------------------------------------------

void Fridge::Tick() {
    // Moves every animation of the fridge on by one frame. The order matters: touches set the
    // angles aimed for, then the drum turns, then the ring follows the drum, and the pivots are
    // written last.
    const FrameTimes& times = FrameTimes::Current();
    const float dt = std::isfinite(times.clampedDeltaTime) ? std::max(0.0f, times.clampedDeltaTime) : 0.0f;
    _highlight = std::max(0.0f, _highlight - dt);
    if (isFridgeStation) {
        const bool selected = isFridgeStation();
        // Acts on a change only, so the door and its sound are not restarted every frame.
        if (selected != _isFridgeSelected) SetFridgeSelected(selected);
    }
    // An inert fridge still follows its selection and highlight, but has no drum to turn.
    if (_inert) return;
    if (_touch) {
        // A touch that has ended is finished here and gets no further update.
        if (_touch->Ended()) OnTouchEnd(_touch->State == GamesKit::Zuduze::STTouchState::Cancel);
        else OnTouchUpdate();
    }
    // Tested again rather than joined with an else, because both calls above can let the touch go.
    // While nobody holds the drum this angle follows the target, so the next press starts without
    // a jump.
    if (!_touch) _touchRot = _targetRot;

    // Boxes refill once the view has left the fridge for a station other than the door.
    if (!_isFridgeSelected && _isRefillFridgePending && (!canRefill || canRefill())) {
        // Hidden rows put their own refill off, so the flag can be cleared for all of them here.
        _isRefillFridgePending = false;
        for (auto* row : _rows) row->Refill();
    }

    // A piece that is no longer raw (cut, fried, seasoned) held over the fridge shuts its door fast;
    // the door opens again once none is.
    if (_isFridgeSelected && foodManager && foodManager->draggers) {
        bool cooked = false;
        for (const auto& d : foodManager->draggers->draggers())
            if (auto food = d->food.Lock(); food && food->foodInstance && !food->foodInstance->isFreshFromBox)
                cooked = true;
        const float distance = _isDoorOpen ? 0.5f : 0.0f;
        const bool condiment = isCondimentOverScene && isCondimentOverScene(distance);
        if ((cooked || condiment) && _isDoorOpen) CloseDoor(5.0f);
        else if (!cooked && !condiment && !_isDoorOpen) OpenDoor();
    }

    // At rest on its station the fridge hums, and with the tray shut the view leaves for the door.
    const bool atRest = _isFridgeSelected && (!isInView || isInView());
    if (staticLoop) staticLoop(atRest);
    if (atRest && trayIsOpen && !trayIsOpen() && leaveForDoor) leaveForDoor();

    // The drum follows the finger, else settles on its target.
    if (_touch) {
        // Closes a share of the gap each frame: 16% at 0.016 seconds. The clamp makes a frame of
        // 0.1 seconds or more land on the finger's angle instead of passing it.
        _currentRot += (_touchRot - _currentRot) * std::clamp(10.0f * dt, 0.0f, 1.0f);
        _settleTime = -1.0f;
    } else if (_settleTime != -2.0f) {
        // The settle time doubles as a state: -1 asks for a start, 0 or more is running, and -2 is
        // settled.
        if (_settleTime == -1.0f) {
            _settleTime = 0.0f;
            _settleFrom = _currentRot;
        }
        _settleTime += dt;
        float duration = kSettleDuration;
        const float u = CurveOr(curves ? &curves->goToTargetCurve : nullptr, _settleTime, kSettleDuration, duration);
        _currentRot = _settleFrom + (_targetRot - _settleFrom) * u;
        // Ends exactly on the target, even if the curve's last value is not quite 1.
        if (_settleTime >= duration) {
            _currentRot = _targetRot;
            _settleTime = -2.0f;
        }
    }
    const float aim = _touch ? _touchRot : _targetRot;
    const float gap = std::abs(aim - _currentRot);
    if (tumblerLoop) {
        if (gap > 0.02f) {
            // Louder and higher the further the drum still has to turn: the game's curves of
            // that angle, else a built-in ramp.
            const engine::AnimationCurve* volume = curves ? &curves->fridgeTumblerLoopVolume : nullptr;
            const engine::AnimationCurve* pitch = curves ? &curves->fridgeTumblerLoopPitch : nullptr;
            // Without a curve, 15 degrees to go gives a volume of 0.5 and a pitch of 1.15. The
            // volume ramp keeps to 0.15 at least, so the last degrees can still be heard.
            float v = volume && !volume->keys().empty() ? volume->Evaluate(gap) : std::clamp(gap / 30.0f, 0.15f, 1.0f);
            float p =
                pitch && !pitch->keys().empty() ? pitch->Evaluate(gap) : 0.9f + std::clamp(gap / 60.0f, 0.0f, 0.4f);
            // A curve that returns nonsense falls back to silence or to normal pitch.
            if (!std::isfinite(v)) v = 0.0f;
            if (!std::isfinite(p) || p <= 0.0f) p = 1.0f;
            tumblerLoop(std::clamp(v, 0.0f, 1.0f), p);
        } else {
            // The loop is told to be silent on every frame at rest, not merely left alone.
            tumblerLoop(0.0f, 1.0f);
        }
    }
    // Past half a row the ring moves on (at most once round per frame).
    for (std::size_t guard = 0; guard < _rows.size() + kRingSize; ++guard) {
        // Measured the short way round, as the drum's angle is not wrapped. With rows of 60
        // degrees, a drum at 45 over a ring at 0 shifts once: the ring goes to 60, the difference
        // becomes -15, and the loop stops.
        const float d = Wrap180(_currentRot - _activeRowRot);
        if (std::abs(d) <= 30.0f) break;
        ShiftActiveRows(d > 0.0f ? 1 : -1);
    }

    // The press's lean and the impact's knock.
    float wobble = 0.0f;
    // A negative time means no press. The lean rises along a quarter sine, quick at first, reaches
    // its full angle after 0.15 seconds and holds there while the press lasts.
    if (_pressTime >= 0.0f) {
        _pressTime += dt;
        wobble = std::sin(std::min(_pressTime / 0.15f, 1.0f) * 1.5707964f) * _touchRotationTarget;
    }
    if (_impactDelay >= 0.0f) {
        _impactDelay -= dt;
        if (_impactDelay < 0.0f) _impactTime = 0.0f;
    }
    Vector3 knock{0.0f};
    if (_impactTime >= 0.0f) {
        _impactTime += dt;
        // One full sine swing that fades over 0.3 seconds. At strength 1 and a quarter of the time
        // it is 1 * 0.75, so the drum leans 2.25 degrees and drops 0.0225; in the second half it
        // swings back the other way, more weakly.
        const float u = std::clamp(_impactTime / 0.3f, 0.0f, 1.0f);
        const float wave = std::sin(u * 6.2831853f) * (1.0f - u) * std::abs(_impactStrength);
        wobble += 3.0f * wave;
        knock = Vector3(0.0f, -0.03f * wave, 0.0f);
        if (_impactTime >= 0.3f) _impactTime = -1.0f;
    }
    if (_releaseTime >= 0.0f) {
        // Cleared at 0.2 seconds before it is read below, so the push's way out never goes under
        // 0.
        _releaseTime += dt;
        if (_releaseTime >= 0.2f) _releaseTime = -1.0f;
    }
    rotationPivot->SetLocalRotation(_startRotation * engine::Quat::Euler(_currentRot, 0.0f, 0.0f));

    if (_doorTime >= 0.0f) {
        // The speed scales the clock, so at speed 5 the door takes a fifth of its usual time.
        _doorTime += dt * _doorSpeed;
        float duration = kDoorDuration, tumblerDuration = kDoorDuration;
        // The curves are chosen by the state the door is heading for; opening or closing resets
        // the clock, so a reversal starts its own curve from the beginning.
        const engine::AnimationCurve* door =
            curves ? (_isDoorOpen ? &curves->fridgeOpenDoor : &curves->fridgeCloseDoor) : nullptr;
        const engine::AnimationCurve* tilt =
            curves ? (_isDoorOpen ? &curves->fridgeOpenDoorTumbleRotation : &curves->fridgeCloseDoorTumbleRotation)
                   : nullptr;
        // Clamped, so a curve that overshoots cannot swing the door past its end angle.
        const float u = std::clamp(CurveOr(door, _doorTime, kDoorDuration, duration), 0.0f, 1.0f);
        _doorAngle = _doorFrom + Wrap180(_doorTo - _doorFrom) * u;
        // The tilt runs along its own curve over the door's share of time gone.
        const float share = std::clamp(_doorTime / duration, 0.0f, 1.0f);
        float tiltLength = kDoorDuration;
        // Called only for the length it writes out; the value at time 0 is not needed.
        CurveOr(tilt, 0.0f, kDoorDuration, tiltLength);
        // The tilt thus ends together with the door, whatever its own length: with half the door's
        // time gone, a tilt curve of 0.4 seconds is read at 0.2.
        const float v = CurveOr(tilt, share * tiltLength, kDoorDuration, tumblerDuration);
        _tumbler = _tumblerFrom + (_tumblerTo - _tumblerFrom) * v;
        if (doorGlassPivot)
            doorGlassPivot->SetLocalRotation(_doorStartRotation * engine::Quat::Euler(_doorAngle, 0, 0));
        // Stops the clock; the door and tilt angles keep their last values for the next movement
        // to start from.
        if (_doorTime >= duration) _doorTime = -1.0f;
    }
    // The lean, the knock and the door's tilt go on a pivot of their own, apart from the drum's
    // turning, so they do not disturb the angle that picks the rows.
    if (extraAnimationPivot)
        extraAnimationPivot->SetLocalRotation(_extraStartRotation * engine::Quat::Euler(wobble + _tumbler, 0.0f, 0.0f));
    // The drum is pushed in over 0.1 seconds and comes back out over 0.2.
    const float press = _pressTime >= 0.0f     ? std::min(_pressTime / 0.1f, 1.0f)
                        : _releaseTime >= 0.0f ? 1.0f - _releaseTime / 0.2f
                                               : 0.0f;
    rotationPivot->SetLocalPosition(_startPosition + Vector3(0.0f, 0.0f, -0.05f * press) + knock);

    // Rows off the ring are not stepped, so their boxes stand still until they come round again.
    // The shelf's boxes belong to no row and are stepped separately.
    for (auto* row : _activeRows) row->Step(dt);
    if (shelf)
        for (FoodBox* box : shelf->boxes()) box->Step(dt);
}

// [SECTION] Fridge: touches -------------------------------------------------------------------------------

float Fridge::WorldYOf(Vector2 screen) const {
    // The height at which the screen point's ray meets the upright plane through the drum's axis.
    // From (0, 2, -10) along (0, -0.1, 1), a drum at z 0 is met after 10 units, at height 1.
    const engine::Ray ray = STTouch::ScreenPosToRay(screen, nullptr);
    const Vector3 at = rotationPivot ? rotationPivot->position() : Vector3(0.0f);
    // A ray that runs along the plane never meets it, and dividing would blow up; its starting
    // height stands in.
    if (std::abs(ray.direction.z) < 1e-6f) return ray.origin.y;
    return ray.GetPoint((at.z - ray.origin.z) / ray.direction.z).y;
}

bool Fridge::IsFoodGrabbingTouch(const STTouch& touch, float) {
    // A tap or a slide downwards takes food; a slide upwards is left to turn the drum.
    if (touch.Tapped()) return true;
    return touch.VerticallySlided() && touch.Position.y < touch.StartPosition.y;
}

void Fridge::OnTouch(const GamesKit::Zuduze::STTouchList& touches) {
    // One finger at a time: while a touch is held, new presses are ignored.
    if (_touch) return;
    if (isInView && !isInView()) return;
    // The shelf is asked before the door and the rows are checked, so its boxes answer even when
    // the door is shut. A press it takes ends the search and does not also turn the drum.
    if (shelf) {
        const auto w = static_cast<float>(engine::Screen::width());
        const auto h = static_cast<float>(engine::Screen::height());
        for (const auto& touch : touches) {
            if (!touch || touch->Used || touch->State != GamesKit::Zuduze::STTouchState::Press) continue;
            if (shelf->IsTouchingBox(*touch, touch->ToRay(), w, h)) {
                if (onTakeOutSound) onTakeOutSound();
                return;
            }
        }
    }
    if (_inert || !_isDoorOpen) return;
    for (const auto& touch : touches) {
        if (!touch || touch->Used || touch->State != GamesKit::Zuduze::STTouchState::Press) continue;
        // Not marked used yet: a sideways slide still moves the view on.
        if (touchBounds.IntersectRay(touch->ToRay())) {
            OnTouchStart(touch);
            return;
        }
    }
}

// Decides whether the press may become a grab or turns the drum at once.
void Fridge::OnTouchStart(const GamesKit::Zuduze::STTouchRef& touch) {
    _touch = touch;
    _waiting = false;
    _touchDeltaAngle = 0.0f;
    // Held, the drum follows the finger instead of settling: whether it had settled is kept here.
    _settledAtPress = _settleTime == -2.0f;
    const engine::Ray ray = touch->ToRay();
    // A box can be grabbed only when the drum is within 5 degrees of its target, where the
    // selected row is in place. The side wheels are for turning, even with a box behind them.
    if (std::abs(Wrap180(_targetRot - _currentRot)) < 5.0f && !IsOnSideWheel(ray)) {
        if (FoodBox* box = RayToFoodBox(ray); box && box->IsInterestedInTouch()) {
            // Whether this is a grab or a turn is left open; OnTouchUpdate or OnTouchEnd settles
            // it, and until then the drum neither leans nor sounds.
            _waiting = true;
            return;
        }
    }
    if (_pressTime < 0.0f) {
        const float h = WorldYOf(touch->Position);
        const float drumY = rotationPivot->position().y;
        // The lean depends on the height touched, measured from 0.2 above the drum's axis: half a
        // unit above that passes -1 and half a unit below passes 1, so the drum tips opposite
        // ways.
        _touchRotationTarget = Utils::SignedLerp(1.0f, 2.5f, -2.0f * (h - (drumY + 0.2f)));
        _pressTime = 0.0f;
    }
    if (playSound) playSound(FridgeSound::TumblerTouchStart, 1.0f);
}

bool Fridge::IsOnSideWheel(const engine::Ray& ray) const {
    for (const auto& wheel : {touchLeftWheelArea, touchRightWheelArea}) {
        // The bounds are a cheap first test; the wheel's mesh decides, as its box also covers
        // empty space.
        if (!wheel || !wheel->enabled() || !wheel->bounds().IntersectRay(ray)) continue;
        engine::RaycastHit hit;
        if (wheel->Raycast(ray, hit, 1000.0f)) return true;
    }
    return false;
}

// Tries to take a piece from the box under the screen point. True means that the touch is used up,
// even if the box gave no piece, so the caller must not turn the drum with it as well.
bool Fridge::Grab(const GamesKit::Zuduze::STTouchRef& touch, Vector2 at) {
    if (!touch) return false;
    const engine::Ray ray = STTouch::ScreenPosToRay(at, nullptr);
    FoodBox* box = RayToFoodBox(ray);
    if (!box || !box->IsInterestedInTouch()) return false;
    touch->Used = true;
    auto piece = box->TakeOut(ray);
    if (piece && onTakeOutSound) onTakeOutSound();
    // A finger still down (a slide, a press held) holds the piece on the tray where it went: the
    // drag goes on there, and out onto the table where the finger leaves the tray.
    auto* foods = FoodManager::Instance();
    auto onTray = piece ? piece->trayFood.Lock() : nullptr;
    if (onTray && !touch->Ended() && foods && foods->draggers) foods->draggers->GrabTrayFood(*onTray, touch, true);
    return true;
}

// While the touch is undecided, its movement or its age makes it a grab, a turn or nothing of the
// fridge's; once decided, it turns the drum with the finger.
void Fridge::OnTouchUpdate() {
    const STTouch& t = *_touch;
    const float age = engine::Time::time() - t.StartTime;
    const Vector2 moved = t.Position - t.StartPosition;
    const bool sideways = std::abs(moved.x) > std::abs(moved.y);
    if (_waiting) {
        if (t.VerticallySlided() && !sideways) {
            _waiting = false;
            // Grabs where the finger first came down, since by now it may have slid off the box. A
            // slide up, or a grab that finds nothing, goes on as a turn.
            if (moved.y < 0.0f && Grab(_touch, t.StartPosition)) {
                _touch.reset();
                return;
            }
        } else if (t.IsOutsideTapMovementThreshold()) {
            // Moved off: sideways the view slides on; up or down the drum turns.
            _waiting = false;
            if (sideways) {
                _touch.reset();
                return;
            }
        } else if (age > STTouch::timeForTap * 0.5f) {
            // Held still for half the time of a tap: the piece comes out under the finger, and the
            // fridge lets the touch go whether or not there was one.
            _waiting = false;
            Grab(_touch, t.Position);
            _touch.reset();
            return;
        }
        // Still undecided, so the drum must not follow yet.
        if (_waiting) return;
        if (_pressTime < 0.0f) _pressTime = 0.0f;
        if (playSound) playSound(FridgeSound::TumblerTouchStart, 1.0f);
    }
    if (t.IsOutsideTapMovementThreshold() && sideways) {
        // A sideways move is the view's: the fridge lets the touch go.
        if (_pressTime >= 0.0f) {
            _releaseTime = 0.0f;
            _pressTime = -1.0f;
        }
        _touch.reset();
        return;
    }
    // Claimed only once the finger has clearly moved up or down, so until then the touch stays
    // open to others.
    if (t.IsOutsideTapMovementThreshold()) const_cast<STTouch&>(t).Used = true;
    // A tenth of the screen's height, 72 pixels of 720, brings the last argument to 1, the end of
    // the range of 30 degrees.
    _touchDeltaAngle = Utils::SignedLerp(0.0f, 30.0f, moved.y / (0.1f * ScreenHeight()));
    // The drum ignores the finger for the first 0.02 seconds and follows fully from 0.07; at 0.045
    // it takes half the way. This hides the jitter of a quick tap.
    const float follow = std::clamp((age - 0.02f) / 0.05f, 0.0f, 1.0f);
    // Subtracted because a finger moving up turns the drum to smaller angles, the same way as
    // IncreaseRow(-1).
    _touchRot += (_targetRot - _touchDeltaAngle - _touchRot) * follow;
}

// Turns the finished touch into a grab, a step of one row or nothing. A cancelled touch does none
// of these, and the drum settles back on the target it had.
void Fridge::OnTouchEnd(bool cancelled) {
    auto keep = _touch;
    const STTouch& t = *keep;
    if (!cancelled) {
        bool grabbed = false;
        if (_waiting && IsFoodGrabbingTouch(t, 0.0f)) grabbed = Grab(keep, t.StartPosition);
        if (!grabbed) {
            const float dy = t.Position.y - t.StartPosition.y;
            const float dt = FrameTimes::Current().clampedDeltaTime;
            // The share of the screen's height crossed in the last frame, so that a flick feels
            // the same on any resolution.
            const float speed = t.DeltaPosition.y / ScreenHeight();
            const FridgeRow* row = _rows[static_cast<size_t>(_selectedRow)];
            // The tests run from the clearest sign to the weakest: a slide, a flick or a long
            // drag, then a plain tap.
            if (t.VerticallySlided()) {
                IncreaseRow(dy > 0.0f ? -1 : 1);
            } else if (!t.Tapped()) {
                // Faster than half a screen height a second is a flick: in a frame of 0.02 seconds
                // on a 720 screen, more than 7.2 pixels. A slower drag steps only past a quarter
                // of the row, 15 degrees for a row of 60.
                if (std::abs(speed) > 0.5f * dt) IncreaseRow(speed > 0.0f ? -1 : 1);
                else if (std::abs(_touchDeltaAngle) > row->angularHeight * 0.25f)
                    IncreaseRow(_touchDeltaAngle > 0.0f ? -1 : 1);
            } else if (_settledAtPress) {
                // Taps above or below the row step it only if the drum was at rest when pressed.
                // That was noted in OnTouchStart, because holding the drum has reset the settle
                // state since.
                const engine::Ray ray = t.ToRay();
                if (touchTopArea.IntersectRay(ray)) IncreaseRow(1);
                else if (touchBottomArea.IntersectRay(ray)) IncreaseRow(-1);
            }
            if (playSound) playSound(FridgeSound::TumblerTouchEnd, 1.0f);
        }
    }
    // Also runs after a cancel or a grab, so the drum never stays pushed in.
    if (_pressTime >= 0.0f) {
        _releaseTime = 0.0f;
        _pressTime = -1.0f;
    }
    _touch.reset();
    _waiting = false;
}

// [SECTION] Fridge: taking and putting back ----------------------------------------------------------------

std::shared_ptr<FoodInstance> Fridge::TakeOutNext() {
    // Takes a piece without a finger, from the selected row and only through an open door.
    if (_inert || !_isDoorOpen) return nullptr;
    const auto& compartments = _rows[static_cast<size_t>(_selectedRow)]->compartments();
    const int n = static_cast<int>(compartments.size());
    for (int k = 0; k < n; ++k) {
        // The middle box first, then outwards.
        const int i = n / 2 + ((k % 2) ? (k + 1) / 2 : -(k / 2));
        if (i < 0 || i >= n) continue;
        FoodBox* box = compartments[static_cast<size_t>(i)]->foodBox;
        if (!box || !box->IsInterestedInTouch()) continue;
        const Vector3 at = box->transform()->position();
        // A made-up ray from 5 units in front, straight back through the box's own position,
        // stands in for a touch on its middle.
        auto piece = box->TakeOut(engine::Ray(at + Vector3(0.0f, 0.0f, 5.0f), {0.0f, 0.0f, -1.0f}));
        if (piece && onTakeOutSound) onTakeOutSound();
        // The first box that is willing decides the result, even if it gives no piece.
        return piece;
    }
    return nullptr;
}

// Takes a released piece back if it is still as it came from the box; anything prepared is
// refused.
bool Fridge::WantsToReceiveReleasedFood(const std::shared_ptr<FoodInstance>& instance, Vector3 worldPosition,
                                        engine::Quaternion worldRotation, const engine::Ray& ray) {
    if (_inert || !instance || !instance->blueprint || !_isDoorOpen) return false;
    if (isFridgeStation && !isFridgeStation()) return false;
    if (!instance->isFreshFromBox) return false;
    // The drum turns to the food's row first, since only the selected row's boxes are asked. If no
    // row has the food, the row already selected is asked instead, and the drum may have turned
    // even when the answer is no.
    SelectRowWithFoodType(instance->blueprint->Type);
    FridgeRow* row = _rows[static_cast<size_t>(_selectedRow)];
    for (auto* c : row->compartments())
        if (c->foodBox && c->foodBox->IsInterestedInFood(*instance)) {
            // The box gets the piece's place and rotation at release, along with its bounds, and
            // takes charge of it from there.
            c->foodBox->DropFood(instance, worldPosition, worldRotation, instance->GetCombinedBounds(true));
            return true;
        }
    (void)ray;
    return false;
}

} // namespace Maroki

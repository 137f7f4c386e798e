// The food bar's boxes (stock, lift, squash, rumble, dust) and the bar's per-frame choice of the
// box a finger goes down on, drags out of or brings a food back to.
#include "games/nature/gui/FoodBar.h"

#include "games/nature/ecosystem/FoodGameObject.h"
#include "games/nature/gui/GuiController.h"
#include "games/nature/gui/internal/FindByName.h"
#include "games/nature/tools/FoodTool.h"
#include "games/nature/tools/ToolController.h"
#include "games/nature/world/FoodInventoryController.h"
#include "games/nature/world/effects/Effects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Feldra::Runtime::Gui {

namespace {

// The top item's lift above its rest, the squash a stock change starts from and the one a held
// box eases to, the rumble's rise and lean.
constexpr float kLift = 0.3f;
// Scale along y; Update brings it back to 1 at one unit per second, so the squash lasts 0.2 s.
constexpr float kChangeSquash = 0.8f;
constexpr float kHeldSquash = 0.9f;
constexpr float kRumbleRise = 0.1f;
// A turning speed per second, not an angle: Rumble multiplies it by the frame time. The lean
// itself is computed there.
constexpr float kRumbleTurn = 40.0f;
constexpr float kRestTurn = 100.0f;
constexpr float kDustRise = 0.25f;

// Moves at constant speed and never passes the goal. Returning the goal for a zero length also
// keeps the division below from dividing by zero.
engine::Vector3 Towards(engine::Vector3 from, engine::Vector3 to, float maxStep) {
    const engine::Vector3 d = to - from;
    const float length = glm::length(d);
    if (length <= maxStep || length <= 0.0f) return to;
    return from + d * (maxStep / length);
}

// Holds a plain pointer across the wait, so the box has to be alive when the wait ends; Enable
// starts the routine on that same box.
engine::Routine RumbleAfter(FoodButton* box, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    box->StartRumble();
}

Nature::ToolController* Tools() { return Nature::ToolController::Instance().get(); }

// A part set on a template points into the template: the copy's own part of the same name.
void OwnPart(const engine::Component& root, engine::Ref<engine::Transform>& part) {
    if (!part) return;
    // Climbs from the part towards the scene root. Meeting this button on the way means the part
    // is already its own and stays.
    for (auto* t = part.get(); t; t = t->parent().get())
        if (t == root.transform().get()) return;
    // The lookup goes by name alone, so a copy must keep the part names of its template.
    part = internal::FindNamedTransform(root, part->gameObject()->name());
}

} // namespace

// --- FoodButton ---

int FoodButton::Stock() const { return foodController ? foodController->Count(FoodCategory) : 0; }

bool FoodButton::FoodToolCurrent() const {
    auto* tools = Tools();
    return tools && tools->currentTool && dynamic_cast<Nature::FoodTool*>(tools->currentTool.get());
}

bool FoodButton::FoodToolReady() const {
    if (!FoodToolCurrent()) return false;
    // The static cast relies on FoodToolCurrent having just checked both the controller and the
    // tool's type.
    return static_cast<Nature::FoodTool*>(Tools()->currentTool.get())->HasFinished;
}

void FoodButton::Start() {
    Button::Start();
    if (m_Started) return;
    m_Started = true;
    // The parts are swapped for the copy's own before any rest position is read; otherwise the
    // template's places would be recorded and its objects moved.
    OwnPart(*this, FoodBox);
    OwnPart(*this, MovableBox);
    for (auto& t : FoodIndicators) OwnPart(*this, t);
    foodController = Nature::FoodInventoryController::Instance();
    prevValue = Stock();
    // One entry per indicator, with zero for an empty slot, so that both lists share their
    // indices. It must be filled before UpdateFoodIndicators, which reads it and lifts the top
    // item off its rest.
    originalIndicatorPositions.clear();
    for (const auto& t : FoodIndicators)
        originalIndicatorPositions.push_back(t ? t->localPosition() : engine::Vector3(0));
    UpdateFoodIndicators(prevValue);
    if (MovableBox) boxOriginalPosition = MovableBox->localPosition();
    if (FoodBox) boxOriginalRotation = FoodBox->localRotation();
}

void FoodButton::Enable() {
    Button::Enable();
    // The box rumbles 0.2 s after it is enabled, which FoodBarView does for its boxes each time
    // the bar is shown.
    StartCoroutine(RumbleAfter(this, 0.2f));
}

void FoodButton::StartRumble() {
    // Restarts a running rumble from its full length rather than adding to it.
    rotateTimer = rotateMaxTime;
    rotateDirec = engine::Random::Range(0, 2) == 0 ? -1 : 1;
}

// Shows as many items as there is stock, picks the top one and squashes the box. With five
// indicators, a stock of 3 shows items 0 to 2 and puts item 2 on top; a stock of 8 shows all five
// with item 4 on top.
void FoodButton::UpdateFoodIndicators(int foodNumber) {
    const int count = static_cast<int>(FoodIndicators.size());
    for (int i = 0; i < count; ++i)
        if (FoodIndicators[i]) FoodIndicators[i]->gameObject()->SetActive(i < foodNumber);
    // The outgoing top item goes back to its rest first, or it would stay lifted once another
    // takes its place.
    if (currentFood) currentFood->SetLocalPosition(originalFoodPosition);
    currentFood = {};
    if (count > 0) {
        // Past the last indicator the last one stays on top; none left: the first one (hidden).
        const int top = std::clamp(foodNumber - 1, 0, count - 1);
        currentFood = FoodIndicators[top];
        originalFoodPosition = top < static_cast<int>(originalIndicatorPositions.size())
                                   ? originalIndicatorPositions[top]
                                   : (currentFood ? currentFood->localPosition() : engine::Vector3(0));
        targetFoodPosition = originalFoodPosition + engine::Vector3(0, kLift, 0);
    }
    targetBoxScale = {1, 1, 1};
    if (FoodBox) FoodBox->SetLocalScale({1, kChangeSquash, 1});
    // No rumble starts during DOWN. Update calls this on a press just before it checks that the
    // box is not rumbling, so a rumble begun here would keep the dust from ever firing.
    if (state != ButtonState::DOWN && state != ButtonState::MOUSEOUT) {
        StartRumble();
        // Set straight to the lifted place; the easing in Update then lets it sink back to its
        // rest.
        if (currentFood) currentFood->SetLocalPosition(targetFoodPosition);
    }
}

void FoodButton::Update() {
    BaseUpdate();
    const float dt = engine::Time::deltaTime();
    if (!foodController) foodController = Nature::FoodInventoryController::Instance();
    const int stock = Stock();
    // Compared with last frame's stock, so a change from any source is noticed here without the
    // inventory having to report it.
    if (stock != prevValue) UpdateFoodIndicators(stock);
    prevValue = stock;
    if (state == ButtonState::MOUSEOUT) currentFood = {}; // the finger took it

    const bool held = state == ButtonState::PRESSED && ToolBarActive;
    if (currentFood) {
        // The top item rises only while the box is held in an active bar and the food tool is done
        // with its last food; otherwise it sinks to its rest.
        const engine::Vector3 goal = held && FoodToolReady() ? targetFoodPosition : originalFoodPosition;
        const engine::Vector3 here = currentFood->localPosition();
        // Covers a share of the remaining way: a third per frame at 60 frames per second. The cap
        // at 1 keeps frames longer than 0.05 s from overshooting.
        currentFood->SetLocalPosition(here + (goal - here) * std::min(1.0f, 20.0f * dt));
    }
    if (FoodBox) {
        const engine::Vector3 goal = held && currentFood ? engine::Vector3(1, kHeldSquash, 1) : targetBoxScale;
        // The step is the frame time itself, so the box changes by one scale unit per second: 0.1
        // s from full height to the held squash.
        FoodBox->SetLocalScale(Towards(FoodBox->localScale(), goal, dt));
    }
    if (state == ButtonState::DOWN) {
        // Picks the top item again, which a drag out had cleared, and squashes the box. It comes
        // after the easing, so the full squash is seen on the frame of the press.
        UpdateFoodIndicators(stock);
        auto* tool = FoodToolCurrent() ? static_cast<Nature::FoodTool*>(Tools()->currentTool.get()) : nullptr;
        // The rumble started below blocks this branch until it has run out, 0.3 s by default, so
        // quick taps on an empty box give one puff.
        if (stock == 0 && !Rumbling() && tool && !tool->HasReleasedFood()) {
            StartRumble();
            if (auto dust = Nature::FoodBoxDust::Instance())
                dust->Fire(transform()->position() + engine::Vector3(0, kDustRise, 0));
        }
    }
    Rumble(dt);
}

void FoodButton::Rumble(float deltaTime) {
    if (!FoodBox || !MovableBox) return;
    if (rotateTimer > 0) {
        rotateTimer = std::max(0.0f, rotateTimer - deltaTime);
        // The first sixth of the default rumble (and every such stretch of a longer one) holds still.
        if (std::fmod(rotateTimer * 10.0f, 5.0f) >= 2.5f) return;
        // Falls from 1 to 0, so the sine lifts the box and sets it down. With the default 0.3 s,
        // 0.15 s left gives the full rise of 0.1; at 0 left the rise is 0, so the box ends exactly
        // on its original position.
        const float share = rotateMaxTime > 0 ? std::min(1.0f, rotateTimer / rotateMaxTime) : 0.0f;
        MovableBox->SetLocalPosition(boxOriginalPosition +
                                     engine::Vector3(0, std::sin(share * std::numbers::pi_v<float>) * kRumbleRise, 0));
        // Swings between -5 and 5 with a period of 0.2 s, mirrored by rotateDirec. At time 0.13
        // the ping-pong gives 7, so the lean is 2 or -2.
        const float lean =
            (engine::Mathf::PingPong(engine::Time::time() * 100.0f, 10.0f) - 5.0f) * static_cast<float>(rotateDirec);
        // Built from the original rotation rather than the current one, so repeated rumbles do not
        // add up.
        const engine::Quaternion goal = boxOriginalRotation * engine::Quat::AngleAxis(lean, {0, 0, 1});
        FoodBox->SetLocalRotation(engine::Quat::RotateTowards(FoodBox->localRotation(), goal, kRumbleTurn * deltaTime));
        return;
    }
    // After the rumble only the rotation still has to return; the position came back with the last
    // rumble frame.
    FoodBox->SetLocalRotation(
        engine::Quat::RotateTowards(FoodBox->localRotation(), boxOriginalRotation, kRestTurn * deltaTime));
}

// --- FoodBarView ---

void FoodBarView::CollectButtons() {
    RedBerryToolButton = internal::FindNamed<FoodButton>(*this, "RedBerryToolButton");
    BlueBerryToolButton = internal::FindNamed<FoodButton>(*this, "BlueBerryToolButton");
    MushroomToolButton = internal::FindNamed<FoodButton>(*this, "MushroomToolButton");
    AcornToolButton = internal::FindNamed<FoodButton>(*this, "AcornToolButton");
    FishToolButton = internal::FindNamed<FoodButton>(*this, "FishToolButton");
}

// Callers can go through the result without null checks, since missing boxes are left out.
std::vector<FoodButton*> FoodBarView::Boxes() const {
    std::vector<FoodButton*> boxes;
    for (FoodButton* b : {RedBerryToolButton, BlueBerryToolButton, MushroomToolButton, AcornToolButton, FishToolButton})
        if (b) boxes.push_back(b);
    return boxes;
}

void FoodBarView::Awake() { CollectButtons(); }

void FoodBarView::Start() {
    // A tenth of the visible width per box, as the other bars' views.
    if (auto cam = AlignmentCamera(); cam && engine::Screen::height() > 0) {
        const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
        // The visible width is 2 * size * aspect, and 0.6 / 6 takes a tenth of it: size 5 and
        // aspect 1.5 give 15 units, so a scale of 1.5.
        const float scale = 2.0f * cam->orthographicSize() * aspect * 0.6f / 6.0f;
        transform()->SetLocalScale({scale, scale, scale});
    }
    GuiElement::Start();
}

void FoodBarView::Show() {
    GuiElement::Show();
    // Enabling also schedules each box's greeting rumble.
    for (FoodButton* b : Boxes()) b->Enable();
}

void FoodBarView::Hide() {
    GuiElement::Hide();
    for (FoodButton* b : Boxes()) b->Disable();
}

// --- FoodBar ---

Nature::FoodTool* FoodBar::Tool() const { return dynamic_cast<Nature::FoodTool*>(foodTool.get()); }

bool FoodBar::ToolFinished() const {
    auto* tool = Tool();
    // Having no tool counts as finished, so a missing tool does not block the checks that ask
    // this.
    return !tool || tool->HasFinished;
}

void FoodBar::Awake() {
    trans = transform();
    toggleButton = false;
    if (!view) view = GetComponentInChildren<FoodBarView>(true);
}

void FoodBar::Start() {
    if (Started) return;
    if (!view) view = GetComponentInChildren<FoodBarView>(true);
    if (auto* gui = GuiController::Instance().get()) transform()->SetParent(gui->transform(), true);
    // The bar begins with neither a tool nor a box chosen.
    SelectTool({}, true);
    SetSelectedToolButton(nullptr);
    Started = true;
}

void FoodBar::Show() {
    if (view) view->Show();
    // Brings back the box that Hide remembered, together with the food tool. Before Start has run
    // nothing is restored.
    if (Started && lastToolSelected) {
        SetSelectedToolButton(lastToolSelected);
        SelectTool(foodTool, true);
    }
    // Forgotten after one use, so that only a new Hide can supply a box to restore.
    lastToolSelected = nullptr;
    Hidden = false;
}

void FoodBar::Hide() {
    // Has to be read before the selection is cleared on the next line.
    lastToolSelected = selectedToolButton();
    SetSelectedToolButton(nullptr);
    if (view) view->Hide();
    Hidden = true;
}

bool FoodBar::FoodOverSelectedBox() const {
    auto* gui = GuiController::Instance().get();
    Button* box = selectedToolButton();
    auto* tool = Tool();
    if (!gui || !gui->GuiCamera || !box || !tool) return false;
    auto collider = box->GetComponent<engine::BoxCollider>();
    if (!collider) return false;
    const engine::Vector2 at = tool->FoodTouchPosition();
    const engine::Ray ray = gui->GuiCamera->ScreenPointToRay({at.x, at.y, 0});
    engine::RaycastHit hit;
    // Tests this one collider rather than the whole scene, so other objects in front of the box do
    // not hide it from the finger.
    return collider->Raycast(ray, hit, gui->GuiCamera->farClipPlane());
}

// Handles one box event per frame at most: a drag out goes before a press, and either one ends the
// update before the deselect checks.
void FoodBar::VisibleUpdate() {
    if (Hidden || !view) return;
    auto* tool = Tool();
    // A food brought back over its box: the finger goes back to the box, the food into it.
    if (tool && tool->dragFood && selectedToolButton() && FoodOverSelectedBox()) {
        auto* tools = Tools();
        if (TouchRef touch = tools ? tools->ReleaseTouch() : TouchRef{}) {
            pressedTool = selectedTool;
            // Remembered before the selection is cleared below: OnFoodButtonOut accepts a box that
            // is pressed or selected, so the finger can drag the food out again.
            pressedToolButton = selectedToolButton();
            touch->HolderLayer = kHolderLayer;
            // The touch has left the tools by now, and the box takes it while it is still the
            // selected one; the food is let go after that.
            selectedToolButton()->CaptureTouch(touch);
            tool->ReleaseFood();
            SetSelectedToolButton(nullptr);
        }
    }
    const FoodBarView& v = *view;
    for (FoodButton* b :
         {v.BlueBerryToolButton, v.MushroomToolButton, v.RedBerryToolButton, v.AcornToolButton, v.FishToolButton})
        if (b && b->OnPressOut()) {
            OnFoodButtonOut(b);
            return;
        }
    for (FoodButton* b :
         {v.RedBerryToolButton, v.BlueBerryToolButton, v.MushroomToolButton, v.AcornToolButton, v.FishToolButton})
        if (b && b->OnPress()) {
            OnFoodButtonDown(b);
            return;
        }
    // The selection may be null or another kind of button; the checks below need a food box.
    auto* box = dynamic_cast<FoodButton*>(selectedToolButton());
    if (!box) return;
    // An emptied box loses its selection, but not before the tool has finished with the last
    // piece.
    if (ToolFinished() && box->prevValue < 1) {
        SetSelectedToolButton(nullptr);
        return;
    }
    // A second tap on the selected box deselects it.
    if (!buttonSelected && box->OnPressRelease() && !draggedOut) SetSelectedToolButton(nullptr);
    if (box->OnPressRelease()) {
        // Cleared after the deselect check has read them: a release that ends a drag, or comes
        // with buttonSelected still set, leaves the box selected.
        buttonSelected = false;
        draggedOut = false;
    }
}

void FoodBar::OnFoodButtonDown(FoodButton* box) {
    auto* tool = Tool();
    // A press is ignored while the tool is still busy with its last food.
    if (!box || !tool || !tool->HasFinished) return;
    // The food is set before the tool is selected, so the tool starts out with this box's
    // category.
    tool->SelectFood(box->FoodCategory);
    draggedOut = false;
    SelectTool(foodTool, true);
    selectedTool = foodTool;
    SetSelectedToolButton(box);
}

void FoodBar::OnFoodButtonOut(FoodButton* box) {
    // A finger leaving a box that was neither pressed nor selected takes nothing, nor does one
    // that leaves while the tool is busy.
    if (!box || (box != pressedToolButton && box != selectedToolButton()) || !ToolFinished()) return;
    // ReleaseTouch keeps the box in MOUSEOUT for a frame, so this can be called again for the same
    // drag; draggedOut makes sure the drag begins once.
    if (!draggedOut) {
        SetSelectedToolButton(box);
        // The drag receives the touch before the box gives it up; the other order would hand over
        // a touch already released.
        BeginDrag(box->touch);
        box->ReleaseTouch();
    }
    draggedOut = true;
}

void FoodBar::OnDestroy() {
    foodTool = nullptr;
    // With the view gone, VisibleUpdate returns at once if it is still called.
    view = nullptr;
    trans = nullptr;
    lastToolSelected = nullptr;
    ToolBar::OnDestroy();
}

} // namespace Feldra::Runtime::Gui

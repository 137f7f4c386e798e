// The tree bar: choosing a kind (the marker glides onto its button), the closing check that lets a
// finger carry the kind onto the map, and the view's swing in and out about the buttons' pivots.
#include "games/nature/gui/TreeBar.h"

#include "games/nature/gui/GuiController.h"
#include "games/nature/gui/internal/FindByName.h"
#include "games/nature/tools/TreeTool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <ostream>

namespace Feldra::Runtime::Gui {

namespace {

// Runs the tree bar as a controller, TreeBar, over a folding view, TreeBarView. The view turns its
// buttons and itself by relative angles, counting the running swings in m_Swinging; the last to
// finish moves the state from Intro to Idle, and only in Idle does the bar read its buttons. A
// press goes to Choose, which sets the brush and moves the marker, and a release or a finger
// leaving goes to CloseCheck, which closes the bar a frame later if the choice still stands.
void SetRendererOn(const engine::Ref<engine::Transform>& t, bool on) {
    if (!t) return;
    if (auto r = t->GetComponent<engine::Renderer>()) r->SetEnabled(on);
}

} // namespace

void PrintTo(TreeBarView::State state, std::ostream* os) {
    switch (state) {
    case TreeBarView::State::Intro: *os << "Intro"; return;
    case TreeBarView::State::Idle: *os << "Idle"; return;
    case TreeBarView::State::Outro: *os << "Outro"; return;
    }
}

void TreeButton::Start() {
    Button::Start();
    // An indicator that is already set is kept; the search by name only fills an empty one.
    if (!SelectedIndicator) SelectedIndicator = internal::FindNamedTransform(*this, "SelectedIndicator");
    animateSelectedTarget = false;
}

void TreeBarView::CollectButtons() {
    SpruceButton = internal::FindNamed<TreeButton>(*this, "SpruceButton");
    BirchButton = internal::FindNamed<TreeButton>(*this, "BirchButton");
    PineButton = internal::FindNamed<TreeButton>(*this, "PineButton");
    AspenButton = internal::FindNamed<TreeButton>(*this, "AspenButton");
    OakButton = internal::FindNamed<TreeButton>(*this, "OakButton");
    buttons.clear();
    // This order is the index the slide times are worked out from. A button that isn't found is
    // left out of the list, so the count shrinks with it.
    for (Button* b :
         {static_cast<Button*>(SpruceButton), static_cast<Button*>(BirchButton), static_cast<Button*>(PineButton),
          static_cast<Button*>(AspenButton), static_cast<Button*>(OakButton)})
        if (b) buttons.push_back(b);
}

void TreeBarView::LateStart() {
    ToolBarView::LateStart();
    // The kinds are folded with the view: they must be known before the first showing finds them.
    if (buttons.empty()) CollectButtons();
    // This fold is the pose that Show's unfolding starts from, so m_Started is set only after it.
    Rotate(1.0f, 0.0f);
    m_Started = true;
    if (m_ShowPending) {
        m_ShowPending = false;
        Show(m_ShowReversed);
    }
}

void TreeBarView::Show(bool reversed) {
    // A showing before the fold would swing from the wrong pose, so it is kept and run by
    // LateStart. Only the last request's direction is remembered.
    if (!m_Started) {
        m_ShowPending = true;
        m_ShowReversed = reversed;
        return;
    }
    ToolBarView::Show(reversed);
    // The angles are relative, so only a folded view may unfold: a second Show would turn
    // everything another 90 degrees.
    if (state == State::Outro) {
        state = State::Intro;
        Rotate(-1.0f, 0.75f);
    }
}

void TreeBarView::Hide() {
    // A hide that comes before LateStart withdraws the waiting show.
    m_ShowPending = false;
    ToolBarView::Hide();
    // Tested before the state changes below, so that a view already folded isn't folded twice.
    if (state != State::Outro) Rotate(1.0f, 0.5f);
    state = State::Outro;
}

// Sign 1 folds and -1 unfolds, by the same angles the other way, so the two must alternate.
// Unfolding turns birch and pine by -90 degrees, aspen and oak by 90, and the view itself by -90
// about its own right axis.
void TreeBarView::Rotate(float sign, float time) {
    const struct {
        TreeButton* button;
        float angle;
        bool hidesIcon;
    } parts[] = {{SpruceButton, 0.0f, false},
                 {BirchButton, sign * 90.0f, false},
                 {PineButton, sign * 90.0f, sign < 0},
                 {AspenButton, sign * -90.0f, false},
                 {OakButton, sign * -90.0f, sign < 0}};
    // A swing in no time (the fold as the bar starts) turns at once, here: a routine would take its
    // first step later in the frame, and the showing that may follow at once stops the view's
    // routines, which would leave the bar unfolded and send the intro past it.
    if (time <= 0.0f) {
        for (const auto& part : parts)
            if (part.button) Turn(*part.button->transform(), part.button->pivot, engine::Vec3::up, part.angle);
        Turn(*transform(), {0, -2, 0}, engine::Vec3::right, sign * 90.0f);
        return;
    }
    // Every swing is counted before the first starts: one done at once must not end the intro.
    for (const auto& part : parts)
        if (part.button) ++m_Swinging;
    // One more for the view's own swing: with all five buttons the count rises by six.
    ++m_Swinging;
    for (const auto& part : parts) {
        if (!part.button) continue;
        const float partTime = part.button == SpruceButton ? 0.0f : time;
        StartCoroutine(Swing(part.button->transform(), part.button->pivot, engine::Vec3::up, part.angle, partTime,
                             part.hidesIcon ? part.button : nullptr));
    }
    // The view is done before its buttons: on a show its swing takes 0.5625 s against their 0.75
    // s.
    StartCoroutine(Swing(transform(), {0, -2, 0}, engine::Vec3::right, sign * 90.0f, time * 0.75f, nullptr));
}

// Pivot and axis are given in the part's own space and turned into world space for the rotation.
void TreeBarView::Turn(engine::Transform& part, engine::Vector3 pivot, engine::Vector3 axis, float angle) {
    part.RotateAround(part.TransformPoint(pivot), part.TransformDirection(axis), angle);
}

// Each frame turns the part by the difference between the eased progress and the last one. For 90
// degrees, a quarter of the time gives e = 0.15625, about 14 degrees, and half the time gives 45.
engine::Routine TreeBarView::Swing(engine::Ref<engine::Transform> part, engine::Vector3 pivot, engine::Vector3 axis,
                                   float angle, float time, Button* hiddenIcon) {
    const float rate = time > 0.0f ? 1.0f / time : 0.0f;
    float step = 0.0f;
    float previous = 0.0f;
    bool iconHidden = false;
    auto iconRenderer = [&]() -> engine::Ref<engine::Transform> {
        return hiddenIcon ? hiddenIcon->SelectedTarget : engine::Ref<engine::Transform>{};
    };
    if (hiddenIcon && iconRenderer()) {
        SetRendererOn(iconRenderer(), false);
        iconHidden = true;
    }
    while (true) {
        if (!part) {
            --m_Swinging;
            co_return;
        }
        // With no time the step jumps to 2, past the end test below, so the whole angle is turned
        // in the first pass.
        step = time > 0.0f ? step + engine::Time::deltaTime() * rate : 2.0f;
        const float s = std::clamp(step, 0.0f, 1.0f);
        const float e = 3.0f * s * s - 2.0f * s * s * s;
        // Worked out anew each frame, since the view turns in its own swing while its buttons turn
        // in theirs.
        const engine::Vector3 worldPivot = part->TransformPoint(pivot);
        const engine::Vector3 worldAxis = part->TransformDirection(axis);
        if (step > 1.0f) {
            // Turns whatever is left, so the sum is exactly `angle` however uneven the frames
            // were.
            part->RotateAround(worldPivot, worldAxis, angle * (1.0f - previous));
            if (iconHidden) SetRendererOn(iconRenderer(), true);
            break;
        }
        part->RotateAround(worldPivot, worldAxis, angle * (e - previous));
        previous = e;
        // The icon returns before the swing ends, after about 0.45 s of 0.75 s. A long frame may
        // leap from below 0.6 to past 1, and then the final turn above brings it back.
        if (iconHidden && step > 0.6f) {
            SetRendererOn(iconRenderer(), true);
            iconHidden = false;
        }
        co_await engine::NextFrame();
    }
    // The spruce swings no angle in no time: the intro lasts until the longest swing is done.
    if (--m_Swinging == 0 && state == State::Intro) state = State::Idle;
}

void TreeBar::Show() {
    if (!view) view = GetComponentInChildren<TreeBarView>(true);
    if (!SelectedIndicator) SelectedIndicator = internal::FindNamedTransform(*this, "Marker");
    hidden = false;
    if (view) view->Show(false);
    // Null when the current tool is not a tree tool; the view is then shown with no button marked.
    treeTool = engine::Ref<Nature::TreeTool>(std::dynamic_pointer_cast<Nature::TreeTool>(CurrentTool().shared()));
    if (!treeTool || !view) return;
    const TreeCategory brush = treeTool->SelectedBrush();
    for (Button* b : view->buttons) {
        auto* tb = static_cast<TreeButton*>(b);
        if (tb->TreeBrush != brush) continue;
        SetSelectedToolButton(tb);
        if (SelectedIndicator && tb->SelectedIndicator) {
            // The old parent's renderer comes back on before SetParent, after which parent() would
            // name the new one.
            SetRendererOn(SelectedIndicator->parent(), true);
            SelectedIndicator->SetParent(tb->SelectedIndicator, true);
            SetRendererOn(tb->SelectedIndicator, false);
            SelectedIndicator->SetLocalRotation(engine::Quat::identity);
            SelectedIndicator->SetLocalScale({1, 1, 1});
        }
        break;
    }
}

void TreeBar::Hide() {
    hidden = true;
    // Passing null clears the bar's mark but never reaches SelectTool, so the tree tool stays
    // current for a finger carrying on to the map.
    SetSelectedToolButton(nullptr);
    if (view) view->Hide();
}

void TreeBar::Choose(TreeButton* button) {
    if (SelectedIndicator) SetRendererOn(SelectedIndicator->parent(), true);
    SetSelectedToolButton(button);
    if (treeTool) treeTool->SelectBrush(button->TreeBrush);
    // With no tool given, the base's press-out has nothing to carry to the map; CloseCheck hands
    // over the finger instead.
    OnPress({}, button);
    if (SelectedIndicator && button->SelectedIndicator) {
        SelectedIndicator->SetParent(button->SelectedIndicator, true);
        SetRendererOn(button->SelectedIndicator, false);
        SelectedIndicator->SetLocalRotation(engine::Quat::identity);
        SelectedIndicator->SetLocalScale({1, 1, 1});
    }
}

namespace {

engine::Routine TreeBarCloseCheck(TreeBar* bar, Button* button, TouchRef touch,
                                  std::function<void(const TouchRef&)> beginDrag) {
    co_await engine::NextFrame();
    // A finger sliding straight to another button has chosen that kind by now, so the bar stays
    // open. This must be compared before HideTreeBar, since hiding the bar clears the selection.
    if (bar->selectedToolButton() != button) co_return;
    if (auto* gui = GuiController::Instance().get()) gui->HideTreeBar();
    // A release passes an empty touch and only closes the bar; a finger that left the button goes
    // on as a drag.
    if (touch) beginDrag(touch);
}

} // namespace

void TreeBar::CloseCheck(TreeButton* button, TouchRef touch) {
    StartCoroutine(TreeBarCloseCheck(this, button, std::move(touch), [this](const TouchRef& t) { BeginDrag(t); }));
}

void TreeBar::VisibleUpdate() {
    if (!view || view->state != TreeBarView::State::Idle) return;
    for (Button* b : view->buttons) {
        auto* tb = static_cast<TreeButton*>(b);
        if (tb->OnPress() || tb->OnPressIn()) Choose(tb);
        else if (tb->OnPressOut()) CloseCheck(tb, tb->touch);
        else if (tb->OnPressRelease()) CloseCheck(tb, {});
    }
}

void TreeBar::Update() {
    ToolBar::Update();
    if (!SelectedIndicator) return;
    // At 60 frames a second k is 0.5, halving the distance each frame; from 1/30 s a frame upwards
    // it is 1 and the marker lands at once. The clamp keeps a long frame from overshooting.
    const float k = std::clamp(30.0f * engine::Time::deltaTime(), 0.0f, 1.0f);
    const engine::Vector3 p = SelectedIndicator->localPosition();
    SelectedIndicator->SetLocalPosition(p + (engine::Vector3(0, 0, 0.01f) - p) * k);
}

} // namespace Feldra::Runtime::Gui

// StandaloneInputModule: mouse, touch and key processing.
//
// [SECTION] Pointer data
// [SECTION] Frame
// [SECTION] Press, release, move and drag
#include "engine/ui/StandaloneInputModule.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/DeveloperGui.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine {

namespace {
// Turns the frame's input state into calls on UI handler interfaces. Process first offers the keys
// to the selected object, then handles touches, or the mouse when there are no touches. Each
// pointer has a state object in m_PointerData that survives between frames; its position and
// raycast hit are refreshed first, and then press, release, move and drag read and update it. That
// order matters, because a press stores the position, press target and drag target that later
// frames depend on. The small callables adapt each interface method to the form ExecuteEvents
// takes.
const auto kDown = [](IPointerDownHandler& h, PointerEventData& d) { h.OnPointerDown(d); };
const auto kUp = [](IPointerUpHandler& h, PointerEventData& d) { h.OnPointerUp(d); };
const auto kClick = [](IPointerClickHandler& h, PointerEventData& d) { h.OnPointerClick(d); };
const auto kInitDrag = [](IInitializePotentialDragHandler& h, PointerEventData& d) { h.OnInitializePotentialDrag(d); };
const auto kBeginDrag = [](IBeginDragHandler& h, PointerEventData& d) { h.OnBeginDrag(d); };
const auto kDrag = [](IDragHandler& h, PointerEventData& d) { h.OnDrag(d); };
const auto kEndDrag = [](IEndDragHandler& h, PointerEventData& d) { h.OnEndDrag(d); };
const auto kDrop = [](IDropHandler& h, PointerEventData& d) { h.OnDrop(d); };
const auto kScroll = [](IScrollHandler& h, PointerEventData& d) { h.OnScroll(d); };
const auto kExit = [](IPointerExitHandler& h, PointerEventData& d) { h.OnPointerExit(d); };
} // namespace

// [SECTION] Pointer data ----------------------------------------------------------------------------

bool StandaloneInputModule::GetPointerData(int id, PointerEventData*& data, bool create) {
    // Returns true only when the state was made by this call, so callers can treat the pointer as
    // new. False does not mean failure: an existing state is also handed out with false, and data
    // is null only for an unknown id with create off.
    auto it = m_PointerData.find(id);
    if (it != m_PointerData.end()) {
        data = it->second.get();
        return false;
    }
    if (!create) {
        data = nullptr;
        return false;
    }
    auto d = std::make_unique<PointerEventData>(eventSystem());
    d->SetPointerId(id);
    // The raw pointer is taken before ownership moves into the map. It stays valid while other
    // pointers are added, until this id is erased or the map is cleared.
    data = d.get();
    m_PointerData.emplace(id, std::move(d));
    return true;
}

void StandaloneInputModule::RemovePointerData(int id) { m_PointerData.erase(id); }

const PointerEventData* StandaloneInputModule::GetPointerEventData(int pointerId) const {
    auto it = m_PointerData.find(pointerId);
    return it == m_PointerData.end() ? nullptr : it->second.get();
}

bool StandaloneInputModule::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* d = GetPointerEventData(pointerId);
    return d && d->pointerEnter();
}

void StandaloneInputModule::ClearSelection() {
    // Objects under a pointer get their exit while the pointer states still exist; after the clear
    // nothing would remember what had been entered.
    for (auto& [id, d] : m_PointerData) HandlePointerExitAndEnter(*d, nullptr);
    m_PointerData.clear();
    if (EventSystem* es = eventSystem()) es->SetSelectedGameObject(nullptr);
}

void StandaloneInputModule::OnDisable() {
    ClearSelection();
    BaseInputModule::OnDisable();
}

// [SECTION] Frame -----------------------------------------------------------------------------------

bool StandaloneInputModule::SendUpdateEventToSelectedObject() {
    EventSystem* es = eventSystem();
    if (!es || !es->currentSelectedGameObject()) return false;
    BaseEventData data(es);
    ExecuteEvents::Execute<IUpdateSelectedHandler>(
        es->currentSelectedGameObject(), data,
        [](IUpdateSelectedHandler& h, BaseEventData& d) { h.OnUpdateSelected(d); });
    return data.used();
}

bool StandaloneInputModule::SendSubmitEventToSelectedObject() {
    EventSystem* es = eventSystem();
    if (!es || !es->currentSelectedGameObject()) return false;
    BaseEventData data(es);
    // Submit and cancel share one event object, so either handler can mark it used.
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter))
        ExecuteEvents::Execute<ISubmitHandler>(es->currentSelectedGameObject(), data,
                                               [](ISubmitHandler& h, BaseEventData& d) { h.OnSubmit(d); });
    // The selection is tested again because a submit handler may have just cleared it.
    if (Input::GetKeyDown(KeyCode::Escape) && es->currentSelectedGameObject())
        ExecuteEvents::Execute<ICancelHandler>(es->currentSelectedGameObject(), data,
                                               [](ICancelHandler& h, BaseEventData& d) { h.OnCancel(d); });
    return data.used();
}

void StandaloneInputModule::Process() {
    EventSystem* es = eventSystem();
    if (!es) return;
    bool usedEvent = false;
    // Keyboard and pointer are gated separately, so the developer GUI can hold one while the other
    // still reaches the UI.
    if (!DeveloperGui::WantsKeyboard()) {
        usedEvent = SendUpdateEventToSelectedObject();
        // The selected object sees the update event first. If it marks the event used, as a field
        // being typed into might, Return and Escape are not also sent as submit and cancel.
        if (es->sendNavigationEvents() && !usedEvent) SendSubmitEventToSelectedObject();
    }
    if (DeveloperGui::WantsPointer()) return;
    // Any touch in the list, whatever its phase, keeps the mouse from being processed in that
    // frame.
    if (!ProcessTouchEvents() && Input::mousePresent()) ProcessMouseEvent();
}

bool StandaloneInputModule::ProcessTouchEvents() {
    EventSystem* es = eventSystem();
    const auto& touches = Input::touches();
    for (const Touch& touch : touches) {
        PointerEventData* data = nullptr;
        bool created = GetPointerData(touch.fingerId(), data, true);
        data->Reset();
        // A finger with no state counts as pressed even if its phase is not Began, so a touch
        // first seen midway still gets a full press before any move or drag.
        bool pressed = created || touch.phase() == TouchPhase::Began;
        bool released = touch.phase() == TouchPhase::Canceled || touch.phase() == TouchPhase::Ended;
        if (created) data->SetPosition(touch.position());
        // The delta must be computed before the position is overwritten. A finger going from (100,
        // 50) to (104, 50) gives (4, 0); a new press gives zero.
        data->SetDelta(pressed ? Vector2(0) : touch.position() - data->position());
        data->SetPosition(touch.position());
        data->SetButton(PointerEventData::InputButton::Left);
        if (touch.phase() == TouchPhase::Canceled) {
            // A canceled touch is released over an empty hit, so the release is not matched with
            // whatever lies under the finger.
            data->SetPointerCurrentRaycast(RaycastResult{});
        } else {
            es->RaycastAll(*data, m_RaycastResultCache);
            data->SetPointerCurrentRaycast(FindFirstRaycast(m_RaycastResultCache));
            m_RaycastResultCache.clear();
        }
        ProcessTouchPress(*data, pressed, released);
        if (!released) {
            ProcessMove(*data);
            ProcessDrag(*data);
        } else {
            // A lifted finger's state is dropped, so a later touch that reuses the id is created
            // afresh and counts as a new press.
            RemovePointerData(touch.fingerId());
        }
    }
    return !touches.empty();
}

void StandaloneInputModule::ProcessMouseEvent() {
    EventSystem* es = eventSystem();
    PointerEventData* left = nullptr;
    bool created = GetPointerData(kMouseLeftId, left, true);
    left->Reset();
    Vector2 pos(Input::mousePosition());
    // On the first frame the position is set before the delta is taken, so the pointer does not
    // appear to jump from its default position.
    if (created) left->SetPosition(pos);
    left->SetDelta(pos - left->position());
    left->SetPosition(pos);
    left->SetScrollDelta(Input::mouseScrollDelta());
    left->SetButton(PointerEventData::InputButton::Left);
    es->RaycastAll(*left, m_RaycastResultCache);
    left->SetPointerCurrentRaycast(FindFirstRaycast(m_RaycastResultCache));
    m_RaycastResultCache.clear();

    // The other buttons share the left button's position and hit.
    PointerEventData* right = nullptr;
    PointerEventData* middle = nullptr;
    GetPointerData(kMouseRightId, right, true);
    GetPointerData(kMouseMiddleId, middle, true);
    for (auto [d, b] : {std::pair{right, PointerEventData::InputButton::Right},
                        std::pair{middle, PointerEventData::InputButton::Middle}}) {
        d->Reset();
        d->SetPosition(left->position());
        d->SetDelta(left->delta());
        d->SetScrollDelta(left->scrollDelta());
        d->SetPointerCurrentRaycast(left->pointerCurrentRaycast());
        d->SetPointerEnter(left->pointerEnter());
        d->SetButton(b);
    }

    struct Button {
        PointerEventData* data;
        int index;
    };
    // Press comes before release, so a button that goes down and up within one frame still gets
    // both in order. Drag comes last and sees the targets those steps set or cleared.
    for (Button b : {Button{left, 0}, Button{right, 1}, Button{middle, 2}}) {
        Ref<GameObject> over = b.data->pointerCurrentRaycast().gameObject;
        if (Input::GetMouseButtonDown(b.index)) ProcessPress(*b.data, over, false);
        if (Input::GetMouseButtonUp(b.index)) ProcessRelease(*b.data, over, false);
        // Only the left pointer tracks movement, so moving the mouse sends one set of enters and
        // exits rather than one per button.
        if (b.index == 0) ProcessMove(*b.data);
        ProcessDrag(*b.data);
    }

    if (left->IsScrolling()) {
        Ref<GameObject> handler =
            ExecuteEvents::GetEventHandler<IScrollHandler>(left->pointerCurrentRaycast().gameObject);
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(handler, *left, kScroll);
    }
}

// [SECTION] Press, release, move and drag ------------------------------------------------------------

void StandaloneInputModule::DeselectIfSelectionChanged(const Ref<GameObject>& currentOverGo,
                                                       PointerEventData& pointerEvent) {
    EventSystem* es = eventSystem();
    // Compares the select handler found from the hit object, not the hit object itself, so
    // pressing a child that resolves to the selected object keeps the selection.
    Ref<GameObject> selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
    GameObject* a = selectHandler ? selectHandler.get() : nullptr;
    GameObject* b = es->currentSelectedGameObject() ? es->currentSelectedGameObject().get() : nullptr;
    if (a != b) es->SetSelectedGameObject(nullptr, &pointerEvent);
}

void StandaloneInputModule::ProcessPress(PointerEventData& e, const Ref<GameObject>& over, bool isTouch) {
    e.SetEligibleForClick(true);
    e.SetDelta(Vector2(0));
    e.SetDragging(false);
    // Reset before the potential drag call at the end of the press, so a handler that turns the
    // threshold off there has its choice kept for this press.
    e.SetUseDragThreshold(true);
    e.SetPressPosition(e.position());
    e.SetPointerPressRaycast(e.pointerCurrentRaycast());
    // Runs before pointer down, so a handler that selects its own object there is not deselected
    // straight afterwards.
    DeselectIfSelectionChanged(over, e);
    // A finger has no hover before it lands, so its enter is sent here, ahead of pointer down. For
    // the mouse, enter is left to ProcessMove.
    if (isTouch && (e.pointerEnter().get() != over.get() || e.pointerEnter().IsNull() != over.IsNull())) {
        HandlePointerExitAndEnter(e, over);
        e.SetPointerEnter(over);
    }
    Ref<GameObject> newPressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, e, kDown);
    Ref<GameObject> newClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // An object that handles clicks but not pointer down still becomes the pressed object, so it
    // is counted for repeated clicks.
    if (!newPressed) newPressed = newClick;
    float time = Time::unscaledTime();
    if (newPressed && e.lastPress() && newPressed.get() == e.lastPress().get()) {
        // Each press is timed against the previous one, not the first. Presses on one object at
        // 1.0, 1.2 and 1.6 seconds count 1, 2, 1, since the last gap of 0.4 is not under 0.3.
        e.SetClickCount(time - e.clickTime() < 0.3f ? e.clickCount() + 1 : 1);
    } else {
        e.SetClickCount(1);
    }
    e.SetPointerPress(newPressed);
    e.SetRawPointerPress(over);
    e.SetPointerClick(newClick);
    e.SetClickTime(time);
    e.SetPointerDrag(ExecuteEvents::GetEventHandler<IDragHandler>(over));
    if (e.pointerDrag()) ExecuteEvents::Execute<IInitializePotentialDragHandler>(e.pointerDrag(), e, kInitDrag);
}

void StandaloneInputModule::ProcessRelease(PointerEventData& e, const Ref<GameObject>& over, bool isTouch) {
    ExecuteEvents::Execute<IPointerUpHandler>(e.pointerPress(), e, kUp);
    Ref<GameObject> clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // Compares click handlers rather than raw hits, so pressing one child of a button and
    // releasing over another is still a click.
    bool sameObject = e.pointerClick() && clickHandler && e.pointerClick().get() == clickHandler.get();
    // A press that turned into a drag is not a click, even when released where it began.
    if (sameObject && e.eligibleForClick() && !e.dragging())
        ExecuteEvents::Execute<IPointerClickHandler>(e.pointerClick(), e, kClick);
    // Drop goes to what is under the pointer, before end drag goes to the dragged object. The
    // dragging flag and drag target are cleared only after both, because both tests read them.
    if (e.pointerDrag() && e.dragging()) ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, e, kDrop);
    e.SetEligibleForClick(false);
    e.SetPointerPress(nullptr);
    e.SetRawPointerPress(nullptr);
    e.SetPointerClick(nullptr);
    if (e.pointerDrag() && e.dragging()) ExecuteEvents::Execute<IEndDragHandler>(e.pointerDrag(), e, kEndDrag);
    e.SetDragging(false);
    e.SetPointerDrag(nullptr);
    if (isTouch) {
        // A lifted finger leaves whatever it was in.
        ExecuteEvents::ExecuteHierarchy<IPointerExitHandler>(e.pointerEnter(), e, kExit);
        e.hovered().clear();
        e.SetPointerEnter(nullptr);
    } else if (e.pointerEnter().get() != over.get() || e.pointerEnter().IsNull() != over.IsNull()) {
        HandlePointerExitAndEnter(e, nullptr);
        HandlePointerExitAndEnter(e, over);
    }
}

void StandaloneInputModule::ProcessTouchPress(PointerEventData& e, bool pressed, bool released) {
    Ref<GameObject> over = e.pointerCurrentRaycast().gameObject;
    // Both flags can be set in one frame; a tap that is first seen when already ended gets its
    // press and then its release.
    if (pressed) ProcessPress(e, over, true);
    if (released) ProcessRelease(e, over, true);
}

void StandaloneInputModule::ProcessMove(PointerEventData& e) {
    HandlePointerExitAndEnter(e, e.pointerCurrentRaycast().gameObject);
}

void StandaloneInputModule::ProcessDrag(PointerEventData& e) {
    if (!e.IsPointerMoving() || !e.pointerDrag()) return;
    if (!e.dragging()) {
        float threshold = eventSystem()->scaledDragThreshold();
        Vector2 d = e.pressPosition() - e.position();
        // Compares squared lengths, which avoids a square root. With a threshold of 10, a move of
        // (6, 8) gives 36 + 64 = 100 and starts the drag.
        if (!e.useDragThreshold() || d.x * d.x + d.y * d.y >= threshold * threshold) {
            // The begin handler runs while dragging is still false; the first drag event follows
            // in the same call.
            ExecuteEvents::Execute<IBeginDragHandler>(e.pointerDrag(), e, kBeginDrag);
            e.SetDragging(true);
            e.SetEligibleForClick(false);
        }
    }
    if (e.dragging()) {
        // The pressed object hears its release now: the drag took the pointer.
        if (e.pointerPress() && e.pointerPress().get() != e.pointerDrag().get()) {
            ExecuteEvents::Execute<IPointerUpHandler>(e.pointerPress(), e, kUp);
            // With the pressed object forgotten, the later release has no target for a second
            // pointer up.
            e.SetPointerPress(nullptr);
            e.SetRawPointerPress(nullptr);
        }
        // Tested again because the begin and up handlers called above receive the event and may
        // have cleared its drag target.
        if (e.pointerDrag()) ExecuteEvents::Execute<IDragHandler>(e.pointerDrag(), e, kDrag);
    }
}

} // namespace engine

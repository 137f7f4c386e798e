// The lab's policy for the shared touch core, its priority order and its dispatcher of record.
#include "games/elements_lab/kit/DedozaZazad.h"

#include "games/elements_lab/base/Statics.h"
#include "games/elements_lab/base/TouchPriority.h"

#include "engine/core/GameObject.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Camera.h"

#include <memory>
#include <utility>

namespace Zintra {

using GamesKit::Zuduze::ZuduzePolicy;

namespace {

// Fits the shared touch core to the lab: its policy, its kind of touch record and a slot for the
// dispatcher in use. The constructor sets these up and adds a handler that marks the touches being
// delivered, and Awake puts the component into the slot that Instance() reads. Handlers added with
// a lab priority have it converted by CorePriority first.
engine::Ref<DedozaZazad>& LabDispatcherSlot() {
    // Allocated and never deleted, so the slot still exists for code that runs during static
    // destruction.
    static auto* slot = new engine::Ref<DedozaZazad>();
    return *slot;
}

const bool kLabDispatcherReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services, "kit: the touch dispatcher",
                                   [] { LabDispatcherSlot() = nullptr; });

} // namespace

ZuduzePolicy ElementsLabTouchPolicy() {
    ZuduzePolicy p;
    p.touchRecords = DedozaZazad::kTouchRecords;
    p.touchRecycling = ZuduzePolicy::TouchRecycling::FixedPool;
    p.releaseAllAs = GamesKit::Zuduze::STTouchStateOnRelease::Release;
    p.releaseWhileUiSelected = false;
    p.mouseAsFinger = true;
    p.mouseFirstFrameCounts = true;
    p.releaseVanished = true;
    p.submitReleases = false;
    return p;
}

DedozaZazad::DedozaZazad() {
    policy = ElementsLabTouchPolicy();
    proxyKind = ProxyKind::Touch;
    recordFactory = [] { return std::make_shared<STTouch>(); };
    AddOwnHandlers();
}

// The handler is bound to `this`, so a copy needs one bound to itself.
DedozaZazad::DedozaZazad(const DedozaZazad& o) : GamesKit::Zuduze::DedozaZazad(o) { AddOwnHandlers(); }

// A dispatcher that wakes later takes the slot from the earlier one.
void DedozaZazad::Awake() { LabDispatcherSlot() = SelfRef<DedozaZazad>(); }

void DedozaZazad::AddOwnHandlers() {
    // Before every handler of the lab, Lowest included (added first, so first among equals).
    AddTouchDelegate(OnTouchDelegate(this, &DedozaZazad::MarkProcessed), CorePriority(TouchPriority::Lowest));
}

void DedozaZazad::MarkProcessed(const STTouchList& touches) {
    // Flags from the previous call are cleared before new ones are set, so a touch in both lists
    // ends up marked and one that has left the list does not. The kept references make the
    // departed records reachable here.
    for (const auto& t : processed) t->Processed = false;
    processed.clear();
    for (const auto& t : touches) {
        if (auto lab = LabTouch(t)) {
            lab->Processed = true;
            processed.push_back(std::move(lab));
        }
    }
}

engine::Ref<DedozaZazad> DedozaZazad::Instance() { return LabDispatcherSlot(); }

void DedozaZazad::AddPriorityTouchDelegate(OnTouchDelegate handler, int priority) {
    AddTouchDelegate(std::move(handler), CorePriority(priority));
}

bool DedozaZazad::RemovePriorityTouchDelegate(const OnTouchDelegate& handler) { return RemoveTouchDelegate(handler); }

engine::Ref<DedozaZazad> AddTouchDispatcher(engine::GameObject& host, engine::Ref<engine::Camera> mainCamera) {
    // Awake runs while the component is added, so Instance() already returns this dispatcher
    // before its camera is set.
    auto st = host.AddComponent<DedozaZazad>();
    st->MainCamera = std::move(mainCamera);
    return st;
}

} // namespace Zintra

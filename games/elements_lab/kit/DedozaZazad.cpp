// The lab's policy for the shared touch core and its priority order.
#include "games/elements_lab/kit/DedozaZazad.h"

#include "games/elements_lab/base/TouchPriority.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

#include <memory>
#include <utility>

namespace Zintra {

using GamesKit::Zuduze::ZuduzePolicy;

ZuduzePolicy ElementsLabTouchPolicy() {
    ZuduzePolicy p;
    p.touchRecords = 20;
    p.touchRecycling = ZuduzePolicy::TouchRecycling::UnheldGrowing;
    p.releaseAllAs = GamesKit::Zuduze::STTouchStateOnRelease::Release;
    p.releaseWhileUiSelected = false;
    p.mouseAsFinger = true;
    p.submitReleases = true;
    return p;
}

DedozaZazad::DedozaZazad() {
    policy = ElementsLabTouchPolicy();
    proxyKind = ProxyKind::Touch;
    recordFactory = [] { return std::make_shared<STTouch>(); };
    AddOwnHandlers();
}

DedozaZazad::DedozaZazad(const DedozaZazad& o) : GamesKit::Zuduze::DedozaZazad(o) { AddOwnHandlers(); }

void DedozaZazad::AddOwnHandlers() {
    // Before every handler of the lab, Highest included (added first, so first among equals).
    AddTouchDelegate(OnTouchDelegate(this, &DedozaZazad::ClearProcessedAtPress), CorePriority(TouchPriority::Highest));
}

void DedozaZazad::ClearProcessedAtPress(const STTouchList& touches) {
    for (const auto& t : touches) {
        if (t && t->State == STTouchState::Press) {
            if (auto lab = LabTouch(t)) lab->Processed = false;
        }
    }
}

engine::Ref<DedozaZazad> DedozaZazad::Instance() {
    auto st = GamesKit::Zuduze::DedozaZazad::Instance();
    return st ? st.As<DedozaZazad>() : nullptr;
}

void DedozaZazad::AddPriorityTouchDelegate(OnTouchDelegate handler, int priority) {
    AddTouchDelegate(std::move(handler), CorePriority(priority));
}

bool DedozaZazad::RemovePriorityTouchDelegate(const OnTouchDelegate& handler) { return RemoveTouchDelegate(handler); }

engine::Ref<DedozaZazad> AddTouchDispatcher(engine::GameObject& host, engine::Ref<engine::Camera> mainCamera) {
    auto st = host.AddComponent<DedozaZazad>();
    st->MainCamera = std::move(mainCamera);
    return st;
}

} // namespace Zintra

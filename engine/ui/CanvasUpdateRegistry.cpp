// CanvasUpdateRegistry: the queues of the per-frame canvas update and its frame hook.
#include "engine/ui/CanvasUpdateRegistry.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"
#include "engine/ui/internal/UIRegistry.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
struct Registry {
    std::vector<ICanvasElement*> layout;
    std::vector<ICanvasElement*> graphic;
    std::vector<ICanvasElement*> deferredLayout;
    bool performingLayout = false;
    bool performingGraphics = false;
    size_t graphicIndex = 0; // the element being rebuilt while performingGraphics
    int hook = -1;
};
Registry& R() {
    static Registry r;
    return r;
}

int ParentCount(const Transform* t) {
    int n = 0;
    for (const Transform* p = t ? t->parentPtr() : nullptr; p; p = p->parentPtr()) ++n;
    return n;
}

bool Contains(const std::vector<ICanvasElement*>& v, ICanvasElement* e) {
    return std::find(v.begin(), v.end(), e) != v.end();
}
void Erase(std::vector<ICanvasElement*>& v, ICanvasElement* e) { v.erase(std::remove(v.begin(), v.end(), e), v.end()); }
} // namespace

bool CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(ICanvasElement* e) {
    auto& r = R();
    if (!e) return false;
    Install();
    if (r.performingLayout) {
        // Layouts set during the rebuild are checked once more in the next update.
        if (Contains(r.deferredLayout, e)) return false;
        r.deferredLayout.push_back(e);
        return true;
    }
    if (Contains(r.layout, e)) return false;
    r.layout.push_back(e);
    return true;
}

bool CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(ICanvasElement* e) {
    auto& r = R();
    if (!e) return false;
    Install();
    if (r.performingGraphics) {
        // An element already rebuilt in this pass (a font texture rebuild invalidates earlier
        // text) goes round once more; one still waiting is not queued twice.
        auto from = r.graphic.begin() + static_cast<std::ptrdiff_t>(std::min(r.graphicIndex + 1, r.graphic.size()));
        if (std::find(from, r.graphic.end(), e) != r.graphic.end()) return false;
        r.graphic.push_back(e);
        return true;
    }
    if (Contains(r.graphic, e)) return false;
    r.graphic.push_back(e);
    return true;
}

void CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(ICanvasElement* e) {
    auto& r = R();
    // During an update the entry is nulled rather than erased, so the running loop stays valid.
    auto drop = [&](std::vector<ICanvasElement*>& v, bool running) {
        if (running) std::replace(v.begin(), v.end(), e, static_cast<ICanvasElement*>(nullptr));
        else Erase(v, e);
    };
    drop(r.layout, r.performingLayout);
    drop(r.graphic, r.performingGraphics);
    Erase(r.deferredLayout, e);
}

bool CanvasUpdateRegistry::IsRebuildingLayout() { return R().performingLayout; }
bool CanvasUpdateRegistry::IsRebuildingGraphics() { return R().performingGraphics; }

void CanvasUpdateRegistry::PerformUpdate() {
    auto& r = R();
    if (r.performingLayout || r.performingGraphics) return;
    ui_internal::StepGraphicTweens();
    ui_internal::UpdateCanvasRoots();

    auto valid = [](ICanvasElement* e) { return e && !e->IsDestroyedElement(); };
    r.performingLayout = true;
    {
        auto& q = r.layout;
        q.erase(std::remove_if(q.begin(), q.end(), [&](ICanvasElement* e) { return !valid(e); }), q.end());
        std::stable_sort(q.begin(), q.end(), [](ICanvasElement* a, ICanvasElement* b) {
            return ParentCount(a->elementTransform()) < ParentCount(b->elementTransform());
        });
        for (int step = 0; step <= static_cast<int>(CanvasUpdate::PostLayout); ++step) {
            for (size_t i = 0; i < q.size(); ++i) {
                if (valid(q[i])) q[i]->Rebuild(static_cast<CanvasUpdate>(step));
            }
        }
        auto done = q;
        q.clear();
        for (auto* e : done)
            if (valid(e)) e->LayoutComplete();
    }
    r.performingLayout = false;
    r.layout.swap(r.deferredLayout);
    r.deferredLayout.clear();

    r.performingGraphics = true;
    {
        auto& q = r.graphic;
        q.erase(std::remove_if(q.begin(), q.end(), [&](ICanvasElement* e) { return !valid(e); }), q.end());
        // Elements re-queued during the pass are rebuilt in it too, within a bound that keeps a
        // font that rebuilds on every request from looping forever.
        size_t limit = q.size() * 4 + 16;
        for (int step = static_cast<int>(CanvasUpdate::PreRender);
             step <= static_cast<int>(CanvasUpdate::LatePreRender); ++step) {
            for (size_t i = 0; i < q.size() && i < limit; ++i) {
                r.graphicIndex = i;
                if (valid(q[i])) q[i]->Rebuild(static_cast<CanvasUpdate>(step));
            }
        }
        auto done = q;
        q.clear();
        for (auto* e : done)
            if (valid(e)) e->GraphicUpdateComplete();
    }
    r.performingGraphics = false;
}

void CanvasUpdateRegistry::Install() {
    auto& r = R();
    if (r.hook >= 0) return;
    // After the late updates, so that everything moved this frame is laid out before drawing.
    r.hook = Engine::AddPhaseHook(
        FramePhase::AfterLateUpdate, [] { PerformUpdate(); }, 1000);
}

void CanvasUpdateRegistry::Clear() {
    auto& r = R();
    r.layout.clear();
    r.graphic.clear();
    r.deferredLayout.clear();
}

} // namespace engine

namespace {
const bool kCanvasUpdateRegistryReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "engine: canvas update registry",
                                   [] { engine::CanvasUpdateRegistry::Clear(); });
} // namespace

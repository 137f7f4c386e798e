// LayoutRebuilder: marks layouts for the next canvas update and rebuilds them on demand.
// Marking an object finds its layout root (the topmost parent, through an unbroken chain of
// layout groups, that controls layout) and queues that root once; the rebuild then asks the
// root's subtree for horizontal sizes, sets widths, asks for vertical sizes and sets heights.
#pragma once

#include "engine/ui/Export.h"

#include "engine/core/Ref.h"
#include "engine/ui/CanvasUpdateRegistry.h"

namespace engine {

class RectTransform;

class ENGINE_UI_API LayoutRebuilder : public ICanvasElement {
public:
    // Queues the layout that `rect` belongs to for the next canvas update.
    static void MarkLayoutForRebuild(const Ref<RectTransform>& rect);
    static void MarkLayoutForRebuild(RectTransform* rect);
    // Lays out `layoutRoot` and its subtree now (for code that reads sizes in the same frame).
    static void ForceRebuildLayoutImmediate(const Ref<RectTransform>& layoutRoot);
    static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);

    explicit LayoutRebuilder(RectTransform* root);
    ~LayoutRebuilder() override;

    void Rebuild(CanvasUpdate executing) override;
    Transform* elementTransform() const override;
    void LayoutComplete() override;
    bool IsDestroyedElement() const override;

private:
    Ref<RectTransform> m_Root;
};

} // namespace engine

// TruncateTextWithEllipsis: shortens a text that overflows its box and ends it with "...": a
// single-line text by its width, a wrapping one by its height, to the longest prefix that fits
// with the dots (at least one character). It runs at the end of the frame after each repaint of
// the view; the shortened text replaces the string.
#pragma once

#include "screens/Export.h"

#include "screens/core/ViewListener.h"
#include "screens/core/ViewTemplate.h"

#include "engine/core/Component.h"

namespace engine {
class RectTransform;
class Text;
} // namespace engine

namespace VumoStore {

class SCREENS_API TruncateTextWithEllipsis : public engine::Component {
public:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void RunImpl();
    bool IsPending() const { return m_ImplCoroutine.IsRunning(); }

private:
    static engine::Routine Run(TruncateTextWithEllipsis* self);

    engine::Ref<engine::Text> m_Text;
    engine::Ref<engine::RectTransform> m_RectTransform;
    engine::Ref<ViewListener> m_ViewListener;
    engine::Coroutine m_ImplCoroutine;
};

} // namespace VumoStore

// MaskableGraphic: the maskable switch.
#include "engine/ui/MaskableGraphic.h"

#include "engine/ui/internal/UIRegistry.h"

namespace engine {

void MaskableGraphic::SetMaskable(bool v) {
    if (v == m_Maskable) return;
    m_Maskable = v;
    ui_internal::MarkCanvasDirty();
}

} // namespace engine

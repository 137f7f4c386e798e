// BaseMeshEffect: finding the graphic and marking it dirty.
#include "engine/ui/BaseMeshEffect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Links a mesh effect to the graphic on its object. The found pointer is cached; the lookup runs
// again while none is cached or once the cached graphic reports itself destroyed.
Graphic* BaseMeshEffect::graphic() const {
    if (m_Graphic && !m_Graphic->IsDestroyed()) return m_Graphic;
    m_Graphic = nullptr;
    if (auto g = GetComponent<Graphic>()) m_Graphic = g.get();
    return m_Graphic;
}

void BaseMeshEffect::SetGraphicDirty() const {
    if (Graphic* g = graphic()) g->SetVerticesDirty();
}

void BaseMeshEffect::OnEnable() { SetGraphicDirty(); }
void BaseMeshEffect::OnDisable() { SetGraphicDirty(); }

} // namespace engine

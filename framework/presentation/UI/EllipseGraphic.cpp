// EllipseGraphic: the full-circle fan.
#include "framework/presentation/UI/EllipseGraphic.h"

#include "framework/presentation/UI/GraphicUtil.h"
#include "framework/presentation/UI/ObjectPool.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"

namespace VumoUI {

// Fills the rectangle with a full-circle fan, built in a pooled list and handed to the vertex
// helper as a flat triangle stream. A type of None or an empty rectangle clears the mesh instead.
void EllipseGraphic::SetType(FillType type) {
    if (m_Type == type) return;
    m_Type = type;
    SetVerticesDirty();
}

void EllipseGraphic::OnPopulateMesh(engine::VertexHelper& vh) {
    engine::Rect rect = rectTransform() ? rectTransform()->rect() : engine::Rect();
    if (m_Type == FillType::None || GraphicUtil::IsEmpty(rect)) {
        vh.Clear();
        return;
    }
    auto list = ListPool<engine::UIVertex>::Get();
    GraphicUtil::AddEllipseFill(*list, rect, color(), m_Type, 0, 360);
    vh.AddUIVertexTriangleStream(*list);
    // Putting the list back empties it, so this has to come after the stream has been read.
    ListPool<engine::UIVertex>::Put(list);
}

} // namespace VumoUI

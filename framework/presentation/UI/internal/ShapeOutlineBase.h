// ShapeOutlineBase<G>: what the three outline effects share: colour, band size, band type, the
// graphic of kind G on the same object (looked up once), and the mesh step that copies the
// graphic's triangles and appends the band in the outline's own colour.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/UI/GraphicUtil.h"
#include "framework/presentation/UI/ObjectPool.h"
#include "framework/presentation/UI/ShapeTypes.h"

#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"

#include <vector>

namespace VumoUI::internal {

template <class G>
class FRAMEWORK_PRESENTATION_API ShapeOutlineBase : public engine::BaseMeshEffect {
public:
    engine::Color Color() const { return m_Color; }
    // A colour within a summed squared channel difference of 1e-10 counts as unchanged.
    void SetColor(const engine::Color& c) {
        float dr = c.r - m_Color.r, dg = c.g - m_Color.g, db = c.b - m_Color.b, da = c.a - m_Color.a;
        if (dr * dr + dg * dg + db * db + da * da < 1e-10f) return;
        m_Color = c;
        SetGraphicDirty();
    }
    int Size() const { return m_Size; }
    void SetSize(int size) {
        if (m_Size == size) return;
        m_Size = size;
        SetGraphicDirty();
    }
    OutlineType Type() const { return m_Type; }
    void SetType(OutlineType type) {
        if (m_Type == type) return;
        m_Type = type;
        SetGraphicDirty();
    }
    engine::Ref<G> Graphic() const {
        if (!m_Looked) {
            m_Looked = true;
            m_Graphic = GetComponent<G>();
        }
        return m_Graphic;
    }
    void SetGraphic(const engine::Ref<G>& graphic) {
        m_Looked = true;
        if (m_Graphic == graphic) return;
        m_Graphic = graphic;
        SetGraphicDirty();
    }

    void ModifyMesh(engine::VertexHelper& vh) override {
        engine::Ref<G> g = Graphic();
        if (!g || m_Type == OutlineType::None) return;
        auto rt = g->rectTransform();
        engine::Rect rect = rt ? rt->rect() : engine::Rect();
        if (GraphicUtil::IsEmpty(rect)) return;
        auto list = ListPool<engine::UIVertex>::Get();
        vh.GetUIVertexStream(*list);
        AddOutline(*list, *g, rect);
        vh.AddUIVertexTriangleStream(*list);
        ListPool<engine::UIVertex>::Put(list);
    }

protected:
    virtual void AddOutline(std::vector<engine::UIVertex>& list, const G& graphic, const engine::Rect& rect) const = 0;

    engine::Color m_Color{0, 0, 0, 0};
    mutable engine::Ref<G> m_Graphic;
    mutable bool m_Looked = false;
    int m_Size = 0;
    OutlineType m_Type = OutlineType::None;
};

} // namespace VumoUI::internal

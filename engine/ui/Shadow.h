// Shadow: draws a copy of the graphic's triangles under it, offset by `effectDistance` and in
// `effectColor` (with the graphic's own alpha multiplied in when useGraphicAlpha is on).
#pragma once

#include "engine/ui/Export.h"

#include "engine/core/Math.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/UIVertex.h"

#include <vector>

namespace engine {

class ENGINE_UI_API Shadow : public BaseMeshEffect {
public:
    Color effectColor() const { return m_EffectColor; }
    void SetEffectColor(const Color& c);
    Vector2 effectDistance() const { return m_EffectDistance; }
    // Each component is kept within +-600 units.
    void SetEffectDistance(const Vector2& d);
    bool useGraphicAlpha() const { return m_UseGraphicAlpha; }
    void SetUseGraphicAlpha(bool v);

    void ModifyMesh(VertexHelper& vh) override;

protected:
    // Copies verts[start, end) to the end and turns the originals (drawn first) into the shadow.
    void ApplyShadow(std::vector<UIVertex>& verts, const Color32& color, int start, int end, float x, float y) const;

private:
    Color m_EffectColor{0, 0, 0, 0.5f};
    Vector2 m_EffectDistance{1, -1};
    bool m_UseGraphicAlpha = true;
};

} // namespace engine

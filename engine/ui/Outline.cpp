// Outline: four offset copies.
#include "engine/ui/Outline.h"

#include "engine/ui/VertexHelper.h"

namespace engine {

// Runs the graphic's triangle stream through ApplyShadow four times, once for each sign
// combination of effectDistance, and hands the result back to the helper.
void Outline::ModifyMesh(VertexHelper& vh) {
    if (!IsActive()) return;
    std::vector<UIVertex> verts;
    vh.GetUIVertexStream(verts);
    Color32 c(effectColor());
    Vector2 d = effectDistance();
    int start = 0;
    int end = static_cast<int>(verts.size());
    ApplyShadow(verts, c, start, end, d.x, d.y);
    // ApplyShadow may grow the vector, so each pass starts at the former end and rereads the size.
    start = end;
    end = static_cast<int>(verts.size());
    ApplyShadow(verts, c, start, end, d.x, -d.y);
    start = end;
    end = static_cast<int>(verts.size());
    ApplyShadow(verts, c, start, end, -d.x, d.y);
    start = end;
    end = static_cast<int>(verts.size());
    ApplyShadow(verts, c, start, end, -d.x, -d.y);
    vh.AddUIVertexTriangleStream(verts);
}

} // namespace engine

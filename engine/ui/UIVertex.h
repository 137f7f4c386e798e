// UIVertex: one vertex of a canvas graphic: position in the graphic's rectangle space (z 0), a
// normal and tangent, an 8-bit colour and four texture coordinate sets (the canvas draws with the
// first; effects may carry their own data in the others).
#pragma once

#include "engine/core/Math.h"

namespace engine {

struct UIVertex {
    Vector3 position{0};
    Vector3 normal{0, 0, -1};
    Vector4 tangent{1, 0, 0, -1};
    Color32 color{255, 255, 255, 255};
    Vector4 uv0{0}, uv1{0}, uv2{0}, uv3{0};

    static UIVertex simpleVert() { return UIVertex{}; }
    bool operator==(const UIVertex&) const = default;
};

} // namespace engine

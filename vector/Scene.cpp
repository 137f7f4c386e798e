// Scene model members that are more than a field read.
#include "vector/Scene.h"

namespace VumoVectorGraphics {

Color Stroke::Color() const {
    if (auto solid = std::dynamic_pointer_cast<SolidFill>(m_Fill)) return solid->Color();
    return VumoVectorGraphics::Color(0, 0, 0, 0);
}

} // namespace VumoVectorGraphics

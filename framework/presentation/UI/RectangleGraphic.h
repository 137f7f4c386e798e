// RectangleGraphic: a canvas graphic of a rectangle with quarter-circle corners of Radius canvas
// units (limited to half the shorter side).
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/UI/ShapeTypes.h"

#include "engine/ui/MaskableGraphic.h"

namespace VumoUI {

class FRAMEWORK_PRESENTATION_API RectangleGraphic : public engine::MaskableGraphic {
public:
    float Radius() const { return m_Radius; }
    void SetRadius(float radius);
    FillType Type() const { return m_Type; }
    void SetType(FillType type);

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;

    float m_Radius = 0.0f;
    FillType m_Type = FillType::None;
};

} // namespace VumoUI

// IParameterizedCurve and EaseCurve: the menu's configurable easing curve, a family and a type of
// the framework's easing functions over a range.
#pragma once

#include "menu/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace PipkinBundle::Menu::View::Controls {

class MENU_API IParameterizedCurve {
public:
    virtual ~IParameterizedCurve() = default;
    virtual float Evaluate(float t) const = 0;
};

class MENU_API EaseCurve : public engine::Component, public IParameterizedCurve {
public:
    enum class CurveType {
        Linear,
        Quadratic,
        Cubic,
        Quartic,
        Quintic,
        Sine,
        Exponential,
        Circular,
        Elastic,
        Back,
        Bounce
    };
    enum class EasingType { In, Out, InOut };

    CurveType m_CurveType = CurveType::Quadratic;
    EasingType m_EasingType = EasingType::InOut;
    engine::Vector2 m_Range{0, 1};

    float Evaluate(float t) const override { return EvaluateCurve(m_CurveType, m_EasingType, m_Range.x, m_Range.y, t); }
    // An unknown combination gives the straight line with t clamped to 0..1.
    static float EvaluateCurve(CurveType curve, EasingType easing, float start, float end, float t);
};

} // namespace PipkinBundle::Menu::View::Controls

/*
 * Turns a pair of enum values into a call of one static easing function. The outer switch picks
 * the family as a template argument and Ease picks the direction within it, so a new family needs
 * an enum value and a case here. Nothing is kept between calls; a flag reports whether the pair
 * was known and decides between the eased result and the straight line.
 */
#include "menu/controls/EaseCurve.h"

#include "framework/core/Easing/Back.h"
#include "framework/core/Easing/Bounce.h"
#include "framework/core/Easing/Circular.h"
#include "framework/core/Easing/Cubic.h"
#include "framework/core/Easing/Elastic.h"
#include "framework/core/Easing/Exponential.h"
#include "framework/core/Easing/Linear.h"
#include "framework/core/Easing/Quadratic.h"
#include "framework/core/Easing/Quartic.h"
#include "framework/core/Easing/Quintic.h"
#include "framework/core/Easing/Sine.h"

#include "engine/core/TypeOf.h"

#include <algorithm>

namespace PipkinBundle::Menu::View::Controls {

namespace {
// Family must offer static EaseIn, EaseOut and EaseInOut taking start, end and parameter.
template <class Family>
bool Ease(EaseCurve::EasingType easing, float a, float b, float t, float& out) {
    switch (easing) {
    case EaseCurve::EasingType::In: out = Family::EaseIn(a, b, t); return true;
    case EaseCurve::EasingType::Out: out = Family::EaseOut(a, b, t); return true;
    case EaseCurve::EasingType::InOut: out = Family::EaseInOut(a, b, t); return true;
    }
    // Reached only by a value outside the enum, such as one cast from a number; out is then left
    // untouched.
    return false;
}
} // namespace

// The families receive t exactly as given; only the fallback clamps it.
float EaseCurve::EvaluateCurve(CurveType curve, EasingType easing, float a, float b, float t) {
    using namespace VumoEasing;
    float out = 0;
    bool known = false;
    switch (curve) {
    case CurveType::Linear: known = Ease<Linear>(easing, a, b, t, out); break;
    case CurveType::Quadratic: known = Ease<Quadratic>(easing, a, b, t, out); break;
    case CurveType::Cubic: known = Ease<Cubic>(easing, a, b, t, out); break;
    case CurveType::Quartic: known = Ease<Quartic>(easing, a, b, t, out); break;
    case CurveType::Quintic: known = Ease<Quintic>(easing, a, b, t, out); break;
    case CurveType::Sine: known = Ease<Sine>(easing, a, b, t, out); break;
    case CurveType::Exponential: known = Ease<Exponential>(easing, a, b, t, out); break;
    case CurveType::Circular: known = Ease<Circular>(easing, a, b, t, out); break;
    case CurveType::Elastic: known = Ease<Elastic>(easing, a, b, t, out); break;
    case CurveType::Back: known = Ease<Back>(easing, a, b, t, out); break;
    case CurveType::Bounce: known = Ease<Bounce>(easing, a, b, t, out); break;
    }
    if (known) return out;
    // With a = 2 and b = 6, t = 0.25 gives 3 and t = 1.5 gives 6.
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

// Called by RegisterMenu() (menu/RegisterMenu.cpp).
void RegisterEaseCurve() { engine::TypeRegistry::Register<EaseCurve>(); }

} // namespace PipkinBundle::Menu::View::Controls

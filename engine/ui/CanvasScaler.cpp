// CanvasScaler: the scale factor of each mode.
#include "engine/ui/CanvasScaler.h"

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {
std::vector<CanvasScaler*>& Scalers() {
    static std::vector<CanvasScaler*> v;
    return v;
}
} // namespace

void CanvasScaler::SetReferenceResolution(const Vector2& v) {
    // A zero reference would divide by zero; keep it at least a pixel.
    m_ReferenceResolution = Vector2(std::max(v.x, 0.00001f), std::max(v.y, 0.00001f));
}

void CanvasScaler::SetMatchWidthOrHeight(float v) { m_MatchWidthOrHeight = std::clamp(v, 0.0f, 1.0f); }

void CanvasScaler::OnEnable() {
    auto& v = Scalers();
    // Kept free of duplicates so that HandleAll runs each scaler once per pass.
    if (std::find(v.begin(), v.end(), this) == v.end()) v.push_back(this);
    Handle();
}

void CanvasScaler::OnDisable() {
    auto& v = Scalers();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    if (auto canvas = GetComponent<Canvas>()) {
        // Puts back the defaults a Canvas starts with, so values set by hand before the scaler was
        // enabled are not restored.
        canvas->SetScaleFactor(1.0f);
        canvas->SetReferencePixelsPerUnit(100.0f);
    }
}

void CanvasScaler::HandleAll() {
    // Iterates over a copy, because OnEnable and OnDisable change the shared list and would
    // invalidate a running loop.
    auto v = Scalers();
    for (auto* s : v)
        if (s->isActiveAndEnabled()) s->Handle();
}

void CanvasScaler::Handle() {
    auto canvas = GetComponent<Canvas>();
    // Sub-canvases are left alone, since they report their root's scale factor.
    if (!canvas || !canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) return;
    if (canvas->renderMode() == RenderMode::WorldSpace) {
        canvas->SetScaleFactor(m_DynamicPixelsPerUnit);
        canvas->SetReferencePixelsPerUnit(m_ReferencePixelsPerUnit);
        return;
    }
    float scale = 1.0f;
    float rppu = m_ReferencePixelsPerUnit;
    switch (m_UiScaleMode) {
    case ScaleMode::ConstantPixelSize: scale = m_ScaleFactor; break;
    case ScaleMode::ScaleWithScreenSize: {
        Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
        // Without a screen size the scale stays 1, which keeps zero out of the logarithms and the
        // ratios below.
        if (screen.x <= 0 || screen.y <= 0) break;
        Vector2 ref = m_ReferenceResolution;
        switch (m_ScreenMatchMode) {
        case ScreenMatchMode::MatchWidthOrHeight: {
            float logW = std::log2(screen.x / ref.x);
            float logH = std::log2(screen.y / ref.y);
            // Blends exponents, not ratios: a 1600x300 screen against 800x600 gives logs 1 and -1,
            // so a match of 0.5 yields 2^0 = 1, where averaging 2 and 0.5 would give 1.25.
            scale = std::pow(2.0f, logW + (logH - logW) * m_MatchWidthOrHeight);
            break;
        }
        // The smaller ratio leaves at least the reference size on both axes, the larger at most
        // that. At 1600x600 against 800x600, Expand gives 1 (1600x600 units) and Shrink gives 2
        // (800x300 units).
        case ScreenMatchMode::Expand: scale = std::min(screen.x / ref.x, screen.y / ref.y); break;
        case ScreenMatchMode::Shrink: scale = std::max(screen.x / ref.x, screen.y / ref.y); break;
        }
        break;
    }
    case ScaleMode::ConstantPhysicalSize: {
        float dpi = Screen::dpi();
        // A density of 0 is taken as unknown.
        float current = dpi == 0 ? m_FallbackScreenDPI : dpi;
        float target = 1.0f;
        // target is the number of chosen units in an inch.
        switch (m_PhysicalUnit) {
        case Unit::Centimeters: target = 2.54f; break;
        case Unit::Millimeters: target = 25.4f; break;
        case Unit::Inches: target = 1.0f; break;
        case Unit::Points: target = 72.0f; break;
        case Unit::Picas: target = 6.0f; break;
        }
        // Pixels per inch over units per inch gives pixels per unit: 144 dpi in points is 144 / 72
        // = 2. With the default 100 and 96, rppu becomes 100 * 72 / 96 = 75.
        scale = current / target;
        rppu = m_ReferencePixelsPerUnit * target / m_DefaultSpriteDPI;
        break;
    }
    }
    canvas->SetScaleFactor(scale);
    canvas->SetReferencePixelsPerUnit(rppu);
}

} // namespace engine

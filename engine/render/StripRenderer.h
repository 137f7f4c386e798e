// StripRenderer: what LineRenderer and TrailRenderer share: a strip of quads through points, as
// wide as startWidth to endWidth (or a width curve) times a multiplier and coloured by a gradient
// (colorGradient; startColor and endColor are its ends) along a fraction 0..1 that each kind
// measures its own way. Each point takes the gradient's colour at its fraction and the strip blends
// between points, so a key between two points shows only as far as the points sample it. The strip
// faces the camera (alignment View) or lies in the object's xy plane (TransformZ). Strips of one
// material batch with each other.
#pragma once

#include "engine/render/Export.h"

#include "engine/core/Gradient.h"
#include "engine/render/Renderer.h"
#include "engine/render/internal/LineStrip.h"

#include <vector>

namespace engine {

enum class LineAlignment { View = 0, TransformZ = 1 };

class ENGINE_RENDER_API StripRenderer : public Renderer {
public:
    float startWidth() const { return m_StartWidth; }
    void SetStartWidth(float w);
    float endWidth() const { return m_EndWidth; }
    void SetEndWidth(float w);
    float widthMultiplier() const { return m_WidthMultiplier; }
    void SetWidthMultiplier(float m);
    // Width over the fraction as (fraction 0..1, width) keys, straight between keys and held
    // beyond the ends; empty means straight from startWidth to endWidth.
    const std::vector<Vector2>& widthCurve() const { return m_WidthCurve; }
    void SetWidthCurve(std::vector<Vector2> keys);
    // The width at a fraction, multiplier included.
    float WidthAt(float t) const;

    // The colour over the fraction; white by default.
    const Gradient& colorGradient() const { return m_ColorGradient; }
    void SetColorGradient(Gradient gradient);
    // The gradient's colour at 0 and at 1. Setting one changes the gradient's first (or last)
    // colour and alpha keys and keeps the keys between; a gradient with fewer than two keys of a
    // kind is made a straight run between the two ends.
    Color startColor() const { return m_ColorGradient.Evaluate(0.0f); }
    void SetStartColor(const Color& c);
    Color endColor() const { return m_ColorGradient.Evaluate(1.0f); }
    void SetEndColor(const Color& c);
    Color ColorAt(float t) const { return m_ColorGradient.Evaluate(t); }

    LineAlignment alignment() const { return m_Alignment; }
    void SetAlignment(LineAlignment a);

    // The material new strips start with (vertex colours over white).
    static const Ref<Material>& defaultMaterial();

protected:
    StripRenderer();
    StripRenderer(const StripRenderer& other);

    // The strip's points, its first point at fraction 0; `loop` when the last point is the first
    // again. Called when the strip is drawn after a change.
    virtual void StripPoints(std::vector<render_internal::StripPoint>& out, bool& loop) = 0;
    // What the strip is drawn from changed.
    void Changed();
    // The strip is built again at its next draw.
    void Rebuild() { m_Built = false; }
    // The widest the strip gets, for bounds.
    float widestWidth() const;

    void CollectDraws(const Camera& camera, render_internal::DrawList& out) final;

private:
    float m_StartWidth = 1.0f;
    float m_EndWidth = 1.0f;
    float m_WidthMultiplier = 1.0f;
    std::vector<Vector2> m_WidthCurve;
    Gradient m_ColorGradient = Gradient::Between(Color::white(), Color::white());
    LineAlignment m_Alignment = LineAlignment::View;

    // Built geometry, world space.
    std::vector<render_internal::StripPoint> m_Strip;
    std::vector<render_internal::BatchVertex> m_Vertices;
    std::vector<uint32_t> m_Indices;
    Vector3 m_BuiltFacing{0};
    bool m_Built = false;
    uint64_t m_BuildVersion = 0; // names the vertices of the last build
};

} // namespace engine

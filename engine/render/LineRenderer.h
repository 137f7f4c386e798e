// LineRenderer: a strip of quads along a list of points, with a width that runs from
// startWidth to endWidth (or follows a width curve) and a colour from startColor to endColor
// along the line's length. The strip faces the camera (alignment View) or lies in the object's
// xy plane (TransformZ). Points are in world space, or in the object's space when
// useWorldSpace is off; a loop joins the last point to the first. Lines of one material batch
// with each other.
#pragma once

#include "engine/render/Export.h"

#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

enum class LineAlignment { View = 0, TransformZ = 1 };

class ENGINE_RENDER_API LineRenderer : public Renderer {
public:
    LineRenderer();
    LineRenderer(const LineRenderer& other);

    int positionCount() const { return static_cast<int>(m_Positions.size()); }
    void SetPositionCount(int count);
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, const Vector3& position);
    const std::vector<Vector3>& GetPositions() const { return m_Positions; }
    void SetPositions(std::vector<Vector3> positions);

    float startWidth() const { return m_StartWidth; }
    void SetStartWidth(float w);
    float endWidth() const { return m_EndWidth; }
    void SetEndWidth(float w);
    float widthMultiplier() const { return m_WidthMultiplier; }
    void SetWidthMultiplier(float m);
    // Width over the line's length as (fraction 0..1, width) keys, straight between keys and
    // held beyond the ends; empty means straight from startWidth to endWidth.
    const std::vector<Vector2>& widthCurve() const { return m_WidthCurve; }
    void SetWidthCurve(std::vector<Vector2> keys);
    // The width at a fraction of the length, multiplier included.
    float WidthAt(float t) const;

    Color startColor() const { return m_StartColor; }
    void SetStartColor(const Color& c);
    Color endColor() const { return m_EndColor; }
    void SetEndColor(const Color& c);

    bool useWorldSpace() const { return m_WorldSpace; }
    void SetUseWorldSpace(bool v);
    bool loop() const { return m_Loop; }
    void SetLoop(bool v);
    LineAlignment alignment() const { return m_Alignment; }
    void SetAlignment(LineAlignment a);

    Bounds localBounds() const override;

    // The material new line renderers start with (vertex colours over white).
    static const Ref<Material>& defaultMaterial();

protected:
    bool PrepareForRender() override;
    void CollectDraws(const Camera& camera, render_internal::DrawList& out) override;

private:
    void Changed();
    void Build(const Vector3& facing);

    std::vector<Vector3> m_Positions;
    float m_StartWidth = 1.0f;
    float m_EndWidth = 1.0f;
    float m_WidthMultiplier = 1.0f;
    std::vector<Vector2> m_WidthCurve;
    Color m_StartColor = Color::white();
    Color m_EndColor = Color::white();
    bool m_WorldSpace = true;
    bool m_Loop = false;
    LineAlignment m_Alignment = LineAlignment::View;

    // Built geometry, world space.
    std::vector<Vector3> m_WorldPoints;
    std::vector<render_internal::BatchVertex> m_Vertices;
    std::vector<uint32_t> m_Indices;
    Vector3 m_BuiltFacing{0};
    bool m_Built = false;
    uint64_t m_BuildVersion = 0; // names the vertices of the last build
};

} // namespace engine

// TrailRenderer: a strip that follows its object through the world and fades out behind it.
// Each frame (after the frame's updates) the object's position becomes a new point of the trail
// once it is minVertexDistance from where the last one was laid (the first where it starts);
// points older than `time` seconds (scaled time) drop off the tail. While emitting, the strip runs from the points to
// the object itself. Width and colour go by a point's age as a fraction of `time`: 0 at the object (startWidth,
// startColor, the width curve's first key), 1 at the tail (endWidth, endColor); the texture's u
// runs along the strip's length from the object. Drawn like LineRenderer and batched with it.
#pragma once

#include "engine/render/Export.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"

#include <deque>
#include <vector>

namespace engine {

class ENGINE_RENDER_API TrailRenderer : public Renderer {
public:
    TrailRenderer();
    TrailRenderer(const TrailRenderer& other);

    // Seconds a point lives.
    float time() const { return m_Time; }
    void SetTime(float seconds);
    // How far the object moves before its position becomes a point.
    float minVertexDistance() const { return m_MinVertexDistance; }
    void SetMinVertexDistance(float distance);
    // Off: no new points, the strip stops at the newest one, and the trail ages away.
    bool emitting() const { return m_Emitting; }
    void SetEmitting(bool on);
    // Drops every point (a trail moved to a new place without a streak across).
    void Clear();

    float startWidth() const { return m_StartWidth; }
    void SetStartWidth(float w);
    float endWidth() const { return m_EndWidth; }
    void SetEndWidth(float w);
    float widthMultiplier() const { return m_WidthMultiplier; }
    void SetWidthMultiplier(float m);
    // Width over age as (fraction 0..1, width) keys, as LineRenderer's; empty means straight from
    // startWidth to endWidth.
    const std::vector<Vector2>& widthCurve() const { return m_WidthCurve; }
    void SetWidthCurve(std::vector<Vector2> keys);
    // The width at a fraction of `time`, multiplier included.
    float WidthAt(float ageFraction) const;
    Color startColor() const { return m_StartColor; }
    void SetStartColor(const Color& c);
    Color endColor() const { return m_EndColor; }
    void SetEndColor(const Color& c);
    LineAlignment alignment() const { return m_Alignment; }
    void SetAlignment(LineAlignment a);

    // The points, oldest first, in world space (the object's own position is not one of them).
    int positionCount() const { return static_cast<int>(m_Points.size()); }
    Vector3 GetPosition(int index) const;
    // Adds a point at the object's current time, as if the object had been there.
    void AddPosition(const Vector3& position);

    Bounds localBounds() const override;

    void LateUpdate() override;

protected:
    bool PrepareForRender() override;
    void CollectDraws(const Camera& camera, render_internal::DrawList& out) override;

private:
    struct Point {
        Vector3 position;
        double born;
    };
    void Changed();
    // Drops what is older than `time`; true when anything went.
    bool DropOld(double now);
    void Build(const Vector3& facing);

    float m_Time = 5.0f;
    float m_MinVertexDistance = 0.1f;
    bool m_Emitting = true;
    float m_StartWidth = 1.0f;
    float m_EndWidth = 1.0f;
    float m_WidthMultiplier = 1.0f;
    std::vector<Vector2> m_WidthCurve;
    Color m_StartColor = Color::white();
    Color m_EndColor = Color::white();
    LineAlignment m_Alignment = LineAlignment::View;

    std::deque<Point> m_Points;
    Vector3 m_Head{0};      // where the object was at the last update
    bool m_HasHead = false; // the strip ends at the head
    Vector3 m_LastLaid{0};  // where the last point was laid (it may have aged away since)
    bool m_HasLaid = false;
    double m_BuiltAt = 0; // the time the strip's ages were taken at
    // Built geometry, world space.
    std::vector<render_internal::BatchVertex> m_Vertices;
    std::vector<uint32_t> m_Indices;
    Vector3 m_BuiltFacing{0};
    bool m_Built = false;
    uint64_t m_BuildVersion = 0;
};

} // namespace engine

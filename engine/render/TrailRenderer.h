// TrailRenderer: a strip that follows its object through the world and fades out behind it.
// Each frame (after the frame's updates) the object's position becomes a new point of the trail
// once it is minVertexDistance from where the last one was laid (the first where it starts);
// points older than `time` seconds (scaled time) drop off the tail. While emitting, the strip runs from the points to
// the object itself. Width and colour go by a point's age as a fraction of `time`: 0 at the object (startWidth,
// the gradient's start, the width curve's first key), 1 at the tail (endWidth, its end); the texture's u
// runs along the strip's length from the object. Drawn as LineRenderer is (StripRenderer).
#pragma once

#include "engine/render/Export.h"

#include "engine/render/StripRenderer.h"

#include <deque>
#include <vector>

namespace engine {

class ENGINE_RENDER_API TrailRenderer : public StripRenderer {
public:
    TrailRenderer() = default;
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

    // The points, oldest first, in world space (the object's own position is not one of them).
    int positionCount() const { return static_cast<int>(m_Points.size()); }
    Vector3 GetPosition(int index) const;
    // Adds a point at the current time, as if the object had been there.
    void AddPosition(const Vector3& position);

    Bounds localBounds() const override;

    void LateUpdate() override;

protected:
    bool PrepareForRender() override;
    void StripPoints(std::vector<render_internal::StripPoint>& out, bool& loop) override;

private:
    struct Point {
        Vector3 position;
        double born;
    };
    // Drops what is older than `time`; true when anything went.
    bool DropOld(double now);

    float m_Time = 5.0f;
    float m_MinVertexDistance = 0.1f;
    bool m_Emitting = true;

    std::deque<Point> m_Points;
    Vector3 m_Head{0};      // where the object was at the last update
    bool m_HasHead = false; // the strip ends at the head
    Vector3 m_LastLaid{0};  // where the last point was laid (it may have aged away since)
    bool m_HasLaid = false;
    double m_BuiltAt = 0; // the time the strip's ages were taken at
};

} // namespace engine

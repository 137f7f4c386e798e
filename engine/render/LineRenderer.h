// LineRenderer: a strip (StripRenderer) along a list of points, its width and colour going by the
// fraction of the line's length. Points are in world space, or in the object's space when
// useWorldSpace is off; a loop joins the last point to the first.
#pragma once

#include "engine/render/Export.h"

#include "engine/render/StripRenderer.h"

#include <vector>

namespace engine {

class ENGINE_RENDER_API LineRenderer : public StripRenderer {
public:
    LineRenderer();
    LineRenderer(const LineRenderer& other);

    int positionCount() const { return static_cast<int>(m_Positions.size()); }
    void SetPositionCount(int count);
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, const Vector3& position);
    const std::vector<Vector3>& GetPositions() const { return m_Positions; }
    void SetPositions(std::vector<Vector3> positions);

    bool useWorldSpace() const { return m_WorldSpace; }
    void SetUseWorldSpace(bool v);
    bool loop() const { return m_Loop; }
    void SetLoop(bool v);

    Bounds localBounds() const override;

protected:
    bool PrepareForRender() override;
    void StripPoints(std::vector<render_internal::StripPoint>& out, bool& loop) override;

private:
    std::vector<Vector3> m_Positions;
    bool m_WorldSpace = true;
    bool m_Loop = false;

    std::vector<Vector3> m_WorldPoints; // the points in world space, as last prepared
};

} // namespace engine

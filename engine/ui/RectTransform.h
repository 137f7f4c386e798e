// RectTransform: the transform of canvas objects. Besides the pose it carries a rectangle placed
// relative to the parent's rectangle: anchors (fractions of the parent's rectangle), a pivot
// (fraction of its own), the pivot's offset from the anchors' reference point (anchoredPosition)
// and how much bigger the rectangle is than the distance between the anchors (sizeDelta).
//
// The anchored position and size delta are what stays fixed when the parent's rectangle changes:
// a child anchored to its parent's corners stretches with it, one anchored to a point keeps its
// size and stays at that point. The local position stays the source of truth for the pose, so
// code that moves the object through the plain transform moves its anchored position with it.
//
// Components on the object that derive from UIBehaviour hear about size, parent and child changes.
#pragma once

#include "engine/ui/Export.h"

#include "engine/core/Transform.h"

#include <array>

namespace engine {

class ENGINE_UI_API RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    RectTransform();
    RectTransform(const RectTransform& other);
    ~RectTransform() override;

    Vector2 anchorMin() const;
    void SetAnchorMin(const Vector2& v);
    Vector2 anchorMax() const;
    void SetAnchorMax(const Vector2& v);
    // Both anchors at once (one layout pass instead of two).
    void SetAnchors(const Vector2& min, const Vector2& max);
    Vector2 pivot() const;
    void SetPivot(const Vector2& v);
    // Position of the pivot relative to the anchors' reference point, in the parent's units.
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& v);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& v);
    Vector2 sizeDelta() const;
    void SetSizeDelta(const Vector2& v);
    // The lower-left and upper-right corners' offsets from their anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(const Vector2& v);
    Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& v);

    // The rectangle in local space: its position is minus pivot times size.
    Rect rect() const;
    // Corners lower-left, upper-left, upper-right, lower-right.
    void GetLocalCorners(std::array<Vector3, 4>& corners) const;
    void GetWorldCorners(std::array<Vector3, 4>& corners) const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // Makes the rectangle `size` long along the axis, keeping anchors and pivot.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rectangle to one parent edge, `inset` from it and `size` long.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Re-reads the parent's rectangle and brings this rectangle and its children up to date.
    void ForceUpdateRectTransforms();

    // Bumped whenever any rect transform's parent or children change; canvases and graphics use
    // it to know when their cached hierarchy facts are stale.
    static uint64_t hierarchyGeneration();
    static void BumpHierarchyGeneration();

protected:
    void OnTransformParentChanged() override;
    void OnTransformChildrenChanged() override;

private:
    void EnsureInit() const;
    Rect ParentRect() const;
    // Recomputes the reference point and size from the parent, keeping the anchored position,
    // and passes the change on to children when this rectangle moved or resized.
    void Recalculate(bool forceChildren = false);
    void SetLocalXY(const Vector2& xy);
    void NotifyDimensionsChanged();

    Vector2 m_AnchorMin{0.5f};
    Vector2 m_AnchorMax{0.5f};
    Vector2 m_SizeDelta{100.0f};
    Vector2 m_Pivot{0.5f};

    // Cached facts of the last recalculation.
    mutable bool m_Init = false;
    mutable Vector2 m_Ref{0.0f};        // the anchors' reference point in the parent's space
    mutable Vector2 m_LocalAtRef{0.0f}; // local x/y as last placed from the anchored position
    mutable Rect m_Rect;                // own rectangle as last propagated to the children
};

} // namespace engine

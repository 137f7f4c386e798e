// Graphic: the base of everything a canvas draws. A graphic fills its vertex list when marked
// dirty (OnPopulateMesh), lets the mesh modifiers on its object rewrite it, and is drawn by its
// canvas in hierarchy order with its material and texture. It also answers pointer hits on its
// rectangle (raycastTarget) and carries the tint that controls fade to (CrossFadeColor), which
// multiplies its colour without rebuilding its vertices.
#pragma once

#include "engine/ui/Export.h"

#include "engine/core/Delegate.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIVertex.h"

#include <vector>

namespace engine {

class Camera;
class Canvas;
class VertexHelper;

class ENGINE_UI_API Graphic : public UIBehaviour, public ICanvasElement {
public:
    Graphic();
    Graphic(const Graphic& other);
    ~Graphic() override;

    // The "UI/Default" material every graphic without its own draws with.
    static const Ref<Material>& defaultGraphicMaterial();

    Color color() const { return m_Color; }
    virtual void SetColor(const Color& c);
    bool raycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool v);
    // Grows (negative) or shrinks (positive) the hit area: left, bottom, right, top.
    Vector4 raycastPadding() const { return m_RaycastPadding; }
    void SetRaycastPadding(const Vector4& p) { m_RaycastPadding = p; }

    // The nearest enabled canvas at or above this object; null outside canvases.
    Canvas* canvas() const;
    // Position in its canvas's draw order; -1 when the graphic is not drawn.
    int depth() const { return m_Depth; }

    virtual Ref<Material> material() const;
    virtual void SetMaterial(const Ref<Material>& m);
    virtual Ref<Material> defaultMaterial() const { return defaultGraphicMaterial(); }
    virtual Ref<Material> materialForRendering() const { return material(); }
    // The texture drawn with the material; white for plain colour graphics.
    virtual Ref<Texture> mainTexture() const;

    // The tint that fades multiply in (the drawn colour is vertex colour times this).
    Color rendererColor() const { return m_RendererColor; }
    void SetRendererColor(const Color& c);
    // Fades the tint to `targetColor` over `duration` seconds (at once when 0).
    void CrossFadeColor(const Color& targetColor, float duration, bool ignoreTimeScale, bool useAlpha,
                        bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    void SetAllDirty();
    virtual void SetLayoutDirty();
    virtual void SetVerticesDirty();
    virtual void SetMaterialDirty();
    bool verticesDirty() const { return m_VertsDirty; }

    void RegisterDirtyLayoutCallback(Action a) { m_OnDirtyLayout.Add(std::move(a)); }
    void UnregisterDirtyLayoutCallback(const Action& a) { m_OnDirtyLayout.Remove(a); }
    void RegisterDirtyVerticesCallback(Action a) { m_OnDirtyVertices.Add(std::move(a)); }
    void UnregisterDirtyVerticesCallback(const Action& a) { m_OnDirtyVertices.Remove(a); }
    void RegisterDirtyMaterialCallback(Action a) { m_OnDirtyMaterial.Add(std::move(a)); }
    void UnregisterDirtyMaterialCallback(const Action& a) { m_OnDirtyMaterial.Remove(a); }

    // The rectangle snapped to whole pixels when the canvas draws pixel perfect.
    Rect GetPixelAdjustedRect() const;
    Vector2 PixelAdjustPoint(const Vector2& point) const;

    // Whether the filters at and above this object accept a hit at the screen point.
    virtual bool Raycast(const Vector2& sp, Camera* eventCamera) const;

    // Fills the vertices now (normally done by the canvas update).
    void Rebuild(CanvasUpdate update) override;
    Transform* elementTransform() const override;
    bool IsDestroyedElement() const override { return IsDestroyed(); }

    // What the canvas draws: the vertices in the graphic's local space.
    const std::vector<UIVertex>& meshVertices() const { return m_Verts; }
    const std::vector<int>& meshIndices() const { return m_Indices; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformParentChanged() override;
    void OnCanvasHierarchyChanged() override;

    // Internal: the canvas sets the draw order.
    void SetDepthInternal(int depth) { m_Depth = depth; }

protected:
    // Fills the vertices; the base draws the rectangle in the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& vh);
    virtual void UpdateGeometry();
    virtual void UpdateMaterial();

    Color m_Color{1, 1, 1, 1};
    Ref<Material> m_Material;

private:
    friend struct GraphicTweens;

    bool m_RaycastTarget = true;
    Vector4 m_RaycastPadding{0};
    Color m_RendererColor{1, 1, 1, 1};
    std::vector<UIVertex> m_Verts;
    std::vector<int> m_Indices;
    bool m_VertsDirty = true;
    bool m_MaterialDirty = true;
    int m_Depth = -1;
    mutable Canvas* m_CachedCanvas = nullptr;
    mutable uint64_t m_CanvasGeneration = 0;
    Event<> m_OnDirtyLayout, m_OnDirtyVertices, m_OnDirtyMaterial;

    // The running tint fade.
    bool m_Tweening = false;
    Color m_TweenFrom, m_TweenTo;
    float m_TweenDuration = 0, m_TweenElapsed = 0;
    bool m_TweenUnscaled = true, m_TweenRGB = true, m_TweenAlpha = true;
};

} // namespace engine

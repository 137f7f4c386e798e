// MeshGraphic: a canvas graphic that shows an authored mesh (readable on the CPU) inside its
// rectangle, scaled by a mode (or PixelsPerUnit canvas units per mesh unit) and aligned to a side
// or corner, in the graphic's colour or the mesh's vertex colours. The scaled vertices are cached
// and recomputed only after a property change or RebuildMesh, not when the rectangle resizes.
// As a layout element it prefers the mesh's size times PixelsPerUnit.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/UI/ObjectPool.h"

#include "engine/render/Mesh.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/MaskableGraphic.h"

#include <cstdint>

namespace VumoUI {

enum class MeshGraphicColorMode : int32_t { Color = 0, VertexColor = 1 };
enum class MeshGraphicAlignMode : int32_t {
    None = 0,
    UpperLeft = 1,
    UpperCenter = 2,
    UpperRight = 3,
    MiddleLeft = 4,
    MiddleCenter = 5,
    MiddleRight = 6,
    LowerLeft = 7,
    LowerCenter = 8,
    LowerRight = 9
};
enum class MeshGraphicScaleMode : int32_t {
    None = 0,
    AspectFill = 1,
    AspectFit = 2,
    Fill = 3,
    FillHorizontal = 4,
    FillVertical = 5
};

class FRAMEWORK_PRESENTATION_API MeshGraphic : public engine::MaskableGraphic, public engine::ILayoutElement {
public:
    MeshGraphic();
    MeshGraphic(const MeshGraphic& other);
    ~MeshGraphic() override;

    // Each setter that changes its value empties the caches and marks the vertices dirty.
    const engine::Ref<engine::Mesh>& Mesh() const { return m_Mesh; }
    void SetMesh(const engine::Ref<engine::Mesh>& mesh);
    int32_t PixelsPerUnit() const { return m_PixelsPerUnit; }
    void SetPixelsPerUnit(int32_t ppu);
    MeshGraphicColorMode ColorMode() const { return m_ColorMode; }
    void SetColorMode(MeshGraphicColorMode mode);
    MeshGraphicAlignMode AlignMode() const { return m_AlignMode; }
    void SetAlignMode(MeshGraphicAlignMode mode);
    MeshGraphicScaleMode ScaleMode() const { return m_ScaleMode; }
    void SetScaleMode(MeshGraphicScaleMode mode);
    // Empties the caches so the next fill recomputes them.
    void RebuildMesh();

    // The scale of the mesh for a rectangle of (w, h), and where its origin goes.
    engine::Vector2 ComputeScale(const engine::Vector2& rectSize, const engine::Vector2& meshSize) const;
    // Authoring action: sizes the rectangle to the mesh times PixelsPerUnit.
    void SetNativeSize();

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    float minWidth() const override { return m_MinWidth; }
    float preferredWidth() const override { return m_PreferredWidth; }
    float flexibleWidth() const override { return m_FlexibleWidth; }
    float minHeight() const override { return m_MinHeight; }
    float preferredHeight() const override { return m_PreferredHeight; }
    float flexibleHeight() const override { return m_FlexibleHeight; }
    int layoutPriority() const override { return 0; }

    void Awake() override;
    void OnDestroy() override;

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;

private:
    void ClearCaches();
    void Changed();
    void Recompute(const engine::Rect& rect);

    engine::Ref<engine::Mesh> m_Mesh;
    int32_t m_PixelsPerUnit = 0;
    MeshGraphicColorMode m_ColorMode = MeshGraphicColorMode::Color;
    MeshGraphicAlignMode m_AlignMode = MeshGraphicAlignMode::None;
    MeshGraphicScaleMode m_ScaleMode = MeshGraphicScaleMode::None;
    ListPool<int>::List m_CachedIndices;
    ListPool<engine::UIVertex>::List m_CachedVertices;
    float m_MinWidth = -1, m_PreferredWidth = -1, m_FlexibleWidth = -1;
    float m_MinHeight = -1, m_PreferredHeight = -1, m_FlexibleHeight = -1;
};

} // namespace VumoUI

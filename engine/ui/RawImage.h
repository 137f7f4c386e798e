// RawImage: a texture (any: a loaded picture, a render texture with a video or a camera's view)
// drawn over the graphic's rectangle, showing the part of it that `uvRect` selects.
#pragma once

#include "engine/ui/Export.h"

#include "engine/ui/MaskableGraphic.h"

namespace engine {

class ENGINE_UI_API RawImage : public MaskableGraphic {
public:
    Ref<Texture> texture() const { return m_Texture; }
    void SetTexture(const Ref<Texture>& t);
    // In texture coordinates: (0, 0, 1, 1) shows the whole texture.
    Rect uvRect() const { return m_UVRect; }
    void SetUVRect(const Rect& r);

    Ref<Texture> mainTexture() const override;
    // Sizes the rectangle to the shown part of the texture in pixels (over the canvas scale).
    void SetNativeSize();

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    Ref<Texture> m_Texture;
    Rect m_UVRect{0, 0, 1, 1};
};

} // namespace engine

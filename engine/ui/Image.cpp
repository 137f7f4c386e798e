// Image: the vertex generation of the four image types, layout answers and the alpha hit test.
//
// [SECTION] Properties
// [SECTION] Simple and sliced
// [SECTION] Tiled
// [SECTION] Filled
// [SECTION] Layout and hits
#include "engine/ui/Image.h"

#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/VertexHelper.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// The clamp on t holds every cut inside its quad, even when rounding makes the cosine of 90
// degrees slightly negative.
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

// Corners go in as bottom left, top left, top right, bottom right, and the two triangles share the
// diagonal from the first to the third. The vertex count is read before anything is added, because
// the triangle indices are absolute within the helper and earlier quads may already be there.
void AddQuad(VertexHelper& vh, const Vector2& posMin, const Vector2& posMax, const Color32& c, const Vector2& uvMin,
             const Vector2& uvMax) {
    int start = vh.currentVertCount();
    vh.AddVert(Vector3(posMin.x, posMin.y, 0), c, Vector2(uvMin.x, uvMin.y));
    vh.AddVert(Vector3(posMin.x, posMax.y, 0), c, Vector2(uvMin.x, uvMax.y));
    vh.AddVert(Vector3(posMax.x, posMax.y, 0), c, Vector2(uvMax.x, uvMax.y));
    vh.AddVert(Vector3(posMax.x, posMin.y, 0), c, Vector2(uvMax.x, uvMin.y));
    vh.AddTriangle(start, start + 1, start + 2);
    vh.AddTriangle(start + 2, start + 3, start);
}

// Takes corners that may already be cut. Two of them can then lie on the same point, which leaves
// one of the two triangles empty and the other as the visible wedge.
void AddQuad(VertexHelper& vh, const Vector3 (&xy)[4], const Color32& c, const Vector3 (&uv)[4]) {
    int start = vh.currentVertCount();
    for (int i = 0; i < 4; ++i) vh.AddVert(xy[i], c, Vector2(uv[i]));
    vh.AddTriangle(start, start + 1, start + 2);
    vh.AddTriangle(start + 2, start + 3, start);
}

// Cuts one corner's quad for a radial fill of up to 90 degrees around `corner`.
void RadialCut(Vector3 (&xy)[4], float cos, float sin, bool invert, int corner) {
    // i0 is the corner the sweep turns around and i2 the one opposite. Only i1, i2 and i3 move.
    // The numbering relies on the order bottom left, top left, top right, bottom right, in which
    // odd and even corners have their x and y neighbours swapped; hence the two mirrored branches.
    int i0 = corner, i1 = (corner + 1) % 4, i2 = (corner + 2) % 4, i3 = (corner + 3) % 4;
    if ((corner & 1) == 1) {
        // Dividing by the larger of the two stretches the ray until it meets the quad's far side:
        // the larger becomes 1 and the smaller is the fraction along that side. Past 45 degrees
        // the ray leaves through the horizontal side, before that through the vertical one.
        if (sin > cos) {
            cos /= sin;
            sin = 1;
            if (invert) {
                xy[i1].x = Lerp(xy[i0].x, xy[i2].x, cos);
                xy[i2].x = xy[i1].x;
            }
        } else if (cos > sin) {
            sin /= cos;
            cos = 1;
            if (!invert) {
                xy[i2].y = Lerp(xy[i0].y, xy[i2].y, sin);
                xy[i3].y = xy[i2].y;
            }
        } else {
            // At exactly 45 degrees the ray runs through the opposite corner, so both fractions
            // are 1.
            cos = 1;
            sin = 1;
        }
        // Puts the last free corner on the ray. If i2 was moved above, this corner lands on the
        // same point and the quad becomes a triangle. For corner 1, not inverted, at 22.5 degrees,
        // sin / cos is 0.414, so i2 and i3 meet on the right edge, 41.4% of the way down.
        if (!invert) xy[i3].x = Lerp(xy[i0].x, xy[i2].x, cos);
        else xy[i1].y = Lerp(xy[i0].y, xy[i2].y, sin);
    } else {
        if (cos > sin) {
            sin /= cos;
            cos = 1;
            if (!invert) {
                xy[i1].y = Lerp(xy[i0].y, xy[i2].y, sin);
                xy[i2].y = xy[i1].y;
            }
        } else if (sin > cos) {
            cos /= sin;
            sin = 1;
            if (invert) {
                xy[i2].x = Lerp(xy[i0].x, xy[i2].x, cos);
                xy[i3].x = xy[i2].x;
            }
        } else {
            cos = 1;
            sin = 1;
        }
        // For corner 0, inverted, at 67.5 degrees, cos / sin is 0.414: i2 and i3 were moved to
        // 41.4% of the width, and this raises i3 to the top edge as well. What stays is the wedge
        // between the left edge and the ray.
        if (invert) xy[i3].y = Lerp(xy[i0].y, xy[i2].y, sin);
        else xy[i1].x = Lerp(xy[i0].x, xy[i2].x, cos);
    }
}

// Cuts positions and texture coordinates by the same fractions, so the picture stays in place
// while its outline shrinks. Returns false when the part is too small to draw, and the caller must
// then add no quad.
bool RadialCut(Vector3 (&xy)[4], Vector3 (&uv)[4], float fill, bool invert, int corner) {
    if (fill < 0.001f) return false;
    // Angles are measured from the horizontal side. At odd corners a clockwise sweep starts from
    // that side, at even corners from the vertical one, so the flag has to flip for the direction
    // to look the same at all four.
    if ((corner & 1) == 1) invert = !invert;
    if (!invert && fill > 0.999f) return true;
    float angle = std::clamp(fill, 0.0f, 1.0f);
    // An inverted cut keeps what lies beyond the ray, so the ray starts at 90 degrees and falls as
    // the fill grows. A fill of 0.25 gives 0.75 * 90 = 67.5 degrees and keeps the remaining 22.5.
    if (invert) angle = 1.0f - angle;
    angle *= 90.0f * Mathf::Deg2Rad;
    float c = std::cos(angle), s = std::sin(angle);
    RadialCut(xy, c, s, invert, corner);
    RadialCut(uv, c, s, invert, corner);
    return true;
}
} // namespace

// [SECTION] Properties ------------------------------------------------------------------------------

void Image::SetSprite(const Ref<Sprite>& s) {
    // Setting the same sprite again returns early and causes no rebuild. A real change dirties
    // everything, since the texture, the texture coordinates and the preferred size all come from
    // the sprite.
    if (s == m_Sprite && s.IsNull() == m_Sprite.IsNull()) return;
    m_Sprite = s;
    SetAllDirty();
}

void Image::SetOverrideSprite(const Ref<Sprite>& s) {
    if (s == m_OverrideSprite && s.IsNull() == m_OverrideSprite.IsNull()) return;
    m_OverrideSprite = s;
    SetAllDirty();
}

// Layout is dirtied too, because the preferred size comes from the borders for Sliced and Tiled
// but from the whole sprite for the other types.
void Image::SetType(Type t) {
    if (t == m_Type) return;
    m_Type = t;
    SetVerticesDirty();
    SetLayoutDirty();
}

// Affects only how the sprite is fitted when drawn; the preferred size does not read it, so layout
// stays as it is.
void Image::SetPreserveAspect(bool v) {
    if (v == m_PreserveAspect) return;
    m_PreserveAspect = v;
    SetVerticesDirty();
}

void Image::SetFillCenter(bool v) {
    if (v == m_FillCenter) return;
    m_FillCenter = v;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod m) {
    if (m == m_FillMethod) return;
    m_FillMethod = m;
    // The same origin number means a different edge or corner in each method, so the old one is
    // dropped. Callers must set the method first and the origin after it.
    m_FillOrigin = 0;
    SetVerticesDirty();
}

void Image::SetFillAmount(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    if (v == m_FillAmount) return;
    m_FillAmount = v;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool v) {
    if (v == m_FillClockwise) return;
    m_FillClockwise = v;
    SetVerticesDirty();
}

// The wipes treat 1 as the right or top edge and every other value as the left or bottom one.
void Image::SetFillOrigin(int v) {
    // Radial fills index the rectangle's four corners by the origin: keep it one of them.
    v = std::clamp(v, 0, 3);
    if (v == m_FillOrigin) return;
    m_FillOrigin = v;
    SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float v) {
    // The lower bound keeps the divisions by this multiplier away from zero. Larger values make
    // borders and tiles smaller.
    v = std::max(0.01f, v);
    if (v == m_PixelsPerUnitMultiplier) return;
    m_PixelsPerUnitMultiplier = v;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Image::SetSpriteBorder(const Vector4& b) {
    // Negative borders become 0. There is no upper limit here, so borders may be wider than the
    // sprite; the tiled path checks for a centre with no size left.
    Vector4 v = glm::max(b, Vector4(0));
    if (v == m_Border) return;
    m_Border = v;
    SetVerticesDirty();
    SetLayoutDirty();
}

// The ratio of the sprite's density to the canvas's, with 100 for whichever is absent. A sprite of
// 200 on a canvas of 100 gives 2, so 64 sprite pixels cover 32 units. A reference of zero or less
// yields 1 instead of a division by it.
float Image::pixelsPerUnit() const {
    float spritePPU = 100.0f;
    if (auto s = activeSprite()) spritePPU = s->pixelsPerUnit();
    float ref = 100.0f;
    if (Canvas* c = canvas()) ref = c->referencePixelsPerUnit();
    return ref > 0 ? spritePPU / ref : 1.0f;
}

Ref<Texture> Image::mainTexture() const {
    if (auto s = activeSprite(); s && s->texture()) return s->texture();
    // White leaves the vertex colour unchanged, which is how an image without a sprite shows as
    // its plain colour.
    return Texture2D::whiteTexture();
}

// Zero stands for "no sprite": the aspect fit is then skipped and the tiled path falls back to a
// simple quad.
Vector2 Image::SpriteSize() const {
    auto s = activeSprite();
    return s ? s->rect().size() : Vector2(0);
}

// Returns the low corner in x and y and the high corner in z and w, as fractions of the texture. A
// sprite 64 pixels wide at x = 32 in a texture of 256 runs from 0.125 to 0.375.
Vector4 Image::OuterUV() const {
    auto s = activeSprite();
    if (!s || !s->texture()) return Vector4(0, 0, 1, 1);
    float w = static_cast<float>(s->texture()->width()), h = static_cast<float>(s->texture()->height());
    const Rect& r = s->rect();
    return Vector4(r.x / w, r.y / h, (r.x + r.width) / w, (r.y + r.height) / h);
}

// The outer area moved inwards by the raw border in sprite pixels. The borders scaled to fit the
// rectangle are not used here, so a squeezed border still shows its whole strip of the sprite.
Vector4 Image::InnerUV() const {
    auto s = activeSprite();
    if (!s || !s->texture()) return Vector4(0, 0, 1, 1);
    float w = static_cast<float>(s->texture()->width()), h = static_cast<float>(s->texture()->height());
    const Rect& r = s->rect();
    return Vector4((r.x + m_Border.x) / w, (r.y + m_Border.y) / h, (r.x + r.width - m_Border.z) / w,
                   (r.y + r.height - m_Border.w) / h);
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransformPtr();
    if (!activeSprite() || !rt) return;
    float ppu = pixelsPerUnit();
    Vector2 size = SpriteSize() / ppu;
    // With both anchors at one point the size delta is the full size, not an addition to a
    // stretched extent, so the anchors are joined first.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(size);
    SetAllDirty();
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    // The generators only append, so old vertices have to go first. Aspect fitting is passed on
    // for Simple and Filled alone.
    vh.Clear();
    switch (m_Type) {
    case Type::Simple: GenerateSimpleSprite(vh, m_PreserveAspect); break;
    case Type::Sliced: GenerateSlicedSprite(vh); break;
    case Type::Tiled: GenerateTiledSprite(vh); break;
    case Type::Filled: GenerateFilledSprite(vh, m_PreserveAspect); break;
    }
}

// [SECTION] Simple and sliced -----------------------------------------------------------------------

Vector4 Image::GetDrawingDimensions(bool preserveAspect) const {
    Rect r = GetPixelAdjustedRect();
    Vector2 size = SpriteSize();
    if (preserveAspect && size.x > 0 && size.y > 0 && r.width > 0 && r.height > 0) {
        RectTransform* rt = rectTransformPtr();
        Vector2 pivot = rt ? rt->pivot() : Vector2(0.5f);
        float spriteRatio = size.x / size.y;
        float rectRatio = r.width / r.height;
        if (spriteRatio > rectRatio) {
            float old = r.height;
            r.height = r.width / spriteRatio;
            r.y += (old - r.height) * pivot.y;
        } else {
            float old = r.width;
            r.width = r.height * spriteRatio;
            r.x += (old - r.width) * pivot.x;
        }
    }
    return Vector4(r.x, r.y, r.x + r.width, r.y + r.height);
}

void Image::GenerateSimpleSprite(VertexHelper& vh, bool preserveAspect) const {
    Vector4 v = GetDrawingDimensions(preserveAspect);
    Vector4 uv = OuterUV();
    AddQuad(vh, Vector2(v.x, v.y), Vector2(v.z, v.w), Color32(m_Color), Vector2(uv.x, uv.y), Vector2(uv.z, uv.w));
}

// The pixel-adjusted rectangle may differ a little from the real one, so borders are first scaled
// by that ratio. Index axis is the left or bottom border and axis + 2 the right or top one.
Vector4 Image::GetAdjustedBorders(Vector4 border, const Rect& adjustedRect) const {
    RectTransform* rt = rectTransformPtr();
    Rect original = rt ? rt->rect() : adjustedRect;
    for (int axis = 0; axis <= 1; ++axis) {
        float os = original.size()[axis], as = adjustedRect.size()[axis];
        if (os != 0) {
            float ratio = as / os;
            border[axis] *= ratio;
            border[axis + 2] *= ratio;
        }
        // Borders that do not fit are scaled down together, so they never overlap.
        float combined = border[axis] + border[axis + 2];
        // Borders of 30 and 30 in a width of 40 are scaled by 40 / 60 to 20 each, which leaves a
        // centre of zero width. The test for zero guards the division.
        if (as < combined && combined != 0) {
            float ratio = as / combined;
            border[axis] *= ratio;
            border[axis + 2] *= ratio;
        }
    }
    return border;
}

void Image::GenerateSlicedSprite(VertexHelper& vh) const {
    if (!hasBorder()) {
        GenerateSimpleSprite(vh, false);
        return;
    }
    Vector4 outer = OuterUV(), inner = InnerUV();
    Rect r = GetPixelAdjustedRect();
    float ppu = pixelsPerUnit() * m_PixelsPerUnitMultiplier;
    Vector4 b = GetAdjustedBorders(m_Border / ppu, r);
    // Only the diagonal points of a 4 by 4 grid are stored; a cell takes x from one entry and y
    // from another. A width of 100 with borders of 10 gives columns at 0, 10, 90 and 100.
    Vector2 pos[4] = {Vector2(0, 0), Vector2(b.x, b.y), Vector2(r.width - b.z, r.height - b.w),
                      Vector2(r.width, r.height)};
    for (auto& p : pos) p += Vector2(r.x, r.y);
    Vector2 uv[4] = {Vector2(outer.x, outer.y), Vector2(inner.x, inner.y), Vector2(inner.z, inner.w),
                     Vector2(outer.z, outer.w)};
    Color32 c(m_Color);
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (!m_FillCenter && x == 1 && y == 1) continue;
            AddQuad(vh, Vector2(pos[x].x, pos[y].y), Vector2(pos[x + 1].x, pos[y + 1].y), c, Vector2(uv[x].x, uv[y].y),
                    Vector2(uv[x + 1].x, uv[y + 1].y));
        }
    }
}

// [SECTION] Tiled -----------------------------------------------------------------------------------

void Image::GenerateTiledSprite(VertexHelper& vh) const {
    // Tiles the centre first, then adds the border frame around it. Without a border the whole
    // sprite is the tile; with one, a 64 pixel sprite with borders of 8 on both sides repeats its
    // middle 48 pixels.
    Rect r = GetPixelAdjustedRect();
    Vector4 outer = OuterUV();
    Vector4 inner = hasBorder() ? InnerUV() : outer;
    float ppu = pixelsPerUnit() * m_PixelsPerUnitMultiplier;
    Vector4 b = hasBorder() ? GetAdjustedBorders(m_Border / ppu, r) : Vector4(0);
    Vector2 spriteSize = SpriteSize();
    if (spriteSize.x <= 0 || spriteSize.y <= 0) {
        GenerateSimpleSprite(vh, false);
        return;
    }
    // The tile is the sprite's centre at its own size.
    float tileW = (spriteSize.x - m_Border.x - m_Border.z) / ppu;
    float tileH = (spriteSize.y - m_Border.y - m_Border.w) / ppu;
    Color32 c(m_Color);
    float xMin = r.x + b.x, xMax = r.x + r.width - b.z, yMin = r.y + b.y, yMax = r.y + r.height - b.w;
    // Nothing can be repeated when the tile or the space for it is empty, so the image is
    // stretched instead. Returning here also keeps the tile count below from dividing by zero, and
    // the loops from never advancing.
    if (tileW <= 0 || tileH <= 0 || xMax <= xMin || yMax <= yMin) {
        GenerateSlicedSprite(vh);
        return;
    }
    // Keep the vertex count bounded for a tiny tile in a huge rectangle.
    long tiles =
        static_cast<long>(std::ceil((xMax - xMin) / tileW)) * static_cast<long>(std::ceil((yMax - yMin) / tileH));
    if (tiles > 16000) {
        // The square root spreads the growth over both axes: 64000 tiles give a factor of 2, so
        // each tile covers four times the area and about 16000 remain.
        float grow = std::sqrt(static_cast<float>(tiles) / 16000.0f);
        tileW *= grow;
        tileH *= grow;
    }
    if (m_FillCenter) {
        for (float y = yMin; y < yMax; y += tileH) {
            float y2 = std::min(y + tileH, yMax);
            // A tile cut off at the far edge shows only the matching part of the sprite. With a
            // tile height of 40 and 10 left, v goes a quarter of the way; for a full tile the
            // fraction is 1.
            float v2 = inner.y + (inner.w - inner.y) * (y2 - y) / tileH;
            for (float x = xMin; x < xMax; x += tileW) {
                float x2 = std::min(x + tileW, xMax);
                float u2 = inner.x + (inner.z - inner.x) * (x2 - x) / tileW;
                AddQuad(vh, Vector2(x, y), Vector2(x2, y2), c, Vector2(inner.x, inner.y), Vector2(u2, v2));
            }
        }
    }
    if (!hasBorder()) return;
    // The frame: corners at their size, edges stretched (as sliced).
    Vector2 pos[4] = {Vector2(r.x, r.y), Vector2(xMin, yMin), Vector2(xMax, yMax),
                      Vector2(r.x + r.width, r.y + r.height)};
    Vector2 uv[4] = {Vector2(outer.x, outer.y), Vector2(inner.x, inner.y), Vector2(inner.z, inner.w),
                     Vector2(outer.z, outer.w)};
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            // The middle cell is left out whatever m_FillCenter says: the tiles already cover it,
            // or it is meant to be hollow.
            if (x == 1 && y == 1) continue;
            AddQuad(vh, Vector2(pos[x].x, pos[y].y), Vector2(pos[x + 1].x, pos[y + 1].y), c, Vector2(uv[x].x, uv[y].y),
                    Vector2(uv[x + 1].x, uv[y + 1].y));
        }
    }
}

// [SECTION] Filled ----------------------------------------------------------------------------------

void Image::GenerateFilledSprite(VertexHelper& vh, bool preserveAspect) const {
    // Too little to see, so the mesh stays empty.
    if (m_FillAmount < 0.001f) return;
    Vector4 v = GetDrawingDimensions(preserveAspect);
    Vector4 outer = OuterUV();
    Color32 c(m_Color);
    float tx0 = outer.x, ty0 = outer.y, tx1 = outer.z, ty1 = outer.w;
    // Wipes end the image early.
    if (m_FillMethod == FillMethod::Horizontal) {
        // Position and texture range are cut by the same fraction, so the sprite is revealed, not
        // squeezed. With origin 1 and an amount of 0.25, a quad from 0 to 100 becomes 75 to 100
        // and shows the last quarter of the texture range.
        float fill = (tx1 - tx0) * m_FillAmount;
        if (m_FillOrigin == 1) {
            v.x = v.z - (v.z - v.x) * m_FillAmount;
            tx0 = tx1 - fill;
        } else {
            v.z = v.x + (v.z - v.x) * m_FillAmount;
            tx1 = tx0 + fill;
        }
    } else if (m_FillMethod == FillMethod::Vertical) {
        float fill = (ty1 - ty0) * m_FillAmount;
        if (m_FillOrigin == 1) {
            v.y = v.w - (v.w - v.y) * m_FillAmount;
            ty0 = ty1 - fill;
        } else {
            v.w = v.y + (v.w - v.y) * m_FillAmount;
            ty1 = ty0 + fill;
        }
    }
    // This corner order is the one RadialCut and AddQuad count on.
    Vector3 xy[4] = {Vector3(v.x, v.y, 0), Vector3(v.x, v.w, 0), Vector3(v.z, v.w, 0), Vector3(v.z, v.y, 0)};
    Vector3 uv[4] = {Vector3(tx0, ty0, 0), Vector3(tx0, ty1, 0), Vector3(tx1, ty1, 0), Vector3(tx1, ty0, 0)};

    // Resets both arrays to a sub-rectangle, given as fractions of the whole. It must run before
    // each cut, because RadialCut changes the arrays in place and the next part would otherwise
    // start from a cut shape.
    auto part = [&](float fx0, float fx1, float fy0, float fy1) {
        xy[0].x = Lerp(v.x, v.z, fx0);
        xy[1].x = xy[0].x;
        xy[2].x = Lerp(v.x, v.z, fx1);
        xy[3].x = xy[2].x;
        xy[0].y = Lerp(v.y, v.w, fy0);
        xy[1].y = Lerp(v.y, v.w, fy1);
        xy[2].y = xy[1].y;
        xy[3].y = xy[0].y;
        uv[0].x = Lerp(tx0, tx1, fx0);
        uv[1].x = uv[0].x;
        uv[2].x = Lerp(tx0, tx1, fx1);
        uv[3].x = uv[2].x;
        uv[0].y = Lerp(ty0, ty1, fy0);
        uv[1].y = Lerp(ty0, ty1, fy1);
        uv[2].y = uv[1].y;
        uv[3].y = uv[0].y;
    };

    // A full radial fill needs no cutting and drops through to the single quad at the end, as the
    // wipes do.
    if (m_FillAmount < 1.0f && m_FillMethod != FillMethod::Horizontal && m_FillMethod != FillMethod::Vertical) {
        if (m_FillMethod == FillMethod::Radial90) {
            // The whole rectangle is one quarter turn here, and the origin number is directly the
            // corner to turn around.
            if (RadialCut(xy, uv, m_FillAmount, m_FillClockwise, m_FillOrigin)) AddQuad(vh, xy, c, uv);
            return;
        }
        if (m_FillMethod == FillMethod::Radial180) {
            for (int side = 0; side < 2; ++side) {
                float fx0, fx1, fy0, fy1;
                if (m_FillOrigin == 0 || m_FillOrigin == 2) {
                    fy0 = 0;
                    fy1 = 1;
                    if (side == 0) {
                        fx0 = 0;
                        fx1 = 0.5f;
                    } else {
                        fx0 = 0.5f;
                        fx1 = 1;
                    }
                } else {
                    fx0 = 0;
                    fx1 = 1;
                    if (side == 0) {
                        fy0 = 0.5f;
                        fy1 = 1;
                    } else {
                        fy0 = 0;
                        fy1 = 0.5f;
                    }
                }
                part(fx0, fx1, fy0, fy1);
                // Each half takes its share of the doubled amount, clamped below. Clockwise at
                // 0.75, side 0 gets 1.5, held to 1, and side 1 gets 0.5. Counterclockwise the two
                // swap turns.
                float val = m_FillClockwise ? m_FillAmount * 2 - side : m_FillAmount * 2 - (1 - side);
                if (RadialCut(xy, uv, std::clamp(val, 0.0f, 1.0f), m_FillClockwise, (side + m_FillOrigin + 3) % 4))
                    AddQuad(vh, xy, c, uv);
            }
            return;
        }
        if (m_FillMethod == FillMethod::Radial360) {
            // One pass per quarter of the rectangle, numbered like the corners: bottom left, top
            // left, top right, bottom right.
            for (int corner = 0; corner < 4; ++corner) {
                float fx0 = corner < 2 ? 0.0f : 0.5f, fx1 = corner < 2 ? 0.5f : 1.0f;
                float fy0 = (corner == 0 || corner == 3) ? 0.0f : 0.5f,
                      fy1 = (corner == 0 || corner == 3) ? 0.5f : 1.0f;
                part(fx0, fx1, fy0, fy1);
                // The remainder is the quarter's turn in the sweep, shifted by the origin.
                // Clockwise from origin 0 at 0.6, the amount is 2.4 quarters: quarters 0 and 1 are
                // full, quarter 2 gets 0.4, and quarter 3 clamps to 0 and is not drawn.
                float val = m_FillClockwise ? m_FillAmount * 4 - static_cast<float>((corner + m_FillOrigin) % 4)
                                            : m_FillAmount * 4 - static_cast<float>(3 - ((corner + m_FillOrigin) % 4));
                // The corner opposite the quarter's own number is the one touching the rectangle's
                // centre, so all four parts turn around the same point.
                if (RadialCut(xy, uv, std::clamp(val, 0.0f, 1.0f), m_FillClockwise, (corner + 2) % 4))
                    AddQuad(vh, xy, c, uv);
            }
            return;
        }
    }
    AddQuad(vh, xy, c, uv);
}

// [SECTION] Layout and hits -------------------------------------------------------------------------

float Image::preferredWidth() const {
    // Without a sprite the image asks for no room. Sliced and Tiled ask only for their two
    // borders, since the middle can take any size: borders of 12 and 12 at 2 pixels per unit give
    // 12.
    if (!activeSprite()) return 0;
    if (m_Type == Type::Sliced || m_Type == Type::Tiled)
        return (m_Border.x + m_Border.z) / (pixelsPerUnit() * m_PixelsPerUnitMultiplier);
    return SpriteSize().x / pixelsPerUnit();
}

float Image::preferredHeight() const {
    if (!activeSprite()) return 0;
    if (m_Type == Type::Sliced || m_Type == Type::Tiled)
        return (m_Border.y + m_Border.w) / (pixelsPerUnit() * m_PixelsPerUnitMultiplier);
    return SpriteSize().y / pixelsPerUnit();
}

bool Image::IsRaycastLocationValid(const Vector2& sp, Camera* eventCamera) const {
    if (m_AlphaHitThreshold <= 0) return true;
    // No alpha can reach a threshold above 1, so nothing is hit.
    if (m_AlphaHitThreshold > 1) return false;
    auto s = activeSprite();
    // When there are no pixels to look at, the whole rectangle counts as hit.
    if (!s || !s->texture() || !s->texture()->isReadable()) return true;
    RectTransform* rt = rectTransformPtr();
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, sp, eventCamera, local)) return false;
    Rect r = GetPixelAdjustedRect();
    // An empty rectangle cannot be hit, and its size is a divisor just below.
    if (r.width <= 0 || r.height <= 0) return false;
    // Simple mapping of the rectangle onto the sprite's area of the texture.
    float fx = (local.x - r.x) / r.width, fy = (local.y - r.y) / r.height;
    Vector4 uv = OuterUV();
    // The clamp keeps the lookup within the sprite's own area of the texture. For an area from
    // 0.125 to 0.375, a point halfway across reads at 0.25.
    float u = uv.x + (uv.z - uv.x) * std::clamp(fx, 0.0f, 1.0f);
    float v = uv.y + (uv.w - uv.y) * std::clamp(fy, 0.0f, 1.0f);
    // Only the texture's alpha is compared; the image's own colour plays no part, so a faded image
    // still takes hits.
    return s->texture()->GetPixelBilinear(u, v).a >= m_AlphaHitThreshold;
}

} // namespace engine

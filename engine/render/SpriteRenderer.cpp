// SpriteRenderer: the quad in world space, refreshed when the object or the sprite changed.
#include "engine/render/SpriteRenderer.h"

#include "engine/core/ChangeTracker.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

#include <cstring>

namespace engine {

namespace {
// What a Ref's test asks, inline: these run for every sprite in every drawn frame.
bool Alive(const Object* o) { return o && !o->IsDestroyed(); }
// Bit for bit, which costs less than comparing floats one by one: corners made from the same bits
// are the same corners.
template <class T>
bool SameBits(const T& a, const T& b) {
    // Stricter than == on floats: 0.0 and -0.0 differ here, which costs the caller no more than
    // working the corners out again.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
} // namespace

uint64_t SpriteRenderer::externalVersion() const {
    const Sprite* s = m_Sprite.get();
    if (!Alive(s)) return 0;
    const Texture2D* t = s->texture().get();
    return Alive(t) ? t->contentVersion() : 0;
}

namespace {
// Two triangles over the four corners in the sprite's vertex order. It has static storage because
// each DrawSource keeps a pointer to it.
const uint32_t kQuad[6] = {0, 1, 2, 2, 3, 0};
}

const Ref<Material>& SpriteRenderer::defaultMaterial() {
    // Made on the first call and never deleted, so the reference stays valid even while other
    // static objects are destroyed at exit.
    static const Ref<Material>& m = *new Ref<Material>([] {
        auto mat = MakeRef<Material>(Shader::Find("Sprites/Default"));
        mat->SetName("Sprites-Default");
        return mat;
    }());
    return m;
}

SpriteRenderer::SpriteRenderer() { SetSharedMaterial(defaultMaterial()); }

// m_World and m_Corners are not copied: the copy starts with a null corner sprite, so its first
// full pass in PrepareForRender works out its own quad.
SpriteRenderer::SpriteRenderer(const SpriteRenderer& o)
    : Renderer(o), m_Sprite(o.m_Sprite), m_Color(o.m_Color), m_Tint(o.m_Tint), m_FlipX(o.m_FlipX), m_FlipY(o.m_FlipY) {}

void SpriteRenderer::SetSprite(const Ref<Sprite>& sprite) {
    if (m_Sprite.get() == sprite.get()) return;
    m_Sprite = sprite;
    m_Corners.sprite = nullptr; // a new sprite may sit where a released one sat
    m_GeometryDirty = true;
    ChangeTracker::MarkLocalChange();
}

void SpriteRenderer::SetColor(const Color& color) {
    if (m_Color == color) return;
    m_Color = color;
    m_Tint = Color32(color);
    m_GeometryDirty = true;
    ChangeTracker::MarkLocalChange();
}

void SpriteRenderer::SetFlipX(bool flip) {
    if (m_FlipX == flip) return;
    m_FlipX = flip;
    m_GeometryDirty = true;
    ChangeTracker::MarkLocalChange();
}

void SpriteRenderer::SetFlipY(bool flip) {
    if (m_FlipY == flip) return;
    m_FlipY = flip;
    m_GeometryDirty = true;
    ChangeTracker::MarkLocalChange();
}

Bounds SpriteRenderer::localBounds() const {
    if (!m_Sprite) return {};
    Bounds b = m_Sprite->bounds();
    // A flip mirrors about the pivot, the local origin, so only the centre changes sign: a box
    // centred at x = 0.5 moves to -0.5 with its size unchanged.
    if (m_FlipX) b.center.x = -b.center.x;
    if (m_FlipY) b.center.y = -b.center.y;
    return b;
}

bool SpriteRenderer::PrepareForRender() {
    Sprite* s = m_Sprite.get();
    if (!s || s->IsDestroyed() || !Alive(s->texture().get())) return false;
    // With nothing to refresh, the corners and world bounds from the last pass still stand and are
    // drawn again.
    if (!RefreshMatrix()) return true;
    const Matrix4x4& m = cachedMatrix();
    // glm matrices are stored by column: 3 is the translation, 0 and 1 are the object's x and y
    // axes in world space, scale included.
    const Vector3 origin(m[3]), ax(m[0]), ay(m[1]);
    Corners& c = m_Corners;
    if (c.sprite != s || !SameBits(c.ax, ax) || !SameBits(c.ay, ay) || !SameBits(c.tint, m_Tint) ||
        c.flipX != m_FlipX || c.flipY != m_FlipY) {
        c = {s, ax, ay, m_Tint, m_FlipX, m_FlipY, {}, {}};
        // For an unrotated object the cross product is (0, 0, 1), so the negated normal is (0, 0,
        // -1), on the side of the quad that faces -z.
        const Vector3 normal = glm::normalize(glm::cross(ax, ay) * -1.0f);
        const float fx = m_FlipX ? -1.0f : 1.0f, fy = m_FlipY ? -1.0f : 1.0f;
        const auto& v = s->vertices();
        const auto& uv = s->uv();
        for (size_t i = 0; i < 4; ++i) {
            // The flip negates the step, not the uv: with flipX a corner at x = 0.5 lands at -0.5
            // along the axis and keeps its own texture coordinate.
            c.alongX[i] = ax * (v[i].x * fx);
            c.alongY[i] = ay * (v[i].y * fy);
            m_World[i].normal = normal;
            m_World[i].uv = uv[i];
            m_World[i].color = m_Tint;
        }
    }
    // In plain floats kept in registers for the box: the same sums as the vector form, and
    // glm's min and max.
    auto lo = [](float a, float b) { return b < a ? b : a; };
    auto hi = [](float a, float b) { return a < b ? b : a; };
    float x[4], y[4], z[4];
#pragma GCC unroll 4
    for (size_t i = 0; i < 4; ++i) {
        x[i] = origin.x + c.alongX[i].x + c.alongY[i].x;
        y[i] = origin.y + c.alongX[i].y + c.alongY[i].y;
        z[i] = origin.z + c.alongX[i].z + c.alongY[i].z;
        m_World[i].position = Vector3(x[i], y[i], z[i]);
    }
    const Vector3 mn(lo(lo(lo(x[0], x[1]), x[2]), x[3]), lo(lo(lo(y[0], y[1]), y[2]), y[3]),
                     lo(lo(lo(z[0], z[1]), z[2]), z[3]));
    const Vector3 mx(hi(hi(hi(x[0], x[1]), x[2]), x[3]), hi(hi(hi(y[0], y[1]), y[2]), y[3]),
                     hi(hi(hi(z[0], z[1]), z[2]), z[3]));
    m_WorldBounds.SetMinMax(mn, mx);
    return true;
}

void SpriteRenderer::CollectDraws(const Camera&, render_internal::DrawList& out) {
    Material* mat = firstMaterial();
    if (!mat || mat->IsDestroyed() || !Alive(m_Sprite.get())) return;
    render_internal::DrawSource& s = out.emplace_back();
    s.material = mat;
    s.mainTexture = m_Sprite->texture().get();
    // The draw points into this renderer's own array and copies nothing, so the renderer must
    // outlive the use of the list.
    s.vertices = m_World;
    s.vertexCount = 4;
    s.indices = kQuad;
    s.indexCount = 6;
    s.vertexVersion = drawVersion();
    s.quad = true;
    // Needs all four channels at 1 or more; white at half alpha, (1, 1, 1, 0.5), does not count.
    s.whiteVertexColors = m_Color.r >= 1.0f && m_Color.g >= 1.0f && m_Color.b >= 1.0f && m_Color.a >= 1.0f;
}

} // namespace engine

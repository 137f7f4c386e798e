// Texture: sampler state and the life of the GL texture.
#include "engine/render/Texture.h"

#include "engine/core/ChangeTracker.h"

namespace engine {

using render_internal::GraphicsDevice;

// Holds what sampled images have in common: filter and wrap state, a GL handle and a version
// counter by which users learn what to redraw. Setters only mark the sampler dirty and move the
// version; Bind later has the subclass refresh the GL texture through UpdateGpu, binds it and
// applies the sampler. A copy takes the size, filter and wrap, and starts with no GL handle,
// version 0 and no record of changed regions.
Texture::Texture(const Texture& other)
    : Object(other), m_Width(other.m_Width), m_Height(other.m_Height), m_Filter(other.m_Filter), m_Wrap(other.m_Wrap) {}

Texture::~Texture() { ReleaseGpu(); }

void Texture::OnObjectDestroyed() { ReleaseGpu(); }

void Texture::ContentChanged() {
    ++m_ContentVersion;
    // A change of unknown extent makes the older rectangles useless: with m_RegionsFrom at the new
    // version, a question about any earlier version gets false.
    m_RegionChanges.clear();
    m_RegionsFrom = m_ContentVersion;
    // A texture never drawn with is in no picture; whatever starts drawing it is a change of
    // its own (a material or sprite given it).
    if (!m_EverDrawn) return;
    if (m_RedrawnByUsers) ChangeTracker::MarkLocalChange();
    else ChangeTracker::MarkVisualChange();
}

void Texture::RegionsChanged(std::vector<RectInt> texels) {
    ++m_ContentVersion;
    // A handful of frames' worth: a user that has not looked for longer redraws all of it.
    constexpr size_t kKept = 8;
    if (m_RegionChanges.size() == kKept) {
        // Forgetting a change raises the oldest version that can be answered for. With changes 1
        // to 8 kept, the ninth drops 1, so a user at version 1 still gets 2 to 9 while one at 0
        // gets false.
        m_RegionsFrom = m_RegionChanges.front().version;
        m_RegionChanges.erase(m_RegionChanges.begin());
    }
    m_RegionChanges.push_back({m_ContentVersion, std::move(texels)});
    if (m_EverDrawn) ChangeTracker::MarkLocalChange();
}

bool Texture::ChangedRegionsSince(uint64_t since, std::vector<RectInt>& out) const {
    out.clear();
    // A user already at the current version passes and gets true with an empty list.
    if (since > m_ContentVersion || since < m_RegionsFrom) return false;
    for (const RegionChange& c : m_RegionChanges)
        if (c.version > since) out.insert(out.end(), c.texels.begin(), c.texels.end());
    return true;
}

void Texture::ReleaseGpu() { GraphicsDevice::Release(GraphicsDevice::Kind::Texture, m_Texture); }

Vector2 Texture::texelSize() const {
    return {m_Width > 0 ? 1.0f / static_cast<float>(m_Width) : 0.0f,
            m_Height > 0 ? 1.0f / static_cast<float>(m_Height) : 0.0f};
}

void Texture::SetFilterMode(FilterMode mode) {
    if (m_Filter == mode) return;
    m_Filter = mode;
    m_SamplerDirty = true;
    ContentChanged();
}

void Texture::SetWrapMode(TextureWrapMode mode) {
    if (m_Wrap == mode) return;
    m_Wrap = mode;
    m_SamplerDirty = true;
    ContentChanged();
}

uint32_t Texture::GetNativeTextureID() {
    if (!GraphicsDevice::CanIssueCommands() || IsDestroyed()) return 0;
    UpdateGpu();
    return m_Texture.Valid() ? m_Texture.id : 0;
}

bool Texture::Bind(int unit) {
    if (!GraphicsDevice::CanIssueCommands() || IsDestroyed()) return false;
    UpdateGpu();
    if (!m_Texture.Valid()) return false;
    GraphicsDevice::BindTexture(unit, m_Texture.id);
    // Sets parameters on the bound texture, so it must follow BindTexture.
    ApplySamplerState();
    m_EverDrawn = true;
    return true;
}

void Texture::ApplySamplerState() {
    if (!m_SamplerDirty) return;
    GLint minFilter = GL_LINEAR, magFilter = GL_LINEAR;
    if (m_Filter == FilterMode::Point) {
        minFilter = hasMipmaps() ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
        magFilter = GL_NEAREST;
    } else if (hasMipmaps()) {
        // Only minification uses mipmaps; GL accepts just nearest or linear for magnification.
        // Without mipmaps Trilinear comes out the same as Bilinear.
        minFilter = m_Filter == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    }
    GLint wrap = m_Wrap == TextureWrapMode::Clamp    ? GL_CLAMP_TO_EDGE
                 : m_Wrap == TextureWrapMode::Mirror ? GL_MIRRORED_REPEAT
                                                     : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    m_SamplerDirty = false;
}

} // namespace engine

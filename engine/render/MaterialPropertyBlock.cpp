// MaterialPropertyBlock: lookups of the values a block holds.
#include "engine/render/MaterialPropertyBlock.h"

#include "engine/render/Texture.h"

namespace engine {

// Lookups turn the name into a property id and search the block's own sheet. Neither a material
// nor a shader default is asked, so a zero or null may be a stored value or a missing one;
// HasProperty tells the two apart.
float MaterialPropertyBlock::GetFloat(std::string_view name) const {
    auto* p = m_Sheet.Find(Shader::PropertyToID(name));
    return p ? p->value.x : 0.0f;
}

Color MaterialPropertyBlock::GetColor(std::string_view name) const {
    auto* p = m_Sheet.Find(Shader::PropertyToID(name));
    if (!p) return Color::clear();
    return {p->value.x, p->value.y, p->value.z, p->value.w};
}

Vector4 MaterialPropertyBlock::GetVector(std::string_view name) const {
    auto* p = m_Sheet.Find(Shader::PropertyToID(name));
    return p ? p->value : Vector4(0);
}

Ref<Texture> MaterialPropertyBlock::GetTexture(std::string_view name) const {
    auto* p = m_Sheet.Find(Shader::PropertyToID(name));
    return p ? p->texture : Ref<Texture>();
}

} // namespace engine

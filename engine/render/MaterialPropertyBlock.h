// MaterialPropertyBlock: shader values one renderer draws with on top of its material's, without
// copying the material. A renderer takes a copy of the block (Renderer::SetPropertyBlock), so
// one block object can be filled and applied to many renderers in turn. A renderer with values
// in its block is drawn on its own, outside batches.
#pragma once

#include "engine/render/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/internal/PropertySheet.h"

#include <string_view>

namespace engine {

class Texture;

class ENGINE_RENDER_API MaterialPropertyBlock {
public:
    bool isEmpty() const { return m_Sheet.empty(); }
    void Clear() { m_Sheet.Clear(); }

    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    void SetFloat(int id, float value) { m_Sheet.Set(id, ShaderPropertyType::Float, {value, 0, 0, 0}); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetColor(std::string_view name, const Color& value) { SetColor(Shader::PropertyToID(name), value); }
    void SetColor(int id, const Color& c) { m_Sheet.Set(id, ShaderPropertyType::Color, c.ToVector4()); }
    void SetVector(std::string_view name, const Vector4& value) { SetVector(Shader::PropertyToID(name), value); }
    void SetVector(int id, const Vector4& v) { m_Sheet.Set(id, ShaderPropertyType::Vector, v); }
    void SetTexture(std::string_view name, const Ref<Texture>& value) { SetTexture(Shader::PropertyToID(name), value); }
    void SetTexture(int id, const Ref<Texture>& t) { m_Sheet.SetTexture(id, t); }

    // Values not in the block answer 0, a zero vector or null.
    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    Color GetColor(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    Ref<Texture> GetTexture(std::string_view name) const;
    bool HasProperty(std::string_view name) const { return m_Sheet.Find(Shader::PropertyToID(name)) != nullptr; }

    // Internal.
    const render_internal::PropertySheet& sheet() const { return m_Sheet; }

private:
    render_internal::PropertySheet m_Sheet;
};

} // namespace engine

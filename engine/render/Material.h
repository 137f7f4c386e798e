// Material: a shader with the values it draws with (colour, textures, floats, vectors, vector
// arrays by property name) and a render queue. Values a material does not set come from the shader's declared
// defaults. Copying a material (the copy constructor, CloneAsset, Renderer::material()) copies
// every value; the shader is shared.
//
// A material asset (kind "material") is JSON:
//   { "shader": "Sprites/Default",            required: a name Shader::Find knows
//     "color": "#RRGGBB[AA]" or [r, g, b, a], "_Color"
//     "mainTexture": "Assets/.../a.png",       "_MainTex", loaded from the same bundle
//     "renderQueue": 3000,                     optional; the shader's queue otherwise
//     "floats":   { "_Progress": 0.5 },
//     "colors":   { "_ColorMin": "#fefefe" },
//     "vectors":  { "_Position": [0, 0, 0, 0] },
//     "textures": { "_Ramp": "Assets/.../ramp.png" },
//     "keywords": ["PUSH_Z"] }                 optional; enabled keywords
#pragma once

#include "engine/render/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Shader.h"
#include "engine/render/internal/PropertySheet.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

class ENGINE_RENDER_API Material : public Object {
public:
    explicit Material(const Ref<Shader>& shader);
    Material(const Material& source);
    ~Material() override;
    Ref<Object> CloneAsset() const override;

    const Ref<Shader>& shader() const { return m_Shader; }
    void SetShader(const Ref<Shader>& shader);

    // "_Color".
    Color color() const { return GetColor(s_ColorId); }
    void SetColor(const Color& c) { SetColor(s_ColorId, c); }
    // "_MainTex" and its scale and offset.
    Ref<Texture> mainTexture() const { return GetTexture(s_MainTexId); }
    void SetMainTexture(const Ref<Texture>& t) { SetTexture(s_MainTexId, t); }
    Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void SetMainTextureScale(const Vector2& s) { SetTextureScale("_MainTex", s); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(const Vector2& o) { SetTextureOffset("_MainTex", o); }

    // The shader's queue unless set; -1 goes back to the shader's.
    int renderQueue() const;
    void SetRenderQueue(int queue);

    // True when the shader declares the property.
    bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }
    bool HasProperty(int id) const;

    void SetFloat(std::string_view name, float v) { SetFloat(Shader::PropertyToID(name), v); }
    void SetFloat(int id, float v);
    void SetInt(std::string_view name, int v) { SetFloat(name, static_cast<float>(v)); }
    void SetColor(std::string_view name, const Color& c) { SetColor(Shader::PropertyToID(name), c); }
    void SetColor(int id, const Color& c);
    void SetVector(std::string_view name, const Vector4& v) { SetVector(Shader::PropertyToID(name), v); }
    void SetVector(int id, const Vector4& v);
    void SetTexture(std::string_view name, const Ref<Texture>& t) { SetTexture(Shader::PropertyToID(name), t); }
    void SetTexture(int id, const Ref<Texture>& t);
    // A vector array ("uniform vec4 name[n]"): the draw takes the first n values, and the
    // shader's default for any element past the ones given.
    void SetVectorArray(std::string_view name, const std::vector<Vector4>& values) {
        SetVectorArray(Shader::PropertyToID(name), values);
    }
    void SetVectorArray(int id, const std::vector<Vector4>& values);
    void SetTextureScale(std::string_view name, const Vector2& scale);
    void SetTextureOffset(std::string_view name, const Vector2& offset);

    // The material's value, else the shader's default, else 0 / clear / zero / null.
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    float GetFloat(int id) const;
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    Color GetColor(int id) const;
    Vector4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
    Vector4 GetVector(int id) const;
    Ref<Texture> GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }
    // The values set, else empty.
    std::vector<Vector4> GetVectorArray(std::string_view name) const {
        return GetVectorArray(Shader::PropertyToID(name));
    }
    std::vector<Vector4> GetVectorArray(int id) const;
    Ref<Texture> GetTexture(int id) const;
    Vector2 GetTextureScale(std::string_view name) const;
    Vector2 GetTextureOffset(std::string_view name) const;

    // Keywords (see Shader.h): on for this material's draws when its shader lists them.
    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    // The enabled keywords, sorted.
    const std::vector<std::string>& shaderKeywords() const { return m_Keywords; }
    void SetShaderKeywords(std::vector<std::string> keywords);

    // Takes every value and keyword of another material (the shader stays).
    void CopyPropertiesFromMaterial(const Material& other);

    // Makes this material current for immediate drawing (Graphics::DrawMeshNow, GL::Begin):
    // binds its program, values and render state. False for a pass other than 0 or without a
    // context.
    bool SetPass(int pass);
    int passCount() const { return 1; }

    // Internal.
    const render_internal::PropertySheet& sheet() const { return m_Sheet; }
    // Bumps on every change (batching and caches compare it).
    uint64_t version() const { return m_Version; }

    static inline const int s_ColorId = Shader::PropertyToID("_Color");
    static inline const int s_MainTexId = Shader::PropertyToID("_MainTex");

private:
    void Changed();
    Vector4 ScaleOffset(std::string_view name) const;

    Ref<Shader> m_Shader;
    render_internal::PropertySheet m_Sheet;
    std::vector<std::string> m_Keywords;
    int m_RenderQueue = -1;
    uint64_t m_Version = 1;
};

} // namespace engine

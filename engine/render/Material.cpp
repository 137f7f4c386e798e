// Material: value storage and lookups, immediate-mode pass binding, and the "material" importer.
#include "engine/render/Material.h"

#include "engine/core/AssetImporters.h"
#include "engine/core/ChangeTracker.h"
#include "engine/core/Debug.h"
#include "engine/core/TypeOf.h"
#include "engine/render/Texture2D.h"
#include "engine/render/internal/Drawing.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {

// The setters write a value into m_Sheet under its property id and then call Changed, so that the
// version moves on. Reading goes the other way: floats, colours and vectors come from the sheet,
// then from the shader's declared default, then zero, while textures and arrays come from the
// sheet alone. Keywords are kept as a sorted list, which the binary searches here depend on. The
// importer builds a material from JSON through the same public setters and gives up at the first
// field it cannot use.
Material::Material(const Ref<Shader>& shader) : m_Shader(shader) {}

// The version is not copied, so the copy starts again at 1; equal versions on two materials say
// nothing about equal values.
Material::Material(const Material& source)
    : Object(source), m_Shader(source.m_Shader), m_Sheet(source.m_Sheet), m_Keywords(source.m_Keywords),
      m_RenderQueue(source.m_RenderQueue) {}

Material::~Material() = default;

Ref<Object> Material::CloneAsset() const { return MakeRef<Material>(*this); }

// Has to follow an edit of the material's state: without it, caches that compare version() would
// go on using the old values.
void Material::Changed() {
    ++m_Version;
    ChangeTracker::MarkLocalChange();
}

void Material::SetShader(const Ref<Shader>& shader) {
    // Setting the same shader again is not a change. The sheet is left alone when the shader does
    // change, since values are keyed by property id and not by shader.
    if (m_Shader == shader) return;
    m_Shader = shader;
    Changed();
}

int Material::renderQueue() const {
    // A negative value means no queue of its own, so 0 is a real queue. With no shader either, the
    // answer is Geometry.
    if (m_RenderQueue >= 0) return m_RenderQueue;
    return m_Shader ? m_Shader->renderQueue() : RenderQueue::Geometry;
}

void Material::SetRenderQueue(int queue) {
    // Any negative queue is stored as -1, so -7 becomes -1.
    m_RenderQueue = queue < 0 ? -1 : queue;
    Changed();
}

// Asks the shader and not the sheet: a value set for an undeclared property is stored, yet this
// still answers false.
bool Material::HasProperty(int id) const { return m_Shader && m_Shader->FindProperty(id) != nullptr; }

void Material::SetFloat(int id, float v) {
    m_Sheet.Set(id, ShaderPropertyType::Float, {v, 0, 0, 0});
    Changed();
}

void Material::SetColor(int id, const Color& c) {
    m_Sheet.Set(id, ShaderPropertyType::Color, c.ToVector4());
    Changed();
}

void Material::SetVector(int id, const Vector4& v) {
    m_Sheet.Set(id, ShaderPropertyType::Vector, v);
    Changed();
}

void Material::SetVectorArray(int id, const std::vector<Vector4>& values) {
    // Only what the GL side could ever take is kept; an unchanged array changes nothing.
    const size_t n = std::min(values.size(), static_cast<size_t>(ShaderProperty::kMaxVectorArray));
    // The type is compared as well as the contents, so a plain vector under the same id is
    // replaced. As n is never above values.size(), the comparison stays inside the given list.
    if (auto* p = m_Sheet.Find(id); p && p->type == ShaderPropertyType::VectorArray && p->array.size() == n &&
                                    std::equal(p->array.begin(), p->array.end(), values.begin()))
        return;
    m_Sheet.SetArray(id, std::vector<Vector4>(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(n)));
    Changed();
}

void Material::SetTexture(int id, const Ref<Texture>& t) {
    m_Sheet.SetTexture(id, t);
    Changed();
}

Vector4 Material::ScaleOffset(std::string_view name) const {
    // Scale and offset share one vector named after the texture, scale in x and y, offset in z and
    // w. When none is stored, a scale of 1 and an offset of 0 leave UVs as they are.
    auto* p = m_Sheet.Find(Shader::PropertyToID(std::string(name) + "_ST"));
    return p ? p->value : Vector4(1, 1, 0, 0);
}

void Material::SetTextureScale(std::string_view name, const Vector2& scale) {
    // The stored pair is read first so that the offset survives: (1, 1, 0.5, 0) with a new scale
    // of (2, 2) becomes (2, 2, 0.5, 0).
    Vector4 st = ScaleOffset(name);
    SetVector(std::string(name) + "_ST", {scale.x, scale.y, st.z, st.w});
}

void Material::SetTextureOffset(std::string_view name, const Vector2& offset) {
    Vector4 st = ScaleOffset(name);
    SetVector(std::string(name) + "_ST", {st.x, st.y, offset.x, offset.y});
}

Vector2 Material::GetTextureScale(std::string_view name) const {
    Vector4 st = ScaleOffset(name);
    return {st.x, st.y};
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
    Vector4 st = ScaleOffset(name);
    return {st.z, st.w};
}

float Material::GetFloat(int id) const {
    // The first component answers whatever type was stored, so a colour read as a float gives its
    // red.
    if (auto* p = m_Sheet.Find(id)) return p->value.x;
    if (m_Shader)
        if (auto* d = m_Shader->FindProperty(id)) return d->defaultValue.x;
    return 0.0f;
}

Color Material::GetColor(int id) const {
    Vector4 v(0);
    if (auto* p = m_Sheet.Find(id)) v = p->value;
    else if (m_Shader && m_Shader->FindProperty(id)) v = m_Shader->FindProperty(id)->defaultValue;
    return {v.x, v.y, v.z, v.w};
}

Vector4 Material::GetVector(int id) const {
    if (auto* p = m_Sheet.Find(id)) return p->value;
    if (m_Shader)
        if (auto* d = m_Shader->FindProperty(id)) return d->defaultValue;
    return Vector4(0);
}

Ref<Texture> Material::GetTexture(int id) const {
    auto* p = m_Sheet.Find(id);
    return p ? p->texture : Ref<Texture>();
}

std::vector<Vector4> Material::GetVectorArray(int id) const {
    auto* p = m_Sheet.Find(id);
    return p && p->type == ShaderPropertyType::VectorArray ? p->array : std::vector<Vector4>();
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
    m_Sheet = other.m_Sheet;
    m_Keywords = other.m_Keywords;
    // The queue is copied even when it is -1, in which case this material goes back to the queue
    // of its own shader.
    m_RenderQueue = other.m_RenderQueue;
    Changed();
}

void Material::EnableKeyword(std::string_view keyword) {
    // One search gives both the place of a keyword already there and the place to insert a new
    // one, which keeps the list sorted.
    auto it = std::lower_bound(m_Keywords.begin(), m_Keywords.end(), keyword);
    if (it != m_Keywords.end() && *it == keyword) return;
    m_Keywords.emplace(it, keyword);
    Changed();
}

void Material::DisableKeyword(std::string_view keyword) {
    auto it = std::lower_bound(m_Keywords.begin(), m_Keywords.end(), keyword);
    if (it == m_Keywords.end() || *it != keyword) return;
    m_Keywords.erase(it);
    Changed();
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::binary_search(m_Keywords.begin(), m_Keywords.end(), keyword);
}

void Material::SetShaderKeywords(std::vector<std::string> keywords) {
    // Sorting comes before unique, which drops equal neighbours only: B, A, B becomes A, B.
    // Comparing after the clean-up means the same set in another order is not a change.
    std::sort(keywords.begin(), keywords.end());
    keywords.erase(std::unique(keywords.begin(), keywords.end()), keywords.end());
    std::erase(keywords, std::string());
    if (keywords == m_Keywords) return;
    m_Keywords = std::move(keywords);
    Changed();
}

bool Material::SetPass(int pass) {
    if (pass != 0) return false;
    return render_internal::SetPassMaterial(SelfRef<Material>());
}

// [SECTION] Importer

namespace {

bool ParseColor(const nlohmann::json& v, Color& out) {
    if (v.is_string()) return Color::TryParseHtml(v.get<std::string>().c_str(), out);
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        // Alpha starts at 1, so [1, 0.5, 0] is opaque. The output is written only once the
        // components have all proved to be numbers.
        float c[4] = {0, 0, 0, 1};
        for (size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_number()) return false;
            c[i] = v[i].get<float>();
        }
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }
    return false;
}

bool ParseVector(const nlohmann::json& v, Vector4& out) {
    if (!v.is_array() || v.empty() || v.size() > 4) return false;
    // Components not given stay 0: [2, 3] becomes (2, 3, 0, 0). On a false return the output may
    // be partly filled.
    out = Vector4(0);
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) return false;
        out[static_cast<int>(i)] = v[i].get<float>();
    }
    return true;
}

Ref<Object> ImportMaterial(const std::vector<uint8_t>& bytes, AssetImportContext& ctx) {
    auto fail = [&](const std::string& why) {
        ctx.error = "Material " + ctx.path + ": " + why;
        return Ref<Object>();
    };
    // The last argument turns exceptions off, so malformed JSON comes back as a discarded value
    // and is reported like other errors.
    nlohmann::json j = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
    auto shaderIt = j.find("shader");
    if (shaderIt == j.end() || !shaderIt->is_string()) return fail("missing \"shader\"");
    Ref<Shader> shader = Shader::Find(shaderIt->get<std::string>());
    if (!shader) return fail("unknown shader '" + shaderIt->get<std::string>() + "'");
    auto mat = MakeRef<Material>(shader);

    // Textures come through the context's callback; without one, a material that names a texture
    // fails to import.
    auto loadTexture = [&](const nlohmann::json& v, Ref<Texture>& out) -> bool {
        if (!v.is_string()) return false;
        if (!ctx.loadDependency) return false;
        out = ctx.loadDependency(v.get<std::string>(), Type::Of<Texture2D>()).As<Texture>();
        return static_cast<bool>(out);
    };

    // The JSON library keeps object keys sorted, so fields apply by name and not in file order.
    // "color" comes before "colors", so a "_Color" in the second one wins.
    for (auto& [key, value] : j.items()) {
        if (key == "shader") continue;
        if (key == "color") {
            Color c;
            if (!ParseColor(value, c)) return fail("\"color\" is not a colour");
            mat->SetColor(c);
        } else if (key == "mainTexture") {
            Ref<Texture> t;
            if (!loadTexture(value, t)) return fail("main texture " + value.dump() + " not found");
            mat->SetMainTexture(t);
        } else if (key == "renderQueue") {
            if (!value.is_number_integer()) return fail("\"renderQueue\" must be an integer");
            mat->SetRenderQueue(value.get<int>());
        } else if (key == "floats" || key == "colors" || key == "vectors" || key == "textures") {
            if (!value.is_object()) return fail("\"" + key + "\" must be an object");
            for (auto& [name, v] : value.items()) {
                if (key == "floats") {
                    if (!v.is_number()) return fail("float " + name + " is not a number");
                    mat->SetFloat(name, v.get<float>());
                } else if (key == "colors") {
                    Color c;
                    if (!ParseColor(v, c)) return fail("colour " + name + " is not a colour");
                    mat->SetColor(name, c);
                } else if (key == "vectors") {
                    Vector4 vec;
                    if (!ParseVector(v, vec)) return fail("vector " + name + " is not 1 to 4 numbers");
                    mat->SetVector(name, vec);
                } else {
                    Ref<Texture> t;
                    if (!loadTexture(v, t)) return fail("texture " + name + " " + v.dump() + " not found");
                    mat->SetTexture(name, t);
                }
            }
        } else if (key == "keywords") {
            if (!value.is_array()) return fail("\"keywords\" must be a list of names");
            std::vector<std::string> keywords;
            for (auto& k : value) {
                if (!k.is_string()) return fail("keyword " + k.dump() + " is not a name");
                keywords.push_back(k.get<std::string>());
            }
            mat->SetShaderKeywords(std::move(keywords));
        } else {
            // A misspelt field stops the import, where passing over it would leave a value
            // silently unset.
            return fail("unknown field \"" + key + "\"");
        }
    }
    return mat;
}

} // namespace

// Called by RegisterEngineRender() (engine/render/RegisterEngineRender.cpp).
void RegisterMaterial() {
    TypeRegistry::Register<Material>();
    AssetImporters::Register("material", &ImportMaterial);
}

} // namespace engine

// ShaderGlobals: one property sheet for the process; changes mark a visual change.
#include "engine/render/ShaderGlobals.h"

#include "engine/core/ChangeTracker.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/internal/PropertySheet.h"

namespace engine {

namespace {
// The sheet is created on first use and is never deleted, so a setter or getter that runs during
// static destruction still finds it alive. All the static methods below share this one sheet.
render_internal::PropertySheet& Sheet() {
    static auto* sheet = new render_internal::PropertySheet();
    return *sheet;
}
} // namespace

void ShaderGlobals::SetTexture(std::string_view name, const Ref<Texture>& texture) {
    SetTexture(Shader::PropertyToID(name), texture);
}
// Stores and marks a change on each call, even for the same texture; the numeric setters compare
// first.
void ShaderGlobals::SetTexture(int id, const Ref<Texture>& texture) {
    Sheet().SetTexture(id, texture);
    ChangeTracker::MarkVisualChange();
}
void ShaderGlobals::SetColor(std::string_view name, const Color& color) { SetColor(Shader::PropertyToID(name), color); }
void ShaderGlobals::SetColor(int id, const Color& color) {
    const auto* old = Sheet().Find(id);
    // The type is compared as well as the numbers, so a Vector (1, 0, 0, 1) already stored under
    // the id does not count as the colour red, and the entry is rewritten as a Color.
    if (old && old->type == ShaderPropertyType::Color && old->value == color.ToVector4()) return;
    Sheet().Set(id, ShaderPropertyType::Color, color.ToVector4());
    ChangeTracker::MarkVisualChange();
}
void ShaderGlobals::SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
void ShaderGlobals::SetFloat(int id, float value) {
    const auto* old = Sheet().Find(id);
    if (old && old->type == ShaderPropertyType::Float && old->value.x == value) return;
    // A float sits in x with the rest zero, which is where GetFloat and the comparison above read
    // it.
    Sheet().Set(id, ShaderPropertyType::Float, Vector4(value, 0, 0, 0));
    ChangeTracker::MarkVisualChange();
}
void ShaderGlobals::SetVector(std::string_view name, const Vector4& value) {
    SetVector(Shader::PropertyToID(name), value);
}
void ShaderGlobals::SetVector(int id, const Vector4& value) {
    const auto* old = Sheet().Find(id);
    if (old && old->type == ShaderPropertyType::Vector && old->value == value) return;
    Sheet().Set(id, ShaderPropertyType::Vector, value);
    ChangeTracker::MarkVisualChange();
}

Ref<Texture> ShaderGlobals::GetTexture(std::string_view name) {
    const auto* v = Sheet().Find(Shader::PropertyToID(name));
    // A destroyed texture reads as null, though its entry stays in the sheet until it is replaced
    // or removed.
    return v && v->texture && !v->texture->IsDestroyed() ? v->texture : Ref<Texture>();
}
Color ShaderGlobals::GetColor(std::string_view name) {
    const auto* v = Sheet().Find(Shader::PropertyToID(name));
    // The stored type is not looked at: after SetFloat with 0.5, the colour under that name reads
    // (0.5, 0, 0, 0).
    return v ? Color(v->value.x, v->value.y, v->value.z, v->value.w) : Color::clear();
}
float ShaderGlobals::GetFloat(std::string_view name) {
    const auto* v = Sheet().Find(Shader::PropertyToID(name));
    return v ? v->value.x : 0.0f;
}

void ShaderGlobals::Clear() {
    // Clearing an empty sheet changes nothing on screen, so no change is marked.
    if (Sheet().empty()) return;
    Sheet().Clear();
    ChangeTracker::MarkVisualChange();
}

void ShaderGlobals::Remove(int id) {
    if (Sheet().Remove(id)) ChangeTracker::MarkVisualChange();
}
void ShaderGlobals::Remove(std::string_view name) { Remove(Shader::PropertyToID(name)); }

const render_internal::PropertyValue* ShaderGlobals::Find(int id) { return Sheet().Find(id); }

} // namespace engine

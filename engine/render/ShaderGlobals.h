// ShaderGlobals: shader values set for every material at once (a light texture that a second
// camera renders, the colour of the light). A material draws with, for each property its shader
// declares: the renderer's property block value, else the material's own value, else the global
// value set here, else the shader's default. Setting a global redraws the next frame.
#pragma once

#include "engine/render/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string_view>

namespace engine {

class Texture;

namespace render_internal {
struct PropertyValue;
}

class ENGINE_RENDER_API ShaderGlobals {
public:
    static void SetTexture(std::string_view name, const Ref<Texture>& texture);
    static void SetTexture(int id, const Ref<Texture>& texture);
    static void SetColor(std::string_view name, const Color& color);
    static void SetColor(int id, const Color& color);
    static void SetFloat(std::string_view name, float value);
    static void SetFloat(int id, float value);
    static void SetVector(std::string_view name, const Vector4& value);
    static void SetVector(int id, const Vector4& value);

    static Ref<Texture> GetTexture(std::string_view name);
    // Clear (0, 0, 0, 0) when never set.
    static Color GetColor(std::string_view name);
    static float GetFloat(std::string_view name);

    // Forgets every global value (tests; the app leaving a game that set them).
    static void Clear();
    // Forgets one global value (a game leaving takes back only what it set).
    static void Remove(int id);
    static void Remove(std::string_view name);

    // Internal: the value under the id, or null.
    static const render_internal::PropertyValue* Find(int id);
};

} // namespace engine

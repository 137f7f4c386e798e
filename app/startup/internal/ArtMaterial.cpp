// The shared art material, made on first use; it leans on the engine's built-in vertex-colour shader.
#include "app/startup/internal/ArtMaterial.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace PipkinApp {

engine::Ref<engine::Material> VertexColorArtMaterial() {
    // Never destroyed: it must not outlive the renderer at exit.
    static auto* material = new engine::Ref<engine::Material>();
    if (!*material)
        *material = engine::MakeRef<engine::Material>(engine::Shader::Find("Vumo Vumo/Core/Vertex Color Transparent"));
    return *material;
}

} // namespace PipkinApp

// The sky until the photo camera's sky arrives: a dome around the island drawn with the light
// cycle's two sky textures blended by its `Progress` (shader "Feldra/PlainSky"), and the holder of
// the moon: each frame it hands the moon its own position raised by `YOffset`.
#pragma once

#include "games/nature/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
class Mesh;
class Texture;
} // namespace engine

namespace Feldra {

class GAMES_NATURE_API PlainSky : public engine::Component {
public:
    static constexpr const char* kShaderName = "Feldra/PlainSky";

    // How far above the sky's own position the moon's holder stands.
    float YOffset = 0.0f;
    // The dome's radius; it is drawn behind everything, so only its direction matters.
    float Radius = 400.0f;

    // Registers the sky's shader (idempotent; the front door calls it).
    static void RegisterShader();
    // A sphere of the given radius around the sky's position, its v running from 0 at the horizon
    // (and everywhere below it) to 1 at the zenith (the sky textures are vertical gradients).
    static engine::Ref<engine::Mesh> MakeDome(float radius);

    // The material the dome draws with (made at Awake).
    const engine::Ref<engine::Material>& material() const { return m_Material; }

    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Material> m_Material;
    engine::Ref<engine::Texture> m_Current, m_Next;
    float m_Progress = -1.0f;
};

} // namespace Feldra

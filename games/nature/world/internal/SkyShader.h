// The sky's shaders (the moon's and the stand-in sky's) register alike: opaque, drawn in a given
// queue, with or without depth writes.
#pragma once

#include "engine/render/Shader.h"

#include <utility>
#include <vector>

namespace Feldra::internal {

inline void RegisterSkyShader(const char* name, const char* vertex, const char* fragment,
                              std::vector<engine::ShaderProperty> properties, int queue, bool zWrite) {
    engine::ShaderDesc d;
    d.name = name;
    d.vertexSource = vertex;
    d.fragmentSource = fragment;
    d.properties = std::move(properties);
    d.renderQueue = queue;
    d.blend = engine::BlendMode::Opaque;
    d.zWrite = zWrite;
    engine::Shader::Register(std::move(d));
}

} // namespace Feldra::internal

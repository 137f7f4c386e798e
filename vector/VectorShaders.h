// The two shaders the toolkit draws with, registered with the engine's shader set:
// - kVectorShader: vertex colours times the fill read through the settings table of a fill
//   atlas (gradients, textures and the white block for solid colours), premultiplied output;
// - kExpandEdgesShader (AtlasBuilder.h): a blit pass that spreads the colour of covered texels
//   into their transparent neighbours, so filtered sprite edges keep their colour.
// Leans on engine/render's Shader::Register.
//
// How the vector shader is fed (the engine's vertex has one texture-coordinate set):
//   uv (a_UV)        the fill-space coordinate of the vertex (GenerateShapeUVs)
//   normal.x         the vertex's row in the settings table (0: the white block)
//   colour           the geometry's tint
//   "_MainTex"       the atlas with its settings table in columns 0..2
//   "_UseSettingsTable" 1 when "_MainTex" holds such an atlas, 0 for plain vertex colours
//   "SKIP_ALPHA_PREMULTIPLY" 1 to write straight colour instead of colour times alpha
// Materials turn the toolkit's keywords into floats of the same name (EngineVectorRenderer).
#pragma once

namespace VumoVectorGraphics::VectorShaders {

inline constexpr const char* kVectorShader = "Vumo/VectorGraphics/Vector";
inline constexpr const char* kUseSettingsTable = "_UseSettingsTable";
inline constexpr const char* kSkipAlphaPremultiply = "SKIP_ALPHA_PREMULTIPLY";

// Registers both shaders once per process; later calls only put back a shader that was
// destroyed. Safe without a GL context (programs compile on first draw).
void Register();

} // namespace VumoVectorGraphics::VectorShaders

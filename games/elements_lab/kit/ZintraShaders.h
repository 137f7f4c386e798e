// The elements lab's shaders, registered by name with the engine; the game's materials
// (art/make_templates.py) name them. Every one of them takes "_Scale" as a scale of the mesh's own
// vertex positions (x, y, z; w unused), which is how the creature shrinks before an evolution and
// how shadows and splats stretch, without touching the mesh.
//   kBlobTexShader: the creature's body: "_MainTexture" times the vertex colour, tinted towards
//     "_Tint" by the tint's alpha (a glowing hot or pale cold creature). "_Progress" is declared so
//     that the three body materials take the same values; this one does not blend.
//   kBlobTex2TexShader: the body blending from "_MainTexture" to "_SecondTex" by "_Progress" (an
//     evolution towards an element of the same form).
//   kBlobTex2ColorShader: the body blending from "_MainTexture" to "_SecondColor" by "_Progress".
//   kGasCloudShader: one soft puff of a gas cloud ("_MainTex" alpha times "_Color" and the puff's
//     own colour), lit from above the creature's centre "_Center": towards the light it shines in
//     "_ShineColor" over "_ShineSize" units, away from it it darkens towards "_ShadowColor",
//     "_ShadowOffset" units below, over "_ShadowSize" units.
//   kGasFaceShader: the face of a gas creature: vertex colours times "_Color", blended.
//   kVertexColorShader: faces and props: their vertex colours times "_Color", opaque, unlit.
//   kMiniBlobShader: a mini creature's body: vertex colours times "_Color", softly rim-lit.
//   kSplatShader, kShadowShader, kParticleShader: "_MainTex" times "_Color" (and the vertex
//     colour), blended over the scene; the shadow and the splats sit just above the surface they
//     lie on, the particles are additive-ish glows drawn after them.
//   kIceShader: the ice block: "_Color", blended, brighter towards its rim.
// The physics debug lines' shader ("Lines/Colored Blended") is the shared physics kit's.
#pragma once

#include "games/elements_lab/Export.h"

namespace Zintra {

inline constexpr const char* kBlobTexShader = "Pipkin/Content/Zintra/BlobTex";
inline constexpr const char* kBlobTex2TexShader = "Pipkin/Content/Zintra/BlobTex2Tex";
inline constexpr const char* kBlobTex2ColorShader = "Pipkin/Content/Zintra/BlobTex2Color";
inline constexpr const char* kGasCloudShader = "Pipkin/Content/Zintra/GasCloud";
inline constexpr const char* kGasFaceShader = "Pipkin/Content/Zintra/GasFace";
inline constexpr const char* kVertexColorShader = "Pipkin/Content/Zintra/VertexColor";
inline constexpr const char* kMiniBlobShader = "Pipkin/Content/Zintra/MiniBlob";
inline constexpr const char* kSplatShader = "Pipkin/Content/Zintra/Splat";
inline constexpr const char* kIceShader = "Pipkin/Content/Zintra/Ice";
inline constexpr const char* kShadowShader = "Pipkin/Content/Zintra/Shadow";
inline constexpr const char* kParticleShader = "Pipkin/Content/Zintra/Particle";

// Registers every shader above; idempotent.
GAMES_ELEMENTS_LAB_API void RegisterZintraShaders();

} // namespace Zintra

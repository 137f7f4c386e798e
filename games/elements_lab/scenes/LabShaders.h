// The elements lab's shaders, registered by name with the engine ("Pipkin/Content/Zintra/<name>",
// the names the game's materials give), all unlit:
//   BlobTex        the creature's body: "_MainTexture" tinted towards "_Tint" by its alpha
//   BlobTex2Tex    the body blending from "_MainTexture" to "_SecondTex" by "_Progress"
//   BlobTex2Color  the body blending from "_MainTexture" to "_SecondColor" by "_Progress"
//   GasCloud       a gas cloud's puffs: "_MainTex" times "_Color" and the puff's colour, blended
//   GasFace        a gas element's face: vertex colours times "_Color", blended
//   VertexColor    faces and decorations: vertex colours times "_Color"
//   MiniBlob       a mini creature: "_Color", lighter where it faces the camera
//   Splat          splats: "_MainTex" times "_Color", blended
//   Ice            the ice block: "_Color", blended, lighter where it faces the camera
//   Shadow         the creature's shadow: "_MainTex" times "_Color", blended
//   Particle       effects: "_MainTex" times "_Color" and the particle's colour, blended
// Every one takes "_Scale" (x, y, z): the mesh is scaled by it about the object's origin.
#pragma once

#include "games/elements_lab/Export.h"

namespace Zintra {

inline constexpr const char* kLabShaderFolder = "Pipkin/Content/Zintra/";

// Registers the shaders; idempotent.
GAMES_ELEMENTS_LAB_API void RegisterLabShaders();

} // namespace Zintra

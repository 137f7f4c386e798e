// The lights of a camera render for lit programs: the per-renderer choice of lights, their
// uniforms, and the main light's shadow map. Private to engine/render.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/internal/DrawSource.h"
#include "engine/render/internal/GraphicsDevice.h"

#include <string>
#include <vector>

namespace engine {

class Camera;

namespace render_internal {

struct ShaderProgram;
struct LitLocations;

// The forms of lighting code a lit program is compiled for: 1 to kMaxLights lights added up (the
// first the main light's, dark when there is none), times the main light's shadow (none, one
// sample, 3 x 3 soft samples): form = (lights - 1) * 3 + shadow + 1.
inline constexpr int kLitForms = 15;
// What a lit program of that form declares in front of a fragment stage's source (see Shader.h).
std::string LitFragmentLibrary(int form);
// The form SetObjectLighting gives a renderer with these world bounds (null: lights chosen for
// the whole scene) in the render under way: what its program must be compiled for.
int ObjectLitForm(const Bounds* worldBounds, bool receiveShadows);
// Finds a lit program's uniforms and points its shadow sampler at the shadow unit; the program
// is in use.
void FindLitLocations(GLuint program, LitLocations& out);

// True while some light is enabled: lit pictures then depend on more than each renderer's own
// state, so frames are drawn whole.
bool LightsInScene();
// The main light casts a shadow and the quality settings allow it.
bool WantsShadowMap();

// One draw of a shadow caster: a mesh with its matrix, or world-space vertices.
struct ShadowCaster {
    DrawSource source;
    Matrix4x4 toWorld{1};
};
// Before a camera render that draws lit sources (and before its target is bound): takes the
// scene's lights and, when WantsShadowMap, draws the casters' depth from the main light over
// what the camera sees of `litBounds` (the lit renderers' world bounds together). Binds another
// framebuffer and viewport; the caller binds its own again.
void BeginLighting(const Camera& camera, const std::vector<ShadowCaster>& casters, const Bounds& litBounds);
// After the render: the shadow map is no longer offered.
void EndLighting();
// Sets the bound lit program's lights for a renderer with these world bounds (null: lights chosen
// for the whole scene, as immediate draws get them).
void SetObjectLighting(const ShaderProgram& program, const Bounds* worldBounds, bool receiveShadows);
// Frees the shadow map (the context is going).
void ReleaseLighting();

} // namespace render_internal
} // namespace engine

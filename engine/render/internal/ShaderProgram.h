// A shader's compiled GL program and the uniform locations the renderer sets. Private to
// engine/render.
#pragma once

#include "engine/render/internal/GraphicsDevice.h"

#include <vector>

namespace engine {

struct ShaderDesc;

namespace render_internal {

// Where a lit program takes the scene's lights and shadow (see Lighting.h); -1 when unused.
struct LitLocations {
    GLint ambient = -1, lightPosition = -1, lightColor = -1, lightSpot = -1, lightAtten = -1;
    GLint worldToShadow = -1, shadowParams = -1;
};

struct ShaderProgram {
    GpuHandle program;
    GLint objectToWorld = -1, matrixV = -1, matrixP = -1, matrixVP = -1;
    GLint bones = -1; // u_Bones[0] of a skinned variant
    struct Property {
        GLint location = -1;
        GLint scaleOffset = -1; // "_X_ST" of a texture
        GLint texelSize = -1;   // "_X_TexelSize" of a texture
        int unit = -1;          // texture unit of a texture property
    };
    std::vector<Property> properties; // parallel to the shader's declared properties
    bool isLit = false;
    LitLocations lit;
    bool failed = false;
    // A program handed to the driver by StartProgram whose outcome is not asked for yet (0: none).
    struct Pending {
        GLuint vertex = 0, fragment = 0, program = 0;
        uint32_t generation = 0; // the context's, as GraphicsDevice counts them
    } pending;
};

// Compiles the program of a description; on failure `failed` is set and the log goes to `log`.
void CompileProgram(const ShaderDesc& desc, ShaderProgram& out, std::string& log);
// The same with other sources (a variant) against the description's properties; `skinned` puts
// the skinning prelude in front of the vertex stage (Shader.h).
void CompileProgram(const ShaderDesc& desc, const std::string& vertexSource, const std::string& fragmentSource,
                    ShaderProgram& out, std::string& log, bool skinned = false);

// CompileProgram in two halves: StartProgram hands the stages and the link to the driver without
// waiting for them (a driver with a thread of its own compiles while the caller goes on), and
// FinishProgram asks how they went and fills in the rest, as CompileProgram would have.
void StartProgram(const std::string& vertexSource, const std::string& fragmentSource, ShaderProgram& out,
                  bool skinned = false);
void FinishProgram(const ShaderDesc& desc, ShaderProgram& out, std::string& log, bool skinned = false);

// The sources of the built-in shaders.
std::vector<ShaderDesc> BuiltinShaderDescs();
// The magenta program drawn in place of a shader that did not compile.
const ShaderProgram& ErrorProgram();

} // namespace render_internal
} // namespace engine

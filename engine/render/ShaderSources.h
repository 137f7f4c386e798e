// GLSL stages of the built-in shaders that other modules' shaders use as they are. Each is a
// stage body for the prelude Shader.h describes (inputs, matrices and o_Color come from there).
#pragma once

namespace engine::ShaderSources {

// Vertex stage without vertex colour: object space to clip space, and a_UV through the main
// texture's scale and offset (_MainTex_ST) into v_UV.
inline constexpr const char* kTexturedVertexNoColor = R"(
uniform vec4 _MainTex_ST;
out vec2 v_UV;
void main() {
    gl_Position = u_MatrixVP * (u_ObjectToWorld * vec4(a_Position, 1.0));
    v_UV = a_UV * _MainTex_ST.xy + _MainTex_ST.zw;
}
)";

// Vertex stage with vertex colour: as above, and a_Color into v_Color.
inline constexpr const char* kTexturedVertex = R"(
uniform vec4 _MainTex_ST;
out vec4 v_Color;
out vec2 v_UV;
void main() {
    gl_Position = u_MatrixVP * (u_ObjectToWorld * vec4(a_Position, 1.0));
    v_Color = a_Color;
    v_UV = a_UV * _MainTex_ST.xy + _MainTex_ST.zw;
}
)";

} // namespace engine::ShaderSources

// FadeTransitionVeil: the quad a fade shows in front of its camera, whose material alpha runs
// from From to To along half a cosine wave over Duration (frame time capped at 0.1 s a step, so
// a long frame advances it by at most that).
#pragma once

#include "framework/presentation/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace VumoNavigation {

class FRAMEWORK_PRESENTATION_API FadeTransitionVeil : public engine::Component {
public:
    float Duration() const { return m_Duration; }
    void SetDuration(float d) { m_Duration = d; }
    float To() const { return m_To; }
    void SetTo(float to) { m_To = to; }
    float From() const { return m_From; }
    // Also sets the alpha of the renderer's material colour.
    void SetFrom(float from);
    // The mesh renderer, made with the shared quad on first read.
    engine::Ref<engine::MeshRenderer> Renderer();
    void Init() {}
    engine::Routine Run();

protected:
    // The quad from (-1, -1) to (1, 1), shared by all veils.
    static engine::Ref<engine::Mesh> Mesh();
    // ((a - b) cos(pi t) + 1) / 2 with t clamped to 0..1: a to b for the pairs 0, 1 and 1, 0.
    static float SinEaseInOut(float t, float a, float b);

private:
    static void SetAlpha(const engine::Ref<engine::Material>& material, float alpha);

    static inline engine::Ref<engine::Mesh> s_Mesh;
    float m_Duration = 0.0f;
    float m_To = 0.0f;
    float m_From = 0.0f;
    engine::Ref<engine::MeshRenderer> m_Renderer;
};

} // namespace VumoNavigation

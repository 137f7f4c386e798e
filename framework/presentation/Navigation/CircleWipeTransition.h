// CircleWipeTransition: a screen-covering mesh with a circular hole that closes around a focus
// point over the old scene (direction Out, cubic ease-out) or opens over the new one (In, cubic
// ease-in), after an optional delay, with an optional sound: the closing wipe plays AudioClipIn,
// the opening one AudioClipOut, optionally pitched so the sound lasts as long as the wipe. Its
// camera draws after the screen's interface canvases, so the wipe covers them too.
//
// The mesh is a square ring of 94 vertices (4 outer corners, 90 rim points) and 282 indices,
// shared by all wipes and rewritten in place each frame. Its fill material reads "_Color",
// "_ColorMin", "_ColorMax", "_Position", "_PositionMin" and "_PositionMax" from a shared property
// block (shader "Vumo/Circle Wipe Fill").
//
// Create() copies the wipe template (GUID "b93d7f19fc40044f4b753e86bc77755f"), which the content
// builds with the template builder "VumoNavigation.CircleWipeTransition" (parameters: name,
// cameraDepth, duration, layer, delay, scalePitchWithDuration, the fill material and the two
// clips by asset path).
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/Navigation/SceneTransition.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Delegate.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <array>
#include <string>

namespace VumoNavigation {

class FRAMEWORK_PRESENTATION_API CircleWipeTransition : public SceneTransition {
public:
    static constexpr const char* kTemplateGuid = "b93d7f19fc40044f4b753e86bc77755f";
    static constexpr const char* kTemplateBuilder = "VumoNavigation.CircleWipeTransition";
    static constexpr const char* kFillShader = "Vumo/Circle Wipe Fill";
    static constexpr int _Resolution = 90;
    static constexpr int _VertexCount = 94;
    static constexpr int _TriangleCount = 282;

    // Two colours of the fill made from HTML colour texts.
    struct Swatch {
        engine::Color LightColor;
        engine::Color DarkColor;
        Swatch(const char* light, const char* dark);
    };

    engine::Event<engine::Ref<SceneController>, engine::Ref<SceneTransition>> WillTransitionIn;
    engine::Event<engine::Ref<SceneController>, engine::Ref<SceneTransition>> WillTransitionOut;

    CircleWipeTransition() = default;
    CircleWipeTransition(const CircleWipeTransition& other);

    static engine::Ref<CircleWipeTransition> Create();
    // Makes the template builder and the fill shader known (done by Create).
    static void RegisterTemplateBuilder();

    void SetAudioClipIn(engine::Ref<engine::AudioClip> clip) { m_AudioClipIn = std::move(clip); }
    void SetAudioClipOut(engine::Ref<engine::AudioClip> clip) { m_AudioClipOut = std::move(clip); }
    void SetScalePitchWithDuration(bool scale) { m_ScalePitchWithDuration = scale; }
    // Seconds before the wipe moves and its sound plays.
    void SetDelay(float delay) { m_Delay = delay; }
    // The hole's centre in the camera's viewport (0..1).
    void SetFocus(engine::Vector2 focus) { m_Focus = focus; }
    // The authored parts: the object with the camera and the one with the fill's mesh renderer.
    void SetParts(engine::Ref<engine::Transform> cameraTransform, engine::Ref<engine::Transform> fillTransform);

    void Start() override;
    engine::Routine Run() override;
    void OnSceneWillTransitionOut(const engine::Ref<SceneController>& sceneController,
                                  const engine::Ref<SceneTransition>& transition) override;
    void OnSceneDidTransitionOut(const engine::Ref<SceneController>& sceneController,
                                 const engine::Ref<SceneTransition>& transition) override;
    void OnSceneWillTransitionIn(const engine::Ref<SceneController>& sceneController,
                                 const engine::Ref<SceneTransition>& transition) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

    // Writes the ring for a hole of radius r*from + t*(r*to - r*from) around the focus into the
    // shared mesh, in `transform`'s space; r reaches the farthest corner of the camera's view.
    static void UpdateMesh(float from, float to, float t, const engine::Ref<engine::Transform>& transform,
                           const engine::Ref<engine::Camera>& camera, engine::Vector2 focus);
    // The shared mesh (made on first use), and its index list.
    static engine::Ref<engine::Mesh> SharedMesh();
    static const std::array<int, _TriangleCount>& Triangles();

private:
    void Init();
    void UpdateFillRenderer();

    static inline engine::MaterialPropertyBlock _Block;
    static inline std::vector<engine::Vector3> _Vertices;
    static inline engine::Ref<engine::Mesh> _Mesh;

    engine::Ref<engine::AudioClip> m_AudioClipIn;
    engine::Ref<engine::AudioClip> m_AudioClipOut;
    engine::Ref<engine::Transform> m_CameraTransform;
    engine::Ref<engine::Transform> m_FillTransform;
    bool m_ScalePitchWithDuration = false;
    engine::Ref<engine::Camera> m_Camera;
    bool m_IsInitialized = false;
    engine::Ref<engine::MeshFilter> m_FillFilter;
    engine::Ref<engine::MeshRenderer> m_FillRenderer;
    float m_Delay = 0.0f;
    engine::Vector2 m_Focus{0.5f, 0.5f};
};

} // namespace VumoNavigation

/*
 * Runs one highlight tile: it finds the tile's parts, sets up the play widget and music, and plays
 * the reveal in or out. Awake collects the parts, Initialize fills them, and TransitionIn or
 * TransitionOut then starts TransitionAsync, which updates the blocker mesh frame by frame. Each
 * direction keeps its progress in a shared Transition, so OnEnable can start the routine again
 * after the tile was switched off. The run counter in that state ends an older routine as soon as
 * a newer one takes over. A tile that has left destroys its own object.
 */
#include "menu/view/MenuViewHighlight.h"

#include "menu/controls/MenuExtensions.h"
#include "menu/widget/CancelButton.h"

#include "framework/core/Easing/Quartic.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeOf.h"

#include <algorithm>

namespace PipkinBundle::Menu::View {

using engine::Ref;

// Fills in only the parts that were not set, and searches switched-off children too. Parts that
// are not found stay null, which the other methods check for.
void MenuViewHighlight::Awake() {
    if (!m_HighlightCamera) m_HighlightCamera = GetComponentInChildren<engine::Camera>(true);
    if (!m_HighlightCamera) {
        auto cam = Extensions::TransformExtensions::FindOrCreateChild(transform(), "Camera");
        // Ten units back, so that the tile's own plane lies in front of the new camera.
        cam->SetLocalPosition({0, 0, -10});
        m_HighlightCamera = cam->gameObject()->AddComponent<engine::Camera>();
    }
    // The first image of the tile's own, not one of its play widget's cancel overlay.
    if (!m_IconBackgroundPanel)
        for (const auto& image : GetComponentsInChildren<engine::Image>(true))
            if (!image->GetComponentInParent<Widget::CancelButton>(true)) {
                m_IconBackgroundPanel = image;
                break;
            }
    if (!m_BlockerMeshRenderer)
        for (const auto& r : GetComponentsInChildren<engine::MeshRenderer>(true))
            if (r->gameObject()->name() == "Blocker") m_BlockerMeshRenderer = r;
    // The filter is taken from the same object as the renderer, since it supplies the mesh that
    // the renderer draws.
    if (m_BlockerMeshRenderer && !m_BlockerMeshFilter)
        m_BlockerMeshFilter = m_BlockerMeshRenderer->gameObject()->GetComponent<engine::MeshFilter>();
    FindSounds();
    if (!m_PlayButtonController)
        for (const auto& c : GetComponentsInChildren<engine::Component>(true))
            if (dynamic_cast<IMenuModuleWidgetController*>(c.get())) {
                // The first component that implements the interface is taken. It is held as a
                // plain component and cast back in PlayButton.
                m_PlayButtonController = c;
                break;
            }
    // One stored delegate, so Initialize and OnDestroy can remove exactly what was added.
    m_PlayHandler = engine::Delegate<void()>(this, &MenuViewHighlight::OnPlayPressed);
}

// The tile's music is the element named "Music" and its play sounds the collection named
// "PlaySounds" below it, unless given.
void MenuViewHighlight::FindSounds() {
    // Runs from Awake and again from Initialize, which picks up sounds placed below the tile in
    // between. A sound found earlier is kept; among several of the same name the last one wins.
    if (!m_MusicAudioSetElement)
        for (const auto& e : GetComponentsInChildren<VumoAudio::AudioSetElement>(true))
            if (e->gameObject()->name() == "Music") m_MusicAudioSetElement = e;
    if (!m_PlayAudioSetElementCollection)
        for (const auto& c : GetComponentsInChildren<VumoAudio::AudioSetElementCollection>(true))
            if (c->gameObject()->name() == "PlaySounds") m_PlayAudioSetElementCollection = c;
}

// Null both when no controller is set and when the component is of another kind, so callers need a
// single check.
IMenuModuleWidgetController* MenuViewHighlight::PlayButton() const {
    return dynamic_cast<IMenuModuleWidgetController*>(m_PlayButtonController.get());
}

float MenuViewHighlight::BlockerMeshDistance() const {
    if (!m_BlockerMeshRenderer || !m_HighlightCamera) return CircularBlockerMeshGenerator::DefaultDepth;
    // The blocker's depth as the camera sees it. With an unscaled camera at z -10 and the blocker
    // at z 0, both unrotated, this gives 10.
    return m_HighlightCamera->transform()->InverseTransformPoint(m_BlockerMeshRenderer->transform()->position()).z;
}

CircularBlockerMeshGenerator& MenuViewHighlight::BlockerMeshGenerator() {
    // The depth and camera are read once, at the first call, so both must be in place by then. The
    // centre given here is only a start value; both transitions set Focus before they run.
    if (!m_BlockerMeshGenerator)
        m_BlockerMeshGenerator.emplace(CircularBlockerMeshGenerator::MeshGeneration::Both,
                                       engine::Vector3(0.5f, 0.5f, BlockerMeshDistance()), m_HighlightCamera, 0.0f, 90);
    return *m_BlockerMeshGenerator;
}

void MenuViewHighlight::Initialize(const std::string&, const engine::Color& color, const Ref<engine::AudioClip>& music,
                                   std::shared_ptr<Widget::IMenuModuleWidgetConfig> config) {
    FindSounds();
    if (m_IconBackgroundPanel) m_IconBackgroundPanel->SetColor(color);
    if (auto* button = PlayButton()) {
        // Removed before it is added, so initializing a tile twice does not play its press sounds
        // twice.
        button->PlayAction.Remove(m_PlayHandler);
        button->PlayAction.Add(m_PlayHandler);
        button->SetIconColor(color);
        button->Enable(std::move(config));
    }
    // A null clip is allowed: FadeInMusic then does nothing and the tile stays silent.
    if (m_MusicAudioSetElement) m_MusicAudioSetElement->AudioClip = music;
}

// Expects Initialize to have run. The outer mesh is set before the routine starts, so the tile is
// covered from the beginning, and fade is left false, so the panel stays clear.
void MenuViewHighlight::TransitionIn(float duration, const engine::Vector2& focus, int layer, int drawOrder) {
    SetLayer(layer);
    if (m_HighlightCamera) m_HighlightCamera->SetDepth(static_cast<float>(drawOrder));
    BlockerMeshGenerator().Focus = focus;
    FadeInMusic(duration);
    SetBlockerMesh(BlockerMeshGenerator().OuterMesh);
    SetFadeAlpha(0);
    SetPlayButtonAlpha(0);
    m_In = std::make_shared<Transition>();
    m_In->duration = duration;
    StartCoroutine(TransitionAsync(m_In, true));
}

void MenuViewHighlight::TransitionOut(float duration, const engine::Vector2& focus, int layer, int drawOrder) {
    SetLayer(layer);
    // The play widget is disabled at once, not when the tile has gone.
    Shutdown();
    if (m_HighlightCamera) m_HighlightCamera->SetDepth(static_cast<float>(drawOrder));
    BlockerMeshGenerator().Focus = focus;
    // The music is gone halfway through: a transition of 0.6 seconds fades it in 0.3.
    FadeOutMusic(duration / 2);
    SetBlockerMesh(BlockerMeshGenerator().InnerMesh);
    // The older routine compares its own number with this one after its next frame and returns
    // before it can destroy the tile.
    if (m_Out) ++m_Out->run; // stops the running one
    m_Out = std::make_shared<Transition>();
    m_Out->duration = duration;
    m_Out->fade = true;
    StartCoroutine(TransitionAsync(m_Out, false));
}

engine::Routine MenuViewHighlight::TransitionAsync(std::shared_ptr<Transition> state, bool entering) {
    // Each start of the routine takes a new number, so of several routines on the same state only
    // the latest goes on.
    const int run = ++state->run;
    // The start time is set once per transition. A routine started again by OnEnable counts from
    // the original start, including the time the tile was off.
    if (!state->started) {
        state->started = true;
        state->start = engine::Time::time();
    }
    // With a duration of 0 the loop is skipped, which also avoids dividing by zero, and the end
    // state is set directly.
    while (engine::Time::time() < state->start + state->duration) {
        const float share = (engine::Time::time() - state->start) / state->duration;
        const float t = std::clamp(VumoEasing::Quartic::EaseInOut(0, 1, share), 0.0f, 1.0f);
        BlockerMeshGenerator().UpdateMeshes(t);
        // Example: 0.3 seconds into a leaving transition of 0.6, share is 0.5, the ease gives 0.5
        // and the panel gets an alpha of 0.25.
        if (state->fade) SetFadeAlpha(t * 0.5f);
        co_await engine::NextFrame();
        if (state->run != run) co_return;
    }
    BlockerMeshGenerator().UpdateMeshes(1);
    if (state->fade) SetFadeAlpha(0.5f);
    // Lets the finished state be drawn for one frame before the blocker or the tile is taken away.
    co_await engine::NextFrame();
    if (state->run != run) co_return;
    if (entering) {
        SetBlockerMesh(nullptr);
        // Only if the field still holds this state; a later TransitionIn may have put its own
        // there.
        if (m_In == state) m_In.reset();
    } else {
        if (m_Out == state) m_Out.reset();
        engine::Object::Destroy(gameObject());
    }
}

// A tile switched off mid-transition picks it up where it stopped.
void MenuViewHighlight::OnEnable() {
    // Leaving comes first, so a tile sent out while still entering does not start to enter again.
    // At the first switch-on both are null and nothing runs.
    if (m_Out) StartCoroutine(TransitionAsync(m_Out, false));
    else if (m_In) {
        FadeInMusic(0.5f);
        StartCoroutine(TransitionAsync(m_In, true));
    }
}

void MenuViewHighlight::DoReselect() {
    if (m_PlayButtonBouncer) m_PlayButtonBouncer->Bounce();
    if (m_LogoBouncer) m_LogoBouncer->Bounce();
}

// Disables the play widget and leaves the tile standing; only a finished TransitionOut destroys
// it.
void MenuViewHighlight::Shutdown() {
    if (auto* button = PlayButton()) button->Disable();
}

void MenuViewHighlight::FadeInMusic(float duration) {
    if (m_MusicAudioSetElement && m_MusicAudioSetElement->AudioClip) m_MusicAudioSetElement->FadeIn(duration);
}

void MenuViewHighlight::FadeOutMusic(float duration) {
    if (m_MusicAudioSetElement) m_MusicAudioSetElement->FadeOut(duration);
}

void MenuViewHighlight::SetLayer(int layerId) {
    Extensions::SceneObjectExtensions::SetLayer(gameObject(), layerId);
    // Layer 10 gives the mask 1024, layer 11 gives 2048. The camera then draws that one layer, so
    // the objects and the mask must change together. The number has to stay below 32.
    if (m_HighlightCamera) m_HighlightCamera->SetCullingMask(1 << layerId);
}

// Set once per transition, after which only the mesh itself is updated. Null takes the blocker
// away.
void MenuViewHighlight::SetBlockerMesh(const Ref<engine::Mesh>& mesh) {
    if (m_BlockerMeshFilter) m_BlockerMeshFilter->SetSharedMesh(mesh);
}

void MenuViewHighlight::SetFadeAlpha(float alpha) {
    if (!m_FadePanel) return;
    // Only the alpha changes; the panel keeps the colour it was given.
    auto c = m_FadePanel->color();
    c.a = std::clamp(alpha, 0.0f, 1.0f);
    m_FadePanel->SetColor(c);
}

void MenuViewHighlight::SetPlayButtonAlpha(float alpha) {
    if (auto* button = PlayButton()) button->SetAlpha(alpha);
}

// Answers a press with sound and bounces only; starting the module is not done here.
void MenuViewHighlight::OnPlayPressed() {
    if (m_PlayAudioSetElementCollection) m_PlayAudioSetElementCollection->Play();
    if (m_LogoBouncer) m_LogoBouncer->Bounce();
    if (m_PlayButtonBouncer) m_PlayButtonBouncer->Bounce();
}

void MenuViewHighlight::OnDestroy() {
    // The handler is bound to this tile, so it must not stay in PlayAction after the tile has
    // gone.
    if (auto* button = PlayButton()) button->PlayAction.Remove(m_PlayHandler);
}

// A new field that refers to a part of the tile needs its own line here, or a copy would keep
// working on the original's part.
void MenuViewHighlight::OnAfterInstantiate(const engine::CloneMap& map) {
    map.Remap(m_HighlightCamera);
    map.Remap(m_BlockerMeshRenderer);
    map.Remap(m_IconBackgroundPanel);
    map.Remap(m_PlayButtonController);
    map.Remap(m_PlayButtonBouncer);
    map.Remap(m_LogoBouncer);
    map.Remap(m_FadePanel);
    map.Remap(m_MusicAudioSetElement);
    map.Remap(m_PlayAudioSetElementCollection);
    map.Remap(m_BlockerMeshFilter);
}

// Called by RegisterMenu() (menu/RegisterMenu.cpp).
void RegisterMenuViewHighlight() { engine::TypeRegistry::Register<MenuViewHighlight>(); }

} // namespace PipkinBundle::Menu::View

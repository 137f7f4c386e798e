// MenuViewHighlight: the root of a module's highlight tile. The menu view initializes it (colour,
// music, play widget) and moves it in and out with the circular reveal: the tile is put on its own
// engine layer, seen only by its own camera, and a blocker mesh in front of that camera (the ring
// while entering, the disc while leaving) grows from the tapped icon with a quartic ease; a leaving
// tile darkens to half and is destroyed when its transition ends. Every part is optional.
#pragma once

#include "menu/Export.h"

#include "menu/controls/Scaleable.h"
#include "menu/view/CircularBlockerMeshGenerator.h"
#include "menu/widget/IMenuModuleWidgetController.h"

#include "framework/presentation/Audio/AudioSetElement.h"
#include "framework/presentation/Audio/AudioSetElementCollection.h"

#include "engine/core/Component.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"

#include <memory>
#include <optional>

namespace PipkinBundle::Menu::View {

class MENU_API MenuViewHighlight : public engine::Component {
public:
    engine::Ref<engine::Camera> m_HighlightCamera;
    engine::Ref<engine::MeshRenderer> m_BlockerMeshRenderer;
    engine::Ref<engine::Image> m_IconBackgroundPanel;
    engine::Ref<engine::Component> m_PlayButtonController; // an IMenuModuleWidgetController
    engine::Ref<Controls::ScaleableBouncer> m_PlayButtonBouncer;
    engine::Ref<Controls::ScaleableBouncer> m_LogoBouncer;
    engine::Ref<engine::Image> m_FadePanel;
    engine::Ref<VumoAudio::AudioSetElement> m_MusicAudioSetElement;
    engine::Ref<VumoAudio::AudioSetElementCollection> m_PlayAudioSetElementCollection;
    engine::Ref<engine::MeshFilter> m_BlockerMeshFilter;
    std::optional<CircularBlockerMeshGenerator> m_BlockerMeshGenerator;

    bool TransitionInRunning() const { return static_cast<bool>(m_In); }
    bool TransitionOutRunning() const { return static_cast<bool>(m_Out); }

    void Initialize(const std::string& identifier, const engine::Color& backgroundColor,
                    const engine::Ref<engine::AudioClip>& music,
                    std::shared_ptr<Widget::IMenuModuleWidgetConfig> playButtonWidgetContent);
    void TransitionIn(float duration, const engine::Vector2& focus, int layer, int drawOrder);
    void TransitionOut(float duration, const engine::Vector2& focus, int layer, int drawOrder);
    void DoReselect();
    void Shutdown();
    void FadeInMusic(float duration = 0);
    void FadeOutMusic(float duration);
    void SetLayer(int layerId);
    void SetBlockerMesh(const engine::Ref<engine::Mesh>& mesh);
    void SetFadeAlpha(float alpha);
    void SetPlayButtonAlpha(float alpha);
    // The meshes of the reveal (made on first use).
    CircularBlockerMeshGenerator& BlockerMeshGenerator();

    void Awake() override;
    // A copy's references to parts of the copied tree lead to the copy's own parts.
    void OnAfterInstantiate(const engine::CloneMap& map) override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    struct Transition {
        float duration = 0;
        bool fade = false;
        bool started = false;
        float start = 0;
        int run = 0;
    };
    engine::Routine TransitionAsync(std::shared_ptr<Transition> state, bool entering);
    void OnPlayPressed();
    void FindSounds();
    IMenuModuleWidgetController* PlayButton() const;
    float BlockerMeshDistance() const;

    std::shared_ptr<Transition> m_In, m_Out;
    engine::Delegate<void()> m_PlayHandler;
};

} // namespace PipkinBundle::Menu::View

// The title logo of the home screen: the maker's mark and the game's title fade and settle in
// and out, the bird flies in, idles among four clips and flies off, and a sideways drag scrolls
// the time of day (0.1 time unit per pixel, arriving with an exponential ease).
#pragma once

#include "games/nature/Export.h"

#include "games/nature/gui/GuiHooks.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string>

namespace engine {
class Animation;
class Material;
class Renderer;
class ParticleSystem;
} // namespace engine

namespace Feldra::Runtime::Gui {

class GAMES_NATURE_API LogoController : public engine::Component {
public:
    engine::Ref<engine::Transform> LogoWexo;
    engine::Ref<engine::Transform> LogoNature;
    engine::Ref<engine::Animation> birdAnimator;
    engine::Ref<engine::Renderer> birdRender;
    // The bird's six clips, by name (each is played by it and waited for by its length).
    std::string birdFlyIn = "FlyIn", birdFlyOut = "FlyOff", birdIdle = "Idle", birdLookAround = "LookAround",
                birdPick1 = "Pick1", birdPick2 = "Pick2";
    engine::Ref<engine::Material> wexoMat, natureMat;
    engine::AnimationCurve FadeInCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve FadeOutCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float wexoOrgScale = 1.0f, natureOrgScale = 1.0f;
    engine::Ref<engine::Renderer> wexoRend, natureRend;
    TouchRef touch;
    engine::Vector2 lastTouchPos{0, 0};
    float timeScrollTarget = 0.0f;
    float timeScroll = 0.0f;
    // The draws of the bird's idle choice; the scene may seed it.
    std::function<int(int count)> drawChoice;

    void Start() override;
    void Update() override;
    void Show();
    void Hide();
    bool FadeInWexo(float progress);
    bool FadeInNature(float progress);
    bool FadeOutWexo(float progress);
    bool FadeOutNature(float progress);
    void onTouch(const TouchList& touches);
    engine::Routine ShowBird();
    engine::Routine BirdIdleLoop();
    engine::Routine HideBird();
    // The idle choice after `previous` (-1 for none): never the same twice unless twelve draws repeat it.
    int NextIdleChoice(int previous);
    // The clip the bird is playing (for what watches the home screen).
    const std::string& currentClip() const { return m_CurrentClip; }

private:
    void Play(const std::string& clip, float fade);
    float ClipLength(const std::string& clip) const;
    bool m_Listening = false;
    std::string m_CurrentClip;
};

// Receives the bird clips' events and plays their sounds.
class GAMES_NATURE_API LogoBirdSoundController : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> PickEffect;
    void OnPick();
    void OnFlyIn();
    void OnFlyOff();
    // Makes the clips' "OnPick", "OnFlyIn" and "OnFlyOff" reach the controller (once a process).
    static void RegisterEvents();
};

} // namespace Feldra::Runtime::Gui

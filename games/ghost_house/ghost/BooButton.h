// The boo button: an animated on-screen button showing one of three scare levels, chosen from the
// ghost's nearness to the victim and the victim's nervousness. It plays a heartbeat while the
// current victim is nervous and, pressed, announces a boo aimed at the victim and plays its press
// animation; it then stays disabled until one of a fixed set of game events enables it again.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/base/Container.h"
#include "games/ghost_house/kit/LightComponents.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
class GameObject;
class Mesh;
class MeshFilter;
} // namespace engine

namespace Wispen {

class GhostContainer;
class TouchInputParser;

class GAMES_GHOST_HOUSE_API BooButtonContainer : public Container {
public:
    enum class ButtonState { DEFAULT = 0, MEDIUM_SCARY = 1, LARGE_SCARY = 2 };
    using BooButtonDelegate = std::function<void()>;

    // How the button reaches a spawned victim: whether it is nervous now, and handing it the two
    // callbacks it calls as it turns nervous and calm. Filled by the victims; unset, a spawned
    // object counts as a calm victim that never calls back.
    static inline std::function<bool(engine::GameObject&)> victimIsNervous;
    static inline std::function<void(engine::GameObject&, BooButtonDelegate nervous, BooButtonDelegate calm)>
        bindVictim;

    AnimListPtr defaultStateStartAnimations = std::make_shared<AnimList>(),
                defaultStateLoopAnimations = std::make_shared<AnimList>(),
                defaultStatePressAnimations = std::make_shared<AnimList>(),
                mediumScareStateStartAnimations = std::make_shared<AnimList>(),
                mediumScareStateLoopAnimations = std::make_shared<AnimList>(),
                mediumScareStatePressAnimations = std::make_shared<AnimList>(),
                largeScareStateStartAnimations = std::make_shared<AnimList>(),
                largeScareStateLoopAnimations = std::make_shared<AnimList>(),
                largeScareStatePressAnimations = std::make_shared<AnimList>();
    std::vector<std::string> messagesForEnableTouch{"SmallBooFinished", "AfterScare", "AfterSpotted", "Switched Room",
                                                    "GhostRevealed"};
    engine::AudioSource* heartBeat = nullptr;
    // The face shown for each level (none: the animations alone show it).
    engine::MeshFilter* face = nullptr;
    engine::Ref<engine::Mesh> faces[3];

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnPress();
    void EnableTouch();
    void DisableTouch();
    void OnFarState();
    void OnCloseVisibleState();
    void OnCloseHiddenState();
    void UpdateVictim(engine::GameObject* spawned);
    void PlayHeartBeat();
    void StopHeartBeat();

    ButtonState state() const { return m_State; }
    // A victim is within the boo's reach (the ghost's last notification was a close one).
    bool victimInReach() const { return m_VictimInReach; }
    bool touchEnabled() const { return m_TouchEnabled; }
    // The player started last (for checks): "start", "loop" or "press" of the state shown.
    const AnimateQueued* lastPlayed() const { return m_LastPlayed; }
    const AnimateQueued* Player(ButtonState s, int kind) const; // kind 0 start, 1 loop, 2 press
    bool hasGhost() const { return m_Ghost != nullptr; }

private:
    engine::Routine FindGhost();
    engine::Routine Animating(float seconds);
    void StartAnimationCoroutine(AnimateQueued* player);
    void AnimateStart();
    void AnimateLoop();
    void AnimatePress();
    void AnimateOnStateChanged();
    bool VictimNervous();
    void BindVictim(engine::GameObject& victim);

    BooButtonDelegate PostAnimationDelegate;
    TouchInputParser* touchInputParser = nullptr;
    std::unique_ptr<AnimateQueued> players[3][3];
    ButtonState m_State = ButtonState::DEFAULT, m_PreviousState = ButtonState::DEFAULT;
    bool m_VictimInReach = false;
    GhostContainer* m_Ghost = nullptr;
    engine::Ref<engine::GameObject> m_Victim;
    bool m_TouchEnabled = true;
    const AnimateQueued* m_LastPlayed = nullptr;
    // Held by the callbacks handed to a victim, which may outlive the button.
    std::shared_ptr<BooButtonContainer*> m_Self = std::make_shared<BooButtonContainer*>(this);
};

} // namespace Wispen

// MeshAnimatorMultiplexer: treats the layered animators below it as alternative states of one
// visual, addressed by dotted keys (an animator on In directly below is "In", one on Intro below
// Buttons is "Buttons.Intro"). Exactly one, the active animator, is switched on; every other one
// is stopped and its object switched off. Only animators whose object layer is in LayerMask take
// part (layer 31 never does). The key tables are built on first use and again after the mask
// changes or Invalidate.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/MeshAnimation/Mesh/MeshAnimator.h"

#include "engine/core/Component.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace VumoMesh {

// Animator: only the active animator is shown; Everything: all stay shown (authoring tool only).
enum class MeshAnimatorMultiplexerEditMode : int32_t { Animator = 0, Everything = 1 };
enum class MeshAnimatorMultiplexerState : int32_t { Unknown = 0, Generate = 1, Ready = 2 };

class FRAMEWORK_PRESENTATION_API MeshAnimatorMultiplexer : public engine::Component {
public:
    using Block = std::function<void(const engine::Ref<MeshAnimator>&)>;

    MeshAnimatorMultiplexer() = default;
    MeshAnimatorMultiplexer(const MeshAnimatorMultiplexer& other);

    // The active animator; none when the stored one is no longer keyed (it is cleared).
    engine::Ref<MeshAnimator> Animator();
    const std::vector<engine::Ref<MeshAnimator>>& Animators();
    const std::map<std::string, engine::Ref<MeshAnimator>>& AnimatorsByKey();
    const std::vector<std::string>& Keys();
    const std::unordered_map<engine::Ref<MeshAnimator>, std::string>& KeysByAnimator();
    // Reads Animator in the app, whatever is stored.
    MeshAnimatorMultiplexerEditMode EditMode() const { return MeshAnimatorMultiplexerEditMode::Animator; }
    void SetEditMode(MeshAnimatorMultiplexerEditMode mode) { m_EditMode = mode; }
    int LayerMask() const { return m_LayerMask; }
    // A different mask makes the tables be built again.
    void SetLayerMask(int mask);
    MeshAnimatorMultiplexerState State() const { return m_State; }

    // The animator under the key, or none.
    engine::Ref<MeshAnimator> GetAnimator(const std::string& key);
    bool Contains(const engine::Ref<MeshAnimator>& animator);
    bool Contains(const std::string& key);
    // The animator's key, or empty when it is not keyed.
    std::string GetKey(const engine::Ref<MeshAnimator>& animator);

    // Switching: the chosen animator is switched on and given the activate step, every other
    // keyed animator is switched off and stopped; the chosen one becomes the active one. None
    // switches all off.
    void Solo(const engine::Ref<MeshAnimator>& animator);
    void Jump(const engine::Ref<MeshAnimator>& animator);
    void Jump(const engine::Ref<MeshAnimator>& animator, int frame);
    void Play(const engine::Ref<MeshAnimator>& animator);
    void Play(const engine::Ref<MeshAnimator>& animator, int frame);
    void Stop(const engine::Ref<MeshAnimator>& animator);
    void Stop(const engine::Ref<MeshAnimator>& animator, int frame);
    void Apply(const engine::Ref<MeshAnimator>& animator, const Block& activate, const Block& deactivate);
    void Toggle(const engine::Ref<MeshAnimator>& animator, bool enabled);

    void Generate();
    // The dotted path from the multiplexer to the animator's object; empty for none, for the
    // multiplexer's own object and for an animator that is not below it.
    std::string GenerateKey(const engine::Ref<MeshAnimator>& animator) const;
    // Builds the tables when they are not built.
    void Check();
    void Invalidate() { m_State = MeshAnimatorMultiplexerState::Unknown; }

    void Awake() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

private:
    engine::Ref<MeshAnimator> m_Animator;
    std::vector<engine::Ref<MeshAnimator>> m_Animators;
    std::map<std::string, engine::Ref<MeshAnimator>> m_AnimatorsByKey;
    MeshAnimatorMultiplexerEditMode m_EditMode = MeshAnimatorMultiplexerEditMode::Animator;
    std::vector<std::string> m_Keys;
    std::unordered_map<engine::Ref<MeshAnimator>, std::string> m_KeysByAnimator;
    int m_LayerMask = 0;
    MeshAnimatorMultiplexerState m_State = MeshAnimatorMultiplexerState::Unknown;
};

} // namespace VumoMesh

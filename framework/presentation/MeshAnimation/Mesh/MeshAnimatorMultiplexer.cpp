// MeshAnimatorMultiplexer: the key tables and the switching operations.
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimatorMultiplexer.h"

#include "framework/presentation/MeshAnimation/Mesh/Internal/LayerMaskExtensions.h"

#include "engine/core/GameObject.h"

namespace VumoMesh {

MeshAnimatorMultiplexer::MeshAnimatorMultiplexer(const MeshAnimatorMultiplexer& other)
    : engine::Component(other), m_Animator(other.m_Animator), m_EditMode(other.m_EditMode),
      m_LayerMask(other.m_LayerMask) {}

void MeshAnimatorMultiplexer::Check() {
    if (m_State == MeshAnimatorMultiplexerState::Unknown) Generate();
}

void MeshAnimatorMultiplexer::Generate() {
    m_State = MeshAnimatorMultiplexerState::Generate;
    m_AnimatorsByKey.clear();
    m_KeysByAnimator.clear();
    m_Animators.clear();
    m_Keys.clear();
    auto go = gameObject();
    if (go) {
        for (auto& animator : go->GetComponentsInChildren<MeshAnimator>(true)) {
            if (!Internal::LayerMaskExtensions::Contains(m_LayerMask, engine::Ref<engine::Component>(animator)))
                continue;
            std::string key = GenerateKey(animator);
            if (key.empty() || m_AnimatorsByKey.count(key)) continue;
            m_AnimatorsByKey.emplace(key, animator);
            m_KeysByAnimator.emplace(animator, key);
            m_Animators.push_back(animator);
            m_Keys.push_back(key);
        }
    }
    m_State = MeshAnimatorMultiplexerState::Ready;
    Solo(m_Animator);
}

std::string MeshAnimatorMultiplexer::GenerateKey(const engine::Ref<MeshAnimator>& animator) const {
    if (!animator) return {};
    const engine::Transform* self = transform().get();
    const engine::Transform* t = animator->transform().get();
    if (!self || !t || t == self) return {};
    std::string key;
    for (; t && t != self; t = t->parentPtr()) {
        const std::string& name = t->gameObjectPtr()->name();
        key = key.empty() ? name : name + "." + key;
    }
    return t == self ? key : std::string();
}

engine::Ref<MeshAnimator> MeshAnimatorMultiplexer::Animator() {
    if (m_Animator && !Contains(m_Animator)) m_Animator.reset();
    return m_Animator;
}

const std::vector<engine::Ref<MeshAnimator>>& MeshAnimatorMultiplexer::Animators() {
    Check();
    return m_Animators;
}

const std::map<std::string, engine::Ref<MeshAnimator>>& MeshAnimatorMultiplexer::AnimatorsByKey() {
    Check();
    return m_AnimatorsByKey;
}

const std::vector<std::string>& MeshAnimatorMultiplexer::Keys() {
    Check();
    return m_Keys;
}

const std::unordered_map<engine::Ref<MeshAnimator>, std::string>& MeshAnimatorMultiplexer::KeysByAnimator() {
    Check();
    return m_KeysByAnimator;
}

void MeshAnimatorMultiplexer::SetLayerMask(int mask) {
    if (m_LayerMask == mask) return;
    m_LayerMask = mask;
    m_State = MeshAnimatorMultiplexerState::Unknown;
}

engine::Ref<MeshAnimator> MeshAnimatorMultiplexer::GetAnimator(const std::string& key) {
    Check();
    auto it = m_AnimatorsByKey.find(key);
    return it == m_AnimatorsByKey.end() ? engine::Ref<MeshAnimator>() : it->second;
}

bool MeshAnimatorMultiplexer::Contains(const engine::Ref<MeshAnimator>& animator) {
    if (!animator) return false;
    Check();
    return m_KeysByAnimator.count(animator) > 0;
}

bool MeshAnimatorMultiplexer::Contains(const std::string& key) {
    Check();
    return m_AnimatorsByKey.count(key) > 0;
}

std::string MeshAnimatorMultiplexer::GetKey(const engine::Ref<MeshAnimator>& animator) {
    if (!animator) return {};
    Check();
    auto it = m_KeysByAnimator.find(animator);
    return it == m_KeysByAnimator.end() ? std::string() : it->second;
}

void MeshAnimatorMultiplexer::Toggle(const engine::Ref<MeshAnimator>& animator, bool enabled) {
    if (!animator) return;
    if (auto go = animator->gameObject())
        go->SetActive(enabled || EditMode() == MeshAnimatorMultiplexerEditMode::Everything);
}

void MeshAnimatorMultiplexer::Apply(const engine::Ref<MeshAnimator>& animator, const Block& activate,
                                    const Block& deactivate) {
    Check();
    engine::Ref<MeshAnimator> chosen =
        animator && m_KeysByAnimator.count(animator) ? animator : engine::Ref<MeshAnimator>();
    // A copy: a step may change the tables (an observer that switches the mask, for example).
    const auto animators = m_Animators;
    for (const auto& a : animators) {
        if (!a || a == chosen) continue;
        if (deactivate) deactivate(a);
        Toggle(a, false);
    }
    if (chosen) {
        Toggle(chosen, true);
        if (activate) activate(chosen);
    }
    m_Animator = chosen;
}

void MeshAnimatorMultiplexer::Solo(const engine::Ref<MeshAnimator>& animator) { Apply(animator, nullptr, nullptr); }

namespace {
// Each step switches its animator on or off before acting on it.
struct Steps {
    MeshAnimatorMultiplexer* m;
    MeshAnimatorMultiplexer::Block On(std::function<void(MeshAnimator&)> act) const {
        return [m = m, act = std::move(act)](const engine::Ref<MeshAnimator>& a) {
            m->Toggle(a, true);
            act(*a);
        };
    }
    MeshAnimatorMultiplexer::Block OffAndStop() const {
        return [m = m](const engine::Ref<MeshAnimator>& a) {
            m->Toggle(a, false);
            a->Stop();
        };
    }
};
} // namespace

void MeshAnimatorMultiplexer::Jump(const engine::Ref<MeshAnimator>& animator) {
    Steps s{this};
    Apply(animator, s.On([](MeshAnimator& a) { a.Jump(); }), s.OffAndStop());
}

void MeshAnimatorMultiplexer::Jump(const engine::Ref<MeshAnimator>& animator, int frame) {
    Steps s{this};
    Apply(animator, s.On([frame](MeshAnimator& a) { a.Jump(frame); }), s.OffAndStop());
}

void MeshAnimatorMultiplexer::Play(const engine::Ref<MeshAnimator>& animator) {
    Steps s{this};
    Apply(animator, s.On([](MeshAnimator& a) { a.Play(); }), s.OffAndStop());
}

void MeshAnimatorMultiplexer::Play(const engine::Ref<MeshAnimator>& animator, int frame) {
    Steps s{this};
    Apply(animator, s.On([frame](MeshAnimator& a) {
        a.Jump(frame);
        a.Play();
    }),
          s.OffAndStop());
}

void MeshAnimatorMultiplexer::Stop(const engine::Ref<MeshAnimator>& animator) {
    Steps s{this};
    Apply(animator, s.On([](MeshAnimator& a) { a.Stop(); }), s.OffAndStop());
}

void MeshAnimatorMultiplexer::Stop(const engine::Ref<MeshAnimator>& animator, int frame) {
    Steps s{this};
    Apply(animator, s.On([frame](MeshAnimator& a) {
        a.Stop();
        a.Jump(frame);
    }),
          s.OffAndStop());
}

void MeshAnimatorMultiplexer::Awake() { Solo(Animator()); }

void MeshAnimatorMultiplexer::OnAfterInstantiate(const engine::CloneMap& map) {
    map.Remap(m_Animator);
    m_State = MeshAnimatorMultiplexerState::Unknown;
}

} // namespace VumoMesh

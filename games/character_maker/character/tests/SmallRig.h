// The animation tests' small editor scene: the scene named as the editor's, and "Character" with
// its rig "friends_rig" whose clip player holds empty clips of the given names and length.
#pragma once

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <string>
#include <vector>

namespace Dolbo::anim_testing {

struct SmallRig {
    engine::Ref<engine::GameObject> character;
    engine::Ref<engine::Animation> clips;

    void AddClip(const std::string& name, float seconds, engine::WrapMode wrap = engine::WrapMode::Once) const {
        auto clip = engine::MakeRef<engine::AnimationClip>();
        clip->SetLength(seconds);
        clip->SetName(name);
        clip->SetWrapMode(wrap);
        clips->AddClip(clip, name);
    }
};

// The editor's scene, active, with the mixer never rendered (no sound ends by itself).
inline void EnterEditorScene() {
    engine::AudioEngine::SetManualRender(true);
    engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Dolbo_EditCharacter_Zelvie"));
}

inline SmallRig BuildSmallRig(const std::vector<std::string>& clipNames, float seconds) {
    SmallRig rig{engine::GameObject::Create("Character"), nullptr};
    auto model = engine::GameObject::Create("friends_rig");
    model->transform()->SetParent(rig.character->transform());
    rig.clips = model->AddComponent<engine::Animation>();
    rig.clips->SetPlayAutomatically(false);
    for (const auto& name : clipNames) rig.AddClip(name, seconds);
    return rig;
}

} // namespace Dolbo::anim_testing

// Fuzz target: stored animator controllers (ScriptableObject::FromJson, as the asset kind
// "object" reads them), then run as a game runs them: an Animator on a small tree takes the
// controller, every parameter is set, states are played and faded to by name, and a few frames
// of different lengths are stepped, asking the state information after each.
#include "FuzzSupport.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <string>

namespace {

void Drive(engine::Animator& animator, const engine::AnimatorController& controller) {
    int flip = 0;
    for (const auto& p : controller.parameters()) {
        ++flip;
        animator.SetFloat(p.name, static_cast<float>(flip) * 0.75f);
        animator.SetInteger(p.name, flip);
        animator.SetBool(p.name, flip % 2 == 1);
        animator.SetTrigger(p.name);
    }
    const float steps[] = {0.0f, 1.0f / 60.0f, 0.25f, 3.0f, 1.0f / 60.0f};
    for (float dt : steps) {
        animator.Evaluate(dt);
        for (int l = -1; l <= animator.layerCount(); ++l) {
            animator.GetCurrentAnimatorStateInfo(l);
            animator.GetNextAnimatorStateInfo(l);
            animator.IsInTransition(l);
        }
    }
    for (const auto& layer : controller.layers()) {
        for (const auto& state : layer.states) {
            animator.Play(state.name);
            animator.Evaluate(0.1f);
            animator.CrossFade(state.name, 0.5f);
            animator.Evaluate(0.1f);
            animator.CrossFadeInFixedTime(state.name, 0.2f, 0, 0.5f);
            animator.Evaluate(0.3f);
        }
    }
    for (const auto& p : controller.parameters()) animator.ResetTrigger(p.name);
    animator.Evaluate(1.0f / 30.0f);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto object = pipkin::fuzz::StoredObject(pipkin::fuzz::Bytes(data, size), "controller");
    if (!object) return 0;
    auto controller = object.As<engine::AnimatorController>();
    if (!controller) return 0;
    auto root = engine::GameObject::Create("Root");
    auto body = engine::GameObject::Create("Body");
    body->transform()->SetParent(root->transform(), false);
    auto head = engine::GameObject::Create("Head");
    head->transform()->SetParent(body->transform(), false);
    auto animator = root->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    Drive(*animator, *controller);
    engine::Object::DestroyImmediate(root);
    pipkin::fuzz::EndFrame();
    return 0;
}

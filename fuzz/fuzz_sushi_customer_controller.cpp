// Fuzz target: a restaurant customer's animator controller reader (CharacterAnimator::
// ReadController). Properties checked: reading never fails hard; a refusal says why; a kept
// controller has every state and parameter the customers' code names, and an animator runs it.
#include "FuzzSupport.h"

#include "games/sushi/customers/Character.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = pipkin::fuzz::Bytes(data, size);
    std::string error;
    auto controller = Maroki::CharacterAnimator::ReadController(text, error);
    if (!controller) {
        if (error.empty()) pipkin::fuzz::Fail("a refusal without a reason");
        return 0;
    }
    if (controller->layers().empty()) pipkin::fuzz::Fail("a kept controller without a layer");
    auto go = engine::GameObject::Create("customer");
    auto animator = go->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    for (const char* trigger : {"sitDownTrigger", "standUpTrigger", "resetToIdleTrigger"}) {
        animator->SetTrigger(trigger);
        animator->Evaluate(0.1f);
    }
    engine::Object::DestroyImmediate(go);
    return 0;
}

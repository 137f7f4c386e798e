// EventSystemProvider: the template copy or the standard object, kept across scene loads.
#include "framework/core/EventSystems/EventSystemProvider.h"

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeOf.h"
#include "engine/io/ProcessState.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"

namespace VumoCore::EventSystems {

namespace {
// With AddStandard bound, the component decides whether anything is held. Without it the component
// stays null and the object alone counts.
engine::Ref<engine::Component> _EventSystem;
engine::Ref<engine::GameObject> _EventSystemObject;
} // namespace

// The table is one mutable object for the whole process, so a change made through the returned
// reference is seen by each later EventSystem() call.
EventSystemProvider::EngineBinding& EventSystemProvider::Binding() {
    static EngineBinding binding{
        [](const engine::Ref<engine::GameObject>& go) -> engine::Ref<engine::Component> {
            // The copy that EventSystem() passes in is not checked first, so a null object is
            // answered with null here.
            return go ? go->GetComponent<engine::EventSystem>() : nullptr;
        },
        [](const engine::Ref<engine::GameObject>& go) -> engine::Ref<engine::Component> {
            auto eventSystem = go->AddComponent<engine::EventSystem>();
            go->AddComponent<engine::StandaloneInputModule>();
            return eventSystem;
        },
    };
    return binding;
}

engine::Ref<engine::Component> EventSystemProvider::EventSystem() {
    const EngineBinding& binding = Binding();
    const bool bound = static_cast<bool>(binding.AddStandard);
    // Testing the object when nothing is bound stops a second call from building another one,
    // since the component would be null each time.
    auto held = [&] { return bound ? static_cast<bool>(_EventSystem) : static_cast<bool>(_EventSystemObject); };
    if (!held()) {
        // Both handles are cleared together. If only the component had gone, a leftover object
        // handle would make the later test skip the standard object.
        _EventSystem = nullptr;
        _EventSystemObject = nullptr;
        if (auto prefab = engine::Resources::Load<engine::GameObject>("EventSystem")) {
            engine::Ref<engine::GameObject> copy = engine::Object::Instantiate(prefab);
            engine::Resources::UnloadAsset(prefab);
            // A copy on which Find gives nothing, or for which no Find is set, is destroyed, and
            // the standard object is built below instead.
            if (bound && binding.Find) _EventSystem = binding.Find(copy);
            if (held() || !bound) _EventSystemObject = copy;
            else if (copy) engine::Object::DestroyImmediate(copy);
        }
    }
    if (!held() && !_EventSystemObject) {
        _EventSystemObject = engine::GameObject::Create("EventSystem");
        if (bound) _EventSystem = binding.AddStandard(_EventSystemObject);
    }
    // This runs on each call that ends with an object, including those that found one already
    // held.
    if (_EventSystemObject) engine::Object::DontDestroyOnLoad(_EventSystemObject);
    return _EventSystem;
}

// EventSystem() is called for its effect of filling the handle, so asking for the object first
// also creates it.
engine::Ref<engine::GameObject> EventSystemProvider::EventSystemObject() {
    (void)EventSystem();
    return _EventSystemObject;
}

void EventSystemProvider::ResetForTesting() {
    _EventSystem = nullptr;
    _EventSystemObject = nullptr;
}

} // namespace VumoCore::EventSystems

namespace {
const bool kEventSystemProviderReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "framework: event system provider",
                                   [] { VumoCore::EventSystems::EventSystemProvider::ResetForTesting(); });
} // namespace

// EventSystemProvider: makes sure the engine's user-interface event system (which routes touches
// and clicks to canvas elements) exists before the first scene loads and for the whole process.
// A built-in template "EventSystem" is copied when there is one; otherwise an object
// "EventSystem" gets the engine's event-system component and its standard input module. Either
// way the object is kept across scene loads.
//
// How the event system is found on an object and added to one is given through Binding(): by
// default the engine's EventSystem and StandaloneInputModule. Without a binding the object is
// still made and kept, and the event system itself is null.
#pragma once

#include "framework/core/Export.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <functional>

namespace VumoCore::EventSystems {

class FRAMEWORK_CORE_API EventSystemProvider {
public:
    struct EngineBinding {
        // The event system on an object (a copy of the template), or null.
        std::function<engine::Ref<engine::Component>(const engine::Ref<engine::GameObject>&)> Find;
        // Adds the event system and the standard input module to an object; the event system.
        std::function<engine::Ref<engine::Component>(const engine::Ref<engine::GameObject>&)> AddStandard;
    };
    static EngineBinding& Binding();

    // The event system in use, made on first call (see the file comment).
    static engine::Ref<engine::Component> EventSystem();
    // The object that carries it.
    static engine::Ref<engine::GameObject> EventSystemObject();
    // Runs before the first scene loads.
    static void InitializeOnLoad() { (void)EventSystem(); }
    static void ResetForTesting();
};

} // namespace VumoCore::EventSystems

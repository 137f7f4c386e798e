// PlacedComponents: a developer's record of which component types the loaded scenes of a run held,
// set against the component types each library declares as its own. A library declares its types
// from its front door, each with the reason it gives when no scene of its own places the type (by
// design, or not yet); the report lists the declared types no scene held, with those reasons.
//
// A type counts as held when a component of it, or of a type derived from it, joined an object of
// a scene: added to one, or copied into one with its tree. Components of templates (objects in no
// scene) do not count until a copy of them is placed. The record is off until StartRecording; off,
// adding a component costs one test of a flag.
#pragma once

#include "engine/core/Export.h"

#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

class ENGINE_CORE_API PlacedComponents {
public:
    // The reasons a library gives for a type of its own that no scene of it holds, in the words the
    // report prints.
    // Code makes the component when the run reaches it (not every run does).
    static std::string PlacedByCode();
    // A later change of the library will place it; `what` names that change in a few words.
    static std::string Later(std::string_view what);
    // The library's design leaves it out of its scenes; `why` says so in a few words.
    static std::string Optional(std::string_view why);

    // Declares component types of `library`, without a reason (the library's scenes place them).
    template <class First, class... More>
    static void Own(std::string_view library) {
        Own(library, Type::Of<First>(), {});
        (Own(library, Type::Of<More>(), {}), ...);
    }
    // Declares one type of `library` with the reason no scene of it holds the type.
    template <class T>
    static void Own(std::string_view library, std::string reason) {
        Own(library, Type::Of<T>(), std::move(reason));
    }
    // The same by its type; a type declared again keeps its library and takes the newer reason
    // when one is given. Types that are no components are refused with a log line.
    static void Own(std::string_view library, const Type& type, std::string reason);

    // The libraries that declared types, by name.
    static std::vector<std::string> Libraries();
    static bool HasLibrary(std::string_view library);
    // How many types the library declared.
    static size_t CountOf(std::string_view library);

    // From now on, the component types joining objects of loaded scenes are recorded.
    static void StartRecording();
    static bool recording();
    // Called by the engine as a component joins an object (see the file comment); does nothing
    // unless recording, or when the object is a template.
    static void Note(const Component& component);

    struct Unplaced {
        std::string type;   // the dotted full name
        std::string reason; // as declared; empty when the library gave none
    };
    // The library's declared types that no loaded scene held since recording started, by name.
    static std::vector<Unplaced> UnplacedOf(std::string_view library);
};

} // namespace engine

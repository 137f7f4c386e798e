// UpdatePriorityHub: the update manager's buckets, an ordered list of type full names ("Gruvio." and
// the type's name, as engine::Type reports it). An object ticks, and is set up, in the bucket of its
// concrete type's position in Types: lower first. A type not listed is refused by the update
// manager.
//
// The game's own list is kept in code, one line per type, in UpdatePriorityTypes.cpp (GameTypes).
// A type that joins the update manager registers through RegisterManagedType<T>() beside the
// game's other registrations; a test holds the list and those registrations to each other, both
// ways, so that a missing or stale line fails at once.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/Blueprint.h"

#include "engine/core/Object.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"

#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Gruvio {

class GAMES_PLANT_LAB_API UpdatePriorityHub : public Blueprint {
public:
    std::vector<std::string> Types;

    // Reads "Types" (an array of text).
    void Deserialize(const nlohmann::json& json) override;
    // The bucket of a type full name: its first position in Types (ordinal comparison); -1 when
    // absent.
    int IndexOf(const std::string& fullName) const;

    // A hub holding the game's own list.
    static engine::Ref<UpdatePriorityHub> Game();
    // The game's own list (UpdatePriorityTypes.cpp).
    static const std::vector<std::string>& GameTypes();

    // Notes T as a type that joins the update manager (and registers it with the engine's type
    // registry when it is an engine object, so that scene files find it by name). Called from the
    // game's registration functions, once per type.
    template <class T>
    static void RegisterManagedType() {
        if constexpr (std::is_base_of_v<engine::Object, T>) engine::TypeRegistry::Register<T>();
        NoteManagedType(engine::Type::DottedName(typeid(T)));
    }
    // The full names noted so far, in registration order (a type noted twice is listed once).
    static const std::vector<std::string>& ManagedTypes();

private:
    static void NoteManagedType(const std::string& fullName);
};

} // namespace Gruvio

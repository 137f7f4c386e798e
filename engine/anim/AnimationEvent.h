// AnimationEvent: a named call placed at a time in a clip, with optional float, int and text
// arguments; and the table of named handlers that such calls reach. A component type makes one
// of its member functions callable by name once (at start-up, next to the type):
//
//   const bool kHandlers = (AnimationEventHandlers::Register<Door>("PlayCreak", &Door::PlayCreak), true);
//
// When a clip's event fires, every component on the animated object whose type (or a base) has a
// handler of that name is called, in component order; an event nobody takes is logged once per
// name as a warning, as a clip naming a function that does not exist is an authoring mistake.
#pragma once

#include "engine/anim/Export.h"

#include <functional>
#include <string>
#include <typeindex>

namespace engine {

class Component;
class GameObject;

// The most loops of a clip whose events the players send in one step: a step past more (a long
// stall, a very short clip) sends those of its last loops only.
inline constexpr int kMaxLoopsWithEventsPerStep = 4;

struct AnimationEvent {
    float time = 0;
    std::string functionName;
    float floatParameter = 0;
    int intParameter = 0;
    std::string stringParameter;
};

class ENGINE_ANIM_API AnimationEventHandlers {
public:
    template <class T>
    static void Register(std::string name, void (T::*fn)()) {
        Add(
            std::move(name), [fn](Component& c, const AnimationEvent&) { Call<T>(c, [&](T& t) { (t.*fn)(); }); },
            &Is<T>);
    }
    template <class T>
    static void Register(std::string name, void (T::*fn)(float)) {
        Add(
            std::move(name),
            [fn](Component& c, const AnimationEvent& e) { Call<T>(c, [&](T& t) { (t.*fn)(e.floatParameter); }); },
            &Is<T>);
    }
    template <class T>
    static void Register(std::string name, void (T::*fn)(int)) {
        Add(
            std::move(name),
            [fn](Component& c, const AnimationEvent& e) { Call<T>(c, [&](T& t) { (t.*fn)(e.intParameter); }); },
            &Is<T>);
    }
    template <class T>
    static void Register(std::string name, void (T::*fn)(const std::string&)) {
        Add(
            std::move(name),
            [fn](Component& c, const AnimationEvent& e) { Call<T>(c, [&](T& t) { (t.*fn)(e.stringParameter); }); },
            &Is<T>);
    }
    template <class T>
    static void Register(std::string name, void (T::*fn)(const AnimationEvent&)) {
        Add(
            std::move(name), [fn](Component& c, const AnimationEvent& e) { Call<T>(c, [&](T& t) { (t.*fn)(e); }); },
            &Is<T>);
    }

    // Calls the handlers of e.functionName on the object's components; the number called.
    static int Send(GameObject& target, const AnimationEvent& e);
    static bool HasHandler(const std::string& name);

private:
    using Handler = std::function<void(Component&, const AnimationEvent&)>;
    static void Add(std::string name, Handler handler, bool (*matches)(const Component&));
    template <class T>
    static bool Is(const Component& c) {
        return dynamic_cast<const T*>(&c) != nullptr;
    }
    template <class T, class F>
    static void Call(Component& c, F&& f) {
        if (auto* t = dynamic_cast<T*>(&c)) f(*t);
    }
};

} // namespace engine

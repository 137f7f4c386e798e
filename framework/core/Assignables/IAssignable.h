// IAssignable<T>: a component that accepts a value handed to its whole object (AssignableUtil).
#pragma once

namespace VumoCore::Assignables {

template <class T>
class IAssignable {
public:
    virtual ~IAssignable() = default;
    virtual void Assign(T value) = 0;
};

} // namespace VumoCore::Assignables

// The framework's exception types, for broken arguments and broken invariants only (failures of
// loads and downloads are error texts on the finished operation, never exceptions).
#pragma once

#include "framework/core/Export.h"

#include <stdexcept>
#include <string>

namespace VumoCore {

// A call made in a state that does not allow it (an authoring-tool operation in the app, a
// required built-in table that is missing).
class FRAMEWORK_CORE_API InvalidOperationException : public std::logic_error {
public:
    InvalidOperationException() : std::logic_error("Operation is not valid due to the current state of the object.") {}
    explicit InvalidOperationException(const std::string& message) : std::logic_error(message) {}
};

class FRAMEWORK_CORE_API ArgumentException : public std::invalid_argument {
public:
    ArgumentException(const std::string& message, std::string paramName)
        : std::invalid_argument(message + " (Parameter '" + paramName + "')"), m_ParamName(std::move(paramName)) {}
    const std::string& ParamName() const { return m_ParamName; }

private:
    std::string m_ParamName;
};

class FRAMEWORK_CORE_API ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(std::string paramName)
        : ArgumentException("Value cannot be null.", std::move(paramName)) {}
};

} // namespace VumoCore

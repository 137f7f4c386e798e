// ArgumentException and ArgumentNullException: how the localization values refuse a broken
// argument (an identifier that is missing or not of the identifier grammar). They name the
// argument, so callers and logs can tell which one was wrong.
#pragma once

#include "framework/core/Export.h"

#include <stdexcept>
#include <string>

namespace VumoLocalization {

class FRAMEWORK_CORE_API ArgumentException : public std::invalid_argument {
public:
    ArgumentException(const std::string& paramName, const std::string& message)
        : std::invalid_argument(message + " (Parameter '" + paramName + "')"), m_ParamName(paramName) {}
    const std::string& ParamName() const { return m_ParamName; }

private:
    std::string m_ParamName;
};

class FRAMEWORK_CORE_API ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(const std::string& paramName)
        : ArgumentException(paramName, "Value cannot be null or empty.") {}
};

} // namespace VumoLocalization

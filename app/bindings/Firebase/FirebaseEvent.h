// FirebaseEvent: the parameters of one custom event for the event SDK, in the order added.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace VumoFirebaseBinding {

using FirebaseParameter = std::pair<std::string, std::variant<std::string, std::int64_t, double>>;

class FirebaseEvent {
public:
    // Names are not checked for duplicates: adding one twice keeps both entries.
    void AddParameter(const std::string& name, const std::string& value) { m_Parameters.emplace_back(name, value); }
    // The value must not be null, since std::string cannot be built from a null pointer.
    void AddParameter(const std::string& name, const char* value) { AddParameter(name, std::string(value)); }
    // A plain int converts equally well to this overload and the double one, which makes the call
    // ambiguous; cast it to std::int64_t.
    void AddParameter(const std::string& name, std::int64_t value) { m_Parameters.emplace_back(name, value); }
    void AddParameter(const std::string& name, double value) { m_Parameters.emplace_back(name, value); }
    const std::vector<FirebaseParameter>& Parameters() const { return m_Parameters; }

private:
    std::vector<FirebaseParameter> m_Parameters;
};

} // namespace VumoFirebaseBinding

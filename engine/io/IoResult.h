// IoResult: the outcome of a file, cache or bundle operation. Success carries no text; a failure
// carries a sentence saying what went wrong and where. Nothing in engine/io throws across its API.
#pragma once

#include <string>
#include <utility>

namespace engine {

class [[nodiscard]] IoResult {
public:
    IoResult() = default;

    static IoResult Ok() { return {}; }
    static IoResult Fail(std::string error) {
        IoResult result;
        result.m_Error = error.empty() ? std::string("unknown error") : std::move(error);
        return result;
    }

    bool ok() const { return m_Error.empty(); }
    explicit operator bool() const { return ok(); }
    // Empty on success.
    const std::string& error() const { return m_Error; }

private:
    std::string m_Error;
};

} // namespace engine

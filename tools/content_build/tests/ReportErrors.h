// What the content build's tests print when a build reports errors: each one with its file, a line each.
#pragma once

#include "tools/content_build/ContentBuilder.h"

#include <string>

namespace contenttest {

inline std::string Errors(const pipkin::content::BuildReport& report) {
    std::string text;
    for (const auto& e : report.errors) text += e.file + ": " + e.message + "\n";
    return text;
}

} // namespace contenttest

// ValidationAttribute: marks the check that says whether a menu item of the authoring tool is
// enabled. Its sort key is always 0.
#pragma once

#include "framework/core/Authoring/MenuAttribute.h"

namespace VumoCore::Menu {

class ValidationAttribute : public MenuAttribute {
public:
    ValidationAttribute(const engine::Type* context, std::string path) : MenuAttribute(context, std::move(path), 0) {}
    explicit ValidationAttribute(std::string path) : MenuAttribute(nullptr, std::move(path), 0) {}
};

} // namespace VumoCore::Menu

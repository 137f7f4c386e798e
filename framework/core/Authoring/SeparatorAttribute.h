// SeparatorAttribute: a separator line in the authoring tool's menus.
#pragma once

#include "framework/core/Authoring/MenuAttribute.h"

namespace VumoCore::Menu {

// Hands a context type, a path and a sort key to MenuAttribute and adds no state of its own. The
// Menu::Sort overloads cast to int32_t and delegate to the integer ones; those without a context
// pass a null one.
class SeparatorAttribute : public MenuAttribute {
public:
    SeparatorAttribute(const engine::Type* context, std::string path, int32_t sort = 0)
        : MenuAttribute(context, std::move(path), sort) {}
    SeparatorAttribute(const engine::Type* context, std::string path, Menu::Sort sort)
        : SeparatorAttribute(context, std::move(path), static_cast<int32_t>(sort)) {}
    explicit SeparatorAttribute(std::string path, int32_t sort = 0) : MenuAttribute(nullptr, std::move(path), sort) {}
    SeparatorAttribute(std::string path, Menu::Sort sort)
        : SeparatorAttribute(std::move(path), static_cast<int32_t>(sort)) {}
};

} // namespace VumoCore::Menu

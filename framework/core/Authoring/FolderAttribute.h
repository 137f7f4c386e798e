// FolderAttribute: a folder of the authoring tool's menus.
#pragma once

#include "framework/core/Authoring/MenuAttribute.h"

namespace VumoCore::Menu {

// Passes a folder's path, sort key and optional context type straight to the base, adding no
// state; without a context the type is null.
class FolderAttribute : public MenuAttribute {
public:
    FolderAttribute(const engine::Type* context, std::string path, int32_t sort = 0)
        : MenuAttribute(context, std::move(path), sort) {}
    explicit FolderAttribute(std::string path, int32_t sort = 0) : MenuAttribute(nullptr, std::move(path), sort) {}
    // For example, Sort::Above is stored as -1.
    FolderAttribute(std::string path, Menu::Sort sort) : FolderAttribute(std::move(path), static_cast<int32_t>(sort)) {}
};

} // namespace VumoCore::Menu

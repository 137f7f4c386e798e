// ItemAttribute: an item of the authoring tool's menus, with an optional hot key (see Key).
#pragma once

#include "framework/core/Authoring/MenuAttribute.h"

namespace VumoCore::Menu {

// Adds a hot key to the base's path, sort key and context type. The shorter constructors delegate
// to the two that take every value as a plain string or integer, so defaults and conversions meet
// there.
class ItemAttribute : public MenuAttribute {
public:
    explicit ItemAttribute(std::string path, std::string hotKey = {}, int32_t sort = 0)
        : MenuAttribute(nullptr, std::move(path), sort), m_HotKey(std::move(hotKey)) {}
    // Lets a sort key follow the path directly, leaving the hot key empty.
    ItemAttribute(std::string path, int32_t sort) : ItemAttribute(std::move(path), {}, sort) {}
    // The enum is written Menu::Sort because plain Sort would name the inherited accessor inside
    // this class. It needs the cast, being a scoped enum.
    ItemAttribute(std::string path, Menu::Sort sort) : ItemAttribute(std::move(path), {}, static_cast<int32_t>(sort)) {}
    ItemAttribute(std::string path, std::string hotKey, Menu::Sort sort)
        : ItemAttribute(std::move(path), std::move(hotKey), static_cast<int32_t>(sort)) {}
    ItemAttribute(const engine::Type* context, std::string path, std::string hotKey = {}, int32_t sort = 0)
        : MenuAttribute(context, std::move(path), sort), m_HotKey(std::move(hotKey)) {}
    ItemAttribute(const engine::Type* context, std::string path, int32_t sort)
        : ItemAttribute(context, std::move(path), {}, sort) {}
    ItemAttribute(const engine::Type* context, std::string path, Menu::Sort sort)
        : ItemAttribute(context, std::move(path), {}, static_cast<int32_t>(sort)) {}
    ItemAttribute(const engine::Type* context, std::string path, std::string hotKey, Menu::Sort sort)
        : ItemAttribute(context, std::move(path), std::move(hotKey), static_cast<int32_t>(sort)) {}

    const std::string& HotKey() const { return m_HotKey; }
    void SetHotKey(std::string hotKey) { m_HotKey = std::move(hotKey); }

private:
    // Empty means that the item has no hot key.
    std::string m_HotKey;
};

} // namespace VumoCore::Menu

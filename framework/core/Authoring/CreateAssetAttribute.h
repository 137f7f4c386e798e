// CreateAssetAttribute: a menu entry of the authoring tool that creates an asset of the marked
// type, with the new asset's name.
#pragma once

#include "framework/core/Authoring/MenuAttribute.h"

namespace VumoCore::Menu {

class CreateAssetAttribute : public MenuAttribute {
public:
    CreateAssetAttribute() : MenuAttribute(nullptr, {}, 0) {}
    explicit CreateAssetAttribute(std::string path) : MenuAttribute(nullptr, std::move(path), 0) {}
    CreateAssetAttribute(std::string path, int32_t sort) : MenuAttribute(nullptr, std::move(path), sort) {}
    CreateAssetAttribute(std::string path, Menu::Sort sort)
        : CreateAssetAttribute(std::move(path), static_cast<int32_t>(sort)) {}
    CreateAssetAttribute(std::string path, std::string assetName, int32_t sort = 0)
        : MenuAttribute(nullptr, std::move(path), sort), m_AssetName(std::move(assetName)) {}
    CreateAssetAttribute(std::string path, std::string assetName, Menu::Sort sort)
        : CreateAssetAttribute(std::move(path), std::move(assetName), static_cast<int32_t>(sort)) {}

    const std::string& AssetName() const { return m_AssetName; }
    void SetAssetName(std::string name) { m_AssetName = std::move(name); }

private:
    std::string m_AssetName;
};

} // namespace VumoCore::Menu

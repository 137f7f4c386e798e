// Node: one entry of the menu tree the authoring tool builds from the menu attributes, found and
// created by "/"-separated paths (empty parts are names too).
#pragma once

#include "framework/core/Export.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Type;
}

namespace VumoCore::Menu {

class FRAMEWORK_CORE_API Node {
public:
    Node() = default;
    Node(std::string name, Node* parent) : m_Name(std::move(name)), m_Parent(parent) {}

    // The node at path below node: node itself for a null node or an empty path; null when a
    // part is missing.
    static Node* Find(Node* node, const std::string& path);
    // The same walk, creating missing children; the last node.
    static Node* FindOrCreate(Node* node, const std::string& path);
    // The first child named exactly so, or null.
    Node* GetChild(const std::string& childName) const;
    // The names from this node up to (not including) the top node, joined with "/".
    std::string Path() const;
    // Path, then a blank and the hot key when there is one.
    std::string PathWithHotKey() const;

    const std::string& AssetName() const { return m_AssetName; }
    void SetAssetName(std::string v) { m_AssetName = std::move(v); }
    const engine::Type* AssetType() const { return m_AssetType; }
    void SetAssetType(const engine::Type* v) { m_AssetType = v; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return m_Children; }
    const std::string& HotKey() const { return m_HotKey; }
    void SetHotKey(std::string v) { m_HotKey = std::move(v); }
    const std::function<void()>& ItemMethod() const { return m_ItemMethod; }
    void SetItemMethod(std::function<void()> v) { m_ItemMethod = std::move(v); }
    const std::function<bool()>& ValidationMethod() const { return m_ValidationMethod; }
    void SetValidationMethod(std::function<bool()> v) { m_ValidationMethod = std::move(v); }
    const std::string& Name() const { return m_Name; }
    void SetName(std::string v) { m_Name = std::move(v); }
    Node* Parent() const { return m_Parent; }
    void SetParent(Node* v) { m_Parent = v; }
    int32_t Separator() const { return m_Separator; }
    void SetSeparator(int32_t v) { m_Separator = v; }
    int32_t Sort() const { return m_Sort; }
    void SetSort(int32_t v) { m_Sort = v; }

private:
    std::string m_AssetName;
    const engine::Type* m_AssetType = nullptr;
    std::vector<std::unique_ptr<Node>> m_Children;
    std::string m_HotKey;
    std::function<void()> m_ItemMethod;
    std::function<bool()> m_ValidationMethod;
    std::string m_Name;
    Node* m_Parent = nullptr;
    int32_t m_Separator = 0;
    int32_t m_Sort = 0;
};

} // namespace VumoCore::Menu

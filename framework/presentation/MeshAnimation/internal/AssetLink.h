// AssetLink<T>: how a mesh-animation asset points at another asset (a frame's mesh, a clip, a
// frame asset). Configuration objects are read from JSON without access to their bundle, so a
// stored link is text, an asset path ("Assets/.../Frame0.svg") or a 32-digit GUID, resolved on
// first use through the resource map and the resource reference loader (built-in resources, or
// the asset bundle that holds it while that bundle is loaded). A link made in memory holds its
// asset directly. A link that cannot be resolved logs once and reads as none from then on.
#pragma once

#include "framework/presentation/Export.h"

#include "engine/core/Object.h"
#include "engine/core/TypeOf.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace MeshAnimationInternal {

// The asset the text names, or null (with the reason logged).
FRAMEWORK_PRESENTATION_API engine::Ref<engine::Object> ResolveAssetLink(const std::string& reference,
                                                                        const engine::Type& type);
// The text of a JSON link: a string, or an object with "guid" or "path"; empty for null.
std::string AssetLinkText(const nlohmann::json& value);

template <class T>
class AssetLink {
public:
    AssetLink() = default;
    AssetLink(engine::Ref<T> asset) : m_Asset(std::move(asset)), m_Resolved(true) {}
    explicit AssetLink(std::string reference) : m_Reference(std::move(reference)), m_Resolved(m_Reference.empty()) {}
    static AssetLink FromJson(const nlohmann::json& value) { return AssetLink(AssetLinkText(value)); }

    engine::Ref<T> Get() const {
        if (!m_Resolved) {
            m_Resolved = true;
            m_Asset = ResolveAssetLink(m_Reference, engine::Type::Of<T>()).template As<T>();
        }
        return m_Asset;
    }
    const std::string& reference() const { return m_Reference; }

    // Two links are equal when they name the same asset: the same object once resolved, else the
    // same text.
    bool operator==(const AssetLink& o) const {
        if (m_Resolved && o.m_Resolved) return m_Asset == o.m_Asset;
        return m_Reference == o.m_Reference && m_Asset == o.m_Asset;
    }

private:
    std::string m_Reference;
    mutable engine::Ref<T> m_Asset;
    mutable bool m_Resolved = true;
};

// Array helpers of the records and assets that keep links.
template <class T>
std::vector<engine::Ref<T>> ResolveAll(const std::vector<AssetLink<T>>& links) {
    std::vector<engine::Ref<T>> out;
    out.reserve(links.size());
    for (const auto& l : links) out.push_back(l.Get());
    return out;
}
template <class T>
std::vector<AssetLink<T>> LinksOf(const std::vector<engine::Ref<T>>& assets) {
    return {assets.begin(), assets.end()};
}
// The entry's asset; none for a negative index or one past the end.
template <class T>
engine::Ref<T> LinkAt(const std::vector<AssetLink<T>>& links, int index) {
    if (index < 0 || index >= static_cast<int>(links.size())) return {};
    return links[static_cast<size_t>(index)].Get();
}
// The links of the JSON array under name (none when missing or null).
std::vector<std::string> AssetLinkTexts(const nlohmann::json& object, const char* name);
template <class T>
std::vector<AssetLink<T>> LinksFromJson(const nlohmann::json& object, const char* name) {
    std::vector<AssetLink<T>> out;
    for (auto& text : AssetLinkTexts(object, name)) out.emplace_back(std::move(text));
    return out;
}

} // namespace MeshAnimationInternal

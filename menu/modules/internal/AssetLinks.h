// How the menu's authored objects point at other assets: a field holds the other object inline (a
// JSON object with "$type") or a link text (an asset path or a 32-digit GUID, looked up in the
// resource map and loaded through the resource loader, or a built-in resource path). Links are
// resolved when first used, so the linked assets may load after the object that names them.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/TypeOf.h"

#include <nlohmann/json.hpp>

#include <string>

namespace PipkinBundle::Menu::internal {

// A field read as written: the inline object made at once, a link kept for later.
struct AssetLink {
    std::string link;
    engine::Ref<engine::Object> object;
    bool resolved = false;

    static AssetLink Read(const nlohmann::json& j, const char* name);
    // The object, loading the link on first use; null (logged once) when it cannot be had.
    const engine::Ref<engine::Object>& Get(const engine::Type& type);
    template <class T>
    engine::Ref<T> Get() {
        return Get(engine::Type::Of<T>()).template As<T>();
    }
    bool Empty() const { return link.empty() && !object; }
};

engine::Ref<engine::Object> ResolveLink(const std::string& link, const engine::Type& type);

} // namespace PipkinBundle::Menu::internal

/*
 * Turns a deep-link text into a tab or module identifier, and an identifier into the configuration
 * node that carries it. The tab and module readers both go through one keyword search, and the
 * node lookup walks the game object tree downwards from the given parent. Nothing is kept between
 * calls.
 */
#include "parents_area/core/ParentsAreaDeepLinkUtil.h"

#include "parents_area/core/ConfigElement.h"
#include "parents_area/core/DataProviders.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cctype>

namespace VumoParentsArea {

namespace {
// Works byte by byte and keeps the length, so a position found in the lowered copy is valid in the
// original text. The unsigned char parameter matters because std::tolower is undefined for
// negative values.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

std::optional<std::string> IdentifierOf(const engine::Ref<engine::GameObject>& go) {
    auto provider = go->GetComponent<IDeepLinkDataProvider>();
    return provider ? provider->Identifier() : std::nullopt;
}

// An inactive node hides its whole subtree from the search. If `id` is none, the first active
// element without an identifier matches.
engine::Ref<IConfigElement> Find(const engine::Ref<engine::GameObject>& go, const std::optional<std::string>& id) {
    if (!go || !go->activeSelf()) return nullptr;
    if (auto element = go->GetComponent<IConfigElement>(); element && IdentifierOf(go) == id) return element;
    for (int i = 0; i < go->transform()->childCount(); ++i)
        if (auto found = Find(go->transform()->GetChild(i)->gameObject(), id)) return found;
    return nullptr;
}
} // namespace

std::optional<std::string> ParentsAreaDeepLinkUtil::GetDeepLinkIdentifierFollowingKeyword(const std::string& text,
                                                                                          std::string keyword,
                                                                                          bool includeKeyword) {
    if (keyword.find('.') == std::string::npos) keyword += '.';
    if (text.empty()) return std::string();
    const auto at = Lower(text).find(Lower(keyword));
    if (at == std::string::npos) return std::nullopt;
    // For "Tab.Settings/Module.Language" and "Module", "Module." is found at 13, so the identifier
    // starts at 20 and runs to the end, giving "Language". With includeKeyword it starts at 13 and
    // gives "Module.Language".
    const size_t start = includeKeyword ? at : at + keyword.size();
    size_t end = text.find('/', start);
    if (end == std::string::npos) end = text.size();
    // A keyword with nothing after it, as in "Tab./Module.Language", gives an empty string rather
    // than none.
    return start < end ? text.substr(start, end - start) : std::string();
}

std::optional<std::string> ParentsAreaDeepLinkUtil::GetDeepLinkTabIdentifier(const std::string& text,
                                                                             bool includeKeyword) {
    if (text.empty()) return std::string();
    return GetDeepLinkIdentifierFollowingKeyword(text, "Tab", includeKeyword);
}

std::optional<std::string> ParentsAreaDeepLinkUtil::GetDeepLinkModuleIdentifier(const std::string& text,
                                                                                bool includeKeyword) {
    if (text.empty()) return std::string();
    return GetDeepLinkIdentifierFollowingKeyword(text, "Module", includeKeyword);
}

engine::Ref<IConfigElement> ParentsAreaDeepLinkUtil::GetConfigElementByDeepLinkIdentifier(
    const engine::Ref<engine::GameObject>& parent, const std::optional<std::string>& identifier) {
    return Find(parent, identifier);
}

} // namespace VumoParentsArea

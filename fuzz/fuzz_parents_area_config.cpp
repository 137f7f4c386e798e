// Fuzz target: the parents area's configuration tree (VumoStore/ParentsAreaConfig, a view template
// of parents-area nodes, providers and feature flags), imported as the asset kind "template" is
// and copied as the parents area copies it, then read as the area reads it before building its
// view: every node's flags, texts, deep-link identifiers, content definitions and offsets, and
// the nodes that the deep links found in the tree lead to. Property checked: a node found by a
// deep-link identifier carries that identifier.
#include "FuzzSupport.h"

#include "parents_area/core/ConfigElement.h"
#include "parents_area/core/DataProviders.h"
#include "parents_area/core/FeatureFlags.h"
#include "parents_area/core/ParentsAreaDeepLinkUtil.h"

#include "engine/core/AssetImporters.h"
#include "engine/core/Object.h"

namespace {

using namespace VumoParentsArea;

void ReadNode(const engine::Ref<engine::GameObject>& root, const engine::Ref<engine::GameObject>& node) {
    for (const auto& component : node->GetComponents<engine::Component>()) {
        auto* c = component.get();
        if (auto* flag = dynamic_cast<IConfigFeatureFlag*>(c)) flag->IsEnabled();
        if (auto* text = dynamic_cast<IPrimaryTextDataProvider*>(c)) text->PrimaryText();
        if (auto* text = dynamic_cast<ISecondaryTextDataProvider*>(c)) text->SecondaryText();
        if (auto* content = dynamic_cast<IContentDefinitionDataProvider*>(c)) content->Definition();
        if (auto* offset = dynamic_cast<IContainerOffsetDataProvider*>(c)) offset->OffsetAmount();
        if (auto* element = dynamic_cast<ConfigElement*>(c)) {
            element->ViewElementPrefab();
            element->SiblingIndex();
        }
        auto* link = dynamic_cast<IDeepLinkDataProvider*>(c);
        const auto identifier = link ? link->Identifier() : std::nullopt;
        if (!identifier) continue;
        ParentsAreaDeepLinkUtil::GetDeepLinkTabIdentifier(*identifier, true);
        ParentsAreaDeepLinkUtil::GetDeepLinkModuleIdentifier(*identifier, false);
        auto found = ParentsAreaDeepLinkUtil::GetConfigElementByDeepLinkIdentifier(root, identifier);
        auto foundLink = found ? found->Get<IDeepLinkDataProvider>() : nullptr;
        if (found && (!foundLink || foundLink->Identifier() != identifier))
            pipkin::fuzz::Fail("a node found by a deep link carries another identifier");
    }
    const auto transform = node->transform();
    for (int i = 0; transform && i < transform->childCount(); ++i) ReadNode(root, transform->GetChild(i)->gameObject());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::AssetImportContext context;
    context.path = "Assets/Fuzz/ParentsAreaConfig.prefab";
    context.kind = "template";
    auto imported = engine::AssetImporters::Import(std::vector<std::uint8_t>(data, data + size), context);
    if (!imported) {
        if (context.error.empty()) pipkin::fuzz::Fail("a refused configuration gives no reason");
        return 0;
    }
    auto original = imported.As<engine::GameObject>();
    if (!original) pipkin::fuzz::Fail("a template that is not an object tree");
    auto copy = engine::Object::Instantiate(original);
    if (copy && copy->GetComponent<ParentsAreaConfig>()) ReadNode(copy, copy);
    if (copy) engine::Object::DestroyImmediate(copy);
    engine::Object::DestroyImmediate(original);
    return 0;
}

/*
 * Keeps template builders by name in one process-wide map and runs them for template assets.
 * ImportTemplate parses the bytes, reads the "$template" name and passes the whole JSON object to
 * Build, which calls the builder. Failures come back as a null Ref with the reason in the
 * context's error.
 */
#include "engine/core/Templates.h"

#include "engine/core/AwakeBatch.h"

#include <nlohmann/json.hpp>

#include <map>

namespace engine {

namespace {
// std::less<> lets a string_view be looked up without making a string.
std::map<std::string, TemplateRegistry::Builder, std::less<>>& Builders() {
    static auto* b = new std::map<std::string, TemplateRegistry::Builder, std::less<>>();
    return *b;
}
} // namespace

void TemplateRegistry::Register(std::string name, Builder builder) { Builders()[std::move(name)] = std::move(builder); }

bool TemplateRegistry::Has(std::string_view name) { return Builders().find(name) != Builders().end(); }

Ref<GameObject> TemplateRegistry::Build(std::string_view name, const nlohmann::json& params,
                                        AssetImportContext& context) {
    auto it = Builders().find(name);
    if (it == Builders().end()) {
        context.error = "No template builder named '" + std::string(name) + "' (" + context.path + ")";
        return nullptr;
    }
    TemplateScope scope;
    auto root = it->second(params, context);
    // An error the builder set itself is kept, being more precise.
    if (!root && context.error.empty()) context.error = "Template builder '" + std::string(name) + "' made nothing";
    return root;
}

namespace detail {
Ref<Object> ImportTemplate(const std::vector<uint8_t>& bytes, AssetImportContext& ctx) {
    // The final false makes malformed text a discarded value instead of an exception.
    nlohmann::json j = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("$template") || !j["$template"].is_string()) {
        ctx.error = "Template " + ctx.path + " lacks a \"$template\" name";
        return Ref<Object>();
    }
    return Ref<Object>(TemplateRegistry::Build(j["$template"].get<std::string>(), j, ctx));
}
} // namespace detail

} // namespace engine

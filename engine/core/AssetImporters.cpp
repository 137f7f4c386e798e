/*
 * Keeps one table of importers and one of decoders, both keyed by asset kind, and runs the
 * importer that matches a context's kind. Both tables come into being on first use, so a
 * registration made during static initialisation finds them ready whatever the order of the source
 * files. They have no lock, so registering must not overlap with a lookup on another thread.
 */
#include "engine/core/AssetImporters.h"

#include "engine/core/Object.h"

#include <map>
#include <mutex>

namespace engine {

namespace detail {
Ref<Object> ImportTextAsset(const std::vector<uint8_t>& bytes, AssetImportContext& ctx);
Ref<Object> ImportScriptableObject(const std::vector<uint8_t>& bytes, AssetImportContext& ctx);
Ref<Object> ImportTemplate(const std::vector<uint8_t>& bytes, AssetImportContext& ctx);
} // namespace detail

namespace {
// Never freed, so lookups still work while other statics are being destroyed. std::less<> lets a
// string_view be looked up without building a string.
std::map<std::string, AssetImporterFn, std::less<>>& ImporterTable() {
    // The core's own kinds are always present; other modules add theirs.
    static auto* t = new std::map<std::string, AssetImporterFn, std::less<>>{
        {"text", &detail::ImportTextAsset},
        {"object", &detail::ImportScriptableObject},
        {"template", &detail::ImportTemplate},
    };
    return *t;
}
std::map<std::string, AssetDecoderFn, std::less<>>& DecoderTable() {
    static auto* t = new std::map<std::string, AssetDecoderFn, std::less<>>();
    return *t;
}
} // namespace

bool AssetImporters::RegisterDecoder(std::string kind, AssetDecoderFn fn) {
    DecoderTable()[std::move(kind)] = std::move(fn);
    return true;
}

const AssetDecoderFn* AssetImporters::FindDecoder(std::string_view kind) {
    auto it = DecoderTable().find(kind);
    return it == DecoderTable().end() ? nullptr : &it->second;
}

bool AssetImporters::Register(std::string kind, AssetImporterFn fn) {
    ImporterTable()[std::move(kind)] = std::move(fn);
    return true;
}

const AssetImporterFn* AssetImporters::Find(std::string_view kind) {
    auto it = ImporterTable().find(kind);
    // The pointer stays valid as other kinds are added, since a map does not move its nodes;
    // registering the same kind again replaces the function behind it.
    return it == ImporterTable().end() ? nullptr : &it->second;
}

Ref<Object> AssetImporters::Import(const std::vector<uint8_t>& bytes, AssetImportContext& context) {
    const AssetImporterFn* fn = Find(context.kind);
    if (!fn) {
        context.error = "No importer for asset kind '" + context.kind + "' (" + context.path + ")";
        return nullptr;
    }
    try {
        Ref<Object> obj = (*fn)(bytes, context);
        if (!obj && context.error.empty()) context.error = "Could not import " + context.path;
        // An importer that set no name gets the file name up to its first dot:
        // "ui/icons/star.big.png" gives "star".
        if (obj && obj->name().empty()) {
            std::string n = context.path;
            auto slash = n.rfind('/');
            if (slash != std::string::npos) n = n.substr(slash + 1);
            auto dot = n.find('.');
            if (dot != std::string::npos) n = n.substr(0, dot);
            obj->SetName(n);
        }
        return obj;
    } catch (const std::exception& e) {
        context.error = "Importing " + context.path + " failed: " + e.what();
        return nullptr;
    }
}

} // namespace engine

// Asset importers: how bytes stored in a bundle (or the built-in resources) become engine objects.
// Each asset kind ("texture", "mesh", "material", "audio", "text", "object", "template", ...) has
// one importer, registered by the library that owns the type, from its front door (in a function
// beside the type).
#pragma once

#include "engine/core/Export.h"

#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;
class Type;

struct AssetImportContext {
    std::string path; // the asset's path in its bundle
    std::string kind;
    // Loads another asset of the same bundle (or the built-in resources) by path and type, for
    // assets that refer to others (a material's texture, a sprite's texture, a template's mesh).
    std::function<Ref<Object>(std::string_view path, const Type& type)> loadDependency;
    // Failure text set by an importer that returns null.
    std::string error;
};

using AssetImporterFn = std::function<Ref<Object>(const std::vector<uint8_t>& bytes, AssetImportContext& context)>;

class ENGINE_CORE_API AssetImporters {
public:
    // Registers (or replaces) the importer of a kind; returns true so it can seed a static.
    static bool Register(std::string kind, AssetImporterFn fn);
    static const AssetImporterFn* Find(std::string_view kind);
    // Imports one asset; null with context.error set when no importer knows the kind or it fails.
    static Ref<Object> Import(const std::vector<uint8_t>& bytes, AssetImportContext& context);
};

} // namespace engine

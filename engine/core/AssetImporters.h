// Asset importers: how bytes stored in a bundle (or the built-in resources) become engine objects.
// Each asset kind ("texture", "mesh", "material", "audio", "text", "object", "template", ...) has
// one importer, registered by the library that owns the type, from its front door (in a function
// beside the type).
#pragma once

#include "engine/core/Export.h"

#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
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
    // What the kind's decoder made of the bytes ahead of the import, on another thread (see
    // AssetBundle::Prefetch); null when the asset was not fetched ahead. An importer with a decoder
    // takes it in place of the bytes, which are then left empty.
    std::shared_ptr<const void> decoded;
};

using AssetImporterFn = std::function<Ref<Object>(const std::vector<uint8_t>& bytes, AssetImportContext& context)>;
// The part of an import that needs no engine object (a picture's pixels from its file): run on a
// worker thread, so it must touch nothing shared. Null when the bytes cannot be decoded (the
// import then decodes them itself and reports why).
using AssetDecoderFn = std::function<std::shared_ptr<const void>(const std::vector<uint8_t>& bytes)>;

class ENGINE_CORE_API AssetImporters {
public:
    // Registers (or replaces) the importer of a kind; returns true so it can seed a static.
    static bool Register(std::string kind, AssetImporterFn fn);
    static const AssetImporterFn* Find(std::string_view kind);
    // Registers the decoder of a kind whose import can be started ahead (textures); true.
    static bool RegisterDecoder(std::string kind, AssetDecoderFn fn);
    static const AssetDecoderFn* FindDecoder(std::string_view kind);
    // Imports one asset; null with context.error set when no importer knows the kind or it fails.
    static Ref<Object> Import(const std::vector<uint8_t>& bytes, AssetImportContext& context);
};

} // namespace engine

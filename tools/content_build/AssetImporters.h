// AssetImporters: the table that turns one content file into the objects a bundle stores.
// A file is matched by the end of its name (longest first); each row is one function, so a new
// kind (the vector pipeline's meshes for SVGs) is one more function and one more row.
//
//   .png                  texture (+ sprite when the .meta has a "sprite" object)
//   .svg                  texture rasterized by rsvg-convert (+ sprite as for .png); with a "vector"
//                         object in the .meta: mesh, sprite, atlas or mesh frame (VectorArt.h)
//   .txt .bytes .csv .xml text
//   .json                 text, or object when it carries "$type"
//   .asset.json           object (needs "$type")     asset path drops ".json": "X.asset"
//   .prefab.json          template (needs "$template") asset path "X.prefab"
//   .mat.json             material                    asset path "X.mat"
//   .loctable.json        text (the binary string table, LocaleTableWriter.h)  asset path "X.loctable"
//   .wav .ogg             audio
//   .webm                 video (a film the engine's video player reads)
//   .film.json            video made at build time from an SVG beside it (FilmMaker.h)  asset path "X.film"
//   .tune.json            audio rendered at build time from our notes (TuneMaker.h)    asset path "X.tune"
//   .ttf .otf             font
//   .scene                scene (a small JSON file; scenes are built in code)
//   .mesh                 mesh (the engine's mesh file, as the animation tool writes frames)
#pragma once

#include "tools/content_build/Export.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pipkin::content {

struct ImportedObject {
    ImportedObject(std::string kind_, std::string bytes_, std::string path_ = {})
        : kind(std::move(kind_)), bytes(std::move(bytes_)), path(std::move(path_)) {}

    std::string kind;
    std::string bytes;
    // Empty: stored under the file's asset path. Else a path of its own, made by the build (an
    // atlas texture shared by several files); it is the main object there.
    std::string path;
};

// What an importer is given about one file.
struct ImportSource {
    std::filesystem::path file; // on disk
    std::string assetPath;      // "Assets/..."
    std::string bytes;          // the file's bytes
    const nlohmann::json* meta; // the .meta object, or null when there is none
    // Where an importer puts what it read only approximately or left out; null: nowhere.
    std::vector<std::string>* warnings = nullptr;
};

// Fills objects (the first is the file's main object) or returns false with error set.
using ImportFunction = bool (*)(const ImportSource& source, std::vector<ImportedObject>& objects, std::string& error);

struct Importer {
    std::string_view suffix;       // lower-case end of the file name
    std::string_view storedSuffix; // dropped from the file name to give the asset path ("" keeps it)
    ImportFunction import;
};

// The importer for a file name (matched without regard to case), or null for an unknown type.
CONTENT_BUILD_API const Importer* FindImporter(std::string_view fileName);
// The asset path of a content file: its path with the importer's stored suffix dropped.
CONTENT_BUILD_API std::string AssetPathFor(std::string_view filePath, const Importer& importer);

// Width and height from a PNG's header; false when the bytes are not a PNG.
CONTENT_BUILD_API bool ReadPngSize(std::string_view bytes, std::uint32_t& width, std::uint32_t& height);

} // namespace pipkin::content

// LevelFiles: the pairs of files a saved level lives in, directly in the persistent data folder:
// "<id>-<year>-<month>-<day>-<hour>-<minute>-<second>VERSION3.json" (local time, no leading
// zeros) and its thumbnail, the same path followed by ".png". The id is ten digits and stays with
// a level through all its saves.
//
// A save writes the thumbnail and then the document, each atomically (engine::AtomicFile), reads
// both back and only then removes the level's previous pair, so an interrupted or failed save
// leaves the old pair whole. Logs name files, never folders (a folder may hold the user's name).
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/Ref.h"

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Texture2D;
}

namespace Tinkra::Scripts::Map {

// A moment of local wall-clock time.
struct GAMES_INVENTIONS_API LevelClock {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    // Seconds of local wall time since 1970-01-01 00:00 local: the Unix time shifted by the
    // difference between today's and 1970's offset from universal time.
    std::int64_t localSeconds = 0;

    // The current local time.
    static LevelClock Now();
    // The local time at a Unix time.
    static LevelClock At(std::time_t unixTime);
};

class GAMES_INVENTIONS_API LevelFiles {
public:
    static constexpr std::string_view kDocumentEnding = "VERSION3.json";
    static constexpr std::string_view kThumbnailEnding = ".png";
    static constexpr int kIdDigits = 10;
    static constexpr int kThumbnailSize = 512;

    // The folder the pairs live in: engine::Paths::persistentDataPath().
    static std::filesystem::path Folder();

    // A level document is known by its file name alone: it ends in "VERSION3.json" and is not a
    // temporary file of an unfinished write. The folders above it do not count.
    static bool IsLevelDocument(const std::filesystem::path& path);

    // A new level's id from the clock (ten digits, leading zeros kept).
    static std::string NewId(const LevelClock& clock);
    // The id a saved level keeps: the ten characters at the start of its file name when they are
    // all digits; empty otherwise (the next save then takes a new id).
    static std::string IdOf(const std::filesystem::path& documentPath);
    // "<id>-2024-2-3-9-5-7VERSION3.json".
    static std::string FileName(std::string_view id, const LevelClock& clock);
    // The document's path + ".png".
    static std::filesystem::path ThumbnailPath(const std::filesystem::path& documentPath);

    // The path of the next save of the level last saved at `old` (empty for a new level) in
    // `folder`: the old id when it has one, else a new one, with the clock's date.
    static std::filesystem::path NextPath(const std::filesystem::path& folder, const std::filesystem::path& old,
                                          const LevelClock& clock);

    struct SaveResult {
        bool ok = false;
        std::filesystem::path path; // the new document (set when ok)
        std::string error;          // why not (set when not ok)
    };
    // Writes the pair at `path` (thumbnail first, then the document), reads both back, and only
    // then deletes `old` and its thumbnail when old is set and differs from path. On failure
    // nothing of `old` is touched and a new file that did not replace old is removed.
    static SaveResult SavePair(const std::filesystem::path& path, const std::filesystem::path& old,
                               std::string_view document, std::string_view thumbnailPng);
    // The same with a thumbnail the caller writes itself (a camera rendering straight into the
    // file, atomically); writeThumbnail says whether it did. The file must then hold a PNG.
    static SaveResult SavePair(const std::filesystem::path& path, const std::filesystem::path& old,
                               std::string_view document,
                               const std::function<bool(const std::filesystem::path& thumbnail)>& writeThumbnail);

    // The level documents directly in `folder` (not its sub-folders), newest first: by descending
    // full path, as names begin with the level's first id.
    static std::vector<std::filesystem::path> ListNewestFirst(const std::filesystem::path& folder);

    // Removes what interrupted saves left directly in `folder`: thumbnails whose document is not
    // there and the temporary files of unfinished level writes. Saves run on the main thread, so
    // the menu may call it before it lists. Returns how many files went.
    static int RemoveLeftovers(const std::filesystem::path& folder);

    enum class DeleteResult { Deleted, DidntExist, Refused };
    // Deletes a level's document and then its thumbnail when there is one. Refused (and nothing
    // deleted) for a path that is not a level document directly in `folder`.
    static DeleteResult DeletePair(const std::filesystem::path& folder, const std::filesystem::path& document);

    // The document's whole text; false (text cleared) when it cannot be read or is far larger
    // than any level (64 MB).
    static bool ReadDocument(const std::filesystem::path& document, std::string& text);

    // A 512 by 512 RGB picture as PNG bytes from RGB pixels, bottom row first; empty when the
    // pixel count does not match.
    static std::string EncodeThumbnail(const std::vector<std::uint8_t>& rgb);
    // Loads a saved level's thumbnail into a texture from the level folder through the PNG
    // decoder. Null when there is no such file, it is no PNG, or it is larger than 1024 a side
    // (checked before any pixel is decoded).
    static engine::Ref<engine::Texture2D> LoadThumbnail(const std::filesystem::path& documentPath);
    // The same from PNG bytes in memory.
    static engine::Ref<engine::Texture2D> LoadThumbnailBytes(std::string_view png);
};

} // namespace Tinkra::Scripts::Map

// LevelFiles: naming, saving, listing and deleting the saved levels' file pairs, over
// engine::AtomicFile for the writes and the engine's PNG codec (Texture2D) for the thumbnails.
#include "games/inventions/kit/LevelFiles.h"

#include "engine/core/Debug.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Paths.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cstdio>

namespace Tinkra::Scripts::Map {

namespace fs = std::filesystem;

namespace {

// The largest thumbnail side the grid decodes, and the largest thumbnail file it reads.
constexpr std::uint32_t kMaxLevelThumbnailSide = 1024;
constexpr std::uintmax_t kMaxLevelThumbnailFileBytes = 16u << 20;
// A level document is a few megabytes; one far beyond that is no level of ours.
constexpr std::uintmax_t kMaxLevelDocumentBytes = 64u << 20;

// Reads the fields as if they were UTC, which gives the wall clock's own reading in seconds with
// no zone shift. The argument is a copy because timegm may adjust the fields.
std::int64_t LevelWallSeconds(std::tm tm) { return static_cast<std::int64_t>(timegm(&tm)); }

void LogLevelSaveFailure(const fs::path& path, const std::string& why) {
    engine::Debug::LogError("Level save failed, the level's last save stays: " + path.filename().string() + ": " + why);
}

// weakly_canonical also takes paths that do not exist yet, such as a save's target. If either path
// cannot be resolved, they count as different.
bool SameLevelPath(const fs::path& a, const fs::path& b) {
    std::error_code ec1, ec2;
    return fs::weakly_canonical(a, ec1) == fs::weakly_canonical(b, ec2) && !ec1 && !ec2;
}

// True only if a file was really removed; an absent file and a failed removal both give false,
// without a log line.
bool RemoveLevelFileIfThere(const fs::path& path) {
    std::error_code ec;
    return fs::remove(path, ec);
}

std::uint32_t PngBigEndian32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

} // namespace

// localSeconds counts from what the local clock showed at time zero. Two hours ahead of UTC, time
// 3600 shows 03:00 and time zero 02:00, so the result is 3600. If summer time has since moved the
// clock on an hour, the result is an hour larger.
LevelClock LevelClock::At(std::time_t unixTime) {
    std::tm local{};
    localtime_r(&unixTime, &local);
    std::tm epoch{};
    const std::time_t zero = 0;
    localtime_r(&zero, &epoch);
    LevelClock clock;
    // The C library counts years from 1900 and months from 0.
    clock.year = local.tm_year + 1900;
    clock.month = local.tm_mon + 1;
    clock.day = local.tm_mday;
    clock.hour = local.tm_hour;
    clock.minute = local.tm_min;
    clock.second = local.tm_sec;
    clock.localSeconds = LevelWallSeconds(local) - LevelWallSeconds(epoch);
    return clock;
}

LevelClock LevelClock::Now() { return At(std::time(nullptr)); }

fs::path LevelFiles::Folder() { return engine::Paths::persistentDataPath(); }

bool LevelFiles::IsLevelDocument(const fs::path& path) {
    const std::string name = path.filename().string();
    // A name that is nothing but the ending is refused as well.
    if (name.size() <= kDocumentEnding.size()) return false;
    if (name.compare(name.size() - kDocumentEnding.size(), kDocumentEnding.size(), kDocumentEnding) != 0) return false;
    return !engine::AtomicFile::IsTemporaryName(name);
}

std::string LevelFiles::NewId(const LevelClock& clock) {
    // Held to ten digits and padded with zeros, so that ids sort as text in the order of their
    // numbers: 42 becomes 0000000042, and a time before zero becomes all zeros.
    const long long seconds = std::clamp<long long>(clock.localSeconds, 0, 9999999999LL);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%010lld", seconds);
    return buffer;
}

// Gives an empty string for a name that is too short or does not begin with digits; NextPath then
// makes a new id.
std::string LevelFiles::IdOf(const fs::path& documentPath) {
    const std::string name = documentPath.filename().string();
    if (name.size() < static_cast<size_t>(kIdDigits)) return {};
    const std::string id = name.substr(0, kIdDigits);
    if (!std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; })) return {};
    return id;
}

std::string LevelFiles::FileName(std::string_view id, const LevelClock& clock) {
    std::string name(id);
    // The parts are not padded, so March is "-3". Text order is therefore reliable only through
    // the id in front.
    for (int part : {clock.year, clock.month, clock.day, clock.hour, clock.minute, clock.second})
        name += "-" + std::to_string(part);
    name += kDocumentEnding;
    return name;
}

fs::path LevelFiles::ThumbnailPath(const fs::path& documentPath) {
    fs::path thumbnail = documentPath;
    thumbnail += kThumbnailEnding;
    return thumbnail;
}

fs::path LevelFiles::NextPath(const fs::path& folder, const fs::path& old, const LevelClock& clock) {
    // A level saved again keeps its id, and with it its place in the list, while the date and time
    // in its name move on.
    std::string id = old.empty() ? std::string() : IdOf(old);
    if (id.empty()) id = NewId(clock);
    return folder / FileName(id, clock);
}

namespace {

// Writes the pair at path, thumbnail first; `thumbnailIsWhole` checks the thumbnail file's bytes.
LevelFiles::SaveResult SaveLevelPair(const fs::path& path, const fs::path& old, std::string_view document,
                                     const std::function<bool(const fs::path&)>& writeThumbnail,
                                     const std::function<bool(const std::string&)>& thumbnailIsWhole) {
    LevelFiles::SaveResult result;
    const fs::path thumbnail = LevelFiles::ThumbnailPath(path);
    // True when the save writes over the old pair itself. Such a pair must not be removed, neither
    // as the old one after success nor as this save's own after a failure.
    const bool replacesOld = !old.empty() && SameLevelPath(old, path);
    auto fail = [&](const std::string& why) {
        // What this save made beside the old pair goes again; a file at the old pair's own path
        // was replaced whole by its atomic write and stays.
        if (!replacesOld) {
            RemoveLevelFileIfThere(path);
            RemoveLevelFileIfThere(thumbnail);
        }
        LogLevelSaveFailure(path, why);
        result.error = why;
        return result;
    };
    // The thumbnail goes first because listings go by documents: if the save stops between the two
    // writes, no level without a picture appears, just a thumbnail that RemoveLeftovers can clear.
    if (!writeThumbnail(thumbnail)) return fail("thumbnail not written");
    if (auto written = engine::AtomicFile::Write(path, document); !written.ok()) return fail("document not written");
    std::string check;
    // Both files are read back before the old pair is touched, so a bad write under a new name
    // costs the new pair and not the last good one.
    if (!engine::AtomicFile::Read(path, check).ok() || check != document) return fail("document reads back wrong");
    if (!engine::AtomicFile::Read(thumbnail, check).ok() || !thumbnailIsWhole(check))
        return fail("thumbnail reads back wrong");
    if (!old.empty() && !replacesOld) {
        // The document goes before its thumbnail, so a stop in between leaves an orphan thumbnail
        // rather than a second listed copy of the level.
        RemoveLevelFileIfThere(old);
        RemoveLevelFileIfThere(LevelFiles::ThumbnailPath(old));
    }
    result.ok = true;
    result.path = path;
    return result;
}

} // namespace

LevelFiles::SaveResult LevelFiles::SavePair(const fs::path& path, const fs::path& old, std::string_view document,
                                            std::string_view thumbnailPng) {
    return SaveLevelPair(
        path, old, document,
        [&](const fs::path& thumbnail) {
            // An empty PNG, which is what EncodeThumbnail returns on failure, counts as not
            // written and fails the save.
            return !thumbnailPng.empty() && engine::AtomicFile::Write(thumbnail, thumbnailPng).ok();
        },
        [&](const std::string& bytes) { return bytes == thumbnailPng; });
}

LevelFiles::SaveResult LevelFiles::SavePair(const fs::path& path, const fs::path& old, std::string_view document,
                                            const std::function<bool(const fs::path& thumbnail)>& writeThumbnail) {
    // Here the callback makes the file and its expected bytes are unknown, so the check is that
    // the picture decodes.
    return SaveLevelPair(path, old, document, writeThumbnail,
                         [](const std::string& bytes) { return static_cast<bool>(LoadThumbnailBytes(bytes)); });
}

std::vector<fs::path> LevelFiles::ListNewestFirst(const fs::path& folder) {
    std::vector<fs::path> documents;
    std::error_code ec;
    // A folder that cannot be opened gives an empty list, and an error on the way ends the walk
    // with what was found so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError) || !IsLevelDocument(it->path())) continue;
        documents.push_back(it->path());
    }
    // All paths share the folder, so comparing them backwards as text puts the highest id first.
    std::sort(documents.begin(), documents.end(),
              [](const fs::path& a, const fs::path& b) { return a.native() > b.native(); });
    return documents;
}

// Clears what interrupted saves and deletes leave behind. A save writes its thumbnail before its
// document, so a sweep run between those two writes would take a new level's thumbnail for an
// orphan.
int LevelFiles::RemoveLeftovers(const fs::path& folder) {
    // Collected first and removed afterwards, so the folder does not change while it is being
    // walked.
    std::vector<fs::path> leftovers;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        const fs::path& path = it->path();
        const std::string name = path.filename().string();
        const bool levelTemporary =
            engine::AtomicFile::IsTemporaryName(name) && name.find(kDocumentEnding) != std::string::npos;
        fs::path document = path;
        // Dropping the last extension undoes ThumbnailPath and gives the document the thumbnail
        // belongs to.
        document.replace_extension();
        const bool orphanThumbnail =
            path.extension() == kThumbnailEnding && IsLevelDocument(document) && !fs::exists(document, typeError);
        if (levelTemporary || orphanThumbnail) leftovers.push_back(path);
    }
    int removed = 0;
    // Each successful removal adds one, so files that could not be removed are not counted.
    for (const fs::path& path : leftovers) removed += RemoveLevelFileIfThere(path);
    return removed;
}

LevelFiles::DeleteResult LevelFiles::DeletePair(const fs::path& folder, const fs::path& document) {
    // Only a level document lying directly in the given folder may be deleted; a path in a
    // subfolder or elsewhere is refused before the disk is changed.
    if (!IsLevelDocument(document) || !SameLevelPath(document.parent_path(), folder)) return DeleteResult::Refused;
    std::error_code ec;
    if (!fs::is_regular_file(document, ec)) return DeleteResult::DidntExist;
    if (!fs::remove(document, ec)) return DeleteResult::DidntExist;
    // The document is already gone, so the level counts as deleted even if its thumbnail stays;
    // RemoveLeftovers can take that later.
    RemoveLevelFileIfThere(ThumbnailPath(document));
    return DeleteResult::Deleted;
}

bool LevelFiles::ReadDocument(const fs::path& document, std::string& text) {
    std::error_code ec;
    const auto size = fs::file_size(document, ec);
    text.clear();
    // The size is checked before reading, so an oversized file is never loaded. A missing file
    // sets `ec` and ends here too, with the text empty.
    if (ec || size > kMaxLevelDocumentBytes) return false;
    return engine::AtomicFile::Read(document, text).ok();
}

std::string LevelFiles::EncodeThumbnail(const std::vector<std::uint8_t>& rgb) {
    // Three bytes per pixel and no row padding: any other length is refused with an empty string.
    if (rgb.size() != static_cast<size_t>(kThumbnailSize) * kThumbnailSize * 3) return {};
    auto picture =
        engine::MakeRef<engine::Texture2D>(kThumbnailSize, kThumbnailSize, engine::TextureFormat::RGB24, false);
    if (!picture->LoadRawTextureData(rgb)) return {};
    const std::vector<std::uint8_t> png = picture->EncodeToPNG();
    return std::string(png.begin(), png.end());
}

engine::Ref<engine::Texture2D> LevelFiles::LoadThumbnailBytes(std::string_view png) {
    // The signature and the header chunk, whose width and height come first.
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    const auto* bytes = reinterpret_cast<const unsigned char*>(png.data());
    // The 33 bytes are the 8 of the signature and the 25 of the header chunk: length 4, type 4,
    // data 13, checksum 4. The type is therefore at 12, the width at 16 and the height at 20. The
    // length test comes first, so the later reads stay inside the data.
    if (png.size() < 33 || !std::equal(kSignature, kSignature + 8, bytes) ||
        std::string_view(png.data() + 12, 4) != "IHDR")
        return {};
    const std::uint32_t width = PngBigEndian32(bytes + 16), height = PngBigEndian32(bytes + 20);
    // The sides are judged from the header before decoding, so a small file that claims a huge
    // picture costs no memory. A side of 1024 passes, 1025 does not.
    if (width == 0 || height == 0 || width > kMaxLevelThumbnailSide || height > kMaxLevelThumbnailSide) return {};
    auto texture = engine::MakeRef<engine::Texture2D>(2, 2, engine::TextureFormat::RGBA32, false);
    if (!texture->LoadImage(bytes, png.size())) return {};
    return texture;
}

engine::Ref<engine::Texture2D> LevelFiles::LoadThumbnail(const fs::path& documentPath) {
    const fs::path thumbnail = ThumbnailPath(documentPath);
    std::error_code ec;
    // A missing or oversized thumbnail gives an empty reference without a log line; only one that
    // was read but does not decode is logged below.
    if (!fs::is_regular_file(thumbnail, ec) || fs::file_size(thumbnail, ec) > kMaxLevelThumbnailFileBytes || ec)
        return {};
    std::string png;
    if (!engine::AtomicFile::Read(thumbnail, png).ok()) return {};
    auto texture = LoadThumbnailBytes(png);
    if (!texture) engine::Debug::LogWarning("Level thumbnail unreadable: " + thumbnail.filename().string());
    return texture;
}

} // namespace Tinkra::Scripts::Map

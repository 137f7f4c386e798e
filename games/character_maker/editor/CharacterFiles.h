// CharacterFiles: the saved character's forms on disk and in the preferences, apart from any
// scene. Each body part keeps "<part>_paint.png" (its paint layer) and "<part>_stamps.png" (its
// sticker layer) in the data folder, written atomically; the face parts on the head are the keys
// "dolbo_num_faceparts" and "dolbo_facepart<i>_name", "_pos", "_flipX", in drawing order (the
// last on top), with the developer listing "Char_Faceparts.txt" beside the images.
//
// An image is written on the calling thread (WriteImage) or queued for the image writer's worker
// thread (QueueImage), which encodes it there so that the frame it was saved in stays short; a
// render texture is read back without waiting for the GPU and then queued alike (QueueLayer).
//
// What was stored is untrusted: an image is read only when its header is a PNG of a bounded
// size, a damaged one reads as nothing (the caller keeps what it had), a face-part name that is
// not a template name is skipped and logged, and at most kMaxFacePartEntries entries are read.
#pragma once

#include "games/character_maker/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class RenderTexture;
}

namespace Dolbo::CharacterFiles {

inline constexpr const char* kNumFacePartsKey = "dolbo_num_faceparts";
inline constexpr const char* kListingFileName = "Char_Faceparts.txt";
// Never more face parts are read back than the head can take on any device (4 + 4 + 2 + 2).
inline constexpr int kMaxFacePartEntries = 12;
// The largest side and file a saved image may have (the largest layer is 2048 texels).
inline constexpr int kMaxImageSide = 4096;
inline constexpr std::size_t kMaxImageBytes = 48u << 20;

// The folder the images and the listing live in (the data folder, no subfolder).
GAMES_CHARACTER_MAKER_API std::filesystem::path Folder();
GAMES_CHARACTER_MAKER_API std::string PaintFileName(std::string_view part);  // part + "_paint.png"
GAMES_CHARACTER_MAKER_API std::string StampsFileName(std::string_view part); // part + "_stamps.png"

// The preference keys of entry i.
GAMES_CHARACTER_MAKER_API std::string FacePartNameKey(int i);
GAMES_CHARACTER_MAKER_API std::string FacePartPosKey(int i);
GAMES_CHARACTER_MAKER_API std::string FacePartFlipKey(int i);

// One face part on the head: its template name, its place under the head's bone, mirrored or not.
struct FacePartEntry {
    std::string name;
    engine::Vector3 position;
    bool flipX = false;
    bool operator==(const FacePartEntry&) const = default;
};

// Writes the count and the entries 0 .. count - 1; entries beyond are left as they were.
GAMES_CHARACTER_MAKER_API void WriteFacePartPrefs(const std::vector<FacePartEntry>& entries);
// Reads them back in order: a negative or missing count is 0, at most kMaxFacePartEntries are read,
// an entry whose name is no template name is skipped (logged), a damaged position is zero.
GAMES_CHARACTER_MAKER_API std::vector<FacePartEntry> ReadFacePartPrefs();
// Letters, digits and "_" only, 1 to 64 of them: the only names that may reach the asset lookup.
GAMES_CHARACTER_MAKER_API bool IsTemplateName(std::string_view name);

// The listing's text: statements that rebuild the character as a row of the start characters.
GAMES_CHARACTER_MAKER_API std::string ListingText(const std::vector<FacePartEntry>& entries);

// The width and height a PNG's header declares; false when the bytes are no PNG.
GAMES_CHARACTER_MAKER_API bool PngSize(const std::vector<std::uint8_t>& bytes, int& width, int& height);
// Decodes a saved image when it is a whole PNG within the bounds; null otherwise (logged).
GAMES_CHARACTER_MAKER_API engine::Ref<engine::Texture2D> DecodeBounded(const std::vector<std::uint8_t>& bytes,
                                                                       std::string_view what);
// Reads and decodes a saved image; null when it is missing or damaged.
GAMES_CHARACTER_MAKER_API engine::Ref<engine::Texture2D> ReadImage(const std::filesystem::path& path);

// The same in two steps, so that a worker thread may read and decode: the pixels of a saved image
// within the same bounds (nothing logged, nothing of the engine touched: safe on any thread), and
// then, on the main thread, the texture made of them; null for a missing file, and for a damaged or
// too large one with the problem logged.
struct DecodedImage {
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
    bool missing = true;
    std::string problem; // set when the file is there but cannot be used
};
GAMES_CHARACTER_MAKER_API DecodedImage DecodeImageFile(const std::filesystem::path& path);
GAMES_CHARACTER_MAKER_API engine::Ref<engine::Texture2D> ImageTexture(DecodedImage image);
// A readable copy of the image at width x height (bilinear), or the image itself when it fits.
GAMES_CHARACTER_MAKER_API engine::Ref<engine::Texture2D> ScaledTo(const engine::Ref<engine::Texture2D>& image,
                                                                  int width, int height);
// Encodes the image as PNG and writes it atomically; false (logged) on failure.
GAMES_CHARACTER_MAKER_API bool WriteImage(const std::filesystem::path& path, const engine::Texture2D& image);

// The same off the main thread: a copy of the image's pixels is taken now and encoded and written
// atomically by the image writer's worker, after every image queued before it (so the last image
// queued for a file is the one it keeps). A failure is logged. False when the image is not
// readable, which queues nothing.
GAMES_CHARACTER_MAKER_API bool QueueImage(const std::filesystem::path& path, const engine::Texture2D& image);
// The same for an image the caller hands over and no longer touches (a layer just read back): the
// worker reads its pixels where they are, no copy taken, and the image is let go on the main
// thread (by a later call here).
GAMES_CHARACTER_MAKER_API bool QueueImage(const std::filesystem::path& path, engine::Ref<engine::Texture2D> image);
// The same for a render texture (a sticker layer): its pixels as they are now are read back
// without waiting for the GPU (they arrive a frame or two later) and then encoded and written by
// the worker, byte for byte the image a read at once would give. The image counts as pending
// from now on. False (logged, nothing queued) when the layer cannot be read.
GAMES_CHARACTER_MAKER_API bool QueueLayer(const std::filesystem::path& path,
                                          const engine::Ref<engine::RenderTexture>& layer);
// A small text file (the listing) written atomically by the same worker, in the same order, so
// that the frame it was saved in does not wait for the disk; a failure is logged.
GAMES_CHARACTER_MAKER_API void QueueText(const std::filesystem::path& path, std::string text);
// Waits until every queued image is written (or has failed), the layers still being read back
// first. The load waits before it reads, the quit and the pause before the app may be stopped,
// and the process's end waits too.
GAMES_CHARACTER_MAKER_API void FinishWrites();
// The images queued (read-backs included) and not yet written.
GAMES_CHARACTER_MAKER_API int PendingWrites();

} // namespace Dolbo::CharacterFiles

// The saved character's files and preference entries, with the bounds every stored value passes.
#include "games/character_maker/editor/CharacterFiles.h"

#include "games/character_maker/kit/PrefsArrayEncoder.h"

#include "engine/core/Debug.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/ProcessState.h"
#include "engine/render/PixelReadback.h"
#include "engine/render/PngEncoding.h"
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>

namespace Dolbo::CharacterFiles {
namespace {

// Moves a character between memory, image files and preference keys. WriteImage encodes and writes
// on the calling thread, while QueueImage, QueueLayer and QueueText hand jobs to one worker that
// runs them in queue order. Loading goes through DecodeBytes, which checks the header before
// decoding and keeps any problem as text, so that ImageTexture can log it and build the texture on
// the main thread. The worker's queue, finished textures and pending count share one mutex; the
// count of layer read-backs has no lock and belongs to the main thread. Call FinishWrites before
// reading a file that may still be queued.
std::uint32_t BigEndian32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
           std::uint32_t{b[at + 3]};
}

// A float as C# source text with the "f" suffix, round-tripping.
std::string FloatLiteral(float f) {
    // Nine significant digits tell any two floats apart, so 0.1f becomes "0.100000001f" and 1
    // becomes "1f". The longest result is under 20 characters, well within the buffer.
    char text[48];
    std::snprintf(text, sizeof text, "%.9gf", static_cast<double>(f));
    return text;
}

bool WriteEncoded(const std::filesystem::path& path, const std::vector<std::uint8_t>& png) {
    // No bytes means the encoding failed. Returning before the write leaves any file already at
    // the path as it was.
    if (png.empty()) {
        engine::Debug::LogError("Save: " + path.filename().string() + " could not be encoded");
        return false;
    }
    const auto result =
        engine::AtomicFile::Write(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    if (!result.ok()) engine::Debug::LogError("Save: " + path.filename().string() + " could not be written");
    return result.ok();
}

// One worker that encodes and writes the queued images in the order they came. It starts with the
// first image and stays for the process; its end writes what is still queued.
class ImageWriter {
public:
    // A job has one of three shapes, which Run tells apart in this order: text when isText is set,
    // a texture read in place when owned is set, otherwise the copied pixels.
    struct Job {
        std::filesystem::path path;
        std::vector<std::uint8_t> pixels;
        int width = 0, height = 0;
        engine::TextureFormat format = engine::TextureFormat::RGBA32;
        // An image handed over whole: its pixels are read in place, and it goes back to the
        // main thread to be let go (an engine object is never destroyed on the worker).
        engine::Ref<engine::Texture2D> owned;
        // A text file instead (the listing): written as it stands.
        bool isText = false;
        std::string text;

        static Job Image(std::filesystem::path path, std::vector<std::uint8_t> pixels, int width, int height,
                         engine::TextureFormat format, engine::Ref<engine::Texture2D> owned) {
            Job job;
            job.path = std::move(path);
            job.pixels = std::move(pixels);
            job.width = width, job.height = height;
            job.format = format;
            job.owned = std::move(owned);
            return job;
        }
    };

    // Built on the first call, whichever function makes it, and destroyed at process exit, which
    // runs the destructor below. The thread itself waits for the first Queue.
    static ImageWriter& Get() {
        static ImageWriter writer;
        return writer;
    }
    ~ImageWriter() {
        {
            // The flag changes under the mutex, so the worker cannot test it, miss the change and
            // then sleep through the notification. Run looks at it only once the queue is empty,
            // so the join below returns after the remaining jobs are done.
            std::lock_guard lock(m_Mutex);
            m_Stopping = true;
        }
        m_Wake.notify_all();
        if (m_Thread.joinable()) m_Thread.join();
    }
    void Queue(Job job) {
        std::unique_lock lock(m_Mutex);
        // Each call from the main thread is also the chance to destroy textures the worker has
        // finished with.
        LetGo(lock);
        m_Jobs.push_back(std::move(job));
        // Counts the job from here until it is written or has failed, so it includes the one the
        // worker has already taken off the queue.
        ++m_Pending;
        // The new thread's first act is to take the mutex held here, so it cannot look at the
        // queue before this call is through.
        if (!m_Thread.joinable()) m_Thread = std::thread([this] { Run(); });
        m_Wake.notify_all();
    }
    void Finish() {
        std::unique_lock lock(m_Mutex);
        // Waits on the count and not on an empty queue: the job being written has already left
        // m_Jobs, and its file may not be complete yet.
        m_Done.wait(lock, [this] { return m_Pending == 0; });
        LetGo(lock);
    }
    int Pending() {
        std::unique_lock lock(m_Mutex);
        LetGo(lock);
        return m_Pending;
    }

private:
    void Run() {
        std::unique_lock lock(m_Mutex);
        for (;;) {
            // The condition is tested before sleeping and after each wake, so a job queued before
            // the worker got here is not lost and a spurious wake does no harm.
            m_Wake.wait(lock, [this] { return m_Stopping || !m_Jobs.empty(); });
            if (m_Jobs.empty()) return; // stopping with nothing left
            Job job = std::move(m_Jobs.front());
            m_Jobs.pop_front();
            // Encoding and disk work run without the mutex, so Queue and Pending on the main
            // thread never wait for a whole image.
            lock.unlock();
            if (job.isText) {
                if (!engine::AtomicFile::Write(job.path, job.text).ok())
                    engine::Debug::LogWarning("Save: " + job.path.filename().string() + " could not be written");
            } else {
                const auto& pixels = job.owned ? job.owned->GetRawTextureData() : job.pixels;
                WriteEncoded(job.path, engine::EncodePngPixels(pixels, job.width, job.height, job.format));
            }
            job.pixels = {}; // the copy goes before the writer counts the image done
            lock.lock();
            // Handed over before the count drops, so a Finish woken by the last job finds the
            // texture in the list and lets go of it on its own thread.
            if (job.owned) m_Finished.push_back(std::move(job.owned));
            --m_Pending;
            m_Done.notify_all();
        }
    }

    // Lets go of the images the worker is done with, on the calling (main) thread.
    void LetGo(std::unique_lock<std::mutex>& lock) {
        // The list is moved out under the lock and emptied without it, so the worker is not held
        // up while textures are destroyed. The lock is taken again before returning because the
        // callers go on to use the shared fields.
        if (m_Finished.empty()) return;
        auto finished = std::move(m_Finished);
        m_Finished.clear();
        lock.unlock();
        finished.clear();
        lock.lock();
    }

    std::mutex m_Mutex;
    std::condition_variable m_Wake, m_Done;
    std::vector<engine::Ref<engine::Texture2D>> m_Finished;
    std::deque<Job> m_Jobs;
    int m_Pending = 0;
    bool m_Stopping = false;
    std::thread m_Thread;
};

// The sticker layers being read back for the writer (main thread only).
int& LayerReads() {
    // Raised in QueueLayer before a read-back is requested, and lowered when its callback runs or
    // the request fails to start.
    static int reads = 0;
    return reads;
}

// A test's reset never leaves an image half-written for the next case.
const bool kImageWriterReset = engine::ProcessState::Register(
    engine::ProcessState::Stage::Services, "editor: the image writer's queue", [] { FinishWrites(); });

} // namespace

std::filesystem::path Folder() { return engine::Paths::persistentDataPath(); }
std::string PaintFileName(std::string_view part) { return std::string(part) + "_paint.png"; }
std::string StampsFileName(std::string_view part) { return std::string(part) + "_stamps.png"; }

std::string FacePartNameKey(int i) { return "dolbo_facepart" + std::to_string(i) + "_name"; }
std::string FacePartPosKey(int i) { return "dolbo_facepart" + std::to_string(i) + "_pos"; }
std::string FacePartFlipKey(int i) { return "dolbo_facepart" + std::to_string(i) + "_flipX"; }

bool IsTemplateName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    // The ranges are spelled out instead of using isalnum, whose answer depends on the locale and
    // which is undefined for negative char values, such as the bytes of accented letters may be.
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

void WriteFacePartPrefs(const std::vector<FacePartEntry>& entries) {
    // The count decides what is read back. After a save of 5 parts and then one of 3, the keys of
    // entries 3 and 4 still exist, but ReadFacePartPrefs stops before them.
    engine::PlayerPrefs::SetInt(kNumFacePartsKey, static_cast<int>(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int n = static_cast<int>(i);
        engine::PlayerPrefs::SetString(FacePartNameKey(n), entries[i].name);
        PrefsArrayEncoder::SetVector3(FacePartPosKey(n), entries[i].position);
        PrefsArrayEncoder::SetBool(FacePartFlipKey(n), entries[i].flipX);
    }
}

std::vector<FacePartEntry> ReadFacePartPrefs() {
    const int stored = engine::PlayerPrefs::GetInt(kNumFacePartsKey, 0);
    // A stored -2 reads no entries; a stored 40 reads the first 12 and logs the warning below.
    const int count = std::clamp(stored, 0, kMaxFacePartEntries);
    if (stored > kMaxFacePartEntries)
        engine::Debug::LogWarning("Face parts: " + std::to_string(stored) + " stored, the first " +
                                  std::to_string(kMaxFacePartEntries) + " read");
    std::vector<FacePartEntry> entries;
    for (int i = 0; i < count; ++i) {
        FacePartEntry entry;
        entry.name = engine::PlayerPrefs::GetString(FacePartNameKey(i));
        // A skipped entry leaves no gap in the result: if entry 1 of 3 is bad, the caller gets
        // entries 0 and 2 as elements 0 and 1, with the drawing order kept.
        if (!IsTemplateName(entry.name)) {
            engine::Debug::LogWarning("Face parts: entry " + std::to_string(i) + " names no template, skipped");
            continue;
        }
        entry.position = PrefsArrayEncoder::GetVector3(FacePartPosKey(i));
        // One NaN or infinite component resets the whole position, not just that axis; the part
        // itself is kept.
        if (!std::isfinite(entry.position.x) || !std::isfinite(entry.position.y) || !std::isfinite(entry.position.z))
            entry.position = engine::Vector3(0, 0, 0);
        entry.flipX = PrefsArrayEncoder::GetBool(FacePartFlipKey(i));
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::string ListingText(const std::vector<FacePartEntry>& entries) {
    // The same count sizes all three arrays, and the loop fills each index below it. Names go
    // between the quotes unescaped, so they must hold no quote or backslash, which IsTemplateName
    // ensures for entries that were read back.
    const std::string n = std::to_string(entries.size());
    std::string text = "StartCharactersClass character = new StartCharactersClass();\n";
    text += "character.numParts = " + n + ";\n";
    text += "character.partNames = new string[" + n + "];\n";
    text += "character.partPos = new Vector3[" + n + "];\n";
    text += "character.partFlipX = new bool[" + n + "];\n";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string at = std::to_string(i);
        const auto& p = entries[i].position;
        text += "character.partNames[" + at + "] = \"" + entries[i].name + "\";\n";
        text += "character.partPos[" + at + "] = new Vector3(" + FloatLiteral(p.x) + ", " + FloatLiteral(p.y) + ", " +
                FloatLiteral(p.z) + ");\n";
        text += "character.partFlipX[" + at + "] = " + (entries[i].flipX ? "true" : "false") + ";\n";
    }
    text += "characters.Add(character);\n";
    return text;
}

bool PngSize(const std::vector<std::uint8_t>& bytes, int& width, int& height) {
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of chunk type,
    // then width and height at 16 and 20. That makes the fixed indexes below valid.
    if (bytes.size() < 24 || !std::equal(kSignature, kSignature + 8, bytes.begin())) return false;
    if (bytes[12] != 'I' || bytes[13] != 'H' || bytes[14] != 'D' || bytes[15] != 'R') return false;
    // PNG stores numbers with the high byte first, so the bytes 00 00 04 00 give 1024.
    const std::uint32_t w = BigEndian32(bytes, 16), h = BigEndian32(bytes, 20);
    // Sizes above 0x7fffffff would turn negative in the casts below. On any failure the caller's
    // width and height stay untouched.
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

namespace {
// A saved image's bytes decoded within the bounds; the problem kept, not logged (any thread).
DecodedImage DecodeBytes(const std::vector<std::uint8_t>& bytes, std::string_view what) {
    DecodedImage out;
    // The bytes exist, so from here a failure is a problem to report and not a missing file.
    out.missing = false;
    const std::string name(what);
    int w = 0, h = 0;
    // The declared size is checked before anything is decoded, because a tiny file can declare
    // huge dimensions and make the decoder allocate for them. A 4096x4096 header passes; 4097x16
    // is refused below.
    if (bytes.size() > kMaxImageBytes || !PngSize(bytes, w, h)) {
        out.problem = "Saved image " + name + " is no PNG, ignored";
        return out;
    }
    if (w > kMaxImageSide || h > kMaxImageSide) {
        out.problem =
            "Saved image " + name + " is too large (" + std::to_string(w) + "x" + std::to_string(h) + "), ignored";
        return out;
    }
    std::string error;
    if (!engine::DecodePngPixels(bytes.data(), bytes.size(), out.width, out.height, out.rgba, error)) {
        out.problem = "Saved image " + name + " is damaged, ignored";
        // Drops whatever the decoder filled in before it failed.
        out.rgba.clear();
    }
    return out;
}
} // namespace

engine::Ref<engine::Texture2D> DecodeBounded(const std::vector<std::uint8_t>& bytes, std::string_view what) {
    return ImageTexture(DecodeBytes(bytes, what));
}

engine::Ref<engine::Texture2D> ReadImage(const std::filesystem::path& path) {
    return ImageTexture(DecodeImageFile(path));
}

DecodedImage DecodeImageFile(const std::filesystem::path& path) {
    DecodedImage out;
    std::error_code ec;
    // With the error code passed in, a failed lookup gives false instead of throwing. The result
    // then stays "missing" with no problem text, so ImageTexture returns null without logging.
    if (!std::filesystem::is_regular_file(path, ec)) return out;
    out.missing = false;
    const std::string name = path.filename().string();
    // Checked before the read, so an oversized file is never loaded into memory.
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxImageBytes) {
        out.problem = "Saved image " + name + " cannot be read or is too large, ignored";
        return out;
    }
    std::string bytes;
    if (!engine::AtomicFile::Read(path, bytes).ok()) {
        out.problem = "Saved image " + name + " cannot be read, ignored";
        return out;
    }
    return DecodeBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), name);
}

engine::Ref<engine::Texture2D> ImageTexture(DecodedImage image) {
    if (!image.problem.empty()) engine::Debug::LogWarning(image.problem);
    // A missing file has no problem text and so passes the line above in silence; both cases end
    // in null.
    if (image.missing || !image.problem.empty() || image.width <= 0 || image.height <= 0) return nullptr;
    auto texture = engine::MakeRef<engine::Texture2D>(image.width, image.height, engine::TextureFormat::RGBA32, false);
    if (!texture->LoadRawTextureData(image.rgba)) return nullptr;
    texture->Apply(false);
    return texture;
}

engine::Ref<engine::Texture2D> ScaledTo(const engine::Ref<engine::Texture2D>& image, int width, int height) {
    if (!image || width <= 0 || height <= 0) return nullptr;
    const int sw = image->width(), sh = image->height();
    // The same texture is returned, not a copy, so a caller that then changes the result changes
    // the source too.
    if (sw == width && sh == height) return image;
    const auto source = image->GetPixels32();
    std::vector<engine::Color32> scaled(static_cast<std::size_t>(width) * height);
    const auto at = [&](int x, int y) -> const engine::Color32& {
        // Samples beyond the border repeat the edge texel, so the neighbours at x0 + 1 and y0 + 1
        // need no check of their own.
        return source[static_cast<std::size_t>(std::clamp(y, 0, sh - 1)) * sw + std::clamp(x, 0, sw - 1)];
    };
    for (int y = 0; y < height; ++y) {
        // Maps texel centres onto texel centres. Growing 2 rows to 4, y = 0 gives -0.25 and y = 1
        // gives 0.25, so row 1 is three quarters source row 0 and one quarter source row 1.
        const float fy = (y + 0.5f) * sh / height - 0.5f;
        // Floor, not a plain cast: -0.25 must go to row -1 with weight 0.75. A cast would give row
        // 0 with weight -0.25 and push the colour outside its neighbours' range.
        const int y0 = static_cast<int>(std::floor(fy));
        const float ty = fy - y0;
        for (int x = 0; x < width; ++x) {
            const float fx = (x + 0.5f) * sw / width - 0.5f;
            const int x0 = static_cast<int>(std::floor(fx));
            const float tx = fx - x0;
            const engine::Color32 &a = at(x0, y0), &b = at(x0 + 1, y0), &c = at(x0, y0 + 1), &d = at(x0 + 1, y0 + 1);
            const auto mix = [&](std::uint8_t pa, std::uint8_t pb, std::uint8_t pc, std::uint8_t pd) {
                // The differences are taken as int and may be negative. Both weights lie between 0
                // and 1, so the rounded result stays within 0 to 255.
                const float top = pa + (pb - pa) * tx, bottom = pc + (pd - pc) * tx;
                return static_cast<std::uint8_t>(std::lround(top + (bottom - top) * ty));
            };
            scaled[static_cast<std::size_t>(y) * width + x] = engine::Color32(
                mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b), mix(a.a, b.a, c.a, d.a));
        }
    }
    auto result = engine::MakeRef<engine::Texture2D>(width, height, engine::TextureFormat::RGBA32, false);
    result->SetPixels32(scaled);
    return result;
}

bool WriteImage(const std::filesystem::path& path, const engine::Texture2D& image) {
    // This bypasses the queue: a job queued earlier for the same path can still land after it.
    // Call FinishWrites first where the order matters.
    return WriteEncoded(path, image.EncodeToPNG());
}

bool QueueImage(const std::filesystem::path& path, const engine::Texture2D& image) {
    if (!image.isReadable()) {
        engine::Debug::LogError("Save: " + path.filename().string() + " is not readable");
        return false;
    }
    // The null texture makes the worker use the copied pixels, so the caller may change or drop
    // the image straight afterwards.
    ImageWriter::Get().Queue(ImageWriter::Job::Image(path, image.GetRawTextureData(), image.width(), image.height(),
                                                     image.format(), nullptr));
    return true;
}

bool QueueImage(const std::filesystem::path& path, engine::Ref<engine::Texture2D> image) {
    if (!image || !image->isReadable()) {
        engine::Debug::LogError("Save: " + path.filename().string() + " is not readable");
        return false;
    }
    // Read into locals first: the order in which arguments are evaluated is unspecified, so the
    // move below could empty the reference before they were read.
    const int w = image->width(), h = image->height();
    const auto format = image->format();
    ImageWriter::Get().Queue(ImageWriter::Job::Image(path, {}, w, h, format, std::move(image)));
    return true;
}

void QueueText(const std::filesystem::path& path, std::string text) {
    ImageWriter::Job job;
    job.path = path;
    job.isText = true;
    job.text = std::move(text);
    ImageWriter::Get().Queue(std::move(job));
}

bool QueueLayer(const std::filesystem::path& path, const engine::Ref<engine::RenderTexture>& layer) {
    if (!layer) return false;
    const int w = layer->width(), h = layer->height();
    // Counted before the request, so the callback's decrement always has an increment to match,
    // even if it were to run at once.
    ++LayerReads();
    // Path and size are captured by value because the callback can run long after this function
    // has returned.
    const bool started = engine::PixelReadback::Request(layer, [path, w, h](std::vector<std::uint8_t> rgba) {
        --LayerReads();
        // Nothing is queued for a failed read-back, so the file on disk is not replaced.
        if (rgba.empty()) {
            engine::Debug::LogWarning("Save: " + path.filename().string() +
                                      " could not be read back, the last image kept");
            return;
        }
        // Four channels in the read's order, as a read into an ARGB32 texture keeps them.
        ImageWriter::Get().Queue(
            ImageWriter::Job::Image(path, std::move(rgba), w, h, engine::TextureFormat::ARGB32, nullptr));
    });
    if (!started) --LayerReads();
    return started;
}

void FinishWrites() {
    // The order matters: finishing the read-backs runs their callbacks, which queue the layers as
    // jobs. Waiting for the worker first would return before those layers were written.
    if (LayerReads() > 0) engine::PixelReadback::FinishAll();
    ImageWriter::Get().Finish();
}

// A layer moves from the first count to the second inside its callback on the main thread, so a
// caller there sees it in one or the other. Pending also lets go of finished textures, another
// reason to call this on the main thread.
int PendingWrites() { return LayerReads() + ImageWriter::Get().Pending(); }

} // namespace Dolbo::CharacterFiles

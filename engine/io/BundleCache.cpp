// BundleCache: folder-per-name, file-per-hash layout on the cache path. Names are
// percent-encoded (anything but letters, digits, '_', '-' and a non-leading '.'), which keeps
// distinct names distinct and "/" or ".." harmless.
#include "engine/io/BundleCache.h"

#include "engine/io/AtomicFile.h"
#include "engine/io/BundleFile.h"
#include "engine/io/Crc32.h"
#include "engine/io/Paths.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace fs = std::filesystem;

namespace engine {
namespace {

constexpr const char* kSuffix = ".bundle";

std::optional<std::string> EncodeName(std::string_view name) {
    if (name.empty()) return std::nullopt;
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                     c == '-' || (c == '.' && i > 0);
        if (plain) {
            out += static_cast<char>(c);
        } else {
            char buffer[4];
            std::snprintf(buffer, sizeof buffer, "%%%02X", c);
            out += buffer;
        }
    }
    if (out.size() > 200) return std::nullopt;
    return out;
}

fs::path NameDir(std::string_view name) {
    auto encoded = EncodeName(name);
    if (!encoded) return {};
    return BundleCache::Root() / *encoded;
}

std::string CrcHex(std::uint32_t v) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%08x", v);
    return buffer;
}

std::string Label(std::string_view name, const Hash128& hash) {
    return "bundle " + std::string(name) + " (" + hash.ToString() + ")";
}

IoResult CheckTarget(std::string_view name, const Hash128& hash, fs::path& target) {
    if (!hash.isValid()) return IoResult::Fail("Cannot cache " + Label(name, hash) + ": it has no hash");
    target = BundleCache::PathFor(name, hash);
    if (target.empty()) return IoResult::Fail("Cannot cache bundle '" + std::string(name) + "': unusable name");
    return IoResult::Ok();
}

// Copies source into a fresh temporary file beside target, flushed; computes the copy's CRC.
IoResult CopyBeside(const fs::path& source, const fs::path& target, fs::path& temp, std::uint32_t& crc) {
    std::string error;
    int out = AtomicFile::CreateTemporaryBeside(target, temp, &error);
    if (out < 0) return IoResult::Fail(error);
    int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    auto fail = [&](const std::string& message) {
        if (in >= 0) ::close(in);
        ::close(out);
        ::unlink(temp.c_str());
        return IoResult::Fail(message);
    };
    if (in < 0) return fail("Could not open " + source.string() + ": " + std::strerror(errno));
    std::vector<char> buffer(1 << 20);
    crc = 0;
    for (;;) {
        ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail("Could not read " + source.string() + ": " + std::strerror(errno));
        if (n == 0) break;
        crc = Crc32::Update(crc, std::string_view(buffer.data(), static_cast<std::size_t>(n)));
        for (ssize_t done = 0; done < n;) {
            ssize_t w = ::write(out, buffer.data() + done, static_cast<std::size_t>(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w < 0) return fail("Could not write " + temp.string() + ": " + std::strerror(errno));
            done += w;
        }
    }
    ::close(in);
    in = -1;
    if (::fsync(out) != 0) return fail("Could not flush " + temp.string() + ": " + std::strerror(errno));
    if (::close(out) != 0) {
        ::unlink(temp.c_str());
        return IoResult::Fail("Could not close " + temp.string() + ": " + std::strerror(errno));
    }
    return IoResult::Ok();
}

bool FlushFile(const fs::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

fs::path BundleCache::Root() { return Paths::temporaryCachePath() / "bundles"; }

fs::path BundleCache::PathFor(std::string_view name, const Hash128& hash) {
    if (!hash.isValid()) return {};
    fs::path dir = NameDir(name);
    if (dir.empty()) return {};
    return dir / (hash.ToString() + kSuffix);
}

bool BundleCache::IsVersionCached(std::string_view name, const Hash128& hash) {
    fs::path path = PathFor(name, hash);
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

std::vector<Hash128> BundleCache::GetCachedVersions(std::string_view name) {
    std::vector<Hash128> versions;
    fs::path dir = NameDir(name);
    std::error_code ec;
    if (dir.empty() || !fs::is_directory(dir, ec)) return versions;
    for (const auto& item : fs::directory_iterator(dir, ec)) {
        std::string file = item.path().filename().string();
        Hash128 hash;
        if (file.size() == 32 + std::strlen(kSuffix) && file.ends_with(kSuffix) &&
            Hash128::TryParse(std::string_view(file).substr(0, 32), hash) && hash.isValid() &&
            hash.ToString() == file.substr(0, 32) && item.is_regular_file(ec))
            versions.push_back(hash);
    }
    std::sort(versions.begin(), versions.end());
    return versions;
}

bool BundleCache::ClearCachedVersion(std::string_view name, const Hash128& hash) {
    fs::path path = PathFor(name, hash);
    if (path.empty()) return true; // nothing can be cached under it
    std::error_code ec;
    fs::remove(path, ec);
    return !ec;
}

bool BundleCache::ClearOtherCachedVersions(std::string_view name, const Hash128& keep) {
    bool ok = true;
    for (const Hash128& version : GetCachedVersions(name))
        if (version != keep) ok = ClearCachedVersion(name, version) && ok;
    return ok;
}

bool BundleCache::ClearAllCachedVersions(std::string_view name) {
    fs::path dir = NameDir(name);
    if (dir.empty()) return true;
    std::error_code ec;
    fs::remove_all(dir, ec);
    return !ec;
}

bool BundleCache::ClearCache() {
    std::error_code ec;
    fs::remove_all(Root(), ec);
    return !ec;
}

IoResult BundleCache::Store(std::string_view name, const Hash128& hash, std::uint32_t crc, const fs::path& sourceFile) {
    fs::path target;
    if (IoResult r = CheckTarget(name, hash, target); !r) return r;

    std::uint32_t actual = 0;
    if (IoResult r = Crc32::ComputeFile(sourceFile, actual); !r)
        return IoResult::Fail("Cannot cache " + Label(name, hash) + ": " + r.error());
    if (crc != 0 && actual != crc)
        return IoResult::Fail("Cannot cache " + Label(name, hash) + ": CRC mismatch (expected " + CrcHex(crc) +
                              ", got " + CrcHex(actual) + ")");
    {
        std::unique_ptr<BundleFile> file;
        if (IoResult r = BundleFile::Open(sourceFile, file); !r)
            return IoResult::Fail("Cannot cache " + Label(name, hash) + ": " + r.error());
    }

    // Same file system: a rename keeps the very inode that was checked. Otherwise copy, and make
    // sure the copy carries the same bytes.
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    if (ec) return IoResult::Fail("Cannot cache " + Label(name, hash) + ": " + ec.message());
    fs::path temp;
    std::string error;
    int probe = AtomicFile::CreateTemporaryBeside(target, temp, &error);
    if (probe < 0) return IoResult::Fail("Cannot cache " + Label(name, hash) + ": " + error);
    ::close(probe);
    bool moved = ::rename(sourceFile.c_str(), temp.c_str()) == 0;
    if (moved) {
        if (!FlushFile(temp)) {
            ::rename(temp.c_str(), sourceFile.c_str());
            return IoResult::Fail("Cannot cache " + Label(name, hash) + ": could not flush it");
        }
    } else {
        ::unlink(temp.c_str());
        std::uint32_t copied = 0;
        if (IoResult r = CopyBeside(sourceFile, target, temp, copied); !r)
            return IoResult::Fail("Cannot cache " + Label(name, hash) + ": " + r.error());
        if (copied != actual) {
            ::unlink(temp.c_str());
            return IoResult::Fail("Cannot cache " + Label(name, hash) + ": the file changed while it was copied");
        }
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        std::string message = std::strerror(errno);
        if (!moved || ::rename(temp.c_str(), sourceFile.c_str()) != 0) ::unlink(temp.c_str());
        return IoResult::Fail("Cannot cache " + Label(name, hash) + ": " + message);
    }
    std::error_code removeError;
    if (!moved) fs::remove(sourceFile, removeError);
    (void)AtomicFile::SyncFolder(target.parent_path());
    return IoResult::Ok();
}

IoResult BundleCache::StoreBytes(std::string_view name, const Hash128& hash, std::uint32_t crc,
                                 std::string_view bytes) {
    fs::path target;
    if (IoResult r = CheckTarget(name, hash, target); !r) return r;
    std::uint32_t actual = Crc32::Compute(bytes);
    if (crc != 0 && actual != crc)
        return IoResult::Fail("Cannot cache " + Label(name, hash) + ": CRC mismatch (expected " + CrcHex(crc) +
                              ", got " + CrcHex(actual) + ")");
    std::unique_ptr<BundleFile> file;
    if (IoResult r = BundleFile::OpenMemory(std::string(bytes), file); !r)
        return IoResult::Fail("Cannot cache " + Label(name, hash) + ": " + r.error());
    file.reset();
    if (IoResult r = AtomicFile::Write(target, bytes); !r)
        return IoResult::Fail("Cannot cache " + Label(name, hash) + ": " + r.error());
    return IoResult::Ok();
}

} // namespace engine

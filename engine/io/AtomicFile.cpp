// AtomicFile: POSIX calls (open, write, fsync, rename) with every error turned into text.
#include "engine/io/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace engine {
namespace {

std::string Errno(const std::string& what, const fs::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

std::string RandomSuffix() {
    static std::atomic<unsigned> counter{0};
    thread_local std::mt19937 rng(std::random_device{}() ^ static_cast<unsigned>(::getpid()));
    static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string s;
    unsigned mix = rng() ^ (counter.fetch_add(1) * 2654435761u);
    for (int i = 0; i < 8; ++i) {
        s += digits[mix % 36];
        mix = mix / 36 ^ rng();
    }
    return s;
}

constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kSuffixLength = 8;

// Taken when the library loads, at the start of the process: older temporary files are not ours.
const fs::file_time_type kProcessStart = fs::file_time_type::clock::now();

} // namespace

bool AtomicFile::IsTemporaryName(const std::string& name) {
    const std::size_t markAt = name.size() >= kTemporaryMark.size() + kSuffixLength
                                   ? name.size() - kSuffixLength - kTemporaryMark.size()
                                   : std::string::npos;
    if (markAt == std::string::npos || markAt < 2 || name[0] != '.') return false;
    if (name.compare(markAt, kTemporaryMark.size(), kTemporaryMark) != 0) return false;
    for (std::size_t i = name.size() - kSuffixLength; i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'))) return false;
    }
    return true;
}

int AtomicFile::RemoveStaleTemporaries(const fs::path& folder) {
    int removed = 0;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code entryError;
        if (!it->is_regular_file(entryError) || it->is_symlink(entryError)) continue;
        if (!IsTemporaryName(it->path().filename().string())) continue;
        const auto written = it->last_write_time(entryError);
        if (entryError || written >= kProcessStart) continue;
        if (fs::remove(it->path(), entryError)) ++removed;
    }
    return removed;
}

int AtomicFile::CreateTemporaryBeside(const fs::path& target, fs::path& tempPath, std::string* error) {
    fs::path dir = target.parent_path();
    if (dir.empty()) dir = ".";
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        if (error) *error = "Could not create folder " + dir.string() + ": " + ec.message();
        return -1;
    }
    for (int attempt = 0; attempt < 50; ++attempt) {
        fs::path candidate = dir / ("." + target.filename().string() + std::string(kTemporaryMark) + RandomSuffix());
        int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            tempPath = candidate;
            return fd;
        }
        if (errno != EEXIST) {
            if (error) *error = Errno("Could not create temporary file", candidate);
            return -1;
        }
    }
    if (error) *error = "Could not find a free temporary name beside " + target.string();
    return -1;
}

namespace {
IoResult WriteReplacing(const fs::path& path, std::string_view bytes, bool userOnly) {
    if (path.empty() || !path.has_filename())
        return IoResult::Fail("Cannot write a file without a name: '" + path.string() + "'");
    std::string error;
    fs::path temp;
    int fd = AtomicFile::CreateTemporaryBeside(path, temp, &error);
    if (fd < 0) return IoResult::Fail(error);

    auto fail = [&](const std::string& message) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        return IoResult::Fail(message);
    };
    if (userOnly && ::fchmod(fd, 0600) != 0) return fail(Errno("Could not limit to its owner", temp));
    if (!WriteAll(fd, bytes.data(), bytes.size())) return fail(Errno("Could not write", temp));
    if (::fsync(fd) != 0) return fail(Errno("Could not flush", temp));
    int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return fail(Errno("Could not close", temp));
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail(Errno("Could not replace", path));
    fs::path dir = path.parent_path();
    return AtomicFile::SyncFolder(dir.empty() ? fs::path(".") : dir);
}
} // namespace

IoResult AtomicFile::Write(const fs::path& path, std::string_view bytes) { return WriteReplacing(path, bytes, false); }

IoResult AtomicFile::WriteUserOnly(const fs::path& path, std::string_view bytes) {
    return WriteReplacing(path, bytes, true);
}

IoResult AtomicFile::SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return IoResult::Fail(Errno("Could not open folder", folder));
    int rc = ::fsync(fd);
    int savedErrno = errno;
    ::close(fd);
    // Some file systems cannot flush a folder; the rename itself has happened.
    if (rc != 0 && savedErrno != EINVAL && savedErrno != EROFS) {
        errno = savedErrno;
        return IoResult::Fail(Errno("Could not flush folder", folder));
    }
    return IoResult::Ok();
}

IoResult AtomicFile::Read(const fs::path& path, std::string& bytes) {
    bytes.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return IoResult::Fail(Errno("Could not open", path));
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        std::string message = Errno("Could not inspect", path);
        ::close(fd);
        return IoResult::Fail(message);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return IoResult::Fail("Not a regular file: " + path.string());
    }
    std::string data;
    data.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            std::string message = Errno("Could not read", path);
            ::close(fd);
            return IoResult::Fail(message);
        }
        if (n == 0) break;
        data.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    bytes = std::move(data);
    return IoResult::Ok();
}

} // namespace engine

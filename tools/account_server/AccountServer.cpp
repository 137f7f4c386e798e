// The local account service's endpoints, storage and tokens.
//
// [SECTION] Crypto helpers: random bytes, Base64url, SHA-256, HMAC-SHA256 tokens, scrypt
// [SECTION] Text checks: control characters in what a client sends
// [SECTION] Connections: the deadline for a request's head
// [SECTION] Storage: accounts, sessions, passcodes in SQLite
// [SECTION] Rate limits and scripted answers
// [SECTION] Endpoints
#include "AccountServer.h"

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <sqlite3.h>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

namespace account_server {

using json = nlohmann::json;

namespace {

// The content type of API answers, both those sent by Reply and the scripted ones; the flow
// configuration goes out as plain application/json instead.
constexpr const char* kMediaType = "application/vnd.vumovumo.vumo-account-api+json; version=1.0.0";

// Wall-clock seconds, because the values are stored as creation and expiry times and must still
// compare after a restart. The head deadline of a connection uses the steady clock instead, which
// a change of the system time doesn't move.
int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The milliseconds are a fixed .000 because the input holds whole seconds: 0 gives
// 1970-01-01T00:00:00.000Z. gmtime_r fills the caller's struct, so serving threads don't share the
// static one behind gmtime.
std::string IsoUtc(int64_t seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%S.000Z", &tm);
    return buffer;
}

// [SECTION] Crypto helpers

std::string RandomBytes(size_t n) {
    std::string out(n, '\0');
    // A failed draw throws rather than handing back the zero-filled buffer as if it were random.
    // Inside a routed handler the exception becomes a 500 answer.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(n)) != 1)
        throw std::runtime_error("no random bytes");
    return out;
}

std::string Base64(const std::string& bytes) {
    // Base64 writes 4 characters for each started group of 3 bytes, and EVP_EncodeBlock adds a NUL
    // that needs the extra byte. A 16-byte salt gives 4 * 6 = 24 characters in a buffer of 25, and
    // the resize below drops the NUL.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(n);
    return out;
}

std::optional<std::string> Unbase64(std::string text) {
    // Padded Base64 comes in groups of four, so another length is refused before decoding. An
    // empty text passes and decodes to an empty string, which callers must tell apart from
    // nullopt.
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out(text.size() / 4 * 3 + 1, '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    // EVP_DecodeBlock counts padding as decoded zero bytes, so they are taken off by hand. "QQ=="
    // reports 3 bytes with 2 of padding, which leaves the single byte "A".
    size_t pad = 0;
    if (!text.empty() && text.back() == '=') ++pad;
    if (text.size() > 1 && text[text.size() - 2] == '=') ++pad;
    out.resize(static_cast<size_t>(n) - pad);
    return out;
}

// The URL form has no padding and uses '-' and '_' in place of '+' and '/'. Its alphabet also
// lacks '.', which lets the access token join its three parts with dots and split them again.
std::string Base64Url(const std::string& bytes) {
    std::string s = Base64(bytes);
    while (!s.empty() && s.back() == '=') s.pop_back();
    for (char& c : s) {
        if (c == '+') c = '-';
        else if (c == '/') c = '_';
    }
    return s;
}

std::optional<std::string> Unbase64Url(std::string s) {
    for (char& c : s) {
        if (c == '-') c = '+';
        else if (c == '_') c = '/';
    }
    // Restores the padding that Base64Url dropped. A remainder of 2 characters holds one byte and
    // takes "==", a remainder of 3 holds two bytes and takes "=". A remainder of 1 can't come from
    // an encoder; it is left alone and Unbase64 refuses it for its length.
    if (s.size() % 4 == 2) s += "==";
    else if (s.size() % 4 == 3) s += "=";
    return Unbase64(s);
}

// Gives 64 lowercase hex digits. The sessions table keeps refresh tokens in this form, so a token
// is looked up by hashing what the client sent and comparing the hashes.
std::string Sha256Hex(const std::string& text) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned char b : digest) {
        // High half first, then the low half, so the byte 0xAF becomes "af".
        out += hex[b >> 4];
        out += hex[b & 15];
    }
    return out;
}

// Returns the 32 raw bytes of the digest, not text, so the result may contain NULs. Callers encode
// it before it goes into a token and compare it with a decoded signature.
std::string HmacSha256(const std::string& key, const std::string& data) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(data.data()),
         data.size(), out, &len);
    return std::string(reinterpret_cast<char*>(out), len);
}

bool ConstantTimeEquals(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    // Collects the differing bits of the whole string instead of stopping at the first mismatch,
    // so the time taken doesn't tell how many leading bytes were right. An early return inside the
    // loop would undo that.
    for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

std::string Scrypt(const std::string& password, const std::string& salt, uint64_t n) {
    std::string key(32, '\0');
    // The numbers after n are scrypt's block size 8 and parallelism 1, then the memory cap of 64
    // MiB. The work needs about 1024 * n bytes: n = 16384 takes some 16 MiB, while 65536 goes just
    // over the cap and makes the call fail. n must be a power of two greater than 1.
    if (EVP_PBE_scrypt(password.data(), password.size(), reinterpret_cast<const unsigned char*>(salt.data()),
                       salt.size(), n, 8, 1, 64ull * 1024 * 1024, reinterpret_cast<unsigned char*>(key.data()),
                       key.size()) != 1)
        throw std::runtime_error("scrypt failed");
    return key;
}

// The stored form is "scrypt$n$salt$hash". Keeping n and the salt beside the hash lets
// VerifyPassword repeat the same computation, so a changed scryptN applies to new accounts while
// older hashes still verify. Base64 has no '$', so the separator can't turn up inside a part.
std::string HashPassword(const std::string& password, int n) {
    std::string salt = RandomBytes(16);
    return "scrypt$" + std::to_string(n) + "$" + Base64(salt) + "$" + Base64(Scrypt(password, salt, n));
}

bool VerifyPassword(const std::string& password, const std::string& stored) {
    std::vector<std::string> parts;
    std::stringstream ss(stored);
    for (std::string p; std::getline(ss, p, '$');) parts.push_back(p);
    // Anything but four parts with the scrypt marker counts as a wrong password, not as an error.
    if (parts.size() != 4 || parts[0] != "scrypt") return false;
    auto salt = Unbase64(parts[2]);
    auto hash = Unbase64(parts[3]);
    if (!salt || !hash) return false;
    // The cost comes from the stored text and not from the current options, since a different n
    // would give a different key for the same password.
    return ConstantTimeEquals(Scrypt(password, *salt, std::stoull(parts[1])), *hash);
}

// [SECTION] Text checks

// Well-formed UTF-8 without control characters (C0, DEL, C1): a NUL or an escape in a stored
// address or name would cut or garble it wherever it is shown or compared later. A multi-line
// text (the notes of a contact request) may hold tabs and line breaks.
bool IsCleanText(std::string_view text, bool multiline = false) {
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            // Tab, line feed and carriage return pass in multi-line text alone; the other C0
            // controls and DEL are refused in both modes.
            if ((c < 0x20 && !(multiline && (c == '\t' || c == '\n' || c == '\r'))) || c == 0x7F) return false;
            ++i;
            continue;
        }
        // The lead byte tells how long the sequence is: 110xxxxx starts 2 bytes, 1110xxxx 3 and
        // 11110xxx 4. A stray continuation byte such as 0x80 fits none of these and gives 0, which
        // is refused together with a sequence cut off by the end of the text.
        const size_t length = (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size()) return false;
        // The mask keeps the payload bits of the lead byte, and each continuation byte then adds
        // six. For E2 82 AC the length is 3 and the mask 0x0F, so the code goes 0x2, 0x82, 0x20AC,
        // the euro sign.
        uint32_t code = c & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = code << 6 | (next & 0x3F);
        }
        const uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        // Refuses codes written in more bytes than they need, UTF-16 surrogates and values past
        // the end of Unicode. C0 80, for instance, decodes to 0, which is below 0x80; without this
        // test a NUL could come in disguised as two bytes.
        if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        if (code >= 0x80 && code <= 0x9F) return false; // C1 controls
        i += length;
    }
    return true;
}

// Every string in a JSON value, at any depth, is clean single-line text.
bool HasOnlyCleanText(const nlohmann::json& value) {
    if (value.is_string()) return IsCleanText(value.get_ref<const std::string&>());
    if (value.is_object() || value.is_array())
        for (const auto& item : value)
            if (!HasOnlyCleanText(item)) return false;
    // Numbers, booleans and null hold no text and pass, as do empty objects and arrays.
    return true;
}

bool LooksLikeEmail(const std::string& email) {
    auto at = email.find('@');
    return at != std::string::npos && at > 0 && email.find('.', at) != std::string::npos &&
           email.find(' ') == std::string::npos && email.size() <= 254 && IsCleanText(email);
}

// Changes ASCII letters alone, so the locale has no say and the bytes of longer UTF-8 sequences
// stay as they are. Stored addresses, lookups and rate limit keys go through here and must keep
// agreeing, or one address would count as two.
std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Parses a JSON object body whose texts are all clean; nullopt for anything else.
std::optional<json> ObjectBody(const httplib::Request& req) {
    // With exceptions turned off, a parse error comes back as a discarded value, which the next
    // line turns into nullopt.
    json body = json::parse(req.body, nullptr, false);
    if (body.is_discarded() || !body.is_object() || !HasOnlyCleanText(body)) return std::nullopt;
    return body;
}

// A missing field and one of another type both give an empty string, so callers reject the two
// cases with the same test.
std::string Text(const json& body, const char* name) {
    auto it = body.find(name);
    return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// [SECTION] Connections

// A connection's stream whose reads must bring the whole head of the request (its line and
// headers, up to the blank line) before a deadline; after the head each read waits at most
// `ioTimeout` for the body. A client that sends nothing, half a head, or a head a byte at a time is
// dropped at the deadline, unanswered, instead of keeping a serving thread.
class HeadDeadlineStream final : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;
    // The deadline is fixed once, when the connection is taken up. Arriving bytes don't push it
    // back, which is what stops a slow trickle from holding the thread.
    HeadDeadlineStream(socket_t sock, std::chrono::milliseconds headTimeout, std::chrono::milliseconds ioTimeout)
        : m_Socket(sock), m_HeadDeadline(Clock::now() + headTimeout), m_IoTimeout(ioTimeout) {}

    // Bytes already taken into the buffer count as readable without asking the socket; polling
    // then could wait for data that has already arrived.
    bool is_readable() const override { return m_Offset < m_Filled || Wait(POLLIN, ReadWaitMs()); }
    bool is_writable() const override { return Wait(POLLOUT, static_cast<int>(m_IoTimeout.count())); }

    // Serves from the buffer and goes back to the socket once that is drained, so a call may
    // return fewer bytes than asked for. Returns -1 on a timeout or an error and 0 when the peer
    // has closed.
    ssize_t read(char* ptr, size_t size) override {
        if (m_Offset == m_Filled) {
            if (!is_readable()) return -1;
            ssize_t n;
            do n = ::recv(m_Socket, m_Buffer, sizeof m_Buffer, 0);
            while (n < 0 && errno == EINTR);
            if (n <= 0) return n;
            // The search for the end of the head must see each fresh chunk once. It runs here,
            // before the bytes are handed out, so the next wait already uses the right time limit.
            NoteArrived(static_cast<size_t>(n));
            m_Offset = 0;
            m_Filled = static_cast<size_t>(n);
        }
        const size_t count = std::min(size, m_Filled - m_Offset);
        std::memcpy(ptr, m_Buffer + m_Offset, count);
        m_Offset += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* ptr, size_t size) override {
        // A client whose head never came asked nothing: it gets no answer, only the close.
        if (!m_HeadDone || !is_writable()) return -1;
        ssize_t n;
        // MSG_NOSIGNAL turns a write to a closed connection into an error return; without it,
        // SIGPIPE would by default end the process. The count sent may be smaller than size.
        do n = ::send(m_Socket, ptr, size, MSG_NOSIGNAL);
        while (n < 0 && errno == EINTR);
        return n;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(false, ip, port); }
    socket_t socket() const override { return m_Socket; }

private:
    // Until the head is in, the time left before its deadline (0 once it has passed).
    int ReadWaitMs() const {
        if (m_HeadDone) return static_cast<int>(m_IoTimeout.count());
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(m_HeadDeadline - Clock::now()).count();
        return left > 0 ? static_cast<int>(left) : 0;
    }

    bool Wait(short events, int timeoutMs) const {
        // A passed deadline counts as not ready even if bytes are waiting. A negative timeout must
        // not reach poll, which would take it as waiting without limit.
        if (timeoutMs <= 0) return false;
        pollfd fd{m_Socket, events, 0};
        int ready;
        do ready = ::poll(&fd, 1, timeoutMs);
        while (ready < 0 && errno == EINTR);
        // A hang-up or socket error also makes poll return a positive count; the recv or send that
        // follows then reports it.
        return ready > 0;
    }

    // Watches the bytes as they arrive for the blank line that ends the head.
    void NoteArrived(size_t n) {
        for (size_t i = 0; i < n && !m_HeadDone; ++i) {
            // m_Tail holds the last four bytes seen and outlives a single read, so a blank line
            // split between two chunks is still found. If one read ends in CR LF and the next
            // begins with CR LF, the value becomes 0x0D0A0D0A at the fourth byte.
            m_Tail = m_Tail << 8 | static_cast<unsigned char>(m_Buffer[i]);
            if (m_Tail == 0x0D0A0D0Au) m_HeadDone = true;
        }
    }

    void Address(bool remote, std::string& ip, int& port) const {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        auto* base = reinterpret_cast<sockaddr*>(&address);
        // When the lookup fails, ip and port keep what the caller put in them.
        if ((remote ? ::getpeername(m_Socket, base, &length) : ::getsockname(m_Socket, base, &length)) != 0) return;
        char host[NI_MAXHOST];
        char service[NI_MAXSERV];
        // The numeric flags give the address and port as digits and avoid a name lookup, which
        // could hold up the thread.
        if (::getnameinfo(base, length, host, sizeof host, service, sizeof service, NI_NUMERICHOST | NI_NUMERICSERV) ==
            0) {
            ip = host;
            port = std::atoi(service);
        }
    }

    // Borrowed: the stream doesn't close the descriptor, GuardedServer does once the stream is
    // gone.
    socket_t m_Socket;
    Clock::time_point m_HeadDeadline;
    std::chrono::milliseconds m_IoTimeout;
    bool m_HeadDone = false;
    uint32_t m_Tail = 0;
    char m_Buffer[4096];
    size_t m_Offset = 0, m_Filled = 0;
};

// The HTTP server with one request per connection read through HeadDeadlineStream.
class GuardedServer final : public httplib::Server {
public:
    // The starting value is replaced by options.headTimeoutMs when the routes are installed;
    // ioTimeout keeps the value given here.
    std::chrono::milliseconds headTimeout{3000};
    std::chrono::milliseconds ioTimeout{5000};

private:
    bool process_and_close_socket(socket_t sock) override {
        bool served = false;
        {
            // The inner block ends the stream before the descriptor is shut down and closed. Both
            // calls follow whether or not the request was served, since this method has taken over
            // the socket.
            HeadDeadlineStream stream(sock, headTimeout, ioTimeout);
            bool closed = false;
            // One request per connection: a stop never waits for an idle kept-alive client.
            served = process_request(stream, true, closed, nullptr);
        }
        ::shutdown(sock, SHUT_RDWR);
        ::close(sock);
        return served;
    }
};

} // namespace

// [SECTION] Storage, rate limits, scripted answers, endpoints

struct AccountServer::Impl {
    Options options;
    GuardedServer server;
    // Null until OpenDatabase runs; the destructor of AccountServer closes it after the server has
    // stopped.
    sqlite3* db = nullptr;
    // Guards the database handle and the containers below while requests are served. Route takes
    // it around a handler and the test controls take it themselves; helpers such as OverLimit and
    // NewSession expect it to be held already.
    std::mutex mutex;
    // Raw key bytes for signing access tokens. It is loaded before the routes are installed, so
    // handlers can read it from their first request on.
    std::string signingKey;
    std::thread thread;

    // One queued answer. Status 0 means a delay without an answer of its own, and remaining counts
    // how many more requests the entry serves.
    struct Scripted {
        int status = 0;
        int delayMs = 0;
        std::string body;
        int remaining = 1;
    };
    std::map<std::string, std::deque<Scripted>> scripted; // by "METHOD /path"
    // Times of recent hits, oldest first, under keys such as "signin:" or "otp:" plus the
    // lowercased address, so the two limits count apart.
    std::map<std::string, std::deque<int64_t>> rateHits;
    json requests = json::array();
    std::string lastPasscode;

    void Log(const std::string& line) {
        // Handlers call this with the mutex held, so a slow log sink holds up the other requests
        // too.
        if (options.log) options.log(line);
        else std::fprintf(stderr, "[account_server] %s\n", line.c_str());
    }

    bool Exec(const char* sql) {
        char* error = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
            Log(std::string("database error: ") + (error ? error : "?"));
            // SQLite allocated the message, so it must go back through sqlite3_free, which accepts
            // null.
            sqlite3_free(error);
            return false;
        }
        return true;
    }

    // A prepared statement with bound text/integer values; Step() returns true per row.
    struct Statement {
        sqlite3_stmt* stmt = nullptr;
        // If the SQL can't be prepared, stmt stays null; Step then returns false, and finalizing
        // null does nothing.
        Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
        ~Statement() { sqlite3_finalize(stmt); }
        Statement& Bind(int i, const std::string& v) {
            // SQLITE_TRANSIENT makes SQLite copy the text at once, so temporaries like
            // Base64Url(...) may be bound directly. Parameters count from 1, whereas the columns
            // in TextAt and IntAt count from 0.
            sqlite3_bind_text(stmt, i, v.c_str(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
            return *this;
        }
        Statement& Bind(int i, int64_t v) {
            sqlite3_bind_int64(stmt, i, v);
            return *this;
        }
        // True means that a row is ready to read. An INSERT, UPDATE or DELETE yields no row, so
        // false is its normal result and not a sign of failure.
        bool Step() { return stmt && sqlite3_step(stmt) == SQLITE_ROW; }
        std::string TextAt(int i) {
            auto* p = sqlite3_column_text(stmt, i);
            // SQL NULL becomes an empty string. The text is copied because SQLite's pointer lasts
            // only until the statement moves on or is finalized.
            return p ? reinterpret_cast<const char*>(p) : "";
        }
        int64_t IntAt(int i) { return sqlite3_column_int64(stmt, i); }
    };

    bool OpenDatabase() {
        if (sqlite3_open(options.databasePath.c_str(), &db) != SQLITE_OK) {
            Log("could not open the database");
            return false;
        }
        // Each statement can be run again on an existing file. The keys carry rules the endpoints
        // lean on: a passcode row is keyed by account, so an account has one code at a time, while
        // sessions have their own ids and an account may hold several.
        if (!Exec("PRAGMA journal_mode=WAL;"
                  "CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
                  "CREATE TABLE IF NOT EXISTS accounts(id INTEGER PRIMARY KEY, public_id TEXT UNIQUE NOT NULL,"
                  " email TEXT UNIQUE NOT NULL, password TEXT NOT NULL, created INTEGER NOT NULL);"
                  "CREATE TABLE IF NOT EXISTS sessions(id TEXT PRIMARY KEY, account_id INTEGER NOT NULL,"
                  " refresh_hash TEXT UNIQUE NOT NULL, created INTEGER NOT NULL);"
                  "CREATE TABLE IF NOT EXISTS passcodes(account_id INTEGER PRIMARY KEY, code TEXT NOT NULL,"
                  " expires INTEGER NOT NULL, attempts INTEGER NOT NULL DEFAULT 0);"
                  "CREATE TABLE IF NOT EXISTS logins(account_id INTEGER PRIMARY KEY);"
                  "CREATE TABLE IF NOT EXISTS contact_requests(id INTEGER PRIMARY KEY, issue_type TEXT NOT NULL,"
                  " sender_email TEXT NOT NULL, name TEXT NOT NULL, notes TEXT NOT NULL, product_line TEXT NOT NULL,"
                  " device_log TEXT NOT NULL, created INTEGER NOT NULL);"))
            return false;
        // The signing key stays in the database, so issued tokens survive a restart of the service.
        Statement read(db, "SELECT value FROM meta WHERE key='signing_key'");
        if (read.Step()) {
            signingKey = *Unbase64(read.TextAt(0));
        } else {
            signingKey = RandomBytes(32);
            Statement write(db, "INSERT INTO meta(key, value) VALUES('signing_key', ?)");
            // Stored as Base64 because the key is raw bytes and may contain NULs, which don't
            // belong in a text column.
            write.Bind(1, Base64(signingKey)).Step();
        }
        return true;
    }

    // Counts a hit on a limit; true when the limit is exceeded.
    bool OverLimit(const std::string& key, int limit) {
        // A sliding window of times. With a limit of 5 and a window of 60 seconds, hits at 0, 10,
        // 20, 30 and 40 make a try at 50 fail; at 60 the hit from 0 has aged out and the try
        // passes. Refused tries aren't recorded, so repeating them doesn't lengthen the wait.
        auto& hits = rateHits[key];
        const int64_t now = NowSeconds();
        while (!hits.empty() && hits.front() <= now - options.rateWindowSeconds) hits.pop_front();
        if (static_cast<int>(hits.size()) >= limit) return true;
        hits.push_back(now);
        return false;
    }

    std::string AccessToken(int64_t accountId, const std::string& publicId, const std::string& sessionId) {
        const int64_t now = NowSeconds();
        json header = {{"alg", "HS256"}, {"typ", "JWT"}};
        // The sid claim ties the token to a row in sessions, so signing out ends it before exp.
        // The random jti keeps two tokens made for one session in the same second from being
        // identical.
        json payload = {{"id", publicId},
                        {"iat", now},
                        {"exp", now + options.accessTokenSeconds},
                        {"aud", "pipkin"},
                        {"iss", "local-account-service"},
                        {"sub", publicId},
                        {"sid", sessionId},
                        {"jti", Base64Url(RandomBytes(9))}};
        // The signature covers the encoded text, not the JSON. VerifyAccess can therefore check
        // the received characters as they are, without having to rebuild the same JSON.
        std::string signingInput = Base64Url(header.dump()) + "." + Base64Url(payload.dump());
        return signingInput + "." + Base64Url(HmacSha256(signingKey, signingInput));
    }

    // The account and session of a valid, unexpired access token.
    std::optional<std::pair<int64_t, std::string>> VerifyAccess(const std::string& token) {
        auto first = token.find('.');
        auto second = token.find('.', first == std::string::npos ? 0 : first + 1);
        if (first == std::string::npos || second == std::string::npos) return std::nullopt;
        // The signed part is everything before the second dot, exactly what AccessToken fed to the
        // HMAC.
        std::string signingInput = token.substr(0, second);
        auto signature = Unbase64Url(token.substr(second + 1));
        // The signature is checked before the payload is decoded, so the claims read below come
        // from a token signed with this key.
        if (!signature || !ConstantTimeEquals(*signature, HmacSha256(signingKey, signingInput))) return std::nullopt;
        auto payloadText = Unbase64Url(token.substr(first + 1, second - first - 1));
        if (!payloadText) return std::nullopt;
        json payload = json::parse(*payloadText, nullptr, false);
        // A missing exp falls back to null, which isn't an integer, so a token without an expiry
        // is refused instead of lasting for good.
        if (!payload.is_object() || !payload.value("exp", json()).is_number_integer()) return std::nullopt;
        // The second named by exp already counts as expired.
        if (payload["exp"].get<int64_t>() <= NowSeconds()) return std::nullopt;
        std::string sessionId = payload.value("sid", "");
        // The account comes from the session row and not from the token. It costs a query per
        // check, and in return a deleted session takes effect at once.
        Statement s(db, "SELECT account_id FROM sessions WHERE id=?");
        s.Bind(1, sessionId);
        if (!s.Step()) return std::nullopt; // signed out
        return std::make_pair(s.IntAt(0), sessionId);
    }

    // A new session with a fresh token pair.
    json NewSession(int64_t accountId) {
        std::string publicId;
        {
            Statement s(db, "SELECT public_id FROM accounts WHERE id=?");
            s.Bind(1, accountId);
            if (s.Step()) publicId = s.TextAt(0);
        }
        // 12 random bytes make a 16-character id, and the 32 bytes of the refresh token make 43
        // characters.
        std::string sessionId = Base64Url(RandomBytes(12));
        std::string refresh = Base64Url(RandomBytes(32));
        Statement insert(db, "INSERT INTO sessions(id, account_id, refresh_hash, created) VALUES(?,?,?,?)");
        // The table receives the hash of the refresh token. The token itself leaves in this answer
        // and can't be read back later, so a client that loses it has to sign in again.
        insert.Bind(1, sessionId).Bind(2, accountId).Bind(3, Sha256Hex(refresh)).Bind(4, NowSeconds()).Step();
        // The row marks that the account has had a session; OR IGNORE keeps later sign-ins from
        // failing on the primary key.
        Statement login(db, "INSERT OR IGNORE INTO logins(account_id) VALUES(?)");
        login.Bind(1, accountId).Step();
        return {{"access_token", AccessToken(accountId, publicId, sessionId)},
                {"refresh_token", refresh},
                {"expires_in", options.accessTokenSeconds}};
    }

    std::optional<int64_t> AccountByEmail(const std::string& email, std::string* passwordHash = nullptr) {
        Statement s(db, "SELECT id, password FROM accounts WHERE email=?");
        s.Bind(1, Lower(email));
        if (!s.Step()) return std::nullopt;
        // Written on a match only; the caller's string is left alone when the address is unknown.
        if (passwordHash) *passwordHash = s.TextAt(1);
        return s.IntAt(0);
    }

    // Describes the shape and lifetime of a code, not the code itself: six digits without letters
    // or signs. The remaining seconds stop at 0, so an expiry in the past doesn't come out
    // negative.
    json PasscodeAnswer(int64_t expires) {
        const int64_t now = NowSeconds();
        return {{"format",
                 {{"lower", false},
                  {"upper", false},
                  {"custom", ""},
                  {"number", true},
                  {"special", false},
                  {"length", 6},
                  {"expiry_minutes", options.passcodeMinutes}}},
                {"date_expiration", IsoUtc(expires)},
                {"expires_in", expires > now ? expires - now : 0}};
    }

    static std::string Bearer(const httplib::Request& req, const char* scheme) {
        std::string value = req.get_header_value("Authorization");
        std::string prefix = std::string(scheme) + " ";
        // rfind with position 0 tests the start of the value and nothing further in. "Bearer abc"
        // gives "abc"; a missing header or another scheme gives an empty string. The scheme is
        // matched with its case.
        return value.rfind(prefix, 0) == 0 ? value.substr(prefix.size()) : std::string();
    }

    // Basic "clientId:deviceId"; the client id may be empty, the separator must be there.
    static bool HasBasic(const httplib::Request& req) {
        // Without a Basic header there is an empty text to decode. It has no colon, so it is
        // refused just as a malformed value is.
        auto decoded = Unbase64(Bearer(req, "Basic"));
        return decoded && decoded->find(':') != std::string::npos && IsCleanText(*decoded);
    }

    // Returns void so that a handler can write "return Reply(...)" and leave in one step.
    static void Reply(httplib::Response& res, int status, const json& body) {
        res.status = status;
        res.set_content(body.dump(), kMediaType);
    }

    // Records the request for the test controls and plays a scripted answer when one is queued.
    bool Intercept(const httplib::Request& req, httplib::Response& res) {
        // A true result means that the answer is complete and the handler must not run. The key is
        // the method, a space and the path without its query, for example "POST /auth/login".
        std::string key = req.method + " " + req.path;
        if (options.testControls) {
            json headers = json::object();
            for (const char* name : {"Content-Type", "Accept", "Accept-Language", "Authorization"})
                if (req.has_header(name)) headers[name] = req.get_header_value(name);
            requests.push_back({{"request", key}, {"headers", headers}});
        }
        auto it = scripted.find(key);
        if (it == scripted.end() || it->second.empty()) return false;
        // Copied, because the entry may be popped on the next line and the queue may change while
        // the lock is released for the delay.
        Scripted answer = it->second.front();
        // An entry with a count of 2 serves two matching requests and then makes way for the next
        // in the queue.
        if (--it->second.front().remaining <= 0) it->second.pop_front();
        if (answer.delayMs > 0) {
            // Sleep without the lock, so other requests go on meanwhile.
            mutex.unlock();
            std::this_thread::sleep_for(std::chrono::milliseconds(answer.delayMs));
            // The lock has to be taken again: the unique_lock in Route still counts itself as the
            // owner, goes on to guard the handler and unlocks at its end.
            mutex.lock();
        }
        if (answer.status == 0) return false; // a delay only: answer normally
        res.status = answer.status;
        res.set_content(answer.body, kMediaType);
        return true;
    }

    // The common wrapper for the service's endpoints: lock, record or script, then the handler.
    // Handlers run with the mutex held and must not lock it themselves, since a std::mutex can't
    // be taken twice by one thread.
    void Route(const char* method, const std::string& path,
               std::function<void(const httplib::Request&, httplib::Response&)> handler) {
        auto wrapped = [this, handler](const httplib::Request& req, httplib::Response& res) {
            std::unique_lock lock(mutex);
            if (Intercept(req, res)) return;
            // An exception, such as a failed random draw or scrypt call, ends this request with a
            // 500 and leaves the server running. The lock is released on the way out either way.
            try {
                handler(req, res);
            } catch (const std::exception& e) {
                Log(std::string("internal error: ") + e.what());
                Reply(res, 500, {{"statusCode", 500}, {"error", "error:internal"}, {"message", "Internal error"}});
            }
        };
        if (std::string(method) == "GET") server.Get(path, wrapped);
        else server.Post(path, wrapped);
    }

    // Both ways of signing in share this path; a passcode arrives in the "password" field too. The
    // flag chooses what the secret is compared with and which status a refusal gets.
    void SignIn(const httplib::Request& req, httplib::Response& res, bool passcode) {
        if (!HasBasic(req)) return Reply(res, 401, {{"message", "Missing client credentials"}});
        auto body = ObjectBody(req);
        if (!body) return Reply(res, 422, {{"message", "Malformed body"}});
        std::string email = Text(*body, "email"), secret = Text(*body, "password");
        if (!LooksLikeEmail(email) || secret.empty()) return Reply(res, 422, {{"message", "Invalid input"}});
        // Counted before the account is looked up, so tries for unknown addresses count as well.
        // Passwords and passcodes share one limit per address.
        if (OverLimit("signin:" + Lower(email), options.loginAttemptsPerWindow))
            return Reply(res, 429, {{"message", "Too many attempts"}});
        std::string hash;
        auto account = AccountByEmail(email, &hash);
        if (!account) return Reply(res, passcode ? 401 : 403, {{"message", "Wrong information"}});
        if (passcode) {
            Statement s(db, "SELECT code, expires FROM passcodes WHERE account_id=?");
            s.Bind(1, *account);
            // No code, an expired code and a wrong code give the same answer. The expiry is
            // exclusive: a code whose time equals the current second is no longer accepted.
            if (!s.Step() || s.IntAt(1) <= NowSeconds() || !ConstantTimeEquals(s.TextAt(0), secret))
                return Reply(res, 401, {{"message", "Wrong information"}});
            // The code is removed before the session is made, so it works once.
            Statement del(db, "DELETE FROM passcodes WHERE account_id=?");
            del.Bind(1, *account).Step();
        } else if (!VerifyPassword(secret, hash)) {
            // A wrong password is 403; 401 on this path means the client itself was refused.
            return Reply(res, 403, {{"message", "Wrong information"}});
        }
        // A successful sign-in clears the count, so earlier typing errors don't add up against the
        // next sign-in.
        rateHits.erase("signin:" + Lower(email));
        Reply(res, 200, NewSession(*account));
    }

    void InstallRoutes() {
        // 1 << 20 is 1048576 bytes, so a request body may be up to 1 MiB; the device log of a
        // contact request has to fit in that.
        server.set_payload_max_length(1 << 20);
        server.headTimeout = std::chrono::milliseconds(options.headTimeoutMs);
        // Each connection has a thread of its own while it lasts, so as many slow clients as this
        // delay no one else; beyond it, new connections wait at most a head's deadline per turn.
        server.new_task_queue = [threads = options.connectionThreads] {
            // At least one thread, since a pool of none would leave connections unserved. The
            // server takes ownership of the returned pool.
            return new httplib::ThreadPool(static_cast<size_t>(std::max(1, threads)));
        };

        Route("POST", "/account", [this](const httplib::Request& req, httplib::Response& res) {
            if (!HasBasic(req)) return Reply(res, 401, {{"message", "Missing client credentials"}});
            auto body = ObjectBody(req);
            if (!body) return Reply(res, 422, {{"statusCode", 422}, {"error", "error:request"}, {"message", "Bad"}});
            std::string email = Text(*body, "email"), password = Text(*body, "password");
            if (!LooksLikeEmail(email))
                return Reply(
                    res, 422,
                    {{"statusCode", 422}, {"error", "error:account.invalidEmail"}, {"message", "Invalid e-mail"}});
            if (password.size() < 8)
                return Reply(res, 422,
                             {{"statusCode", 422},
                              {"error", "error:account.invalidPasswordFormat"},
                              {"message", "The password needs at least 8 characters"}});
            // The mutex is held from this check through the insert, so two requests for one
            // address can't both find it free.
            if (AccountByEmail(email)) return Reply(res, 409, {{"statusCode", 409}, {"message", "Account exists"}});
            Statement insert(db, "INSERT INTO accounts(public_id, email, password, created) VALUES(?,?,?,?)");
            // The public id is random, so the id that clients see doesn't reveal the row number or
            // how many accounts exist.
            insert.Bind(1, Base64Url(RandomBytes(12)))
                .Bind(2, Lower(email))
                .Bind(3, HashPassword(password, options.scryptN))
                .Bind(4, NowSeconds())
                .Step();
            // The id column is the rowid, so this is the new account. It must be read before
            // NewSession, whose own inserts change the value.
            int64_t id = sqlite3_last_insert_rowid(db);
            Log("account #" + std::to_string(id) + " created");
            Reply(res, 201, NewSession(id));
        });

        Route("POST", "/auth/login",
              [this](const httplib::Request& req, httplib::Response& res) { SignIn(req, res, false); });
        Route("POST", "/auth/otp",
              [this](const httplib::Request& req, httplib::Response& res) { SignIn(req, res, true); });

        Route("GET", "/auth/otp", [this](const httplib::Request& req, httplib::Response& res) {
            if (!HasBasic(req)) return Reply(res, 401, {{"message", "Missing client credentials"}});
            std::string email = req.get_param_value("email");
            if (!LooksLikeEmail(email)) return Reply(res, 422, {{"message", "Invalid e-mail"}});
            if (OverLimit("otp:" + Lower(email), options.passcodeRequestsPerWindow))
                return Reply(res, 429, {{"message", "Too many requests"}});
            auto account = AccountByEmail(email);
            // Minutes to seconds: 10 minutes put the expiry 600 seconds ahead.
            const int64_t expires = NowSeconds() + options.passcodeMinutes * 60;
            // An unknown address gets 403, yet the body has the same form as for a real code.
            if (!account) return Reply(res, 403, PasscodeAnswer(expires));
            Statement s(db, "SELECT expires FROM passcodes WHERE account_id=?");
            s.Bind(1, *account);
            // A code that is still valid is kept and its own expiry reported with 200; 201 marks a
            // newly made one. Asking again therefore doesn't cancel the code a user may be about
            // to type.
            if (s.Step() && s.IntAt(0) > NowSeconds()) return Reply(res, 200, PasscodeAnswer(s.IntAt(0)));
            char code[8];
            uint32_t r = 0;
            RAND_bytes(reinterpret_cast<unsigned char*>(&r), sizeof r);
            // The remainder keeps at most six digits and %06u fills up with zeros: 4294967295
            // gives "967295" and 42 gives "000042". Six digits and the NUL fit in the eight
            // characters.
            std::snprintf(code, sizeof code, "%06u", r % 1000000u);
            // account_id is the primary key, so REPLACE overwrites the account's expired code
            // instead of adding a second row.
            Statement put(db, "INSERT OR REPLACE INTO passcodes(account_id, code, expires) VALUES(?,?,?)");
            put.Bind(1, *account).Bind(2, std::string(code)).Bind(3, expires).Step();
            lastPasscode = code;
            Log("passcode for account #" + std::to_string(*account) + ": " + code + " (valid " +
                std::to_string(options.passcodeMinutes) + " min)");
            Reply(res, 201, PasscodeAnswer(expires));
        });

        Route("POST", "/auth/sso", [this](const httplib::Request& req, httplib::Response& res) {
            if (!HasBasic(req)) return Reply(res, 401, {{"message", "Missing client credentials"}});
            auto body = ObjectBody(req);
            if (!body) return Reply(res, 422, {{"message", "Malformed body"}});
            // Opens another session for the account behind a refresh token. The row found is left
            // as it is, so both sessions then exist side by side, unlike in /auth/token, which
            // replaces the token.
            Statement s(db, "SELECT account_id FROM sessions WHERE refresh_hash=?");
            s.Bind(1, Sha256Hex(Text(*body, "refresh_token")));
            if (!s.Step()) return Reply(res, 401, {{"message", "Bad token"}});
            Reply(res, 200, NewSession(s.IntAt(0)));
        });

        Route("POST", "/auth/token", [this](const httplib::Request& req, httplib::Response& res) {
            std::string refresh = Bearer(req, "Bearer");
            Statement s(db, "SELECT id, account_id FROM sessions WHERE refresh_hash=?");
            s.Bind(1, Sha256Hex(refresh));
            // The empty check comes first, so a request without a Bearer header is refused without
            // running the query.
            if (refresh.empty() || !s.Step()) return Reply(res, 401, {{"message", "Invalid refresh token"}});
            std::string sessionId = s.TextAt(0);
            int64_t accountId = s.IntAt(1);
            // Rotation: the old refresh token stops working now.
            std::string next = Base64Url(RandomBytes(32));
            // The session keeps its id and changes the hash alone. Access tokens issued earlier
            // for it thus stay valid until they expire, while the old refresh token no longer
            // matches a row.
            Statement update(db, "UPDATE sessions SET refresh_hash=? WHERE id=?");
            update.Bind(1, Sha256Hex(next)).Bind(2, sessionId).Step();
            Statement account(db, "SELECT public_id FROM accounts WHERE id=?");
            account.Bind(1, accountId);
            std::string publicId = account.Step() ? account.TextAt(0) : "";
            Reply(res, 200,
                  {{"access_token", AccessToken(accountId, publicId, sessionId)},
                   {"refresh_token", next},
                   {"expires_in", options.accessTokenSeconds}});
        });

        Route("POST", "/auth/logout", [this](const httplib::Request& req, httplib::Response& res) {
            auto session = VerifyAccess(Bearer(req, "Bearer"));
            if (!session) return Reply(res, 401, {{"message", "Unauthorized"}});
            // Removing the row ends both tokens of the session: VerifyAccess no longer finds the
            // id, and the refresh hash is gone with it. Other sessions of the account go on.
            Statement del(db, "DELETE FROM sessions WHERE id=?");
            del.Bind(1, session->second).Step();
            Reply(res, 200, json::object());
        });

        Route("GET", "/account", [this](const httplib::Request& req, httplib::Response& res) {
            auto session = VerifyAccess(Bearer(req, "Bearer"));
            if (!session) return Reply(res, 401, {{"message", "Unauthorized"}});
            Statement s(db, "SELECT email, public_id FROM accounts WHERE id=?");
            s.Bind(1, session->first);
            // A session can outlast its account row; the client is then told to sign in again.
            if (!s.Step()) return Reply(res, 401, {{"message", "Unauthorized"}});
            Reply(res, 200, {{"email", s.TextAt(0)}, {"id", s.TextAt(1)}});
        });

        // Both pages answer alike, so one handler body is registered under the two paths. It needs
        // a valid access token and returns a code of 16 characters made from 12 random bytes.
        for (const char* page : {"/account/changeemail", "/account/changepassword"}) {
            Route("GET", page, [this](const httplib::Request& req, httplib::Response& res) {
                if (!VerifyAccess(Bearer(req, "Bearer"))) return Reply(res, 401, {{"message", "Unauthorized"}});
                Reply(res, 200, {{"code", Base64Url(RandomBytes(12))}});
            });
        }

        Route("GET", "/account/loggedin", [this](const httplib::Request& req, httplib::Response& res) {
            auto session = VerifyAccess(Bearer(req, "Bearer"));
            if (!session) return Reply(res, 401, {{"message", "Unauthorized"}});
            // The row's presence is the answer, so the value selected doesn't matter and the
            // result of Step goes straight into the JSON.
            Statement s(db, "SELECT 1 FROM logins WHERE account_id=?");
            s.Bind(1, session->first);
            Reply(res, 200, {{"has_logged_in", s.Step()}});
        });

        Route("POST", "/account/forgotpassword", [this](const httplib::Request& req, httplib::Response& res) {
            if (!HasBasic(req)) return Reply(res, 401, {{"message", "Missing client credentials"}});
            auto body = ObjectBody(req);
            if (!body || !LooksLikeEmail(Text(*body, "email"))) return Reply(res, 422, {{"message", "Invalid"}});
            // Known and unknown addresses get the same 200 and an empty object; the difference
            // shows in the log alone.
            if (auto account = AccountByEmail(Text(*body, "email")))
                Log("password reset mail for account #" + std::to_string(*account));
            Reply(res, 200, json::object());
        });

        Route("POST", "/account/support/contactus", [this](const httplib::Request& req, httplib::Response& res) {
            // These four parts are required. The name and the product line may be missing, in
            // which case field gives an empty string and that is stored.
            if (!req.is_multipart_form_data() || !req.has_file("devicelog.json") || !req.has_file("notes") ||
                !req.has_file("issueType") || !req.has_file("senderEmail"))
                return Reply(res, 422, {{"message", "Incomplete form"}});
            auto field = [&](const char* name) {
                return req.has_file(name) ? req.get_file_value(name).content : std::string();
            };
            if (!LooksLikeEmail(field("senderEmail"))) return Reply(res, 422, {{"message", "Invalid e-mail"}});
            for (const char* name : {"issueType", "name", "productLine"})
                if (!IsCleanText(field(name))) return Reply(res, 422, {{"message", "Invalid input"}});
            // Notes are the one field here that may span lines, hence the multi-line mode.
            if (!IsCleanText(field("notes"), true)) return Reply(res, 422, {{"message", "Invalid input"}});
            // The device log must be one JSON object, as the app's bug reports are.
            json log = json::parse(field("devicelog.json"), nullptr, false);
            // A parse error gives a discarded value, which isn't an object either, so broken JSON
            // and a bare array or number are refused together.
            if (!log.is_object()) return Reply(res, 422, {{"message", "The device log is not a JSON object"}});
            Statement insert(db, "INSERT INTO contact_requests(issue_type, sender_email, name, notes, product_line,"
                                 " device_log, created) VALUES(?,?,?,?,?,?,?)");
            // The device log is stored as the text received, not as a re-serialized copy; parsing
            // it served just to check its form.
            insert.Bind(1, field("issueType"))
                .Bind(2, Lower(field("senderEmail")))
                .Bind(3, field("name"))
                .Bind(4, field("notes"))
                .Bind(5, field("productLine"))
                .Bind(6, field("devicelog.json"))
                .Bind(7, NowSeconds())
                .Step();
            // Gives the size of the device log and not its contents. The issue type has passed the
            // clean text check, so it can't break the log line.
            Log("contact request #" + std::to_string(sqlite3_last_insert_rowid(db)) + ": issue type '" +
                field("issueType") + "', device log of " + std::to_string(field("devicelog.json").size()) + " bytes");
            Reply(res, 200, json::object());
        });

        Route("GET", "/config/flow", [this](const httplib::Request& req, httplib::Response& res) {
            std::string text = "{}";
            // The file is read anew for each request, so an edit shows without a restart. With no
            // path set, or a file that can't be opened, the client gets an empty object.
            if (!options.flowConfigPath.empty()) {
                std::ifstream in(options.flowConfigPath);
                std::stringstream ss;
                ss << in.rdbuf();
                if (in) text = ss.str();
            }
            res.status = 200;
            res.set_content(text, "application/json");
        });

        // Without the option, the /_test paths aren't registered at all. They are added directly
        // and not through Route, so they aren't recorded or scripted themselves and must take the
        // mutex on their own.
        if (!options.testControls) return;
        // Test controls: queue answers, read the last passcode, list and clear received requests.
        server.Post("/_test/script", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            json body = json::parse(req.body, nullptr, false);
            if (!body.is_object()) return Reply(res, 400, json::object());
            Scripted s;
            // Left-out fields mean one use, no delay and status 0, which lets the normal handler
            // answer.
            s.status = body.value("status", 0);
            s.delayMs = body.value("delay_ms", 0);
            s.body = body.value("body", "");
            s.remaining = body.value("count", 1);
            // The text must equal the key Intercept builds, as in "GET /account"; an entry under
            // another text is never played. Repeated calls queue up and play in order.
            scripted[body.value("request", "")].push_back(s);
            Reply(res, 200, json::object());
        });
        server.Get("/_test/passcode", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard lock(mutex);
            Reply(res, 200, {{"code", lastPasscode}});
        });
        server.Get("/_test/requests", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard lock(mutex);
            Reply(res, 200, requests);
        });
        server.Post("/_test/reset", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard lock(mutex);
            // Clears the request list, the queued answers and the rate counts. Accounts, sessions
            // and the last passcode stay, so tests that need fresh accounts must use other
            // addresses.
            requests = json::array();
            scripted.clear();
            rateHits.clear();
            Reply(res, 200, json::object());
        });
    }
};

// Stores the options and nothing more; the database and the port are opened in Start, where a
// failure can be returned.
AccountServer::AccountServer(Options options) : m_Impl(std::make_unique<Impl>()) {
    m_Impl->options = std::move(options);
}

AccountServer::~AccountServer() {
    // Stopping comes first because it joins the background thread, after which its handlers no
    // longer use the database closed below. If Run is used instead, it must have returned before
    // the object is destroyed.
    Stop();
    // Null when Start was not called. SQLite usually hands out a handle even if opening failed,
    // and that one is released here as well.
    if (m_Impl->db) sqlite3_close(m_Impl->db);
}

// Prepares everything up to the bound port but serves nothing yet; Run or StartInBackground does
// the listening. The database comes first because it supplies the signing key that the handlers
// use.
bool AccountServer::Start() {
    if (!m_Impl->OpenDatabase()) return false;
    m_Impl->InstallRoutes();
    if (m_Impl->options.port == 0) {
        // Port 0 lets the system choose a free port, which m_Port then holds for the caller; a
        // failed bind gives a negative number, caught below.
        m_Port = m_Impl->server.bind_to_any_port(m_Impl->options.host);
    } else if (m_Impl->server.bind_to_port(m_Impl->options.host, m_Impl->options.port)) {
        m_Port = m_Impl->options.port;
    }
    if (m_Port <= 0) {
        m_Impl->Log("could not bind the port");
        return false;
    }
    return true;
}

bool AccountServer::StartInBackground() {
    if (!Start()) return false;
    // Listening blocks, so it gets a thread of its own. The wait that follows returns once the
    // server is running, so a caller can connect right away and a Stop finds a running server to
    // end.
    m_Impl->thread = std::thread([this] { m_Impl->server.listen_after_bind(); });
    while (!m_Impl->server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

// Serves on the calling thread and returns once the server is stopped, so Stop has to come from
// another thread. Start must have succeeded before.
void AccountServer::Run() { m_Impl->server.listen_after_bind(); }

void AccountServer::Stop() {
    m_Impl->server.stop();
    // The check covers Run, which has no thread here, and a second call, such as the destructor's
    // after an explicit Stop.
    if (m_Impl->thread.joinable()) m_Impl->thread.join();
}

} // namespace account_server

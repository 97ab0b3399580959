/*
 * Stands between a database client and its server on a loopback port and cuts chosen connections,
 * either before a statement reaches the server or after the server has answered it. The accept
 * thread gives each client a detached relay thread, which splits the client's bytes into protocol
 * packets and asks the shared State whether a statement is to be lost. Server bytes pass through
 * unread, except after a lost reply, when they are parsed only to find where that reply ends. The
 * destructor must outlast the relays, since they use State through a plain pointer.
 */
#include "tests/support/FaultProxy.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDeadlineTimer>

#include <atomic>
#include <chrono>
#include <random>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace ztest {

namespace {

constexpr uint32_t kClientSsl = 0x00000800;
constexpr uint32_t kClientDeprecateEof = 0x01000000;
constexpr uint16_t kServerMoreResultsExist = 0x0008;
constexpr uint8_t kComQuery = 0x03;
// Upper bound on how long a quiet loop takes to notice `stopping`, as the flag is only read
// between polls.
constexpr int kPollMs = 50;
constexpr int kReplyWaitMs = 30000;

struct ProxyPacket {
    uint8_t seq = 0;
    std::string payload;
    std::string raw;  // header and payload, as it travels
};

// Takes the complete packets (3-byte length, sequence number, payload) off
// the front of `buffer`.
std::vector<ProxyPacket> takePackets(std::string& buffer)
{
    // An incomplete packet stays in `buffer` for the next call, so callers append to the same
    // buffer. With 05 00 00 00 in front the payload is 5 bytes long and the packet takes 9; if
    // only 8 have arrived, nothing is taken.
    std::vector<ProxyPacket> out;
    size_t at = 0;
    while (buffer.size() - at >= 4) {
        const auto* b = reinterpret_cast<const unsigned char*>(buffer.data() + at);
        const size_t length = size_t(b[0]) | size_t(b[1]) << 8 | size_t(b[2]) << 16;
        if (buffer.size() - at < 4 + length)
            break;
        out.push_back({b[3], buffer.substr(at + 4, length), buffer.substr(at, 4 + length)});
        at += 4 + length;
    }
    buffer.erase(0, at);
    return out;
}

// Reading past the end gives 0, so the parsers below need no length checks of their own on short
// packets.
uint8_t byteAt(const std::string& p, size_t i) { return i < p.size() ? uint8_t(p[i]) : 0; }

// Advances `at` past the number. The bytes fc 2c 01 give 0x012c = 300 and move `at` by 3; a first
// byte such as 05 is itself the value.
uint64_t lengthEncoded(const std::string& p, size_t& at)
{
    const uint8_t first = byteAt(p, at++);
    int bytes = 0;
    switch (first) {
    case 0xfc: bytes = 2; break;
    case 0xfd: bytes = 3; break;
    case 0xfe: bytes = 8; break;
    default: return first;
    }
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= uint64_t(byteAt(p, at++)) << (8 * i);
    return v;
}

// Status flags of an OK packet (header 0x00, or 0xFE ending rows when EOF
// packets are deprecated).
uint16_t okStatus(const std::string& p)
{
    // Skips the header byte. For the payload 00 01 00 0a 00 the two numbers are 1 and 0, `at` ends
    // at 3 and the status is 0x000a, in which the 0x0008 bit announces another result.
    size_t at = 1;
    lengthEncoded(p, at);  // affected rows
    lengthEncoded(p, at);  // last insert id
    return uint16_t(byteAt(p, at) | byteAt(p, at + 1) << 8);
}

// Follows the server's packets after a request and says when its reply is
// complete: one result (OK, error, or a result set) after another while the
// server announces more.
class ReplyEnd {
public:
    explicit ReplyEnd(bool deprecateEof) : deprecateEof_(deprecateEof) {}

    // Takes one packet payload and returns true on the last one of the reply. Two columns without
    // deprecated EOF run: count 2, two definitions, an EOF, the rows, and a closing EOF whose
    // status decides between stopping and going back to Head.
    bool feed(const std::string& p)
    {
        const uint8_t head = byteAt(p, 0);
        switch (state_) {
        case State::Head:
            if (head == 0x00)
                return !(okStatus(p) & kServerMoreResultsExist);
            // 0xff is an error, which ends the reply whatever was announced before. 0xfb asks the
            // client for a local file, so the server sends nothing more until it is answered. In
            // Rows 0xfb is only a NULL first column, hence no such test there.
            if (head == 0xff || head == 0xfb)
                return true;
            {
                size_t at = 0;
                columnsLeft_ = lengthEncoded(p, at);
            }
            state_ = State::Columns;
            return false;
        case State::Columns:
            // With deprecated EOF the rows follow the last definition directly; waiting for an EOF
            // there would swallow the first row or the end packet.
            if (--columnsLeft_ == 0)
                state_ = deprecateEof_ ? State::Rows : State::ColumnsEof;
            return false;
        case State::ColumnsEof:
            state_ = State::Rows;
            return false;
        case State::Rows:
            if (head == 0xff)
                return true;
            // A row can begin with 0xfe too, when its first value has an 8-byte length. Such a row
            // is at least 9 bytes long, and with a value that large its packet is full at
            // 0xffffff, so the size tells the end packet from a row.
            if (head == 0xfe && (deprecateEof_ ? p.size() < 0xffffff : p.size() < 9)) {
                const uint16_t status = deprecateEof_ ? okStatus(p) : uint16_t(byteAt(p, 3) | byteAt(p, 4) << 8);
                state_ = State::Head;
                return !(status & kServerMoreResultsExist);
            }
            return false;
        }
        return true;
    }

private:
    enum class State { Head, Columns, ColumnsEof, Rows };
    bool deprecateEof_;
    State state_ = State::Head;
    uint64_t columnsLeft_ = 0;
};

// send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a write to a closed peer
// into a false result instead of a SIGPIPE that would end the test program.
bool sendAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}
bool sendAll(int fd, const std::string& s) { return sendAll(fd, s.data(), s.size()); }

int connectTo(const std::string& host, int port)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
        return -1;
    int fd = -1;
    // Tries each resolved address in turn until one connects, so a name with both IPv6 and IPv4
    // addresses works if the server listens on just one. Returns -1 when none does.
    for (addrinfo* a = found; a && fd < 0; a = a->ai_next) {
        fd = ::socket(a->ai_family, a->ai_socktype, a->ai_protocol);
        if (fd >= 0 && ::connect(fd, a->ai_addr, a->ai_addrlen) != 0) {
            ::close(fd);
            fd = -1;
        }
    }
    freeaddrinfo(found);
    if (fd >= 0) {
        const int one = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    }
    return fd;
}

}  // namespace

// Shared by the test's threads, the acceptor and the relays. `guard` covers the rules, the random
// generator and `lingering`; the flag and the counters are atomic and read without it.
struct FaultProxy::State {
    std::string serverHost;
    int serverPort = 0;
    int listenFd = -1;
    int port = 0;
    std::atomic<bool> stopping{false};
    std::atomic<int> losses{0};
    std::thread acceptor;

    std::mutex guard;
    struct Rule {
        std::string needle;
        Loss loss = Loss::Reply;
        int times = 0;
        bool keepServerSession = false;
    };
    std::vector<Rule> rules;
    double randomLoss = 0;
    std::mt19937 random;
    std::vector<int> lingering;  // server sides kept open after their client was cut
    std::atomic<int> live{0};    // relays still running

    // True (and counted) when `statement` is one to lose.
    bool take(const std::string& statement, Loss& what, bool& keep)
    {
        const std::lock_guard lock(guard);
        // The first rule with uses left that matches wins, and only that one is used up. Spent
        // rules stay in the list and are passed over. The random draw comes only when no rule
        // matched.
        for (Rule& r : rules) {
            if (r.times <= 0 || statement.find(r.needle) == std::string::npos)
                continue;
            --r.times;
            what = r.loss;
            keep = r.keepServerSession;
            return true;
        }
        if (randomLoss > 0 && std::uniform_real_distribution<double>(0, 1)(random) < randomLoss) {
            what = std::uniform_int_distribution<int>(0, 1)(random) == 0 ? Loss::Request : Loss::Reply;
            keep = false;
            return true;
        }
        return false;
    }

    // Reads the server's reply to the request just sent, up to its end.
    bool awaitReply(int serverFd, bool deprecateEof)
    {
        // The reply is read and dropped, never passed to the client. Waiting for its end means the
        // server has carried out the statement before the client sees the cut.
        ReplyEnd end(deprecateEof);
        std::string buffer;
        char chunk[65536];
        QDeadlineTimer deadline(kReplyWaitMs);
        while (!deadline.hasExpired()) {
            pollfd p{serverFd, POLLIN, 0};
            if (::poll(&p, 1, kPollMs) <= 0)
                continue;
            const ssize_t n = ::recv(serverFd, chunk, sizeof chunk, 0);
            if (n <= 0)
                return false;
            buffer.append(chunk, size_t(n));
            for (const ProxyPacket& packet : takePackets(buffer))
                if (end.feed(packet.payload))
                    return true;
        }
        return false;
    }

    void relay(int clientFd)
    {
        // Declared first so that it is destroyed last, on every return path: the count falls only
        // once this relay has finished with State.
        struct Live {
            std::atomic<int>& n;
            ~Live() { --n; }
        } counted{live};
        const int serverFd = connectTo(serverHost, serverPort);
        if (serverFd < 0) {
            ::close(clientFd);
            return;
        }
        std::string fromClient;
        bool handshakeSeen = false;
        bool deprecateEof = false;
        bool opaque = false;  // TLS: nothing to read, only to pass on
        char chunk[65536];
        pollfd fds[2] = {{clientFd, POLLIN, 0}, {serverFd, POLLIN, 0}};
        bool open = true;
        while (open && !stopping) {
            if (::poll(fds, 2, kPollMs) <= 0)
                continue;
            if (fds[1].revents) {
                const ssize_t n = ::recv(serverFd, chunk, sizeof chunk, 0);
                open = n > 0 && sendAll(clientFd, chunk, size_t(n));
            }
            if (!open || !fds[0].revents)
                continue;
            const ssize_t n = ::recv(clientFd, chunk, sizeof chunk, 0);
            if (n <= 0)
                break;
            if (opaque) {
                open = sendAll(serverFd, chunk, size_t(n));
                continue;
            }
            fromClient.append(chunk, size_t(n));
            for (const ProxyPacket& p : takePackets(fromClient)) {
                // The server's greeting has sequence 0, so the client's first packet has 1 and
                // begins with its capability flags, low byte first. A TLS request has the same
                // beginning, and what follows it is encrypted.
                if (!handshakeSeen && p.seq == 1 && p.payload.size() >= 4) {
                    const uint32_t flags = uint32_t(byteAt(p.payload, 0)) | uint32_t(byteAt(p.payload, 1)) << 8
                        | uint32_t(byteAt(p.payload, 2)) << 16 | uint32_t(byteAt(p.payload, 3)) << 24;
                    handshakeSeen = true;
                    deprecateEof = flags & kClientDeprecateEof;
                    opaque = flags & kClientSsl;
                }
                Loss what = Loss::Reply;
                bool keep = false;
                // Sequence 0 marks a new command, and substr(1) drops the command byte to leave
                // the SQL text. take() stands last because it uses up a rule, which a packet of
                // another kind must not do.
                if (handshakeSeen && p.seq == 0 && byteAt(p.payload, 0) == kComQuery
                    && take(p.payload.substr(1), what, keep)) {
                    // Counted before the client is cut: the client sees the
                    // cut at once, and a test reading the count right after
                    // must find this loss in it.
                    ++losses;
                    // A lost request skips this, so the server never gets the statement. For a
                    // lost reply the result of the wait is ignored: the client is cut even if the
                    // server fails or the time runs out.
                    if (what == Loss::Reply && sendAll(serverFd, p.raw))
                        awaitReply(serverFd, deprecateEof);
                    ::close(clientFd);
                    // With the socket left open the server sees no disconnect, so its session can
                    // go on holding an open transaction and its locks until the proxy is
                    // destroyed.
                    if (keep) {
                        const std::lock_guard lock(guard);
                        lingering.push_back(serverFd);
                    } else {
                        ::close(serverFd);
                    }
                    return;
                }
                if (!sendAll(serverFd, p.raw)) {
                    open = false;
                    break;
                }
            }
            // Bytes that came with the TLS request but did not form a whole packet are still held
            // here. Later reads bypass `fromClient`, so they must go out now, ahead of those
            // reads.
            if (opaque && open && !fromClient.empty()) {
                open = sendAll(serverFd, fromClient);
                fromClient.clear();
            }
        }
        ::close(clientFd);
        ::close(serverFd);
    }

    void acceptLoop()
    {
        while (!stopping) {
            pollfd p{listenFd, POLLIN, 0};
            if (::poll(&p, 1, kPollMs) <= 0)
                continue;
            const int clientFd = ::accept(listenFd, nullptr, nullptr);
            if (clientFd < 0)
                continue;
            const int one = 1;
            setsockopt(clientFd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            // Detached: a long run opens thousands of connections; the
            // destructor waits for the count of those still running.
            ++live;
            std::thread([this, clientFd] { relay(clientFd); }).detach();
        }
    }
};

FaultProxy::FaultProxy(const QString& serverHost, int serverPort) : state_(std::make_shared<State>())
{
    State& s = *state_;
    s.serverHost = serverHost.toStdString();
    s.serverPort = serverPort;
    s.listenFd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one, which getsockname then reports, so several proxies
    // can run side by side.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (s.listenFd < 0 || ::bind(s.listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::listen(s.listenFd, 16) != 0
        || ::getsockname(s.listenFd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("the fault proxy cannot listen on 127.0.0.1");
    s.port = ntohs(address.sin_port);
    // Started last, since the loop reads `listenFd` straight away. The port is listening and known
    // by the time the constructor returns.
    s.acceptor = std::thread([&s] { s.acceptLoop(); });
}

FaultProxy::~FaultProxy()
{
    State& s = *state_;
    s.stopping = true;
    // Joined before waiting on `live`, because only the acceptor raises that count. With it and
    // the relays gone, the sockets can be closed and `lingering` read without the lock.
    s.acceptor.join();
    while (s.live > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ::close(s.listenFd);
    for (int fd : s.lingering)
        ::close(fd);
}

int FaultProxy::port() const { return state_->port; }

void FaultProxy::loseNext(const QString& needle, Loss loss, bool keepServerSession)
{
    lose(needle, loss, 1, keepServerSession);
}

void FaultProxy::lose(const QString& needle, Loss loss, int times, bool keepServerSession)
{
    const std::lock_guard lock(state_->guard);
    // Rules are tried in the order added. After lose("COMMIT", Loss::Reply, 2, false) and then the
    // same needle with Loss::Request, two commits lose their reply and the third its request. The
    // needle is a case-sensitive part of the statement.
    state_->rules.push_back({needle.toStdString(), loss, times, keepServerSession});
}

void FaultProxy::loseAtRandom(double probability, quint32 seed)
{
    // Rules already set stay in force and are tried first. The seed fixes the sequence of draws,
    // but with several connections the order of their statements decides which one each draw falls
    // on.
    const std::lock_guard lock(state_->guard);
    state_->randomLoss = probability;
    state_->random.seed(seed);
}

void FaultProxy::stopLosing()
{
    // Affects statements still to come: the count of losses is kept, and server sessions held open
    // stay so.
    const std::lock_guard lock(state_->guard);
    state_->rules.clear();
    state_->randomLoss = 0;
}

int FaultProxy::losses() const { return state_->losses; }

}  // namespace ztest

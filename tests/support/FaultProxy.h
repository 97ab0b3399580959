#pragma once
// A TCP proxy on 127.0.0.1 in front of the test server that loses one chosen
// request or its reply, as a broken network does, so that the tests can see
// what the program does when it cannot know whether the server applied a
// statement.
//
// It reads the client-server protocol to find statements, so the program's
// connection through it must have the compressed protocol off (no TLS is
// negotiated on the test server). Point a connection at port() and arm it
// with loseNext(); everything else passes through unchanged.

#include <QString>
#include <QtGlobal>

#include <memory>

namespace ztest {

class FaultProxy {
public:
    enum class Loss {
        Request,  // the request never reaches the server
        Reply,    // the server runs the request; its whole reply is thrown away
    };

    FaultProxy(const QString& serverHost, int serverPort);
    ~FaultProxy();
    FaultProxy(const FaultProxy&) = delete;
    FaultProxy& operator=(const FaultProxy&) = delete;

    int port() const;

    // The next statement whose text contains `needle` suffers `loss`, and the
    // client's connection is cut right there. With `keepServerSession` the
    // server's side of the connection stays open (only the client's side of
    // the network broke): the server keeps the old session until it is
    // killed or the proxy goes away.
    void loseNext(const QString& needle, Loss loss, bool keepServerSession = false);
    // The same for the next `times` statements that contain `needle`, each
    // on the connection it comes by. Several of these may be armed at once;
    // a statement meets the first one whose needle it contains.
    void lose(const QString& needle, Loss loss, int times, bool keepServerSession = false);
    // From now on every statement is lost with `probability` (0 stops it),
    // its request or its reply alike, as a bad network loses them; `seed`
    // makes a run repeatable.
    void loseAtRandom(double probability, quint32 seed);
    // Nothing more is lost (the armed statements and the random losses go).
    void stopLosing();
    // How many requests or replies have been lost so far.
    int losses() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

// The two ways a statement is lost, as rows of a test's table: its reply
// (the server applied it) or its request (the server never saw it).
struct LossCase {
    const char* name;
    FaultProxy::Loss loss;
    bool applied;
};
inline constexpr LossCase kLossCases[] = {
    {"replyLost", FaultProxy::Loss::Reply, true},
    {"requestLost", FaultProxy::Loss::Request, false},
};

}  // namespace ztest

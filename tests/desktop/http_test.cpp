/*
 * Checks the HTTP client over real loopback sockets instead of a mock. A test prepares the raw
 * bytes of a reply, starts a server that holds them, fetches from its address, then compares the
 * reply with what the server recorded. Client and server share one thread, so neither moves unless
 * an event loop runs; the fixture's blocking fetch provides that loop. The certificate test also
 * changes the process-wide TLS defaults, so its steps depend on their order.
 */
#include "platform/desktop/network_http.h"
#include "support/testing.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>

namespace meldhaven {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// Content-Length counts the full body, so chopping bytes off the result gives a reply that ends
// too early. Each entry in `headers` must bring its own line ending, because the blank line
// follows directly.
QByteArray response(const QByteArray& status, const QByteArray& body, const QByteArray& headers = {}) {
    return "HTTP/1.1 " + status +
           "\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n" + headers +
           "\r\n" + body;
}

QByteArray redirect_to(const QString& url) {
    return response("302 Found", {}, "Location: " + url.toUtf8() + "\r\n");
}

/// A real server on loopback. It gives every request the same bytes and hangs up, or stays silent.
template <typename Listener>
struct Server {
    // Listening without a port number takes a free one, so several servers can run at once. The
    // handlers capture `this`, so a server must stay where it was built.
    explicit Server(QByteArray bytes) : answer(std::move(bytes)) {
        listener.listen(QHostAddress::LocalHost);
        QObject::connect(&listener, &QTcpServer::pendingConnectionAvailable, [this] {
            QTcpSocket* socket = listener.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { read(*socket); });
        });
    }

    void read(QTcpSocket& socket) {
        received += socket.readAll().toStdString();
        // A request can arrive in pieces, so the end is looked for in everything received so far:
        // a multipart form ends with its closing boundary, "--" and a line break, and other
        // requests end with a blank line.
        const bool whole = received.ends_with(received.starts_with("POST") ? "--\r\n" : "\r\n\r\n");
        // An empty answer leaves the connection open without a reply, which the time-out and
        // in-flight tests need.
        if (whole && !answer.isEmpty()) {
            socket.write(answer);
            socket.disconnectFromHost();
        }
    }

    QString url() const {
        const auto scheme = std::is_same_v<Listener, QSslServer> ? u"https"_s : u"http"_s;
        return u"%1://127.0.0.1:%2/"_s.arg(scheme).arg(listener.serverPort());
    }

    QByteArray answer;
    std::string received;
    // Declared last and so destroyed first: its sockets are its children and go while the fields
    // that their handlers use still exist.
    Listener listener;
};
using PlainServer = Server<QTcpServer>;

QSslConfiguration self_signed_identity() {
    const QString options = u"req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=test "
                            "-addext subjectAltName=IP:127.0.0.1 -keyout - -out -"_s;
    QProcess openssl;
    openssl.start(u"openssl"_s, options.split(u' '));
    openssl.waitForFinished();
    const QByteArray key_and_certificate = openssl.readAllStandardOutput();

    QSslConfiguration identity = QSslConfiguration::defaultConfiguration();
    identity.setPrivateKey(QSslKey(key_and_certificate, QSsl::Ec));
    identity.setLocalCertificate(QSslCertificate(key_and_certificate));
    // This only stops the server from asking clients for a certificate; the client still checks
    // the server's.
    identity.setPeerVerifyMode(QSslSocket::VerifyNone);
    return identity;
}

struct HttpTest : testing::Test {
    // Turns the callback into a return value. The callback must come while the loop runs: a quit()
    // before exec() would be lost, and the loop would then wait for ever.
    HttpReply fetch(HttpRequest request) {
        QEventLoop loop;
        std::optional<HttpReply> result;
        http.send(std::move(request), [&](HttpReply reply) {
            EXPECT_TRUE(loop.isRunning() && !result) << "called back early or twice";
            result = std::move(reply);
            loop.quit();
        });
        loop.exec();
        // No outer event loop runs between fetches, so objects given to deleteLater() are deleted
        // here before the next request.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return *result;
    }

    NetworkHttp http{u"http://127.0.0.1"_s};
};

TEST_F(HttpTest, ThePayloadReachesTheWireUnchanged) {
    PlainServer server(response("200 OK", "<error>0</error>"));
    const HttpReply reply = fetch({.url = server.url() + u"apps/login.php?p=a+b/c//d+==&k=0123abcd"_s});
    // Re-encoding or path clean-up would alter "+", "//" or "==", so the request line is compared
    // literally.
    EXPECT_THAT(server.received, StartsWith("GET /apps/login.php?p=a+b/c//d+==&k=0123abcd HTTP/1.1\r\n"));
    EXPECT_EQ(reply.failure, u""_s);
    EXPECT_EQ(reply.body, "<error>0</error>");
}

TEST_F(HttpTest, AFormIsPostedWithItsFieldsAndItsFile) {
    PlainServer server(response("200 OK", "stored"));
    // The length is explicit because the third byte is zero and would end a C string. The line
    // break inside checks that binary data is not taken for text.
    const QByteArray file("\xff\xd8\0\r\n\xd9", 6);
    const HttpForm form{{{u"user_id"_s, u"11"_s}}, u"UserPic"_s, u"avatar.jpg"_s, u"image/jpg"_s, file};
    EXPECT_EQ(fetch({.url = server.url(), .form = form}).body, "stored");
    EXPECT_THAT(server.received, HasSubstr("multipart/form-data; boundary="));
    EXPECT_THAT(server.received, HasSubstr("name=\"user_id\"\r\n\r\n11\r\n"));
    EXPECT_THAT(server.received, HasSubstr("name=\"UserPic\"; filename=\"avatar.jpg\"\r\n"
                                           "Content-Type: image/jpg\r\n\r\n" +
                                           file.toStdString() + "\r\n"));
}

TEST_F(HttpTest, FailuresAreToldByKindAndNeverHoldTheAddress) {
    const QByteArray largest(NetworkHttp::largest_reply, 'x');
    // qCompress puts a four-byte length before the zlib stream, and HTTP's deflate coding wants
    // the stream alone. The packed body is far below the limit but unpacks to one byte above it,
    // so the limit has to count unpacked bytes.
    const QByteArray packed = qCompress(largest + 'x', 1).mid(4);
    // Each reply is paired with the exact failure text. The second promises nine bytes of body and
    // delivers six before the connection closes.
    const std::pair<QByteArray, const char*> cases[]{
        {response("403 Forbidden", "no"), "HTTP status 403"},
        {response("200 OK", "cut short").chopped(3), "RemoteHostClosedError"},
        {response("200 OK", largest + 'x'), "reply too large"},
        {response("200 OK", packed, "Content-Encoding: deflate\r\n"), "reply too large"},
        {redirect_to(u"http://meldhaven.invalid/"_s), "unsafe redirect"},
    };
    for (const auto& [answer, failure] : cases) {
        PlainServer server(answer);
        // The query is there to be leaked: the exact comparison below fails if any of the address
        // gets into the text.
        const HttpReply reply = fetch({.url = server.url() + u"?p=secret"_s});
        EXPECT_EQ(reply.failure.toStdString(), failure);
        EXPECT_TRUE(reply.body.isEmpty()) << failure;
    }
    // The temporary server is gone at the end of this statement, so its port refuses the fetch
    // that follows.
    const QString closed_port = PlainServer(QByteArray()).url();
    EXPECT_EQ(fetch({.url = closed_port}).failure, u"ConnectionRefusedError"_s);
    EXPECT_EQ(fetch({.url = u"http://meldhaven.invalid/"_s}).failure, u"unsafe address"_s);

    // The relative address leads back to the same server, which redirects again without end. Only
    // the presence of a failure is checked, not its wording.
    PlainServer circling(redirect_to(u"/again"_s));
    EXPECT_NE(fetch({.url = circling.url()}).failure, u""_s);
    PlainServer silent({});
    EXPECT_EQ(fetch({.url = silent.url(), .timeout = 20ms}).failure, u"time-out"_s);
    // Exactly the limit is still accepted; the cases above went one byte over.
    PlainServer generous(response("200 OK", largest));
    EXPECT_EQ(fetch({.url = generous.url()}).body.size(), largest.size());
}

TEST_F(HttpTest, CertificatesAreVerifiedAndARedirectNeverLeavesHttps) {
    const QSslConfiguration identity = self_signed_identity();
    Server<QSslServer> stranger(response("200 OK", "unheard"));
    stranger.listener.setSslConfiguration(identity);
    EXPECT_EQ(fetch({.url = stranger.url()}).failure, u"SslHandshakeFailedError"_s);
    // Nothing received means that the request, with its payload, was not sent before the
    // certificate was rejected.
    EXPECT_EQ(stranger.received, "");

    // Makes the test certificate a trusted authority for the fetches that follow. The first part
    // needs it untrusted, so this must stay below it.
    QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    trusting.addCaCertificate(identity.localCertificate());
    QSslConfiguration::setDefaultConfiguration(trusting);
    Server<QSslServer> secure(response("200 OK", "heard"));
    secure.listener.setSslConfiguration(identity);
    PlainServer plain(redirect_to(secure.url()));
    EXPECT_EQ(fetch({.url = plain.url()}).body, "heard");

    // The fetch above left its request here; without clearing it, the last check could not show
    // that the redirect from https to http was not followed.
    plain.received.clear();
    secure.answer = redirect_to(plain.url());
    EXPECT_EQ(fetch({.url = secure.url()}).failure, u"unsafe redirect"_s);
    EXPECT_EQ(plain.received, "");
}

TEST(Http, ARequestInFlightIsDroppedWithTheClient) {
    PlainServer silent({});
    {
        NetworkHttp http(silent.url());
        EXPECT_TRUE(http.reachable());
        http.send({.url = silent.url()}, [](HttpReply) { ADD_FAILURE() << "called back"; });
        // Waits until the request has reached the server, so that the client is destroyed with a
        // request truly under way.
        while (silent.received.empty()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }
    // Gives a callback that outlived the client its chance to run and fail the test.
    QCoreApplication::processEvents();
}

} // namespace
} // namespace meldhaven

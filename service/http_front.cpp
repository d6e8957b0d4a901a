#include "service/http_front.h"

#include "service/service.h"

#include <httplib.h>

namespace meldhaven::service {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Routing = httplib::Server::HandlerResponse;

/// A connection holds a thread, also while its log-in waits for a turn at hashing.
constexpr int connection_threads = 128;
constexpr int max_form_overhead = 4096;
constexpr const char* upload_path = "/apps/image_upload.php";

void relay(Service& service, const httplib::Request& received, httplib::Response& response) {
    // The raw target, because the parsed parameters have lost base64's "+" and "=".
    Request request{QByteArray::fromStdString(received.target)};
    for (const auto& [name, part] : received.files) {
        if (name == "UserPic")
            request.file = QByteArray::fromStdString(part.content);
        else
            request.form[QString::fromStdString(name)] = QString::fromStdString(part.content);
    }
    const Reply reply = service.handle(request, QDateTime::currentDateTimeUtc());
    response.status = reply.status;
    response.set_content(reply.body.toStdString(), reply.content_type.toStdString());
}

/// The library caps only a body whose size is announced and that it need not unpack.
bool is_bounded_upload(const httplib::Request& request) {
    return request.method == "POST" && request.path == upload_path && request.has_header("Content-Length") &&
           !request.has_header("Transfer-Encoding") && !request.has_header("Content-Encoding");
}

} // namespace

class HttpFront::Server : public httplib::Server {
public:
    Server() {
        new_task_queue = [] { return new httplib::ThreadPool(connection_threads); };
        set_keep_alive_max_count(1);
        set_tcp_nodelay(true);
        set_payload_max_length(max_picture_bytes + max_form_overhead);
        // The library's own options would let a second service share the port unnoticed.
        set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
    }

    /// Returns the port, or -1.
    int bind(const std::string& address, int port) {
        const int bound = port == 0 ? bind_to_any_port(address) : bind_to_port(address, port) ? port : -1;
        // The library's queue of five would drop connections whenever a few clients poll together.
        return bound > 0 && ::listen(svr_sock_, SOMAXCONN) == 0 ? bound : -1;
    }
};

HttpFront::HttpFront(const QString& address, int port) : server_(std::make_unique<Server>()) {
    const int bound = server_->bind(address.toStdString(), port);
    if (bound < 0)
        throw std::runtime_error(u"cannot listen on %1, port %2: the port is in use or the address is not "
                                 "this machine's"_s.arg(address, QString::number(port))
                                     .toStdString());
    const QString host = address.contains(u':') ? u'[' + address + u']' : address;
    site_ = u"http://%1:%2"_s.arg(host, QString::number(bound));
}

HttpFront::~HttpFront() = default;

void HttpFront::serve_during(Service& service, void (*wait)()) {
    server_->Post(upload_path, [&](const httplib::Request& request, httplib::Response& response) {
        relay(service, request, response);
    });
    // This runs before a body is read, and spares every poll the library's regular expressions.
    server_->set_pre_routing_handler([&](const httplib::Request& request, httplib::Response& response) {
        if (is_bounded_upload(request))
            return Routing::Unhandled;
        if (request.method == "GET")
            relay(service, request, response);
        else
            response.status = 400;
        return Routing::Handled;
    });

    std::atomic<bool> has_ended = false;
    const std::jthread acceptor([&] {
        server_->listen_after_bind();
        has_ended = true;
    });
    wait();
    // A server that is not running yet ignores the order to stop.
    while (!server_->is_running() && !has_ended)
        std::this_thread::sleep_for(1ms);
    server_->stop();
}

} // namespace meldhaven::service

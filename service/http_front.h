// Carries HTTP requests to the service and its replies back.
#pragma once

#include <QString>

#include <memory>

namespace meldhaven::service {

class Service;

class HttpFront {
public:
    /// Port 0 takes a free one. Throws std::runtime_error when the address cannot be had.
    HttpFront(const QString& address, int port);
    ~HttpFront();

    /// Such as "http://127.0.0.1:8080".
    QString site() const { return site_; }

    /// Answers on threads of its own until `wait` returns, then finishes the requests that it has begun.
    void serve_during(Service& service, void (*wait)());

private:
    class Server;
    std::unique_ptr<Server> server_;
    QString site_;
};

} // namespace meldhaven::service

// HTTP through Qt Network.
#pragma once

#include "platform/http.h"

#include <QObject>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;

namespace meldhaven {

/// Requests that are still in flight when it is destroyed are dropped without a call.
class NetworkHttp final : public Http {
public:
    /// In bytes, after decompression. It applies to pictures too.
    static constexpr int largest_reply = 4 * 1024 * 1024;

    explicit NetworkHttp(const QString& site);
    ~NetworkHttp() override;

    bool reachable() const override;
    void send(HttpRequest request, std::function<void(HttpReply)> done) override;

private:
    QNetworkAccessManager& network();

    const QUrl site_;
    /// Made on first use: offline play never pays for it.
    std::unique_ptr<QNetworkAccessManager> network_;
    /// The parent of all transfers, which must go before the network does.
    QObject transfers_;
};

} // namespace meldhaven

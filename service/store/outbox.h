// Where mail goes in place of being sent: files in the data folder's "outbox", or else a list.
#pragma once

#include "service/service.h"
#include "service/wire/time.h"

namespace meldhaven::service {

class Outbox {
public:
    explicit Outbox(const QString& data_dir) : data_dir_(data_dir) {}

    void post(const Mail& mail, Time now);
    const std::vector<Mail>& kept() const { return kept_; }

private:
    QString data_dir_;
    std::vector<Mail> kept_;
};

} // namespace meldhaven::service

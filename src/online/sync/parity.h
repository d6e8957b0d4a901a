// The digest of the cards by which clients compare their tables, and the reload that follows a mismatch.
#pragma once

#include "online/table_part.h"

namespace meldhaven::online {

/// The undealt cards and the four hands in the service's seat order, which is the same on every client.
QString parity_text(const OnlineState& state);

class Parity : public TablePart {
public:
    using TablePart::TablePart;

    /// To be called whenever the cards have settled. The report is sent once and need not be awaited.
    Pending<Reply> check_parity();
    Routine Request_Sync();

private:
    Pending<Reply> Send_Parity() const;
    void handle_sync(const Reply& reply);
};

} // namespace meldhaven::online

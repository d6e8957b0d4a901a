// The points at which the four clients wait for each other: before the bidding, before each trick and
// between hands. Each reports that it is ready, then asks the service until everybody is.
#pragma once

#include "online/table_part.h"
#include "online/wire/requests.h"

namespace meldhaven::online {

class Barriers : public TablePart {
public:
    using TablePart::TablePart;

    void Wait_For_Bid();
    void Wait_For_Next_Hand();
    /// Reports that this client is ready for the next trick, and waits for the others.
    Routine Wait_For_Trick();
    /// Keeps a lead from being sent until every client has reached the trick.
    void Wait_Hold_First_Trick();
    /// Every card waits here before it is sent.
    Routine wait_for_release() const;

private:
    using Check = Routine (Barriers::*)();

    /// Starts a check every polling interval until `passed` is set. Only one such loop runs at a time.
    Routine ask_until(const bool& passed, Check check, Seconds first_wait = 0s);
    /// The reply if it says that all four are ready.
    Task<std::optional<Reply>> ask(const RequestRule& rule, Errand errand);
    void pass(bool& passed, const Reply& reply);
    Errand parity_check() const;

    Routine Check_Ready_Bid();
    Routine Check_Ready_Hand();
    Routine Check_Ready_Trick();
    Routine Check_Release_First_Trick();

    void Send_Deal_Finish() const;
    void Send_Bid_Ready() const;
    void Send_Hand_Finish() const;
    void Send_Hand_Ready() const;
    Routine Send_Trick_Ready(int sequence);

    int parity_checks = 0;
};

} // namespace meldhaven::online

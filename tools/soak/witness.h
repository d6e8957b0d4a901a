// Watches one client's table and keeps what every other client must agree with.
#pragma once

#include <QStringList>

namespace meldhaven {

namespace online {
class OnlineGame;
}

class Witness {
public:
    /// To be called several times a second.
    void look_at(const online::OnlineGame& table);

    /// One line for each finished hand and one for the game's winners, in the service's seats and teams.
    const QStringList& record() const { return record_; }
    /// Empty while every card has been in exactly one place.
    const QString& fault() const { return fault_; }

private:
    QStringList record_;
    QString fault_;
    int checked_turn_ = 0;
    bool hand_recorded_ = false;
    bool game_recorded_ = false;
};

} // namespace meldhaven

// The answers that a seat's moves got. A client repeats a move whose answer was lost, and must hear it again.
#pragma once

#include <QString>

#include <map>
#include <optional>
#include <utility>

namespace meldhaven::service {

/// A move is named by a text that is the same for its repeats, such as "card 17".
class MoveMemory {
public:
    /// Bids and passes carry a number that rises through the whole game.
    std::optional<QString> numbered(int sequence, const QString& move) const {
        return look_up(numbered_, std::pair(sequence, move));
    }
    void keep_numbered(int sequence, const QString& move, const QString& answer) {
        // Higher numbers can only be stragglers from an earlier bot master, and the new one will reach them.
        numbered_.erase(numbered_.lower_bound({sequence, QString()}), numbered_.end());
        numbered_[{sequence, move}] = answer;
    }
    /// For a change of the client that moves for this seat.
    void forget_numbers() { numbered_.clear(); }

    /// Each of the other moves occurs at most once in a hand.
    std::optional<QString> this_hand(const QString& move) const { return look_up(this_hand_, move); }
    std::optional<QString> last_hand(const QString& move) const { return look_up(last_hand_, move); }
    void keep(const QString& move, const QString& answer) { this_hand_[move] = answer; }
    void next_hand() { last_hand_ = std::exchange(this_hand_, {}); }

private:
    static std::optional<QString> look_up(const auto& answers, const auto& key) {
        const auto found = answers.find(key);
        return found == answers.end() ? std::nullopt : std::optional(found->second);
    }

    std::map<std::pair<int, QString>, QString> numbered_;
    std::map<QString, QString> this_hand_;
    std::map<QString, QString> last_hand_;
};

} // namespace meldhaven::service

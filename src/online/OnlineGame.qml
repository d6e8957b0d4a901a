// The online table: the shared table, with chat and the pop-ups that only a game with other people needs.
import QtQuick
import Meldhaven.Ui
import Meldhaven.Table

TableScene {
    seatHandler: "Show_Player_Info"
    logFooter: ChatLine {}

    ChatSuggestions {}
    BestHand {}
    BotMessage {}
    GameSummary {}

    Popup {
        name: "PlayAgain"
        title: "Game Over"

        Label {
            name: "PAWinnerText"
            width: parent.width
            height: implicitHeight + Theme.gap
            visible: text !== ""
            fontSize: Theme.heading
            bold: true
        }

        PlayAgainButtons {}
    }

    PlayerInfoPanel {
        PlayerButtons { friendName: "PIAddFriendButton"; blockName: "PIBlockButton" }
    }

    PlayerConfirm { name: "AddFriendConfirm" }
    PlayerConfirm { name: "BlockConfirm"; block: true }

    ConfirmPopup {
        name: "ConfirmExit"
        title: "Leave the Game?"
        message: "A robot will take your seat, and the game will count as abandoned."
        confirmText: "Leave"
        confirmHandler: "confirm_click"
        cancelText: "Stay"
        cancelHandler: "cancel_exit"
        dangerous: true
    }

    MessagePopup { buttonHandler: "test" }
}

// The nine rules of a table. See rule_rows.h. They lie in two columns unless the screen places them itself.
import QtQuick
import Meldhaven.Engine

SceneObject {
    property alias pointsName: points.name

    width: 408
    height: 572

    component Steps: Stepper {
        anchors.fill: parent
        fontSize: height * 0.43
    }

    RuleRow {
        name: "Decks"
        at: Qt.point(-104, 232)
        caption: "Deck"
        Steps { name: "DecksSelection"; label: "deck"; previousHandler: nextHandler; nextHandler: "Change_Deck" }
    }

    RuleRow {
        id: points
        name: "Points"
        at: Qt.point(104, 232)
        caption: "Points to win"
        Steps { name: "PointsSelection"; label: "points to win"; previousHandler: "PREV_Points_To_Win"; nextHandler: "FWD_Points_To_Win" }
    }

    RuleRow {
        name: "MinBid"
        at: Qt.point(-104, 116)
        caption: "Minimum bid"
        Steps { name: "MinBidSelection"; label: "minimum bid"; previousHandler: "PREV_Min_Bid"; nextHandler: "FWD_Min_Bid" }
    }

    RuleRow {
        name: "BidIncrement"
        at: Qt.point(104, 116)
        caption: "Bid increment"
        Steps { name: "BidIncrementSelection"; label: "bid increment"; previousHandler: "PREV_Bid_Increment"; nextHandler: "FWD_Bid_Increment" }
    }

    RuleRow {
        name: "MinTrick"
        at: Qt.point(-104, 0)
        caption: "Min. trick points"
        Steps { name: "MinTrickSelection"; label: "minimum trick points"; previousHandler: "PREV_Min_Trick"; nextHandler: "FWD_Min_Trick" }
    }

    RuleRow {
        name: "ThrowHigher"
        at: Qt.point(104, 0)
        caption: "Must throw higher"
        Steps { name: "ThrowHigherSelection"; label: "must throw higher"; previousHandler: "PREV_Throw_higher"; nextHandler: "FWD_Throw_higher" }
    }

    RuleRow {
        id: marriage
        name: "MustTrumpMarraige"
        at: Qt.point(-104, -116)
        caption: "Need trump marriage"
        Toggle { name: "MustTrumpMarraigeSwitch"; anchors.centerIn: parent; label: marriage.caption; handler: "SwitchTrumpMarraige" }
    }

    RuleRow {
        id: mustBid
        name: "MustBid"
        at: Qt.point(104, -116)
        caption: "Must bid to win"
        Toggle { name: "MustBidSwitch"; anchors.centerIn: parent; label: mustBid.caption; handler: "SwitchMustBid" }
    }

    RuleRow {
        name: "WinnerMultiple"
        at: Qt.point(0, -232)
        width: 408
        captionName: "WinnerMultipleLabel"
        Steps { name: "WinnerMultipleSelection"; label: "winner rule"; previousHandler: nextHandler; nextHandler: "Switch_Winner" }
    }
}

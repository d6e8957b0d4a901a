// The rules as this game plays them, for somebody who has never played.
import QtQuick
import Meldhaven.Ui

ScrollPage {
    id: rules

    property bool wide: false

    RulesChapter {
        id: idea
        wide: rules.wide
        title: "The idea"
        paragraphs: [
            "Pinochle is a game for two teams of two. Your partner sits across from you, and play runs clockwise.",
            "You score in two ways: by showing combinations of cards, called meld, and by winning tricks. Each hand begins with an auction. The team that wins it chooses the trump suit, but must then score at least what it bid.",
            "The first team to reach the target wins the game."
        ]

        FactTable {
            width: idea.figureWidth
            rows: [["Every hand has five steps"], ["1. Bid"], ["2. Name trump and pass cards"], ["3. Show meld"], ["4. Play the tricks"], ["5. Score"]]
        }
    }

    RulesChapter {
        id: decks
        wide: rules.wide
        title: "The cards"
        paragraphs: [
            "In every suit the Ace is highest, then the Ten, King, Queen, Jack and Nine. Mind the Ten: it beats the King.",
            "The single deck has two of each of these cards. The double deck has four of each, and no Nines. All the cards are dealt.",
            "The table shows what each deck starts with. You can change the deck, the bids and the target under Options."
        ]

        CardFigure { width: decks.figureWidth; cards: "AS TS KS QS JS 9S"; caption: "From highest to lowest" }

        FactTable {
            width: decks.figureWidth
            rows: [
                ["Deck", "Single", "Double"],
                ["Cards", "48", "80"],
                ["Cards in a hand", "12", "20"],
                ["Minimum bid", "20", "35"],
                ["Bid increment", "1", "5"],
                ["Trick points to share", "25", "50"],
                ["Minimum trick points", "1", "2"],
                ["Points to win", "150", "500"]
            ]
        }
    }

    RulesChapter {
        id: bidding
        wide: rules.wide
        title: "1. Bidding"
        paragraphs: [
            "A bid is a promise: your team will score at least that many points in this hand, meld and tricks together.",
            "The player to the dealer's left speaks first. On your turn, bid more than the last bid, or pass. Once you have passed you are out of this auction.",
            "When three players have passed, the fourth has won. If nobody has bid at all, that player must play for the minimum bid.",
            "To judge a bid, count your meld, then add a few points for your partner's meld and for the tricks that your Aces and your longest suit should take."
        ]

        CardFigure { width: bidding.figureWidth; cards: "AH TH KH QH JH 9H AS QS AD JD"; caption: "Worth a bid: 20 points of meld if Hearts are trump, and strong cards for the tricks" }
    }

    RulesChapter {
        id: passing
        wide: rules.wide
        title: "2. Trump and passing"
        paragraphs: [
            "The winner of the auction names the trump suit. In this hand any trump beats every card of the other suits.",
            "The winner's partner then passes four cards to the winner, who passes any four back. The other team keeps its cards.",
            "Tap four cards to choose them, then tap the button to pass them."
        ]

        CardFigure { width: passing.figureWidth; cards: "AH KH JH AC"; caption: "A good pass to a partner who has named Hearts: trumps and Aces" }
    }

    RulesChapter {
        id: melds
        wide: rules.wide
        gallery: true
        title: "3. Meld"
        paragraphs: [
            "Everybody now shows their meld and takes the cards back. The game finds and counts it for you. Partners add their points, but cannot combine their cards.",
            "A run is the five highest trumps. A marriage is the King and Queen of one suit. Four cards of one value, one of each suit, are called around. A pinochle is the Queen of Spades with the Jack of Diamonds.",
            "One card may serve in melds of different kinds: the Queen of Spades can be in a marriage, a pinochle and Queens around all at once. But the King and Queen of a run do not also count as a marriage.",
            "The small figures give the total for holding a meld twice or, with the double deck, three or four times. Hearts are trump in these examples."
        ]

        MeldFigure { width: melds.figureWidth; title: "Run in trump"; cards: "AH TH KH QH JH"; points: [15, 150, 225, 300] }
        MeldFigure { width: melds.figureWidth; title: "Marriage in trump"; cards: "KH QH"; points: [4, 8, 12, 16] }
        MeldFigure { width: melds.figureWidth; title: "Marriage, other suit"; cards: "KC QC"; points: [2, 4, 6, 8] }
        MeldFigure { width: melds.figureWidth; title: "Nine of trump"; cards: "9H"; points: [1, 2] }
        MeldFigure { width: melds.figureWidth; title: "Aces around"; cards: "AS AH AC AD"; points: [10, 100, 150, 200] }
        MeldFigure { width: melds.figureWidth; title: "Kings around"; cards: "KS KH KC KD"; points: [8, 80, 120, 160] }
        MeldFigure { width: melds.figureWidth; title: "Queens around"; cards: "QS QH QC QD"; points: [6, 60, 90, 120] }
        MeldFigure { width: melds.figureWidth; title: "Jacks around"; cards: "JS JH JC JD"; points: [4, 40, 60, 80] }
        MeldFigure { width: melds.figureWidth; title: "Pinochle"; cards: "QS JD"; points: [4, 30, 60, 90] }
    }

    RulesChapter {
        id: tricks
        wide: rules.wide
        title: "4. Tricks"
        paragraphs: [
            "The winner of the auction leads any card, and the others each add one. These four cards are a trick.",
            "You must follow the suit that was led. If you have none of it, you must play a trump. If you have no trump either, play any card. Cards that you may not play are greyed out.",
            "The highest trump takes the trick; without a trump, the highest card of the suit led. Of two equal cards the first one played wins. Whoever takes a trick leads to the next.",
            "Each Ace, Ten and King in your team's tricks is worth 1 point. The last trick is worth 1 more, or 2 with the double deck. So give Kings and Tens to your partner's tricks, and low cards to your opponents'.",
            "A player who is to lead and holds only trumps and Aces, when nobody else has a trump, takes all the remaining tricks at once."
        ]

        CardFigure { width: tricks.figureWidth; cards: "KS AS JS AS"; marked: 1; caption: "The first Ace takes this trick, and 3 points" }
        CardFigure { width: tricks.figureWidth; cards: "AC TC JH QC"; marked: 2; caption: "With Hearts as trump, the Jack takes this one, and 2 points" }
    }

    RulesChapter {
        id: scoring
        wide: rules.wide
        title: "5. Scoring"
        paragraphs: [
            "Each team adds its meld and its trick points. If the bidding team has reached its bid, it scores the whole sum. If not, it scores nothing and the bid is taken off its score, which can fall below zero. The other team scores its own sum.",
            "A team that takes fewer than the minimum trick points scores nothing, not even its meld. For the bidding team that is a failed bid.",
            "When a bid cannot be made even with every trick point, the bidding team surrenders before the first trick. It loses the bid, and the other team scores its meld.",
            "The game ends after the hand in which a team reaches the target. If both do, the bidding team wins."
        ]

        FactTable {
            width: scoring.figureWidth
            rows: [["A bid of 30", "Made", "Failed"], ["Meld", "19", "19"], ["Trick points", "14", "9"], ["Together", "33", "28"], ["Score", "+33", "−30"]]
        }
    }

    RulesChapter {
        id: houseRules
        wide: rules.wide
        title: "House rules"
        paragraphs: [
            "These are set under Options. An online table has rules of its own.",
            "Must throw higher: when you follow suit, you must beat the highest card of that suit in the trick if you can. Set to TRUMPS, this holds only when trump is led.",
            "Need trump marriage: after the passing, one player of the bidding team must hold a King and a Queen of trump, or the team surrenders. The double deck starts with this rule on.",
            "Must bid to win: a team can end the game only in a hand in which one of its players has placed a bid.",
            "Winner if both teams pass the target: the bidding team, or the team with the higher score."
        ]

        CardFigure { width: houseRules.figureWidth; cards: "KD JD TD"; marked: 2; caption: "Must throw higher: holding the Ten and the Nine, you must beat this King with the Ten" }
    }
}

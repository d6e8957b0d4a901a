// The one palette and type scale of the card room. Sizes are in canvas units.
pragma Singleton
import QtQuick

QtObject {
    readonly property color night: "#10201C"
    readonly property color well: "#132621"
    readonly property color panel: "#1B332D"
    readonly property color raised: "#27463E"
    readonly property color line: "#3F6459"
    readonly property color felt: "#1F5C45"
    readonly property color brass: "#D9B25F"
    readonly property color brassLight: "#F0D695"
    readonly property color brassDark: "#9A7732"
    readonly property color cream: "#F7EFDC"
    readonly property color muted: "#A9BDB2"
    readonly property color ink: "#1E1B18"
    readonly property color wine: "#8E2F39"
    readonly property color slate: "#2F4F6F"
    readonly property color good: "#6FCF8F"
    readonly property color warning: "#F0A08C"
    readonly property color shade: "#B8050B09"

    readonly property string textFont: "Lato"
    readonly property string displayFont: "Vollkorn"

    readonly property int caption: 18
    readonly property int body: 22
    readonly property int large: 26
    readonly property int heading: 32
    readonly property int title: 40

    readonly property int gap: 16
    readonly property int padding: 24
    readonly property int controlHeight: 60
    readonly property int quick: 120
}

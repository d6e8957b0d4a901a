// The title of a screen or a panel.
import QtQuick

Label {
    display: true
    fontSize: Theme.heading
    color: Theme.brassLight
}

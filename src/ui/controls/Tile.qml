// A quiet surface inside a panel: a list row, a group of values.
import QtQuick
import Meldhaven.Engine

Plate {
    color: Theme.raised
    radius: 12
}

// A card shown for reading only, as in a meld or a log row. Its source comes from face_picture.
import QtQuick
import Meldhaven.Engine

Picture {
    width: 60
    height: width * 1.4
}

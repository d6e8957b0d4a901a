/*
 * Lets the player walk through folders in a dialog and delivers one picture as a square. `pick`
 * opens a folder and returns a pending result; each choice comes back through `chosen`, which
 * either shows another folder or ends the pick with a picture, an error or a cancellation.
 */
#include "platform/desktop/file_picker.h"

#include "platform/scene/row_list.h"

#include <QDir>
#include <QImageReader>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace meldhaven {
namespace {

// The home folder takes over where the system's pictures folder does not exist.
QString first_folder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

Rows entries_of(const QDir& folder) {
    const QStringList pictures{u"*.jpg"_s, u"*.jpeg"_s, u"*.png"_s, u"*.bmp"_s, u"*.gif"_s};
    // AllDirs lists folders whatever their names; with plain Dirs the picture patterns would hide
    // them.
    const auto kinds = QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot;
    Rows rows;
    for (const QFileInfo& entry : folder.entryInfoList(pictures, kinds, QDir::DirsFirst | QDir::IgnoreCase)) {
        rows.append({{u"name"_s, entry.fileName()},
                     {u"path"_s, entry.absoluteFilePath()},
                     {u"is_folder"_s, entry.isDir()}});
    }
    return rows;
}

// A picture of 4000 by 3000 gives a side of 3000, cut from x = 500 and y = 0.
QImage centred_square(const QImage& picture) {
    const int side = std::min(picture.width(), picture.height());
    return picture.copy((picture.width() - side) / 2, (picture.height() - side) / 2, side, side);
}

} // namespace

FilePicker::FilePicker(const DialogHost& host)
    : dialog_(host, u"PictureDialog.qml"_s, std::bind_front(&FilePicker::chosen, this)) {}

Pending<GalleryPicker::Pick> FilePicker::pick() {
    show_folder(folder_.isEmpty() ? first_folder() : folder_);
    return pending_;
}

void FilePicker::show_folder(const QString& path) {
    // Cleaning turns a path such as a/b/.. into a, so that steps upwards do not pile up in the
    // remembered folder.
    folder_ = QDir::cleanPath(path);
    // While the dialog is open this gives the same root, so entering a folder only refills the
    // list.
    auto& root = dynamic_cast<SceneObject&>(dialog_.open());
    root.set("folder", folder_);
    auto& list = root.find<RowList>(u"Files"_s);
    list.set_rows(entries_of(folder_));
    list.scroll_to_top();
}

void FilePicker::chosen(const QString& path) {
    if (path.isEmpty()) {
        finish({.status = Pick::Status::cancelled});
        return;
    }
    // A folder does not end the pick: the dialog stays and the result remains pending.
    if (QFileInfo(path).isDir()) {
        show_folder(path);
        return;
    }
    QImageReader reader(path);
    // Cameras store a picture as the sensor lay, and note which way is up.
    reader.setAutoTransform(true);
    if (const QImage picture = reader.read(); picture.isNull()) {
        finish({.status = Pick::Status::error, .error = reader.errorString()});
    } else {
        finish({.status = Pick::Status::loaded, .picture = centred_square(picture), .path = path});
    }
}

void FilePicker::finish(Pick pick) {
    dialog_.close();
    // A fresh pending result is in place before the old one is resolved, so code that runs on the
    // result can start another pick.
    std::exchange(pending_, {}).resolve(std::move(pick));
}

} // namespace meldhaven

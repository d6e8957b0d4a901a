// The gallery on a desktop: a dialog that walks through folders, and a centred square of the chosen picture.
#pragma once

#include "platform/desktop/dialog.h"
#include "platform/packages.h"

namespace meldhaven {

class FilePicker final : public GalleryPicker {
public:
    explicit FilePicker(const DialogHost& host);

    Pending<Pick> pick() override;

private:
    void show_folder(const QString& path);
    /// The path of a folder or a picture; empty to cancel.
    void chosen(const QString& path);
    void finish(Pick pick);

    Dialog dialog_;
    /// The next pick starts where the last one ended.
    QString folder_;
    Pending<Pick> pending_;
};

} // namespace meldhaven

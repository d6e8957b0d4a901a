// The one rule for showing a player's picture: low ids are built in, the others are fetched from the service.
#pragma once

#include "platform/scene/picture.h"

namespace meldhaven {

inline constexpr int first_uploaded_avatar = 99;

class AvatarPicture : public meldhaven::Picture {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int avatarId READ avatar_id WRITE show_avatar NOTIFY avatarChanged)
    /// Keeps the picture shown before while a download is under way and after it has failed. Otherwise the
    /// default picture stands in.
    Q_PROPERTY(bool keepOnFailure MEMBER keep_on_failure_ NOTIFY avatarChanged)

public:
    explicit AvatarPicture(QQuickItem* parent = nullptr);

    int avatar_id() const { return avatar_id_; }
    /// A download that a later call has overtaken shows nothing.
    void show_avatar(int avatar_id);
    /// Shows a picture by name, such as a character's or the one that another object shows.
    void show_picture(const QString& name);
    /// The picture last asked for is in place. Never true after a failed download.
    bool loaded() const { return !awaited_; }

Q_SIGNALS:
    void avatarChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void DownloadImage();

    int avatar_id_ = 0;
    bool keep_on_failure_ = false;
    std::optional<int> awaited_;
};

/// The picture inside an Avatar control.
AvatarPicture& picture_of(const SceneObject& avatar);

} // namespace meldhaven

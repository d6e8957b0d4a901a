// A scene object that shows a picture by name.
#pragma once

#include "platform/scene/raster_object.h"

namespace meldhaven {

class Picture : public meldhaven::RasterObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString source READ source WRITE set_source NOTIFY sourceChanged)
    /// Paints every pixel in this colour, unless it is transparent.
    Q_PROPERTY(QColor tint MEMBER tint_ NOTIFY lookChanged)
    Q_PROPERTY(bool round MEMBER round_ NOTIFY lookChanged)
    /// Fills the rectangle instead of keeping the picture's own shape.
    Q_PROPERTY(bool stretch MEMBER stretch_ NOTIFY lookChanged)
    /// The part that shows, clockwise from the top: 0 to 1.
    Q_PROPERTY(double fillAmount MEMBER fill_amount_ NOTIFY lookChanged)

public:
    explicit Picture(QQuickItem* parent = nullptr);

    QString source() const { return source_; }
    void set_source(const QString& source);
    /// Has a picture that is about to take this one's place painted meanwhile, so that no frame waits for it.
    /// `growth` is the factor by which the object's scale will have changed by then.
    void paint_ahead(const QString& next_source, double growth = 1) const;
    void set_tint(const QColor& tint) { set("tint", tint); }
    void set_fill_amount(double amount) { set("fillAmount", amount); }

Q_SIGNALS:
    void sourceChanged();
    void lookChanged();

protected:
    QRectF painted_rect() const override;
    QImage paint(Pictures& pictures, QSize pixels) const override;
    std::optional<PaintJob> painting_job(Pictures& pictures, QSize pixels) const override;

private:
    QString cache_key(const QString& source, QSize pixels) const;
    void tint_and_cut(QImage& image) const;

    QString source_;
    QColor tint_ = Qt::transparent;
    bool round_ = false;
    bool stretch_ = false;
    double fill_amount_ = 1;
};

} // namespace meldhaven

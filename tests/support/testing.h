// GoogleTest and the harness, for every test of a screen.
#pragma once

#include "support/test_app.h"

#include <gmock/gmock.h>

#include <QRectF>

// Found by argument-dependent lookup, so failures print texts and not bytes.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QRectF& rect, std::ostream* out) {
    *out << rect.width() << "x" << rect.height() << " at " << rect.x() << ", " << rect.y();
}
QT_END_NAMESPACE

namespace meldhaven {

using namespace Qt::StringLiterals;

/// "540x960", for the names of cases and for traces.
inline std::string window_name(QSize window) {
    return std::to_string(window.width()) + "x" + std::to_string(window.height());
}

inline double aspect_of(QSize window) {
    return static_cast<double>(window.width()) / window.height();
}

/// One app in a world of its own. A Qt warning, from QML or from a scene that does not fit its controller,
/// fails the test.
struct AppTest : testing::Test {
    World world;
    TestApp app{world};
};

} // namespace meldhaven

/*
 * Runs all tests under one Qt application without a display, and turns Qt's warnings and errors
 * into test failures.
 */
#include "support/driver.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

void fail_on_warning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg) {
        ADD_FAILURE() << "Qt warned: " << message.toStdString();
    }
}

} // namespace

int main(int argc, char** argv) {
    // Takes GoogleTest's own flags out of the arguments before Qt sees them.
    testing::InitGoogleTest(&argc, argv);
    meldhaven::use_no_display();
    const QGuiApplication application(argc, argv);
    qInstallMessageHandler(fail_on_warning);
    return RUN_ALL_TESTS();
}

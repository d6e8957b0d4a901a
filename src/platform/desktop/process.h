// The start and the end of a desktop program.
#pragma once

#include <memory>

class QGuiApplication;

namespace meldhaven {

/// Where Qt would abort for want of a display, this ends the program with one line and a failing exit code.
std::unique_ptr<QGuiApplication> connect_to_display(int& argc, char** argv);

/// SIGINT, SIGTERM and SIGHUP end the application's event loop, as closing the window does.
void quit_on_signals(QGuiApplication& application);

} // namespace meldhaven

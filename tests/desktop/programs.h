// The real programs as child processes.
#pragma once

#include "desktop/environment.h"
#include "support/testing.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace meldhaven {

// Keeps the child's two outputs apart: standard error is gathered as the log, and standard output
// is left for answers. Destroying the object closes the child's input and waits for it to end.
class Program : public QProcess {
public:
    Program(const QString& name, const QStringList& settings) {
        setProcessEnvironment(environment_with(settings));
        start(QCoreApplication::applicationDirPath() + u'/' + name, {});
    }

    ~Program() override { finish(); }

    /// False when the program ends or stalls without having logged the text.
    bool logs(const char* text) {
        // waitForReadyRead() watches only the current channel. It is switched back afterwards
        // because answers are read from standard output.
        setReadChannel(StandardError);
        while (log().find(text) == std::string::npos && waitForReadyRead()) {
        }
        setReadChannel(StandardOutput);
        return log().find(text) != std::string::npos;
    }

    // Reading empties the process's buffer, so the text is gathered here and each call returns the
    // whole log so far.
    const std::string& log() { return log_ += readAllStandardError().toStdString(); }

    /// Ends its input and gives its exit code, or -1 when it crashes or hangs.
    int finish() {
        closeWriteChannel();
        waitForFinished();
        return state() == NotRunning && exitStatus() == NormalExit ? exitCode() : -1;
    }

private:
    std::string log_;
};

// Talks to the driver program in strict turns: one line out, one line back. A command must not
// contain a line break, or later answers would belong to earlier commands.
class Drive : public Program {
public:
    explicit Drive(const QStringList& settings = {}) : Program(u"meldhaven-drive"_s, settings) {}

    std::string ask(const QString& command) {
        write(command.toUtf8() + '\n');
        return answer();
    }

    // Gives an empty string when the program ends or stays silent too long, so a comparison fails
    // instead of hanging.
    std::string answer() {
        while (!canReadLine() && waitForReadyRead()) {
        }
        return readLine().trimmed().toStdString();
    }

    void run(const QStringList& commands) {
        for (const QString& command : commands) {
            EXPECT_EQ(ask(command), "{}") << command.toStdString();
        }
    }

    // Finds the first object whose path ends in a slash and the name, so "Title" does not match
    // "PlayModeTitle". Without a match the value is undefined.
    QJsonValue look_at(const QString& name) {
        const auto answer = QJsonDocument::fromJson(QByteArray::fromStdString(ask(u"look"_s)));
        for (const QJsonValue object : answer[u"objects"].toArray()) {
            if (object[u"path"].toString().endsWith(u'/' + name)) {
                return object;
            }
        }
        return {};
    }
};

} // namespace meldhaven

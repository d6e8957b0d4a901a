/*
 * Runs the service as a child process, learns its port from the first line it prints, and sends it
 * HTTP requests over the loopback interface. Each request builds its own client and only reads
 * port_ and salt_, which the constructor has settled, so requests can run side by side. stop()
 * lets the program end by itself, while the destructor kills whatever is left.
 */
#include "service_process/service_process.h"

#include <httplib.h>

namespace meldhaven {
namespace {

using namespace Qt::StringLiterals;

constexpr const char* loopback = "127.0.0.1";

ServiceReply to_reply(const httplib::Result& result) {
    return result ? ServiceReply{result->status, QByteArray::fromStdString(result->body)} : ServiceReply();
}

} // namespace

ServiceProcess::ServiceProcess(const QString& data_dir, const QString& salt, int port) : salt_(salt) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The same salt signs the requests in ask(), so both sides have to hold the same one.
    environment.insert(u"MELDHAVEN_SALT"_s, salt);
    process_.setProcessEnvironment(environment);
    process_.start(QStringLiteral(SERVICE_PROGRAM),
                   {u"--data-dir"_s, data_dir, u"--port"_s, QString::number(port)});
    // The data that arrives may be only part of a line, hence the loop. It also ends when the wait
    // fails, as it does once the process has ended.
    while (!process_.canReadLine() && process_.waitForReadyRead()) {
    }
    const QByteArray greeting = "listening on http://127.0.0.1:";
    // A greeting followed by "8080" and a line break gives 8080. Any other first line leaves port_
    // at 0.
    if (const QByteArray line = process_.readLine(); line.startsWith(greeting))
        port_ = line.mid(greeting.size()).trimmed().toInt();
}

ServiceProcess::~ServiceProcess() {
    process_.kill();
    process_.waitForFinished();
}

int ServiceProcess::stop() {
    // A program that never reported a port is not asked to end, only waited for.
    if (port_ != 0)
        process_.terminate();
    process_.waitForFinished();
    const bool has_exited =
        process_.state() == QProcess::NotRunning && process_.exitStatus() == QProcess::NormalExit;
    return has_exited ? process_.exitCode() : -1;
}

QString ServiceProcess::output() {
    return QString::fromUtf8(process_.readAllStandardOutput() + process_.readAllStandardError());
}

ServiceReply ServiceProcess::get(const QString& target) const {
    httplib::Client client(loopback, port_);
    // The target goes out exactly as given; encoding it here would escape its percent signs a
    // second time.
    client.set_url_encode(false);
    // As the app's HTTP client does.
    return to_reply(client.Get(target.toStdString(), {{"Accept-Encoding", "gzip, deflate, br"}}));
}

// A request without a reply gives an empty string, since the status is dropped here.
QString ServiceProcess::ask(const char* endpoint, const Payload& payload) const {
    return QString::fromUtf8(
        get(u"/apps/"_s + QLatin1StringView(endpoint) + signed_query(payload.text(), salt_)).body);
}

ServiceReply ServiceProcess::upload(const QString& device_id, const QByteArray& picture) const {
    const httplib::MultipartFormDataItems form{{"device_id", device_id.toStdString(), "", ""},
                                               {"UserPic", picture.toStdString(), "avatar.jpg", "image/jpg"}};
    return to_reply(httplib::Client(loopback, port_).Post("/apps/image_upload.php", form));
}

} // namespace meldhaven

// meldhaven-empty-window: the least that a Qt Quick program can be, as the benchmark's yardstick.
#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick; Window { width: 540; height: 960; visible: true }");
    return QGuiApplication::exec();
}

// mafia-floor: the least a Qt Quick app of this build costs, for the benchmarks to measure the
// app against. It is made as the app is (the Material style, its QML compiled into a module,
// a window of the app's size) and draws one line of text.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

#include "start/RunMeasure.h"

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    RunMeasure measure(QCoreApplication::arguments());

    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/MafiaFloor/Main.qml")));
    if (engine.rootObjects().isEmpty()) return 1;
    if (auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first())) {
        measure.Watch(*window);
    }
    return QGuiApplication::exec();
}

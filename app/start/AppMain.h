#pragma once

#include <QObject>
#include <functional>
#include <memory>

class CoreHost;
class RunMeasure;

// What a build of the app adds to a run once the window is up and before the event loop starts,
// kept alive until the loop ends: the benchmarks' build drives the app to the screen it measures.
using StartExtra = std::function<std::unique_ptr<QObject>(CoreHost&, RunMeasure&)>;

// The whole app: the services on this device, the core, the QML, the event loop. Returns the
// process's exit code. Without `extra`, a run that asks to be measured idle is refused: only a
// build with a road to the idle screen can measure it.
int RunApp(int argc, char** argv, const StartExtra& extra = {});

// mafia-gm-idle: the app as it ships, with a road that takes it to the classic set-up as a
// person would when it is asked to be measured idle there (--measure-idle).
#include <memory>

#include "idle/IdleRoad.h"
#include "start/AppMain.h"

int main(int argc, char** argv) {
    return RunApp(argc, argv, [](CoreHost& host, RunMeasure& measure) {
        return std::make_unique<IdleRoad>(host, measure);
    });
}

#include "bridge/CoreHost.h"

CoreHost::CoreHost(mafia::AppServices services, int firstScreen)
    : app(services, firstScreen),
      bridge(app),
      frames(
          [this](double seconds) {
              app.Frame(static_cast<float>(seconds));
              bridge.Sync();
          },
          [this](double seconds) {
              app.Advance(seconds);
              bridge.Sync();
          }) {}

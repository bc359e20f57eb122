/*
 * Turns each advert request into a log line and shows nothing on screen.
 */
#include "services/LoggedAdvertService.h"

void LoggedAdvertService::Initialize(const std::string& gameId, bool testMode) {
    log_.Write("advert service: init " + gameId + (testMode ? " (test mode)" : ""));
}

void LoggedAdvertService::ShowAdvert() {
    log_.Write("advert service: show");
}

/*
 * Offers a WebSession to a page as plain C functions, each working on a handle that a create call
 * made and that mafia_destroy ends. User actions go through Taken, which returns 1 or 0 and keeps
 * the status message for mafia_refusal. Functions that return the session's text go through
 * Handed, which keeps one text at a time, so the page must copy a result before it asks for the
 * next.
 */
#include "bindings/WebApi.h"

#include <memory>
#include <string>

#include "bindings/WebSession.h"

#ifdef __EMSCRIPTEN__
#include "bindings/PageStore.h"
#endif

// The handle a page holds: the session and the last text handed out, which must outlive the
// call that returns it.
struct MafiaSession {
    explicit MafiaSession(int firstScreen = mafia::ScreenLoader::kMainScreen)
        : session(firstScreen) {}
    MafiaSession(std::unique_ptr<mafia::BrowserStore> store, bool held)
        : session(std::move(store), held) {}
    mafia::WebSession session;
    std::string refusal;
    std::string text;
};

namespace {

int Taken(MafiaSession* s, const mafia::Status& status) {
    // Set whatever the outcome, so mafia_refusal speaks of the latest action that came through
    // here and not of an earlier one.
    s->refusal = status.message();
    return status.ok() ? 1 : 0;
}

const char* Handed(MafiaSession* s, std::string text) {
    // The text moves into the handle because a pointer into the parameter would dangle on return.
    // The pointer handed out holds until the next text replaces it or the session is destroyed.
    s->text = std::move(text);
    return s->text.c_str();
}

}  // namespace

extern "C" {

MafiaSession* mafia_create(void) {
    return new MafiaSession();
}

MafiaSession* mafia_create_phone(void) {
    return new MafiaSession(mafia::ScreenLoader::kVolumeWarningScreen);
}

#ifdef __EMSCRIPTEN__
MafiaSession* mafia_create_stored(int held) {
    return new MafiaSession(std::make_unique<mafia::PageStore>(), held != 0);
}
#endif

void mafia_destroy(MafiaSession* session) {
    delete session;
}

void mafia_seed(MafiaSession* session, uint32_t seed) {
    session->session.Seed(seed);
}

int mafia_click(MafiaSession* session, const char* name) {
    return Taken(session, session->session.Click(name));
}

int mafia_type(MafiaSession* session, const char* name, const char* text) {
    return Taken(session, session->session.Type(name, text));
}

int mafia_toggle(MafiaSession* session, const char* name, int on) {
    return Taken(session, session->session.SetToggle(name, on != 0));
}

int mafia_pick(MafiaSession* session, int index) {
    return Taken(session, session->session.Pick(index));
}

int mafia_slide(MafiaSession* session, const char* name, float value) {
    return Taken(session, session->session.Slide(name, value));
}

int mafia_pause(MafiaSession* session) {
    return Taken(session, session->session.Pause());
}

void mafia_run(MafiaSession* session, int ticks) {
    session->session.Run(ticks);
}

int mafia_command(MafiaSession* session, const char* line) {
    // Leaves `refusal` alone, unlike the actions above: after a 0 from here, mafia_refusal still
    // tells of an earlier action.
    return session->session.Command(line) ? 1 : 0;
}

const char* mafia_refusal(MafiaSession* session) {
    // Asking clears nothing, so it can be read twice; the pointer holds until the next action sets
    // the message again.
    return session->refusal.c_str();
}

const char* mafia_snapshot(MafiaSession* session) {
    return Handed(session, session->session.Snapshot());
}

const char* mafia_frame(MafiaSession* session, int ticks, uint32_t seen) {
    return Handed(session, session->session.Frame(ticks, seen));
}

const char* mafia_output(MafiaSession* session) {
    // Uses the same `text` as the snapshot and the frame, so a frame's pointer is no longer good
    // after this call.
    return Handed(session, session->session.TakeOutput());
}
}

#pragma once

#include <cstdint>

// The C functions a web page calls on the WebAssembly core (by ccall or cwrap). Names are
// UTF-8 and zero-ended; a returned text stays valid until the next call on the same session.
// An input returns 1 when taken and 0 when refused, and mafia_refusal then says why.
extern "C" {

struct MafiaSession;

// A session over in-memory services, which keep nothing (for node and the tests), on the main
// screen, as the driver's scenarios start.
MafiaSession* mafia_create(void);
// The same, as a phone opens: on the volume warning.
MafiaSession* mafia_create_phone(void);
// A session keeping its settings, record and journal in the store the page has put on the
// module as `mafiaStorage` (web/src/shell/storage.ts). `held` is 0 when another tab of the site
// holds that store: the app then reads none of it, keeps nothing and says so. WebAssembly only.
MafiaSession* mafia_create_stored(int held);
void mafia_destroy(MafiaSession* session);
void mafia_seed(MafiaSession* session, uint32_t seed);

int mafia_click(MafiaSession* session, const char* name);
int mafia_type(MafiaSession* session, const char* name, const char* text);
int mafia_toggle(MafiaSession* session, const char* name, int on);
int mafia_pick(MafiaSession* session, int index);
int mafia_slide(MafiaSession* session, const char* name, float value);
int mafia_pause(MafiaSession* session);
// Runs `ticks` ticks of game time, 60 a second.
void mafia_run(MafiaSession* session, int ticks);
// One command of the driver's language; 1 when taken.
int mafia_command(MafiaSession* session, const char* line);

// Why the last input was refused, or "" when it was taken.
const char* mafia_refusal(MafiaSession* session);
// What is shown, a JSON array of objects (see bindings/SceneJson.h).
const char* mafia_snapshot(MafiaSession* session);
// Runs `ticks` ticks and says what a page draws this frame (WebSession::Frame): the change
// stamp, whether the game is settled, the snapshot only when the stamp is not `seen`, and the
// output since the last call when there is any.
const char* mafia_frame(MafiaSession* session, int ticks, uint32_t seen);
// The output since the last call: the app's events, the driver's answers and errors.
const char* mafia_output(MafiaSession* session);
}

// mafia-gm: the game master on a phone-shaped window.
#include "start/AppMain.h"

int main(int argc, char** argv) {
    return RunApp(argc, argv);
}

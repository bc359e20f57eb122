// The few values of the desktop app's theme (app/qml/Theme.qml) that the script needs; the
// colours and sizes the page draws with are in static/style.css. Kept small until both skins
// read one theme file.
export const theme = {
  // A button takes no press for this long after it appears or comes to do something else.
  guardMs: 500,
  // A hold-to-act button acts after a finger has stayed on it this long.
  holdMs: 1000,
  // A key's first press arms a hold-to-act button for this long; the second acts.
  armedMs: 4000,
  // How long a tap on a hold-to-act button says to hold instead.
  tapHintMs: 2000,
};

// The buttons whose press cannot be undone: the Sheriff's shot, ending a timer early, quitting.
export const holdToAct = new Set(['countdownTopButton', 'countdownBottomButton', 'pauseMenuQuit']);

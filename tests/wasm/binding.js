// node binding.js MAFIA_GM_CORE_JS: the binding as a page calls it, through ccall, under node.
// Checks that every function is exported and that names, texts and JSON cross the boundary.
'use strict';
const assert = require('node:assert/strict');
const createMafiaCore = require(require('node:path').resolve(process.argv[2]));

createMafiaCore().then((core) => {
  const call = (name, ...args) => {
    const types = args.map((a) => (typeof a === 'string' ? 'string' : 'number'));
    const returns = ['mafia_refusal', 'mafia_snapshot', 'mafia_output'].includes(name)
      ? 'string' : 'number';
    return core.ccall(name, returns, types, args);
  };
  const session = call('mafia_create');
  const shown = () => JSON.parse(call('mafia_snapshot', session));
  const find = (name) => shown().find((o) => o.name === name);

  call('mafia_seed', session, 3);
  assert.equal(call('mafia_output', session),
               'mixer: VolVoices -2.4987748\nmixer: VolMusic -2.4987748\n');
  assert.deepEqual(find('playButtonPressed'),
                   { name: 'playButtonPressed', kind: 'button', caption: 'Play', enabled: true });
  assert.equal(find('ClassicPlayButton'), undefined);

  assert.equal(call('mafia_click', session, 'noSuchButton'), 0);
  assert.equal(call('mafia_refusal', session), "no object named 'noSuchButton'");

  assert.equal(call('mafia_click', session, 'GameUpdatesMenuClose'), 1);
  assert.equal(call('mafia_refusal', session), '');
  call('mafia_run', session, 1);
  assert.ok(find('gameUpdatesMenu'));
  call('mafia_run', session, 60);
  assert.equal(find('gameUpdatesMenu'), undefined);

  assert.equal(call('mafia_click', session, 'settingsButton'), 1);
  assert.equal(call('mafia_slide', session, 'voicesSlider', 0.5), 1);
  assert.deepEqual(find('voicesSlider'), { name: 'voicesSlider', kind: 'slider', value: 0.5 });
  assert.equal(call('mafia_output', session),
               'music: on\nmixer: VolVoices -6.0206003\nplay: acTurningNightTime\n');

  for (const line of ['click settingsMenuBack', 'wait 0.6', 'click playButtonPressed',
                      'click ClassicPlayButton']) {
    assert.equal(call('mafia_command', session, line), 1, line);
  }
  assert.equal(call('mafia_type', session, 'playerNumberInput', '5'), 1);
  assert.deepEqual(find('playerNumberInput'), { name: 'playerNumberInput', kind: 'input', text: '5' });
  assert.equal(call('mafia_toggle', session, 'doctorToggle', 1), 1);
  assert.equal(find('doctorToggle').on, true);
  assert.equal(call('mafia_pick', session, 0), 0);
  assert.equal(call('mafia_command', session, 'jump'), 0);
  assert.match(call('mafia_output', session), /error: line \d+: unknown command 'jump'\n$/);
  // The app's own pause belongs to a game under way, not to its set-up.
  assert.equal(call('mafia_pause', session), 0);
  assert.notEqual(call('mafia_refusal', session), '');
  call('mafia_destroy', session);
  console.log('binding: every call answered as the core does');
}).catch((error) => {
  console.error(error);
  process.exit(1);
});

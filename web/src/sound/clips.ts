// The narrator's clips, as named in tools/narration/lines.tsv and app/assets/voice/.
export const NARRATION_CLIPS: readonly string[] = [
  'acNobodyDied', 'acSomebodyKilled', 'acTrialCivilian', 'acTrialMafia', 'acTrialNobody',
  'acTrialLover', 'acTrialSk', 'acTrialJester', 'acSomeoneElseDied', 'acSheriffShot',
  'acFoundGuilty', 'acTrialStart', 'acTrialFromTownHall', 'acSentencedGuilty',
  'acSentencedInnocent', 'acTrialDefense', 'acTrialDefenseOver', 'acTownHallStarting',
  'acDiscussionStart', 'acTurningNightTime', 'acCloseEyes', 'acDoctorOpenEyes',
  'acMafiaOpenEyes', 'acDetectiveOpenEyes', 'acLookoutOpenEyes', 'acVigilanteOpenEyes',
  'acFramerOpenEyes', 'acDisablerOpenEyes', 'acSerialKillerOpenEyes', 'acLoverOpenEyes',
  'acEverybodyOpen', 'acIfDoctorOpenEyes', 'acIfMafiaOpenEyes', 'acIfDetectiveOpenEyes',
  'acIfLookoutOpenEyes', 'acIfVigilanteOpenEyes', 'acIfFramerOpenEyes', 'acIfDisablerOpenEyes',
  'acIfSerialKillerOpenEyes', 'acIfLoverOpenEyes', 'acWinMafia', 'acWinCivilians',
  'acWinJester', 'acWinNobody', 'acWinLovers', 'acWinSerialKiller',
];

/**
 * Where the loop of each music file lies, in seconds. night.m4a carries half a second of
 * wrap-around at both ends (tools/music/make-night-music.sh, AAC_PAD) so that the AAC
 * encoder's priming and padding fall outside the window; night.ogg ends on its last sample.
 */
export const MUSIC_LOOP = {
  ogg: { start: 0, length: 72 },
  m4a: { start: 0.5, length: 72 },
} as const;

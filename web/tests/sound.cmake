# The web sound module's tests, run by node from web/ (after npm ci there): the mixer curve
# against the native driver's levels, and the module in Debian's headless chromium.
add_test(NAME web.sound_levels
         COMMAND node ${PROJECT_SOURCE_DIR}/web/tests/sound-levels.test.mjs $<TARGET_FILE:mafia-gm-cli>)
add_test(NAME web.sound_browser
         COMMAND node ${PROJECT_SOURCE_DIR}/web/tests/sound-browser.test.mjs)
set_tests_properties(web.sound_levels web.sound_browser PROPERTIES LABELS web TIMEOUT 120)

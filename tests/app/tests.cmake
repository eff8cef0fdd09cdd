# The program itself, run as a player or a script would run it.

# A first launch shows the consent form, which pauses game time; --seconds still ends the run.
set(first_launch ${CMAKE_CURRENT_BINARY_DIR}/first-launch)
add_test(NAME Cli.SecondsEndsAWindowedRunWhileTheGameIsPaused
         COMMAND sh -c "rm -rf '${first_launch}' && mkdir -p '${first_launch}' && exec \"$0\" --seconds 2 --prefs '${first_launch}/prefs.json'"
                 $<TARGET_FILE:kickabout>)
set_tests_properties(Cli.SecondsEndsAWindowedRunWhileTheGameIsPaused PROPERTIES
  LABELS smoke TIMEOUT 60 ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=offscreen")

# The program itself, run as a player or a script would run it.

# A first launch shows the consent form, which pauses game time; --seconds still ends the run.
set(first_launch ${CMAKE_CURRENT_BINARY_DIR}/first-launch)
add_test(NAME Cli.SecondsEndsAWindowedRunWhileTheGameIsPaused
         COMMAND sh -c "rm -rf '${first_launch}' && mkdir -p '${first_launch}' && exec \"$0\" --seconds 2 --prefs '${first_launch}/prefs.json'"
                 $<TARGET_FILE:kickabout>)
set_tests_properties(Cli.SecondsEndsAWindowedRunWhileTheGameIsPaused PROPERTIES
  LABELS smoke TIMEOUT 60 ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=offscreen")

# A render scale outside what the renderer takes, or not a number, stops the program with one
# line naming the flag and the range, before anything starts.
foreach(bad 1.5 0.4 0.7x nan)
  add_test(NAME Cli.RenderScaleRefuses_${bad}
           COMMAND sh -c "out=$(\"$0\" --headless --seconds 0 --render-scale '${bad}' 2>&1); code=$?; echo \"$out\"; [ $code -eq 105 ] && [ \"$out\" = '--render-scale: expected a number from 0.5 to 1, found \"${bad}\"' ]"
                   $<TARGET_FILE:kickabout>)
  set_tests_properties(Cli.RenderScaleRefuses_${bad} PROPERTIES LABELS smoke TIMEOUT 30
                       ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=offscreen")
endforeach()

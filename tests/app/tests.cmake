# The program itself, run as a player or a script would run it.

# A first launch shows the consent form, which pauses game time; --seconds still ends the run.
set(first_launch ${CMAKE_CURRENT_BINARY_DIR}/first-launch)
add_test(NAME Cli.SecondsEndsAWindowedRunWhileTheGameIsPaused
         COMMAND sh -c "rm -rf '${first_launch}' && mkdir -p '${first_launch}' && exec \"$0\" --seconds 2 --prefs '${first_launch}/prefs.json'"
                 $<TARGET_FILE:kickabout>)
set_tests_properties(Cli.SecondsEndsAWindowedRunWhileTheGameIsPaused PROPERTIES
  LABELS smoke TIMEOUT 60 ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=offscreen")

# The figures of a few whole matches (two halves, stoppages and restarts) stay as pinned: work on
# speed must not move gameplay. After a deliberate change to the rules, rewrite a line with
#   python3 tests/app/pin_match_reports.py build/release/kickabout tests/app/match_reports.txt SEED 130 --update
find_package(Python3 REQUIRED COMPONENTS Interpreter)
foreach(seed 1 7 42)
  add_test(NAME MatchReport.PinnedSeed${seed}
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/pin_match_reports.py $<TARGET_FILE:kickabout>
                   ${CMAKE_CURRENT_LIST_DIR}/match_reports.txt ${seed} 130)
  set_tests_properties(MatchReport.PinnedSeed${seed} PROPERTIES LABELS smoke TIMEOUT 600)
endforeach()

# --frames ends a run after so many frames, and --stats counts them: every frame of a window run
# is drawn, none of a headless one. The exit code is printed last, since a test that reads the
# output does not look at it.
set(stats_prefs ${CMAKE_CURRENT_BINARY_DIR}/stats-prefs)
add_test(NAME Cli.StatsCountTheFramesOfAWindowedRun
         COMMAND sh -c "rm -rf '${stats_prefs}' && mkdir -p '${stats_prefs}' && \"$0\" --frames 3 --stats --debug --prefs '${stats_prefs}/window.json'; echo exit=$?"
                 $<TARGET_FILE:kickabout>)
set_tests_properties(Cli.StatsCountTheFramesOfAWindowedRun PROPERTIES
  LABELS smoke TIMEOUT 60 ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=offscreen"
  PASS_REGULAR_EXPRESSION "stats: frames 3\n.*stats: drawn_frames 3\nstats: draw_calls_mean [1-9].*\nexit=0\n")
add_test(NAME Cli.StatsCountTheFramesOfAHeadlessRun
         COMMAND sh -c "\"$0\" --headless --autoplay --scene MatchScene --frames 5 --seconds 60 --stats; echo exit=$?"
                 $<TARGET_FILE:kickabout>)
set_tests_properties(Cli.StatsCountTheFramesOfAHeadlessRun PROPERTIES
  LABELS smoke TIMEOUT 60 ENVIRONMENT "SDL_AUDIODRIVER=dummy"
  PASS_REGULAR_EXPRESSION "stats: frames 5\n.*stats: drawn_frames 0\n.*stats: scene_MatchScene_frame 1\n.*exit=0\n")

# From launch to the main menu takes the boot chain's own timers (3 s, then 1 s: 240 frames of
# 1/60 s) and one frame for the loads at the ends of frames, whatever screens the ads hold.
set(boot_prefs ${CMAKE_CURRENT_BINARY_DIR}/boot-prefs)
add_test(NAME Cli.TheMainMenuComesAfterTheBootTimersAndOneFrame
         COMMAND sh -c "rm -rf '${boot_prefs}' && mkdir -p '${boot_prefs}' && \"$0\" --headless --seconds 4.5 --stats --prefs '${boot_prefs}/p.json' --ads offline; echo exit=$?"
                 $<TARGET_FILE:kickabout>)
set_tests_properties(Cli.TheMainMenuComesAfterTheBootTimersAndOneFrame PROPERTIES
  LABELS smoke TIMEOUT 60 ENVIRONMENT "SDL_AUDIODRIVER=dummy"
  PASS_REGULAR_EXPRESSION "stats: scene_Boot_frame 1\n.*stats: scene_MainMenu_frame 242\n.*exit=0\n")

# A render scale outside what the renderer takes, or not a number, stops the program with one
# line naming the flag and the range, before anything starts.
foreach(bad 1.5 0.4 0.7x nan)
  add_test(NAME Cli.RenderScaleRefuses_${bad}
           COMMAND sh -c "out=$(\"$0\" --headless --seconds 0 --render-scale '${bad}' 2>&1); code=$?; echo \"$out\"; [ $code -eq 105 ] && [ \"$out\" = '--render-scale: expected a number from 0.5 to 1, found \"${bad}\"' ]"
                   $<TARGET_FILE:kickabout>)
  set_tests_properties(Cli.RenderScaleRefuses_${bad} PROPERTIES LABELS smoke TIMEOUT 30
                       ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=offscreen")
endforeach()

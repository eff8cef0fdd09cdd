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

# The program started on a scene it cannot read: one line on the error log, nothing else, and the
# exit code of any other bad scene, whether the file is missing or its name is too long for a file.
#   cmake -DPROGRAM=<kickabout> -DPREFS=<scratch preference file> -P BadSceneExit.cmake
function(run_scene scene rc_var err_var)
  execute_process(COMMAND ${PROGRAM} --headless --seconds 0.1 --prefs ${PREFS} --scene ${scene}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT out STREQUAL "")
    message(FATAL_ERROR "scene of ${scene}: expected nothing on the log, found: ${out}")
  endif()
  set(${rc_var} "${rc}" PARENT_SCOPE)
  set(${err_var} "${err}" PARENT_SCOPE)
endfunction()

run_scene(NoSuchSceneAnywhere missing_rc missing_err)
if(NOT missing_err MATCHES "^[^\n]*/scenes/NoSuchSceneAnywhere\\.json: no such file\n$")
  message(FATAL_ERROR "missing scene: unexpected error log: ${missing_err}")
endif()
if(missing_rc EQUAL 0 OR NOT missing_rc MATCHES "^[0-9]+$")
  message(FATAL_ERROR "missing scene: expected a failing exit code, found ${missing_rc}")
endif()

string(REPEAT a 5000 long_name)
string(REPEAT a 40 shown)
run_scene(${long_name} long_rc long_err)
if(NOT long_err MATCHES "^[^\n]*/scenes/${shown}\\.\\.\\.: cannot be looked up \\(File name too long\\)\n$")
  message(FATAL_ERROR "long scene name: unexpected error log: ${long_err}")
endif()
if(NOT long_rc STREQUAL missing_rc)
  message(FATAL_ERROR "long scene name: exit code ${long_rc}, but a missing scene exits with ${missing_rc}")
endif()

# Warnings for our own targets only; library headers come in as SYSTEM and stay quiet.
# ./test configures with -DKICKABOUT_WERROR=ON, so a new warning fails the build there; a local
# build with a newer compiler keeps building.
option(KICKABOUT_WERROR "Treat warnings in our own code as errors" OFF)

function(kickabout_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wconversion -Wno-sign-conversion)
  if(KICKABOUT_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Warnings for our own targets only; library headers come in as SYSTEM and stay quiet.
function(kickabout_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wconversion -Wno-sign-conversion)
endfunction()

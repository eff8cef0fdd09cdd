# -DKICKABOUT_FUZZ=ON (the "fuzz" preset) builds everything for libFuzzer with clang: coverage for
# the fuzzer, AddressSanitizer and UndefinedBehaviorSanitizer on all of our code, and the targets
# under fuzz/. The fuzz targets link the fuzzer's own main; the rest links the sanitizers only.
option(KICKABOUT_FUZZ "Build the fuzz targets (needs clang and its libFuzzer)" OFF)
if(KICKABOUT_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "KICKABOUT_FUZZ needs clang (configure with the \"fuzz\" preset)")
  endif()
  # Optimised enough to run many inputs a second, asserts kept: a failed assert is a finding too.
  add_compile_options(-O1 -g -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address,undefined
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# The browser build's libraries: SDL2, SDL2_mixer and Bullet built for the browser by
# scripts/web-deps.sh (KICKABOUT_WEB_DEPS names its folder), the header-only ones straight from the
# machine's own include folder, and the same interface targets the desktop build makes.
set(KICKABOUT_WEB_DEPS "" CACHE PATH "Folder with the browser build's SDL2, SDL2_mixer and Bullet (scripts/web-deps.sh)")
if(NOT EXISTS "${KICKABOUT_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "KICKABOUT_WEB_DEPS=\"${KICKABOUT_WEB_DEPS}\" holds no lib/libSDL2.a; "
                      "./web builds the folder with scripts/web-deps.sh and passes it")
endif()

# Only the header-only libraries' own folders: the machine's include folder as a whole would put
# glibc's headers in front of the browser's C library.
set(WEB_HEADERS ${CMAKE_BINARY_DIR}/web-headers)
file(MAKE_DIRECTORY ${WEB_HEADERS})
foreach(dir glm nlohmann fmt CLI stb)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing (scripts/install-deps.sh installs it)")
  endif()
  file(CREATE_LINK /usr/include/${dir} ${WEB_HEADERS}/${dir} SYMBOLIC)
endforeach()

set(WEB_LIB ${KICKABOUT_WEB_DEPS}/lib)
add_library(kickabout_thirdparty INTERFACE)
target_include_directories(kickabout_thirdparty SYSTEM INTERFACE
  ${CMAKE_SOURCE_DIR}/app/web/include ${KICKABOUT_WEB_DEPS}/include ${KICKABOUT_WEB_DEPS}/include/SDL2
  ${KICKABOUT_WEB_DEPS}/include/bullet
  ${WEB_HEADERS} ${WEB_HEADERS}/stb)
target_compile_definitions(kickabout_thirdparty INTERFACE FMT_HEADER_ONLY)
target_link_libraries(kickabout_thirdparty INTERFACE
  ${WEB_LIB}/libSDL2_mixer.a ${WEB_LIB}/libSDL2.a
  ${WEB_LIB}/libBulletDynamics.a ${WEB_LIB}/libBulletCollision.a ${WEB_LIB}/libLinearMath.a)

add_library(kickabout_cli INTERFACE)
target_include_directories(kickabout_cli SYSTEM INTERFACE ${WEB_HEADERS})
target_compile_definitions(kickabout_cli INTERFACE FMT_HEADER_ONLY)

# Every target: exceptions on (emcc drops them by default), and the standard coroutine header
# comes from app/web/include.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)
include_directories(SYSTEM ${CMAKE_SOURCE_DIR}/app/web/include ${WEB_HEADERS})

# The page's program: WebGL 2 only, the settings kept in IndexedDB, the assets and the fonts
# preloaded, the frame driven by the browser. index.html beside it is our own page.
set(KICKABOUT_WEB_DATA ${CMAKE_BINARY_DIR}/web-data CACHE PATH "The files the page preloads (scripts/web-data.sh)")
function(kickabout_web_app target)
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  target_link_options(${target} PRIVATE
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    -lidbfs.js -sFORCE_FILESYSTEM=1 -sMINIFY_HTML=0 -sEXIT_RUNTIME=0
    # Read from a file: on the command line the build tool's shell would eat the $ of the names.
    # Without these the page dies when the audio device opens.
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/app/web/library-funcs.json
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/app/web/pre.js"
    "SHELL:--preload-file ${KICKABOUT_WEB_DATA}/assets@/assets"
    "SHELL:--preload-file ${KICKABOUT_WEB_DATA}/fonts@/fonts")
  # scripts/web-data.sh makes the data folder anew only when something in it changed.
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/app/web/pre.js ${KICKABOUT_WEB_DATA})
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/app/web/index.html $<TARGET_FILE_DIR:${target}>/index.html)
endfunction()

# Finds the system packages (all from Debian) and wraps them in interface targets, so the engine
# links one name and no game target ever sees a library header. The browser build has its own.
if(EMSCRIPTEN)
  include(WebDependencies)
  return()
endif()
find_package(PkgConfig REQUIRED)
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
# Bullet's CONFIG files are broken on Debian; the module mode works.
find_package(Bullet REQUIRED MODULE)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(Threads REQUIRED)
find_path(STB_INCLUDE_DIR stb_truetype.h PATH_SUFFIXES stb REQUIRED)

add_library(kickabout_thirdparty INTERFACE)
target_include_directories(kickabout_thirdparty SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS} ${STB_INCLUDE_DIR})
target_link_libraries(kickabout_thirdparty INTERFACE
  SDL2::SDL2 SDL2_mixer::SDL2_mixer PkgConfig::EPOXY ${BULLET_LIBRARIES}
  glm::glm nlohmann_json::nlohmann_json fmt::fmt Threads::Threads)

add_library(kickabout_cli INTERFACE)
target_link_libraries(kickabout_cli INTERFACE CLI11::CLI11 fmt::fmt)

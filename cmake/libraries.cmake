# The libraries, all from Debian packages (scripts/packages.txt).

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(yaml-cpp REQUIRED)
find_package(nlohmann_json REQUIRED)

pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib openssl)

find_library(RECAST Recast REQUIRED)
find_library(DETOUR Detour REQUIRED)

set(ENGINE_LIBRARIES
    yaml-cpp nlohmann_json::nlohmann_json PkgConfig::SDL2 PkgConfig::GLES PkgConfig::BULLET
    PkgConfig::FREETYPE PkgConfig::CURL PkgConfig::IMGUI PkgConfig::X11 ${RECAST} ${DETOUR} ${CMAKE_DL_LIBS})

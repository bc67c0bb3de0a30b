# The libraries we stand on. scripts/packages.txt names the packages that hold them.

find_package(PkgConfig REQUIRED)
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET
                  sdl2 egl glesv2 bullet openal freetype2 sqlite3 stb yaml-cpp)

find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Threads REQUIRED)
find_library(TINYGLTF tinygltf REQUIRED)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

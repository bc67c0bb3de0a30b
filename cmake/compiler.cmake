# How every target is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-g1 -Wall -Wextra -Wno-missing-field-initializers -Werror)
add_compile_definitions(GLM_FORCE_CTOR_INIT _GLIBCXX_ASSERTIONS)

set(TOYSHELF_SANITIZERS "" CACHE STRING "Comma-separated sanitizers to build with")
if(TOYSHELF_SANITIZERS)
  add_compile_options(-fsanitize=${TOYSHELF_SANITIZERS} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${TOYSHELF_SANITIZERS})
  set(HOT_CODE -Og)
  set(COLD_CODE -O0)
else()
  # The engine does the work of a frame. The game's rules gain nothing from a longer compile.
  set(HOT_CODE -O2)
  set(COLD_CODE -Og)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

set(COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
    <optional> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Adds the sources under the given folders to a target.
function(target_folders target)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  target_sources(${target} PRIVATE ${sources})
endfunction()

# A library that is linked whole: components register themselves, so nothing may be left out for
# want of a caller. A program must name each one it uses; they are not passed on.
function(add_whole_library target optimization)
  add_library(${target} OBJECT)
  target_folders(${target} ${ARGN})
  target_compile_options(${target} PRIVATE ${optimization})
  target_precompile_headers(${target} PRIVATE ${COMMON_HEADERS})
endfunction()

# The programs look for assets in two folders beside themselves: `assets`, what people wrote, and
# `derived`, what the build makes of it.

set(DERIVED_DIR ${PROJECT_BINARY_DIR}/derived)
file(MAKE_DIRECTORY ${DERIVED_DIR})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets SYMBOLIC)

# Adds a target that turns every SVG under `from` into a PNG at the same place under `to`.
function(add_pictures target from to)
  file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${from} ${from}/*.svg)
  set(pictures)
  foreach(drawing ${drawings})
    cmake_path(REPLACE_EXTENSION drawing png OUTPUT_VARIABLE picture)
    add_custom_command(
      OUTPUT ${to}/${picture}
      COMMAND ${RSVG_CONVERT} --output ${to}/${picture} ${from}/${drawing}
      DEPENDS ${from}/${drawing}
      COMMENT "Drawing ${picture}")
    list(APPEND pictures ${to}/${picture})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${pictures})
endfunction()

add_pictures(pictures ${PROJECT_SOURCE_DIR}/assets ${DERIVED_DIR})

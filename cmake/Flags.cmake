# Project-wide compile settings, applied through one interface target.
add_library(skyhull_flags INTERFACE)
target_compile_options(skyhull_flags INTERFACE
  -Wall -Wextra
  # The design's float formulas stay single precision and unfused.
  -ffp-contract=off -fno-fast-math
  $<$<BOOL:${SKYHULL_WERROR}>:-Werror>)

if(SKYHULL_SANITIZE)
  string(REPLACE "," ";" _sanitizers "${SKYHULL_SANITIZE}")
  foreach(_s IN LISTS _sanitizers)
    list(APPEND _san_flags "-fsanitize=${_s}")
  endforeach()
  list(APPEND _san_flags -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_compile_options(${_san_flags})
  add_link_options(${_san_flags})
endif()

if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Debug CACHE STRING "" FORCE)
endif()

# Collects the sources of one layer; new files join the build without editing CMake.
function(skyhull_glob_sources out_var dir)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  set(${out_var} ${_srcs} PARENT_SCOPE)
endfunction()

# The layers are object libraries: components register themselves from their own source files, and
# every program links each layer's objects directly so that none of them is dropped.
function(skyhull_link_layers target)
  target_link_libraries(${target} PRIVATE skyhull_game skyhull_host skyhull_engine)
endfunction()

# Installs the build into a fresh prefix and checks what lands there: the program, the
# assets with their library, and none of the art generator's bookkeeping files.
#   cmake -DBUILD_DIR=... -DPREFIX=... -P CheckInstall.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()
set(assets "${PREFIX}/share/games/pattyhaus/assets")
foreach(wanted "${PREFIX}/games/pattyhaus" "${assets}/library.json")
  if(NOT EXISTS "${wanted}")
    message(FATAL_ERROR "not installed: ${wanted}")
  endif()
endforeach()
file(GLOB_RECURSE stray "${assets}/.artgen-*")
if(stray)
  message(FATAL_ERROR "the generator's files were installed: ${stray}")
endif()
file(REMOVE_RECURSE "${PREFIX}")

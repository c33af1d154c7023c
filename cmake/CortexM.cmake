# The Cortex-M cross toolchain (Debian's gcc-arm-none-eabi), run beside the
# build of the product itself: the bundle's middleware libraries are target
# code, and the tests link target images against them.
foreach(tool gcc ar readelf)
  string(TOUPPER ${tool} name)
  find_program(WISP_ARM_${name} arm-none-eabi-${tool})
  if(NOT WISP_ARM_${name})
    message(FATAL_ERROR "arm-none-eabi-${tool} not found: scripts/setup installs gcc-arm-none-eabi")
  endif()
endforeach()

# wisp_cortex_m_library(OUTPUT ARCHIVE SOURCES FILE... FLAGS FLAG... [DEPENDS FILE...])
# builds the static library ARCHIVE from the C sources with the cross compiler
# and the flags given, which choose the architecture and the float ABI.
function(wisp_cortex_m_library)
  cmake_parse_arguments(lib "" "OUTPUT" "SOURCES;FLAGS;DEPENDS" ${ARGN})
  get_filename_component(name ${lib_OUTPUT} NAME_WE)
  get_filename_component(output_dir ${lib_OUTPUT} DIRECTORY)
  set(object_dir ${CMAKE_CURRENT_BINARY_DIR}/${name})
  set(objects)
  set(compile)
  foreach(source ${lib_SOURCES})
    get_filename_component(base ${source} NAME_WE)
    list(APPEND objects ${object_dir}/${base}.o)
    list(APPEND compile COMMAND ${WISP_ARM_GCC} ${lib_FLAGS} -O2 -Wall -Wextra -Werror -c ${source}
                        -o ${object_dir}/${base}.o)
  endforeach()
  add_custom_command(OUTPUT ${lib_OUTPUT}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${object_dir} ${output_dir}
    ${compile}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${lib_OUTPUT}
    COMMAND ${WISP_ARM_AR} rcs ${lib_OUTPUT} ${objects}
    DEPENDS ${lib_SOURCES} ${lib_DEPENDS}
    COMMENT "Building ${name}.a for Cortex-M"
    VERBATIM)
endfunction()

# Resource scripts compiled to standard .res images and embedded in a target
# as its ".rsrc" section, where the platform layer reads them from the file.
# On Windows the script is a source of the target, compiled to COFF by
# windres for the linker's resource directory.
find_program(WISP_RC_PREPROCESSOR NAMES cpp REQUIRED)

# wisp_embed_rc(target rcfile [DEPENDS file...] [DEFINES NAME=VALUE...])
# Relative files are taken from the calling directory; the script may include
# headers relative to the project root or to its own directory.
function(wisp_embed_rc target rcfile)
  cmake_parse_arguments(PARSE_ARGV 2 EMBED "" "" "DEPENDS;DEFINES")
  get_filename_component(rc ${rcfile} ABSOLUTE)
  get_filename_component(rcdir ${rc} DIRECTORY)
  get_filename_component(name ${rc} NAME)
  string(REGEX REPLACE "\\.rc$" "" base ${name})
  set(res ${CMAKE_CURRENT_BINARY_DIR}/${target}.${base}.res)
  set(asm ${CMAKE_CURRENT_BINARY_DIR}/${target}.${base}.s)
  set(defines)
  foreach(define ${EMBED_DEFINES})
    list(APPEND defines --define=${define})
  endforeach()
  set(depends)
  foreach(file ${EMBED_DEPENDS})
    get_filename_component(file ${file} ABSOLUTE)
    list(APPEND depends ${file})
  endforeach()
  if(WIN32)
    # windres hands the definitions to its preprocessor through a shell, which takes one level of quotes.
    string(REPLACE "\"" "\\\"" rcdefines "${EMBED_DEFINES}")
    set_source_files_properties(${rc} PROPERTIES LANGUAGE RC
      COMPILE_DEFINITIONS "${rcdefines}" INCLUDE_DIRECTORIES "${PROJECT_SOURCE_DIR};${rcdir}"
      OBJECT_DEPENDS "${depends}")
    target_sources(${target} PRIVATE ${rc})
    return()
  endif()
  # The preprocessor is named: the resource compiler's default one is not installed.
  add_custom_command(
    OUTPUT ${res}
    COMMAND ${WINDRES} --preprocessor=${WISP_RC_PREPROCESSOR} --preprocessor-arg=-DRC_INVOKED
            --codepage=65001 --include-dir=${PROJECT_SOURCE_DIR} --include-dir=${rcdir} ${defines}
            --input-format=rc --output-format=res ${rc} ${res}
    DEPENDS ${rc} ${depends}
    WORKING_DIRECTORY ${rcdir}
    COMMENT "Compiling resources ${name}"
    VERBATIM)
  file(CONFIGURE OUTPUT ${asm} CONTENT
       ".section .rsrc,\"a\"\n.incbin \"${res}\"\n.section .note.GNU-stack,\"\",@progbits\n")
  set_source_files_properties(${asm} PROPERTIES LANGUAGE ASM OBJECT_DEPENDS ${res})
  set_source_files_properties(${res} PROPERTIES HEADER_FILE_ONLY ON GENERATED ON)
  target_sources(${target} PRIVATE ${asm} ${res})
endfunction()

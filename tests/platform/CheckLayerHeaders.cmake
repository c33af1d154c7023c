# cmake -DBUILD_DIR=... -DPUBLIC=... -DINTERNAL=... -P CheckLayerHeaders.cmake
# Each probe is a target that links the layer and includes one header: a
# public header's probe builds, an internal header's fails for want of it.
function(build_probe header result output)
  string(MAKE_C_IDENTIFIER ${header} id)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target include_probe_${id}
                  OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE failed)
  set(${result} ${failed} PARENT_SCOPE)
  set(${output} "${out}" PARENT_SCOPE)
endfunction()

foreach(header ${PUBLIC})
  build_probe(${header} failed out)
  if(failed)
    message(FATAL_ERROR "a program that links the layer cannot include ${header}:\n${out}")
  endif()
endforeach()
foreach(header ${INTERNAL})
  build_probe(${header} failed out)
  string(REPLACE "." "\\." pattern ${header})
  if(NOT failed)
    message(FATAL_ERROR "a program that links the layer includes its internal ${header}")
  endif()
  if(NOT out MATCHES "${pattern}: No such file|'${pattern}' file not found")
    message(FATAL_ERROR "the probe of ${header} failed for another reason:\n${out}")
  endif()
endforeach()

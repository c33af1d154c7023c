# cmake -DNM=... -DLIBRARY=... -P CheckLayerExports.cmake
# The layer's dynamic symbols hold what host and plug-in call, and none of
# the parsers that only the layer and the parser tests use.
execute_process(COMMAND ${NM} -D --defined-only -C ${LIBRARY} OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${NM} cannot read ${LIBRARY}")
endif()
foreach(name WinPathToNative LoadResource CreateDialogFromTemplate)
  if(NOT symbols MATCHES " ${name}\\(")
    message(FATAL_ERROR "${LIBRARY} does not export ${name}")
  endif()
endforeach()
set(exported)
foreach(name ParseResEntry ParseResImage FindResEntry SameResName ResNameFromA ReadFileResources ReadElfSection
             ParseDib ParseGroupIcon ParseIconImage ParseVersionNode FindVersionNode ParseDialogTemplate
             DialogTextToAnsi)
  if(symbols MATCHES " ${name}\\(")
    list(APPEND exported ${name})
  endif()
endforeach()
if(exported)
  message(FATAL_ERROR "${LIBRARY} exports parser internals: ${exported}")
endif()

# Regression inputs too large to keep in the repository: documents whose
# elements nest 100000 deep, which once overflowed the readers' stacks.
# Each is replayed through its target's harness as a test of its own.

# wisp_deep_nesting(target file head tail)
function(wisp_deep_nesting target file head tail)
  string(REPEAT "<a>" 100000 open)
  string(REPEAT "</a>" 100000 close)
  set(input ${CMAKE_CURRENT_BINARY_DIR}/deep-nesting/${target}/${file})
  file(WRITE ${input} "${head}${open}${close}${tail}\n")
  add_test(NAME fuzz_${target}_deep_nesting COMMAND fuzz_${target}_replay ${input} WORKING_DIRECTORY ${WISP_BIN_DIR})
endfunction()

wisp_deep_nesting(project_file deep.3cf "<?xml version=\"1.0\"?><OruProject><Target>" "</Target></OruProject>")
wisp_deep_nesting(project_section deep.3cf "<?xml version=\"1.0\"?><OruProject><Middle-Wisp><General>"
                  "</General></Middle-Wisp></OruProject>")
wisp_deep_nesting(definition deep.xml "<Settings><Configurations><Category name=\"General\">"
                  "</Category></Configurations></Settings>")
wisp_deep_nesting(plugin_file deep.xml "<MiddlewarePlugin class=\"CWisp\">" "</MiddlewarePlugin>")
wisp_deep_nesting(host_definition deep.xml "<Settings><Configurations><Category name=\"General\">"
                  "</Category></Configurations></Settings>")

# An include root that shows chosen folders of the tree and nothing else of
# it: `#include "folder/X.h"` finds the folders named and no other.
#   wisp_include_root(TARGET INTERFACE|PUBLIC|PRIVATE FOLDER...)
# The root is a directory of the build tree holding a link to each folder.
function(wisp_include_root target scope)
  set(root ${CMAKE_BINARY_DIR}/include-roots/${target})
  file(MAKE_DIRECTORY ${root})
  foreach(folder ${ARGN})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()

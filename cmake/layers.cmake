# Layers are object libraries: a component registers itself from its own source file, and a linker would
# drop that file from an archive when only content names it.

# What every source file gets. Its precompiled header is shared by all layers and programs.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
add_library(common OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_include_directories(common PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(common PUBLIC GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL)
target_link_libraries(common PUBLIC fmt::fmt glm::glm Threads::Threads)
target_precompile_headers(common PRIVATE ${PRECOMPILED_HEADERS})

# add_layer(<name> FOLDERS <under src>... [ABOVE <layer>...] [LIBRARIES <private library>...])
function(add_layer name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;ABOVE;LIBRARIES" ${ARGN})
  set(sources)
  set(headers)
  foreach(folder ${ARG_FOLDERS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    list(APPEND sources ${found})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)
    list(APPEND headers ${found})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

  set(stack ${name})
  set(visible ${ARG_FOLDERS})
  foreach(lower ${ARG_ABOVE})
    list(APPEND stack "$CACHE{LAYER_STACK_${lower}}")
    list(APPEND visible "$CACHE{LAYER_VISIBLE_${lower}}")
  endforeach()
  list(REMOVE_DUPLICATES stack)
  list(REMOVE_DUPLICATES visible)
  set(LAYER_STACK_${name} ${stack} CACHE INTERNAL "The layer and all under it")
  set(LAYER_VISIBLE_${name} ${visible} CACHE INTERNAL "The folders that the layer may include")

  set(checked ${PROJECT_BINARY_DIR}/${name}.includes-checked)
  add_custom_command(
    OUTPUT ${checked}
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/check_includes "${ARG_FOLDERS}" "${visible}"
    COMMAND ${CMAKE_COMMAND} -E touch ${checked}
    DEPENDS ${sources} ${headers}
    COMMENT "Checking the includes of layer ${name}"
    VERBATIM)

  add_library(${name} OBJECT ${sources} ${checked} ${PROJECT_BINARY_DIR}/empty.cpp)
  target_link_libraries(${name} PUBLIC common PRIVATE ${ARG_LIBRARIES})
  target_precompile_headers(${name} REUSE_FROM common)
endfunction()

# Links the given layers, and all under them, into a program.
function(link_layers target)
  foreach(layer ${ARGN})
    target_link_libraries(${target} PRIVATE $CACHE{LAYER_STACK_${layer}})
  endforeach()
endfunction()

# add_program(<name> SOURCES <file>... LAYERS <layer>... [LIBRARIES <library>...])
function(add_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LAYERS;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  link_layers(${name} ${ARG_LAYERS})
  target_link_libraries(${name} PRIVATE common ${ARG_LIBRARIES})
  target_precompile_headers(${name} REUSE_FROM common)
endfunction()

# The programs find the content through this link beside them.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${PROJECT_BINARY_DIR}/content SYMBOLIC)

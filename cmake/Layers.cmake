# garvel_layer(NAME FOLDER [ONLY pattern] [USES layers...] [PRIVATE libraries...])
#
# Makes one static library of the sources below FOLDER, or of those directly in it that match the pattern.
# No source folder is ever on the include path. Each layer has a folder of links to its own headers instead, so an
# include that points at a layer it does not use fails to compile. Headers are named by their path without a leading
# platform/, core/ or tests/.
function(garvel_layer name folder)
  cmake_parse_arguments(PARSE_ARGV 2 layer "" ONLY "USES;PRIVATE")
  if(layer_ONLY)
    file(GLOB files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${folder}/${layer_ONLY})
  else()
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${folder}/*)
  endif()

  set(links ${PROJECT_BINARY_DIR}/include/${name})
  file(REMOVE_RECURSE ${links})
  set(sources)
  foreach(file IN LISTS files)
    if(file MATCHES "\\.cpp$")
      list(APPEND sources ${PROJECT_SOURCE_DIR}/${file})
    elseif(file MATCHES "\\.h$")
      string(REGEX REPLACE "^(platform|core|tests)/" "" header ${file})
      cmake_path(GET header PARENT_PATH header_folder)
      file(MAKE_DIRECTORY ${links}/${header_folder})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${file} ${links}/${header} SYMBOLIC)
    endif()
  endforeach()

  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${links})
    target_link_libraries(${name} PUBLIC ${layer_USES} PRIVATE ${layer_PRIVATE})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${links})
    target_link_libraries(${name} INTERFACE ${layer_USES})
  endif()
endfunction()

# garvel_host_program(NAME SOURCES...)
#
# Makes a program that holds the whole reference host and exports the host's C functions, which libgarvel.so looks for
# in the program that loads it.
function(garvel_host_program name)
  add_executable(${name} ${ARGN})
  foreach(layer host_document host_text host_screen host_svg host_export)
    target_link_libraries(${name} PRIVATE ${layer})
    get_target_property(type ${layer} TYPE)
    if(type STREQUAL STATIC_LIBRARY)
      target_sources(${name} PRIVATE $<TARGET_OBJECTS:${layer}>)
    endif()
  endforeach()
  set_target_properties(${name} PROPERTIES ENABLE_EXPORTS ON)
endfunction()

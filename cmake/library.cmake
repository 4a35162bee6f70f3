# How a library is declared. The build tree has the shape of an installation: programs in bin/, libraries and the
# files that they ship in lib/.

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

set(TQ_INSTALL_LIBDIR lib/tqkernel)
set(TQ_INSTALL_INCLUDEDIR include/tqkernel)

# tq_add_library(<name> [PLUGIN] SOURCES <file>... [LINKS <library>...] [EXTERNAL <target>...] [DATA <file>...])
#
#   PLUGIN    the library is only ever loaded by name, so nothing can link it; the property TQ_PLUGINS lists these
#   SOURCES   relative to src/
#   LINKS     the project's own libraries that it calls; "os" goes without saying
#   EXTERNAL  third-party libraries, for the platform layer alone
#   DATA      relative to data/; each is shipped under that same path, beside the libraries
#
# A library with an include/ folder also gets the target <name>_interface: its headers without its code, for callers
# that get an object from the bus and only use its virtual operations.
function(tq_add_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "PLUGIN" "" "SOURCES;LINKS;EXTERNAL;DATA")
  list(TRANSFORM arg_SOURCES PREPEND src/)
  if(NOT name STREQUAL "os")
    list(APPEND arg_LINKS os)
  endif()

  if(arg_PLUGIN)
    add_library(${name} MODULE ${arg_SOURCES})
    set_property(GLOBAL APPEND PROPERTY TQ_PLUGINS ${name})
    install(TARGETS ${name} DESTINATION ${TQ_INSTALL_LIBDIR})
  else()
    add_library(${name} SHARED ${arg_SOURCES})
    install(TARGETS ${name} EXPORT TQKernel DESTINATION ${TQ_INSTALL_LIBDIR})
  endif()
  set_target_properties(${name} PROPERTIES INSTALL_RPATH "$ORIGIN")
  target_compile_features(${name} PUBLIC cxx_std_20)
  target_include_directories(${name} PRIVATE src)
  target_link_libraries(${name} PRIVATE ${arg_LINKS} ${arg_EXTERNAL})
  # Clang leaves a sanitizer's run time to the program, so its symbols are undefined in a library.
  if(NOT (TQ_SANITIZERS AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang"))
    target_link_options(${name} PRIVATE LINKER:--no-undefined)
  endif()

  if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/include)
    _tq_publish_headers(${name})
  endif()

  # A program inherits everything that lies below the libraries it links. A library inherits only the headers: it has
  # to name each library that it calls, which is how the linker comes to enforce the layering.
  set(for_programs "$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>")
  foreach(link IN LISTS arg_LINKS)
    target_include_directories(${name} INTERFACE
      $<BUILD_INTERFACE:$<TARGET_PROPERTY:${link},INTERFACE_INCLUDE_DIRECTORIES>>)
    target_link_libraries(${name} INTERFACE $<BUILD_INTERFACE:$<${for_programs}:${link}>> $<INSTALL_INTERFACE:${link}>)
  endforeach()

  if(arg_DATA)
    _tq_ship_data(${name} ${arg_DATA})
  endif()
endfunction()

function(_tq_publish_headers library)
  set(folder $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/include> $<INSTALL_INTERFACE:${TQ_INSTALL_INCLUDEDIR}>)
  target_include_directories(${library} PUBLIC ${folder})
  add_library(${library}_interface INTERFACE)
  target_include_directories(${library}_interface INTERFACE ${folder})
  install(TARGETS ${library}_interface EXPORT TQKernel)
  install(DIRECTORY include/ DESTINATION ${TQ_INSTALL_INCLUDEDIR})
endfunction()

function(_tq_ship_data library)
  foreach(file IN LISTS ARGN)
    set(source ${CMAKE_CURRENT_SOURCE_DIR}/data/${file})
    set(copy ${CMAKE_LIBRARY_OUTPUT_DIRECTORY}/${file})
    add_custom_command(OUTPUT ${copy} DEPENDS ${source} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy})
    list(APPEND copies ${copy})
    cmake_path(GET file PARENT_PATH folder)
    install(FILES ${source} DESTINATION ${TQ_INSTALL_LIBDIR}/${folder})
  endforeach()
  add_custom_target(${library}_data DEPENDS ${copies})
  add_dependencies(${library} ${library}_data)
endfunction()

# How a plug-in is built: an agent, a driver or a function library, which the kernel loads by name. The kernel's own
# plug-ins are built by this code too, and find_package(TQKernel) brings it to a project outside the tree.

set(TQ_PLUGIN_DESTINATION lib/tqkernel)

# tq_add_plugin(<name> SOURCES <file>... [LINKS <target>...] [DATA <file>...])
#
# Builds lib<name>.so and installs it in lib/tqkernel/ of the installation prefix, where the kernel looks for plug-ins
# (see docs/configuration.md for how it finds a prefix of yours). Each DATA file is installed under its own path there:
# config/50-<name>.toml holds its settings, and language/<module>.strings the texts of its errors.
#
#   SOURCES  relative to the calling folder
#   LINKS    the kernel's libraries that it calls, such as TQ::agentbus
#   DATA     relative to the calling folder
function(tq_add_plugin name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS;DATA")
  _tq_refuse_unknown_arguments(tq_add_plugin ${name} "${arg_UNPARSED_ARGUMENTS}" SOURCES LINKS DATA)
  if(NOT arg_SOURCES)
    message(FATAL_ERROR "The plug-in ${name} has no SOURCES")
  endif()
  _tq_make_plugin(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LINKS})
  if(DEFINED TQKernel_LIBRARY_DIR)
    # The host has loaded the kernel's libraries, unless the plug-in is the first to need one of them.
    set_property(TARGET ${name} APPEND PROPERTY INSTALL_RPATH ${TQKernel_LIBRARY_DIR})
  endif()
  _tq_install_data(${CMAKE_CURRENT_SOURCE_DIR} ${arg_DATA})
endfunction()

# Stops the configuration at the first argument that cmake_parse_arguments left unparsed, such as a misspelt keyword,
# which would otherwise be dropped without a word. The arguments after the unparsed ones are the keywords it takes.
function(_tq_refuse_unknown_arguments function name unparsed)
  if(unparsed)
    list(GET unparsed 0 unknown)
    list(JOIN ARGN ", " keywords)
    message(FATAL_ERROR "${function}(${name}) does not take ${unknown}: its keywords are ${keywords}, and every other "
                        "argument follows one of them")
  endif()
endfunction()

# The library itself, as every plug-in is built: only what is declared TQ_EXPORT, such as the entry points that the
# kernel looks up, is visible; and every symbol must be defined when it is linked, so that a missing one is an error of
# the build rather than of the load.
function(_tq_make_plugin name)
  add_library(${name} MODULE ${ARGN})
  set_target_properties(${name} PROPERTIES
    C_VISIBILITY_PRESET hidden
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    POSITION_INDEPENDENT_CODE ON
    INSTALL_RPATH "$ORIGIN")
  _tq_forbid_undefined(${name})
  install(TARGETS ${name} DESTINATION ${TQ_PLUGIN_DESTINATION})
endfunction()

function(_tq_forbid_undefined target)
  # Clang leaves a sanitizer's run time to the program, so its symbols are undefined in a library.
  if(NOT (TQ_SANITIZERS AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang"))
    target_link_options(${target} PRIVATE LINKER:--no-undefined)
  endif()
endfunction()

# Each file, given relative to the folder, goes to that same relative path below lib/tqkernel/. The kernel's libraries
# ship their files so too.
function(_tq_install_data folder)
  foreach(file IN LISTS ARGN)
    if(IS_ABSOLUTE ${file} OR file MATCHES "(^|/)\\.\\.(/|$)")
      message(FATAL_ERROR "The data file ${file} must lie below ${folder}, and be named relative to it")
    endif()
    cmake_path(GET file PARENT_PATH parent)
    install(FILES ${folder}/${file} DESTINATION ${TQ_PLUGIN_DESTINATION}/${parent})
  endforeach()
endfunction()

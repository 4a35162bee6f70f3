# How a library is declared. The build tree has the shape of an installation: programs in bin/, libraries and the
# files that they ship in lib/.

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

include(${CMAKE_CURRENT_LIST_DIR}/plugin.cmake)
set(TQ_INSTALL_LIBDIR ${TQ_PLUGIN_DESTINATION})
set(TQ_INSTALL_INCLUDEDIR include/tqkernel)

# The kernel is layered in tiers, and a library links only libraries of lower tiers. The configuration draws them into
# tiers.md of the build folder, and the test docs.ArchitectureDrawsTheDeclaredTiers holds docs/architecture.md to it.
set(TQ_TIER_TITLES
  "the operating system"
  "the root of the object model, the window seam"
  "tools, settings, document files, the Qt back end"
  "the bus, repository records, values, the three-pane window"
  "documents, database profiles, prompts, universe dialogs"
  "the SQL manager, the data store"
  "the network-layer driver"
  "what stands on the SQL manager"
  "lists of values"
  "agents: the plug-ins that the bus loads"
)
# Only these tiers may use third-party libraries: the operating system and ICU at the bottom; TOML, SQLite and Qt, which
# settings, document files and windows are made of; and unixODBC, which the network-layer driver stands on.
set(TQ_EXTERNAL_TIERS 0 2 6)

# tq_add_library(<name> TIER <n> [PLUGIN] SOURCES <file>... [LINKS <library>...] [EXTERNAL <target>...] [DATA <file>...])
#
#   TIER      its tier: every library that it links, an _interface target included, has a lower one
#   PLUGIN    the library is only ever loaded by name, so nothing can link it, nor its _interface target; the
#             property TQ_PLUGINS lists these
#   SOURCES   relative to src/
#   LINKS     the project's own libraries that it calls; "os" goes without saying
#   EXTERNAL  third-party libraries, at the tiers in TQ_EXTERNAL_TIERS alone
#   DATA      relative to data/; each is shipped under that same path, beside the libraries
#
# A library with an include/ folder also gets the target <name>_interface: its headers without its code, for callers
# that get an object from the bus and only use its virtual operations.
#
# Its folder bears its name: <name>/, or <parent>/<part>/ for a library <parent>_<part>. A library under platform/ links
# only what lies there too. tq_check_tiers, at the end of the configuration, holds every declaration to these rules.
function(tq_add_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "PLUGIN" "TIER" "SOURCES;LINKS;EXTERNAL;DATA")
  _tq_refuse_unknown_arguments(tq_add_library ${name} "${arg_UNPARSED_ARGUMENTS}" TIER PLUGIN SOURCES LINKS EXTERNAL DATA)
  list(LENGTH TQ_TIER_TITLES tiers)
  math(EXPR top "${tiers} - 1")
  if(NOT arg_TIER MATCHES "^[0-9]+$")
    message(FATAL_ERROR "The library ${name} declares no TIER: say where it lies, as tq_add_library(${name} TIER <n> ...)")
  elseif(NOT arg_TIER LESS tiers)
    message(FATAL_ERROR "The library ${name} declares TIER ${arg_TIER}, but the tiers are 0 to ${top}, as "
                        "TQ_TIER_TITLES names them")
  endif()
  _tq_check_folder(${name})
  if(arg_EXTERNAL AND NOT arg_TIER IN_LIST TQ_EXTERNAL_TIERS)
    message(FATAL_ERROR "The library ${name} (tier ${arg_TIER}) uses EXTERNAL ${arg_EXTERNAL}, which only the tiers "
                        "${TQ_EXTERNAL_TIERS} may")
  endif()
  set_property(GLOBAL APPEND PROPERTY TQ_LIBRARIES ${name})
  set_property(GLOBAL PROPERTY TQ_TIER_${name} ${arg_TIER})
  set_property(GLOBAL PROPERTY TQ_LINKS_${name} ${arg_LINKS})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL PROPERTY TQ_FOLDER_${name} ${folder})

  list(TRANSFORM arg_SOURCES PREPEND src/)
  if(NOT name STREQUAL "os")
    list(APPEND arg_LINKS os)
  endif()

  if(arg_PLUGIN)
    # As one from outside the tree is, by the same code.
    _tq_make_plugin(${name} ${arg_SOURCES})
    set_property(GLOBAL APPEND PROPERTY TQ_PLUGINS ${name})
  else()
    add_library(${name} SHARED ${arg_SOURCES})
    set_target_properties(${name} PROPERTIES INSTALL_RPATH "$ORIGIN")
    _tq_forbid_undefined(${name})
    install(TARGETS ${name} EXPORT TQKernel DESTINATION ${TQ_INSTALL_LIBDIR})
  endif()
  target_compile_features(${name} PUBLIC cxx_std_20)
  target_include_directories(${name} PRIVATE src)
  target_link_libraries(${name} PRIVATE ${arg_LINKS} ${arg_EXTERNAL})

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
  endforeach()
  _tq_install_data(${CMAKE_CURRENT_SOURCE_DIR}/data ${ARGN})
  add_custom_target(${library}_data DEPENDS ${copies})
  add_dependencies(${library} ${library}_data)
endfunction()

# A library's folder is named as the library; a part of a library lies in a folder of that name within its parent's.
function(_tq_check_folder name)
  cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
  cmake_path(GET CMAKE_CURRENT_SOURCE_DIR PARENT_PATH parent)
  cmake_path(GET parent FILENAME parent)
  if(NOT (folder STREQUAL name OR "${parent}_${folder}" STREQUAL name))
    message(FATAL_ERROR "The library ${name} is declared in ${CMAKE_CURRENT_SOURCE_DIR}: its folder must bear its name")
  endif()
endfunction()

# Holds every declared library to the layering: it links kernel libraries of lower tiers only, never a plug-in, and
# from platform/ nothing outside platform/. Call it once every library is declared.
function(tq_check_tiers)
  get_property(libraries GLOBAL PROPERTY TQ_LIBRARIES)
  get_property(plugins GLOBAL PROPERTY TQ_PLUGINS)
  foreach(library IN LISTS libraries)
    get_property(tier GLOBAL PROPERTY TQ_TIER_${library})
    get_property(links GLOBAL PROPERTY TQ_LINKS_${library})
    get_property(folder GLOBAL PROPERTY TQ_FOLDER_${library})
    foreach(link IN LISTS links)
      string(REGEX REPLACE "_interface$" "" linked ${link})
      if(NOT linked IN_LIST libraries)
        message(FATAL_ERROR "${library} links ${link}, which is no library of the kernel: third-party libraries go "
                            "under EXTERNAL")
      endif()
      get_property(linked_tier GLOBAL PROPERTY TQ_TIER_${linked})
      get_property(linked_folder GLOBAL PROPERTY TQ_FOLDER_${linked})
      if(linked IN_LIST plugins)
        message(FATAL_ERROR "${library} links ${link}, but ${linked} is a plug-in, which nothing links: move what "
                            "they share down to the library whose service it describes")
      elseif(NOT linked_tier LESS tier)
        message(FATAL_ERROR "${library} (tier ${tier}) links ${link} (tier ${linked_tier}): a library links only "
                            "lower tiers")
      elseif(folder MATCHES "^platform/" AND NOT linked_folder MATCHES "^platform/")
        message(FATAL_ERROR "${library} lies in platform/ but links ${link}, which lies in ${linked_folder}: the "
                            "platform links nothing of the kernel above it")
      endif()
    endforeach()
  endforeach()
  _tq_draw_tiers("${libraries}" "${plugins}")
  if(TQ_COVERAGE)
    _tq_list_folders("${libraries}")
  endif()
endfunction()

# Writes libraries.txt: each library's folder and name, one a line, by which coverage is told per library.
function(_tq_list_folders libraries)
  set(list "")
  foreach(library IN LISTS libraries)
    get_property(folder GLOBAL PROPERTY TQ_FOLDER_${library})
    string(APPEND list "${folder} ${library}\n")
  endforeach()
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/libraries.txt CONTENT "${list}" @ONLY)
endfunction()

# Writes tiers.md: a picture of the tiers, from the top down, with plug-ins drawn round.
function(_tq_draw_tiers libraries plugins)
  set(picture "```mermaid\nflowchart TB\n")
  list(LENGTH TQ_TIER_TITLES count)
  math(EXPR top "${count} - 1")
  set(above "")
  foreach(tier RANGE ${top} 0 -1)
    list(GET TQ_TIER_TITLES ${tier} title)
    string(APPEND picture "  subgraph tier${tier}[\"${tier}: ${title}\"]\n")
    set(members "")
    foreach(library IN LISTS libraries)
      get_property(library_tier GLOBAL PROPERTY TQ_TIER_${library})
      if(library_tier EQUAL tier)
        list(APPEND members ${library})
      endif()
    endforeach()
    list(SORT members)
    foreach(library IN LISTS members)
      if(library IN_LIST plugins)
        string(APPEND picture "    ${library}([${library}])\n")
      else()
        string(APPEND picture "    ${library}\n")
      endif()
    endforeach()
    string(APPEND picture "  end\n")
    if(above)
      string(APPEND picture "  ${above} ~~~ tier${tier}\n")
    endif()
    set(above tier${tier})
  endforeach()
  string(APPEND picture "```\n")
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/tiers.md CONTENT "${picture}" @ONLY)
endfunction()

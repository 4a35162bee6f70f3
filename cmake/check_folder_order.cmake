# Fails when a sub-folder of a library's src/ includes a header of a folder that stands above it. The order is the one
# that a page of the documentation gives, in the rows of its table that start with "| `<folder>/` |", lowest first, so
# that the page and the code cannot drift apart. Every sub-folder must have its row.
#
# Usage: cmake -DSOURCES=<library>/src -DPAGE=<page> -P check_folder_order.cmake
cmake_policy(VERSION 3.25)
file(STRINGS ${PAGE} rows REGEX "^\\| `[a-z_]+/` \\|")
set(order)
foreach(row IN LISTS rows)
  string(REGEX REPLACE "^\\| `([a-z_]+)/`.*" "\\1" folder "${row}")
  list(APPEND order ${folder})
endforeach()
if(NOT order)
  message(FATAL_ERROR "${PAGE} has no table of the folders of ${SOURCES}, lowest first, as rows \"| `<folder>/` |\"")
endif()

set(faults)
file(GLOB folders RELATIVE ${SOURCES} LIST_DIRECTORIES true ${SOURCES}/*)
foreach(folder IN LISTS folders)
  if(IS_DIRECTORY ${SOURCES}/${folder} AND NOT folder IN_LIST order)
    list(APPEND faults "${folder}/ has no place in the order of ${PAGE}: give it a row where it belongs")
  endif()
endforeach()

file(GLOB_RECURSE files RELATIVE ${SOURCES} ${SOURCES}/*.h ${SOURCES}/*.cpp)
foreach(file IN LISTS files)
  string(REGEX REPLACE "/.*" "" folder "${file}")
  list(FIND order "${folder}" rank)
  file(STRINGS ${SOURCES}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(include IN LISTS includes)
    string(REGEX REPLACE "^[^<\"]*[<\"]([^>\"]+)[>\"].*" "\\1" header "${include}")
    # A quoted header is found beside the file first, so "../store/x.h" reaches another folder as "store/x.h" does.
    cmake_path(GET file PARENT_PATH beside)
    if(include MATCHES "\"" AND EXISTS ${SOURCES}/${beside}/${header})
      cmake_path(APPEND beside ${header} OUTPUT_VARIABLE header)
      cmake_path(NORMAL_PATH header)
    endif()
    string(REGEX REPLACE "/.*" "" target "${header}")
    list(FIND order "${target}" target_rank)
    if(rank LESS 0 OR target_rank LESS_EQUAL rank)
      continue()
    endif()
    list(APPEND faults "${file} includes ${header}, but ${target}/ stands above ${folder}/")
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "The folders of ${SOURCES} break the order of ${PAGE}. A lower folder that needs a higher one "
                      "asks through an interface declared below, or what it needs moves down:\n  ${text}")
endif()

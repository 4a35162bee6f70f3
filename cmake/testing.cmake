# How a library's tests are declared.

if(TQ_BUILD_TESTS)
  enable_testing()
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()

# tq_add_tests(<library> SOURCES <file>... [LINKS <target>...] [LOADS <target>...] [TOGETHER <word>])
#
# Builds bin/<library>_tests. CTest runs each test in a process of its own, under the label <library>.
#
#   SOURCES  relative to tests/
#   LINKS    what the tests call besides the library
#   LOADS    plug-ins and programs that the tests reach at run time
#   TOGETHER the tests with this word in their names share one process, because what they need is slow to start
function(tq_add_tests library)
  if(NOT TQ_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TOGETHER" "SOURCES;LINKS;LOADS")
  _tq_refuse_unknown_arguments(tq_add_tests ${library} "${arg_UNPARSED_ARGUMENTS}" SOURCES LINKS LOADS TOGETHER)
  list(TRANSFORM arg_SOURCES PREPEND tests/)

  add_executable(${library}_tests ${arg_SOURCES})
  target_include_directories(${library}_tests PRIVATE tests)
  _tq_link_unless_plugin(${library}_tests PRIVATE ${library})
  target_link_libraries(${library}_tests PRIVATE ${arg_LINKS} os_test_support)
  # Optimising the tests themselves would double the time of a build.
  target_compile_options(${library}_tests PRIVATE -O0)
  add_dependencies(${library}_tests ${library} ${arg_LOADS})
  if(arg_TOGETHER)
    set(apart TEST_FILTER "-*${arg_TOGETHER}*")
    add_test(NAME ${library}.${arg_TOGETHER} COMMAND ${library}_tests "--gtest_filter=*${arg_TOGETHER}*")
    # The presets' time-out is meant for one test, and a busy machine could take longer over all of these.
    set_tests_properties(${library}.${arg_TOGETHER} PROPERTIES LABELS ${library} TIMEOUT 900)
  endif()
  gtest_discover_tests(${library}_tests ${apart}
    DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${library})
endfunction()

# tq_add_test_support(<library> [SOURCES <file>...] [LINKS <target>...])
#
# Builds <library>_test_support from tests/support/: the fixtures and doubles that the tests of the libraries above
# share, which include them as "support/<file>.h". Headers need not be listed.
function(tq_add_test_support library)
  if(NOT TQ_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
  _tq_refuse_unknown_arguments(tq_add_test_support ${library} "${arg_UNPARSED_ARGUMENTS}" SOURCES LINKS)
  if(NOT arg_SOURCES)
    add_library(${library}_test_support INTERFACE)
    target_include_directories(${library}_test_support INTERFACE tests)
    target_link_libraries(${library}_test_support INTERFACE ${library} ${arg_LINKS} GTest::gmock)
    return()
  endif()
  list(TRANSFORM arg_SOURCES PREPEND tests/support/)
  add_library(${library}_test_support STATIC ${arg_SOURCES})
  target_include_directories(${library}_test_support PUBLIC tests)
  _tq_link_unless_plugin(${library}_test_support PUBLIC ${library})
  target_link_libraries(${library}_test_support PUBLIC ${arg_LINKS} GTest::gmock)
  target_compile_options(${library}_test_support PRIVATE -O0)
endfunction()

# tq_add_test_plugin(<name> SOURCES <file>... [LINKS <target>...])
#
# Builds lib/lib<name>.so from tests/, for tests to load by name. It is never installed.
function(tq_add_test_plugin name)
  if(NOT TQ_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
  _tq_refuse_unknown_arguments(tq_add_test_plugin ${name} "${arg_UNPARSED_ARGUMENTS}" SOURCES LINKS)
  list(TRANSFORM arg_SOURCES PREPEND tests/)
  add_library(${name} MODULE ${arg_SOURCES})
  target_include_directories(${name} PRIVATE tests)
  target_link_libraries(${name} PRIVATE ${arg_LINKS} os)
endfunction()

# A plug-in or a program cannot be linked, only built first.
function(_tq_link_unless_plugin target scope library)
  get_target_property(type ${library} TYPE)
  if(type MATCHES "MODULE_LIBRARY|EXECUTABLE")
    add_dependencies(${target} ${library})
  else()
    target_link_libraries(${target} ${scope} ${library})
  endif()
endfunction()

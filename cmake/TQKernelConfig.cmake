# find_package(TQKernel): the kernel's libraries, as TQ::<library>, and tq_add_plugin, which builds an agent, a driver
# or a function library for the kernel to load. It holds wherever the installation has been moved.

include(${CMAKE_CURRENT_LIST_DIR}/TQKernelTargets.cmake)
# This file lies in lib/cmake/TQKernel/, beside lib/tqkernel/.
get_filename_component(TQKernel_LIBRARY_DIR ${CMAKE_CURRENT_LIST_DIR}/../../tqkernel ABSOLUTE)
include(${CMAKE_CURRENT_LIST_DIR}/TQKernelPlugin.cmake)

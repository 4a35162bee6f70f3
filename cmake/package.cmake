# The installed CMake package: find_package(TQKernel) gives TQ::corekit and the others, and tq_add_plugin. An
# installation can be moved.

include(CMakePackageConfigHelpers)

set(package_folder lib/cmake/TQKernel)
# No library hands a third-party dependency on to its users, so the exported targets are all that a host links.
install(EXPORT TQKernel NAMESPACE TQ:: FILE TQKernelTargets.cmake DESTINATION ${package_folder})
install(FILES cmake/TQKernelConfig.cmake DESTINATION ${package_folder})
install(FILES cmake/plugin.cmake DESTINATION ${package_folder} RENAME TQKernelPlugin.cmake)
write_basic_package_version_file(TQKernelConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/TQKernelConfigVersion.cmake DESTINATION ${package_folder})

# The installed CMake package: find_package(TQKernel) gives TQ::corekit and the others. An installation can be moved.

include(CMakePackageConfigHelpers)

set(package_folder lib/cmake/TQKernel)
# No library hands a third-party dependency on to its users, so the exported targets are the whole package.
install(EXPORT TQKernel NAMESPACE TQ:: FILE TQKernelConfig.cmake DESTINATION ${package_folder})
write_basic_package_version_file(TQKernelConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/TQKernelConfigVersion.cmake DESTINATION ${package_folder})

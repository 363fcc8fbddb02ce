# Installation and package configuration: the libraries with their SONAME,
# the headers under include/kelrune/, a CMake package (KelruneConfig.cmake with
# its version file, exporting Kelrune::<target>) and a pkg-config file.
#
# Consumers write #include <kelrune/Kelrune.h>, and the headers include each
# other the same way ("kelrune/core/math/Rodu387.h"): the include folder is the
# only include directory, so a consumer's own header of the same name as one of
# ours (framework/Complex.h) cannot take its place.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(KELRUNE_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/Kelrune)
set(KELRUNE_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/kelrune)

# Adds a library to the installed set: its binary, its export entry, and the
# include directories an installed consumer sees.
function(kelrune_install_library target)
  target_include_directories(${target} INTERFACE $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  install(TARGETS ${target} EXPORT KelruneTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} NAMELINK_COMPONENT Development
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()

# Installs the public headers of the given source folders, keeping their
# paths. What sits in a detail/ folder is the library's own business, and the
# per-instruction-set kernels (*.inc) are compiled into it: neither is
# installed, and no public header may include them (the consumer tests check).
function(kelrune_install_headers)
  foreach(dir ${ARGN})
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/${dir}/ DESTINATION ${KELRUNE_INSTALL_INCLUDEDIR}/${dir}
      FILES_MATCHING PATTERN "*.h" PATTERN "detail" EXCLUDE)
  endforeach()
endfunction()

kelrune_install_library(QmatBasic)
# Where the library looks for it (the libexec folder, relative to its own).
install(TARGETS kelrune-fftw-measure RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/kelrune)
kelrune_install_headers(framework native core)
set(KELRUNE_QT_DEPENDENCY "")
if(KELRUNE_BUILD_TOOLS)
  set(KELRUNE_QT_DEPENDENCY "find_dependency(Qt6 COMPONENTS Widgets Gui Sql)")
  kelrune_install_library(QmatTools)
  kelrune_install_library(QmatDB)
  kelrune_install_headers(tools db)
endif()
# The chart module: its consumers find QCustomPlot through the same lookup as
# the build (installed beside the package configuration).
set(KELRUNE_CHART_DEPENDENCY "")
if(TARGET KelruneChart)
  set(KELRUNE_CHART_DEPENDENCY "find_dependency(Qt6 COMPONENTS PrintSupport)
include(\"\${CMAKE_CURRENT_LIST_DIR}/KelruneQCustomPlot.cmake\")")
  kelrune_install_library(KelruneChart)
  kelrune_install_headers(chart)
  install(FILES ${PROJECT_SOURCE_DIR}/cmake/KelruneQCustomPlot.cmake DESTINATION ${KELRUNE_INSTALL_CMAKEDIR})
endif()
install(FILES ${PROJECT_SOURCE_DIR}/Kelrune.h ${KELRUNE_GENERATED_INCLUDE_DIR}/kelrune/KelruneVersion.h
  DESTINATION ${KELRUNE_INSTALL_INCLUDEDIR})

install(EXPORT KelruneTargets NAMESPACE Kelrune:: DESTINATION ${KELRUNE_INSTALL_CMAKEDIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/KelruneConfig.cmake.in
  ${PROJECT_BINARY_DIR}/KelruneConfig.cmake INSTALL_DESTINATION ${KELRUNE_INSTALL_CMAKEDIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/KelruneConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/KelruneConfig.cmake ${PROJECT_BINARY_DIR}/KelruneConfigVersion.cmake
  DESTINATION ${KELRUNE_INSTALL_CMAKEDIR})

# The pkg-config file finds its prefix from its own folder, so an installed
# tree can be moved (and installed with --prefix) without editing it.
file(RELATIVE_PATH KELRUNE_PC_TO_PREFIX /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
configure_file(${PROJECT_SOURCE_DIR}/cmake/kelrune.pc.in ${PROJECT_BINARY_DIR}/kelrune.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/kelrune.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# The Designer plugins go where Qt keeps its designer plugins, taken relative
# to Qt's own prefix: installed with Qt's prefix (/usr on Debian) they land in
# Qt's folder; under another prefix they keep the same layout there (point
# QT_PLUGIN_PATH at <prefix>/.../qt6/plugins). KELRUNE_DESIGNER_PLUGIN_DIR
# names another folder.
if(TARGET DclQmatBasic)
  find_package(Qt6 REQUIRED COMPONENTS CoreTools)
  get_target_property(KELRUNE_QMAKE Qt6::qmake LOCATION)
  execute_process(COMMAND ${KELRUNE_QMAKE} -query QT_INSTALL_PLUGINS OUTPUT_VARIABLE qt_plugins OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND ${KELRUNE_QMAKE} -query QT_INSTALL_PREFIX OUTPUT_VARIABLE qt_prefix OUTPUT_STRIP_TRAILING_WHITESPACE)
  file(RELATIVE_PATH qt_designer_plugins ${qt_prefix} ${qt_plugins}/designer)
  set(KELRUNE_DESIGNER_PLUGIN_DIR ${qt_designer_plugins} CACHE PATH "Where the Qt Designer plugins are installed")
  # The plugins find the Kelrune libraries from where they are installed.
  cmake_path(ABSOLUTE_PATH KELRUNE_DESIGNER_PLUGIN_DIR BASE_DIRECTORY /prefix OUTPUT_VARIABLE plugin_dir)
  file(RELATIVE_PATH plugin_to_libdir ${plugin_dir} /prefix/${CMAKE_INSTALL_LIBDIR})
  set_target_properties(DclQmatBasic DclQmatDB PROPERTIES INSTALL_RPATH "$ORIGIN/${plugin_to_libdir}")
  install(TARGETS DclQmatBasic DclQmatDB LIBRARY DESTINATION ${KELRUNE_DESIGNER_PLUGIN_DIR})
endif()

# The example programs, their data, the header map and the CMakeLists.txt
# that builds them against the installed package.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DATADIR}/kelrune/examples)

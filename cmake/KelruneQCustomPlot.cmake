# Kelrune::QCustomPlot: Debian's QCustomPlot for Qt 6 (libqcustomplot-dev),
# looked up directly, since it ships no CMake package: its header and the
# Qt 6 build of the library, libQCustomPlotQt6. The build of the chart module
# and, installed beside the package configuration, the consumers of
# Kelrune::KelruneChart both use this file. Without QCustomPlot the target is
# not made and QCUSTOMPLOT_FOUND is false.
if(TARGET Kelrune::QCustomPlot)
  set(QCUSTOMPLOT_FOUND TRUE)
  return()
endif()
find_path(QCUSTOMPLOT_INCLUDE_DIR qcustomplot.h)
find_library(QCUSTOMPLOT_LIBRARY QCustomPlotQt6)
if(NOT QCUSTOMPLOT_INCLUDE_DIR OR NOT QCUSTOMPLOT_LIBRARY)
  set(QCUSTOMPLOT_FOUND FALSE)
  return()
endif()
set(QCUSTOMPLOT_FOUND TRUE)
add_library(Kelrune::QCustomPlot INTERFACE IMPORTED)
target_include_directories(Kelrune::QCustomPlot INTERFACE ${QCUSTOMPLOT_INCLUDE_DIR})
# The header declares its classes as imported from the shared library.
target_compile_definitions(Kelrune::QCustomPlot INTERFACE QCUSTOMPLOT_USE_LIBRARY)
target_link_libraries(Kelrune::QCustomPlot INTERFACE ${QCUSTOMPLOT_LIBRARY} Qt6::Widgets Qt6::PrintSupport)

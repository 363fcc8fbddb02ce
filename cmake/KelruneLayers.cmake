# The layers of QmatBasic, bottom first. Each layer is an OBJECT library that
# sees only its own folder and the folders of the layers below it, so an
# include that reaches up a layer fails to build:
#
#   framework -> native -> core/math -> core/vecmat -> core/numerics -> core/sparse
#
# Includes are written from the source root under the kelrune/ prefix
# ("kelrune/core/vecmat/vector/Vec.h"). A layer's include root is a folder of
# the build tree holding a symbolic link to the layer's source folder under the
# same relative path (layers/core_math/kelrune/core/math -> <source>/core/math);
# a layer compiles against its own root and the roots below it, never against
# the source root itself.
set(KELRUNE_LAYERS framework native core/math core/vecmat core/numerics core/sparse)

# Files compiled for one instruction set each, chosen at run time after the
# processor has been checked (native/simd/VectorLevel.h): the file name's
# suffix gives the flags, so a new *Avx.cpp cannot silently build as SSE2.
# Products are never fused into later sums anywhere (-ffp-contract=off in the
# top-level CMakeLists.txt): the kernels with exact two-part sums rely on it.
set(KELRUNE_ISA_SUFFIXES Avx Avx2 Avx512)
set(KELRUNE_ISA_FLAGS_Avx "-mavx")
set(KELRUNE_ISA_FLAGS_Avx2 "-mavx2;-mfma")
set(KELRUNE_ISA_FLAGS_Avx512 "-mavx512f")
file(GLOB_RECURSE kelrune_native_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/native/*.cpp)
foreach(src IN LISTS kelrune_native_sources)
  foreach(isa IN LISTS KELRUNE_ISA_SUFFIXES)
    if(src MATCHES "${isa}\\.cpp$")
      set_source_files_properties(${src} PROPERTIES COMPILE_OPTIONS "${KELRUNE_ISA_FLAGS_${isa}}")
    endif()
  endforeach()
endforeach()

# Adds the OBJECT library Kelrune_<name> for the source folder Folder, seeing
# the include roots in Visible (a list variable extended with this layer's).
function(kelrune_add_layer Name Folder Visible)
  set(root ${PROJECT_BINARY_DIR}/layers/${Name})
  get_filename_component(parent ${root}/kelrune/${Folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${Folder} ${root}/kelrune/${Folder} SYMBOLIC)
  set(roots ${${Visible}} ${root})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${Folder}/*.cpp)
  add_library(Kelrune_${Name} OBJECT ${sources})
  target_include_directories(Kelrune_${Name} PRIVATE ${roots})
  target_link_libraries(Kelrune_${Name} PRIVATE Threads::Threads)
  set(${Visible} ${roots} PARENT_SCOPE)
endfunction()

set(kelrune_visible_roots "")
set(KELRUNE_LAYER_OBJECTS "")
foreach(folder IN LISTS KELRUNE_LAYERS)
  string(REPLACE "/" "_" name ${folder})
  kelrune_add_layer(${name} ${folder} kelrune_visible_roots)
  list(APPEND KELRUNE_LAYER_OBJECTS $<TARGET_OBJECTS:Kelrune_${name}>)
endforeach()
# Only the native layer speaks to FFTW and SLEEF.
target_link_libraries(Kelrune_native PRIVATE PkgConfig::FFTW3 PkgConfig::SLEEF)

# The module start-up (core/Startup.cpp) sits above every layer. It must be
# constructed after every other static object of the library (and so destroyed
# before them): its object goes last in link order.
add_library(Kelrune_startup OBJECT ${PROJECT_SOURCE_DIR}/core/Startup.cpp)
target_include_directories(Kelrune_startup PRIVATE ${kelrune_visible_roots})
target_link_libraries(Kelrune_startup PRIVATE Threads::Threads)
list(APPEND KELRUNE_LAYER_OBJECTS $<TARGET_OBJECTS:Kelrune_startup>)

# A source outside every layer would silently drop out of the library.
file(GLOB_RECURSE kelrune_all_sources CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/framework/*.cpp ${PROJECT_SOURCE_DIR}/native/*.cpp ${PROJECT_SOURCE_DIR}/core/*.cpp)
foreach(folder IN LISTS KELRUNE_LAYERS)
  list(FILTER kelrune_all_sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${folder}/")
endforeach()
list(REMOVE_ITEM kelrune_all_sources ${PROJECT_SOURCE_DIR}/core/Startup.cpp)
if(kelrune_all_sources)
  message(FATAL_ERROR "Sources outside every layer of QmatBasic: ${kelrune_all_sources}")
endif()

# Shared build rules: warnings, sanitizers, and fd_module(), which turns one
# source folder into one library so each folder owns its own files.

set(FD_WARNINGS -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND FD_WARNINGS -Wshadow=local)
endif()
if(FD_WERROR)
  list(APPEND FD_WARNINGS -Werror)
endif()

if(FD_FUZZ)
  # Instrument the engine code the fuzz targets reach, for coverage guidance.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(FD_SANITIZE)
  # -O1 as the sanitizers' authors advise: the whole story runs many times in
  # the suite, and unoptimised instrumented code plays it 30 times slower.
  # Line tables are all a sanitizer's report needs (-g1): with every test
  # program holding its own instrumented copy of the engine, full debug
  # information would make this tree several gigabytes.
  add_compile_options(-O1 -g1 -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

if(EMSCRIPTEN)
  include(${CMAKE_CURRENT_LIST_DIR}/web/platform.cmake)
else()
# Less work for the dynamic loader at every start: no library linked in that
# nothing calls, the GNU hash table only, and optimised symbol tables.
add_link_options(-Wl,-O1,--as-needed,--hash-style=gnu)
# Debug sections go compressed: every build tree is a third of its size, which
# matters where a CI machine has a few gigabytes to spare, and gdb and the
# sanitizers' symbolizer read them as they are.
add_compile_options(-gz)
add_link_options(-gz)
find_package(PkgConfig REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(glm REQUIRED)
find_package(Bullet REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark QUIET)
find_package(Threads REQUIRED)
find_package(TinyGLTF REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)

# Recast/Detour ship without a CMake package on Debian 12.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation recast)
find_library(RECAST_LIB Recast)
find_library(DETOUR_LIB Detour)
if(NOT RECAST_INCLUDE_DIR OR NOT RECAST_LIB OR NOT DETOUR_LIB)
  message(FATAL_ERROR "Recast/Detour not found: run scripts/setup")
endif()
add_library(recast_detour INTERFACE)
target_include_directories(recast_detour SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(recast_detour INTERFACE ${DETOUR_LIB} ${RECAST_LIB})

add_library(bullet_libs INTERFACE)
target_include_directories(bullet_libs SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(bullet_libs INTERFACE ${BULLET_LIBRARIES})
endif()

# fd_module(NAME DIR dir [DEPS ...]): a static library of every .cpp under dir.
function(fd_module name)
  cmake_parse_arguments(M "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${M_DIR}/*.cpp)
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_compile_options(${name} PRIVATE ${FD_WARNINGS})
  else()
    add_library(${name} INTERFACE)
  endif()
  get_target_property(type ${name} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  else()
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${M_DEPS})
  endif()
endfunction()

# The web build's flags and libraries. C++ exceptions are off by default under
# emscripten; the game reports bad files through them.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

# The libraries, under the same target names the native build finds on the
# system: SDL2, Bullet, Recast/Detour and SQLite built for wasm by
# scripts/web-deps (FD_WEB_PREFIX), OpenAL and WebGL2 from emscripten itself,
# and the header-only libraries from Debian's own packages.

set(FD_WEB_PREFIX "${PROJECT_SOURCE_DIR}/build-web/deps/prefix" CACHE PATH "Libraries built by scripts/web-deps")
if(NOT EXISTS "${FD_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "No web libraries in ${FD_WEB_PREFIX}: run scripts/web-deps")
endif()

# Debian's header-only libraries sit in /usr/include beside glibc's headers, which
# must not reach emcc; a folder of links offers only these.
set(host_headers "${CMAKE_BINARY_DIR}/host-headers")
foreach(name nlohmann glm CLI stb tiny_gltf.h)
  if(NOT EXISTS "/usr/include/${name}")
    message(FATAL_ERROR "/usr/include/${name} is missing: run scripts/setup")
  endif()
  file(MAKE_DIRECTORY "${host_headers}")
  file(CREATE_LINK "/usr/include/${name}" "${host_headers}/${name}" SYMBOLIC)
endforeach()

function(fd_web_library name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${name} SYSTEM INTERFACE ${ARGN})
endfunction()

fd_web_library(nlohmann_json::nlohmann_json "${host_headers}")
fd_web_library(glm::glm "${host_headers}")
fd_web_library(CLI11::CLI11 "${host_headers}")
fd_web_library(Threads::Threads)

# Debian's tinygltf is a library for the machine; the web build compiles its header.
add_library(fd_tinygltf STATIC "${CMAKE_CURRENT_LIST_DIR}/tinygltf.cpp")
target_include_directories(fd_tinygltf SYSTEM PUBLIC "${host_headers}")
add_library(TinyGLTF::TinyGLTF ALIAS fd_tinygltf)

fd_web_library(SQLite::SQLite3 "${FD_WEB_PREFIX}/include")
target_link_libraries(SQLite::SQLite3 INTERFACE "${FD_WEB_PREFIX}/lib/libsqlite3.a")

# SDL2's own CMake package from the prefix (the sysroot's maps to the port, which downloads).
set(SDL2_DIR "${FD_WEB_PREFIX}/lib/cmake/SDL2")
list(APPEND CMAKE_FIND_ROOT_PATH "${FD_WEB_PREFIX}")
find_package(SDL2 CONFIG REQUIRED)
fd_web_library(PkgConfig::SDL2 "${FD_WEB_PREFIX}/include")
target_link_libraries(PkgConfig::SDL2 INTERFACE SDL2::SDL2-static)

fd_web_library(PkgConfig::EPOXY)  # WebGL2 through GLES3 headers instead
target_link_options(PkgConfig::EPOXY INTERFACE -sMAX_WEBGL_VERSION=2 -sMIN_WEBGL_VERSION=2)
# emscripten's OpenAL on WebAudio, with OpenAL Soft's extension headers from
# Debian beside it (alext.h, efx.h; they include "al.h" from emscripten's folder).
foreach(h alext.h efx.h efx-presets.h)
  if(NOT EXISTS "/usr/include/AL/${h}")
    message(FATAL_ERROR "/usr/include/AL/${h} is missing: run scripts/setup")
  endif()
  file(MAKE_DIRECTORY "${host_headers}/AL")
  file(CREATE_LINK "/usr/include/AL/${h}" "${host_headers}/AL/${h}" SYMBOLIC)
endforeach()
add_library(fd_openal_efx STATIC "${CMAKE_CURRENT_LIST_DIR}/openal_efx.c")
fd_web_library(PkgConfig::OPENAL "${host_headers}" "${EMSCRIPTEN_SYSROOT}/include/AL")
# emscripten's al.h has no calling-convention macros, which OpenAL Soft's headers use.
target_compile_definitions(PkgConfig::OPENAL INTERFACE AL_API= AL_APIENTRY= ALC_API= ALC_APIENTRY=)
target_link_libraries(PkgConfig::OPENAL INTERFACE fd_openal_efx openal)

add_library(bullet_libs INTERFACE)
target_include_directories(bullet_libs SYSTEM INTERFACE "${FD_WEB_PREFIX}/include/bullet")
foreach(lib BulletDynamics BulletCollision LinearMath)
  target_link_libraries(bullet_libs INTERFACE "${FD_WEB_PREFIX}/lib/lib${lib}.a")
endforeach()

add_library(recast_detour INTERFACE)
target_include_directories(recast_detour SYSTEM INTERFACE "${FD_WEB_PREFIX}/include/recastnavigation")
target_link_libraries(recast_detour INTERFACE "${FD_WEB_PREFIX}/lib/libDetour.a" "${FD_WEB_PREFIX}/lib/libRecast.a")

# fd_web_page(TARGET): links TARGET as the page's first-day.js/.wasm/.data in
# build-web/site beside the page itself, with the assets and fonts packed.
set(FD_WEB_SITE "${CMAKE_BINARY_DIR}/site")
set(FD_FONT_DIR /usr/share/fonts/truetype/dejavu)
function(fd_web_page target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${FD_WEB_SITE}")
  set(glue "${PROJECT_SOURCE_DIR}/src/platform/web/page_glue.js")
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sENVIRONMENT=web -sEXIT_RUNTIME=0
    -sFORCE_FILESYSTEM=1 -lidbfs.js
    "SHELL:--pre-js ${glue}"
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets"
    "SHELL:--preload-file ${FD_FONT_DIR}/DejaVuSans.ttf@${FD_FONT_DIR}/DejaVuSans.ttf"
    "SHELL:--preload-file ${FD_FONT_DIR}/DejaVuSans-Bold.ttf@${FD_FONT_DIR}/DejaVuSans-Bold.ttf")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${glue}")
  file(GLOB page_files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/web/page/*")
  foreach(f ${page_files})
    get_filename_component(n "${f}" NAME)
    configure_file("${f}" "${FD_WEB_SITE}/${n}" COPYONLY)
  endforeach()
endfunction()

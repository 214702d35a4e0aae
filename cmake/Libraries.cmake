find_package(PkgConfig REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# Wraps pkg-config modules as one target. Only their include folders and libraries are taken: extra definitions
# would keep a target from using the shared precompiled header.
function(gobble_library target)
    pkg_check_modules(${target} REQUIRED QUIET ${ARGN})
    add_library(${target} INTERFACE)
    target_include_directories(${target} SYSTEM INTERFACE ${${target}_INCLUDE_DIRS})
    target_link_libraries(${target} INTERFACE ${${target}_LIBRARIES})
endfunction()

gobble_library(lib_fmt fmt)
gobble_library(lib_graphics sdl2 SDL2_image SDL2_ttf glesv2 egl)
gobble_library(lib_physics bullet)
gobble_library(lib_media openal alsa vorbisfile vorbis theoradec ogg)
gobble_library(lib_storage sqlite3 yaml-cpp)
gobble_library(lib_http libcurl)
gobble_library(lib_clipping polyclipping zlib)
gobble_library(lib_http_server cpp-httplib)

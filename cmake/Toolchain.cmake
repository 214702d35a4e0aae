set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_ENABLE_EXPORTS ON) # gives the stack traces in the log their function names

# Fused multiply-adds would make the physics differ between optimisation levels.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off -pthread)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL)
add_link_options(-pthread)

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let several checkouts share one cache, precompiled header included.
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        add_compile_options(-Xclang -fno-pch-timestamp) # else each precompiled header differs, and each object with it
    endif()
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/Precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/Precompiled.cpp)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <set> <span> <sstream> <string> <string_view> <unordered_map> <variant> <vector>
    <boost/describe.hpp> <boost/mp11.hpp> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
set_target_properties(precompiled PROPERTIES POSITION_INDEPENDENT_CODE OFF)

# Gives a target every source file below the listed folders, and the precompiled header.
function(gobble_sources target)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    target_sources(${target} PRIVATE ${sources} ${CMAKE_BINARY_DIR}/Precompiled.cpp)
    target_precompile_headers(${target} REUSE_FROM precompiled)
    set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
endfunction()

# Compiler settings, and the two functions that make every target of the project.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Definition structs are filled by designated initialisers that leave the defaults out, hence the last warning flag.
add_compile_options(-Wall -Wextra -Wshadow -Werror -Wno-missing-field-initializers)
# Fused multiply-add would make a save's bytes depend on the processor.
add_compile_options(-ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # g++ 12 reports impossible overlaps inside std::string (its bug 105329).
    add_compile_options(-Wno-restrict)
elseif(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # Clang reports what the standard library of g++ 12 does inside std::stable_sort.
    add_compile_options(-Wno-deprecated-declarations)
endif()

option(QUILLMERE_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(QUILLMERE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

option(QUILLMERE_FUZZ "Build the fuzzer; needs clang" OFF)
if(QUILLMERE_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache; the sloppiness is what precompiled headers need.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

set(QUILLMERE_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(quillmere_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    if(NOT sources)
        file(CONFIGURE OUTPUT empty.cpp CONTENT "")
        set(sources ${PROJECT_BINARY_DIR}/empty.cpp)
    endif()
    target_sources(${target} PRIVATE ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
    target_precompile_headers(${target} PRIVATE ${QUILLMERE_COMMON_HEADERS})
endfunction()

# A static library of all the sources below a folder.
function(quillmere_library target folder)
    add_library(${target} STATIC)
    quillmere_sources(${target} ${folder})
endfunction()

# A program of all the sources below a folder.
function(quillmere_program target folder)
    add_executable(${target})
    quillmere_sources(${target} ${folder})
endfunction()

# A tool: `library` holds all of the folder but Main.cpp, so that the tests can use it too.
function(quillmere_tool program library folder)
    quillmere_library(${library} ${folder})
    get_target_property(sources ${library} SOURCES)
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    set_target_properties(${library} PROPERTIES SOURCES "${sources}")
    add_executable(${program} ${PROJECT_SOURCE_DIR}/${folder}/Main.cpp)
    target_link_libraries(${program} PRIVATE ${library} CLI11::CLI11)
    set_property(GLOBAL APPEND PROPERTY QUILLMERE_TOOL_LIBRARIES ${library})
endfunction()

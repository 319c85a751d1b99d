if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Tessary needs clang 19 or later: g++ 12 destroys temporaries inside co_await twice. "
                        "Configure with `cmake --preset release`.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

set(TESSARY_SANITIZE "" CACHE STRING "The sanitizers to build with, as for -fsanitize")
if(TESSARY_SANITIZE)
    set(CMAKE_CXX_FLAGS_RELEASE "-O1 -gline-tables-only -fno-omit-frame-pointer")
    add_compile_options(-fsanitize=${TESSARY_SANITIZE} -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${TESSARY_SANITIZE})
else()
    set(CMAKE_CXX_FLAGS_RELEASE "-O2")
endif()

# No contraction: the same seed and step give the same run on every processor.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wimplicit-fallthrough -Wnon-virtual-dtor -Werror
                    -Wno-missing-field-initializers)
add_link_options(-fuse-ld=mold -Wl,--as-needed)

# Paths relative to the checkout let every clone share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

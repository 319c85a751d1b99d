# Sets `result` to every source file below the given folders.
function(tessary_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Every library waits for these checks, so an include that points the wrong way, or a write into the data folder that
# goes around the store, fails the build.
add_custom_target(include_order COMMAND ${PROJECT_SOURCE_DIR}/tools/check-includes)
add_custom_target(store_door COMMAND ${PROJECT_SOURCE_DIR}/tools/check-store)
# And this one, so that no road decides by itself which copy of a file is current.
add_custom_target(copy_choice COMMAND ${PROJECT_SOURCE_DIR}/tools/check-copies)
# And this one, so that no road answers a download by itself, or meets a full disk in its own way.
add_custom_target(store_outcomes COMMAND ${PROJECT_SOURCE_DIR}/tools/check-outcomes)

# tessary_library(name FOLDERS ... [EXCEPT regex] [USES our targets] [WRAPS system libraries])
function(tessary_library name)
    cmake_parse_arguments(ARG "" "EXCEPT" "FOLDERS;USES;WRAPS" ${ARGN})
    tessary_sources(sources ${ARG_FOLDERS})
    if(ARG_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCEPT})
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_WRAPS})
    add_dependencies(${name} include_order store_door copy_choice store_outcomes)
endfunction()

# Lets the target's sources include a text file below src/ as a string literal: #include "<path>.inc".
function(tessary_embed target)
    foreach(path IN LISTS ARGN)
        set(source ${PROJECT_SOURCE_DIR}/src/${path})
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
        file(READ ${source} text)
        file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/embedded/${path}.inc CONTENT "R\"embedded(@text@)embedded\"" @ONLY)
    endforeach()
    target_include_directories(${target} PRIVATE ${PROJECT_BINARY_DIR}/embedded)
endfunction()

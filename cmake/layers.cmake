# add_layer(<name> SOURCES <globs> [EXCLUDE <globs>] [USES <layers>] [LIBRARIES <targets>] [PRECOMPILE <headers>]
#           [OPTIMISED])
#
# Layers are object libraries, so that scenes and gallery entries that register themselves are always linked.
# A main.cpp belongs to its program, not to the layer.
# An OPTIMISED layer is compiled for speed in every configuration.
function(add_layer name)
    cmake_parse_arguments(layer "OPTIMISED" "" "SOURCES;EXCLUDE;USES;LIBRARIES;PRECOMPILE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${layer_SOURCES})
    if(layer_EXCLUDE)
        file(GLOB_RECURSE excluded CONFIGURE_DEPENDS ${layer_EXCLUDE})
        list(REMOVE_ITEM sources ${excluded})
    endif()
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        set(sources "${PROJECT_SOURCE_DIR}/src/engine/engine.h")
    endif()
    add_library(${name} OBJECT ${sources})
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX OPTIMIZE_DEPENDENCIES ON)
    target_include_directories(${name} PUBLIC src)
    target_link_libraries(${name} PUBLIC ${layer_USES} PRIVATE ${layer_LIBRARIES})
    target_precompile_headers(${name} PRIVATE <algorithm> <array> <cmath> <coroutine> <cstdint> <functional> <map>
        <memory> <optional> <ranges> <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <vector>
        ${layer_PRECOMPILE})
    if(layer_OPTIMISED)
        target_compile_options(${name} PRIVATE -O2)
    endif()
endfunction()

# add_program(<name> [SOURCES <files>] LAYERS <layers>)
function(add_program name)
    cmake_parse_arguments(program "" "" "SOURCES;LAYERS" ${ARGN})
    add_executable(${name} ${program_SOURCES})
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_link_libraries(${name} PRIVATE ${program_LAYERS} Threads::Threads)
    # The loader looks for a symbol in the libraries in the order they are listed. The C and C++ runtimes come first,
    # so that the graphics driver, which opens with the window and needs thousands of their symbols, finds them at once.
    target_link_options(${name} PRIVATE -Wl,--push-state,--no-as-needed -lstdc++ -lm -lc -Wl,--pop-state)
    # The local services' library, which a game loads, logs through the program's log.
    target_link_options(${name} PRIVATE "LINKER:--export-dynamic-symbol=_ZN6engine10logWarning*")
    add_dependencies(${name} quillmarch-services)
    add_dependencies(${name} assets)
endfunction()

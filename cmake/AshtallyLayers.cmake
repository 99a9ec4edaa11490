# The program's libraries and the edges allowed between them.
#
# Each library has an include root of its own that holds just its folder, so a file can include
# only the headers of its own library and of the libraries it links. The allowed edges are the
# table below; ashtally_library refuses a dependency that is not in it, and
# ashtally_check_layers (called once every target exists) refuses a link added by hand. So a
# forbidden include fails the build whichever way it is tried.
#
#   util                      plain C++: dates, texts, files, the quitter record, money
#   formula, settings         plain C++ on util
#   stats                     plain C++ on formula, settings, util
#   platform                  Qt Core: what the program and the CLI share of the desktop
#   render                    Qt Gui without widgets: pictures drawn for the program and the CLI
#                             alike (the share card)
#   gui                       Qt Widgets: windows and pages
#   app                       start-up: the application object, signals, the error box
#   cli                       ashtally-cli, on the core, platform and render only
set(ASHTALLY_LAYER_util)
set(ASHTALLY_LAYER_formula util)
set(ASHTALLY_LAYER_settings util)
set(ASHTALLY_LAYER_stats formula settings util)
set(ASHTALLY_LAYER_platform util)
set(ASHTALLY_LAYER_render platform stats settings formula util)
set(ASHTALLY_LAYER_gui render platform stats settings formula util)
set(ASHTALLY_LAYER_app gui render platform stats settings formula util)
set(ASHTALLY_LAYER_cli render platform stats settings formula util)
# The libraries that must not see Qt at all.
set(ASHTALLY_CORE_LAYERS util formula settings stats)

# Warnings for our own targets only; consumers of the libraries are not forced to share them.
# ASHTALLY_WERROR (on in every preset) turns them into errors.
option(ASHTALLY_WERROR "Treat warnings as errors" OFF)
add_library(ashtally_warnings INTERFACE)
target_compile_options(ashtally_warnings INTERFACE -Wall -Wextra -Wpedantic)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 at -O3 reports impossible overlaps inside std::string's own copies (GCC bug
    # 105651); the warning says nothing about our code there.
    target_compile_options(ashtally_warnings INTERFACE -Wno-restrict)
endif()
if(ASHTALLY_WERROR)
    target_compile_options(ashtally_warnings INTERFACE -Werror)
endif()

# Gives a target the include root of one layer: <build>/include-roots/<layer>/<layer> is a link
# to src/<layer>, so "<layer>/file.h" resolves and nothing else under src/ does.
function(ashtally_include_root target layer)
    set(root ${PROJECT_BINARY_DIR}/include-roots/${layer})
    if(NOT EXISTS ${root}/${layer})
        file(MAKE_DIRECTORY ${root})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${layer} ${root}/${layer} SYMBOLIC)
    endif()
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# ashtally_layer_links(target layer dep...) links the target to the libraries of other layers,
# refusing any the table does not allow.
function(ashtally_layer_links target layer)
    foreach(dep IN LISTS ARGN)
        if(NOT dep IN_LIST ASHTALLY_LAYER_${layer})
            message(FATAL_ERROR
                "${target}: the layer '${layer}' may not depend on '${dep}' "
                "(allowed: ${ASHTALLY_LAYER_${layer}}; see cmake/AshtallyLayers.cmake)")
        endif()
        target_link_libraries(${target} PUBLIC ashtally_${dep})
    endforeach()
endfunction()

# ashtally_library(layer SOURCES... DEPENDS layer...) makes the static library ashtally_<layer>.
function(ashtally_library layer)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    add_library(ashtally_${layer} STATIC ${ARG_SOURCES})
    ashtally_include_root(ashtally_${layer} ${layer})
    target_link_libraries(ashtally_${layer} PRIVATE ashtally_warnings)
    set_property(TARGET ashtally_${layer} PROPERTY ASHTALLY_LAYER ${layer})
    ashtally_layer_links(ashtally_${layer} ${layer} ${ARG_DEPENDS})
endfunction()

# Checks every layer's links against the table once all targets exist: a link to another
# layer's library that the table does not allow, or any Qt library in the core, stops the
# configuration.
function(ashtally_check_layers)
    foreach(layer IN ITEMS util formula settings stats platform render gui app cli)
        set(target ashtally_${layer})
        if(layer STREQUAL "cli")
            set(target ashtally-cli)
        endif()
        if(NOT TARGET ${target})
            continue()
        endif()
        get_target_property(links ${target} LINK_LIBRARIES)
        if(NOT links)
            continue()
        endif()
        foreach(link IN LISTS links)
            if(link MATCHES "^ashtally_(.+)$" AND NOT link STREQUAL "ashtally_warnings")
                if(NOT CMAKE_MATCH_1 IN_LIST ASHTALLY_LAYER_${layer})
                    message(FATAL_ERROR "${target} links ${link}, which the layer '${layer}' "
                                        "may not use (see cmake/AshtallyLayers.cmake)")
                endif()
            elseif(link MATCHES "^Qt6?::" AND layer IN_LIST ASHTALLY_CORE_LAYERS)
                message(FATAL_ERROR "${target} links ${link}: the core stays free of Qt")
            endif()
        endforeach()
    endforeach()
endfunction()

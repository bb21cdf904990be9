# The layers and which may use which. A target's layer is the top folder
# that defines it; tests and benchmarks stand above them all and are not
# checked. Configuring fails when a target links a library of a layer it
# may not use, when a layer of the standard library alone links anything,
# or when a front end's header includes more of the rules than their face.
# The hint's search needs no check here: its headers are on the rules' own
# include path alone, so a front end that includes one does not compile.
# The tree's own top, also when the web page's project reads this.
get_filename_component(kubrin_root ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)
set(kubrin_layers layout rules platform texts pictures spiel web app)
set(kubrin_layers_using_texts platform)
set(kubrin_layers_using_pictures layout)
set(kubrin_layers_using_spiel layout rules platform texts pictures)
set(kubrin_layers_using_web layout rules platform texts)
set(kubrin_layers_using_app spiel)
# Those that need nothing but the standard library, and use no other layer.
set(kubrin_bare_layers layout rules platform)
# What the standard library itself needs linked: std::thread's.
set(kubrin_standard_links Threads::Threads)
# The front ends, and what of the rules' headers (rules/include/) theirs
# may include: the game, its board and moves, and the view it shows them
# through.
set(kubrin_front_ends spiel web/page)
set(kubrin_rules_face game.h board.h piece_kind.h move.h game_view.h)
set(kubrin_rules_include ${kubrin_root}/rules/include)

# The layer of the folder a target was defined in; empty outside the layers.
function(kubrin_layer_of target out)
    get_target_property(folder ${target} SOURCE_DIR)
    file(RELATIVE_PATH relative ${kubrin_root} ${folder})
    string(REGEX MATCH "^[^/]+" layer "${relative}")
    if(NOT layer IN_LIST kubrin_layers)
        set(layer "")
    endif()
    set(${out} "${layer}" PARENT_SCOPE)
endfunction()

function(kubrin_targets_below folder out)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    foreach(subfolder ${subfolders})
        kubrin_targets_below(${subfolder} below)
        list(APPEND targets ${below})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(kubrin_check_links target layer)
    get_target_property(links ${target} LINK_LIBRARIES)
    get_target_property(interface_links ${target} INTERFACE_LINK_LIBRARIES)
    foreach(link ${links} ${interface_links})
        # A static library's private links reach its users as LINK_ONLY.
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
        if(link MATCHES "-NOTFOUND$" OR link IN_LIST kubrin_standard_links)
            continue()
        endif()
        set(used "")
        if(TARGET ${link})
            get_target_property(imported ${link} IMPORTED)
            if(NOT imported)
                kubrin_layer_of(${link} used)
            endif()
        endif()
        if(used STREQUAL layer)
            continue()
        elseif(used STREQUAL "" AND layer IN_LIST kubrin_bare_layers)
            message(FATAL_ERROR "${target} (${layer}/) links ${link}, but ${layer}/ needs the standard library alone")
        elseif(NOT used STREQUAL "" AND NOT used IN_LIST kubrin_layers_using_${layer})
            message(FATAL_ERROR "${target} (${layer}/) links ${link} (${used}/), which ${layer}/ may not use")
        endif()
    endforeach()
endfunction()

# A front end's headers, in any of its folders, include no header of the
# rules but their face.
function(kubrin_check_front_end_headers)
    foreach(front_end ${kubrin_front_ends})
        file(GLOB_RECURSE headers ${kubrin_root}/${front_end}/*.h)
        foreach(header ${headers})
            file(STRINGS ${header} lines REGEX "^#include \"")
            foreach(line ${lines})
                string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" name "${line}")
                if(EXISTS ${kubrin_rules_include}/${name} AND NOT name IN_LIST kubrin_rules_face)
                    message(FATAL_ERROR "${header} includes rules/include/${name}; a front end sees only ${kubrin_rules_face}")
                endif()
            endforeach()
        endforeach()
    endforeach()
endfunction()

function(kubrin_check_layers)
    kubrin_targets_below(${CMAKE_SOURCE_DIR} targets)
    foreach(target ${targets})
        kubrin_layer_of(${target} layer)
        if(NOT layer STREQUAL "")
            kubrin_check_links(${target} ${layer})
        endif()
    endforeach()
    kubrin_check_front_end_headers()
endfunction()

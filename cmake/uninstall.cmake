# Removes every file of an install manifest, then the picture folder the game
# wrote beside its program, then the folders left empty.
#   cmake -DMANIFEST=<build>/install_manifest.txt -DPROGRAM_DIR=<folder below the prefix>
#         -DPIECE_FILES=<the piece pictures' file names> -P uninstall.cmake
if(NOT EXISTS ${MANIFEST})
    message(FATAL_ERROR "Nothing to uninstall: ${MANIFEST} is missing (run cmake --install first)")
endif()
file(STRINGS ${MANIFEST} files)
set(folders "")
foreach(file ${files})
    if(IS_SYMLINK ${file} OR EXISTS ${file})
        message(STATUS "Removing: ${file}")
        file(REMOVE ${file})
    endif()
    get_filename_component(folder ${file} DIRECTORY)
    list(APPEND folders ${folder})
    # The program's own file names its folder, below which the pictures lie,
    # and the prefix, above which nothing is touched.
    if(file MATCHES "^(.*)/${PROGRAM_DIR}/kubrin$")
        set(prefix ${CMAKE_MATCH_1})
        foreach(picture ${PIECE_FILES})
            file(REMOVE ${folder}/bmp/${picture})
        endforeach()
        list(APPEND folders ${folder}/bmp)
    endif()
endforeach()

# Deepest first, and only folders below the prefix that are empty now.
list(REMOVE_DUPLICATES folders)
list(SORT folders ORDER DESCENDING)
foreach(folder ${folders})
    while(IS_DIRECTORY ${folder} AND DEFINED prefix AND folder MATCHES "^${prefix}/.")
        file(GLOB left ${folder}/* ${folder}/.*)
        if(left)
            break()
        endif()
        file(REMOVE_RECURSE ${folder})
        get_filename_component(folder ${folder} DIRECTORY)
    endwhile()
endforeach()

# The game's version: the release and the count of commits behind it.
#   cmake -DSOURCE_DIR=<tree> -P version.cmake
#       prints the version (the Debian package takes it from here);
#   cmake -DSOURCE_DIR=<tree> -DTEMPLATE=<in> -DOUTPUT=<file> -P version.cmake
#       writes the version record's source, only when its text changes,
#       so a build after new commits shows the new number and an
#       unchanged one rebuilds nothing.
include(${CMAKE_CURRENT_LIST_DIR}/release.cmake)

execute_process(COMMAND git rev-list --count HEAD
                WORKING_DIRECTORY ${SOURCE_DIR}
                OUTPUT_VARIABLE commits OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE failed ERROR_QUIET)
if(NOT failed AND commits MATCHES "^[0-9]+$")
    set(KUBRIN_FILE_VERSION ${KUBRIN_RELEASE}.${commits})
elseif(EXISTS ${SOURCE_DIR}/cmake/version.txt)
    # A source package has no history: scripts/package.sh wrote its version here.
    file(STRINGS ${SOURCE_DIR}/cmake/version.txt KUBRIN_FILE_VERSION LIMIT_COUNT 1)
else()
    # Any other tree without its history (an unpacked archive) has build number 0.
    set(KUBRIN_FILE_VERSION ${KUBRIN_RELEASE}.0)
endif()

if(DEFINED OUTPUT)
    configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
else()
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo ${KUBRIN_FILE_VERSION})
endif()

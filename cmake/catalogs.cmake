find_program(MSGFMT_EXECUTABLE msgfmt REQUIRED)

# kubrin_catalog(TARGET target PO file.po LOCALE_DIR dir LANGUAGE lang)
# Compiles a translation, checked, to <dir>/<lang>/LC_MESSAGES/default.mo
# and makes target depend on it.
function(kubrin_catalog)
    cmake_parse_arguments(ARG "" "TARGET;PO;LOCALE_DIR;LANGUAGE" "" ${ARGN})
    set(mo ${ARG_LOCALE_DIR}/${ARG_LANGUAGE}/LC_MESSAGES/default.mo)
    add_custom_command(OUTPUT ${mo}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${ARG_LOCALE_DIR}/${ARG_LANGUAGE}/LC_MESSAGES
        COMMAND ${MSGFMT_EXECUTABLE} --check --output-file=${mo} ${ARG_PO}
        DEPENDS ${ARG_PO}
        VERBATIM)
    target_sources(${ARG_TARGET} PRIVATE ${mo})
endfunction()

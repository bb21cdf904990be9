find_program(MSGFMT_EXECUTABLE msgfmt REQUIRED)
find_program(ITSTOOL_EXECUTABLE itstool REQUIRED)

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

# kubrin_help_page(TARGET target PAGE page.html RULES rules.its CATALOG default.mo LANGUAGE lang OUTPUT file)
# Translates the help page with the language's compiled catalog.
function(kubrin_help_page)
    cmake_parse_arguments(ARG "" "TARGET;PAGE;RULES;CATALOG;LANGUAGE;OUTPUT" "" ${ARGN})
    set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/help_page.cmake)
    get_filename_component(folder ${ARG_OUTPUT} DIRECTORY)
    add_custom_command(OUTPUT ${ARG_OUTPUT}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${CMAKE_COMMAND} -DITSTOOL=${ITSTOOL_EXECUTABLE} -DPAGE=${ARG_PAGE} -DRULES=${ARG_RULES}
                -DCATALOG=${ARG_CATALOG} -DLANGUAGE=${ARG_LANGUAGE} -DOUTPUT=${ARG_OUTPUT} -P ${script}
        DEPENDS ${ARG_PAGE} ${ARG_RULES} ${ARG_CATALOG} ${script}
        VERBATIM)
    target_sources(${ARG_TARGET} PRIVATE ${ARG_OUTPUT})
endfunction()

# kubrin_translated_file(TARGET target MODE desktop|xml TEMPLATE file PO_DIR dir OUTPUT file [LANGUAGES])
# Writes the template with the translations of every language in
# <dir>/LINGUAS added, by msgfmt itself. LANGUAGES: a metainfo, which also
# lists the languages with how much of each is translated.
function(kubrin_translated_file)
    cmake_parse_arguments(ARG "LANGUAGES" "TARGET;MODE;TEMPLATE;PO_DIR;OUTPUT" "" ${ARGN})
    file(STRINGS ${ARG_PO_DIR}/LINGUAS languages REGEX "^[^#]")
    list(TRANSFORM languages PREPEND ${ARG_PO_DIR}/ OUTPUT_VARIABLE catalogs)
    list(TRANSFORM catalogs APPEND .po)
    get_filename_component(folder ${ARG_OUTPUT} DIRECTORY)
    set(languages_step)
    set(rules)
    if(ARG_MODE STREQUAL xml)
        # msgfmt takes a metainfo's rules from appstream's (gettext's own
        # leave the release notes out), so they are the build's too.
        find_file(KUBRIN_METAINFO_ITS metainfo.its PATHS /usr/share/gettext/its NO_DEFAULT_PATH REQUIRED)
        set(rules ${KUBRIN_METAINFO_ITS})
    endif()
    if(ARG_LANGUAGES)
        set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/metainfo_languages.cmake)
        set(languages_step COMMAND ${CMAKE_COMMAND} -DMSGFMT=${MSGFMT_EXECUTABLE} -DPO_DIR=${ARG_PO_DIR}
                                   -DFILE=${ARG_OUTPUT} -P ${script})
    endif()
    add_custom_command(OUTPUT ${ARG_OUTPUT}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${MSGFMT_EXECUTABLE} --${ARG_MODE} --template=${ARG_TEMPLATE} -d ${ARG_PO_DIR} --output-file=${ARG_OUTPUT}
        ${languages_step}
        DEPENDS ${ARG_TEMPLATE} ${ARG_PO_DIR}/LINGUAS ${catalogs} ${script} ${rules}
        VERBATIM)
    target_sources(${ARG_TARGET} PRIVATE ${ARG_OUTPUT})
endfunction()

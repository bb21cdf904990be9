# Adds to the metainfo a <languages> element: each shipped language with the
# share of the game's texts its catalog translates. The catalogs stay the
# game's own, so software centres learn the languages from here.
#   cmake -DMSGFMT=<msgfmt> -DPO_DIR=<po folder> -DFILE=<metainfo> -P metainfo_languages.cmake
file(STRINGS ${PO_DIR}/LINGUAS languages REGEX "^[^#]")
set(block "  <languages>\n")
foreach(language ${languages})
    # The counts are read in msgfmt's English, whatever the builder's locale.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C LANGUAGE=
                            ${MSGFMT} --statistics --output-file=/dev/null ${PO_DIR}/${language}.po
                    ERROR_VARIABLE statistics COMMAND_ERROR_IS_FATAL ANY)
    set(counts)
    foreach(kind translated fuzzy untranslated)
        set(count 0)
        if(statistics MATCHES "([0-9]+) ${kind}")
            set(count ${CMAKE_MATCH_1})
        endif()
        list(APPEND counts ${count})
    endforeach()
    list(GET counts 0 translated)
    string(REPLACE ";" "+" all "${counts}")
    math(EXPR percentage "100 * ${translated} / (${all})")
    string(APPEND block "    <lang percentage=\"${percentage}\">${language}</lang>\n")
endforeach()
string(APPEND block "  </languages>\n")
file(READ ${FILE} metainfo)
string(REPLACE "</component>" "${block}</component>" metainfo "${metainfo}")
file(WRITE ${FILE} "${metainfo}")

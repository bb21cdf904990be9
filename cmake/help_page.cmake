# Run by kubrin_help_page: translates the help page into one language with
# itstool, then marks the page as written in that language.
# -DITSTOOL= -DPAGE= -DRULES= -DCATALOG= -DLANGUAGE= -DOUTPUT=
execute_process(COMMAND ${ITSTOOL} -i ${RULES} -m ${CATALOG} -l ${LANGUAGE} -o ${OUTPUT}.part ${PAGE}
                RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "itstool could not translate ${PAGE} into ${LANGUAGE}")
endif()
file(READ ${OUTPUT}.part page)
file(REMOVE ${OUTPUT}.part)

# The page is read as HTML, where a language tag has a hyphen (pt-BR) and
# the XML declaration itstool adds has no place.
string(REPLACE "_" "-" tag ${LANGUAGE})
string(REGEX REPLACE "^<\\?xml [^>]*\\?>\n" "" page "${page}")
set(english "lang=\"en\" xml:lang=\"en\"")
string(FIND "${page}" "${english}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "${PAGE} does not say it is English: ${english}")
endif()
string(REPLACE "${english}" "lang=\"${tag}\" xml:lang=\"${tag}\"" page "${page}")
file(WRITE ${OUTPUT} "${page}")

# The warnings every target of ours is built with, here and in the web page's build.
option(KUBRIN_WERROR "Treat compiler warnings as errors" OFF)

function(kubrin_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra $<$<BOOL:${KUBRIN_WERROR}>:-Werror>)
endfunction()

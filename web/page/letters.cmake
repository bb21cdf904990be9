# Run by the page's build: every letter the catalogs hold, in one file for
# the font cutter. -DINPUTS=files -DOUTPUT=file
file(WRITE ${OUTPUT} "")
foreach(input ${INPUTS})
    file(READ ${input} text)
    file(APPEND ${OUTPUT} "${text}")
endforeach()

# Run by the page's build: the files INPUTS one after the other in OUTPUT.
# -DINPUTS=files -DOUTPUT=file
file(WRITE ${OUTPUT} "")
foreach(input ${INPUTS})
    file(READ ${input} text)
    file(APPEND ${OUTPUT} "${text}")
endforeach()

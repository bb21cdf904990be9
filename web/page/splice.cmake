# Run by the page's build: the page with the controls' markup in its place.
# -DPAGE=file -DCONTROLS=file -DOUTPUT=file
file(READ ${PAGE} page)
file(READ ${CONTROLS} controls)
string(REPLACE "<!-- the controls -->\n" "${controls}" page "${page}")
file(WRITE ${OUTPUT} "${page}")

# Run by the page's build: the page with the controls' markup and the
# pictures' preloads in their places.
# -DPAGE=file -DCONTROLS=file -DPRELOADS=file -DOUTPUT=file
file(READ ${PAGE} page)
file(READ ${CONTROLS} controls)
file(READ ${PRELOADS} preloads)
string(REPLACE "<!-- the controls -->\n" "${controls}" page "${page}")
string(REPLACE "<!-- the pictures' preloads -->\n" "${preloads}" page "${page}")
file(WRITE ${OUTPUT} "${page}")

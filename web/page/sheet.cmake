# Run by the page's build: the pictures' sheet at one density, as the recipe
# the markup's writer made says, from the window's own pictures.
# -DRECIPE=file -DPICTURES=folder -DDENSITY=1|2 -DCONVERT=program -DOUTPUT=file
file(STRINGS ${RECIPE} lines)
list(POP_FRONT lines size)
separate_arguments(size)
list(GET size 0 width)
list(GET size 1 height)
math(EXPR width "${width} * ${DENSITY}")
math(EXPR height "${height} * ${DENSITY}")
if(DENSITY EQUAL 1)
    set(suffix "")
else()
    set(suffix "@${DENSITY}x")
endif()
set(arguments -size ${width}x${height} xc:none)
foreach(line ${lines})
    separate_arguments(line)
    list(GET line 0 name)
    list(GET line 1 x)
    list(GET line 2 box_width)
    list(GET line 3 box_height)
    list(GET line 4 fit)
    list(GET line 5 white)
    math(EXPR x "${x} * ${DENSITY}")
    math(EXPR box_width "${box_width} * ${DENSITY}")
    math(EXPR box_height "${box_height} * ${DENSITY}")
    # As the window paints them: a sprite's pure white is transparent, and
    # a stretched picture is smoothed to its box.
    set(picture ${PICTURES}/${name}${suffix}.bmp)
    if(white STREQUAL "keyed")
        list(APPEND picture -transparent "#ffffff")
    endif()
    if(fit STREQUAL "stretched")
        list(APPEND picture -resize ${box_width}x${box_height}!)
    endif()
    list(APPEND arguments "(" ${picture} ")" -geometry +${x}+0 -composite)
endforeach()
# WebP without loss: every pixel that shows as drawn.
execute_process(COMMAND ${CONVERT} ${arguments} -depth 8
                        -define webp:lossless=true -define webp:method=6 ${OUTPUT}
                COMMAND_ERROR_IS_FATAL ANY)

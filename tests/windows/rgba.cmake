# Writes a picture's pixels as ImageMagick decodes them, 8-bit RGBA rows from the top, as the
# bytes of a C array: cmake -DCONVERT=... -DPICTURE=... -DOUTPUT=... -P rgba.cmake
execute_process(COMMAND ${CONVERT} ${PICTURE} -depth 8 rgba:${OUTPUT}.rgba RESULT_VARIABLE status)
if(status)
    message(FATAL_ERROR "ImageMagick cannot decode ${PICTURE}")
endif()
file(READ ${OUTPUT}.rgba hex HEX)
file(REMOVE ${OUTPUT}.rgba)
string(REGEX REPLACE "(..)" "0x\\1," bytes "${hex}")
file(WRITE ${OUTPUT} "${bytes}\n")

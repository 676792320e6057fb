# The rules the window, the Windows window and the page all follow, written once in plain C++
# (no toolkit, no system API) so that each of them links the same definition.
add_library(plimsms_rules STATIC
    ${CMAKE_CURRENT_LIST_DIR}/texts.cpp ${CMAKE_CURRENT_LIST_DIR}/texts.h
    ${CMAKE_CURRENT_LIST_DIR}/stretch.cpp ${CMAKE_CURRENT_LIST_DIR}/stretch.h
    ${CMAKE_CURRENT_LIST_DIR}/glyphkey.cpp ${CMAKE_CURRENT_LIST_DIR}/glyphkey.h
    ${CMAKE_CURRENT_LIST_DIR}/words.h
    ${CMAKE_CURRENT_LIST_DIR}/caret.h
)
target_include_directories(plimsms_rules PUBLIC ${PROJECT_SOURCE_DIR})

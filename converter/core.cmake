# The converter's catalogue, number text and conversion: a library without widgets.
add_library(mensoray_core STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Unitmanager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NumberText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Conversion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Unitmanager.h
  ${CMAKE_CURRENT_LIST_DIR}/NumberText.h
  ${CMAKE_CURRENT_LIST_DIR}/Conversion.h
  ${CMAKE_CURRENT_LIST_DIR}/Errors.h)
target_include_directories(mensoray_core PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(mensoray_core PUBLIC Qt6::Core LibXml2::LibXml2)

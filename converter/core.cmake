# The converter's catalogue, number text and conversion: a library without widgets.
add_library(mensoray_core STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Unitmanager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NumberText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Conversion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SafeFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Unitmanager.h
  ${CMAKE_CURRENT_LIST_DIR}/NumberText.h
  ${CMAKE_CURRENT_LIST_DIR}/Conversion.h
  ${CMAKE_CURRENT_LIST_DIR}/SafeFile.h
  ${CMAKE_CURRENT_LIST_DIR}/FileCalls.h
  ${CMAKE_CURRENT_LIST_DIR}/Errors.h)
target_include_directories(mensoray_core PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(mensoray_core PUBLIC Qt6::Core LibXml2::LibXml2)

# The readable table of the default catalogue, and the tool that writes Unit.XML from it
# (built, never installed).
add_library(mensoray_default_catalogue STATIC
  ${CMAKE_CURRENT_LIST_DIR}/tools/DefaultCatalogue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tools/DefaultCatalogue.h)
target_include_directories(mensoray_default_catalogue PUBLIC ${CMAKE_CURRENT_LIST_DIR}/tools)
target_link_libraries(mensoray_default_catalogue PUBLIC mensoray_core)

add_executable(make_default_catalogue ${CMAKE_CURRENT_LIST_DIR}/tools/make_default_catalogue.cpp)
target_link_libraries(make_default_catalogue PRIVATE mensoray_default_catalogue)


# Tests of the converter's catalogue, number text, conversion and catalogue file.
add_executable(mensoray_core_tests
  ${CMAKE_CURRENT_LIST_DIR}/core/Support.h
  ${CMAKE_CURRENT_LIST_DIR}/core/NumberTextTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core/ConversionTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core/CatalogueTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core/CatalogueFileTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core/SafeFileTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/core/DefaultCatalogueTest.cpp)
target_link_libraries(mensoray_core_tests PRIVATE mensoray_core mensoray_default_catalogue GTest::gtest_main)
target_compile_definitions(mensoray_core_tests PRIVATE
  MENSORAY_TEST_DATA="${CMAKE_CURRENT_LIST_DIR}/core/data"
  MENSORAY_DEFAULT_CATALOGUE="${CMAKE_SOURCE_DIR}/converter/Unit.XML")
gtest_discover_tests(mensoray_core_tests DISCOVERY_MODE PRE_TEST
  PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)

# Tests of the converter's main window and entry routine (offscreen).
add_executable(mensoray_window_tests
  ${CMAKE_CURRENT_LIST_DIR}/window/main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/Fixtures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/ControlsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/DesignTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/ConversionTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/CommandsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/EntryTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/DialogDesignTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/EditingTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window/OptionsTest.cpp
)
target_include_directories(mensoray_window_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/window)
target_link_libraries(mensoray_window_tests PRIVATE mensoray_window Qt6::Test GTest::gtest)
gtest_discover_tests(mensoray_window_tests
  DISCOVERY_MODE PRE_TEST
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

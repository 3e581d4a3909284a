# The converter's window and the program Mensoray.
add_library(mensoray_window STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Anchors.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Application.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Design.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Entry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ListBox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MessageBoxes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Option.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StatusBar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TabControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextLines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UnitOpt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UnitTypeOpt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UpDown.cpp
)
target_include_directories(mensoray_window PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(mensoray_window PUBLIC mensoray_core Qt6::Widgets)

add_executable(Mensoray ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(Mensoray PRIVATE mensoray_window)

# The program reads and writes Unit.XML in its own folder. Start it with the default catalogue,
# but never overwrite a catalogue that is already there: it may hold the user's saved edits.
if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/Unit.XML)
  add_custom_command(TARGET Mensoray POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_CURRENT_LIST_DIR}/Unit.XML -DDST=$<TARGET_FILE_DIR:Mensoray>/Unit.XML
            -P ${CMAKE_CURRENT_LIST_DIR}/CopyIfAbsent.cmake
    VERBATIM)
endif()

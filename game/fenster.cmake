# The game window (Qt): draws what the engine decides and feeds it the
# players' input. Kept apart from the engine target, which stays Qt-free.
add_library(kegelhatz_spielfenster STATIC
  ${CMAKE_CURRENT_LIST_DIR}/fenster/tform1.h
  ${CMAKE_CURRENT_LIST_DIR}/fenster/tform1.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fenster/tform1_anzeige.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fenster/tform1_eingabe.cpp
)
set_target_properties(kegelhatz_spielfenster PROPERTIES AUTOMOC ON)
target_include_directories(kegelhatz_spielfenster PUBLIC ${CMAKE_CURRENT_LIST_DIR}/fenster)
target_link_libraries(kegelhatz_spielfenster PUBLIC kegelhatz_engine kegelhatz_toolkit Qt6::Widgets)

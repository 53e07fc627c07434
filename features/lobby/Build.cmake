# Where the lobby's screenshot tests find their committed references and put what they drew.
if(RUVO_TESTS AND TARGET ${RUVO_AREA_TESTS})
  target_compile_definitions(${RUVO_AREA_TESTS} PRIVATE
    RUVO_LOBBY_REFERENCES="${PROJECT_SOURCE_DIR}/features/lobby/testdata"
    RUVO_LOBBY_TESTDATA="${PROJECT_SOURCE_DIR}/features/lobby/testdata"
    RUVO_LOBBY_SCREENSHOTS="${PROJECT_BINARY_DIR}/screenshots")
endif()

# The committed reference frames of the friends screens' screenshot tests, and where they put what they drew.
if(RUVO_TESTS AND TARGET ${RUVO_AREA_TESTS})
  target_compile_definitions(${RUVO_AREA_TESTS} PRIVATE RUVO_FRIENDS_TESTDATA="${RUVO_FOLDER}/testdata"
                             RUVO_FRIENDS_SCREENSHOTS="${PROJECT_BINARY_DIR}/screenshots")
endif()

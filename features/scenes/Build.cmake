if(RUVO_TESTS AND TARGET ${RUVO_AREA_TESTS})
  # The committed reference frames of the scene screenshot tests, and where they put what they drew.
  target_compile_definitions(${RUVO_AREA_TESTS} PRIVATE RUVO_SCENES_TESTDATA="${RUVO_FOLDER}/testdata"
                             RUVO_SCENES_SCREENSHOTS="${PROJECT_BINARY_DIR}/screenshots")
endif()

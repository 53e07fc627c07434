if(RUVO_TESTS AND TARGET ${RUVO_AREA_TESTS})
  # The committed reference images of the economy's screenshot tests, and where they put what they drew.
  target_compile_definitions(${RUVO_AREA_TESTS} PRIVATE RUVO_ECONOMY_TESTDATA="${RUVO_FOLDER}/testdata"
                             RUVO_ECONOMY_SCREENSHOTS="${PROJECT_BINARY_DIR}/screenshots")
endif()

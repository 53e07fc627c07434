# The committed reference frames of the harvest board's screenshot test, and where it puts what it drew.
if(RUVO_TESTS AND TARGET ${RUVO_AREA_TESTS})
  target_compile_definitions(${RUVO_AREA_TESTS} PRIVATE RUVO_HARVEST_TESTDATA="${RUVO_FOLDER}/testdata"
                             RUVO_HARVEST_SCREENSHOTS="${PROJECT_BINARY_DIR}/screenshots")
endif()

if(RUVO_TESTS AND TARGET ${RUVO_AREA_TESTS})
  # The committed reference frames of the banner's screenshot tests, and where they put what they drew.
  target_compile_definitions(${RUVO_AREA_TESTS} PRIVATE RUVO_ADS_TESTDATA="${RUVO_FOLDER}/testdata"
                             RUVO_ADS_SCREENSHOTS="${PROJECT_BINARY_DIR}/screenshots")
endif()

if(RUVO_TESTS AND TARGET ${RUVO_AREA_TESTS})
  # The committed reference frames of the widget screenshot tests, and where they put what they drew.
  target_compile_definitions(${RUVO_AREA_TESTS} PRIVATE RUVO_WIDGETS_TESTDATA="${RUVO_FOLDER}/testdata"
                             RUVO_WIDGETS_SCREENSHOTS="${PROJECT_BINARY_DIR}/screenshots")
endif()
# The text field's name rule: Unicode letters and their case.
target_link_libraries(${RUVO_AREA_LIB} PRIVATE ICU::uc)

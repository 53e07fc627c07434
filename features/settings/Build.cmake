# Where the settings screen's screenshot tests find their committed references and put what they drew.
if(RUVO_TESTS AND TARGET ${RUVO_AREA_TESTS})
  target_compile_definitions(${RUVO_AREA_TESTS} PRIVATE
    RUVO_SETTINGS_REFERENCES="${PROJECT_SOURCE_DIR}/features/settings/testdata"
    RUVO_SETTINGS_SCREENSHOTS="${PROJECT_BINARY_DIR}/screenshots")
endif()

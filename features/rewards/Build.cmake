# Where the reward screens' screenshot tests find their committed references and put what they drew.
if(RUVO_TESTS AND TARGET ${RUVO_AREA_TESTS})
  target_compile_definitions(${RUVO_AREA_TESTS} PRIVATE RUVO_REWARDS_TESTDATA="${RUVO_FOLDER}/testdata"
                             RUVO_REWARDS_SCREENSHOTS="${PROJECT_BINARY_DIR}/screenshots")
endif()

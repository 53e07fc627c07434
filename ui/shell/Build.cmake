# Where the shell's screenshot tests put what they drew, for people to look at.
if(RUVO_TESTS AND TARGET ${RUVO_AREA_TESTS})
  target_compile_definitions(${RUVO_AREA_TESTS} PRIVATE RUVO_SHELL_SCREENSHOTS="${PROJECT_BINARY_DIR}/screenshots")
endif()

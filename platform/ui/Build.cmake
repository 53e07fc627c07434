# The UI toolkit: glyphs and text metrics through FreeType, screenshots through libpng.
find_package(Freetype REQUIRED)
find_package(PNG REQUIRED)
target_link_libraries(${RUVO_AREA_LIB} PUBLIC Freetype::Freetype PNG::PNG)

if(RUVO_TESTS AND TARGET ${RUVO_AREA_TESTS})
  # The committed reference screenshots the screenshot tests compare against, and where they put what they drew.
  target_compile_definitions(${RUVO_AREA_TESTS} PRIVATE RUVO_UI_TESTDATA="${RUVO_FOLDER}/testdata"
                             RUVO_UI_SCREENSHOTS="${PROJECT_BINARY_DIR}/screenshots")
endif()

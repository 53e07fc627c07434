# The UI toolkit: glyphs and text metrics through FreeType, screenshots through libpng, the desktop window
# (DesktopWindow, WindowRenderBackend) through SDL2. Only those two files include SDL; the null and software back
# ends do not use it.
find_package(Freetype REQUIRED)
find_package(PNG REQUIRED)
find_package(SDL2 REQUIRED)
target_link_libraries(${RUVO_AREA_LIB} PUBLIC Freetype::Freetype PNG::PNG)
target_link_libraries(${RUVO_AREA_LIB} PRIVATE SDL2::SDL2)

if(RUVO_TESTS AND TARGET ${RUVO_AREA_TESTS})
  # The committed reference screenshots the screenshot tests compare against, and where they put what they drew.
  target_compile_definitions(${RUVO_AREA_TESTS} PRIVATE RUVO_UI_TESTDATA="${RUVO_FOLDER}/testdata"
                             RUVO_UI_SCREENSHOTS="${PROJECT_BINARY_DIR}/screenshots")
  # The window tests send the window events of their own (touches, odd sizes, other windows) through SDL.
  target_link_libraries(${RUVO_AREA_TESTS} PRIVATE SDL2::SDL2)
endif()

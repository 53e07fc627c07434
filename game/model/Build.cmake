# The application's text resources (game/model/resources/...) are compiled into the program, so a build
# always carries them: each file becomes a byte array in one generated source, found by TextResources::Load
# under its path below resources/ without the extension ("Localization/en/LocalizationContent").
file(GLOB_RECURSE _ruvo_text_resources CONFIGURE_DEPENDS ${RUVO_FOLDER}/resources/*)
list(SORT _ruvo_text_resources)
set(_ruvo_arrays "")
set(_ruvo_table "")
set(_ruvo_index 0)
foreach(_ruvo_file IN LISTS _ruvo_text_resources)
  file(RELATIVE_PATH _ruvo_name ${RUVO_FOLDER}/resources ${_ruvo_file})
  string(REGEX REPLACE "\\.[^./]*$" "" _ruvo_name "${_ruvo_name}")
  file(READ ${_ruvo_file} _ruvo_hex HEX)
  string(LENGTH "${_ruvo_hex}" _ruvo_length)
  math(EXPR _ruvo_length "${_ruvo_length} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," _ruvo_bytes "${_ruvo_hex}")
  string(APPEND _ruvo_arrays "const unsigned char Resource${_ruvo_index}[] = {${_ruvo_bytes}0x00};\n")
  string(APPEND _ruvo_table "    {\"${_ruvo_name}\", {reinterpret_cast<const char*>(Resource${_ruvo_index}), ${_ruvo_length}}},\n")
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_ruvo_file})
  math(EXPR _ruvo_index "${_ruvo_index} + 1")
endforeach()
set(_ruvo_out ${PROJECT_BINARY_DIR}/generated/text_resources/EmbeddedTextResources.cpp)
file(WRITE ${_ruvo_out}.new
  "// Generated from game/model/resources by game/model/Build.cmake; do not edit.\n"
  "#include \"game/model/TextResources.h\"\n\n"
  "namespace ruvo::TextResources::detail {\nnamespace {\n${_ruvo_arrays}} // namespace\n\n"
  "const EmbeddedResource EmbeddedResources[] = {\n${_ruvo_table}    {{}, {}}};\n"
  "const std::size_t EmbeddedResourceCount = ${_ruvo_index};\n\n"
  "} // namespace ruvo::TextResources::detail\n")
configure_file(${_ruvo_out}.new ${_ruvo_out} COPYONLY)
target_sources(${RUVO_AREA_LIB} PRIVATE ${_ruvo_out})

# The development server's executable: a one-line main over the area library (the library holds
# everything, so the tests and the fuzz target reach the same code).
set(_devserver_main ${PROJECT_BINARY_DIR}/generated/DevServerEntry.cpp)
file(GENERATE OUTPUT ${_devserver_main} CONTENT
  "#include \"devserver/DevServerMain.h\"\nint main(int argc, char** argv) { return ruvo::devserver::DevServerMain(argc, argv); }\n")
add_executable(ruvo-devserver ${_devserver_main})
target_link_libraries(ruvo-devserver PRIVATE ${RUVO_AREA_LIB})

find_package(PkgConfig REQUIRED)
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
target_link_libraries(${RUVO_AREA_LIB} PUBLIC PkgConfig::SQLITE3)

if(RUVO_TESTS)
  # The conformance check with the reference realtime client and server libraries (pinned in
  # devserver/conformance/package-lock.json, installed by scripts/setup).
  find_program(NODE_PROGRAM node)
  if(NODE_PROGRAM AND EXISTS ${RUVO_FOLDER}/conformance/conformance.js)
    add_test(NAME devserver_conformance
             COMMAND ${NODE_PROGRAM} ${RUVO_FOLDER}/conformance/conformance.js $<TARGET_FILE:ruvo-devserver>
             WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
    set_tests_properties(devserver_conformance PROPERTIES TIMEOUT 120)
  endif()
  if(TARGET ${RUVO_AREA_TESTS})
    # The tests start the executable for the signal and restart checks.
    add_dependencies(${RUVO_AREA_TESTS} ruvo-devserver)
    target_compile_definitions(${RUVO_AREA_TESTS} PRIVATE RUVO_DEVSERVER_PROGRAM="$<TARGET_FILE:ruvo-devserver>")
  endif()
endif()

# The store cross-check test (core/economy/StoreCrossCheckTest.cpp) compares our bytes for the store
# and its listings, purchase requests, equipped vanity items, the piggy bank and subscriptions with
# the reference Protocol Buffers library. Test-only: the library and the generated code go into the
# core test binary and nothing else.
if(TARGET ${RUVO_AREA_TESTS})
  find_package(Protobuf REQUIRED)
  set(_ruvo_store_proto_out ${PROJECT_BINARY_DIR}/generated/store_crosscheck)
  file(MAKE_DIRECTORY ${_ruvo_store_proto_out})
  protobuf_generate(TARGET ${RUVO_AREA_TESTS} LANGUAGE cpp OUT_VAR _ruvo_store_proto_files
                    PROTOS ${RUVO_FOLDER}/StoreCrossCheck.proto
                    PROTOC_OUT_DIR ${_ruvo_store_proto_out})
  # Generated code is not ours to keep warning-free.
  set_source_files_properties(${_ruvo_store_proto_files} PROPERTIES COMPILE_OPTIONS "-w")
  target_include_directories(${RUVO_AREA_TESTS} PRIVATE ${_ruvo_store_proto_out})
  target_link_libraries(${RUVO_AREA_TESTS} PRIVATE protobuf::libprotobuf)
endif()

# The replaced global allocation functions (GlobalAllocation.cpp) are not part of the platform
# library, where every program linking it would pick them up: the host and the benchmark programs
# link them as the object library `ruvo_allocation_functions`. Sanitized and fuzz builds have none
# (the sanitizers must see every allocation), so the programs link `$<TARGET_NAME_IF_EXISTS:...>`.
set(_ruvo_global_allocation ${RUVO_FOLDER}/GlobalAllocation.cpp)
get_target_property(_ruvo_platform_sources ${RUVO_AREA_LIB} SOURCES)
list(REMOVE_ITEM _ruvo_platform_sources ${_ruvo_global_allocation})
set_property(TARGET ${RUVO_AREA_LIB} PROPERTY SOURCES ${_ruvo_platform_sources})
if(NOT RUVO_SANITIZE AND NOT RUVO_EXTRA_SANITIZER AND NOT RUVO_FUZZ)
  add_library(ruvo_allocation_functions OBJECT ${_ruvo_global_allocation})
  target_link_libraries(ruvo_allocation_functions PUBLIC ${RUVO_AREA_LIB})
endif()

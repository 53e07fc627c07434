# Read by CTest after the discovered app_tests: the whole game through the window takes longer than the other
# tests' 300 s on a loaded machine (measured: 180 s alone, 286 s beside the two other window tests under ctest -j 3).
set_tests_properties(WindowRoad.AGuestPlaysAWholeGameWithTheMouseAndTheSheetsMatchTheServers PROPERTIES TIMEOUT 720)

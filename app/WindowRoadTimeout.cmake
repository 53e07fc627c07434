# Read by CTest after the discovered app_tests: the whole game through the window takes longer than the other
# tests' 300 s on a loaded machine (measured: 180 s alone, 270 s to 299 s beside the other window tests under
# ctest -j 3; with the realtime channel dropped mid-game 279 s to 299 s, with the server restarted mid-game 301 s to
# 319 s, alone or beside one other window test; the game that also waits for the opponent's replay 234 s alone on a
# machine shared with other builds). The returning player's three windows: 135 s to 139 s alone.
set_tests_properties(WindowRoad.AGuestPlaysAWholeGameWithTheMouseAndTheSheetsMatchTheServers
  WindowRoad.AReturningPlayerSeesTheLobbyAndFindsAHalfPlayedTurnAfterClosingTheWindow
  WindowRoad.TheGameGoesOnWhenTheRealtimeChannelDropsMidGame
  WindowRoad.TheOpponentsLastRollIsReplayedOnTheWindowsBoard
  WindowRoad.TheGameGoesOnWhenTheServerRestartsMidGame PROPERTIES TIMEOUT 720)
# Each window test runs an X server, the window drawn in software, the development server, the scripted opponent and
# the person: CTest counts it as four processors, so that a full run does not start them all at once (thirteen at
# once starved them: every window and scripted game stalled until its time-out).
set_tests_properties(WindowRoad.AGuestLogsInWithTheMouseAndTheFirstGameOpensOverTheLoadingScreen
  WindowRoad.ANewPlayerPlaysTheFirstGameWithTheMouseAndReachesTheLobby
  WindowRoad.AGuestPlaysAWholeGameWithTheMouseAndTheSheetsMatchTheServers
  WindowRoad.AReturningPlayerSeesTheLobbyAndFindsAHalfPlayedTurnAfterClosingTheWindow
  WindowRoad.TheGameGoesOnWhenTheRealtimeChannelDropsMidGame
  WindowRoad.TheOpponentsLastRollIsReplayedOnTheWindowsBoard
  WindowRoad.TheGameGoesOnWhenTheServerRestartsMidGame PROPERTIES PROCESSORS 4)

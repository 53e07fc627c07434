# The game record of a scripted run, checked against a scoring table of its own: the client and the
# server share their rules code, so comparing their sheets with each other cannot catch a rule that
# both get wrong.
#
#   awk -v games=N -f scripts/game-record.awk SERVER-GAMES CLIENT.out...
#
# SERVER-GAMES is the output of `ruvo-devserver --print-games`; each CLIENT.out the output of one
# scripted client (its player's name is the file's name without ".out"). Prints every game in play
# order: each turn with its rolls, the dice kept between them, the cell and its points (and a
# five-of-a-kind bonus), each player's upper section and its bonus, the sheets as the server has them
# and the winner. Exits 1 when the server does not hold N games, a game is not over, a turn is missing
# or scores otherwise than the table says, the clients or the table disagree with the server's sheet
# or total, or the server or a client names another result.
#
# The table (the classic sheet, cells in order): Ones to Sixes score the dice of their face; three and
# four of a kind the sum of all dice when that many show one face; a full house 25 (three of one face
# and two of another: five alike is none); a small straight 30 (four faces in a row), a large one 40
# (five); five of a kind 50; chance the sum. A five of a kind scored in another cell once the
# five-of-a-kind cell holds points carries a bonus of 50 in that cell. The upper section (Ones to
# Sixes, each cell counted without a bonus it holds) earns 35 more at 63 or more.

function score(d, category,   i, count, sum, most, three, two, run, longest) {
  split("", count)
  sum = 0; most = 0
  for (i = 1; i <= 5; i++) { count[d[i]]++; sum += d[i] }
  for (i = 1; i <= 6; i++) if (count[i] > most) most = count[i]
  if (category in face) return face[category] * count[face[category]]
  if (category == "ThreeOfAKind") return most >= 3 ? sum : 0
  if (category == "FourOfAKind") return most >= 4 ? sum : 0
  if (category == "FullHouse") {
    three = 0; two = 0
    for (i = 1; i <= 6; i++) { if (count[i] == 3) three = 1; if (count[i] == 2) two = 1 }
    return three && two ? 25 : 0
  }
  if (category == "SmallStraight" || category == "LargeStraight") {
    run = 0; longest = 0
    for (i = 1; i <= 6; i++) { run = count[i] ? run + 1 : 0; if (run > longest) longest = run }
    if (category == "LargeStraight") return longest >= 5 ? 40 : 0
    return longest >= 4 ? 30 : 0
  }
  if (category == "Quintara") return most == 5 ? 50 : 0
  if (category == "Chance") return sum
  return -1
}

function sheet_of(g, who,   i, text) {
  text = ""
  for (i = 1; i <= 13; i++) text = text (i > 1 ? "," : "") (((g, who, i) in cell) ? cell[g, who, i] : "-")
  return text
}

function player_of(file) {
  sub(/.*\//, "", file)
  sub(/\.out$/, "", file)
  return file
}

BEGIN {
  split("Ones Twos Threes Fours Fives Sixes ThreeOfAKind FourOfAKind FullHouse SmallStraight LargeStraight Quintara Chance", names, " ")
  for (i = 1; i <= 13; i++) cell_of[names[i]] = i
  for (i = 1; i <= 6; i++) face[names[i]] = i
  bad = 0
}

# The server's games:  game ID status STATUS version N [winner NAME]  /  player NAME score S sheet CELLS
FILENAME ~ /server-games/ && $1 == "game" {
  g = $2; status[g] = $4; winner[g] = ($7 == "winner") ? $8 : ""; order[++server_games] = g
  next
}
FILENAME ~ /server-games/ && $1 == "player" {
  server_sheet[g, $2] = $6; server_total[g, $2] = $4; players[g] = players[g] " " $2
  next
}
FILENAME ~ /server-games/ { next }

# The clients' lines (app/automation/ScriptedPlayer.h). A turn is kept once even when both a killed
# client and its restarted self reported it.
$1 == "turn" { if (!(($2, $3) in turn)) turn[$2, $3] = $0; next }
$1 == "sheet" { client_sheets[$2, $3] = client_sheets[$2, $3] " " $4; client_count[$2, $3]++; next }
$1 == "result" { results[$2] = results[$2] " " player_of(FILENAME) ":" $3; next }

END {
  if (server_games != games) { printf "%d games on the server, %d expected\n", server_games, games; bad = 1 }
  for (n = 1; n <= server_games; n++) {
    g = order[n]
    split(substr(players[g], 2), ps, " ")
    printf "game %d of %d (%s): %s against %s, %s\n", n, server_games, g, ps[1], ps[2], status[g]
    if (status[g] != "Won" && status[g] != "Tied") { printf "  the game is %s, not over\n", status[g]; bad = 1 }
    printf "  turn %-8s %-62s %-14s %s\n", "player", "rolls, and the dice kept for the next", "cell", "points"
    # Both players fill 13 cells: 26 turns.
    for (t = 1; ((g, t) in turn) || t <= 26; t++) {
      if (!((g, t) in turn)) { printf "  %3d  NO CLIENT REPORTED THIS TURN\n", t; bad = 1; continue }
      fields = split(turn[g, t], f, " ")
      who = f[4]; shown = ""; bonus = 0; category = ""; points = ""; split("", d)
      for (i = 5; i <= fields; i++) {
        if (f[i] == "roll") { split(f[i + 1], d, ","); v = f[++i]; gsub(",", " ", v); shown = shown "[" v "] " }
        else if (f[i] == "keep") { v = f[++i]; gsub(",", " ", v); shown = shown "keep " v " " }
        else if (f[i] == "cell") category = f[++i]
        else if (f[i] == "score") points = f[++i]
        else if (f[i] == "bonus") bonus = f[++i]
        else i++
      }
      expected = score(d, category)
      five_cell = (g, who, cell_of["Quintara"]) in cell ? cell[g, who, cell_of["Quintara"]] : 0
      expected_bonus = (score(d, "Quintara") == 50 && category != "Quintara" && five_cell > 0) ? 50 : 0
      note = ""
      if (expected < 0) { note = note "  NO SUCH CELL"; bad = 1 }
      if (points != expected) { note = note "  SCORE DISAGREES (the table: " expected ")"; bad = 1 }
      if (bonus != expected_bonus) { note = note "  BONUS DISAGREES (the table: " expected_bonus ")"; bad = 1 }
      if ((g, who, cell_of[category]) in cell) { note = note "  CELL SCORED TWICE"; bad = 1 }
      cell[g, who, cell_of[category]] = expected + expected_bonus
      printf "  %3d  %-8s %-62s %-14s %3s%s%s\n", t, who, shown, category, points, bonus ? " + bonus " bonus : "", note
    }
    best = -1; best_name = ""; tie = 0
    for (i = 1; i in ps; i++) {
      who = ps[i]; upper_sum = 0; sum = 0
      for (c = 1; c <= 13; c++) {
        if (!((g, who, c) in cell)) continue
        v = cell[g, who, c]; sum += v
        if (c <= 6) upper_sum += v > 49 ? v - 50 : v
      }
      upper_bonus = upper_sum >= 63 ? 35 : 0
      total = sum + upper_bonus
      printf "  %-8s upper section %d: %s\n", who, upper_sum, upper_bonus ? "bonus 35" : "no bonus (63 needed)"
      split(substr(client_sheets[g, who], 2), views, " ")
      agree = client_count[g, who] == 2 && views[1] == server_sheet[g, who] && views[2] == server_sheet[g, who]
      table = sheet_of(g, who) == server_sheet[g, who] && total == server_total[g, who]
      printf "  %-8s %-40s total %4s  %s, %s\n", who, server_sheet[g, who], server_total[g, who],
        agree ? "both clients agree" : "CLIENTS DISAGREE (" substr(client_sheets[g, who], 2) ")",
        table ? "as the table scores it" : "THE TABLE SCORES " sheet_of(g, who) " total " total
      if (!agree || !table) bad = 1
      if (total > best) { best = total; best_name = who; tie = 0 } else if (total == best) tie = 1
    }
    printf "  result: %s\n", tie ? "a tie at " best : best_name " wins with " best
    if ((tie && status[g] != "Tied") || (!tie && winner[g] != best_name)) {
      printf "  THE SERVER SAYS %s %s\n", status[g], winner[g]; bad = 1
    }
    split(substr(results[g], 2), rs, " ")
    for (i = 1; i in rs; i++) {
      split(rs[i], r, ":")
      want = tie ? "tied" : (r[1] == best_name ? "won" : "lost")
      if (r[2] != want) { printf "  %s SAYS IT %s, NOT %s\n", r[1], r[2], want; bad = 1 }
    }
  }
  exit bad
}

#!/usr/bin/env bash
# Checks the sources for the rules a compiler cannot see: includes follow the folder order below,
# a class's functions and class-wide fields are defined in the folder of its header, and every
# class-wide field of a game header is in the world-state registry (records/WorldState.h) or
# exempted below with a reason.
# Usage: check-layers.sh [source root] prints one line per fault (file:line: what, rule) and fails
# when there is any; check-layers.sh --order prints the folders, lowest first.
set -euo pipefail

# The source folders, lowest first: a file includes its own folder and the folders above it in this
# table, never one below it. One line each: the folder, then why it stands there. A new folder
# takes its line here (and its place in CMakeLists.txt).
order_table="$(
  cat <<'EOF'
engine   the engine: knows nothing of the game
records  plain records and their class-wide lists: every game folder reads them
world    the map, its grid, routing and clock, the difficulty, the scene's shared handles
agents   the sites and the persons' agents: they stand and walk on the map
battles  battles between sites: their fighters are the sites' persons
saves    the snapshot of everything below it, the save slots and the settings panel
newgame  the game controller, the new-game wizard, world generation and founding: they save and load
ui       the player's panels, over everything
app      main()
EOF
)"
mapfile -t order < <(awk 'NF { print $1 }' <<<"$order_table")
if [ "${1:-}" = "--order" ]; then
  printf '%s\n' "${order[@]}"
  exit 0
fi
root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
cd "$root"

# Class-wide fields that are no game state: caches and tables built the same on first use. One
# line each: the field, a blank, the reason.
exempt="$(
  cat <<'EOF'
MyWork::ws the work-slot list of initWorkList, built the same on first use: a cache
SingletonScriptObject::instance the loaded data asset, the same for every game: an asset cache
EOF
)"

source_dirs=("${order[@]}")
game_dirs=()
for d in "${order[@]}"; do
  [ "$d" = engine ] || [ "$d" = app ] || game_dirs+=("$d")
done

existing() {
  local d
  for d in "$@"; do
    [ -d "$d" ] && printf '%s\n' "$d"
  done
  return 0
}

mapfile -t sources < <(existing "${source_dirs[@]}" | xargs -r -I{} find {} -type f \( -name '*.h' -o -name '*.cpp' \) | sort)
mapfile -t game_sources < <(existing "${game_dirs[@]}" | xargs -r -I{} find {} -type f \( -name '*.h' -o -name '*.cpp' \) | sort)
mapfile -t game_headers < <(printf '%s\n' "${game_sources[@]}" | grep '\.h$' || true)
# Top folders that hold sources but have no place in the order; the tests and benchmarks stand
# over everything and are not checked.
mapfile -t unplaced < <(find . -mindepth 2 -maxdepth 2 -type f \( -name '*.h' -o -name '*.cpp' \) -printf '%h\n' |
  sed 's|^\./||' | sort -u | grep -vxF -e tests -e bench -e build $(printf -- '-e %s ' "${order[@]}") || true)

faults="$(mktemp)"
fields="$(mktemp)"
trap 'rm -f "$faults" "$fields"' EXIT

for d in "${unplaced[@]}"; do
  printf '%s/: a source folder with no place in the folder order: add it to the table in scripts/check-layers.sh\n' "$d" >>"$faults"
done

# Includes: a file includes its own folder and the ones before it in the order. A class's
# functions and class-wide fields are defined in the folder of its header: a line at the left
# margin of a source that defines Class::member, Class.h being an include of another folder, is
# a fault.
if [ "${#sources[@]}" -gt 0 ]; then
  awk -v orderList="${order[*]}" -v unplacedList="${unplaced[*]}" '
    BEGIN {
      n = split(orderList, names, " ")
      for (i = 1; i <= n; ++i) rank[names[i]] = i
      chain = names[1]
      for (i = 2; i <= n; ++i) chain = chain " <- " names[i]
      m = split(unplacedList, u, " ")
      for (i = 1; i <= m; ++i) stray[u[i]] = 1
    }
    function lower(dir,   i, s) {
      s = names[1]
      for (i = 2; i < rank[dir]; ++i) s = s (i == rank[dir] - 1 ? " and " : ", ") names[i]
      return s
    }
    FNR == 1 { split(FILENAME, parts, "/"); own = parts[1]; split("", headerDir) }
    /^[ \t]*#[ \t]*include[ \t]*["<]/ {
      target = $0
      sub(/^[ \t]*#[ \t]*include[ \t]*["<]/, "", target)
      sub(/[">].*$/, "", target)
      k = split(target, tparts, "/")
      to = tparts[1]
      if (target ~ /(^|\/)\.\.(\/|$)/) {
        printf "%s:%d: includes \"%s\": an include names its file from the source root, never with ..\n", FILENAME, FNR, target
        next
      }
      if (to in stray) {
        printf "%s:%d: includes \"%s\": %s/ has no place in the folder order\n", FILENAME, FNR, target, to
        next
      }
      if (!(to in rank)) next
      base = tparts[k]
      if (base ~ /\.h$/) { sub(/\.h$/, "", base); headerDir[base] = to }
      if (rank[to] <= rank[own]) next
      if (rank[own] == 1)
        rule = own " includes no game folder"
      else
        rule = own " includes only " lower(own) " (" chain ")"
      printf "%s:%d: includes \"%s\": %s\n", FILENAME, FNR, target, rule
      next
    }
    FILENAME ~ /\.cpp$/ && /^[A-Za-z_~]/ && !/^(namespace|using|static_assert|template|typedef|extern|ZM_)/ {
      # What stands before the first "(" or "=" names what the line defines, not what it uses.
      rest = $0
      if (match(rest, /[(=]/)) rest = substr(rest, 1, RSTART)
      while (match(rest, /(^|[ \t*&])[A-Za-z_][A-Za-z0-9_]*::~?[A-Za-z_][A-Za-z0-9_]*[ \t]*[(={;]/)) {
        def = substr(rest, RSTART, RLENGTH)
        rest = substr(rest, RSTART + RLENGTH)
        sub(/^[ \t*&]/, "", def)
        sub(/[ \t]*[(={;]$/, "", def)
        cls = def
        sub(/::.*$/, "", cls)
        if ((cls in headerDir) && headerDir[cls] != own) {
          printf "%s:%d: defines %s outside %s/: a class is defined in the folder of its header\n", FILENAME, FNR, def, headerDir[cls]
          break
        }
      }
    }
  ' "${sources[@]}" >>"$faults"
fi

# Class-wide fields: the static data members of every class in the game headers. A const (not a
# pointer) or constexpr member is a constant; a function is no field.
if [ "${#game_headers[@]}" -gt 0 ]; then
  awk '
    function strip(s) {
      gsub(/"([^"\\]|\\.)*"/, "\"\"", s)
      gsub(/'"'"'([^'"'"'\\]|\\.)*'"'"'/, "0", s)
      sub(/\/\/.*$/, "", s)
      return s
    }
    function qualified(   i, q) {
      q = ""
      for (i = 1; i <= n; ++i) q = q (q == "" ? "" : "::") names[i]
      return q
    }
    FNR == 1 { depth = 0; n = 0; pending = ""; stmt = ""; inComment = 0 }
    {
      line = $0
      if (inComment) {
        if (line !~ /\*\//) next
        sub(/^.*\*\//, "", line); inComment = 0
      }
      gsub(/\/\*[^*]*\*+([^\/*][^*]*\*+)*\//, "", line)
      if (line ~ /\/\*/) { sub(/\/\*.*$/, "", line); inComment = 1 }
      line = strip(line)

      # A statement that begins with "static" directly in a class body, gathered up to its end.
      if (stmt == "" && n > 0 && depth == opened[n] + 1 && line ~ /^[ \t]*(inline[ \t]+)?static[ \t]/ \
          && line !~ /static_assert/) {
        stmt = line; stmtLine = FNR
      } else if (stmt != "") {
        stmt = stmt " " line
      }
      if (stmt != "" && stmt ~ /[;{]/) {
        s = stmt; stmt = ""
        sub(/[={;].*$/, "", s)
        while (s ~ /<[^<>]*>/) gsub(/<[^<>]*>/, "", s)
        if (s !~ /\(/ && s !~ /(^|[ \t])constexpr[ \t]/ && !(s ~ /(^|[ \t])const[ \t]/ && s !~ /\*/)) {
          sub(/[ \t]+$/, "", s)
          field = s; sub(/^.*[ \t*&]/, "", field)
          printf "%s:%d\t%s::%s\n", FILENAME, stmtLine, qualified(), field
        }
      }

      # Class names and brace depth; template parameters are no classes.
      head = line
      sub(/^[ \t]*template[ \t]*<[^>]*>/, "", head)
      if (head ~ /(^|[^A-Za-z0-9_])(class|struct)[ \t]+[A-Za-z_]/ && head !~ /(enum|friend)[ \t]/ \
          && head !~ /;[ \t]*$/) {
        name = head
        sub(/^.*(class|struct)[ \t]+/, "", name)
        sub(/[^A-Za-z0-9_].*$/, "", name)
        pending = name
      }
      for (i = 1; i <= length(line); ++i) {
        c = substr(line, i, 1)
        if (c == "{") {
          if (pending != "") { names[++n] = pending; opened[n] = depth; pending = "" }
          ++depth
        } else if (c == "}") {
          --depth
          if (n > 0 && depth == opened[n]) --n
        } else if (c == ";" && pending != "" && depth >= 0) {
          pending = ""  # a declaration only
        }
      }
    }
  ' "${game_headers[@]}" >"$fields"
fi

# A registration stands at the start of a line of a source file (an example in a comment is none).
registered="$(grep -hoE '^ZM_WORLD_STATE\([A-Za-z0-9_:]*' "${game_sources[@]}" /dev/null | sed 's/^ZM_WORLD_STATE(//' | sort -u || true)"
exempted="$(printf '%s\n' "$exempt" | awk 'NF { print $1 }' | sort -u)"

while IFS= read -r row; do
  [ -n "$row" ] || continue
  where="${row%%$'\t'*}"
  name="${row#*$'\t'}"
  if ! grep -qxF "$name" <<<"$registered" && ! grep -qxF "$name" <<<"$exempted"; then
    printf '%s: class-wide field %s is not in the world-state registry: register it with ZM_WORLD_STATE where it is defined (records/WorldState.h), or exempt it with a reason in scripts/check-layers.sh\n' \
      "$where" "$name" >>"$faults"
  fi
done <"$fields"

# An exemption of a field that is gone would let a new field of that name in unseen.
found="$(cut -f2 "$fields" | sort -u)"
while IFS= read -r name; do
  [ -n "$name" ] || continue
  if ! grep -qxF "$name" <<<"$found"; then
    printf 'scripts/check-layers.sh: exemption of %s names no class-wide field: remove it\n' "$name" >>"$faults"
  fi
done <<<"$exempted"

if [ -s "$faults" ]; then
  cat "$faults" >&2
  echo "check-layers: $(wc -l <"$faults") fault(s)" >&2
  exit 1
fi
echo "check-layers: includes follow the folder order ($(printf '%s <- ' "${order[@]}" | sed 's/ <- $//')); every class-wide field is registered"

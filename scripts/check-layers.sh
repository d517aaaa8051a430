#!/usr/bin/env bash
# Checks the sources for the two rules a compiler cannot see: includes follow the layers
# (engine <- records <- world, agents, battles, saves <- ui <- app), and every class-wide field of a
# game header is in the world-state registry (records/WorldState.h) or exempted below with a reason.
# Usage: check-layers.sh [source root]. Prints one line per fault (file:line: what, rule) and fails
# when there is any.
set -euo pipefail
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

game_dirs=(records world agents battles saves ui)
source_dirs=(engine "${game_dirs[@]}" app)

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

faults="$(mktemp)"
fields="$(mktemp)"
trap 'rm -f "$faults" "$fields"' EXIT

# Includes: a file may include its own layer and the ones below it.
if [ "${#sources[@]}" -gt 0 ]; then
  awk '
    function layer(dir) {
      if (dir == "engine") return 0
      if (dir == "records") return 1
      if (dir == "world" || dir == "agents" || dir == "battles" || dir == "saves") return 2
      if (dir == "ui") return 3
      if (dir == "app") return 4
      return -1
    }
    FNR == 1 { split(FILENAME, parts, "/"); own = parts[1] }
    /^[ \t]*#[ \t]*include[ \t]*["<]/ {
      line = $0
      sub(/^[ \t]*#[ \t]*include[ \t]*["<]/, "", line)
      sub(/[">].*$/, "", line)
      target = line
      split(target, tparts, "/")
      to = tparts[1]
      if (target ~ /(^|\/)\.\.(\/|$)/) {
        printf "%s:%d: includes \"%s\": an include names its file from the source root, never with ..\n", FILENAME, FNR, target
        next
      }
      if (layer(to) < 0 || layer(to) <= layer(own)) next
      if (own == "engine")
        rule = "engine includes no game folder"
      else if (own == "records")
        rule = "records includes nothing of world, agents, battles, saves or ui"
      else
        rule = "an include never points up a layer (engine <- records <- world, agents, battles, saves <- ui <- app)"
      printf "%s:%d: includes \"%s\": %s\n", FILENAME, FNR, target, rule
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
echo "check-layers: includes follow the layers; every class-wide field is registered"

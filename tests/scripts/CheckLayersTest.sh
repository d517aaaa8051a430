#!/usr/bin/env bash
# Runs scripts/check-layers.sh on small made-up source trees: each fault it must find, named by
# file, line and rule, and nothing it must let pass. Every pair of folders of the order gets its
# wrong include (the lower one including the higher one) and its right one.
set -euo pipefail
script="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/scripts/check-layers.sh"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
failures=0

put() {  # put FILE LINE...: writes the lines to FILE under the tree
  mkdir -p "$(dirname "$tree/$1")"
  local f="$1"
  shift
  printf '%s\n' "$@" >"$tree/$f"
}

expect_line() {
  if ! grep -qxF "$1" <<<"$out"; then
    echo "FAIL: missing: $1" >&2
    failures=$((failures + 1))
  fi
}

expect_none() {
  if grep -qF "$1" <<<"$out"; then
    echo "FAIL: unexpected: $(grep -F "$1" <<<"$out")" >&2
    failures=$((failures + 1))
  fi
}

run() {  # run: the script on $tree into $out and $rc
  set +e
  out="$(bash "$script" "$tree" 2>&1)"
  rc=$?
  set -e
}

# The exempted fields of the real tree, so that a made-up tree has no stale exemption.
exempted_fields() {
  put records/MyWork.h 'struct MyWork {' '    static inline int ws = 0;' '};'
  put records/SingletonScriptObject.h 'template <class T>' 'class SingletonScriptObject {' \
    '    static inline T* instance = nullptr;' '};'
}

mapfile -t order < <(bash "$script" --order)
chain="$(printf '%s <- ' "${order[@]}" | sed 's/ <- $//')"
# The middle folders stand in this order among themselves, whatever joins the table later.
middle="$(printf '%s\n' "${order[@]}" | grep -xE 'world|agents|battles|saves|newgame' | tr '\n' ' ')"
if [ "$middle" != "world agents battles saves newgame " ]; then
  echo "FAIL: the middle folders stand as: $middle" >&2
  failures=$((failures + 1))
fi

# What a folder may include, as the script words it.
below() {
  local i s=""
  for ((i = 0; i < $1; ++i)); do
    if [ -z "$s" ]; then
      s="${order[i]}"
    elif [ "$i" -eq $(($1 - 1)) ]; then
      s="$s and ${order[i]}"
    else
      s="$s, ${order[i]}"
    fi
  done
  printf '%s' "$s"
}

# Every pair: the lower folder including the higher one is a fault; the other way is none.
tree="$tmp/pairs"
exempted_fields
faults=0
for ((i = 0; i < ${#order[@]}; ++i)); do
  for ((j = i + 1; j < ${#order[@]}; ++j)); do
    lo="${order[i]}"
    hi="${order[j]}"
    put "$lo/Up_$hi.cpp" "#include \"$hi/Above.h\""
    put "$hi/Down_$lo.cpp" "#include \"$lo/Below.h\""
    faults=$((faults + 1))
  done
done
run
[ "$rc" -ne 0 ] || { echo "FAIL: wrong includes passed" >&2; failures=$((failures + 1)); }
for ((i = 0; i < ${#order[@]}; ++i)); do
  for ((j = i + 1; j < ${#order[@]}; ++j)); do
    lo="${order[i]}"
    hi="${order[j]}"
    if [ "$i" -eq 0 ]; then
      rule="$lo includes no game folder"
    else
      rule="$lo includes only $(below "$i") ($chain)"
    fi
    expect_line "$lo/Up_$hi.cpp:1: includes \"$hi/Above.h\": $rule"
  done
done
expect_none "Down_"
expect_line "check-layers: $faults fault(s)"

# The other faults: a path with "..", a folder outside the order, a class defined outside the
# folder of its header, and class-wide fields that are not registered.
tree="$tmp/faults"
exempted_fields
put agents/D.cpp '#include "../ui/x.h"'
put tools/Gen.cpp 'int main() { return 0; }'
put ui/panels/G.cpp '#include "tools/Gen.h"' '#include "world/Fine.h"' '#include "engine/core/Fine.h"'
put world/Map.h '#pragma once' 'struct Map {' '    static int count;' '    static void make();' '};'
put world/Map.cpp '#include "world/Map.h"' 'void Map::make() {}'
put agents/MapMore.cpp \
  '#include "world/Map.h"' \
  'namespace {' \
  'constexpr int twice = 2 * Map::kTwo;' \
  'int uses() { return Map::count; }' \
  '}  // namespace' \
  'int Map::count = 0;' \
  'void Map::make(int n) {' \
  '    Map::count = n;' \
  '}' \
  'engine::Object* Map::made(int n) const;' \
  'static_assert(Map::kTwo == 2);'
put records/F.h \
  '#pragma once' \
  '// static int commented;' \
  'struct Forward;' \
  'struct F {' \
  '    static int counter;' \
  '    static constexpr int k = 1;' \
  '    static const int table[3];' \
  '    static const char* name;' \
  '    static int get();' \
  '    static std::function<void(int)> hook;' \
  '    static std::vector<std::string> names(const std::string& s,' \
  '                                          int n);' \
  '    static void body() {' \
  '        static int local = 0;' \
  '    }' \
  '    enum class Kind { A, B };' \
  '    struct Inner {' \
  '        static int x;' \
  '    };' \
  '    template <class T, class V>' \
  '    static void visit(T& t, V& v) {}' \
  '};' \
  'template <class T>' \
  'struct S {' \
  '    static inline T* instance = nullptr;' \
  '};'
put records/F.cpp \
  '#include "records/F.h"' \
  'int F::counter = 0;' \
  'ZM_WORLD_STATE(F::counter, Game, WorldState::kNotSaved);' \
  'ZM_WORLD_STATE(Map::count, Game, WorldState::kNotSaved);' \
  '// ZM_WORLD_STATE(F::name, Game, WorldState::kNotSaved);'
run
[ "$rc" -ne 0 ] || { echo "FAIL: a tree with faults passed" >&2; failures=$((failures + 1)); }
reg='is not in the world-state registry: register it with ZM_WORLD_STATE where it is defined (records/WorldState.h), or exempt it with a reason in scripts/check-layers.sh'
def='a class is defined in the folder of its header'
expect_line 'agents/D.cpp:1: includes "../ui/x.h": an include names its file from the source root, never with ..'
expect_line 'tools/: a source folder with no place in the folder order: add it to the table in scripts/check-layers.sh'
expect_line 'ui/panels/G.cpp:1: includes "tools/Gen.h": tools/ has no place in the folder order'
expect_line "agents/MapMore.cpp:6: defines Map::count outside world/: $def"
expect_line "agents/MapMore.cpp:7: defines Map::make outside world/: $def"
expect_line "agents/MapMore.cpp:10: defines Map::made outside world/: $def"
expect_line "records/F.h:8: class-wide field F::name $reg"
expect_line "records/F.h:10: class-wide field F::hook $reg"
expect_line "records/F.h:18: class-wide field F::Inner::x $reg"
expect_line "records/F.h:25: class-wide field S::instance $reg"
expect_line 'check-layers: 10 fault(s)'
for quiet in Fine.h "MapMore.cpp:3" "MapMore.cpp:4" "MapMore.cpp:8" "MapMore.cpp:11" world/Map.cpp F::counter F::k \
  F::table F::get F::names F::body local commented Forward Kind visit "field Map::count"; do
  expect_none "$quiet"
done

# A clean tree passes; an exemption whose field is gone does not.
tree="$tmp/clean"
exempted_fields
put records/G.h 'struct G {' '    static int n;' '};'
put records/G.cpp '#include "records/G.h"' 'ZM_WORLD_STATE(G::n, Run, "gIdStart");'
put world/H.h '#pragma once' '#include "records/G.h"' 'struct H {' '    static void f();' '};'
put world/H.cpp '#include "world/H.h"' 'void H::f() {}'
run
[ "$rc" -eq 0 ] || { echo "FAIL: a clean tree was refused: $out" >&2; failures=$((failures + 1)); }
expect_line "check-layers: includes follow the folder order ($chain); every class-wide field is registered"
rm "$tree/records/MyWork.h"
run
[ "$rc" -ne 0 ] || { echo "FAIL: a stale exemption passed" >&2; failures=$((failures + 1)); }
expect_line 'scripts/check-layers.sh: exemption of MyWork::ws names no class-wide field: remove it'

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed; the script said:" >&2
  echo "$out" >&2
  exit 1
fi
echo "check-layers finds every fault of the made-up trees"

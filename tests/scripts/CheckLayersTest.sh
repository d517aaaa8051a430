#!/usr/bin/env bash
# Runs scripts/check-layers.sh on small made-up source trees: each fault it must find, named by
# file, line and rule, and nothing it must let pass.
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

# The exempted fields of the real tree, so that a made-up tree has no stale exemption.
exempted_fields() {
  put records/MyWork.h 'struct MyWork {' '    static inline int ws = 0;' '};'
  put records/SingletonScriptObject.h 'template <class T>' 'class SingletonScriptObject {' \
    '    static inline T* instance = nullptr;' '};'
}

# A tree with a fault of every kind.
tree="$tmp/faults"
exempted_fields
put engine/core/A.h '#pragma once' '#include "records/X.h"'
put records/B.cpp '#include "records/B.h"' '#include "world/Y.h"' '#include <ui/Z.h>'
put world/C.cpp '#include "agents/Same.h"' '#include "records/Below.h"' '#include "ui/panels/Z.h"'
put agents/D.cpp '#include "../ui/x.h"'
put saves/E.cpp '#include "app/Main.h"'
put ui/panels/F.cpp '#include "world/Fine.h"' '#include "engine/core/Fine.h"'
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
  '// ZM_WORLD_STATE(F::name, Game, WorldState::kNotSaved);'

set +e
out="$(bash "$script" "$tree" 2>&1)"
rc=$?
set -e
if [ "$rc" -eq 0 ]; then
  echo "FAIL: a tree with faults passed" >&2
  failures=$((failures + 1))
fi
reg='is not in the world-state registry: register it with ZM_WORLD_STATE where it is defined (records/WorldState.h), or exempt it with a reason in scripts/check-layers.sh'
up='an include never points up a layer (engine <- records <- world, agents, battles, saves <- ui <- app)'
expect_line 'engine/core/A.h:2: includes "records/X.h": engine includes no game folder'
expect_line 'records/B.cpp:2: includes "world/Y.h": records includes nothing of world, agents, battles, saves or ui'
expect_line 'records/B.cpp:3: includes "ui/Z.h": records includes nothing of world, agents, battles, saves or ui'
expect_line "world/C.cpp:3: includes \"ui/panels/Z.h\": $up"
expect_line 'agents/D.cpp:1: includes "../ui/x.h": an include names its file from the source root, never with ..'
expect_line "saves/E.cpp:1: includes \"app/Main.h\": $up"
expect_line "records/F.h:8: class-wide field F::name $reg"
expect_line "records/F.h:10: class-wide field F::hook $reg"
expect_line "records/F.h:18: class-wide field F::Inner::x $reg"
expect_line "records/F.h:25: class-wide field S::instance $reg"
expect_line 'check-layers: 10 fault(s)'
for quiet in Same.h Below.h Fine.h F::counter F::k F::table F::get F::names F::body local commented Forward Kind visit; do
  expect_none "$quiet"
done

# A clean tree passes; an exemption whose field is gone does not.
tree="$tmp/clean"
exempted_fields
put records/G.h 'struct G {' '    static int n;' '};'
put records/G.cpp '#include "records/G.h"' 'ZM_WORLD_STATE(G::n, Run, "gIdStart");'
if ! out="$(bash "$script" "$tree" 2>&1)"; then
  echo "FAIL: a clean tree was refused: $out" >&2
  failures=$((failures + 1))
fi
rm "$tree/records/MyWork.h"
set +e
out="$(bash "$script" "$tree" 2>&1)"
rc=$?
set -e
[ "$rc" -ne 0 ] || { echo "FAIL: a stale exemption passed" >&2; failures=$((failures + 1)); }
expect_line 'scripts/check-layers.sh: exemption of MyWork::ws names no class-wide field: remove it'

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed; the script said:" >&2
  echo "$out" >&2
  exit 1
fi
echo "check-layers finds every fault of the made-up trees"

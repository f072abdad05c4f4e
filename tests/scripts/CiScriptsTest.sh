#!/usr/bin/env bash
# Runs CI's .ci/run and scripts/test.sh, as they are in the source tree, from
# a scratch copy whose dependency installer is a stand-in, with stand-in
# cmake and ctest first on PATH that record each call. No build is needed.
#
# usage: CiScriptsTest.sh <source-dir> <group>
#   rounds: which rounds run, and how each is configured
#   status: a failing step's exit status comes out of the script
set -uo pipefail

source_dir=$1
group=$2
scratch=$(mktemp -d) || exit 1
trap 'rm -rf "$scratch"' EXIT

mkdir -p "$scratch/tree/.ci" "$scratch/tree/scripts" "$scratch/bin"
cp "$source_dir/.ci/run" "$scratch/tree/.ci/run"
cp "$source_dir/scripts/test.sh" "$scratch/tree/scripts/test.sh"

# One stand-in for every tool: it logs "<kind> <arguments>" and fails with
# status 8 on the call FAKE_FAIL names ("<kind>:<n>", the n-th of its kind).
cat > "$scratch/bin/fake-tool" <<'TOOL'
#!/usr/bin/env bash
case "${0##*/}" in
  ctest) kind=test ;;
  install-deps.sh) kind=install ;;
  *) case " $* " in *" --build "*) kind=build ;; *) kind=configure ;; esac ;;
esac
echo "$kind $*" >> "$FAKE_LOG"
[ "${FAKE_FAIL:-}" = "$kind:$(grep -c "^$kind " "$FAKE_LOG")" ] && exit 8
exit 0
TOOL
chmod +x "$scratch/bin/fake-tool"
ln -s fake-tool "$scratch/bin/cmake"
ln -s fake-tool "$scratch/bin/ctest"
cp "$scratch/bin/fake-tool" "$scratch/tree/scripts/install-deps.sh"

# The folders configured, in order.
configured_dirs() {
  awk '$1 == "configure" { for (i = 2; i < NF; i++) if ($i == "-B") print $(i + 1) }' "$log"
}
# What the last -D<name>= says when <dir> is configured.
option_of() {
  awk -v dir="$1" -v opt="-D$2=" '
    $1 == "configure" {
      mine = 0
      for (i = 2; i < NF; i++) if ($i == "-B" && $(i + 1) == dir) mine = 1
      if (mine) for (i = 2; i <= NF; i++) if (index($i, opt) == 1) value = substr($i, length(opt) + 1)
    }
    END { print value }' "$log"
}
ran() { grep -q -- "^$1 .*$2 $3\( \|$\)" "$log"; }

# script: ci (.ci/run) or test (scripts/test.sh alone); env: what the
# caller's environment holds, comma-separated, "-" for nothing; fail: the
# stand-in call that fails; rounds: how many folders are configured;
# status: the script's exit status.
#  group  script env                             fail         rounds status
rows='
rounds  ci     -                                 -            2      0
rounds  ci     KW_SKIP_SANITIZE=1,KW_WERROR=OFF  -            2      0
rounds  ci     KW_SKIP_SANITIZE=0                -            2      0
rounds  ci     KW_SKIP_SANITIZE=                 -            2      0
rounds  test   KW_SKIP_SANITIZE=1                -            1      0
rounds  test   -                                 -            2      0
rounds  test   KW_SKIP_SANITIZE=0                -            2      0
rounds  test   KW_SKIP_SANITIZE=                 -            2      0
rounds  test   KW_SKIP_SANITIZE=true             -            2      0
status  ci     -                                 test:1       1      8
status  ci     -                                 test:2       2      8
status  ci     KW_SKIP_SANITIZE=1                build:2      2      8
status  test   -                                 build:1      1      8
status  test   -                                 test:1       1      8
status  test   -                                 configure:2  2      8
status  test   -                                 test:2       2      8
'

n=0
while read -r row_group script env failing rounds status; do
  [ "$row_group" = "$group" ] || continue
  n=$((n + 1))
  log="$scratch/calls-$n"
  : > "$log"
  case $script in ci) entry=.ci/run ;; test) entry=scripts/test.sh ;; esac
  assignments=()
  [ "$env" = - ] || IFS=, read -r -a assignments <<< "$env"
  [ "$failing" = - ] || assignments+=("FAKE_FAIL=$failing")

  env -u KW_SKIP_SANITIZE -u KW_WERROR -u CI -u FAKE_FAIL PATH="$scratch/bin:$PATH" FAKE_LOG="$log" \
    "${assignments[@]}" bash "$scratch/tree/$entry" > "$log.out" 2>&1
  got=$?

  errors=()
  [ "$got" = "$status" ] || errors+=("exit status $got, wanted $status")
  [ "$(head -n 1 "$log" | cut -d' ' -f1)" = install ] || errors+=("the dependencies were not installed first")
  dirs=($(configured_dirs))
  [ "${#dirs[@]}" = "$rounds" ] || errors+=("${#dirs[@]} rounds configured (${dirs[*]}), wanted $rounds")
  if [ "$status" = 0 ]; then
    for dir in "${dirs[@]}"; do
      { ran build --build "$dir" && ran test --test-dir "$dir"; } || errors+=("$dir was not built and tested")
    done
  fi
  if [ "$script" = ci ]; then
    for dir in "${dirs[@]}"; do
      [ "$(option_of "$dir" KW_WERROR)" = ON ] || errors+=("$dir is configured without warnings as errors")
    done
  fi
  if [ "${#dirs[@]}" -ge 2 ] && [ "$(option_of "${dirs[1]}" ENABLE_SANITIZERS)" != ON ]; then
    errors+=("the second round is configured without sanitizers")
  fi
  if [ "${#errors[@]}" -gt 0 ]; then
    echo "FAIL: $script with $env, failing at $failing:"
    printf '  %s\n' "${errors[@]}"
    echo "calls:"; cat "$log"; echo "output:"; cat "$log.out"
    exit 1
  fi
done <<< "$rows"

[ "$n" -gt 0 ] || { echo "no rows in group $group"; exit 1; }
echo "$n runs as expected"

# Sourced by the tools' test scripts.  need WHAT COMMAND...  and  missing WHY
# A test that cannot run here fails, so that CI cannot pass by skipping it; KVT_ALLOW_SKIP=1
# turns this into a skip (exit 77, which CTest reports as skipped) on a machine that lacks
# the packages on purpose.
missing() {
  if [ "${KVT_ALLOW_SKIP:-0}" = 1 ]; then
    echo "SKIP: $*"
    exit 77
  fi
  echo "FAIL: $* (KVT_ALLOW_SKIP=1 turns this into a skip)" >&2
  exit 1
}

# need "Debian packages" command...: every command must be found (also in /usr/sbin).
need() {
  local pkgs=$1 miss=() c
  shift
  for c in "$@"; do
    command -v "$c" >/dev/null 2>&1 || [ -x "/usr/sbin/$c" ] || miss+=("$c")
  done
  [ ${#miss[@]} -eq 0 ] || missing "missing ${miss[*]}: apt-get install -y $pkgs"
}

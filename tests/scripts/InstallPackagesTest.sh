#!/usr/bin/env bash
# Goal: installing the packages never starts the system's MariaDB service
# and leaves it disabled when the server package came with this install;
# a service that was installed before is left alone, and the machine's own
# policy-rc.d is back afterwards, also when the install fails.
# Method: install_packages of scripts/lib.sh with apt-get, dpkg-query and the
# service tools replaced by stand-ins that record what they were asked and
# what policy-rc.d answered for a service start during the install.
set -uo pipefail
src=${2:?source folder}  # $1: the loader, unused here
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

mkdir -p "$work/bin"
cat >"$work/bin/dpkg-query" <<'STUB'
#!/bin/sh
# dpkg-query -W -f=... <package>
for last; do :; done
grep -qx "$last" "$STATE/installed" && printf 'install ok installed' && exit 0
exit 1
STUB
cat >"$work/bin/apt-get" <<'STUB'
#!/bin/sh
echo "apt-get $*" >>"$STATE/log"
case " $* " in
  *" install "*)
    # What a maintainer script's invoke-rc.d would be told.
    if [ -x "$ZENTARA_POLICY_RC_D" ]; then "$ZENTARA_POLICY_RC_D" mariadb start; echo "policy $?" >>"$STATE/log"
    else echo "policy none" >>"$STATE/log"; fi
    [ -e "$STATE/fail" ] && exit 100
    for a; do case "$a" in -*|install) ;; *) echo "$a" >>"$STATE/installed" ;; esac; done ;;
esac
exit 0
STUB
for tool in deb-systemd-helper update-rc.d; do
  printf '#!/bin/sh\necho "%s $*" >>"$STATE/log"\n' "$tool" >"$work/bin/$tool"
done
printf '#!/bin/sh\nexec "$@"\n' >"$work/bin/sudo"
chmod +x "$work/bin/"*

# scenario <name> <packages missing, space-separated> [fail]: runs install_packages.
scenario() {
  local name=$1 missing=$2
  export STATE="$work/$name"
  mkdir -p "$STATE"
  : >"$STATE/log"
  export ZENTARA_POLICY_RC_D="$STATE/policy-rc.d"
  printf '#!/bin/sh\n# the machine'"'"'s own\nexit 0\n' >"$ZENTARA_POLICY_RC_D"
  chmod 755 "$ZENTARA_POLICY_RC_D"
  [ "${3:-}" = fail ] && touch "$STATE/fail"
  (
    PATH="$work/bin:$PATH"
    # shellcheck disable=SC1091
    source "$src/scripts/lib.sh"
    for p in "${PACKAGES[@]}"; do
      case " $missing " in *" $p "*) ;; *) echo "$p" >>"$STATE/installed" ;; esac
    done
    install_packages
  ) >"$STATE/out" 2>&1
  echo $? >"$STATE/rc"
}
log_has() { grep -qx "$2" "$work/$1/log"; }
policy_restored() { grep -q "the machine's own" "$work/$1/policy-rc.d" && [ ! -e "$work/$1/policy-rc.d.zentara-saved" ]; }

scenario fresh "mariadb-server mariadb-client ccache"
[ "$(cat "$work/fresh/rc")" = 0 ] || fail "fresh install failed: $(cat "$work/fresh/out")"
log_has fresh "policy 101" && pass "service starts refused during the install" || fail "policy during install: $(cat "$work/fresh/log")"
log_has fresh "deb-systemd-helper disable mariadb.service" && pass "the new service is disabled" || fail "not disabled: $(cat "$work/fresh/log")"
policy_restored fresh && pass "the machine's policy-rc.d is back" || fail "policy-rc.d not restored"

scenario had_server "ccache"
log_has had_server "policy 101" || fail "policy during the second install: $(cat "$work/had_server/log")"
grep -q "deb-systemd-helper\|update-rc.d" "$work/had_server/log" && fail "a service that was there was touched: $(cat "$work/had_server/log")" \
  || pass "a service installed before is left alone"
policy_restored had_server || fail "policy-rc.d not restored after the second install"

scenario broken "mariadb-server" fail
[ "$(cat "$work/broken/rc")" != 0 ] && pass "a failed install fails the set-up" || fail "a failed install passed"
policy_restored broken && pass "policy-rc.d is back after a failed install" || fail "policy-rc.d not restored after a failure"

scenario complete ""
grep -q "apt-get" "$work/complete/log" && fail "apt-get ran with nothing missing" || pass "nothing to install: apt-get not run"
policy_restored complete || fail "policy-rc.d touched with nothing to install"

# Without any policy-rc.d on the machine: none is left behind.
export STATE="$work/none" ZENTARA_POLICY_RC_D="$work/none/policy-rc.d"
mkdir -p "$STATE"; : >"$STATE/log"
(PATH="$work/bin:$PATH"; source "$src/scripts/lib.sh"; printf '%s\n' "${PACKAGES[@]}" | grep -vx ccache >"$STATE/installed"; install_packages) >/dev/null 2>&1
log_has none "policy 101" || fail "policy during install without a machine policy: $(cat "$STATE/log")"
[ ! -e "$ZENTARA_POLICY_RC_D" ] && pass "no policy-rc.d left behind" || fail "policy-rc.d left behind"

echo "$failures failed"
[ "$failures" = 0 ]

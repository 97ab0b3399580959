#!/usr/bin/env bash
# Goal: the program shows its login form without the session library (the
# main menu and the areas' screens), the network library (Qt Network and the
# Kerberos, proxy and resolver libraries behind it) or any library only those
# need; the session library finds every symbol it leaves open in the program
# or in the libraries it names, so that opening it after a login cannot fail
# on a missing one; the network library exports nothing but its entry
# points, so that its clients can never bind to the program's forwarders of
# the same names.
# Method: the program's dynamic section and its loader's log of a start that
# ends once the login form has painted (offscreen); nm over the session
# library, the program and the session library's libraries.
set -uo pipefail
loader=${1:?ZentaraDbLoad}
appdir=$(dirname "$loader")
program="$appdir/ZentaraOnline"
session="$appdir/libZentaraSession.so"
netlib="$appdir/libZentaraNet.so"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
for f in "$program" "$session" "$netlib"; do
  [ -f "$f" ] || { echo "FAIL: $f is missing"; exit 1; }
done

# Linked: nothing of what only the screens behind the menu use.
needed=$(readelf -d "$program" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p')
for lib in libQt6Charts libQt6OpenGL libQt6Xml libQt6Network libZentaraSession libZentaraNet libfreexl \
  libcrypto; do
  if grep -q "^$lib" <<<"$needed"; then fail "the program is linked with $lib"; fi
done
# The session library reaches the network through the program, too.
if readelf -d "$session" | grep -q 'Shared library: \[libQt6Network'; then fail "the session library is linked with libQt6Network"; fi

# Loaded up to the painted login form.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$program" "$work/"
(cd "$work" && ZENTARA_EXIT_WHEN_SHOWN=1 QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" LD_DEBUG=files \
  LD_DEBUG_OUTPUT="$work/ld" timeout 60 ./ZentaraOnline >"$work/out" 2>/dev/null)
if ! grep -qx shown "$work/out"; then
  fail "the login form did not show"
else
  loaded=$(cat "$work"/ld.* | sed -n 's/.*file=\([^ ]*\) .*/\1/p' | sort -u)
  for lib in libQt6Charts libQt6OpenGL libZentaraSession libQt6Network libZentaraNet libgssapi_krb5 libkrb5 libproxy \
    libcurl libmariadb libfreexl; do
    if grep -q "$lib" <<<"$loaded"; then fail "$lib is loaded before the login form shows"; fi
  done
  echo "ok: login form shown with $(wc -l <<<"$loaded") libraries loaded"
fi

# Bound when it is opened: each symbol the session library needs is one the
# program exports or one of the libraries the two load defines.
defined() {
  nm -D --defined-only "$@" 2>/dev/null | awk 'NF >= 3 { sub(/@.*/, "", $3); print $3 }'
}
libs=$( (ldd "$session"; ldd "$program") | awk '$2 == "=>" && $3 ~ /^\// { print $3 } $1 ~ /^\// { print $1 }' | sort -u)
# shellcheck disable=SC2086
defined "$program" $libs | sort -u >"$work/defined"
nm -D --undefined-only "$session" | awk '$1 == "U" { sub(/@.*/, "", $2); print $2 }' | sort -u >"$work/wanted"
missing=$(comm -23 "$work/wanted" "$work/defined")
if [ -n "$missing" ]; then
  fail "the session library needs symbols nobody defines: $(head -5 <<<"$missing" | c++filt | tr '\n' ';')"
else
  echo "ok: the $(wc -l <"$work/wanted") symbols the session library needs are all defined"
fi
# The network library's one export is its entry points.
exports=$(defined "$netlib" | grep -v '^_init$\|^_fini$' | sort -u)
if [ "$exports" != "ZentaraNetEntry" ]; then
  fail "the network library exports more than ZentaraNetEntry: $(head -5 <<<"$exports" | c++filt | tr '\n' ';')"
else
  echo "ok: the network library exports only its entry points"
fi
# Compiled in: every resource an area's library carries (its report
# statements and layouts) is in the session library too.
src=${2:?source folder}
nm "$session" "$program" >"$work/symbols" 2>/dev/null
for name in $(grep -rhoE 'qt_add_resources\([a-z_]+ "[A-Za-z_]+"' "$src" --include=CMakeLists.txt | sed 's/.*"\(.*\)"/\1/'); do
  if grep -q "qInitResources_${name}" "$work/symbols"; then
    echo "ok: resource $name compiled in"
  else
    fail "resource $name is missing from the program and its session library"
  fi
done
[ "$failures" = 0 ]

#!/usr/bin/env bash
# Goal: ZentaraDbLoad refuses, with a message and a non-zero exit and before
# it creates any schema, a missing or empty db/ folder, a settings file it
# cannot write, a blank administrator's or demo user's password and a
# password on its command line; a good run leaves the settings file and the
# key file readable by their owner only, with no password in the clear, and
# the demo bank's teller and supervisor log in with the passwords given.
# Method: the loader run against the test server (ZENTARA_TEST_*) with
# schemas of the test harness's pattern, checked with the mariadb client.
set -uo pipefail
loader=${1:?ZentaraDbLoad}
src=${2:?source folder}
if [ -z "${ZENTARA_TEST_PORT:-}" ]; then
  echo "SKIP: no test server (run through scripts/test)"
  exit 77
fi
work=$(mktemp -d)
prefix="zt$(od -An -N4 -tx1 /dev/urandom | tr -d ' \n')_"
cnf="$work/client.cnf"
printf '[client]\npassword=%s\n' "$ZENTARA_TEST_PASSWORD" >"$cnf"
sql() { mariadb --defaults-extra-file="$cnf" -h"$ZENTARA_TEST_HOST" -P"$ZENTARA_TEST_PORT" -u"$ZENTARA_TEST_USER" --batch --skip-column-names "$@"; }
cleanup() {
  for s in $(sql -e "SELECT schema_name FROM information_schema.schemata WHERE schema_name LIKE '${prefix//_/\\_}%'"); do
    sql -e "DROP DATABASE \`$s\`"
  done
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }
schemas() { sql -e "SELECT COUNT(*) FROM information_schema.schemata WHERE schema_name LIKE '${prefix//_/\\_}%'"; }

mkdir -p "$work/app" "$work/empty-db/schema"
printf 'kunci-admin-1\n' >"$work/admin-password"
printf 'kunci-teller-1\n' >"$work/teller-password"
printf 'kunci-spv-1\n' >"$work/spv-password"
printf '  \n' >"$work/blank-password"
: >"$work/not-a-folder"
# load <args...>: runs the loader with the database password in its environment.
load() {
  ZENTARA_DB_PASSWORD="$ZENTARA_TEST_PASSWORD" "$loader" --host "$ZENTARA_TEST_HOST" --port "$ZENTARA_TEST_PORT" \
    --user "$ZENTARA_TEST_USER" --schema-prefix "$prefix" "$@" >"$work/out" 2>&1
}
# refused <what> <args...>
refused() {
  local what=$1; shift
  if load "$@"; then fail "$what: exit 0: $(cat "$work/out")"; else pass "$what refused: $(head -n1 "$work/out")"; fi
  [ "$(schemas)" = 0 ] || fail "$what: schemas were created"
}

refused "a missing db/ folder" --ini "$work/app/a.ini" --db "$work/no-such-db"
[ ! -e "$work/app/a.ini" ] || fail "a settings file was written for a missing db/ folder"
refused "an empty db/ folder" --ini "$work/app/a.ini" --db "$work/empty-db"
refused "a settings file that cannot be written" --ini "$work/not-a-folder/ZentaraOnline.ini" --db "$src/db"
refused "a blank administrator's password" --ini "$work/app/a.ini" --db "$src/db" --admin-password-file "$work/blank-password"
refused "a blank demo user's password" --ini "$work/app/a.ini" --db "$src/db" --admin-password-file "$work/admin-password" \
  --user-password-file "teller1=$work/blank-password"
refused "a user's password without a user" --ini "$work/app/a.ini" --db "$src/db" --user-password-file "$work/teller-password"
# Any password will do to see the refusal: the real one would show in the
# process list for as long as the loader runs.
refused "a password on the command line" --ini "$work/app/a.ini" --db "$src/db" --password "not-the-password"

if load --ini "$work/app/ZentaraOnline.ini" --db "$src/db" --admin-password-file "$work/admin-password"; then
  pass "a complete run loads: $(tail -n1 "$work/out")"
else
  fail "a complete run failed: $(cat "$work/out")"
fi
for f in ZentaraOnline.ini ZentaraOnline.key; do
  [ "$(stat -c %a "$work/app/$f" 2>/dev/null)" = 600 ] && pass "$f is 600" || fail "$f is $(stat -c %a "$work/app/$f" 2>&1)"
done
grep -q "$ZENTARA_TEST_PASSWORD" "$work/app/ZentaraOnline.ini" && fail "the database password is in the settings file"
grep -qi "CipherKey" "$work/app/ZentaraOnline.ini" && fail "a key sits in the settings file"
stored=$(sql -e "SELECT password FROM \`${prefix}main\`.\`user\` WHERE \`user\` = 'admin'")
[ "$stored" = "$(printf 'kunci-admin-1' | md5sum | cut -d' ' -f1)" ] && pass "the administrator's password is set" \
  || fail "administrator's password digest is '$stored'"

# The demo bank with its people.
if load --ini "$work/app/ZentaraOnline.ini" --db "$src/db" --demo --admin-password-file "$work/admin-password" \
  --user-password-file "teller1=$work/teller-password" --user-password-file "spv1=$work/spv-password"; then
  pass "the demo bank loads"
else
  fail "the demo bank failed: $(cat "$work/out")"
fi
for pair in teller1:kunci-teller-1 spv1:kunci-spv-1; do
  who=${pair%%:*}
  stored=$(sql -e "SELECT CONCAT(password, '|', (SELECT COUNT(*) FROM \`${prefix}main\`.user_password h WHERE h.\`user\` = u.\`user\` AND h.password = u.password)) FROM \`${prefix}main\`.\`user\` u WHERE \`user\` = '$who'")
  [ "$stored" = "$(printf '%s' "${pair#*:}" | md5sum | cut -d' ' -f1)|1" ] && pass "$who's password is set and current" \
    || fail "$who's password is '$stored'"
done

# A second start of the demo server loads db/ again: it must load, and book
# nothing a second time.
books() {
  sql -e "SELECT CONCAT((SELECT COUNT(*) FROM \`${prefix}main\`.transaksi_master), '|',
                        (SELECT COUNT(*) FROM \`${prefix}main\`.transaksi_detail), '|',
                        (SELECT IFNULL(SUM(debet), 0) FROM \`${prefix}main\`.transaksi_detail), '|',
                        (SELECT COUNT(*) FROM \`${prefix}main\`.invtrans), '|',
                        (SELECT COUNT(*) FROM \`${prefix}main\`.kretrans), '|',
                        (SELECT COUNT(*) FROM \`${prefix}main\`.deptrans), '|',
                        (SELECT COUNT(*) FROM \`${prefix}main\`.tabtrans))"
}
before=$(books)
# The demo as an earlier version left it: the loans' deferrals and payables
# on the deposits' accounts and on accounts of the deposits' group, the
# notary payable's setting on 20113. The second load moves them to the
# loans' own accounts. And the teller's cash closing switched off since.
m="\`${prefix}main\`"
sql -e "UPDATE $m.kre_integrasi SET kode_perk_provisi = '2030101', kode_perk_adm_lainnya = '2030102',
          kode_perk_titipan_biaya_trans = '2030103', kode_perk_materai = '2030104', kode_perk_premi = '2030104',
          kode_perk_potongan1 = '2030105', kode_perk_potongan2 = '2030105', kode_perk_potongan3 = '2030105',
          kode_perk_potongan4 = '2030105', kode_perk_notariel = '20113' WHERE kode_integrasi = '01';
        UPDATE $m.parameter SET \`value\` = '20113' WHERE id = 'KODE_PERK_HUTANG_NOTARIS';
        UPDATE $m.parameter SET \`value\` = 'TIDAK' WHERE id = 'SYS_AKTIF_TUTUP_KAS';
        INSERT INTO $m.perkiraan (kode_perk, nama_perk, kode_alternatif, kode_konsolidasi, kode_induk, level_perk, g_or_d, d_or_k, type_perk)
        VALUES ('2030103', 'TITIPAN BIAYA TRANSAKSI', '2030103', '2030103', '203', 2, 'D', 'K', 'KEWAJIBAN'),
               ('2030104', 'HUTANG ASURANSI', '2030104', '2030104', '203', 2, 'D', 'K', 'KEWAJIBAN'),
               ('2030105', 'HUTANG POTONGAN', '2030105', '2030105', '203', 2, 'D', 'K', 'KEWAJIBAN'),
               ('20113', 'HUTANG NOTARIS', '20113', '20113', '203', 2, 'D', 'K', 'KEWAJIBAN')" \
  || fail "the earlier demo's accounts could not be put back"
if load --ini "$work/app/ZentaraOnline.ini" --db "$src/db" --demo --admin-password-file "$work/admin-password" \
  --user-password-file "teller1=$work/teller-password" --user-password-file "spv1=$work/spv-password"; then
  pass "the demo bank loads a second time"
else
  fail "the demo bank's second load failed: $(cat "$work/out")"
fi
after=$(books)
[ "$before" = "$after" ] && pass "the second load booked nothing again ($after)" \
  || fail "journals and transactions before and after the second load: $before / $after"
postings=$(sql -e "SELECT CONCAT_WS(' ', kode_perk_provisi, kode_perk_adm_lainnya, kode_perk_titipan_biaya_trans, kode_perk_materai,
                     kode_perk_premi, kode_perk_potongan1, kode_perk_potongan4, kode_perk_notariel,
                     (SELECT \`value\` FROM $m.parameter WHERE id = 'KODE_PERK_HUTANG_NOTARIS'),
                     (SELECT COUNT(*) FROM $m.perkiraan WHERE kode_perk IN ('2030103', '2030104', '2030105', '20113')))
                   FROM $m.kre_integrasi WHERE kode_integrasi = '01'")
[ "$postings" = "2060101 2060102 2060103 2060104 2060104 2060105 2060105 2060106 2060106 0" ] \
  && pass "the second load moves an earlier demo's loan postings to the loans' accounts" \
  || fail "the loans' postings after the second load: $postings"
# The teller's cash closing, switched off since the first load, stays off.
closing=$(sql -e "SELECT \`value\` FROM $m.parameter WHERE id = 'SYS_AKTIF_TUTUP_KAS'")
[ "$closing" = "TIDAK" ] && pass "the second load keeps the cash closing's switch as set since" \
  || fail "the cash closing's switch after the second load: $closing"

echo "$failures failed"
[ "$failures" = 0 ]

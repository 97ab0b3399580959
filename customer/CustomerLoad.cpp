/*
 * Fills the individual and corporate entry dialogs from a stored customer or from a change
 * request. The public functions choose the source rows and hand them to shared fill functions, so
 * both sources go through the same assignments. Children, heirs and officers are first copied into
 * the dialog's work tables and then opened from there, while the other fields are set directly.
 * The order of the steps matters: later steps overwrite fields that earlier ones or their change
 * handlers have filled, and the data module's queries are reused along the way.
 */
#include "customer/CustomerLoad.h"

#include "core/DataModule.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "customer/CustomerChecks.h"
#include "customer/CustomerRecord.h"
#include "customer/EntryMasterDataNasabahBadanUsaha.h"
#include "customer/EntryMasterDataNasabahIndividu.h"
#include "customer/rules/CorporateRecord.h"

#include <functional>
#include <memory>

namespace {

// The declared widths of the text columns of main-schema tables, as
// "table.column".
QHash<QString, int> columnWidths(const QStringList& tables)
{
    QStringList names;
    // One named placeholder per table: three tables give ":t0, :t1, :t2", bound under the same
    // names below. The list must not be empty, as that would leave IN () without an operand.
    for (int i = 0; i < tables.size(); ++i)
        names << QStringLiteral(":t%1").arg(i);
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT table_name, column_name, character_maximum_length FROM "
                                                           "information_schema.COLUMNS WHERE table_schema=:schema AND table_name IN (%1)")
                                                .arg(names.join(QStringLiteral(", "))));
    q.bindValue(QStringLiteral("schema"), DbName);
    for (int i = 0; i < tables.size(); ++i)
        q.bindValue(QStringLiteral("t%1").arg(i), tables[i]);
    q.openOrThrow();
    QHash<QString, int> width;
    // Columns without a character length, such as numbers and dates, have NULL here, which toInt()
    // turns into 0. entryWidthSetter() reads 0 as "no limit", the same as for a column that is not
    // in the hash at all.
    for (int r = 0; r < q.rowCount(); ++r)
        width.insert(q.value(r, 0).toString() + u'.' + q.value(r, 1).toString(), q.value(r, 2).toInt());
    return width;
}

// The customer's children and heirs into the dialog's work tables: his
// stored rows, or those of the older columns of his row `n` when none is
// stored yet (a first child without a name: none).
void copyCustomerFamily(const QString& id, const zdb::SqlQuery& n)
{
    // `n` must be a row of the customer table, since only there are the older numbered columns
    // looked for. The function only inserts; nothing here empties the work tables first.
    auto text = [&](const char* column) { return n.text(QString::fromLatin1(column)); };
    const QString quotedId = QuotedStr(id);
    const QString anak = ScratchTableIdentifier(NasTempAnakTable);
    const QString waris = ScratchTableIdentifier(NasTempWarisTable);
    // A missing old date has to become the word NULL in the VALUES list, so an invalid QDate is
    // passed on as nullopt.
    auto oldDate = [&](const QString& column) {
        const QDate v = n.date(column);
        return customer::DateOrNull(v.isValid() ? std::optional<QDate>(v) : std::nullopt);
    };
    // The older columns count only while the customer has no row at all in the detail table. Once
    // one child is stored there, the numbered columns are ignored, so old and new entries are not
    // mixed.
    if (GetSQLValue(QStringLiteral("select count(*) as hasil from %1.nasabah_anak where nasabah_id=%2").arg(DbName, quotedId))
        == QStringLiteral("0")) {
        QStringList rows;
        // The first name decides for all seven; after that, blank names in between are skipped.
        // With names in 1 and 3 only, two rows are inserted.
        if (!IsBlank(text("nama_anak1")))
            for (int i = 1; i <= 7; ++i) {
                const QString nama = n.text(QStringLiteral("nama_anak%1").arg(i));
                if (!IsBlank(nama))
                    rows << QStringLiteral("(%1, %2, %3)").arg(quotedId, QuotedStr(nama), oldDate(QStringLiteral("tgl_lahir_anak%1").arg(i)));
            }
        if (!rows.isEmpty())
            RunSQL(QStringLiteral("INSERT INTO %1 (nasabah_id, nama_anak, tgl_lahir_anak) VALUES %2").arg(anak, rows.join(u',')));
    } else {
        // The INSERT names no columns, so the work table must have exactly these four in this
        // order. The stored anak_id is copied along, whereas the rows built from the older columns
        // leave it out.
        RunSQL(QStringLiteral("INSERT INTO %1 SELECT `anak_id`, `nasabah_id`, `nama_anak`, `tgl_lahir_anak` FROM %2.`nasabah_anak` "
                              "WHERE `nasabah_id`=%3")
                   .arg(anak, DbName, quotedId));
    }
    if (GetSQLValue(QStringLiteral("select count(*) as hasil from %1.nasabah_waris where nasabah_id=%2").arg(DbName, quotedId))
        == QStringLiteral("0")) {
        QStringList rows;
        // The column names are prefix plus field: waris_nama, waris2_nama, waris3_nama. Unlike the
        // children, each heir is judged by his own name, so a second heir is copied even when the
        // first is blank.
        for (const char* p : {"waris_", "waris2_", "waris3_"}) {
            const QString prefix = QString::fromLatin1(p);
            const QString nama = n.text(prefix + QStringLiteral("nama"));
            if (!IsBlank(nama))
                rows << QStringLiteral("(%1, %2, %3, %4, %5, %6)")
                            .arg(quotedId, QuotedStr(nama), QuotedStr(n.text(prefix + QStringLiteral("sex"))),
                                 oldDate(prefix + QStringLiteral("tgl_lahir")), QuotedStr(n.text(prefix + QStringLiteral("hub"))),
                                 QuotedStr(n.text(prefix + QStringLiteral("alamat"))));
        }
        if (!rows.isEmpty())
            RunSQL(QStringLiteral("INSERT INTO %1 (nasabah_id, waris_nama, waris_sex, waris_tgl_lahir, waris_hub, waris_alamat) "
                                  "VALUES %2")
                       .arg(waris, rows.join(u',')));
    } else {
        // As with the children, the work table must have these seven columns in this order,
        // waris_id first.
        RunSQL(QStringLiteral("INSERT INTO %1 SELECT `waris_id`, `nasabah_id`, `waris_nama`, `waris_sex`, `waris_tgl_lahir`, "
                              "`waris_hub`, `waris_alamat` FROM %2.`nasabah_waris` WHERE `nasabah_id`=%3")
                   .arg(waris, DbName, quotedId));
    }
}

// A change request's children and heirs into the dialog's work tables.
void copyRequestFamily(qint64 updateId, const QString& id)
{
    // The condition is appended after arg() has run on the statements below, so a "%" in the
    // quoted id cannot be mistaken for a placeholder. ORDER BY id copies the rows in the order of
    // their request ids.
    const QString where = QStringLiteral(" WHERE update_id=%1 AND nasabah_id=%2 ORDER BY id").arg(updateId).arg(QuotedStr(id));
    RunSQL(QStringLiteral("INSERT INTO %1 (nasabah_id, nama_anak, tgl_lahir_anak) SELECT nasabah_id, nama_anak, tgl_lahir_anak "
                          "FROM %2.nasabah_update_anak")
               .arg(ScratchTableIdentifier(NasTempAnakTable), DbName)
           + where);
    RunSQL(QStringLiteral("INSERT INTO %1 (nasabah_id, waris_nama, waris_sex, waris_tgl_lahir, waris_hub, waris_alamat) "
                          "SELECT nasabah_id, waris_nama, waris_sex, waris_tgl_lahir, waris_hub, waris_alamat "
                          "FROM %2.nasabah_update_waris")
               .arg(ScratchTableIdentifier(NasTempWarisTable), DbName)
           + where);
}

// Opens the two work-table queries for one customer. It must run after the copy functions, so that
// the rows they inserted are there to be read. The macro is pasted into the SQL as text, which is
// why the id is quoted here and not bound.
void openFamily(Tfr_EntryMasterDataNasabahIndividu& d, const QString& id)
{
    d.MyQTempAnak.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE nasabah_id=") + QuotedStr(id));
    d.MyQTempAnak.open();
    d.MyQTempWaris.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE nasabah_id=") + QuotedStr(id));
    d.MyQTempWaris.open();
}

// The address blocks from an address row `a` (empty: none stored), with the
// customer's (or request's) row `n` for the older identity-card layout.
void fillAddresses(Tfr_EntryMasterDataNasabahIndividu& d, const zdb::SqlQuery& a, const zdb::SqlQuery& n)
{
    auto text = [&](const char* column) { return n.text(QString::fromLatin1(column)); };
    const bool hasAddress = !a.isEmpty();
    // Without an address row every part reads as an empty text, so the inputs are cleared and do
    // not keep what a previous customer left in them.
    auto at = [&](const QString& column) { return hasAddress ? a.text(column) : QString(); };
    // The prefix selects the columns of each block. The office block uses "kerja_", not its own
    // name, so its street comes from kerja_alamat and its mobile number from kerja_hp.
    const std::tuple<AddressInputs*, OldAddressInputs*, QString> blocks[] = {
        {&d.ktp, &d.ktp_lama, QStringLiteral("ktp_")},
        {&d.surat, &d.surat_lama, QStringLiteral("surat_")},
        {&d.kantor, &d.kantor_lama, QStringLiteral("kerja_")}};
    for (const auto& [b, o, p] : blocks) {
        // Only the identity-card block can be in the older layout: the legal address is "LAIN" and
        // the address row has no ktp_alamat, or there is no such row. The address then comes from
        // the customer's row and goes into the free-text inputs alone; the coded inputs of the
        // block are not touched. As soon as ktp_alamat has text, the normal path below is taken,
        // whatever alamat_legal says.
        const bool oldLayout = p == QStringLiteral("ktp_") && text("alamat_legal") == QStringLiteral("LAIN")
            && IsBlank(at(QStringLiteral("ktp_alamat")));
        if (oldLayout) {
            // The older row splits the street over two columns and the telephone into area code
            // and number. Each pair is joined without a separator: "021" and "5550" show as
            // "0215550".
            o->alamat->setText(text("alamat") + text("alamat2"));
            o->kelurahan->setText(text("desa"));
            o->kecamatan->setText(text("kecamatan"));
            entryui::SelectKey(o->cb_kotamadya, text("kota_kab"));
            entryui::SelectKey(o->cb_provinsi, text("propinsi"));
            o->telp1->setText(text("kode_area") + text("telpon"));
            o->telp2->setText(text("hp"));
            o->kode_pos->setText(text("kodepos"));
            continue;
        }
        // The coded inputs take identifiers and names as stored; no region lookup is made here, so
        // a region that has since been renamed or closed still shows as it was saved.
        b->alamat1->setText(at(p + QStringLiteral("alamat")));
        b->rt1->setText(at(p + QStringLiteral("rt")));
        b->rw1->setText(at(p + QStringLiteral("rw")));
        b->nm_kelurahan->setText(at(p + QStringLiteral("desa")));
        b->nm_kecamatan->setText(at(p + QStringLiteral("kecamatan")));
        b->telp3->setText(at(p + QStringLiteral("telpon")));
        b->telp4->setText(at(p + QStringLiteral("hp")));
        b->fax1->setText(at(p + QStringLiteral("fax")));
        b->kode_pos1->setText(at(p + QStringLiteral("kodepos")));
        b->kode_kelurahan->setText(at(p + QStringLiteral("id_kelurahan")));
        b->kode_kecamatan->setText(at(p + QStringLiteral("id_kecamatan")));
        b->kode_kotakab->setText(at(p + QStringLiteral("id_kabupaten")));
        b->nm_kotakab->setText(at(p + QStringLiteral("nama_kabupaten")));
        b->kode_provinsi->setText(at(p + QStringLiteral("id_provinsi")));
        b->nm_provinsi->setText(at(p + QStringLiteral("nama_provinsi")));
        // The free-text copy after the block, whose change handlers copy into it.
        o->alamat->setText(at(p + QStringLiteral("alamat")));
        o->rt->setText(at(p + QStringLiteral("rt")));
        o->rw->setText(at(p + QStringLiteral("rw")));
        o->kelurahan->setText(at(p + QStringLiteral("desa")));
        o->kecamatan->setText(at(p + QStringLiteral("kecamatan")));
        entryui::SelectKey(o->cb_kotamadya, at(p + QStringLiteral("kota_kab")));
        entryui::SelectKey(o->cb_provinsi, at(p + QStringLiteral("propinsi")));
        o->telp1->setText(at(p + QStringLiteral("telpon")));
        o->telp2->setText(at(p + QStringLiteral("hp")));
        o->fax->setText(at(p + QStringLiteral("fax")));
        o->kode_pos->setText(at(p + QStringLiteral("kodepos")));
    }
}

// The person's own fields, the same in the customer's row and in a change
// request's copy of it (after the addresses: it sets the main address
// fields that their change handlers may have filled).
void fillPerson(Tfr_EntryMasterDataNasabahIndividu& d, const zdb::SqlQuery& n)
{
    auto text = [&](const char* column) { return n.text(QString::fromLatin1(column)); };
    // A missing or invalid date falls back to the business date, because a date input cannot be
    // left empty by setDate(). On the screen such a date looks the same as one really stored.
    auto dateOr = [&](const char* column) {
        const QDate v = n.date(QString::fromLatin1(column));
        return v.isValid() ? v : SystemDate;
    };
    entryui::SelectKey(d.cb_kantor, text("kode_kantor"));
    d.tgl_register->setDate(dateOr("tgl_register"));
    d.gelar1->setText(text("gelar1"));
    d.gelar2->setText(text("gelar2"));
    d.nm_nasabah->setText(text("nama_nasabah"));
    d.nm_alias->setText(text("nama_alias"));
    d.cb_jenis_kelamin->setCurrentText(text("jenis_kelamin"));
    d.tempat_lahir->setText(text("tempatlahir"));
    d.tgl_lahir->setDate(dateOr("tgllahir"));
    entryui::SelectKey(d.cb_identitas, text("jenis_id"));
    d.no_identitas->setText(text("no_id"));
    // Only "1" marks the card as valid for life. The expiry date is then locked but still filled,
    // so it has a definite value if the box is cleared again.
    d.chk_ktp_seumur_hidup->setChecked(text("flag_masa_berlaku").trimmed() == QStringLiteral("1"));
    d.tgl_expired_identitas->setEnabled(!d.chk_ktp_seumur_hidup->isChecked());
    d.tgl_expired_identitas->setDate(dateOr("masa_berlaku_ktp"));
    // findText() gives -1 for a stored text that is not in the list, and index -1 leaves the box
    // with nothing chosen. The marital status and the two address choices below work the same way.
    d.cb_agama->setCurrentIndex(d.cb_agama->findText(text("kode_agama")));
    d.cb_status_nikah->setCurrentIndex(d.cb_status_nikah->findText(text("status_marital")));
    // Called by hand so that it runs even when the index was already the stored one, in which case
    // Qt reports no change. It comes before the spouse fields, so the stored values set further
    // down have the last word.
    d.cb_status_nikahChange();
    d.nm_gadis_ibu_kandung->setText(text("nama_ibu_kandung"));
    d.cb_alamat_legal->setCurrentIndex(d.cb_alamat_legal->findText(text("alamat_legal")));
    d.cb_alamat_tagih->setCurrentIndex(d.cb_alamat_tagih->findText(text("alamat_tagih")));
    // These other-address inputs are filled from the customer's row here. For a change request
    // they may be replaced afterwards from its address row, see LoadChangeRequestIntoDialog().
    d.alamat->setText(text("alamat") + text("alamat2"));
    d.kelurahan->setText(text("desa"));
    d.kecamatan->setText(text("kecamatan"));
    entryui::SelectKey(d.cb_kotamadya, text("kota_kab"));
    entryui::SelectKey(d.cb_provinsi, text("propinsi"));
    d.kode_pos->setText(text("kodepos"));
    d.no_telp1->setText(text("kode_area") + text("telpon"));
    d.no_telp2->setText(text("hp"));
    entryui::SelectKey(d.cb_pekerjaan, text("kode_group1"));
    entryui::SelectKey(d.cb_pendidikan, text("kode_group3"));
    entryui::SelectKey(d.cb_warganegara, text("kode_group2"));
    d.surat_email->setText(text("email"));
    d.nm_kantor->setText(text("nama_kantor"));
    d.nm_istansi->setText(text("nama_instansi"));
    d.no_telp_kantor->setText(text("telpon_kantor"));
    d.email_kantor->setText(text("email_kantor"));
    d.keterangan_kantor->setText(text("keterangan"));
    d.no_kk->setText(text("no_kk"));
    d.nm_pasangan->setText(text("nama_suami_atau_istri"));
    d.hobi_pasangan->setText(text("hobi"));
    d.no_id_pasangan->setText(text("no_identitas_suami_atau_istri"));
    d.tgl_lahir_pasangan->setDate(dateOr("tgl_lahir_suami_atau_istri"));
    d.tgl_nikah_pasangan->setDate(dateOr("tgl_pernikahan_suami_atau_istri"));
    d.jml_tanggungan->setValue(n.integer(QStringLiteral("jumlah_tanggungan")));
    // Entry 0 stands for "Y"; "N", an empty value and anything else choose entry 1.
    d.cb_janji_pisah_harta->setCurrentIndex(text("janji_pisah_harta") == QStringLiteral("Y") ? 0 : 1);
}

// The pictures of the row of `table` whose `key` column is `value`,
// straight from the database into the dialog.
void showScans(Tfr_EntryMasterDataNasabahIndividu& d, const char* table, const char* key, const QVariant& value)
{
    // The table and key names are pasted in and must be program text; only the key's value is
    // bound. It is a QVariant because customers are found by a text id and requests by a number.
    // Both tables must have the two scan columns.
    zdb::SqlQuery scans(MainConnection(), StatementPrefix()
                                              + QStringLiteral("SELECT scan_ktp, scan_tanda_tangan FROM %1.%2 WHERE %3=:key")
                                                    .arg(DbName, QString::fromLatin1(table), QString::fromLatin1(key)));
    scans.bindValue(QStringLiteral("key"), value);
    scans.openOrThrow();
    // No row and a NULL picture both end as an empty byte array. Both inputs are handed a value in
    // every case, so a second call replaces the pictures of the first;
    // LoadPhotoRequestIntoDialog() relies on this.
    d.showStoredScan(d.scan_ktp, scans.isEmpty() ? QByteArray() : scans.value(QStringLiteral("scan_ktp")).toByteArray());
    d.showStoredScan(d.scan_ttd,
                     scans.isEmpty() ? QByteArray() : scans.value(QStringLiteral("scan_tanda_tangan")).toByteArray());
}

void loadIndividual(Tfr_EntryMasterDataNasabahIndividu& d, const QString& id, const zdb::SqlQuery& MyQCDDEDD,
                    const zdb::SqlQuery& MyQTempNasabahApolo)
{
    // The customer row is not a parameter: it is read from the data module's query, which the
    // caller must have opened for this same id. It has to stay open and unchanged until this
    // function returns.
    zdb::SqlQuery& n = dm_qln1->MyQTempNasabah;
    auto text = [&](const char* column) { return n.text(QString::fromLatin1(column)); };
    d.nasabah_id->setText(id);

    // 1. Due diligence.
    d.cdd->loadStored(&MyQCDDEDD, MyQCDDEDD.isEmpty() ? OccupationDescription(text("kode_group1")) : QString(), SystemDate);

    // 2, 3. Children and heirs.
    copyCustomerFamily(id, n);
    openFamily(d, id);

    // 4. Addresses.
    zdb::SqlQuery& a = dm_qln1->MyQueryTemp;
    // Borrows the data module's general-purpose query and replaces its SQL, so whatever result it
    // held before is gone. The result is read by fillAddresses() right away, before anything else
    // can use the query.
    a.setSql(StatementPrefix() + QStringLiteral("SELECT * FROM %1.nasabah_alamat WHERE nasabah_id=%2").arg(DbName, QuotedStr(id)));
    a.openOrThrow();
    fillAddresses(d, a, n);

    // 5. The customer row.
    fillPerson(d, n);
    // From here on come the fields that only a stored customer has. They are kept out of
    // fillPerson() because that function also reads change requests.
    d.chk_black_list->setChecked(text("flag_backlist") == QStringLiteral("1"));
    d.ket_black_list->setPlainText(text("ket_backlist"));
    d.ket_warning_black_list->setPlainText(text("ket_warning"));
    d.tujuan_pembukaan_rekening->setText(text("tujuan_pembukaan_rekening_tab"));
    d.jml_penghasilan_utama->setValue(n.amount(QStringLiteral("penghasilan_utama")).toDouble());
    entryui::SelectKey(d.cb_sumber_penghasilan, text("kode_sumber_penghasilan"));
    entryui::SelectKey(d.cb_pemasukan_perbulan, text("kode_pemasukan_per_bulan"));
    entryui::SelectKey(d.cb_freq_pemasukan, text("kode_frek_pemasukan_per_bulan"));
    entryui::SelectKey(d.cb_pengeluaran_perbulan, text("kode_pengeluaran_per_bulan"));
    entryui::SelectKey(d.cb_freq_pengeluaran, text("kode_frek_pengeluaran_per_bulan"));
    entryui::SelectKey(d.cb_sumber_dana_setoran, text("kode_sumber_dana_untuk_setoran"));
    d.tujuan_penggunaan_dana->setText(text("tujuan_penggunaan_dana"));
    d.no_rekening_bank->setText(text("no_rek_bank"));
    // The country of domicile is stored in negara_domisili; loaded from
    // there so that an edit keeps what the insert stored.
    d.slik_kode_negara->setText(text("negara_domisili"));
    // setText() does not count as leaving a field, so the Exit handler is called by hand after
    // each code. A handler must follow its own setText() directly, as it works on the text that is
    // in the input at that moment.
    d.slik_kode_negaraExit();
    d.perusahaan_debitur->setText(text("tempat_bekerja"));
    entryui::SelectItem(d.cb_melanggar_BMPK, text("langgar_bmpk"));
    entryui::SelectItem(d.cb_melampaui_BMPK, text("lampaui_bmpk"));
    entryui::SelectKey(d.cb_jenis_debitur, text("jenis_debitur"));
    d.no_passport->setText(text("no_paspor"));
    d.keterangan_perorangan->setText(text("ket_status"));
    d.npwp_perorangan->setText(text("npwp"));
    d.slik_kode_gelar->setText(text("slik_kode_gelar"));
    d.slik_kode_gelarExit();
    d.slik_kode_pekerjaan->setText(text("slik_kode_pekerjaan"));
    d.slik_kode_pekerjaanExit();
    d.slik_kode_hub_ljk->setText(text("slik_kode_hub_ljk"));
    d.slik_kode_hub_ljkExit();
    d.slik_kode_gol_debitur->setText(text("slik_kode_gol_debitur"));
    d.slik_kode_gol_debiturExit();
    d.slik_kode_sektor_ekonomi->setText(text("slik_kode_bidang_usaha"));
    d.slik_kode_sektor_ekonomiExit();
    // The query may never have been opened, so isActive() is tested before isEmpty(). Without a
    // related-party row both codes are blanked, and their handlers run on the blank text.
    const bool related = MyQTempNasabahApolo.isActive() && !MyQTempNasabahApolo.isEmpty();
    d.sandi_jenis_pihak_terkait->setText(related ? MyQTempNasabahApolo.text(QStringLiteral("jenis_terkait")) : QString());
    d.sandi_jenis_pihak_terkaitExit();
    d.sandi_hubungan_pihak_terkait->setText(related ? MyQTempNasabahApolo.text(QStringLiteral("hubungan_terkait")) : QString());
    d.sandi_hubungan_pihak_terkaitExit();

    // 6. The stored scans, straight from the database into the pictures.
    showScans(d, "nasabah_image", "nasabah_id", id);
}

// Limits an input to the width of its "table.column" (unknown columns leave
// it as it is).
std::function<void(QLineEdit*, const char*)> entryWidthSetter()
{
    // The widths are read from the database once per setter and copied into the returned function,
    // so one dialog costs one query however many inputs it has. Only these three tables are
    // covered; a column of another table would silently stay without a limit.
    const QHash<QString, int> width = columnWidths({QStringLiteral("nasabah"), QStringLiteral("nasabah_alamat"),
                                                    QStringLiteral("apolo_f0005_nasabah")});
    return [width](QLineEdit* e, const char* column) {
        // value() gives 0 for a column that was not found. That must not reach setMaxLength(), as
        // a limit of 0 would make the input refuse all text.
        const int w = width.value(QString::fromLatin1(column));
        if (w > 0)
            e->setMaxLength(w);
    };
}

}  // namespace

// Looks up the description of an occupation code. The loaders call it only for customers without a
// stored due-diligence row, where the panel shows it as the third factor.
QString OccupationDescription(const QString& kodeGroup1)
{
    return GetSQLValue(QStringLiteral("select DESKRIPSI_GROUP1 as hasil from %1.css_kode_group1  where kode_group1 =%2")
                           .arg(DbName, QuotedStr(kodeGroup1)));
}

// Limits a caller's own list of inputs, each named with its "table.column". The setter is built
// once for the whole list, so one call with many pairs is cheaper than many calls with one.
// QLineEdit cuts text that exceeds a new limit, so call it before filling the inputs.
void LimitToColumns(std::initializer_list<std::pair<QLineEdit*, const char*>> fields)
{
    const auto set = entryWidthSetter();
    for (const auto& [edit, column] : fields)
        set(edit, column);
}

// Gives the individual dialog's inputs the widths of the columns they are loaded from. It runs
// before the loading, because QLineEdit cuts text that is longer than its limit. A misspelt column
// name raises no error; the input just keeps its old limit.
void ApplyEntryFieldWidths(Tfr_EntryMasterDataNasabahIndividu& d)
{
    const auto set = entryWidthSetter();
    set(d.gelar1, "nasabah.gelar1");
    set(d.gelar2, "nasabah.gelar2");
    set(d.nm_nasabah, "nasabah.nama_nasabah");
    set(d.nm_alias, "nasabah.nama_alias");
    set(d.tempat_lahir, "nasabah.tempatlahir");
    set(d.no_identitas, "nasabah.no_id");
    set(d.nm_gadis_ibu_kandung, "nasabah.nama_ibu_kandung");
    set(d.nm_kantor, "nasabah.nama_kantor");
    set(d.nm_istansi, "nasabah.nama_instansi");
    set(d.no_telp_kantor, "nasabah.telpon_kantor");
    set(d.surat_email, "nasabah.email");
    set(d.email_kantor, "nasabah.email_kantor");
    set(d.keterangan_kantor, "nasabah.keterangan");
    set(d.tujuan_pembukaan_rekening, "nasabah.tujuan_pembukaan_rekening_tab");
    set(d.tujuan_penggunaan_dana, "nasabah.tujuan_penggunaan_dana");
    set(d.no_rekening_bank, "nasabah.no_rek_bank");
    set(d.slik_kode_negara, "nasabah.negara_domisili");
    set(d.perusahaan_debitur, "nasabah.tempat_bekerja");
    set(d.no_passport, "nasabah.no_paspor");
    set(d.keterangan_perorangan, "nasabah.ket_status");
    set(d.npwp_perorangan, "nasabah.npwp");
    set(d.slik_kode_gelar, "nasabah.slik_kode_gelar");
    set(d.slik_kode_pekerjaan, "nasabah.slik_kode_pekerjaan");
    set(d.slik_kode_hub_ljk, "nasabah.slik_kode_hub_ljk");
    set(d.slik_kode_gol_debitur, "nasabah.slik_kode_gol_debitur");
    set(d.slik_kode_sektor_ekonomi, "nasabah.slik_kode_bidang_usaha");
    set(d.no_kk, "nasabah.no_kk");
    set(d.nm_pasangan, "nasabah.nama_suami_atau_istri");
    set(d.hobi_pasangan, "nasabah.hobi");
    set(d.no_id_pasangan, "nasabah.no_identitas_suami_atau_istri");
    set(d.sandi_jenis_pihak_terkait, "apolo_f0005_nasabah.jenis_terkait");
    set(d.sandi_hubungan_pihak_terkait, "apolo_f0005_nasabah.hubungan_terkait");
    // A fixed limit, not one taken from the table, so a change of the column's width must be
    // followed here and in the corporate version.
    d.nasabah_id->setMaxLength(20);
    // Both the coded and the free-text inputs of a block are limited by the same column, since
    // both show the same stored value.
    const std::tuple<AddressInputs*, OldAddressInputs*, const char*> blocks[] = {
        {&d.ktp, &d.ktp_lama, "ktp_"}, {&d.surat, &d.surat_lama, "surat_"}, {&d.kantor, &d.kantor_lama, "kerja_"}};
    for (const auto& [b, o, prefix] : blocks) {
        // The setter takes a plain pointer, so the joined name has to outlive this lambda; a local
        // QByteArray would be gone on return. The static one is overwritten by the next call,
        // which is fine as each set() finishes with its name before the following col(). For
        // "surat_" and "hp" the name is "nasabah_alamat.surat_hp".
        auto col = [&](const char* c) {
            static thread_local QByteArray name;
            name = "nasabah_alamat." + QByteArray(prefix) + c;
            return name.constData();
        };
        set(b->alamat1, col("alamat"));
        set(o->alamat, col("alamat"));
        set(b->telp3, col("telpon"));
        set(o->telp1, col("telpon"));
        set(b->telp4, col("hp"));
        set(o->telp2, col("hp"));
        set(b->fax1, col("fax"));
        set(o->fax, col("fax"));
        set(b->kode_pos1, col("kodepos"));
        set(o->kode_pos, col("kodepos"));
        set(o->kelurahan, col("desa"));
        set(o->kecamatan, col("kecamatan"));
    }
    set(d.alamat, "nasabah_alamat.lain_alamat");
    set(d.kelurahan, "nasabah_alamat.lain_desa");
    set(d.kecamatan, "nasabah_alamat.lain_kecamatan");
    set(d.no_telp1, "nasabah_alamat.lain_telpon");
    set(d.no_telp2, "nasabah_alamat.lain_hp");
    set(d.kode_pos, "nasabah_alamat.lain_kode_pos");
}

// The corporate counterpart, which loadCorporate() calls itself. A company has a single address
// here, and its inputs are limited by the identity-card columns of the address table.
void ApplyEntryFieldWidths(Tfr_EntryMasterDataNasabahBadanUsaha& d)
{
    const auto set = entryWidthSetter();
    set(d.npwp_badan_usaha, "nasabah.npwp");
    set(d.nama_badan_usaha, "nasabah.nama_nasabah");
    set(d.kode_jenis_badan_usaha, "nasabah.status_gelar");
    set(d.tempat_pendirian_badan_usaha, "nasabah.tempat_badan_usaha");
    set(d.no_akte_badan_usaha, "nasabah.no_akte_awal");
    set(d.no_akte_terakhir_badan_usaha, "nasabah.no_akte_perubahan_terakhir");
    set(d.email, "nasabah.email");
    set(d.slik_kode_negara_debitur, "nasabah.slik_kode_negara");
    set(d.slik_kode_gol_debitur, "nasabah.slik_kode_gol_debitur");
    set(d.slik_kode_sektor_ekonomi, "nasabah.slik_kode_bidang_usaha");
    set(d.slik_kode_group_debitur, "nasabah.group_debitur");
    set(d.slik_kode_hubungan_ljk, "nasabah.slik_kode_hub_ljk");
    set(d.slik_peringkat_rating, "nasabah.rating_debitur");
    set(d.slik_kode_lembaga_pemeringkat, "nasabah.lembaga_rating");
    set(d.sandi_jenis_pihak_terkait, "apolo_f0005_nasabah.jenis_terkait");
    set(d.sandi_hubungan_pihak_terkait, "apolo_f0005_nasabah.hubungan_terkait");
    set(d.alamat, "nasabah_alamat.ktp_alamat");
    set(d.kelurahan, "nasabah_alamat.ktp_desa");
    set(d.kecamatan, "nasabah_alamat.ktp_kecamatan");
    set(d.no_telp1, "nasabah_alamat.ktp_telpon");
    set(d.no_telp2, "nasabah_alamat.ktp_hp");
    set(d.fax, "nasabah_alamat.ktp_fax");
    set(d.kode_pos, "nasabah_alamat.ktp_kodepos");
    d.nasabah_id->setMaxLength(20);
}

namespace {

// Where a corporate customer is read from: his own rows, or those of one
// of his change requests (the same columns under the request's number).
struct CorporateSource {
    // Held by reference: the query must outlive this object and stay open until loadCorporate()
    // has finished.
    const zdb::SqlQuery& row;            // the customer's row, or the request's
    // Both are complete statements without the prefix, which loadCorporate() adds. They must yield
    // the column names of the customer's own tables, as the same field names are read from either
    // source.
    QString addressSql, financialSql;    // the address row and the financial statement
    // Called once, after the address has been read and before the officers are shown.
    std::function<void()> loadOfficers;  // into the dialog's work table
    // When set, loadCorporate() skips the due-diligence panel and the blacklist fields, and they
    // keep what they showed before.
    bool request = false;                // a request carries no blacklist and no due diligence
};

void loadCorporate(Tfr_EntryMasterDataNasabahBadanUsaha& d, const QString& id, const zdb::SqlQuery& cdd,
                   const zdb::SqlQuery& relatedParty, const CorporateSource& source)
{
    const zdb::SqlQuery& n = source.row;
    auto text = [&](const char* column) { return n.text(QString::fromLatin1(column)); };
    // A date stored as none shows the business date, which the save stores
    // as none again (never as a made-up zero date).
    auto dateOf = [&](const char* column) {
        const QDate v = n.date(QString::fromLatin1(column));
        return v.isValid() ? v : SystemDate;
    };
    // The widths come first, since setting a limit afterwards could cut text that is already in an
    // input.
    ApplyEntryFieldWidths(d);
    d.nasabah_id->setText(id);

    // Due diligence.
    if (!source.request)
        d.cdd->loadStored(&cdd, cdd.isEmpty() ? OccupationDescription(text("kode_group1")) : QString(), SystemDate);

    // The address: the coded parts from the identity-card block.
    zdb::SqlQuery& a = dm_qln1->MyQueryTemp;
    // `a` is the data module's shared query, and at() reads from it at each call without keeping a
    // copy. All address parts must therefore be taken before the financial statement further down
    // reuses the same query.
    a.setSql(StatementPrefix() + source.addressSql);
    a.openOrThrow();
    // A customer without an address row gets empty inputs; the row is tested at each call because
    // a column cannot be read from an empty result.
    auto at = [&](const char* column) { return a.isEmpty() ? QString() : a.text(QString::fromLatin1(column)); };
    d.rt->setText(at("ktp_rt"));
    d.rw->setText(at("ktp_rw"));
    d.kode_kelurahan->setText(at("ktp_id_kelurahan"));
    d.kode_kecamatan->setText(at("ktp_id_kecamatan"));
    d.kode_kotakab->setText(at("ktp_id_kabupaten"));
    d.nm_kotakab->setText(at("ktp_nama_kabupaten"));
    d.kode_provinsi->setText(at("ktp_id_provinsi"));
    d.provinsi->setText(at("ktp_nama_provinsi"));
    d.fax->setText(at("ktp_fax"));

    // Officers and owners.
    source.loadOfficers();
    // The copy only changes the work table, so the dialog has to read it again to show the
    // officers. This is also done when nothing was copied.
    d.reloadOfficers();

    // The customer row; every code followed by its check.
    entryui::SelectKey(d.cb_kantor, text("kode_kantor"));
    d.tgl_register->setDate(dateOf("tgl_register"));
    d.npwp_badan_usaha->setText(text("npwp"));
    d.nama_badan_usaha->setText(text("nama_nasabah"));
    d.kode_jenis_badan_usaha->setText(text("status_gelar"));
    d.kode_jenis_badan_usahaExit();
    d.tempat_pendirian_badan_usaha->setText(text("tempat_badan_usaha"));
    d.no_akte_badan_usaha->setText(text("no_akte_awal"));
    d.tgl_akte_badan_usaha->setDate(dateOf("tgl_akte_awal"));
    // Run before the later deed's date is set below, so the stored date of the last amendment is
    // what finally stands in that input.
    d.tgl_akte_badan_usahaChange();
    d.no_akte_terakhir_badan_usaha->setText(text("no_akte_perubahan_terakhir"));
    d.tgl_akte_perubahan_badan_usaha->setDate(dateOf("tgl_akte_perubahan_terakhir"));
    d.alamat->setText(text("alamat") + text("alamat2"));
    d.kelurahan->setText(text("desa"));
    d.kecamatan->setText(text("kecamatan"));
    d.no_telp1->setText(text("kode_area") + text("telpon"));
    d.no_telp2->setText(text("hp"));
    d.email->setText(text("email"));
    d.kode_pos->setText(text("kodepos"));
    d.edpenjamin_nama->setText(text("penjamin_nama"));
    d.edpenjamin_telpon->setText(text("penjamin_telpon"));
    d.slik_kode_negara_debitur->setText(text("negara_domisili"));
    d.slik_kode_negara_debiturExit();
    // Entry 0 stands for "Y"; anything else, an empty value included, chooses entry 1. The limit
    // below and the go-public box follow the same rule.
    d.cb_melanggar_BMPK->setCurrentIndex(text("langgar_bmpk") == QStringLiteral("Y") ? 0 : 1);
    d.cb_melampaui_BMPK->setCurrentIndex(text("lampaui_bmpk") == QStringLiteral("Y") ? 0 : 1);
    entryui::SelectKey(d.cb_jenis_debitur, text("jenis_debitur"));
    // The regulator's country is the one that stays; the country of
    // domicile only shows its name when no regulator country is stored.
    d.slik_kode_negara_debitur->setText(text("slik_kode_negara"));
    d.slik_kode_negara_debiturExit();
    d.slik_kode_gol_debitur->setText(text("slik_kode_gol_debitur"));
    d.slik_kode_gol_debiturExit();
    d.slik_kode_sektor_ekonomi->setText(text("slik_kode_bidang_usaha"));
    d.slik_kode_sektor_ekonomiExit();
    d.slik_kode_group_debitur->setText(text("group_debitur"));
    d.slik_kode_group_debiturExit();
    d.slik_kode_hubungan_ljk->setText(text("slik_kode_hub_ljk"));
    d.slik_kode_hubungan_ljkExit();
    d.slik_peringkat_rating->setText(text("rating_debitur"));
    // A change request passes a query that was never opened, so isActive() has to be tested first.
    // Both codes are then blank.
    const bool related = relatedParty.isActive() && !relatedParty.isEmpty();
    d.sandi_jenis_pihak_terkait->setText(related ? relatedParty.text(QStringLiteral("jenis_terkait")) : QString());
    d.sandi_jenis_pihak_terkaitExit();
    d.sandi_hubungan_pihak_terkait->setText(related ? relatedParty.text(QStringLiteral("hubungan_terkait")) : QString());
    d.sandi_hubungan_pihak_terkaitExit();
    d.slik_tgl_pemeringkat->setDate(dateOf("tgl_pemeringkat"));
    d.slik_kode_lembaga_pemeringkat->setText(text("lembaga_rating"));
    d.slik_kode_lembaga_pemeringkatExit();
    d.cb_slik_go_public->setCurrentIndex(text("go_public") == QStringLiteral("Y") ? 0 : 1);
    // The test keeps a request from being asked for blacklist columns that belong to the
    // customer's row.
    if (!source.request) {
        d.chk_black_list->setChecked(n.integer(QStringLiteral("flag_backlist")) == 1);
        d.ket_black_list->setPlainText(text("ket_backlist"));
        d.ket_warning_black_list->setPlainText(text("ket_warning"));
    }

    // The financial statement; none stored reads 0.
    zdb::SqlQuery& f = dm_qln1->MyQueryTemp;
    // The same query object as `a` above: from here on at() would read the financial row instead
    // of the address, so no address field may be set below this point.
    f.setSql(StatementPrefix() + source.financialSql);
    f.openOrThrow();
    // Input i belongs to entry i of kFinancialFigures, so the dialog's `figures` must keep the
    // order of that table.
    for (int i = 0; i < custrules::kFinancialFigureCount; ++i)
        d.figures[i]->setValue(f.isEmpty() ? 0.0 : f.amount(QString::fromLatin1(custrules::kFinancialFigures[i].column)).toDouble());
    // The statement's position; a year out of the list shows the business
    // year.
    const auto [month, year] =
        custrules::StatementPositionParts(f.isEmpty() ? QString() : f.text(QStringLiteral("posisi_laporan_keuangan_tahunan")));
    // The month part is used directly as the list index.
    d.bulan->setCurrentIndex(month);
    // A year missing from the list gives -1, and the business year is looked up instead. If that
    // is missing too, qMax() turns its -1 into 0 and the first year is shown, so the box is not
    // left without a choice as long as it has entries.
    const int shownYear = d.tahun->findText(QString::number(year));
    d.tahun->setCurrentIndex(shownYear >= 0 ? shownYear : qMax(0, d.tahun->findText(QString::number(SystemDate.year()))));
}

}  // namespace

// Fills whichever entry dialog it is given, telling the two apart by their type; a dialog of any
// other class is left as it is. The caller must have opened the data module's MyQTempNasabah for
// this customer, because both paths take the customer row from there and not from a parameter.
void LoadCustomerIntoDialog(QDialog& dialog, const QString& nasabahId, const zdb::SqlQuery& cdd, const zdb::SqlQuery& relatedParty)
{
    if (auto* individual = qobject_cast<Tfr_EntryMasterDataNasabahIndividu*>(&dialog)) {
        ApplyEntryFieldWidths(*individual);
        loadIndividual(*individual, nasabahId, cdd, relatedParty);
    } else if (auto* corporate = qobject_cast<Tfr_EntryMasterDataNasabahBadanUsaha*>(&dialog)) {
        const QString quotedId = QuotedStr(nasabahId);
        const CorporateSource source{
            dm_qln1->MyQTempNasabah,
            QStringLiteral("SELECT * FROM %1.nasabah_alamat WHERE nasabah_id=%2").arg(DbName, quotedId),
            QStringLiteral("SELECT * FROM %1.nasabah_laporan_keuangan WHERE nasabah_id=%2").arg(DbName, quotedId),
            [&] {
                // The copy is skipped when the customer has no officers stored. The lambda
                // captures the id and the quoted id by reference, which holds because
                // loadCorporate() calls it before this block ends.
                if (GetSQLValue(QStringLiteral("select count(*) as hasil from %1.nasabah_pengurus_pemilik where nasabah_id=%2")
                                    .arg(DbName, quotedId))
                    != QStringLiteral("0"))
                    LoadCustomerOwners(nasabahId, NasTempTable);
            }};
        loadCorporate(*corporate, nasabahId, cdd, relatedParty, source);
    }
}

// Shows a corporate change request by giving loadCorporate() the request's tables in place of the
// customer's. The row, the address, the financial statement and the officers are all selected by
// both the request number and the customer id. Due diligence and blacklist are left out, and the
// related-party codes come up blank.
void LoadCorporateRequestIntoDialog(Tfr_EntryMasterDataNasabahBadanUsaha& d, qint64 updateId, const QString& nasabahId)
{
    // The number is turned into text first so that one arg() call fills both places in a single
    // pass, and a "%1" inside the id would not be replaced.
    const QString where = QStringLiteral(" WHERE update_id=%1 AND nasabah_id=%2").arg(QString::number(updateId), QuotedStr(nasabahId));
    zdb::SqlQuery row(MainConnection(), StatementPrefix() + QStringLiteral("SELECT * FROM %1.nasabah_update").arg(DbName) + where);
    row.openOrThrow();
    // Never opened; it only stands in for the two queries a request does not have. loadCorporate()
    // does not touch the first for a request and tests the second with isActive().
    const zdb::SqlQuery none(MainConnection());
    const CorporateSource source{row,
                                 QStringLiteral("SELECT * FROM %1.nasabah_update_alamat").arg(DbName) + where,
                                 QStringLiteral("SELECT * FROM %1.nasabah_update_laporan_keuangan").arg(DbName) + where,
                                 [&] { LoadRequestOwners(updateId, nasabahId, NasTempTable); },
                                 true};
    loadCorporate(d, nasabahId, none, none, source);
}

// Shows an individual's change request from the request's own row, address and pictures. With
// `familyFromCustomer` the children and heirs are taken from the stored customer instead of the
// request. Due diligence, blacklist, income and the regulator codes are not loaded here, so those
// inputs keep what they held. The steps run from family to addresses to person to other address,
// each free to overwrite the one before.
void LoadChangeRequestIntoDialog(Tfr_EntryMasterDataNasabahIndividu& d, qint64 updateId, const QString& nasabahId,
                                 bool familyFromCustomer)
{
    const QString where = QStringLiteral(" WHERE update_id=:update_id AND nasabah_id=:nasabah_id");
    // The query is built on the heap so that it can be handed out of the lambda and both rows can
    // stay open side by side while the dialog is filled. The table name is pasted in and must be
    // program text; the two keys are bound.
    auto rowOf = [&](const char* table) {
        auto q = std::make_unique<zdb::SqlQuery>(MainConnection(), StatementPrefix()
                                                                    + QStringLiteral("SELECT * FROM %1.%2").arg(DbName, QString::fromLatin1(table))
                                                                    + where);
        q->bindValue(QStringLiteral("update_id"), updateId);
        q->bindValue(QStringLiteral("nasabah_id"), nasabahId);
        q->openOrThrow();
        return q;
    };
    const auto n = rowOf("nasabah_update");
    const auto a = rowOf("nasabah_update_alamat");
    d.nasabah_id->setText(nasabahId);
    if (familyFromCustomer) {
        // copyCustomerFamily() falls back to the older child and heir columns, and those are
        // looked up in the customer's row, so that row is read here and not replaced by the
        // request's `n`.
        zdb::SqlQuery customer(MainConnection(), StatementPrefix() + QStringLiteral("SELECT * FROM %1.nasabah WHERE nasabah_id=:id").arg(DbName));
        customer.bindValue(QStringLiteral("id"), nasabahId);
        customer.openOrThrow();
        copyCustomerFamily(nasabahId, customer);
    } else {
        copyRequestFamily(updateId, nasabahId);
    }
    // Needed after either copy, since the queries read the work tables that were just filled.
    openFamily(d, nasabahId);
    fillAddresses(d, *a, *n);
    fillPerson(d, *n);
    // Unless the legal address is the other one, the other-address inputs
    // show the request's own other-address block.
    if (n->text(QStringLiteral("alamat_legal")) != QStringLiteral("LAIN") && !a->isEmpty()) {
        // fillPerson() has already put the address of the request's main row into these same
        // inputs, so this block must come after it. With "LAIN" as legal address, or without an
        // address row, the values from fillPerson() stay.
        d.alamat->setText(a->text(QStringLiteral("lain_alamat")));
        d.kelurahan->setText(a->text(QStringLiteral("lain_desa")));
        d.kecamatan->setText(a->text(QStringLiteral("lain_kecamatan")));
        d.kode_pos->setText(a->text(QStringLiteral("lain_kode_pos")));
        d.no_telp1->setText(a->text(QStringLiteral("lain_telpon")));
        d.no_telp2->setText(a->text(QStringLiteral("lain_hp")));
    }
    // Here the pictures are found by the request number alone, without the customer id.
    showScans(d, "nasabah_update_image", "update_id", updateId);
}

// Shows a photo change request: all data come from the stored customer, and only the pictures are
// the request's. It opens the customer row itself, unlike LoadCustomerIntoDialog(), so nothing has
// to be prepared by the caller. The customer's own scans are shown first and then replaced, which
// means both sets are read.
void LoadPhotoRequestIntoDialog(Tfr_EntryMasterDataNasabahIndividu& dialog, qint64 updateId, const QString& nasabahId)
{
    CreateDataModule();
    zdb::SqlQuery& customer = dm_qln1->MyQTempNasabah;
    // The macro is pasted into the query's SQL, so it must be set before the open and the id must
    // be quoted.
    customer.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE nasabah_id=") + QuotedStr(nasabahId));
    customer.openOrThrow();
    zdb::SqlQuery cdd(MainConnection(), StatementPrefix() + QStringLiteral("SELECT * FROM %1.nasabah_cdd_edd WHERE nasabah_id=:id").arg(DbName));
    zdb::SqlQuery relatedParty(MainConnection(), StatementPrefix()
                                                     + QStringLiteral("SELECT nasabah_id, nama_terkait, no_identitas, alamat_terkait, "
                                                                      "jenis_terkait, hubungan_terkait FROM %1.apolo_f0005_nasabah "
                                                                      "WHERE nasabah_id=:id")
                                                           .arg(DbName));
    // Both statements use the same parameter name, so one loop can bind and open them.
    // loadIndividual() expects them open; an empty result is fine and means nothing is stored.
    for (zdb::SqlQuery* q : {&cdd, &relatedParty}) {
        q->bindValue(QStringLiteral("id"), nasabahId);
        q->openOrThrow();
    }
    ApplyEntryFieldWidths(dialog);
    loadIndividual(dialog, nasabahId, cdd, relatedParty);
    // Closed only now, because loadIndividual() reads this shared query through the data module
    // until its last step. `customer` is a reference, so the module's own query is what gets
    // closed.
    customer.close();
    // Must come after loadIndividual(), whose last step shows the customer's stored scans in the
    // same two inputs. In the other order the request's pictures would be overwritten by the old
    // ones. If the request has no picture row, the inputs are handed empty pictures, not the
    // customer's.
    showScans(dialog, "nasabah_update_image", "update_id", updateId);
}

#include "loan/TransaksiPerubahanJTTempoAngsuranKredit.h"

#include "core/AmountInput.h"
#include "core/DateUtils.h"
#include "core/DefinitionForms.h"
#include "core/Guards.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/SavingsBalances.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "loan/rules/CorrectionRules.h"
#include "platform/db/SqlQuery.h"
#include "savings/SavingsWidgets.h"
#include "savings/rules/TellerRules.h"
#include "security/Otorisasi.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QSignalBlocker>
#include <memory>

namespace rules = loan::rules;

namespace {

const QString kMoveForm = QStringLiteral("fr_TransaksiPerubahanJTTempoAngsuranKredit");
constexpr int kHeightCash = 520;
constexpr int kHeightTransfer = 572;

void hideRow(QFormLayout* form, QWidget* field)
{
    field->hide();
    if (QWidget* label = form->labelForField(field))
        label->hide();
}

QLabel* labelAt(QGridLayout* grid, int row, int column)
{
    QLayoutItem* item = grid->itemAtPosition(row, column);
    return item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
}

QDate dateOf(const QString& text) { return QDate::fromString(text.left(10), Qt::ISODate); }

}  // namespace

Tfr_TransaksiPerubahanJTTempoAngsuranKredit::Tfr_TransaksiPerubahanJTTempoAngsuranKredit(QWidget* parent)
    : Tfr_TransaksiAngsuranKredit(parent, kMoveForm, QStringLiteral("Transaksi Perubahan Jatuh Tempo Angsuran Kredit"), false)
{
    // The journal is written later by the server's runner.
    validationNeedsJournal_ = false;
    // No penalty, payoff, compulsory savings, collection fee or discount here.
    grp_tagihan->hide();
    bt_get_pelunasan->hide();
    auto* arrears = qobject_cast<QFormLayout*>(grp_tunggakan->layout());
    hideRow(arrears, jml_tunggakan_denda);
    hideRow(arrears, jml_tunggakan_adm);
    auto* dates = qobject_cast<QFormLayout*>(grp_info_pelunasan->layout());
    for (QLineEdit* e : {jml_pelunasan_pokok, jml_pelunasan_bunga, jml_pelunasan_denda, jml_pelunasan_adm})
        hideRow(dates, e);
    grp_info_pelunasan->setTitle(QStringLiteral("Perubahan Tanggal Jatuh Tempo Angsuran"));
    tgl_jt_tempo_angsuran = savingsui::ShownDate(grp_info_pelunasan, "tgl_jt_tempo_angsuran");
    tgl_jt_tempo_angsuran->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    tgl_jt_tempo_angsuran->setEnabled(false);
    Lbljttempoang = new QLabel(QStringLiteral("Jt. Tempo Angsuran Ke "), grp_info_pelunasan);
    Lbljttempoang->setObjectName(QStringLiteral("Lbljttempoang"));
    tgl_jt_tempo_baru = savingsui::ShownDate(grp_info_pelunasan, "tgl_jt_tempo_baru");
    tgl_jt_tempo_baru->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    tgl_jt_tempo_baru->setEnabled(true);
    tgl_jt_tempo_baru->setReadOnly(false);
    dates->addRow(Lbljttempoang, tgl_jt_tempo_angsuran);
    dates->addRow(QStringLiteral("Jt. Tempo Baru"), tgl_jt_tempo_baru);

    // The amounts: principal and interest as billed, the running interest
    // the teller may overwrite, the fee, and their total in the places the
    // instalment screen gives its other parts.
    auto* grid = qobject_cast<QGridLayout*>(grp_rincian_transaksi->layout());
    for (QLineEdit* e : {jml_setor_denda, jml_setor_tab, jml_setor_biaya_tagih, jml_setor_disc_denda, jml_setor_disc_angsuran,
                         jml_setor_disc_pokok, jml_setor_disc_bunga})
        e->hide();
    for (int row = 0; row < 5; ++row)
        if (QLabel* l = labelAt(grid, row, 2))
            l->hide();
    jml_setor_bunga_berjalan = savingsui::AmountEdit(grp_rincian_transaksi, "jml_setor_bunga_berjalan", QStringLiteral("Bunga Berjalan"));
    jml_setor_bunga_berjalan->setToolTip(QStringLiteral("Harap diisi dengan bunga berjalan"));
    jml_total = savingsui::AmountEdit(grp_rincian_transaksi, "jml_total", QStringLiteral("Total "));
    jml_total->setReadOnly(true);
    QFont bold = jml_total->font();
    bold.setBold(true);
    jml_total->setFont(bold);
    jml_setoran_all->setFont(bold);
    if (QLabel* l = labelAt(grid, 2, 0))
        l->setText(QStringLiteral("Bunga Berjalan"));
    grid->addWidget(jml_setor_bunga_berjalan, 2, 1);
    if (QLabel* l = labelAt(grid, 3, 0))
        l->setText(QStringLiteral("Adm"));
    jml_setor_adm->setToolTip(QStringLiteral("Diisi dengan Adm"));
    if (QLabel* l = labelAt(grid, 4, 0))
        l->setText(QStringLiteral("Total "));
    grid->addWidget(jml_total, 4, 1);
    for (QLineEdit* e : {jml_setor_pokok, jml_setor_bunga, jml_setor_adm})
        e->setReadOnly(true);
    for (QLabel* l : grp_setoran->findChildren<QLabel*>()) {
        if (l->text() == u"Total Setoran")
            l->setText(QStringLiteral("Jml Setoran"));
        else if (l->text() == u"Sisa Pokok")
            l->setText(QStringLiteral("Saldo Setelah Transaksi"));
    }

    OnExit(jml_setor_bunga_berjalan, [this] { jml_setor_bunga_berjalanExit(); });
    OnExit(jml_total, [this] { jml_setor_bunga_berjalanExit(); });
    connect(jml_setoran_all, &QLineEdit::textChanged, this, &Tfr_TransaksiPerubahanJTTempoAngsuranKredit::jml_setoran_allChange);
    connect(tgl_jt_tempo_baru, &QDateEdit::dateChanged, this, &Tfr_TransaksiPerubahanJTTempoAngsuranKredit::tgl_jt_tempo_baruChange);
    OnExit(tgl_jt_tempo_baru, [this] { tgl_jt_tempo_baruExit(); });
    resetMove();
    resize(width(), kHeightCash);
}

void Tfr_TransaksiPerubahanJTTempoAngsuranKredit::resetScreen()
{
    Tfr_TransaksiAngsuranKredit::resetScreen();
    if (jml_total)
        resetMove();
}

void Tfr_TransaksiPerubahanJTTempoAngsuranKredit::resetMove()
{
    const QSignalBlocker quiet(tgl_jt_tempo_baru);
    for (QDateEdit* d : {tgl_jt_tempo_angsuran, tgl_jt_tempo_baru})
        d->setDate(SystemDate);
    Lbljttempoang->setText(QStringLiteral("Jt. Tempo Angsuran Ke "));
    setAmount(jml_setor_bunga_berjalan, Amount());
    jml_setor_bunga_berjalan->setReadOnly(false);
    jml_setor_bunga_berjalan->setEnabled(true);
    setAmount(jml_setor_adm, Amount());
    setAmount(jml_total, Amount());
    current_ = QDate();
    shift_ = 0;
}

// ---------------------------------------------------------------- the loan

void Tfr_TransaksiPerubahanJTTempoAngsuranKredit::showFigures()
{
    // Only the principal and interest in arrears: they are what this
    // payment settles.
    bills_ = rules::ComputeArrearsAndBill(loan::ReadBillsAndPayments(loan_.no_rekening), tgl_transaksi->date(),
                                          loan_.tgl_realisasi);
    grp_tunggakan->setTitle(bills_.tunggakanCaption);
    setAmount(jml_tunggakan_pokok, bills_.tunggakan.pokok);
    setAmount(jml_tunggakan_bunga, bills_.tunggakan.bunga);
    setAmount(jml_setor_pokok, std::max(bills_.tunggakan.pokok, Amount()));
    setAmount(jml_setor_bunga, std::max(bills_.tunggakan.bunga, Amount()));
}

Amount Tfr_TransaksiPerubahanJTTempoAngsuranKredit::runningInterest(const QDate& date)
{
    return Amount::fromText(GetSQLValue(QStringLiteral("SELECT ROUND(%1.get_bunga_berjalan(%2, %3), 0) AS bunga_berjalan")
                                            .arg(DbName, QuotedStr(loan_.no_rekening), SqlDate(date))));
}

void Tfr_TransaksiPerubahanJTTempoAngsuranKredit::loanShown()
{
    if (!loan_.found)
        return;
    try {
        const QSignalBlocker quiet(tgl_jt_tempo_baru);
        setAmount(jml_setor_bunga_berjalan, runningInterest(tgl_transaksi->date()));
        // One setting for both ways of loading a loan.
        const QString percent = GetSetting(QStringLiteral("KRE"), QStringLiteral("KRE_ADM_PERUBAHAN_JTTEMPO"), QStringLiteral("0.5"));
        const std::optional<Amount> fee = rules::DueDateChangeFee(percent, amountOf(jml_sisa_pinjaman));
        const QString next = GetSQLValue(QStringLiteral("SELECT %1.get_next_tgl_angsuran(%2, %3) AS hasil")
                                             .arg(DbName, QuotedStr(loan_.no_rekening), SqlDate(SystemDate)));
        const QDate due = dateOf(next);
        if (!fee || !due.isValid()) {
            // Nothing to move from, or no fee to charge: no save for this loan.
            bt_save->setEnabled(false);
            ShowMsg(2, !fee ? QStringLiteral("'%1' is not a valid floating point value").arg(percent)
                            : QStringLiteral("'%1' is not a valid date").arg(next));
            return;
        }
        setAmount(jml_setor_adm, *fee);
        const rules::PaymentAccounts a = loan::ReadPaymentAccounts(loan_.kode_integrasi, QString(), KodePerkKas);
        jml_setor_bunga_berjalan->setToolTip(QStringLiteral("Kode Perkiraan : ") + a.bunga + QStringLiteral(" - ") + AccountName(a.bunga));
        current_ = due;
        shift_ = 0;
        tgl_jt_tempo_angsuran->setDate(due);
        tgl_jt_tempo_baru->setDate(due);
        Lbljttempoang->setText(QStringLiteral("Jt. Tempo Angsuran Ke ") + QString::number(angsuran_ke->value()));
        setAmount(jml_setoran_all, Amount());
        recomputeTotal();
    } catch (const zdb::DbError& e) {
        bt_save->setEnabled(false);
        ShowMsg(2, e.message());
    }
}

// ---------------------------------------------------------------- amounts

void Tfr_TransaksiPerubahanJTTempoAngsuranKredit::recomputeTotal()
{
    const Amount total = amountOf(jml_setor_pokok) + amountOf(jml_setor_bunga) + amountOf(jml_setor_bunga_berjalan)
        + amountOf(jml_setor_adm);
    setAmount(jml_total, total);
    // The total changed: what was handed over is typed again.
    setAmount(jml_setelah_transaksi, total);
}

void Tfr_TransaksiPerubahanJTTempoAngsuranKredit::jml_setor_bunga_berjalanExit() { recomputeTotal(); }

void Tfr_TransaksiPerubahanJTTempoAngsuranKredit::jml_setoran_allChange()
{
    if (jml_setoran_all->text().isEmpty() || !jml_total)
        return;
    setAmount(jml_setelah_transaksi, amountOf(jml_total) - amountOf(jml_setoran_all));
}

void Tfr_TransaksiPerubahanJTTempoAngsuranKredit::tgl_jt_tempo_baruChange()
{
    if (!loan_.found || !current_.isValid())
        return;
    try {
        // The running interest runs to the new date, and the total with it,
        // so that the stored parts always add up to the amount paid.
        setAmount(jml_setor_bunga_berjalan, runningInterest(tgl_jt_tempo_baru->date()));
        recomputeTotal();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_TransaksiPerubahanJTTempoAngsuranKredit::tgl_jt_tempo_baruExit()
{
    if (!current_.isValid())
        return;
    const rules::NewDueDateCheck check = rules::CheckNewDueDate(current_, tgl_jt_tempo_baru->date());
    if (!check.accepted) {
        ShowMsg(2, check.warning);
        tgl_jt_tempo_baru->setDate(current_);
        shift_ = 0;
        return;
    }
    shift_ = check.shift;
}

// ---------------------------------------------------------------- the save

namespace {

bool refuseGeneral(const QString& kode_perk, const char* what)
{
    if (!IsBlank(kode_perk) && DetailAccountExists(kode_perk.trimmed()))
        return false;
    ShowMsg(2, QStringLiteral("Definisi Kode Perkiraan %1 ada di Level General, Transaksi tidak dapat dilanjutkan !")
                   .arg(QString::fromLatin1(what)));
    return true;
}

// The columns of kretrans_history that take a copy of a schedule row (the
// generated ones fill themselves).
QString historyColumns()
{
    return GetSQLValue(QStringLiteral("SELECT GROUP_CONCAT(CONCAT('`', column_name, '`') ORDER BY ordinal_position) AS hasil "
                                      "FROM information_schema.columns WHERE table_schema = %1 AND table_name = "
                                      "'kretrans_history' AND is_generated = 'NEVER'")
                           .arg(QuotedStr(DbName)));
}

}  // namespace

void Tfr_TransaksiPerubahanJTTempoAngsuranKredit::bt_saveClick()
{
    if (save_.pending()) {
        saved(save_.resume());
        return;
    }
    try {
        if (!ConfirmAmountFields(this))
            return;
        const QString c = code();
        const QString account = no_rekening->text().trimmed();
        const Amount paid = amountOf(jml_setoran_all);
        if (paid.isZero()) {
            ShowMsg(2, QStringLiteral("Maaf, Jumlah setoran masih nol...!"));
            return;
        }
        // The total as the parts add up now, not as last shown.
        recomputeTotal();
        jml_setoran_allChange();
        if (!amountOf(jml_setelah_transaksi).isZero()) {
            ShowMsg(2, QStringLiteral("Maaf, Jumlah setelah transaksi tidak nol...!"));
            return;
        }
        if (c.isEmpty()) {
            ShowMsg(2, QStringLiteral("Kode Transaksi belum dipilih...!"));
            return;
        }
        if (loanBranch_ != userBranch_) {
            ShowMsg(2, QStringLiteral("Maaf Kode Cabang Asal Tabungan berbeda dengan Cabang Anda, Transaksi tidak dapat dilanjutkan !"));
            return;
        }
        if (c == rules::KodeTunai && IsBlank(KodePerkKas)) {
            ShowMsg(2, QStringLiteral("Untuk transaksi tunai, user anda harus memiliki kode perkiraan kas...!"));
            return;
        }
        if (modulBss_)
            checkCard();
        // The new due date as shown: the window is checked again, so a
        // date typed without leaving the field is never moved to.
        const QDate moveTo = tgl_jt_tempo_baru->date();
        const rules::NewDueDateCheck window = rules::CheckNewDueDate(current_, moveTo);
        if (!current_.isValid() || !window.accepted) {
            ShowMsg(2, window.warning.isEmpty() ? QStringLiteral("No Rekening tersebut tidak ada") : window.warning);
            return;
        }
        shift_ = window.shift;
        rules::PaymentParts p;
        p.pokok = amountOf(jml_setor_pokok);
        p.bunga = amountOf(jml_setor_bunga);
        p.adm = amountOf(jml_setor_adm);
        const Amount berjalan = amountOf(jml_setor_bunga_berjalan);
        bool forced = false;
        const QString type = type_kredit->text().section(QStringLiteral(" - "), 0, 0).trimmed();
        if (type != u"300" && type != u"500") {
            const QDate monthEnd = rules::MonthEnd(SystemDate);
            const QString args = QStringLiteral("(%1, %2) AS hasil").arg(QuotedStr(account), SqlDate(monthEnd));
            const Amount osPokok = Amount::fromText(GetSQLValue(QStringLiteral("SELECT %1.get_os_tagihan_pokok").arg(DbName) + args));
            const Amount osBunga = Amount::fromText(GetSQLValue(QStringLiteral("SELECT %1.get_os_tagihan_bunga").arg(DbName) + args));
            if (p.pokok > osPokok || p.bunga > osBunga) {
                ShowMsg(2, QStringLiteral("Pembayaran Angsuran Pokok+Bunga tidak boleh melebihi Tagihan Pokok+Bunga bulan ini...!"));
                if (!ShowMsg(3, QStringLiteral("Lanjutkan Transaksi dengan Otorisasi ?")))
                    return;
                forced = true;
            }
        }
        QString bypass = GetParam(QStringLiteral("BYPASS_KOLEKTIBILITAS_ANGSURAN_POKOK"), QStringLiteral("4")).trimmed();
        if (bypass.isEmpty() || !IsDigits(bypass))
            bypass = QStringLiteral("4");
        if (cb_kolek->currentIndex() + 1 < bypass.toInt()
            && GetSQLValue(QStringLiteral("SELECT %1.get_valid_angsuran(%2, %3, %4) AS hasil")
                               .arg(DbName, QuotedStr(account), p.pokok.toSql(2), p.bunga.toSql(2)))
                   != u"0") {
            ShowMsg(2, QStringLiteral("Maaf, Jumlah setoran pelunasan pokok/bunga yang dimasukkan tidak sesuai dengan jadwal...!"));
            return;
        }
        if (c == rules::KodeCoa) {
            if (IsBlank(no_rek_coa->text())) {
                ShowMsg(2, QStringLiteral("Maaf, Kode Perkiraan harus di isi...!"));
                no_rek_coa->setFocus();
                return;
            }
            if (refuseGeneral(no_rek_coa->text(), "OB"))
                return;
        }
        const QString paying = c == rules::KodeTabungan ? no_rek_sumber_tujuan->text().trimmed() : QString();
        const rules::PaymentAccounts accounts = loan::ReadPaymentAccounts(loan_.kode_integrasi, paying, KodePerkKas);
        if (c == rules::KodeTabungan) {
            if (paying.isEmpty()) {
                ShowMsg(2, QStringLiteral("Maaf, No Rekening harus di isi...!"));
                no_rek_sumber_tujuan->setFocus();
                return;
            }
            if (refuseGeneral(accounts.tabungan, "Tabungan"))
                return;
            zdb::SqlQuery reserve(MainConnection(), StatementPrefix()
                                                        + QStringLiteral("SELECT IFNULL(saldo_blokir, 0) + minimum + saldo_jam_kredit "
                                                                         "AS tahan FROM %1.tabung WHERE no_rekening = :rek")
                                                              .arg(DbName));
            reserve.bindValue(QStringLiteral(":rek"), paying);
            reserve.openOrThrow();
            const Amount held = reserve.isEmpty() ? Amount() : reserve.amount(QStringLiteral("tahan"));
            if (SavingsBalanceAt(paying, SystemDate) - paid < held) {
                ShowMsg(2, QStringLiteral("Jumlah Saldo Tabungan tidak cukup untuk melakukan transaksi, Transaksi tidak dapat dilanjutkan !"));
                return;
            }
        }
        if (!CheckRequiredFields())
            return;
        if (c == rules::KodeTunai && refuseGeneral(KodePerkKas, "Kas"))
            return;
        const std::pair<QString, std::pair<Amount, const char*>> roles[] = {
            {accounts.kredit, {p.pokok, "Kode perkiraan pokok belum didefinisikan !"}},
            {accounts.bunga, {p.bunga, "Kode perkiraan bunga belum didefinisikan !"}},
            {accounts.bunga, {berjalan, "Kode perkiraan Bunga Berjalan belum didefinisikan !"}},
            {accounts.pinalty, {p.adm, "Kode perkiraan pendapatan pinalty belum didefinisikan !"}}};
        for (const auto& [kode_perk, role] : roles)
            if (kode_perk.isEmpty() && !role.first.isZero()) {
                ShowMsg(2, QString::fromLatin1(role.second));
                return;
            }

        rules::PaymentRow row;
        row.tgl_trans = tgl_transaksi->date();
        row.no_rekening = account;
        row.kode_trans = c;
        row.kuitansi = no_kwitansi->text().trimmed();
        row.no_bss = no_bss->text().trimmed();
        row.angsuran_ke = angsuran_ke->value();
        row.parts = p;
        row.bunga_berjalan = berjalan;
        row.keterangan = keterangan->text();
        row.verified = GetSetting(QStringLiteral("KRE"), QStringLiteral("KRE_VERIFIKASI_TRANSAKSI_ANGSURAN"), QString()) == u"OTOMATIS";
        row.userid = LoginUserId;
        row.no_rekening_tabungan = paying;
        row.tob = codeTob();
        row.accrual = GetParam(QStringLiteral("KRE_TRANSAKSI_ACCRUAL"), QStringLiteral("YA")) == u"YA";
        row.kolek = cb_kolek->currentIndex() + 1;
        row.kode_kantor = LoginKodeKantor;
        row.kode_perk_ob = c == rules::KodeCoa ? no_rek_coa->text().trimmed() : QString();
        row.kode_kolektor = nm_group3->text().section(QStringLiteral(" - "), 0, 0).trimmed();
        row.tgl_transfer = tgl_transfer->date();
        row.ip_add = GetLocalIP();
        loan::PaymentStart start = loan::TakePaymentStart();
        const bool accrualShare = row.accrual && GetParam(QStringLiteral("KRE_ACCRUAL_PER_REKENING"), QStringLiteral("TIDAK")) == u"YA";
        if (accrualShare) {
            const QDate monthStart(row.tgl_trans.year(), row.tgl_trans.month(), 1);
            row.bunga_yad = rules::AccrualShare(loan::ReadAccrualRows(account, monthStart.addMonths(-1), SystemDate), row.tgl_trans,
                                                start.kretrans_id, p.bunga);
        }
        rules::SavingsLegFacts legs;
        legs.paying_account = paying;
        legs.kode_kantor_paying = LookupText(DbName + QStringLiteral(".tabung"), QStringLiteral("no_rekening"), paying,
                                             QStringLiteral("kode_kantor"));
        legs.nama_nasabah = nm_nasabah->text();

        const Amount limit = Amount::fromText(
            GetSQLValue(QStringLiteral("SELECT pengeluaran AS hasil FROM %1.`user` WHERE user_id = %2").arg(DbUser, QuotedStr(LoginUserId))));
        if (!ShowMsg(3, QStringLiteral("Pastikan pengisian data sudah benar, simpan data ?")))
            return;
        approverId_ = QStringLiteral("0");
        approverName_.clear();
        QString noticeText;
        if (BackDateMode || forced || (row.tob == u"T" && paid > limit)) {
            rules::RequestFacts request;
            request.codeText = codeText();
            request.kode_trans = c;
            request.tgl_transaksi = row.tgl_trans;
            request.tgl_transfer = row.tgl_transfer;
            request.no_rekening = account;
            request.nama = nm_nasabah->text();
            request.alamat = loan_.alamat;
            request.angsuran_ke = row.angsuran_ke;
            request.parts = p;
            request.total = paid;
            request.keterangan = row.keterangan;
            request.teller = LoginUser;
            auto form = std::make_unique<Tfr_Otorisasi>(this);
            OtorisasiNominal = paid;
            OtorisasiTob = row.tob;
            OtorisasiBackDate = forced;
            OtorisasiModul = QStringLiteral("TRANSAKSI_KRE");
            OtorisasiSubject = codeText() + QStringLiteral(" a/n:") + nm_nasabah->text();
            OtorisasiPesan = rules::DueDateMoveRequestText(request, berjalan);
            form->setTag(0);
            ExecModal(*form);
            if (form->Tag() != 2)
                return;
            const QString approverName = OtorisasiUserName;
            noticeText = OtorisasiPesan;
            form.reset();
            if (IsBlank(OtorisasiUserId)) {
                ShowMsg(2, QStringLiteral("User ID otorisator kosong harap hubungi IT Support...!"));
                return;
            }
            approverId_ = OtorisasiUserId;
            approverName_ = approverName;
            row.otorisasi = approverId_;
        }

        setGroupsEnabled(false);
        bt_jadwal->setEnabled(false);
        bt_save->setEnabled(false);
        loan::PaymentExtras extras;
        extras.accrualShare = accrualShare;
        if (modulBss_ && (c == rules::KodeTunai || c == rules::KodeCoa) && !cardNumber_.isEmpty()) {
            extras.cardNumber = cardNumber_;
            extras.tellerName = GetSQLValue(
                QStringLiteral("SELECT nama AS hasil FROM %1.`user` WHERE user_id = %2").arg(DbSecurity, QuotedStr(LoginUserId)));
        }
        const QString programme = GetParam(QStringLiteral("KRE_KODE_INTEGRASI_TOLU"), QStringLiteral("06"));
        extras.programmePayoff = loan_.kode_integrasi == programme && p.pokok == amountOf(jml_sisa_pinjaman);
        if (!row.otorisasi.isEmpty()) {
            const QString email = GetSQLValue(
                QStringLiteral("SELECT email AS hasil FROM %1.`user` WHERE user_id=%2").arg(DbName, QuotedStr(approverId_)));
            extras.noticeRecipients = savings::rules::NoticeRecipients(
                email, GetParam(QStringLiteral("MAIL_OTORISASI_NOMINAL"), QStringLiteral("100000000")),
                GetParam(QStringLiteral("MAIL_OTORISASI_TO"), QString()), paid);
            extras.noticeSubject = rules::NoticeSubjectPrefix + account;
            extras.noticeBody = rules::AuthorisationNoticeBody(noticeText, approverName_, LoginUser);
        }
        // Under the loan's lock the next instalment must still fall due on
        // the date the rows move from.
        extras.guards << QStringLiteral("CALL %1.sp_KreKunciJatuhTempo(%2, %3, %4);")
                             .arg(DbName, QuotedStr(account), SqlDate(SystemDate), SqlDate(current_));
        // The schedule rows from the first moved instalment on: kept as they
        // were, then moved; the loan's billing day and maturity follow.
        const bool inArrears = !amountOf(jml_tunggakan_pokok).isZero() || !amountOf(jml_tunggakan_bunga).isZero();
        const QString range = QStringLiteral(" AND angsuran_ke >= %1").arg(rules::FirstMovedInstalment(row.angsuran_ke, inArrears));
        const QString rowsOfLoan = QStringLiteral(" WHERE no_rekening=%1 AND my_kode_trans=200").arg(QuotedStr(account)) + range;
        const QString columns = historyColumns();
        extras.afterRow << QStringLiteral("DELETE FROM %1.kretrans_history").arg(DbName) + rowsOfLoan + QStringLiteral(";")
                        << QStringLiteral("INSERT INTO %1.kretrans_history (%2) SELECT %2 FROM %1.kretrans").arg(DbName, columns)
                               + rowsOfLoan + QStringLiteral(";")
                        << QStringLiteral("UPDATE %1.kretrans SET tgl_trans=%2").arg(DbName, rules::MovedDueDateSql(current_, moveTo))
                               + rowsOfLoan + QStringLiteral(";")
                        << QStringLiteral("UPDATE %1.kredit SET tgl_tagihan=%2, flag_jadwal = IFNULL(flag_jadwal,0)+1, "
                                          "tgl_jatuh_tempo=%3 WHERE no_rekening=%4;")
                               .arg(DbName)
                               .arg(moveTo.day())
                               .arg(SqlDate(rules::MovedMaturity(moveTo, loan_.jml_angsuran, row.angsuran_ke)), QuotedStr(account))
                        << QStringLiteral("INSERT INTO %1.history_perubahan_jt_tempo (no_rekening, tgl, tgl_tagihan_lama, "
                                          "tgl_tagihan_baru, adm_lainnya, bunga_berjalan, tgl_jatuh_tempo_lama) VALUES "
                                          "(%2, %3, %4, %5, %6, %7, %8);")
                               .arg(DbName, QuotedStr(account), SqlDate(row.tgl_trans))
                               .arg(current_.day())
                               .arg(moveTo.day())
                               .arg(p.adm.toSql(2), berjalan.toSql(2), SqlDate(loan_.tgl_jatuh_tempo));
        // Its journal, by the payoff posting that knows the running
        // interest and the fee, is the runner's.
        extras.queuedCalls << QStringLiteral("CALL `sp_posting_jurnal_aka_kre_pelunasan`(\"KRE\",%1)").arg(start.kretrans_id);
        WriteUserLog(objectName(), true, activityText(QString()));
        start.jam = ServerTimeOfDay();
        timeOfDay_ = start.jam;
        const QStringList script = loan::PaymentScript(row, legs, start, extras);
        savingKretransId_ = start.kretrans_id;
        savingVerified_ = row.verified;
        savingCode_ = c;
        saved(loan::RunPaymentScript(save_, script, [this](const QString&) {
            bt_save->setEnabled(true);
            bt_validasi->setEnabled(false);
            bt_print_bsa->setEnabled(false);
        }));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

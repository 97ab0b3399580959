/*
 * Builds the collective disbursement screen and keeps its accounts in step with the list. A
 * channel supplies the setting keys, their defaults, the list query and the choice between paying
 * into a savings account and paying to a GL account. The constructor hands the base a Shape of
 * callbacks that create the channel's own fields, and loadFromSettings fills in the codes.
 * reloadRun then derives the credit account from whichever target the screen has and reopens the
 * list; choosing or typing a GL account goes through it again.
 */
#include "partner/TransaksiRealisasiKreditKolektif.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/DefinitionForms.h"
#include "core/FormPreview.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/ReportParams.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "loan/InstalmentStore.h"
#include "partner/PartnerPickers.h"
#include "security/Otorisasi.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>


// The channel is kept as a reference in channel_ and read again by loadFromSettings, so it must
// outlive the screen.
Tfr_TransaksiRealisasiKreditKolektif::Tfr_TransaksiRealisasiKreditKolektif(const partner::DisbursementChannel& channel,
                                                                           QWidget* parent)
    : Tfr_RealisasiKolektifScreen(parent, QString::fromLatin1(channel.formName),
                                  QStringLiteral("Transaksi Relisasi / Pencairan Kredit Kolektif") + QString::fromLatin1(channel.captionSuffix),
                                  QStringLiteral("IT;ACCOUNTING;PUSAT"), QString::fromLatin1(channel.kind)),
      channel_(channel)
{
    enableProsesOnCreate_ = true;
    Shape shape;
    shape.width = 1000;
    shape.listSql = partner::CollectiveLoanListSql(channel);
    shape.columns = {{QStringLiteral("no_rekening"), QStringLiteral("No Rekening")},
                     {QStringLiteral("nama_nasabah"), QStringLiteral("Nama Nasabah")},
                     {QStringLiteral("jml_angsuran"), QStringLiteral("Tenor")},
                     {QStringLiteral("jml_pinjaman"), QStringLiteral("Plafond"), zgrid::CellFormat::Amount},
                     {QStringLiteral("jml_pinjaman"), QStringLiteral("Dana Cair"), zgrid::CellFormat::Amount}};
    // Exactly one of no_rek_coa and no_rek_tab is created, and the other stays null. The rest of
    // the class tests these pointers to tell the two kinds of channel apart, so creating both
    // would break those tests.
    shape.moreAccounts = [this, &channel] {
        no_rek_coa_k = partner::ScreenEdit(panels[2], "no_rek_coa_k", true, 120);
        nm_rek_coa_k = partner::ScreenEdit(panels[2], "nm_rek_coa_k", true);
        if (channel.toLedger()) {
            no_rek_coa = partner::ScreenEdit(panels[2], "no_rek_coa", false, 120);
            bt_search_rek_coa = ScreenButton(panels[2], "bt_search_rek_coa", QStringLiteral("..."));
            nm_rek_coa = partner::ScreenEdit(panels[2], "nm_rek_coa", true);
        } else {
            no_rek_tab = partner::ScreenEdit(panels[2], "no_rek_tab", true, 120);
            nm_rek_tab = partner::ScreenEdit(panels[2], "nm_rek_tab", true);
        }
    };
    // Depends on moreAccounts having created the fields already, since the null test picks the row
    // to add.
    shape.accountRows = [this](QFormLayout* codes) {
        if (no_rek_coa)
            codes->addRow(QStringLiteral("Kode Perk (COA)"), partner::CodeRow(no_rek_coa, bt_search_rek_coa, nm_rek_coa));
        else
            codes->addRow(QString(), partner::CodeRow(no_rek_tab, nullptr, nm_rek_tab));
    };
    shape.lastRows = [this](QFormLayout* codes) {
        codes->addRow(QStringLiteral("K"), partner::CodeRow(no_rek_coa_k, nullptr, nm_rek_coa_k));
    };
    buildScreen(shape);
    // A loan disbursed in the month of the business date stands out in bold.
    DBGrid1->queryModel()->setRowBold([this](int row) {
        // A missing date is invalid and never bold. The year is compared too: with a business date
        // of 15 March 2024, a loan of 2 March 2024 is bold and one of 2 March 2023 is not.
        const QDate d = MyQKreditKolektif.value(row, MyQKreditKolektif.fieldIndex(QStringLiteral("tgl_realisasi"))).toDate();
        return d.isValid() && d.year() == SystemDate.year() && d.month() == SystemDate.month();
    });
    // The button exists only on a screen that pays to a GL account, and no_rek_coa is created with
    // it, so one test covers both connections.
    if (bt_search_rek_coa) {
        connect(bt_search_rek_coa, &QPushButton::clicked, this, &Tfr_TransaksiRealisasiKreditKolektif::bt_search_rek_coaClick);
        connect(no_rek_coa, &QLineEdit::editingFinished, this, &Tfr_TransaksiRealisasiKreditKolektif::no_rek_coaExit);
    }
    // Runs inside the constructor, so virtual calls made from it stop at this class; an override
    // in a derived screen would not be reached.
    FormCreate();
}

void Tfr_TransaksiRealisasiKreditKolektif::loadFromSettings()
{
    try {
        kode_integrasi->setText(GetParam(QString::fromLatin1(channel_.integrationKey), QString::fromLatin1(channel_.integrationDefault)));
        kode_produk->setText(GetParam(QString::fromLatin1(channel_.productKey), QString::fromLatin1(channel_.productDefault)));
        kode_kantor->setText(GetParam(QString::fromLatin1(channel_.officeKey), QString::fromLatin1(channel_.officeDefault)));
        // The savings account is the one setting without a default from the channel: unconfigured,
        // the field is empty.
        if (no_rek_tab)
            no_rek_tab->setText(GetParam(QString::fromLatin1(channel_.savingsKey), QString()));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // Outside the try, so the names and the list are refreshed even when a setting could not be
    // read.
    showNamesAndReload();
}

// Works out the K account. For a savings target it is the liability account behind that savings
// account; for a GL target it is the chosen account itself, so " 1010 " in no_rek_coa becomes
// "1010" in no_rek_coa_k.
void Tfr_TransaksiRealisasiKreditKolektif::reloadRun()
{
    try {
        showDebitAccount();
        if (no_rek_tab) {
            nm_rek_tab->setText(loan::SavingsHolderName(no_rek_tab->text()));
            no_rek_coa_k->setText(loan::SavingsLiabilityOf(no_rek_tab->text()));
            // With no liability account found, the name is cleared without a lookup.
            nm_rek_coa_k->setText(no_rek_coa_k->text().isEmpty() ? QString() : AccountName(no_rek_coa_k->text()));
        } else {
            no_rek_coa_k->setText(no_rek_coa->text().trimmed());
            // Copies the name already on the screen, so callers must set nm_rek_coa before they
            // call reloadRun, as both slots below do.
            nm_rek_coa_k->setText(nm_rek_coa->text());
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    reopenList();
}

void Tfr_TransaksiRealisasiKreditKolektif::bt_search_rek_coaClick()
{
    QString kode;
    QString nama;
    if (!partner::PickPostingAccount(this, QStringLiteral("KRE"), kode, nama))
        return;
    no_rek_coa->setText(kode);
    nm_rek_coa->setText(nama);
    setTag(1);
    reloadRun();
}

// editingFinished comes on Return and on loss of focus, so a typed code is checked even when the
// teller just clicks elsewhere. A blank field is ignored without a message or a reload.
void Tfr_TransaksiRealisasiKreditKolektif::no_rek_coaExit()
{
    if (IsBlank(no_rek_coa->text()))
        return;
    try {
        const std::optional<QString> name = partner::PostingAccountName(QStringLiteral("KRE"), no_rek_coa->text());
        if (!name) {
            ShowMsg(2, QStringLiteral("Kode Perkiraan tersebut tidak ada atau berada di Level General...!"));
            if (isVisible())
                no_rek_coa->setFocus();
            return;
        }
        nm_rek_coa->setText(*name);
        setTag(1);
        reloadRun();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

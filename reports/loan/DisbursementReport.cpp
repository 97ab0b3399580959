#include "reports/loan/DisbursementReport.h"

#include "core/Messages.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/TemplateCari.h"
#include "reports/loan/rules/DisbursementRules.h"

#include <QHBoxLayout>
#include <QLabel>

using namespace zreport::loan;

QVector<ReportInput> DisbursementFilterInputs(const QString& partnerCaption)
{
    ReportInput receipt;
    receipt.name = QStringLiteral("no_bukti");
    receipt.caption = QStringLiteral("Filter No. Bukti");
    receipt.words = QStringLiteral(", No.Bukti :{value}");
    ReportInput partner;
    partner.kind = ReportInput::Kind::Check;
    partner.name = QStringLiteral("chk_filter_mediator");
    partner.caption = partnerCaption;
    partner.defaultValue = QStringLiteral("0");
    ReportInput kind;
    kind.kind = ReportInput::Kind::Choice;
    kind.name = QStringLiteral("cb_jenis_mitra");
    kind.caption = QStringLiteral("Jenis Mitra");
    kind.choices = kPartnerKindNames;
    for (int i = 0; i < kPartnerKindNames.size(); ++i)
        kind.values << QString::number(i);
    kind.defaultValue = kPartnerKindNames.front();
    return {receipt, partner, kind};
}

QHash<QString, QString> PartnerFragments(const ReportRequest& r, const QString& kindAlias)
{
    const zreport::Fragment partner =
        partnerCondition(r.inputs.value(QStringLiteral("chk_filter_mediator")) == u"1", r.inputs.value(QStringLiteral("cb_jenis_mitra")).toInt(),
                         r.given.value(QStringLiteral("nm_group5")), kindAlias, QStringLiteral("kr."), ReportQuote);
    return {{QStringLiteral("partner"), partner.condition}};
}

Tfr_DisbursementReport::Tfr_DisbursementReport(const ReportDeclaration& declaration, QWidget* parent)
    : Tfr_DeclaredReport(declaration, parent)
{
    no_bukti = qobject_cast<QLineEdit*>(input(QStringLiteral("no_bukti")));
    chk_filter_mediator = qobject_cast<QCheckBox*>(input(QStringLiteral("chk_filter_mediator")));
    cb_jenis_mitra = qobject_cast<QComboBox*>(input(QStringLiteral("cb_jenis_mitra")));
    nm_group5 = new QLineEdit(this);
    nm_group5->setObjectName(QStringLiteral("nm_group5"));
    nm_group5->setReadOnly(true);
    bt_group5 = new QPushButton(QStringLiteral("..."), this);
    bt_group5->setObjectName(QStringLiteral("bt_group5"));
    const int row = nextFilterRow();
    filterGrid()->addWidget(new QLabel(QStringLiteral("Mitra"), this), row, 0);
    auto* line = new QHBoxLayout;
    line->addWidget(nm_group5);
    line->addWidget(bt_group5);
    filterGrid()->addLayout(line, row, 1);
    connect(cb_jenis_mitra, &QComboBox::currentIndexChanged, this, &Tfr_DisbursementReport::cb_jenis_mitraExit);
    connect(bt_group5, &QPushButton::clicked, this, &Tfr_DisbursementReport::bt_group5Click);
}

void Tfr_DisbursementReport::cb_jenis_mitraExit() { nm_group5->clear(); }

void Tfr_DisbursementReport::bt_group5Click()
{
    const QString kind = kPartnerKindCodes.value(cb_jenis_mitra->currentIndex());
    const QString where = kind.isEmpty() ? QString() : QStringLiteral(" WHERE jenis_mitra = ") + ReportQuote(kind);
    auto picker = std::make_unique<Tfr_TempCari>(this);
    picker->setWindowTitle(QStringLiteral("Search Mitra"));
    picker->MyQReff.setSql(QStringLiteral("select * from (select kode_group5 as id, deskripsi_group5 as nama, curdate() as tgl_buat, "
                                          "curdate() as tgl_use, \"System\" as user from %1.kre_kode_group5%2) xxx &WHERE &ORDER &LIMIT")
                               .arg(DbName, where));
    picker->DBGrid1->setTitle(1, QStringLiteral("Nama Mitra"));
    picker->FormCreate();
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return;
    const QString code = picker->MyQReff.text(QStringLiteral("id"));
    if (!code.isEmpty())
        nm_group5->setText((code + QStringLiteral(" - ") + picker->MyQReff.text(QStringLiteral("nama"))).toUpper());
}

void Tfr_DisbursementReport::givePartner()
{
    setGivenValue(QStringLiteral("nm_group5"), nm_group5->text());
    setGivenValue(QStringLiteral("mitra"), partnerCondition(chk_filter_mediator->isChecked(), cb_jenis_mitra->currentIndex(),
                                                            nm_group5->text(), QString(), QString(), ReportQuote)
                                               .description);
}

#include "partner/CollectiveBookingRun.h"
#include "partner/BookingSql.h"

#include "core/DataModule.h"
#include "core/NumberTemplates.h"
#include "core/ParamTable.h"
#include "core/SaveLanes.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "loan/EirLoan.h"
#include "partner/rules/CollectiveLoanRules.h"
#include "platform/db/SqlQuery.h"

#include <QRegularExpression>
#include <QSet>
#include <map>
#include <memory>
#include <vector>

namespace partner {

using namespace booking;

QString OfficeSaveBusyText(const QString& kode_kantor)
{
    return QStringLiteral("Proses simpan kantor %1 sedang dijalankan oleh terminal lain...!").arg(kode_kantor);
}

namespace {

const QString kBooked = QStringLiteral("zz_booked");
const QString kCustomer = QStringLiteral("zz_nasabah_id");

struct Row {
    ApplicantValues values;
    bool booked = false;
    QString customer;  // the bank's customer of the identity number, as the batch read it
    std::unique_ptr<ApplicantBooking> booking;
};

// The collation a column of the bank's tables compares in, so that the
// work table's values, brought to it, still reach the column's index.
QString collationOf(const char* table, const char* column)
{
    const QString c = lookup(QStringLiteral("SELECT COLLATION_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = :s AND "
                                            "TABLE_NAME = :t AND COLUMN_NAME = :c"),
                             {{QStringLiteral("s"), DbName},
                              {QStringLiteral("t"), QString::fromLatin1(table)},
                              {QStringLiteral("c"), QString::fromLatin1(column)}});
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9_]+$"));
    return name.match(c).hasMatch() ? c : QStringLiteral("utf8mb4_general_ci");
}

struct Collations {
    QString agreements = collationOf("data_yib", "agreementno");
    QString identities = collationOf("nasabah", "no_id");
};

// One batch of the work table past `after`, in key order, each row with
// whether it is booked and the customer of its identity number (a customer
// an earlier batch made is committed, so the read finds it).
std::vector<Row> readBatch(const QString& workTable, qint64 after, int size, const Collations& collations)
{
    // The work table keeps its own collation; its values are compared in
    // the columns' own, as the row-by-row look-ups bind them.
    const QString sql =
        QStringLiteral("SELECT w.*, EXISTS (SELECT 1 FROM %1.data_yib d WHERE d.agreementno <=> w.agreementno COLLATE %6) AS %2, "
                       "(SELECT n.nasabah_id FROM %1.nasabah n WHERE TRIM(w.idcardno) <> '' AND n.no_id = TRIM(w.idcardno) COLLATE %7 "
                       "ORDER BY n.nasabah_id LIMIT 1) AS %3 FROM %4 w WHERE w.datayibid > :after ORDER BY w.datayibid LIMIT %5")
            .arg(DbName, kBooked, kCustomer, workTable)
            .arg(size)
            .arg(collations.agreements, collations.identities);
    zdb::SqlQuery q(MainConnection(), sql);
    q.bindValue(QStringLiteral("after"), after);
    q.openOrThrow();
    std::vector<Row> rows(size_t(q.rowCount()));
    for (int r = 0; r < q.rowCount(); ++r) {
        Row& row = rows[size_t(r)];
        for (int f = 0; f < q.fieldCount(); ++f) {
            const QString name = q.fieldName(f);
            if (name == kBooked)
                row.booked = q.value(r, f).toInt() != 0;
            else if (name == kCustomer)
                row.customer = textOf(q.value(r, f));
            else
                row.values.insert(name, q.value(r, f));
        }
    }
    return rows;
}

QString identityOf(const ApplicantValues& v) { return v.value(QStringLiteral("idcardno")).toString().trimmed(); }

// A value as the bank's collation compares it: trailing blanks and case
// aside, so that two rows the server takes for one are one here too.
QString collationKey(const QString& v)
{
    qsizetype n = v.size();
    while (n > 0 && v.at(n - 1) == u' ')
        --n;
    return v.left(n).toCaseFolded();
}

// The agreement a row books, as the booked check compares it (NULL is one
// agreement, and not the empty one).
QString agreementKeyOf(const ApplicantValues& v)
{
    const QVariant a = v.value(QStringLiteral("agreementno"));
    return a.isNull() ? QStringLiteral("\x01NULL") : collationKey(a.toString());
}

// The numbers of the prepared rows, every series drawn as one block (the
// account and agreement numbers one block per realisation date, the
// templates being able to carry it). A custody number or collateral id of
// the block that a record already holds sends its row to the single draw.
void drawBlocks(const BookingBatch& batch, const std::vector<ApplicantBooking*>& rows)
{
    if (rows.empty())
        return;
    const QString office = batch.kode_kantor;
    const QString product = batch.kode_produk;
    const int n = int(rows.size());
    std::vector<ApplicantNumbers> numbers(rows.size());

    int customers = 0;
    for (const ApplicantBooking* b : rows)
        customers += b->needsCustomerNumber() ? 1 : 0;
    if (customers > 0) {
        const NumberBlock block = NextNumberBlockFromTemplate(QStringLiteral("nasabah"), QStringLiteral("nasabah_id"),
                                                              QStringLiteral("CSS_TEMPLATE_NASABAH_ID"), SystemDate, QString(),
                                                              QString(), customers);
        int k = 0;
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i]->needsCustomerNumber())
                numbers[i].nasabah_id = block.at(k++);
    }

    std::map<QDate, std::vector<size_t>> byDate;
    for (size_t i = 0; i < rows.size(); ++i)
        byDate[rows[i]->realisasi()].push_back(i);
    const bool trzlv = GetParam(QStringLiteral("SETTING_NO_SPK"), QString()) == u"TRZLV";
    for (const auto& [date, members] : byDate) {
        const int count = int(members.size());
        const NumberBlock accounts = NextNumberBlockFromTemplate(QStringLiteral("kredit"), QStringLiteral("no_rekening"),
                                                                 QStringLiteral("KRE_TEMPLATE_NO_REKENING"), date, office, product, count);
        NumberBlock agreements;
        if (!trzlv)
            agreements = NextNumberBlockFromTemplate(QStringLiteral("kredit"), QStringLiteral("no_spk"), QStringLiteral("KRE_TEMPLATE_SPK"),
                                                     date, office, product, count);
        for (int k = 0; k < count; ++k) {
            ApplicantNumbers& a = numbers[members[size_t(k)]];
            a.no_rekening = accounts.at(k);
            a.no_spk = trzlv ? rules::TrzlvAgreementNumber(GetParam(QStringLiteral("KRE_TEMPLATE_SPK"), QStringLiteral("###.[999999]")),
                                                           a.no_rekening, office, product, date)
                             : agreements.at(k);
        }
    }

    std::vector<bool> single(rows.size(), false);
    if (rows.front()->needsCustody()) {
        zdb::SqlConnection& c = *MainConnection();
        const qint64 lastCounter = TakeCounters(c, QStringLiteral("ASSET_IN") + office, n);
        const NumberBlock collateral = NextNumberBlockFromTemplate(QStringLiteral("kre_agunan"), QStringLiteral("agunan_id"),
                                                                   QStringLiteral("APP_TEMPLATE_AGUNAN_ID"), SystemDate, office,
                                                                   QStringLiteral("SERTIFIKAT"), n);
        const QHash<QString, QVariant> keys = firstRow(
            QStringLiteral("SELECT %1.get_auto_next_ids('%1', 'jaminan_header_fintech', %2) AS h, "
                           "%1.get_auto_next_ids('%1', 'jaminan_dokument_fintech', %2) AS d")
                .arg(DbName)
                .arg(n),
            {});
        const qint64 header = keys.value(QStringLiteral("h")).toLongLong() - n + 1;
        const qint64 document = keys.value(QStringLiteral("d")).toLongLong() - n + 1;
        QStringList nomors, agunans;
        for (int k = 0; k < n; ++k) {
            ApplicantNumbers& a = numbers[size_t(k)];
            a.nomor_jaminan = office + u'.' + QString::number(lastCounter - n + 1 + k).rightJustified(6, u'0');
            a.agunan_id = collateral.at(k);
            a.jaminanId = header + k;
            a.dokumenId = document + k;
            nomors << T(a.nomor_jaminan);
            agunans << T(a.agunan_id);
        }
        // The numbers records already carry, in one look-up.
        zdb::SqlQuery taken(MainConnection(),
                            QStringLiteral("SELECT nomor FROM %1.jaminan_header WHERE nomor IN (%2) UNION SELECT nomor FROM "
                                           "%1.jaminan_header_fintech WHERE nomor IN (%2) UNION SELECT agunan_id FROM "
                                           "%1.jaminan_dokument_fintech WHERE agunan_id IN (%3)")
                                .arg(DbName, nomors.join(u','), agunans.join(u',')));
        taken.openOrThrow();
        QSet<QString> held;
        for (int r = 0; r < taken.rowCount(); ++r)
            held.insert(taken.value(r, 0).toString());
        for (size_t i = 0; i < rows.size(); ++i)
            single[i] = held.contains(numbers[i].nomor_jaminan) || held.contains(numbers[i].agunan_id);
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        if (single[i])
            rows[i]->drawNumbers();
        else
            rows[i]->useNumbers(numbers[i]);
    }
}

}  // namespace

BookingRunOutcome RunCollectiveBooking(const BookingBatch& batch, const QString& workTable, const QString& formName,
                                       const BookingRunHooks& hooks, int batchSize)
{
    BookingRunOutcome out;
    loan::BatchLock lock(QStringLiteral("SIMPAN_KREDIT_KOLEKTIF.") + batch.kode_kantor);
    if (!lock.held()) {
        // The server unreachable is not another workstation.
        if (!lock.error().isEmpty())
            throw zdb::DbError(lock.error(), 0, QString());
        return out;
    }
    out.started = true;

    // The settings every row reads and the highest numbers stored are read
    // once for the run.
    const ParamRunScope settingsOfTheRun;
    const NumberRunScope numbersOfTheRun;
    BookingRunShared shared;
    int done = 0;
    const auto passed = [&] {
        if (hooks.progress)
            hooks.progress(++done);
    };

    // A lost connection ends the session that held the office's lock: the
    // run goes on only when it takes the lock again.
    const auto stillHeld = [&] {
        if (lock.keep())
            return true;
        // The server unreachable is not another workstation.
        out.stopped = lock.error().isEmpty() ? OfficeSaveBusyText(batch.kode_kantor) : lock.error();
        return false;
    };

    // Asked of the server itself: the window's connection may not have
    // noticed that its session is gone.
    const auto confirmed = [&] {
        if (lock.confirm())
            return true;
        out.stopped = lock.error().isEmpty() ? OfficeSaveBusyText(batch.kode_kantor) : lock.error();
        return false;
    };

    const auto logLine = [&](const ApplicantBooking& booking, const ApplicantValues& values) {
        return UserLogStatement(formName, QStringLiteral("Entry Master Data Kredit : Verifikasi=0, No Rekening=") + booking.no_rekening()
                                              + QStringLiteral(", Nama Nasabah=") + values.value(QStringLiteral("name")).toString()
                                              + QStringLiteral(", Saldo Akhir=0.00"))
            + u';';
    };
    const auto save = [&](ApplicantBooking& booking, const ApplicantValues& values) {
        const QString agreement = values.value(QStringLiteral("agreementno")).toString();
        // One applicant, one action: its token keeps a lost reply from
        // booking the applicant twice.
        SaveAction action(formName);
        SaveOptions options;
        options.errorFirst = true;
        // A number stored meanwhile: the row takes the next free numbers.
        options.mend = [&](const QString&, QStringList& script) {
            if (!booking.redrawNumbers())
                return false;
            script = NewScript() + booking.script() + QStringList{logLine(booking, values)};
            return true;
        };
        switch (action.run(NewScript() + booking.script() + QStringList{logLine(booking, values)}, options)) {
        case SaveOutcome::Saved:
            ++out.booked;
            // A save that reconnected takes the office again at once.
            stillHeld();
            if (hooks.saved)
                hooks.saved(booking);
            break;
        case SaveOutcome::NotSaved: out.givenUp << agreement; break;
        case SaveOutcome::Unknown: out.unknown << agreement; break;
        }
    };
    const auto refused = [&](const ApplicantValues& values, const QString& reason) {
        out.givenUp << values.value(QStringLiteral("agreementno")).toString() + QStringLiteral(" : ") + reason;
    };
    qint64 after = -1;
    std::unique_ptr<Collations> collations;
    std::unique_ptr<SaveLanes> lanes;
    while (out.stopped.isEmpty() && stillHeld()) {
        std::vector<Row> rows;
        try {
            if (!collations)
                collations = std::make_unique<Collations>();
            rows = readBatch(workTable, after, batchSize, *collations);
        } catch (const zdb::DbError& e) {
            out.stopped = e.message();
            break;
        }
        if (rows.empty())
            break;
        if (!lanes)
            lanes = std::make_unique<SaveLanes>();
        after = rows.back().values.value(QStringLiteral("datayibid")).toLongLong();

        // The rules of each row in memory. A row whose agreement or new
        // identity a row before it in this batch also has waits for that
        // row's save, and is then taken as a row outside a batch is.
        std::vector<Row*> ready;
        std::vector<Row*> waiting;
        QSet<QString> newInBatch;
        QSet<QString> agreementsInBatch;
        for (Row& row : rows) {
            if (row.booked) {
                passed();
                continue;
            }
            const QString identity = collationKey(identityOf(row.values));
            if (agreementsInBatch.contains(agreementKeyOf(row.values))
                || (!identity.isEmpty() && row.customer.isEmpty() && newInBatch.contains(identity))) {
                waiting.push_back(&row);
                continue;
            }
            agreementsInBatch.insert(agreementKeyOf(row.values));
            row.booking = std::make_unique<ApplicantBooking>(batch, row.values);
            row.booking->shareRun(&shared);
            row.booking->setKnownCustomer(row.customer);
            row.booking->deferNumbers();
            try {
                if (const QString reason = row.booking->prepare(); !reason.isEmpty()) {
                    refused(row.values, reason);
                    row.booking.reset();
                    passed();
                    continue;
                }
            } catch (const zdb::DbError& e) {
                refused(row.values, e.message());
                row.booking.reset();
                passed();
                continue;
            }
            if (row.booking->newCustomer() && !identity.isEmpty())
                newInBatch.insert(identity);
            ready.push_back(&row);
        }
        std::vector<ApplicantBooking*> bookings;
        for (Row* row : ready)
            bookings.push_back(row->booking.get());
        // Blocks that cannot be drawn leave each row to draw its own.
        bool drawn = true;
        try {
            drawBlocks(batch, bookings);
        } catch (const zdb::DbError&) {
            drawn = false;
        }

        // The ready rows' saves go out over the lanes, a few at once; their
        // results come back in order. Each row's save checks that the run's
        // session still holds the office (the lanes' sessions do not); one
        // refused, or failing otherwise, has the office confirmed with the
        // server and is then saved here the usual way, with its question and
        // a fresh draw of a number stored meanwhile.
        SaveOverLanes(
            *lanes, int(ready.size()),
            [&](int i) -> std::optional<QStringList> {
                Row& row = *ready[size_t(i)];
                try {
                    if (!drawn)
                        row.booking->drawNumbers();
                    // The lane's session does not hold the office: its save
                    // goes through only while the run's session still does.
                    const QString guard = QStringLiteral("IF IFNULL(IS_USED_LOCK(%1), 0) <> %2 THEN SIGNAL SQLSTATE '45000' SET "
                                                         "MESSAGE_TEXT = %3; END IF;")
                                              .arg(QuotedStr(lock.name()), QString::number(lock.session()),
                                                   QuotedStr(OfficeSaveBusyText(batch.kode_kantor)));
                    return NewScript() + QStringList{guard} + row.booking->script() + QStringList{logLine(*row.booking, row.values)};
                } catch (const zdb::DbError& e) {
                    refused(row.values, e.message());
                    passed();
                    return std::nullopt;
                }
            },
            [&](int i, const SaveLanes::Result& r) {
                Row& row = *ready[size_t(i)];
                try {
                    switch (r.outcome) {
                    case SaveOutcome::Saved:
                        ++out.booked;
                        if (hooks.saved)
                            hooks.saved(*row.booking);
                        break;
                    case SaveOutcome::NotSaved:
                        // Refused by the office's guard or otherwise: the
                        // office asked of the server before the row is saved
                        // here.
                        if (out.stopped.isEmpty() && confirmed())
                            save(*row.booking, row.values);
                        break;
                    case SaveOutcome::Unknown: out.unknown << row.values.value(QStringLiteral("agreementno")).toString(); break;
                    }
                } catch (const zdb::DbError& e) {
                    refused(row.values, e.message());
                }
                passed();
            },
            [&] { return out.stopped.isEmpty(); });
        // The rows that waited, one by one as outside a batch: booked
        // already, or on the customer the server now knows.
        for (Row* row : waiting) {
            if (!out.stopped.isEmpty() || !stillHeld())
                break;
            try {
                ApplicantBooking booking(batch, row->values);
                booking.shareRun(&shared);
                if (!booking.alreadyBooked()) {
                    if (const QString reason = booking.prepare(); !reason.isEmpty())
                        refused(row->values, reason);
                    else
                        save(booking, row->values);
                }
            } catch (const zdb::DbError& e) {
                refused(row->values, e.message());
            }
            passed();
        }
    }
    return out;
}

}  // namespace partner

#include "core/PreviewKTPTTD.h"

#include "core/Messages.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"

#include <QFile>
#include <memory>

#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

PictureView::PictureView(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(60, 60);
    setMouseTracking(true);
}

bool PictureView::loadFromFile(const QString& file)
{
    QPixmap picture;
    const bool ok = picture.load(file);
    setPicture(ok ? picture : QPixmap());
    return ok;
}

void PictureView::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

QRectF PictureView::drawnRect() const
{
    if (picture_.isNull())
        return {};
    const QSizeF size = QSizeF(picture_.size()).scaled(QSizeF(this->size()), Qt::KeepAspectRatio);
    return QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

std::optional<QPointF> PictureView::toPicture(const QPoint& viewPoint) const
{
    const QRectF r = drawnRect();
    if (r.isEmpty() || !r.contains(viewPoint))
        return std::nullopt;
    return QPointF((viewPoint.x() - r.left()) * picture_.width() / r.width(),
                   (viewPoint.y() - r.top()) * picture_.height() / r.height());
}

void PictureView::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(drawnRect(), picture_, QRectF(picture_.rect()));
}

Tfr_PreviewKTPTTD::Tfr_PreviewKTPTTD(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_PreviewKTPTTD"));
    setWindowTitle(QStringLiteral("Preview Gambar"));
    resize(800, 420);
    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    myktp = new PictureView(Splitter1);
    myktp->setObjectName(QStringLiteral("myktp"));
    myttd = new PictureView(Splitter1);
    myttd->setObjectName(QStringLiteral("myttd"));
    bt_cancel = new QPushButton(QStringLiteral("Tutup"), this);
    bt_cancel->setObjectName(QStringLiteral("bt_cancel"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Splitter1, 1);
    layout->addWidget(bt_cancel, 0, Qt::AlignRight);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_PreviewKTPTTD::reject);

    lens = new PictureView(this);
    lens->setObjectName(QStringLiteral("lens"));
    lens->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    lens->setAttribute(Qt::WA_ShowWithoutActivating);
    lens->setFixedSize(LensSize, LensSize);
    lens->hide();
    for (PictureView* view : {myktp, myttd})
        view->installEventFilter(this);
    fr_PreviewKTPTTD = this;
}

Tfr_PreviewKTPTTD::~Tfr_PreviewKTPTTD()
{
    if (fr_PreviewKTPTTD == this)
        fr_PreviewKTPTTD = nullptr;
}

void Tfr_PreviewKTPTTD::showLensAt(PictureView* view, const QPoint& viewPoint)
{
    const auto centre = view->toPicture(viewPoint);
    if (!centre)
        return;
    const int side = LensSize / LensZoom;
    const QRect area(int(centre->x()) - side / 2, int(centre->y()) - side / 2, side, side);
    lens->setPicture(view->picture().copy(area).scaled(LensSize, LensSize));
}

bool Tfr_PreviewKTPTTD::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == myktp || watched == myttd) {
        auto* view = static_cast<PictureView*>(watched);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            lens->hide();
            break;
        case QEvent::MouseButtonDblClick:
            lens->move(400, 400);
            lens->show();
            showLensAt(view, static_cast<QMouseEvent*>(event)->position().toPoint());
            break;
        case QEvent::MouseMove:
            if (lens->isVisible())
                showLensAt(view, static_cast<QMouseEvent*>(event)->position().toPoint());
            break;
        default:
            break;
        }
    }
    return Tfr_template::eventFilter(watched, event);
}

void ShowCustomerScans(QWidget* owner, const QString& nasabah_id)
{
    if (IsBlank(nasabah_id))
        return;
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT scan_ktp, scan_tanda_tangan FROM %1.nasabah_image "
                                                           "WHERE nasabah_id = :id")
                                                .arg(DbName));
    q.bindValue(QStringLiteral(":id"), nasabah_id.trimmed());
    if (!q.open()) {
        ShowMsg(2, q.errorText());
        return;
    }
    // A customer without scans on file has nothing to show.
    if (q.isEmpty())
        return;
    auto preview = std::make_unique<Tfr_PreviewKTPTTD>(owner);
    // Straight from the row into the picture: a customer's identity card is
    // never written to a file of the workstation.
    auto show = [&](const char* column, PictureView* view) {
        if (q.isNull(QString::fromLatin1(column)))
            return;
        QPixmap picture;
        if (picture.loadFromData(q.value(QString::fromLatin1(column)).toByteArray()))
            view->setPicture(picture);
    };
    show("scan_ktp", preview->myktp);
    show("scan_tanda_tangan", preview->myttd);
    ExecModal(*preview);
}

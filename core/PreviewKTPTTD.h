#pragma once
// The identity-card and signature viewer: two pictures side by side with a
// splitter, each stretched proportionally. The caller loads the customer's
// scans into myktp and myttd and shows the dialog modally. A double click
// on a picture shows the lens magnifier at screen position 400, 400; a
// click hides it.

#include "core/FormTemplate.h"

#include <QPixmap>
#include <QPushButton>
#include <QSplitter>
#include <optional>

// A picture drawn as large as fits, keeping its proportions.
class PictureView : public QWidget {
public:
    explicit PictureView(QWidget* parent = nullptr);
    // False when the file holds no readable picture (the view is cleared).
    bool loadFromFile(const QString& file);
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }
    // The point of the picture under a point of the view; none outside it.
    std::optional<QPointF> toPicture(const QPoint& viewPoint) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF drawnRect() const;
    QPixmap picture_;
};

class Tfr_PreviewKTPTTD : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_PreviewKTPTTD(QWidget* parent = nullptr);
    ~Tfr_PreviewKTPTTD() override;

    QSplitter* Splitter1 = nullptr;
    PictureView* myktp = nullptr;   // identity card (left)
    PictureView* myttd = nullptr;   // signature (right)
    QPushButton* bt_cancel = nullptr;
    // The lens magnifier: a small window showing the part of the picture
    // under the mouse, enlarged (LensZoom times, LensSize pixels square).
    PictureView* lens = nullptr;
    static constexpr int LensSize = 200;
    static constexpr int LensZoom = 2;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showLensAt(PictureView* view, const QPoint& viewPoint);
};

inline Tfr_PreviewKTPTTD* fr_PreviewKTPTTD = nullptr;

// The teller screens' "Photo dan TTD": the customer's identity-card and
// signature scans (nasabah_image) in the viewer, shown modally, read from
// the row into memory; nothing for a blank customer or one without scans.
// A failing read is shown as a warning.
void ShowCustomerScans(QWidget* owner, const QString& nasabah_id);

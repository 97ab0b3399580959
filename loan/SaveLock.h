#pragma once
// The inputs a teller's save locks once every question is answered. The
// reads that still come before the save is sent (the payment's ids, the
// server's time, the user log) may fail; nothing is booked then, so the
// screen is given back as it was before "Simpan" and the same payment can
// be saved again. Once the save is sent its outcome alone decides what
// the screen offers: `sent()` says so.

#include <QPointer>
#include <QWidget>

#include <QList>

#include <utility>
#include <vector>

namespace loan {

class SaveLock {
public:
    explicit SaveLock(const QList<QWidget*>& inputs)
    {
        for (QWidget* w : inputs) {
            was_.emplace_back(w, !w->testAttribute(Qt::WA_ForceDisabled));
            w->setEnabled(false);
        }
    }
    ~SaveLock()
    {
        for (const auto& [w, enabled] : was_)
            if (w)
                w->setEnabled(enabled);
    }
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    void sent() { was_.clear(); }

private:
    std::vector<std::pair<QPointer<QWidget>, bool>> was_;
};

}  // namespace loan

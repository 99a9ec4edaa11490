#pragma once

#include <QDoubleSpinBox>

#include <cstdint>

namespace ashtally {

// A spin edit for a count of cigarettes: every whole number from 0 to 4294967295, as many as a
// quitter's record holds. A QSpinBox stops at 2147483647; a double holds every one of these
// numbers exactly, so the count travels as one and is shown without decimals.
class CountEdit : public QDoubleSpinBox {
    Q_OBJECT
    Q_PROPERTY(quint32 count READ Count WRITE SetCount NOTIFY countChanged USER true)

public:
    explicit CountEdit(QWidget* parent = nullptr);

    std::uint32_t Count() const;
    void SetCount(std::uint32_t count);

signals:
    void countChanged(quint32 count);
};

} // namespace ashtally

#include "gui/countedit.h"

#include <cmath>
#include <limits>

namespace ashtally {

CountEdit::CountEdit(QWidget* parent) : QDoubleSpinBox(parent) {
    setDecimals(0);
    setRange(0.0, static_cast<double>(std::numeric_limits<std::uint32_t>::max()));
    setSingleStep(1.0);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QDoubleSpinBox::valueChanged, this,
            [this](double) { emit countChanged(Count()); });
}

std::uint32_t CountEdit::Count() const {
    // The range keeps the value a whole number between 0 and the largest count.
    return static_cast<std::uint32_t>(std::llround(value()));
}

void CountEdit::SetCount(std::uint32_t count) {
    setValue(static_cast<double>(count));
}

} // namespace ashtally

#include "gui/optionbinding.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QWidget>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "gui/currencyedit.h"
#include "settings/ovoptions.h"
#include "util/money.h"

namespace ashtally {

namespace {

// The five kinds of control that carry options, and the property each binds.
enum class ControlKind { None, CheckBox, SpinEdit, CurrencyEdit, LineEdit, Memo };

ControlKind KindOf(QWidget* control) {
    if (qobject_cast<QCheckBox*>(control) != nullptr) {
        return ControlKind::CheckBox;
    }
    if (qobject_cast<QAbstractButton*>(control) != nullptr || qobject_cast<QLabel*>(control)) {
        return ControlKind::None; // push buttons and labels are never bound
    }
    if (qobject_cast<CurrencyEdit*>(control) != nullptr) {
        return ControlKind::CurrencyEdit;
    }
    if (qobject_cast<QSpinBox*>(control) != nullptr ||
        qobject_cast<QDoubleSpinBox*>(control) != nullptr) {
        return ControlKind::SpinEdit;
    }
    if (qobject_cast<QLineEdit*>(control) != nullptr) {
        return ControlKind::LineEdit;
    }
    if (qobject_cast<QPlainTextEdit*>(control) != nullptr) {
        return ControlKind::Memo;
    }
    return ControlKind::None;
}

const char* PropertyName(ControlKind kind) {
    switch (kind) {
    case ControlKind::CheckBox:
        return "Checked";
    case ControlKind::SpinEdit:
    case ControlKind::CurrencyEdit:
        return "Value";
    case ControlKind::LineEdit:
        return "Text";
    case ControlKind::Memo:
        return "Lines";
    case ControlKind::None:
        break;
    }
    return "";
}

// A memo keeps its lines with LF; the options keep them with CR LF.
std::string MemoText(const QPlainTextEdit* memo) {
    QString text = memo->toPlainText();
    text.replace(QChar('\n'), QStringLiteral("\r\n"));
    return text.toStdString();
}

// The control's value as a tagged value of its property's kind.
OptionValue ReadControl(QWidget* control, ControlKind kind) {
    switch (kind) {
    case ControlKind::CheckBox:
        // A Boolean property travels as the name of its value.
        return std::string(qobject_cast<QCheckBox*>(control)->isChecked() ? "True" : "False");
    case ControlKind::SpinEdit:
        if (auto* spin = qobject_cast<QSpinBox*>(control)) {
            return static_cast<double>(spin->value());
        }
        return qobject_cast<QDoubleSpinBox*>(control)->value();
    case ControlKind::CurrencyEdit:
        return MoneyToDouble(qobject_cast<CurrencyEdit*>(control)->Money());
    case ControlKind::LineEdit:
        return qobject_cast<QLineEdit*>(control)->text().toStdString();
    case ControlKind::Memo:
        return MemoText(qobject_cast<QPlainTextEdit*>(control));
    case ControlKind::None:
        break;
    }
    return {};
}

// Shows a number in a spin box through set, unless it lies outside the box's range (false) or
// the box shows it already.
template <class SpinBox, class Set>
bool ShowInRange(const SpinBox* box, double number, const Set& set) {
    if (number < box->minimum() || number > box->maximum()) {
        return false;
    }
    if (static_cast<double>(box->value()) != number) {
        set(number);
    }
    return true;
}

// Writes a tagged value into the control; false where it does not convert. A control whose
// shown value already equals the new one is left alone, so it raises no change notification.
bool WriteControl(QWidget* control, ControlKind kind, const OptionValue& value,
                  const std::string& decimalSeparator) {
    switch (kind) {
    case ControlKind::CheckBox: {
        const auto checked = ValueToBoolean(value);
        if (!checked) {
            return false;
        }
        auto* box = qobject_cast<QCheckBox*>(control);
        if (box->isChecked() != *checked) {
            box->setChecked(*checked);
        }
        return true;
    }
    case ControlKind::SpinEdit: {
        const auto number = ValueToReal(value, decimalSeparator);
        if (!number) {
            return false;
        }
        if (auto* spin = qobject_cast<QSpinBox*>(control)) {
            return ShowInRange(spin, std::nearbyint(*number),
                               [spin](double shown) { spin->setValue(static_cast<int>(shown)); });
        }
        auto* spin = qobject_cast<QDoubleSpinBox*>(control);
        return ShowInRange(spin, *number, [spin](double shown) { spin->setValue(shown); });
    }
    case ControlKind::CurrencyEdit: {
        const auto money = ValueToMoney(value, decimalSeparator);
        if (!money) {
            return false;
        }
        auto* edit = qobject_cast<CurrencyEdit*>(control);
        return ShowInRange(edit, MoneyToDouble(*money),
                           [edit, &money](double) { edit->SetMoney(*money); });
    }
    case ControlKind::LineEdit: {
        const auto text = ValueToText(value, decimalSeparator);
        if (!text) {
            return false;
        }
        auto* edit = qobject_cast<QLineEdit*>(control);
        const QString shown = QString::fromStdString(*text);
        if (edit->text() != shown) {
            edit->setText(shown);
            edit->setCursorPosition(0); // a long text shows its beginning
        }
        return true;
    }
    case ControlKind::Memo: {
        const auto text = ValueToMemoText(value, decimalSeparator);
        if (!text) {
            return false;
        }
        auto* memo = qobject_cast<QPlainTextEdit*>(control);
        QString shown = QString::fromStdString(*text);
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (memo->toPlainText() != shown) {
            memo->setPlainText(shown);
        }
        return true;
    }
    case ControlKind::None:
        break;
    }
    return false;
}

// The property under which a control keeps what OptionsToControls left it showing.
constexpr const char* kShownProperty = "ashtallyShownOption";

QString ShownText(QWidget* control, ControlKind kind) {
    return QString::fromStdString(ValueToText(ReadControl(control, kind)).value_or(std::string()));
}

// Every widget of the window, depth first: a widget, then its children in their order.
template <class Visit>
void WalkControls(QWidget* widget, const Visit& visit) {
    for (QObject* child : widget->children()) {
        if (auto* control = qobject_cast<QWidget*>(child)) {
            visit(control);
            WalkControls(control, visit);
        }
    }
}

// Every control of the window that stands for an option: named after the option's key and of a
// kind the binding knows.
template <class Visit>
void WalkOptionControls(QWidget* window, const TOVOptions& options, const Visit& visit) {
    WalkControls(window, [&](QWidget* control) {
        const QString name = control->objectName();
        if (name.isEmpty()) {
            return;
        }
        const ControlKind kind = KindOf(control);
        if (kind == ControlKind::None) {
            return;
        }
        if (const OptionDeclaration* option = options.FindOption(name.toStdString())) {
            visit(control, kind, *option);
        }
    });
}

} // namespace

void OptionsToControls(QWidget* window, const TOVOptions& options, const BindingMessage& report) {
    WalkOptionControls(window, options,
                       [&](QWidget* control, ControlKind kind, const OptionDeclaration& option) {
                           if (!WriteControl(control, kind, options.OptionValueOf(option),
                                             options.DecimalSeparator())) {
                               report(std::string("P5 ") + PropertyName(kind));
                           }
                           control->setProperty(kShownProperty, ShownText(control, kind));
                       });
}

void ControlsToOptions(QWidget* window, TOVOptions& options, UnchangedControls unchanged) {
    WalkOptionControls(
        window, options, [&](QWidget* control, ControlKind kind, const OptionDeclaration& option) {
            if (unchanged == UnchangedControls::Skip &&
                control->property(kShownProperty) == QVariant(ShownText(control, kind))) {
                return;
            }
            // A value that does not convert is reported ("P5 <key>") by the set itself.
            options.StoreOption(option, ReadControl(control, kind));
        });
}

} // namespace ashtally

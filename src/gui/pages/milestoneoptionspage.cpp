#include "gui/pages/milestoneoptionspage.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include <initializer_list>
#include <limits>
#include <utility>
#include <vector>

#include "gui/currencyedit.h"
#include "gui/errormark.h"
#include "gui/guard.h"
#include "gui/maincontext.h"
#include "gui/optionbinding.h"
#include "gui/programobjects.h"
#include "settings/options.h"
#include "stats/optionsettings.h"

namespace ashtally {

namespace {

template <class T>
T* Named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The steps have no limits of their own: a step of zero or less simply makes no milestones.
QSpinBox* WholeNumberEdit(QWidget* parent, const char* name) {
    auto* edit = Named(new QSpinBox(parent), name);
    edit->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->setAccelerated(true);
    return edit;
}

// A decimal number shown without trailing zeros ("3", "2.5"), yet keeping four decimals.
class TrimmedDoubleSpinBox : public QDoubleSpinBox {
public:
    using QDoubleSpinBox::QDoubleSpinBox;

    QString textFromValue(double value) const override {
        QString text = locale().toString(value, 'f', decimals());
        const QString point = locale().decimalPoint();
        if (text.contains(point)) {
            while (text.endsWith(QLatin1Char('0'))) {
                text.chop(1);
            }
            if (text.endsWith(point)) {
                text.chop(point.size());
            }
        }
        return text.remove(locale().groupSeparator());
    }
};

QDoubleSpinBox* DecimalEdit(QWidget* parent, const char* name) {
    auto* edit = Named(new TrimmedDoubleSpinBox(parent), name);
    edit->setRange(-1e9, 1e9);
    edit->setDecimals(4);
    edit->setSingleStep(0.5);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->setAccelerated(true);
    return edit;
}

} // namespace

MilestoneOptionsPage::MilestoneOptionsPage(MainContext& context, QWidget* parent)
    : NotebookPage(parent), m_context(context) {
    setObjectName(QStringLiteral("TabMilSetup"));

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("MilSetupContent"));

    cbDo72 = Named(new QCheckBox(tr("&First 72 hours not smoked"), content), "cbDo72");
    edDo72 = Named(new QLineEdit(content), "edDo72");

    cbDoCigs = Named(new QCheckBox(tr("&Cigarettes not smoked, every:"), content), "cbDoCigs");
    edCigsNum = WholeNumberEdit(content, "edCigsNum");
    edDoCigs = Named(new QLineEdit(content), "edDoCigs");

    cbMoney = Named(new QCheckBox(tr("&Money saved, each:"), content), "cbMoney");
    edMoneyCount = Named(new CurrencyEdit(content), "edMoneyCount");
    Label8 = Named(new QLabel(tr("&interest rate %"), content), "Label8");
    edInterest = DecimalEdit(content, "edInterest");
    Label8->setBuddy(edInterest);
    edMoney = Named(new QLineEdit(content), "edMoney");

    cbLife = Named(new QCheckBox(tr("&Life saved, every:"), content), "cbLife");
    edLifeNum = WholeNumberEdit(content, "edLifeNum");
    Label7 = Named(new QLabel(tr("days"), content), "Label7");
    Label6 = Named(new QLabel(tr("Min/cig not smo&ked:"), content), "Label6");
    edMinCig = DecimalEdit(content, "edMinCig");
    Label6->setBuddy(edMinCig);
    edLife = Named(new QLineEdit(content), "edLife");

    cbDays = Named(new QCheckBox(tr("&Days quit, every:"), content), "cbDays");
    edDaysNum = WholeNumberEdit(content, "edDaysNum");
    edDays = Named(new QLineEdit(content), "edDays");

    cbMonths = Named(new QCheckBox(tr("Mo&nths quit, every:"), content), "cbMonths");
    edMonthNum = WholeNumberEdit(content, "edMonthNum");
    edMonths = Named(new QLineEdit(content), "edMonths");

    cbYear = Named(new QCheckBox(tr("&Annual quit date"), content), "cbYear");
    edYear = Named(new QLineEdit(content), "edYear");

    cbHealth = Named(new QCheckBox(tr("&Health milestones"), content), "cbHealth");

    buttonSetDef = Named(new QPushButton(tr("&Set Defaults"), this), "buttonSetDef");

    // A form: each rule's switch with its step beside it, the money and life rules' extra
    // setting on a row of its own, and each rule's text across the page under them. The numbers
    // keep the width their values need; the texts take the page's width.
    for (QAbstractSpinBox* number : std::initializer_list<QAbstractSpinBox*>{
             edCigsNum, edMoneyCount, edInterest, edLifeNum, edMinCig, edDaysNum, edMonthNum}) {
        number->setMinimumWidth(110);
        number->setMaximumWidth(160);
    }
    // The texts and steps have no labels of their own: they are named after their rule's switch.
    const auto ruleName = [](const QCheckBox* rule) {
        QString name = rule->text().remove(QLatin1Char('&'));
        while (name.endsWith(QLatin1Char(':')) || name.endsWith(QLatin1Char(' '))) {
            name.chop(1);
        }
        return name;
    };
    for (const auto& [rule, text] :
         std::initializer_list<std::pair<QCheckBox*, QLineEdit*>>{{cbDo72, edDo72},
                                                                  {cbDoCigs, edDoCigs},
                                                                  {cbMoney, edMoney},
                                                                  {cbLife, edLife},
                                                                  {cbDays, edDays},
                                                                  {cbMonths, edMonths},
                                                                  {cbYear, edYear}}) {
        text->setAccessibleName(tr("%1: text").arg(ruleName(rule)));
    }
    for (const auto& [rule, step] :
         std::initializer_list<std::pair<QCheckBox*, QWidget*>>{{cbDoCigs, edCigsNum},
                                                                {cbMoney, edMoneyCount},
                                                                {cbLife, edLifeNum},
                                                                {cbDays, edDaysNum},
                                                                {cbMonths, edMonthNum}}) {
        step->setAccessibleName(ruleName(rule));
    }

    auto* form = new QFormLayout(content);
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    form->setVerticalSpacing(4);
    // A rule's text, and below it the mark that tells what is wrong with it, if anything.
    auto addText = [&](QCheckBox* rule, QLineEdit* text) {
        form->addRow(text);
        auto* mark = new ErrorMark(content);
        mark->setObjectName(text->objectName() + QStringLiteral("Error"));
        m_context.Templates.Add(text->objectName().toStdString(), rule, mark);
        form->addRow(mark);
        auto* gap = new QWidget;
        gap->setFixedHeight(6);
        form->addRow(gap);
    };
    // "days" belongs right after the life step.
    auto* lifeStep = new QHBoxLayout;
    lifeStep->setContentsMargins(0, 0, 0, 0);
    lifeStep->addWidget(edLifeNum);
    lifeStep->addWidget(Label7);
    lifeStep->addStretch(1);

    form->addRow(cbDo72);
    addText(cbDo72, edDo72);
    form->addRow(cbDoCigs, edCigsNum);
    addText(cbDoCigs, edDoCigs);
    form->addRow(cbMoney, edMoneyCount);
    form->addRow(Label8, edInterest);
    addText(cbMoney, edMoney);
    form->addRow(cbLife, lifeStep);
    form->addRow(Label6, edMinCig);
    addText(cbLife, edLife);
    form->addRow(cbDays, edDaysNum);
    addText(cbDays, edDays);
    form->addRow(cbMonths, edMonthNum);
    addText(cbMonths, edMonths);
    form->addRow(cbYear);
    addText(cbYear, edYear);
    // The health milestones have fixed texts: the steps of the body's recovery.
    form->addRow(cbHealth);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("MilSetupScroll"));
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    // The controls inside take the focus; the area around them is no stop of its own (it scrolls
    // to the control that has the focus).
    scroll->setFocusPolicy(Qt::NoFocus);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(buttonSetDef);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll, 1);
    layout->addLayout(buttons);

    connect(buttonSetDef, &QPushButton::clicked, this, &MilestoneOptionsPage::setDefaultsRequested);
    ConnectSettings();
}

void MilestoneOptionsPage::ConnectSettings() {
    // Whatever changes here changes the milestones: the list is made anew before it is next
    // shown, as after an edit of a quitter.
    const auto outOfDate = [this] { m_context.Mile.MilestonesDirty = true; };
    for (QCheckBox* box : findChildren<QCheckBox*>()) {
        connect(box, &QCheckBox::toggled, this, outOfDate);
    }
    for (QSpinBox* number : findChildren<QSpinBox*>()) {
        connect(number, &QSpinBox::valueChanged, this, outOfDate);
    }
    for (QDoubleSpinBox* number : findChildren<QDoubleSpinBox*>()) {
        connect(number, &QDoubleSpinBox::valueChanged, this, outOfDate);
    }
    // Each text is tried as it is typed, so its mark tells at once whether it works.
    for (QLineEdit* text : {edDo72, edDoCigs, edMoney, edLife, edDays, edMonths, edYear}) {
        connect(text, &QLineEdit::textChanged, this, [this, text, outOfDate] {
            outOfDate();
            Guard([&] {
                m_context.CheckTemplate(text->objectName().toStdString(),
                                        text->text().toStdString());
            });
        });
    }

    // A rule switched off greys out what only it uses: its step and its text.
    const std::pair<QCheckBox*, std::vector<QWidget*>> rules[]{
        {cbDo72, {edDo72}},
        {cbDoCigs, {edCigsNum, edDoCigs}},
        {cbMoney, {edMoneyCount, edMoney}},
        {cbLife, {edLifeNum, Label7, edLife}},
        {cbDays, {edDaysNum, edDays}},
        {cbMonths, {edMonthNum, edMonths}},
        {cbYear, {edYear}},
    };
    for (const auto& [rule, governed] : rules) {
        const auto follow = [rule, governed] {
            for (QWidget* widget : governed) {
                widget->setEnabled(rule->isChecked());
            }
        };
        connect(rule, &QCheckBox::toggled, this, follow);
        follow();
    }
}

const TOptions& MilestoneOptionsPage::OptionsShown() {
    if (!m_shown) {
        m_shown = m_context.Program.NewOptions();
    }
    ControlsToOptions(this, *m_shown);
    return *m_shown;
}

MilestoneSettings MilestoneOptionsPage::MilestoneSettingsShown() {
    return MilestoneSettingsFrom(OptionsShown());
}

StatsSettings MilestoneOptionsPage::StatsSettingsShown() {
    return StatsSettingsFrom(OptionsShown(), *m_context.Program.Options);
}

} // namespace ashtally

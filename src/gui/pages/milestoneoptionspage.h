#pragma once

#include <memory>

#include "gui/pages/notebookpage.h"
#include "settings/options.h"
#include "stats/milestonerules.h"
#include "stats/statscontext.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace ashtally {

class CurrencyEdit;
class MainContext;

// Page 5: the milestone rules with their steps and texts, the minutes of life per
// cigarette, the interest rate and "Set Defaults". Every control is named after its option.
// While the program runs, the rules and the statistics read their settings from here: every
// change marks the milestone list out of date, a rule switched off greys out its step and its
// text, and each text is marked where it is broken.
class MilestoneOptionsPage : public NotebookPage {
    Q_OBJECT

public:
    explicit MilestoneOptionsPage(MainContext& context, QWidget* parent = nullptr);

    // The rules' settings as the page shows them right now.
    MilestoneSettings MilestoneSettingsShown();
    // The statistics settings as the page shows them right now; the minutes per cigarette of
    // the life text follow the option set instead.
    StatsSettings StatsSettingsShown();

signals:
    // "Set Defaults" was clicked.
    void setDefaultsRequested();

private:
    void ConnectSettings();

    // The page's controls copied into an option set of their own, which the core maps to the
    // settings exactly as it maps the stored options.
    const TOptions& OptionsShown();

    MainContext& m_context;
    std::unique_ptr<TOptions> m_shown;

    QCheckBox* cbDo72;
    QLineEdit* edDo72;
    QCheckBox* cbDoCigs;
    QSpinBox* edCigsNum;
    QLineEdit* edDoCigs;
    QCheckBox* cbMoney;
    CurrencyEdit* edMoneyCount;
    QLabel* Label8;
    QDoubleSpinBox* edInterest;
    QLineEdit* edMoney;
    QCheckBox* cbLife;
    QSpinBox* edLifeNum;
    QLabel* Label7;
    QLabel* Label6;
    QDoubleSpinBox* edMinCig;
    QLineEdit* edLife;
    QCheckBox* cbDays;
    QSpinBox* edDaysNum;
    QLineEdit* edDays;
    QCheckBox* cbMonths;
    QSpinBox* edMonthNum;
    QLineEdit* edMonths;
    QCheckBox* cbYear;
    QLineEdit* edYear;
    QCheckBox* cbHealth;
    QPushButton* buttonSetDef;
};

} // namespace ashtally

#pragma once

#include <QWidget>

namespace ashtally {

// A page of the main window's page area. The side bar runs a page's Enter each time one of its
// items is selected, after the page has been brought up.
class NotebookPage : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    // Brings what the page shows up to date; most pages show nothing that goes stale.
    virtual void Enter() {}

    // Whether the page area shows this page now.
    bool IsShown() const;
};

} // namespace ashtally

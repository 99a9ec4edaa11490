#pragma once

#include "gui/pages/notebookpage.h"

class QTreeView;

namespace ashtally {

class MainContext;

// Page 1: the milestone list, in time order, coloured by level.
class MilestonesPage : public NotebookPage {
    Q_OBJECT

public:
    explicit MilestonesPage(MainContext& context, QWidget* parent = nullptr);

    // Rebuilds an out-of-date milestone list.
    void Enter() override;

protected:
    // The list's colours follow the palette.
    void changeEvent(QEvent* event) override;

private:
    MainContext& m_context;

    QTreeView* VSTMile;
};

} // namespace ashtally

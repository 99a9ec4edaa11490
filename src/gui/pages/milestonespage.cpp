#include "gui/pages/milestonespage.h"

#include <QEvent>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include "gui/maincontext.h"
#include "gui/milestonesmodel.h"

namespace ashtally {

namespace {

// How often the rows' styles are looked at again while the page is shown.
constexpr int kStyleInterval = 30000;

} // namespace

MilestonesPage::MilestonesPage(MainContext& context, QWidget* parent)
    : NotebookPage(parent), m_context(context) {
    setObjectName(QStringLiteral("TabMilestones"));

    VSTMile = new QTreeView(this);
    VSTMile->setObjectName(QStringLiteral("VSTMile"));
    VSTMile->setModel(&m_context.MileModel);
    MilestonesModel::SetUpView(VSTMile);
    VSTMile->setAccessibleName(tr("Milestones"));
    m_context.MileModel.SetPalette(palette());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(VSTMile);

    // Rows turn grey, and lose today's bold, as time passes without a rebuild.
    auto* styleTimer = new QTimer(this);
    styleTimer->setInterval(kStyleInterval);
    connect(styleTimer, &QTimer::timeout, this, [this] {
        if (IsShown()) {
            m_context.MileModel.StylesChanged();
        }
    });
    styleTimer->start();
}

void MilestonesPage::changeEvent(QEvent* event) {
    NotebookPage::changeEvent(event);
    // The page hears of a new palette before the list inside it does; the list takes the page's.
    if (event->type() == QEvent::PaletteChange) {
        m_context.MileModel.SetPalette(palette());
    }
}

void MilestonesPage::Enter() {
    m_context.BuildMilestones();
    MilestonesModel::FitWhenColumn(VSTMile);
}

} // namespace ashtally

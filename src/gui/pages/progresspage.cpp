/*
 * Shows a chosen quitter's progress over a chosen range, as a chart or a table in one stack.
 * Refresh gathers the quitter, the settings, the range, the time, the journal and the milestones
 * into one input and hands it to MakeProgressChart; the result is kept in m_data, and both the
 * chart and the table are filled from it. A new selection, a new range or a journal change each
 * call Refresh, which does nothing while the page is hidden. Enter fills the selector and then
 * draws. Saving renders the chart widget into memory and writes the file in one call.
 */
#include "gui/pages/progresspage.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QSvgGenerator>
#include <QTableView>
#include <QVBoxLayout>

#include "gui/guard.h"
#include "gui/journalstore.h"
#include "gui/maincontext.h"
#include "gui/programobjects.h"
#include "gui/progresschartview.h"
#include "gui/progresstablemodel.h"
#include "gui/quitterselector.h"
#include "gui/sharecarddialog.h"
#include "stats/milestonerules.h"
#include "util/fileio.h"

namespace ashtally {

namespace {

// A saved picture has twice the pixels of the screen, so it stays sharp where it is shown.
constexpr qreal kPictureScale = 2;

} // namespace

// m_table gets this page as parent, so Qt deletes it with the page.
ProgressPage::ProgressPage(MainContext& context, QWidget* parent)
    : NotebookPage(parent), m_context(context), m_health(context.Program.Strings),
      m_table(new ProgressTableModel(context.Program.Regional, this)) {
    setObjectName(QStringLiteral("TabProgress"));

    auto* whoLabel = new QLabel(tr("Progress &of:"), this);
    whoLabel->setObjectName(QStringLiteral("lblProgressBuddy"));
    cbProgressBuddy = new QComboBox(this);
    cbProgressBuddy->setObjectName(QStringLiteral("cbProgressBuddy"));
    // The selector can shrink to about 8 characters, leaving the rest of the row to the range box.
    cbProgressBuddy->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbProgressBuddy->setMinimumContentsLength(8);
    whoLabel->setBuddy(cbProgressBuddy);

    auto* rangeLabel = new QLabel(tr("&Range:"), this);
    rangeLabel->setObjectName(QStringLiteral("lblProgressRange"));
    cbProgressRange = new QComboBox(this);
    cbProgressRange->setObjectName(QStringLiteral("cbProgressRange"));
    // In the order of ProgressRange.
    cbProgressRange->addItems({tr("Month"), tr("Year"), tr("All"), tr("Next year")});
    // The range box starts on All; its row numbers are the ProgressRange values, and Refresh casts
    // them straight back.
    cbProgressRange->setCurrentIndex(static_cast<int>(ProgressRange::All));
    rangeLabel->setBuddy(cbProgressRange);

    Chart = new ProgressChartView(m_health, context.Program.Regional, this);
    ProgressTable = new QTableView(this);
    ProgressTable->setObjectName(QStringLiteral("ProgressTable"));
    ProgressTable->setModel(m_table);
    ProgressTable->setAccessibleName(tr("Progress as a table"));
    ProgressTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    ProgressTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ProgressTable->verticalHeader()->setVisible(false);
    ProgressTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ProgressStack = new QStackedWidget(this);
    ProgressStack->setObjectName(QStringLiteral("ProgressStack"));
    // The chart goes in first and so is shown first, which matches the table box being unchecked.
    ProgressStack->addWidget(Chart);
    ProgressStack->addWidget(ProgressTable);

    cbProgressTable = new QCheckBox(tr("Show as &table"), this);
    cbProgressTable->setObjectName(QStringLiteral("cbProgressTable"));
    ButtonSavePicture = new QPushButton(tr("Save as &picture…"), this);
    ButtonSavePicture->setObjectName(QStringLiteral("ButtonSavePicture"));
    ButtonShareCard = new QPushButton(tr("Share &card…"), this);
    ButtonShareCard->setObjectName(QStringLiteral("ButtonShareCard"));

    auto* top = new QHBoxLayout;
    top->addWidget(whoLabel);
    top->addWidget(cbProgressBuddy, 1);
    top->addSpacing(8);
    top->addWidget(rangeLabel);
    top->addWidget(cbProgressRange);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(cbProgressTable);
    bottom->addStretch(1);
    bottom->addWidget(ButtonSavePicture);
    bottom->addWidget(ButtonShareCard);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(ProgressStack, 1);
    layout->addLayout(bottom);

    // Any index change runs Refresh, including changes made in code; Refresh returns at once when
    // the page is hidden or no quitter is chosen.
    connect(cbProgressBuddy, &QComboBox::currentIndexChanged, this,
            Guarded(this, &ProgressPage::Refresh));
    connect(cbProgressRange, &QComboBox::currentIndexChanged, this,
            Guarded(this, &ProgressPage::Refresh));
    connect(cbProgressTable, &QCheckBox::toggled, this, &ProgressPage::ShowAsTable);
    connect(ButtonSavePicture, &QPushButton::clicked, this,
            Guarded(this, &ProgressPage::ButtonSavePictureClick));
    connect(ButtonShareCard, &QPushButton::clicked, this,
            Guarded(this, &ProgressPage::ButtonShareCardClick));
    // Journal changes reach a hidden page too, but they are dropped there, and Enter redraws on
    // the next visit.
    connect(&context.Journal, &JournalStore::changed, this, Guarded(this, &ProgressPage::Refresh));
}

void ProgressPage::Enter() {
    // The side bar runs Enter after it brings the page up, so IsShown is true and Refresh draws.
    FillQuitterSelector(*cbProgressBuddy, m_context.Quitters);
    Refresh();
}

void ProgressPage::Refresh() {
    const Quitter* chosen = ChosenQuitter(*cbProgressBuddy, m_context.Quitters);
    // When it returns early, m_data and both views keep the previous chart.
    if (!IsShown() || chosen == nullptr) {
        return;
    }
    const Quitter& quitter = *chosen;
    StatsContext& stats = m_context.Stats();
    ProgressChartInput input;
    input.Who = &quitter;
    input.Settings = stats.Settings;
    input.Range = static_cast<ProgressRange>(cbProgressRange->currentIndex());
    input.Now = m_context.Now();
    input.Journal = &m_context.Journal.Entries();
    input.FirstDayOfWeek = m_context.Program.Regional.FirstDayOfWeek;
    // The quitter's milestones over the whole range, not only the days the milestone list
    // holds. A template that fails is told where the milestone list is made; here the markers
    // then come from that list as it is.
    const ProgressSpan span = RangeSpan(input.Range, quitter.QuitDate, input.Now);
    MilestoneList milestones;
    try {
        milestones = QuitterMilestones(stats, m_context.MilestoneSettingsShown(),
                                       m_context.Program.clock, quitter, span.From, span.To);
        // milestones lives until the end of Refresh, and MakeProgressChart is called below within
        // that time, so the pointer stays valid while it is used.
        input.Milestones = &milestones;
    } catch (const std::exception&) {
        // The fallback list may cover fewer days than the range, so markers can be missing near
        // the ends.
        input.Milestones = &m_context.Mile.List;
    }
    m_data = MakeProgressChart(input);
    Chart->Show(m_data, input.FirstDayOfWeek);
    m_table->Show(m_data.Past, m_data.Future);
}

void ProgressPage::ShowAsTable(bool table) {
    // The cast gives both branches the same type; the chart and the table have no common type
    // short of QWidget.
    ProgressStack->setCurrentWidget(table ? static_cast<QWidget*>(ProgressTable) : Chart);
}

void ProgressPage::SavePicture(const QString& path) const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The whole picture is built in this buffer first, so the file is written only once rendering
    // is finished.
    buffer.open(QIODevice::WriteOnly);
    const QSize size = Chart->size();
    // The suffix is compared without regard to case, so "Chart.SVG" is saved as a drawing.
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgGenerator drawing;
        drawing.setOutputDevice(&buffer);
        drawing.setSize(size);
        // The view box matches the size, so one drawing unit is one pixel of the widget.
        drawing.setViewBox(QRect(QPoint(0, 0), size));
        drawing.setTitle(tr("Progress"));
        QPainter painter(&drawing);
        Chart->render(&painter);
    } else {
        // A 600 x 400 chart gives a 1200 x 800 image with pixel ratio 2; render still paints in
        // 600 x 400 logical coordinates.
        QImage picture(size * kPictureScale, QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(kPictureScale);
        // A fresh QImage holds undefined pixels, so the base colour shows wherever the chart
        // paints nothing.
        picture.fill(palette().color(QPalette::Base));
        {
            QPainter painter(&picture);
            Chart->render(&painter);
        }
        picture.save(&buffer, "PNG");
    }
    WriteFileAtomically(path.toStdString(), bytes.toStdString());
}

void ProgressPage::ButtonSavePictureClick() {
    const QString png = tr("PNG picture (*.png)");
    const QString svg = tr("SVG drawing (*.svg)");
    // The dialog starts on the PNG filter and writes back whichever filter was in use when it
    // closed.
    QString chosen = png;
    QString path = QFileDialog::getSaveFileName(this, tr("Save as picture"), tr("progress.png"),
                                                png + QStringLiteral(";;") + svg, &chosen);
    if (path.isEmpty()) {
        return;
    }
    // A suffix is added only when the name has neither: "notes.txt" saved with the SVG filter
    // becomes "notes.txt.svg", and "a.png" saved with the SVG filter stays a PNG.
    const bool hasSuffix = path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) ||
                           path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
    if (!hasSuffix) {
        path += chosen == svg ? QLatin1String(".svg") : QLatin1String(".png");
    }
    SavePicture(path);
}

// With no quitter chosen the click does nothing.
void ProgressPage::ButtonShareCardClick() {
    const Quitter* quitter = ChosenQuitter(*cbProgressBuddy, m_context.Quitters);
    if (quitter == nullptr) {
        return;
    }
    ShareCardDialog dialog(ProgramShareCard(m_context, *quitter), this);
    dialog.exec();
}

} // namespace ashtally

#include "gui/mileform.h"

#include "gui/picturefiles.h"
#include "gui/titlestrip.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMovie>
#include <QPixmap>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>

namespace ashtally {

namespace {

constexpr int kPanelHeight = 41;
constexpr int kBotPanelHeight = 121;
// The window before its first picture, and where a picture goes if none ever loaded.
constexpr QSize kDesignClientSize(635, 388);
constexpr QPoint kDesignPicturePos(15, 54);
constexpr int kMessageLeft = 20;
constexpr int kMessageHeight = 84;
constexpr QSize kCloseSize(120, 22);
constexpr int kCloseRightGap = 12;
constexpr int kCloseTop = 89;
// The message slides down one pixel every this many milliseconds.
constexpr int kSlideStepMs = 15;
// On a screen too small for the window, the margins around the picture shrink to this first,
// then the picture shrinks; below this height it is left out.
constexpr int kLeastMargin = 12;
constexpr int kLeastPicture = 48;
// What a window manager adds around a window not shown yet: its frame and title bar, about.
constexpr QSize kFrameGuess(8, 40);

} // namespace

TMileForm::TMileForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("MileForm"));
    setModal(false);
    setSizeGripEnabled(false);
    setWindowTitle(CongratulationsText());

    // The title strip, in the look of the main window's.
    const TitleStrip strip = MakeTitleStrip(this, CongratulationsText());
    Panel = strip.Panel;
    lblTitle = strip.Title;

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    Image1->move(kDesignPicturePos);
    Image1->hide();

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setAlignment(Qt::AlignCenter);
    Image2->setScaledContents(true);
    Image2->move(kDesignPicturePos);
    Image2->hide();

    BotPanel = new QFrame(this);
    BotPanel->setObjectName(QStringLiteral("BotPanel"));
    BotPanel->setAutoFillBackground(true);
    BotPanel->setBackgroundRole(QPalette::Window);

    lblMess = new QLabel(BotPanel);
    lblMess->setObjectName(QStringLiteral("lblMess"));
    lblMess->setTextFormat(Qt::PlainText); // "&" and "<" are shown as written
    lblMess->setAlignment(Qt::AlignCenter);
    lblMess->setWordWrap(true);
    {
        QFont font = lblMess->font();
        font.setItalic(true);
        font.setPixelSize(21);
        lblMess->setFont(font);
    }
    lblMess->setGeometry(10, 0, 616, kMessageHeight);

    btnClose = new QPushButton(BotPanel);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setDefault(true);
    btnClose->setFixedSize(kCloseSize.width(),
                           std::max(kCloseSize.height(), btnClose->sizeHint().height()));
    connect(btnClose, &QPushButton::clicked, this, &QWidget::hide);

    btnClose->setText(tr("&Close"));
    m_slide = new QPropertyAnimation(lblMess, "pos", this);
    m_slide->setEasingCurve(QEasingCurve::Linear);

    setFixedSize(kDesignClientSize);
    ArrangeStrips();

    AvailableArea = [this] {
        QScreen* screen =
            (!m_placed && parentWidget() != nullptr) ? parentWidget()->screen() : this->screen();
        return screen != nullptr ? screen->availableGeometry() : QRect();
    };
}

TMileForm::~TMileForm() = default;

void TMileForm::Announce(const QString& caption, const QString& message,
                         const QString& pictureFile) {
    lblMess->setText(message);
    setWindowTitle(caption);
    PrepareLayout(80, pictureFile);
    if (isVisible()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        raise();
        activateWindow();
    } else {
        show();
    }
}

void TMileForm::PrepareLayout(int margin, const QString& pictureFile) {
    m_current = LoadPicture(pictureFile);
    const QRect area = AvailableArea();
    if (QWidget* view = PictureView()) {
        // Within the work area, frame and all: the margins give way first, then the picture.
        const QSize frame = isVisible() ? frameGeometry().size() - size() : kFrameGuess;
        const QSize room =
            area.isValid() ? area.size() - frame : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        const int strips = kPanelHeight + kBotPanelHeight;
        QSize picture = m_natural;
        if (strips + picture.height() + 2 * margin > room.height() ||
            picture.width() + 2 * margin > room.width()) {
            margin =
                std::max(kLeastMargin, std::min((room.height() - strips - picture.height()) / 2,
                                                (room.width() - picture.width()) / 2));
            picture = picture.scaled(
                QSize(std::max(1, std::min(picture.width(), room.width() - 2 * margin)),
                      std::max(1, std::min(picture.height(), room.height() - strips - 2 * margin))),
                Qt::KeepAspectRatio);
        }
        if (picture != m_natural && picture.height() < kLeastPicture) {
            ClearPicture();
        } else {
            ShowPictureAt(picture);
            const int pictureTop = kPanelHeight + margin;
            const int clientHeight = strips + view->height() + 2 * margin;
            const int clientWidth =
                std::max(4 * btnClose->width() + margin, view->width() + 2 * margin);
            setFixedSize(std::min(clientWidth, std::max(room.width(), 4 * btnClose->width())),
                         clientHeight);
            view->move((width() - view->width()) / 2, pictureTop);
            view->show();
        }
    }
    ArrangeStrips();

    lblMess->setGeometry(kMessageLeft, 0, width() - 2 * kMessageLeft, lblMess->height());
    StartSlide();

    // Centred vertically in the work area (the left edge stays where the user put it), but
    // never with the title bar above the work area's top.
    if (area.isValid()) {
        const int top = std::max(0, (area.height() - frameGeometry().height()) / 2);
        move(x(), area.top() + top);
    }
}

void TMileForm::ShowPictureAt(QSize size) {
    if (m_current == View::Animated) {
        // The label scales each frame of the animation into its box.
        Image2->resize(size);
    } else if (m_current == View::Still) {
        const qreal ratio = devicePixelRatioF();
        QPixmap shown = m_still.scaled(size * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        shown.setDevicePixelRatio(ratio);
        Image1->setPixmap(shown);
        Image1->resize(size);
    }
}

QString TMileForm::TitleText() const {
    return lblTitle->text();
}

void TMileForm::SetTitleText(const QString& title) {
    lblTitle->setText(title);
}

QString TMileForm::CongratulationsText() {
    return tr("Congratulations!");
}

QString TMileForm::KeepGoingText() {
    return tr("Keep going!");
}

QRect TMileForm::PictureGeometry() const {
    const QWidget* view = PictureView();
    return view != nullptr ? view->geometry() : QRect();
}

QWidget* TMileForm::PictureView() const {
    switch (m_current) {
    case View::Still:
        return Image1;
    case View::Animated:
        return Image2;
    case View::None:
        break;
    }
    return nullptr;
}

void TMileForm::ClearPicture() {
    if (m_movie != nullptr) {
        m_movie->stop();
        Image2->setMovie(nullptr);
        delete m_movie;
        m_movie = nullptr;
    }
    Image2->clear();
    Image2->hide();
    Image1->clear();
    Image1->hide();
    m_still = QPixmap();
    m_natural = QSize();
    m_current = View::None;
}

TMileForm::View TMileForm::LoadPicture(const QString& file) {
    ClearPicture();
    if (file.isEmpty()) {
        return View::None;
    }
    // On a sharp screen the picture's sharper companion, shown at the picture's own size.
    const QString shown = SharperPicture(file, devicePixelRatioF());
    const int scale = PictureScale(shown);

    // A GIF plays in the animated view; every other picture, and a GIF the movie reader
    // cannot play, is tried as a still picture.
    QImageReader reader(shown);
    if (reader.format() == "gif") {
        auto* movie = new QMovie(shown, QByteArray(), this);
        if (movie->isValid() && movie->jumpToFrame(0)) {
            QSize size = movie->currentImage().size();
            if (size.isEmpty()) {
                size = reader.size();
            }
            if (!size.isEmpty()) {
                m_movie = movie;
                m_movie->setCacheMode(QMovie::CacheAll);
                Image2->setMovie(m_movie);
                m_natural = size / scale;
                Image2->resize(m_natural);
                m_movie->start();
                return View::Animated;
            }
        }
        delete movie;
    }

    QPixmap still;
    if (still.load(shown) && !still.isNull()) {
        still.setDevicePixelRatio(scale);
        m_still = still;
        m_natural = still.deviceIndependentSize().toSize();
        Image1->setPixmap(still);
        Image1->resize(m_natural);
        return View::Still;
    }
    return View::None;
}

void TMileForm::ArrangeStrips() {
    Panel->setGeometry(0, 0, width(), kPanelHeight);
    BotPanel->setGeometry(0, height() - kBotPanelHeight, width(), kBotPanelHeight);
    const int closeTop = std::min(kCloseTop, kBotPanelHeight - 4 - btnClose->height());
    btnClose->move(width() - kCloseRightGap - btnClose->width(), closeTop);
}

void TMileForm::StartSlide() {
    m_slide->stop();
    const int height = lblMess->height();
    const QPoint home(lblMess->x(), 0);
    m_slide->setStartValue(QPoint(home.x(), -height));
    m_slide->setEndValue(home);
    m_slide->setDuration(std::max(0, height) * kSlideStepMs);
    lblMess->move(home.x(), -height);
    lblMess->show();
    m_slide->start();
}

void TMileForm::showEvent(QShowEvent* event) {
    if (!m_placed && !event->spontaneous()) {
        // The first time, the window goes to the middle of the work area it opens in.
        const QRect area = AvailableArea();
        m_placed = true;
        if (area.isValid()) {
            QRect frame = frameGeometry();
            frame.moveCenter(area.center());
            move(frame.topLeft());
        }
    }
    if (m_movie != nullptr && m_movie->state() == QMovie::Paused) {
        m_movie->setPaused(false);
    }
    QDialog::showEvent(event);
}

void TMileForm::hideEvent(QHideEvent* event) {
    // Nobody watches a hidden animation.
    if (m_movie != nullptr && m_movie->state() == QMovie::Running) {
        m_movie->setPaused(true);
    }
    QDialog::hideEvent(event);
}

} // namespace ashtally
